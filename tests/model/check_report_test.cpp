/*
 * Tests the text reports built from check items and budget totals. CheckReport writes one
 * tab-separated line per CheckItem, naming the picture by its UI name or else by its file name. It
 * then adds a JAR line and a heap line measured at 32 bits, each marked when over. CheckPassed
 * fails on any item or any over. GameCheckReport puts each screen's name before its item lines,
 * writes one JAR line for the whole game and one heap line per screen. BuiltJarLine sets a built
 * JAR's size beside its estimate and an optional limit.
 */
#include "check_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Turns a u8 literal, whose type is char8_t in C++20, into a std::string of the same bytes so it
// can be compared with the report text.
std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

TEST(CheckReport, ListsItemsThenTotalsAgainstTheBudget) {
    // Picture 1 has no UI name and is reported by the last part of its path. Pictures 3 and 4 hold
    // a newline and a tab, which the report replaces with U+FFFD so each item stays on one line
    // and in its own fields. Picture 2 has no item.
    const std::vector<CheckedPicture> pictures = {
        {"1bg", "/p/1bg.png", true, true, 0, 0, 10, 10},
        {"", U8(u8"/p/图/背景.gif"), false, true, 300, 0, 10, 10},
        {"ok", "/p/ok.png", true, true, 0, 0, 10, 10},
        {"", "/p/a\nb.png", true, true, -1, 0, 10, 10},
        {"a\tb", "/p/x.png", true, true, 0, 0, 10, 10},
    };
    // totals is given directly as {rows, jarBytes, heap16, heap32}, without going through
    // ComputeBudget.
    const struct {
        const char* what;
        std::vector<CheckItem> items;
        BudgetTotals totals;
        BudgetClass budget;
        std::string report;
        bool passed;
    } cases[] = {
        {"nothing listed, within the budget",
         {},
         {{}, 1000, 100, 200},
         CustomBudgetClass(1000, 200),
         U8(u8"JAR\t1000 / 1000 字节\n堆\t200 / 200 字节（32 位）\n"),
         true},
        {"over both",
         {},
         {{}, 1001, 100, 201},
         CustomBudgetClass(1000, 200),
         U8(u8"JAR\t1001 / 1000 字节\t超出\n堆\t201 / 200 字节（32 位）\t超出\n"),
         false},
        {"heap judged at 32 bits only",
         {},
         {{}, 5, 150, 300},
         CustomBudgetClass(1000, 200),
         U8(u8"JAR\t5 / 1000 字节\n堆\t300 / 200 字节（32 位）\t超出\n"),
         false},
        {"items by UI name, else by file name, on one line each",
         {{0, CheckKind::kBadName, "bad"},
          {1, CheckKind::kOffScreen, "off"},
          {3, CheckKind::kPartlyOffScreen, "part"},
          {4, CheckKind::kBadName, "blank"}},
         {{}, 0, 0, 0},
         *StandardBudgetClass("jar64k"),
         U8(u8"1bg\tbad\n背景.gif\toff\na\uFFFDb.png\tpart\na\uFFFDb\tblank\n"
            u8"JAR\t0 / 65536 字节\n堆\t0 / 524288 字节（32 位）\n"),
         false},
    };
    for (const auto& c : cases) {
        // A total equal to its limit gets no mark. Only heap32 is weighed, so 150 at 16 bits is
        // still over 200 when heap32 is 300. Any item makes CheckPassed false even when both
        // totals are 0.
        EXPECT_EQ(CheckReport(pictures, c.items, c.totals, c.budget), c.report) << c.what;
        EXPECT_EQ(CheckPassed(c.items, c.totals, c.budget), c.passed) << c.what;
    }
}

TEST(CheckReport, ReportsWhatTheChecksFind) {
    const std::vector<CheckedPicture> pictures = {
        {"bg", "/p/bg.png", true, true, 0, 0, 240, 320},
        {"bg", "/p/bg.png", true, true, 0, 0, 240, 320},
    };
    // Both pictures share one UI name, so CheckLayout gives a field-clash item on the second
    // picture, which names the first.
    const auto items = CheckLayout(pictures, 240, 320);
    // One 240x320 picture costs 240 * 320 * 4 = 307200 bytes of heap, well under jar1m's 4194304.
    const auto totals = ComputeBudget({{"/p/bg.png", 4000, 240, 320, true}});
    const auto budget = *StandardBudgetClass("jar1m");
    EXPECT_EQ(CheckReport(pictures, items, totals, budget),
              U8(u8"bg\tUI 名称“bg”与第 1 张图片重名，生成的字段会重复\n"
                 u8"JAR\t4000 / 1048576 字节\n堆\t307200 / 4194304 字节（32 位）\n"));
    // The budget fits, so the clash item alone fails the check.
    EXPECT_FALSE(CheckPassed(items, totals, budget));
}

// A full 240x320 background at the origin, the size of every screen built through Game.
const CheckedPicture kBg{"bg", "/p/bg.png", true, true, 0, 0, 240, 320};

// A decoded 10x10 PNG at (left, 0).
CheckedPicture Small(const char* name, const char* file, int left = 0) {
    return {name, file, true, true, left, 0, 10, 10};
}

// A game's report from its screens and the bytes of each picture's file.
struct Game {
    // One entry per screen, in the order the screen() calls were chained.
    std::vector<CheckedScreen> screens;
    // Kept in step with screens: costs[i][j] is the BudgetPicture for screens[i].pictures[j], with
    // the picture's own width and height.
    std::vector<std::vector<BudgetPicture>> costs;

    // Adds a 240x320 screen and its costs, and returns *this so the calls can be chained.
    Game& screen(std::string name, JavaClassNames classes,
                 std::vector<std::pair<CheckedPicture, std::uint64_t>> pictures) {
        CheckedScreen& screen = screens.emplace_back();
        screen = {std::move(name), std::move(classes), {}, 240, 320};
        std::vector<BudgetPicture>& cost = costs.emplace_back();
        for (const auto& [picture, bytes] : pictures) {
            screen.pictures.push_back(picture);
            // Each cost takes its picture's path and size and the byte count paired with it, and
            // is always flagged as a PNG.
            cost.push_back({picture.filePath, bytes, picture.width, picture.height, true});
        }
        return *this;
    }
};

// Case one: bg.png is in the JAR once, so 1000 + 300 = 1300, while the second screen's heap is 2 *
// 10 * 10 * 4 = 800. Case two: files of 1000 + 300 + 500 = 1800 sit exactly at the limit, while
// the second screen's two backgrounds need 614400 > 400000. Case three: 1000 + 600 = 1600 > 1500.
TEST(GameCheckReport, EachScreenLeadsItsLinesAndTheGameSharesOneJar) {
    const JavaClassNames menu{"game", "MenuCanvas", "MainMid.MainMidlet"};
    const struct {
        const char* what;
        Game game;
        BudgetClass budget;
        std::string report;
        bool passed;
    } cases[] = {
        {"a file that screens share is in the JAR once; each screen's heap is its own",
         Game()
             .screen(U8(u8"菜单"), {}, {{kBg, 1000}})
             .screen(U8(u8"设置"), menu,
                     {{Small("back", "/p/bg.png"), 1000}, {Small("hero", "/p/hero.png"), 300}}),
         *StandardBudgetClass("jar64k"),
         U8(u8"JAR\t1300 / 65536 字节\n"
            u8"堆\t菜单\t307200 / 524288 字节（32 位）\n"
            u8"堆\t设置\t800 / 524288 字节（32 位）\n"),
         true},
        {"items, a class of an earlier screen, a resource from another file, a heap over",
         Game()
             .screen(U8(u8"菜单"), menu, {{kBg, 1000}})
             .screen(U8(u8"设\t置"), {},
                     {{kBg, 1000}, {{"far", "/p/bg.png", true, true, 1000, 0, 240, 320}, 1000}})
             .screen(U8(u8"关于"), menu,
                     {{Small("hero", "/p/hero.png"), 300},
                      {Small("bg", "/p/other.png"), 500},
                      {Small("bg", "/p/other.png"), 500}}),
         CustomBudgetClass(1800, 400000),
         U8(u8"设\uFFFD置\tfar\t图片完全在手机屏幕之外\n"
            u8"关于\tbg\t加载的资源“/bg”与屏幕“菜单”的第 1 张图片相同，但图片文件不同\n"
            u8"关于\tbg\tUI 名称“bg”与第 2 张图片重名，生成的字段会重复\n"
            u8"关于\tgame.MenuCanvas\t与屏幕“菜单”是同一个 Java 类 game.MenuCanvas\n"
            u8"JAR\t1800 / 1800 字节\n"
            u8"堆\t菜单\t307200 / 400000 字节（32 位）\n"
            u8"堆\t设\uFFFD置\t614400 / 400000 字节（32 位）\t超出\n"
            u8"堆\t关于\t1200 / 400000 字节（32 位）\n"),
         false},
        {"the JAR over, a class the source cannot take",
         Game()
             .screen("a", {}, {{kBg, 1000}})
             .screen("b", {"game", "Image", "MainMid.MainMidlet"},
                     {{Small("hero", "/p/hero.png"), 600}}),
         CustomBudgetClass(1500, 1000000),
         U8(u8"b\tgame.Image\t类名：与源文件用到的类 Image 同名\n"
            u8"JAR\t1600 / 1500 字节\t超出\n"
            u8"堆\ta\t307200 / 1000000 字节（32 位）\n"
            u8"堆\tb\t400 / 1000000 字节（32 位）\n"),
         false},
    };
    for (const auto& c : cases) {
        const std::vector<GameCheckItem> items = CheckGame(c.game.screens);
        const GameBudgetTotals totals = ComputeGameBudget(c.game.costs);
        // Each screen's items come first, its pictures' items before its class item. A class item
        // is named by package and class together, such as game.MenuCanvas or game.Image.
        EXPECT_EQ(GameCheckReport(c.game.screens, items, totals, c.budget), c.report) << c.what;
        EXPECT_EQ(GameCheckPassed(items, totals, c.budget), c.passed) << c.what;
    }
}

// Only the first picture of a screen that meets another screen's file is listed, and a screen
// that loads the same file under that name meets nothing.
TEST(GameCheckReport, AResourceOfAnotherFileIsListedOnceAScreen) {
    // Screens a and b load the same bg.png, so b's bg meets nothing. Screen c's x uses another
    // file than b's x, its first bg another file than a's bg, and its second bg repeats its first.
    const Game game = Game()
                          .screen("a", {}, {{Small("bg", "/p/bg.png"), 1}})
                          .screen("b", {"b", "B", "MainMid.MainMidlet"},
                                  {{Small("bg", "/p/bg.png"), 1}, {Small("x", "/p/x.png"), 1}})
                          .screen("c", {"c", "C", "MainMid.MainMidlet"},
                                  {{Small("x", "/p/other.png"), 1},
                                   {Small("bg", "/p/c.png"), 1},
                                   {Small("bg", "/p/c.png", 20), 1}});
    const std::vector<GameCheckItem> items = CheckGame(game.screens);
    std::vector<std::pair<std::size_t, std::size_t>> places;
    for (const GameCheckItem& item : items)
        places.emplace_back(item.screen, item.picture.value_or(99));
    // c's x meets b's; c's first bg meets a's, its second clashes with its first as a field.
    EXPECT_EQ(places, (std::vector<std::pair<std::size_t, std::size_t>>{{2, 0}, {2, 1}, {2, 2}}));
    // The reason names the earlier screen and the 1-based number of the picture it met.
    EXPECT_NE(items.at(0).reason.find(U8(u8"屏幕“b”的第 2 张图片")), std::string::npos);
    EXPECT_NE(items.at(1).reason.find(U8(u8"屏幕“a”的第 1 张图片")), std::string::npos);
}

} // namespace

namespace {

// An empty target gets no prefix. A size equal to the limit is not over. With no limit the line
// says so and over stays false, even at 9000000 bytes. The estimate is shown but never weighed.
TEST(CheckReport, ABuiltJarBesideItsEstimateAndItsLimit) {
    const struct {
        const char* target;
        std::uint64_t real, estimate;
        std::optional<std::uint64_t> limit;
        const char* line;
        bool over;
    } cases[] = {
        {"", 1500, 1400, 65536, "实际 JAR\t1500 / 65536 字节（估计 1400）\n", false},
        {"Nokia/6600", 70000, 60000, 65536,
         "Nokia/6600\t实际 JAR\t70000 / 65536 字节（估计 60000）\t超出\n", true},
        {"Nokia/3410", 65536, 60000, 65536,
         "Nokia/3410\t实际 JAR\t65536 / 65536 字节（估计 60000）\n", false},
        {"Acme/Open", 9000000, 100, std::nullopt,
         "Acme/Open\t实际 JAR\t9000000 字节（估计 100，上限未知）\n", false},
    };
    for (const auto& c : cases) {
        const BuiltJarJudged judged = BuiltJarLine(c.target, c.real, c.estimate, c.limit);
        EXPECT_EQ(judged.line, c.line);
        EXPECT_EQ(judged.over, c.over) << c.line;
    }
}

} // namespace

/*
 * Tests CheckLayout, CheckGame, CheckTargets and TargetJarEstimates. CheckLayout lists, in picture
 * order, the problems that stop one screen from compiling or loading: bad or clashing UI names,
 * one resource loaded from two files, files that are not PNG, broken or missing, and pictures
 * wholly or partly off the screen. CheckGame runs those per screen and then checks each screen's
 * class names, alone and against earlier screens. CheckTargets places each picture for each target
 * by its anchors or the target's own place, and can swap in a target's own file. It weighs each
 * target's JAR and screen heaps against its limits, and also reports keys sharing a code and
 * targets of one branch that put a named picture in different places.
 */
#include "game_checks.h"
#include "layout_checks.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// A decoded PNG unless said otherwise.
CheckedPicture Pic(std::string name, std::string file, int left, int top, int width, int height,
                   bool isPng = true, bool decoded = true) {
    // The aggregate order is name, file, isPng, decoded, left, top, width, height.
    return {std::move(name), std::move(file), isPng, decoded, left, top, width, height};
}

// A picture whose file is gone: a 0x0 placeholder.
CheckedPicture Missing(std::string name, std::string file) {
    CheckedPicture picture = Pic(std::move(name), std::move(file), 0, 0, 0, 0, false, false);
    // Set after construction because the aggregate in Pic does not take it. A picture that is not
    // present gets only a missing-file item, whatever its extension.
    picture.present = false;
    return picture;
}

CheckedPicture Named(std::string name, std::string file = "") {
    if (file.empty())
        file = "/p/" + name + ".png";
    return Pic(std::move(name), std::move(file), 0, 0, 10, 10);
}

using Expected = std::vector<std::tuple<std::size_t, CheckKind, std::string>>;

struct LayoutCase {
    const char* what;
    std::vector<CheckedPicture> pictures;
    Expected items;
    // The default screen is 240x320, the design screen used throughout.
    int screenWidth = 240;
    int screenHeight = 320;
};

// Compares picture index, kind and reason of every item, in order, so an extra, missing or
// reordered item fails the case.
void ExpectItems(const LayoutCase& c) {
    const auto items = CheckLayout(c.pictures, c.screenWidth, c.screenHeight);
    Expected got;
    for (const auto& item : items)
        got.emplace_back(item.picture, item.kind, item.reason);
    EXPECT_EQ(got, c.items) << c.what;
}

// Hero at 230,310 sized 10x10 ends exactly at 240,320 and is inside. Two names on one file load
// one resource. Names that differ in case or by a suffix ("bg", "Bg", "bgpos") are distinct
// fields. Unnamed pictures get no name or format items, and a 0x0 picture is never off the screen.
TEST(LayoutChecks, PassesWhatCompilesAndLoads) {
    const LayoutCase cases[] = {
        {"an ordinary layout",
         {Pic("bg", "/p/bg.png", 0, 0, 240, 320),
          Pic(U8(u8"背景"), U8(u8"/p/背景.png"), 10, 10, 5, 5),
          Pic("hero", "/p/hero.png", 230, 310, 10, 10), Pic("", "/p/x.gif", 1, 1, 2, 2, false)},
         {}},
        {"one file under two names loads one resource",
         {Named("bg", "/p/bg.png"), Named("bg_Tolvenar1", "/p/bg.png")},
         {}},
        {"names javac keeps apart",
         {Named("bg"), Named("bgpos"), Named("Bg"), Named("bgPosPos"), Named("keyCode"),
          Named("paint"), Named("Image"), Named("GUICanvas"), Named("ex"), Named("G")},
         {}},
        {"pictures without a UI name are not in the code",
         {Pic("", "/p/1.bmp", 0, 0, 4, 4, false), Pic("", "/q/1.bmp", 0, 0, 4, 4, false, false),
          Pic("", "/p/bad.png", 0, 0, 4, 4, true, false)},
         {}},
        {"a picture without pixels is nowhere",
         {Pic("bg", "/p/bg.png", -500, 900, 0, 0), Pic("", "/p/x.png", 5000, 5000, 0, 0)},
         {}},
    };
    for (const auto& c : cases)
        ExpectItems(c);
}

// Each item quotes the name, then the identifier check's own reason. A picture with a good name,
// like "ok" here, gets no item.
TEST(LayoutChecks, ListsNamesThatAreNotIdentifiers) {
    const LayoutCase cases[] = {
        {"bad names",
         {Named("1bg"), Named("class"), Named("a b"), Named("ok"), Named("null")},
         {{0, CheckKind::kBadName, U8(u8"UI 名称“1bg”不是合法的 Java 标识符：不能以数字开头")},
          {1, CheckKind::kBadName,
           U8(u8"UI 名称“class”不是合法的 Java 标识符：class 是 Java 关键字")},
          {2, CheckKind::kBadName, U8(u8"UI 名称“a b”不是合法的 Java 标识符：不能含空白字符")},
          {4, CheckKind::kBadName,
           U8(u8"UI 名称“null”不是合法的 Java 标识符：null 是 Java 字面量")}}},
        {"invalid UTF-8 is quoted as valid UTF-8",
         {Named("a\xFF", "/p/a.png")},
         {{0, CheckKind::kBadName,
           U8(u8"UI 名称“a\uFFFD”不是合法的 Java 标识符：不是有效的 UTF-8 文本")}}},
        {"the same bad name twice is two bad names, not a clash",
         {Named("1bg", "/p/bg.png"), Named("1bg", "/p/bg.png")},
         {{0, CheckKind::kBadName, U8(u8"UI 名称“1bg”不是合法的 Java 标识符：不能以数字开头")},
          {1, CheckKind::kBadName, U8(u8"UI 名称“1bg”不是合法的 Java 标识符：不能以数字开头")}}},
    };
    // Bad names are left out of the clash check, so the same bad name twice gives two bad-name
    // items and no clash.
    for (const auto& c : cases)
        ExpectItems(c);
}

// The item goes on the later picture and names the first picture (1-based) with that field, so
// both repeats of bg refer to picture 1. A picture's coordinate field is its name plus "Pos", and
// names also clash with the canvas's own field, paint's parameter g and the classes the code uses.
TEST(LayoutChecks, ListsClashingFieldsOnTheLaterPicture) {
    const LayoutCase cases[] = {
        {"the same name",
         {Named("bg", "/p/bg.png"), Named("hero"), Named("bg", "/p/bg.png"),
          Named("bg", "/p/bg.png")},
         {{2, CheckKind::kFieldClash, U8(u8"UI 名称“bg”与第 1 张图片重名，生成的字段会重复")},
          {3, CheckKind::kFieldClash, U8(u8"UI 名称“bg”与第 1 张图片重名，生成的字段会重复")}}},
        {"a name that is an earlier coordinate field",
         {Named("bg"), Named("bgPos")},
         {{1, CheckKind::kFieldClash,
           U8(u8"UI 名称“bgPos”与第 1 张图片“bg”的坐标字段 bgPos 重名")}}},
        {"a coordinate field that is an earlier name",
         {Named("bgPos"), Named("bg")},
         {{1, CheckKind::kFieldClash,
           U8(u8"UI 名称“bg”的坐标字段 bgPos 与第 1 张图片的 UI 名称重名")}}},
        {"javac drops the ignorable character",
         {Named("ab", "/p/ab.png"), Named(U8(u8"a\u200Bb"), "/p/ab.png")},
         {{1, CheckKind::kFieldClash,
           U8(u8"UI 名称“a\u200Bb”与第 1 张图片重名，生成的字段会重复")}}},
        {"names of the canvas itself",
         {Named("mainMid"), Named("g"), Named("Tools"), Named("Data"), Named("Thread")},
         {{0, CheckKind::kFieldClash, U8(u8"UI 名称“mainMid”与 GUICanvas 自带的字段 mainMid 重名")},
          {1, CheckKind::kFieldClash,
           U8(u8"UI 名称“g”与 paint 方法的参数 g 重名，绘制时会用错对象")},
          {2, CheckKind::kFieldClash, U8(u8"UI 名称“Tools”会遮住代码用到的类 Tools")},
          {3, CheckKind::kFieldClash, U8(u8"UI 名称“Data”会遮住代码用到的类 Data")},
          {4, CheckKind::kFieldClash, U8(u8"UI 名称“Thread”会遮住代码用到的类 Thread")}}},
        {"an unnamed picture declares nothing",
         {Pic("", "/p/bg.png", 0, 0, 1, 1), Named("bg", "/p/bg.png")},
         {}},
    };
    for (const auto& c : cases)
        ExpectItems(c);
}

// The resource is the file's stem, so /a/bg.png and /b/bg.png both load /bg. Each later picture
// names the earliest picture of that resource whose file differs from its own: picture 3 (/a/)
// names picture 2 and picture 4 (/b/) names picture 1. Unnamed pictures load nothing.
TEST(LayoutChecks, ListsOneResourceFromTwoFiles) {
    const LayoutCase cases[] = {
        {"two files with one stem",
         {Named("bg", "/a/bg.png"), Named("bg_Tolvenar1", "/b/bg.png")},
         {{1, CheckKind::kResourceClash,
           U8(u8"加载的资源“/bg”与第 1 张图片相同，但图片文件不同")}}},
        {"the other file is not the first picture's",
         {Named("bg", "/a/bg.png"), Named("bg_Tolvenar1", "/b/bg.png"),
          Named("bg_Tolvenar2", "/a/bg.png"), Named("bg_Tolvenar3", "/b/bg.png")},
         {{1, CheckKind::kResourceClash, U8(u8"加载的资源“/bg”与第 1 张图片相同，但图片文件不同")},
          {2, CheckKind::kResourceClash, U8(u8"加载的资源“/bg”与第 2 张图片相同，但图片文件不同")},
          {3, CheckKind::kResourceClash,
           U8(u8"加载的资源“/bg”与第 1 张图片相同，但图片文件不同")}}},
        {"an unnamed picture loads nothing",
         {Pic("", "/a/bg.png", 0, 0, 1, 1), Named("bg", "/b/bg.png"),
          Pic("", "/c/bg.png", 0, 0, 1, 1)},
         {}},
    };
    for (const auto& c : cases)
        ExpectItems(c);
}

// A file that is not PNG, decoded or not, gets one reason; a PNG that did not decode gets another.
TEST(LayoutChecks, ListsFilesThePhoneWillNotLoad) {
    const LayoutCase cases[] = {
        {"formats",
         {Pic("jpeg", "/p/jpeg.jpg", 0, 0, 1, 1, false), Pic("png", "/p/png.png", 0, 0, 1, 1),
          Pic("broken", "/p/broken.png", 0, 0, 0, 0, true, false),
          Pic("gone", "/p/gone.bmp", 0, 0, 0, 0, false, false)},
         {{0, CheckKind::kNotPng, U8(u8"图片文件不是 PNG，MIDP 手机只保证能加载 PNG")},
          {2, CheckKind::kNotPng, U8(u8"PNG 文件已损坏，无法解码")},
          {3, CheckKind::kNotPng, U8(u8"图片文件不是 PNG，MIDP 手机只保证能加载 PNG")}}},
        {"a file that is not there is said to be missing, whatever its name",
         {Missing("gone", "/p/gone.png"), Missing("old", "/p/old.bmp")},
         {{0, CheckKind::kMissingFile, U8(u8"图片文件缺失或无法识别")},
          {1, CheckKind::kMissingFile, U8(u8"图片文件缺失或无法识别")}}},
    };
    for (const auto& c : cases)
        ExpectItems(c);
}

// Touching an edge counts as wholly off. Left INT_MAX - 5 plus width 10 goes past INT_MAX, and
// width INT_MAX at 100 does too; the tests expect wholly and partly off for them. Unnamed pictures
// are checked too.
TEST(LayoutChecks, ListsPicturesOffTheScreen) {
    const std::string off = U8(u8"图片完全在手机屏幕之外");
    const std::string part = U8(u8"图片有一部分在手机屏幕之外");
    const LayoutCase cases[] = {
        {"wholly off on each side, touching edges included",
         {Pic("a", "/p/a.png", 240, 0, 10, 10), Pic("b", "/p/b.png", -10, 0, 10, 10),
          Pic("c", "/p/c.png", 0, 320, 10, 10), Pic("d", "/p/d.png", 0, -10, 10, 10),
          Pic("", "/p/e.png", INT_MAX - 5, INT_MIN, 10, 10)},
         {{0, CheckKind::kOffScreen, off},
          {1, CheckKind::kOffScreen, off},
          {2, CheckKind::kOffScreen, off},
          {3, CheckKind::kOffScreen, off},
          {4, CheckKind::kOffScreen, off}}},
        {"partly off on each side, unnamed included",
         {Pic("a", "/p/a.png", 231, 0, 10, 10), Pic("b", "/p/b.png", -1, 0, 10, 10),
          Pic("c", "/p/c.png", 0, 311, 10, 10), Pic("d", "/p/d.png", 0, -9, 10, 10),
          Pic("", "/p/e.png", -1, -1, 242, 322), Pic("f", "/p/f.png", 100, 0, INT_MAX, 10)},
         {{0, CheckKind::kPartlyOffScreen, part},
          {1, CheckKind::kPartlyOffScreen, part},
          {2, CheckKind::kPartlyOffScreen, part},
          {3, CheckKind::kPartlyOffScreen, part},
          {4, CheckKind::kPartlyOffScreen, part},
          {5, CheckKind::kPartlyOffScreen, part}}},
        {"a screen of no size has no pixel to show",
         {Pic("a", "/p/a.png", 0, 0, 1, 1)},
         {{0, CheckKind::kOffScreen, off}},
         0,
         0},
    };
    for (const auto& c : cases)
        ExpectItems(c);
}

// Items follow picture order. Within a picture the order is name, format, placement, then field
// clash before resource clash.
TEST(LayoutChecks, ListsItemsInPictureOrder) {
    ExpectItems(
        {"several kinds",
         {Pic("1bg", "/p/1bg.jpg", -5, 0, 10, 10, false), Named("ok"),
          Pic("", "/p/x.png", 500, 0, 10, 10), Named("ok", "/q/ok.png")},
         {{0, CheckKind::kBadName, U8(u8"UI 名称“1bg”不是合法的 Java 标识符：不能以数字开头")},
          {0, CheckKind::kNotPng, U8(u8"图片文件不是 PNG，MIDP 手机只保证能加载 PNG")},
          {0, CheckKind::kPartlyOffScreen, U8(u8"图片有一部分在手机屏幕之外")},
          {2, CheckKind::kOffScreen, U8(u8"图片完全在手机屏幕之外")},
          {3, CheckKind::kFieldClash, U8(u8"UI 名称“ok”与第 2 张图片重名，生成的字段会重复")},
          {3, CheckKind::kResourceClash,
           U8(u8"加载的资源“/ok”与第 2 张图片相同，但图片文件不同")}}});
}

} // namespace

// A PNG that reads, of that name, place and size.
CheckedPicture Png(const char* name, int left, int width, int height) {
    // The top is not set, so it keeps CheckedPicture's default.
    CheckedPicture picture;
    picture.uiName = name;
    picture.filePath = std::string("/p/") + name + ".png";
    picture.isPng = true;
    picture.decoded = true;
    picture.left = left;
    picture.width = width;
    picture.height = height;
    return picture;
}

// The screens' items come in screen order. Screen "again" has no pictures but reuses menu's class,
// so its item has no picture and names "menu" and "game.MenuCanvas". Shop's "game..x" is refused
// on its own. Menu and play use distinct classes.
TEST(GameChecks, EachScreensProblemsThenItsClassNames) {
    const CheckedPicture offScreen = Png("far", 500, 10, 10);
    CheckedPicture fine = offScreen;
    fine.uiName = "near";
    fine.left = 0;
    const JavaClassNames defaults;
    JavaClassNames menu{"game", "MenuCanvas", "game.GameMidlet"};
    JavaClassNames bad{"game..x", "Shop", "game.GameMidlet"};
    const std::vector<CheckedScreen> screens = {
        {"menu", menu, {fine}, 240, 320},
        {"play", defaults, {fine, offScreen}, 240, 320},
        {"again", menu, {}, 240, 320},
        {"shop", bad, {fine}, 240, 320},
    };
    const std::vector<GameCheckItem> items = CheckGame(screens);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].screen, 1u);
    EXPECT_EQ(items[0].picture, std::optional<std::size_t>(1));
    EXPECT_EQ(items[1].screen, 2u);
    EXPECT_FALSE(items[1].picture.has_value());
    EXPECT_NE(items[1].reason.find("menu"), std::string::npos);
    EXPECT_NE(items[1].reason.find("game.MenuCanvas"), std::string::npos);
    EXPECT_EQ(items[2].screen, 3u);
    EXPECT_FALSE(items[2].picture.has_value());
    EXPECT_FALSE(items[2].reason.empty());
}

// The package or MIDlet of the second screen is compared by whole name with the first screen's
// game.Menu, and the item goes on the later screen and names the earlier one.
TEST(GameChecks, APackageOrMidletThatIsAnotherScreensClass) {
    const struct {
        const char* what;
        JavaClassNames second;
        bool refused;
    } cases[] = {
        {"package is the other's class", {"game.Menu", "Play", "game.GameMidlet"}, true},
        {"midlet is the other's class", {"game", "Play", "game.Menu"}, true},
        {"neither", {"game", "Play", "game.GameMidlet"}, false},
    };
    for (const auto& c : cases) {
        const std::vector<CheckedScreen> screens = {
            {"menu", {"game", "Menu", "game.GameMidlet"}, {}, 240, 320},
            {"play", c.second, {}, 240, 320},
        };
        const std::vector<GameCheckItem> items = CheckGame(screens);
        ASSERT_EQ(items.size(), c.refused ? 1u : 0u) << c.what;
        if (c.refused) {
            EXPECT_EQ(items[0].screen, 1u) << c.what;
            EXPECT_NE(items[0].reason.find("menu"), std::string::npos) << c.what;
        }
    }
}

TEST(TargetChecks, OffScreenWhereTheTargetPutsItAndLimitsOfTheHandset) {
    const CheckedPicture bg = Png("bg", 0, 100, 100);
    // On a 240-wide design screen, off a 128-wide one unless it moves.
    const CheckedPicture hero = Png("hero", 200, 10, 10);
    const std::vector<CheckedScreen> screens = {{"menu", {}, {bg, hero}, 240, 320}};
    PicturePlacing moves;
    moves.anchors.x = Anchor::End; // 128 - (240 - 200) = 88: on the small screen
    PicturePlacing given;
    given.overrides["Small"] = {-50, 0}; // partly off, given so for that target alone
    // The fields are id, width, height and size kind, then the JAR and heap limits, then a symbol.
    // Small's 1000 and 20000 are below the game's 1500 and 44400, so Small always gets a JAR line
    // and a line for screen menu; Big, with no limits, gets neither.
    const ProjectTarget small{"Small", 128, 128, ProjectTarget::Size::FullCanvas, 1000, 20000, ""};
    const ProjectTarget big{"Big",        240,          320, ProjectTarget::Size::FullCanvas,
                            std::nullopt, std::nullopt, ""};
    GameBudgetTotals totals;
    totals.jarBytes = 1500;
    totals.screens.resize(1);
    totals.screens[0].heap32 = 44400;

    const struct {
        const char* what;
        std::vector<PicturePlacing> placings;
        std::vector<std::string> lines; // target, name, a part of the reason
    } cases[] = {
        {"stays where it is", {{}, {}}, {"Small hero 完全", "Small JAR 超出", "Small menu 超出"}},
        {"moves with its anchor", {{}, moves}, {"Small JAR 超出", "Small menu 超出"}},
        {"given a place of its own",
         {given, moves},
         {"Small bg 一部分", "Small JAR 超出", "Small menu 超出"}},
    };
    for (const auto& c : cases) {
        // There is one placing vector per screen, holding one PicturePlacing per picture, in
        // picture order.
        const std::vector<TargetCheckItem> items =
            CheckTargets(screens, {c.placings}, totals, {small, big});
        ASSERT_EQ(items.size(), c.lines.size()) << c.what;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string line = items[i].target + " " + items[i].name + " " + items[i].reason;
            const std::string& wanted = c.lines[i];
            // The wanted text is split at its last blank: what comes before must start the line,
            // and the last word must occur in the reason.
            const std::size_t lastBlank = wanted.rfind(' ');
            EXPECT_EQ(line.rfind(wanted.substr(0, lastBlank), 0), 0u) << c.what << ": " << line;
            EXPECT_NE(items[i].reason.find(wanted.substr(lastBlank + 1)), std::string::npos)
                << c.what << ": " << line;
        }
    }
}

TEST(TargetChecks, KeysOfOneTargetThatShareACode) {
    const std::vector<CheckedScreen> screens = {{"menu", {}, {Png("bg", 0, 10, 10)}, 240, 320}};
    ProjectTarget usual{"Usual", 240, 320};
    ProjectTarget own{"Own", 240, 320}; // codes of its own, each its own
    own.keys[std::size_t(GameKey::LeftSoft)] = 21;
    own.keys[std::size_t(GameKey::RightSoft)] = 22;
    ProjectTarget clashing{"Clash", 240, 320};
    clashing.keys[std::size_t(GameKey::LeftSoft)] = -1;  // the up arrow's
    clashing.keys[std::size_t(GameKey::Ok)] = 53;        // the 5 key's
    clashing.keys[std::size_t(GameKey::RightSoft)] = 53; // and the right soft key too
    // Only target Clash has keys on shared codes. Its two clashes come in KeyClashes' order, each
    // named by ClashKeyNames with its code in the reason.
    const std::vector<TargetCheckItem> items =
        CheckTargets(screens, {{{}}}, GameBudgetTotals{}, {usual, own, clashing});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].target, "Clash");
    EXPECT_EQ(items[0].name, "KEY_UP,KEY_LS");
    EXPECT_NE(items[0].reason.find("-1"), std::string::npos) << items[0].reason;
    EXPECT_EQ(items[1].target, "Clash");
    EXPECT_EQ(items[1].name, "KEY_5,KEY_OK,KEY_RS");
    EXPECT_NE(items[1].reason.find("53"), std::string::npos) << items[1].reason;
}

TEST(TargetChecks, ASharedBranchThatGivesANamedPictureAnotherPlace) {
    // hero, centred on a 240x320 design, is at floor(128/2) - (120 - 100) = 44 and
    // floor(128/2) - (160 - 150) = 54 on 128x128, 68,94 on 176x208.
    const std::vector<CheckedScreen> screens = {
        {"menu",
         {},
         {Pic("bg", "/p/bg.png", 0, 0, 10, 10), Pic("hero", "/p/hero.png", 100, 150, 16, 16),
          Pic("", "/p/dot.png", 5, 5, 1, 1)},
         240,
         320}};
    PicturePlacing centred;
    centred.anchors = {Anchor::Centre, Anchor::Centre};
    PicturePlacing centredOwn = centred;
    centredOwn.overrides["B"] = {3, 4};
    PicturePlacing dotOwn;
    dotOwn.overrides["B"] = {9, 9};
    using Size = ProjectTarget::Size;
    // Limits are left out, so only placement items can appear.
    const auto target = [](const char* id, int width, int height, Size size = Size::FullCanvas,
                           const char* symbol = "") {
        return ProjectTarget{id, width, height, size, std::nullopt, std::nullopt, symbol};
    };
    const struct {
        const char* what;
        std::vector<ProjectTarget> targets;
        std::vector<PicturePlacing> placings;
        const char* on; // the target of the one line, for hero; none: no line
        std::vector<std::string> parts;
    } cases[] = {
        {"one size, its own place",
         {target("A", 128, 128), target("B", 128, 128)},
         {{}, centredOwn, {}},
         "B",
         {U8(u8"（polish、antenna）"), U8(u8"“A”"), "(44,54)", "(3,4)"}},
        {"one size, the same place",
         {target("A", 128, 128), target("B", 128, 128)},
         {{}, centred, {}},
         nullptr,
         {}},
        {"a canvas and a full canvas of one size share the symbol only",
         {target("A", 128, 128, Size::Canvas), target("B", 128, 128)},
         {{}, centredOwn, {}},
         "B",
         {U8(u8"（antenna）"), U8(u8"“A”"), "(44,54)", "(3,4)"}},
        {"one symbol for two sizes",
         {target("A", 128, 128, Size::FullCanvas, "S40"),
          target("B", 176, 208, Size::FullCanvas, "S40")},
         {{}, centred, {}},
         "B",
         {U8(u8"（antenna）"), U8(u8"“A”"), "(44,54)", "(68,94)"}},
        {"a picture the source leaves out",
         {target("A", 128, 128), target("B", 128, 128)},
         {{}, centred, dotOwn},
         nullptr,
         {}},
        {"the first one's own place is the branch's",
         {target("B", 128, 128), target("A", 128, 128)},
         {{}, centredOwn, {}},
         "A",
         {U8(u8"“B”"), "(3,4)", "(44,54)"}},
    };
    for (const auto& c : cases) {
        const std::vector<TargetCheckItem> items =
            CheckTargets(screens, {c.placings}, GameBudgetTotals{}, c.targets);
        if (!c.on) {
            // The message is built only when the expectation fails, so front() is reached only
            // when items is not empty.
            EXPECT_TRUE(items.empty()) << c.what << ": " << items.front().reason;
            continue;
        }
        ASSERT_EQ(items.size(), 1u) << c.what;
        EXPECT_EQ(items[0].target, c.on) << c.what;
        EXPECT_EQ(items[0].name, "hero") << c.what;
        for (const std::string& part : c.parts)
            EXPECT_NE(items[0].reason.find(part), std::string::npos)
                << c.what << ": " << items[0].reason;
    }
}

TEST(TargetChecks, EachTargetsJarEstimateHoldsTheFilesItGives) {
    // Both files count once into the game total: 5000 + 300 = 5300.
    const std::vector<std::vector<BudgetPicture>> costs = {
        {{"/p/bg.png", 5000, 240, 320, true}, {"/p/hero.png", 300, 16, 16, true}}};
    CheckedPicture own = Png("bg", 0, 176, 208);
    const TargetVariant small{0, 0, 0, own, {"/p/bg_small.png", 800, 176, 208, true}};
    // The first field is the target index; 5 is past the two targets given, and the expected
    // estimates are the same as with small alone.
    const TargetVariant stray{5, 0, 0, own, {"/p/bg_x.png", 1, 1, 1, true}}; // no such target
    const GameBudgetTotals totals = ComputeGameBudget(costs);
    const TargetFiles files{costs, {small, stray}};
    // Target 0 gives bg its own 800-byte file in place of the 5000-byte one: 5300 - 5000 + 800 =
    // 1100. Target 1 keeps 5300.
    EXPECT_EQ(TargetJarEstimates(totals, 2, &files), (std::vector<std::uint64_t>{1100, 5300}));
    // Without target files, every target is estimated at the game total.
    EXPECT_EQ(TargetJarEstimates(totals, 2, nullptr), (std::vector<std::uint64_t>{5300, 5300}));
}

TEST(TargetChecks, EachTargetWithTheFilesItGivesItsPictures) {
    // A centred full-screen background of 240x320, 5000 bytes; Small gives it a 176x208 file
    // of 800 bytes, Twin (of Small's size, so in Small's branch) gives it none.
    CheckedPicture bg = Png("bg", 0, 240, 320);
    const std::vector<CheckedScreen> screens = {{"menu", {}, {bg}, 240, 320}};
    PicturePlacing centred;
    centred.anchors = {Anchor::Centre, Anchor::Centre};
    centred.files["Small"] = "/p/bg_small.png";
    const std::vector<std::vector<BudgetPicture>> costs = {{{"/p/bg.png", 5000, 240, 320, true}}};
    // 176 x 208 x 4 = 146432 bytes of heap.
    const ProjectTarget small{"Small", 176, 208, ProjectTarget::Size::FullCanvas, 1000, 150000, ""};
    const ProjectTarget twin{"Twin",       176,          208, ProjectTarget::Size::FullCanvas,
                             std::nullopt, std::nullopt, ""};
    CheckedPicture own = Png("bg", 0, 176, 208);
    own.filePath = "/p/bg_small.png";
    CheckedPicture gone = Missing("bg", "/p/bg_small.png");
    // Centred on 176x208, the 176x208 file sits at 88 - 88 = 0 across, so it is wholly on the
    // screen.
    const TargetVariant fits{0, 0, 0, own, {"/p/bg_small.png", 800, 176, 208, true}};
    // A missing variant gives Small a missing item and, in that case, no JAR or heap line.
    const TargetVariant missing{0, 0, 0, gone, {"/p/bg_small.png", 0, 0, 0, false}};

    const struct {
        const char* what;
        std::vector<TargetVariant> variants;
        std::vector<std::string> lines; // target, name, a part of the reason
    } cases[] = {
        {"the design's file on both",
         {},
         {"Small bg 一部分", "Small JAR 超出", "Small menu 超出", "Twin bg 一部分"}},
        // Twin takes Small's branch, which places its own 240x320 file at 0,0 and not at
        // -32,-56 where the anchors put it.
        {"a file of Small's size on Small", {fits}, {"Twin bg 一部分", "Twin bg 共用一个分支"}},
        {"that file missing",
         {missing},
         {"Small bg 缺失", "Twin bg 一部分", "Twin bg 共用一个分支"}},
    };
    for (const auto& c : cases) {
        const std::vector<TargetCheckItem> items =
            CheckTargets(screens, {{centred}}, costs, {small, twin}, c.variants);
        ASSERT_EQ(items.size(), c.lines.size()) << c.what;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string line = items[i].target + " " + items[i].name + " " + items[i].reason;
            const std::string& wanted = c.lines[i];
            const std::size_t lastBlank = wanted.rfind(' ');
            EXPECT_EQ(line.rfind(wanted.substr(0, lastBlank), 0), 0u) << c.what << ": " << line;
            EXPECT_NE(items[i].reason.find(wanted.substr(lastBlank + 1)), std::string::npos)
                << c.what << ": " << line;
        }
    }
}

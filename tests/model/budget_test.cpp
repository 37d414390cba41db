/*
 * Tests the budget model in budget.h. ComputeBudget counts each distinct file path once into
 * jarBytes. It counts every picture's pixels at 2 and 4 bytes into the 16- and 32-bit heap totals
 * and keeps one row per picture. JudgeBudget compares those totals with a BudgetClass from
 * StandardBudgetClass or CustomBudgetClass, and only a value strictly above a limit is over, with
 * the heap judged at 32 bits. ComputeGameBudget packs a file shared by several screens once but
 * gives each screen its own heap. JudgeGameBudget then weighs the whole JAR and the largest screen
 * heap alone.
 */
#include "budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Binary units: the jar64k class below is 64 * 1024 = 65536 bytes of JAR and 512 * 1024 = 524288
// bytes of heap.
constexpr std::uint64_t KiB = 1024;
constexpr std::uint64_t MiB = 1024 * KiB;

// One input list with its expected totals; heap16 and heap32 are the expected pixel sums at 2 and
// 4 bytes a pixel.
struct TotalsCase {
    const char* what;
    std::vector<BudgetPicture> pictures;
    std::uint64_t jarBytes;
    std::uint64_t heap16;
    std::uint64_t heap32;
};

TEST(Budget, AddsFilesOnceAndPixelsPerPicture) {
    // Sixteen distinct paths, so each file counts: 16 * 8192 * 8192 * 4 = 4294967296 = 2^32 bytes
    // of heap32, one more than a 32-bit counter holds, and 48e9 bytes of JAR.
    std::vector<BudgetPicture> huge;
    for (int i = 0; i < 16; ++i)
        huge.push_back(
            {"/p/huge" + std::to_string(i) + ".png", 3'000'000'000ULL, 8192, 8192, true});
    // In the duplicate case the JAR is 1000 + 300 = 1300 because bg.png counts once, while heap16
    // counts both bg pictures: (100 + 100 + 2) * 2 = 404. In the 50000x50000 case 2.5e9 pixels * 2
    // = 5e9, past 2^32.
    const TotalsCase cases[] = {
        {"nothing", {}, 0, 0, 0},
        {"one picture", {{"/p/bg.png", 1000, 240, 320, true}}, 1000, 240 * 320 * 2, 240 * 320 * 4},
        {"a file shown twice is packed once",
         {{"/p/bg.png", 1000, 10, 10, true},
          {"/p/hero.png", 300, 1, 2, true},
          {"/p/bg.png", 1000, 10, 10, true}},
         1300,
         2 * 200 + 4,
         2 * 400 + 8},
        {"a picture that could not be decoded still takes its file",
         {{"/p/broken.png", 77, 0, 0, true}},
         77,
         0,
         0},
        {"one picture whose byte count needs more than 32 bits",
         {{"/p/wide.png", 1, 50000, 50000, true}},
         1,
         5'000'000'000ULL,
         10'000'000'000ULL},
        {"sixteen 8192x8192 pictures need 4 GiB, past 32 bits", huge, 16 * 3'000'000'000ULL,
         16ULL * 8192 * 8192 * 2, 16ULL * 8192 * 8192 * 4},
    };
    for (const auto& c : cases) {
        const BudgetTotals totals = ComputeBudget(c.pictures);
        EXPECT_EQ(totals.jarBytes, c.jarBytes) << c.what;
        EXPECT_EQ(totals.heap16, c.heap16) << c.what;
        EXPECT_EQ(totals.heap32, c.heap32) << c.what;
        // There is one row per picture, a repeated file included, so rows.size() always matches
        // the input.
        ASSERT_EQ(totals.rows.size(), c.pictures.size()) << c.what;
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            const auto& p = c.pictures[i];
            // Widened before multiplying so that 50000 * 50000 is not computed in a 32-bit int.
            const auto pixels = std::uint64_t(p.width) * std::uint64_t(p.height);
            // A row keeps its own picture's file bytes even when the file repeats, so the rows can
            // add up to more than jarBytes (1000 + 300 + 1000 = 2300 against 1300).
            EXPECT_EQ(totals.rows[i].fileBytes, p.fileBytes) << c.what;
            EXPECT_EQ(totals.rows[i].heap16, pixels * 2) << c.what;
            EXPECT_EQ(totals.rows[i].heap32, pixels * 4) << c.what;
        }
    }
}

// The standard classes come in this fixed order with these ids and limits, and lookup by id finds
// each one.
TEST(Budget, StandardClassesKeepTheirIdsAndLimits) {
    const struct {
        const char* id;
        std::uint64_t jar;
        std::uint64_t heap;
    } expected[] = {
        {"jar64k", 64 * KiB, 512 * KiB},
        {"jar128k", 128 * KiB, 1 * MiB},
        {"jar256k", 256 * KiB, 2 * MiB},
        {"jar1m", 1 * MiB, 4 * MiB},
    };
    const auto& classes = StandardBudgetClasses();
    // There are exactly four standard classes; a fifth would fail here before the per-index
    // checks.
    ASSERT_EQ(classes.size(), std::size(expected));
    for (std::size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(classes[i].id, expected[i].id);
        EXPECT_EQ(classes[i].jarLimit, expected[i].jar) << expected[i].id;
        EXPECT_EQ(classes[i].heapLimit, expected[i].heap) << expected[i].id;
        EXPECT_FALSE(classes[i].label.empty()) << expected[i].id;
        const auto found = StandardBudgetClass(expected[i].id);
        ASSERT_TRUE(found) << expected[i].id;
        EXPECT_EQ(found->jarLimit, expected[i].jar) << expected[i].id;
    }
    // Lookup matches ids exactly: "custom" is not a standard id, and "jar64K" differs from
    // "jar64k" only in case.
    EXPECT_FALSE(StandardBudgetClass("custom"));
    EXPECT_FALSE(StandardBudgetClass("jar64K"));
    // The arguments are the JAR limit first, then the heap limit; the id is always "custom".
    const BudgetClass custom = CustomBudgetClass(5000, 70000);
    EXPECT_EQ(custom.id, "custom");
    EXPECT_EQ(custom.jarLimit, 5000u);
    EXPECT_EQ(custom.heapLimit, 70000u);
}

TEST(Budget, OverMeansStrictlyAboveAndHeapCountsAt32Bits) {
    // jar64k allows 65536 bytes of JAR and 524288 bytes of heap.
    const BudgetClass small = *StandardBudgetClass("jar64k");
    // 256x512 at 32 bits is exactly 512 KiB; at 16 bits it is half that.
    const struct {
        const char* what;
        std::vector<BudgetPicture> pictures;
        BudgetClass budget;
        bool jarOver;
        bool heapOver;
    } cases[] = {
        {"exactly at both limits", {{"/p/a.png", 64 * KiB, 256, 512, true}}, small, false, false},
        {"one byte over the JAR", {{"/p/a.png", 64 * KiB + 1, 256, 512, true}}, small, true, false},
        {"one pixel over the heap at 32 bits",
         {{"/p/a.png", 1, 256, 512, true}, {"/p/b.png", 1, 1, 1, true}},
         small,
         false,
         true},
        {"a shared file keeps the JAR at its limit",
         {{"/p/a.png", 64 * KiB, 1, 1, true}, {"/p/a.png", 64 * KiB, 1, 1, true}},
         small,
         false,
         false},
        {"a custom budget",
         {{"/p/a.png", 101, 5, 5, true}},
         CustomBudgetClass(100, 100),
         true,
         false},
        {"a custom budget, heap",
         {{"/p/a.png", 100, 5, 6, true}},
         CustomBudgetClass(100, 100),
         false,
         true},
    };
    for (const auto& c : cases) {
        // The verdict is computed from ComputeBudget's totals. With two files of 1 byte each plus
        // a 1x1 picture, heap32 is 524288 + 4 = 524292, which is over, while heap16 (262146) would
        // have fitted.
        const BudgetVerdict verdict = JudgeBudget(ComputeBudget(c.pictures), c.budget);
        EXPECT_EQ(verdict.jarOver, c.jarOver) << c.what;
        EXPECT_EQ(verdict.heapOver, c.heapOver) << c.what;
    }
}

} // namespace

// Files are listed in order of first appearance (bg and logo from screen 0, hero from screen 1). A
// file's screens list names each screen once, even when the screen shows the file twice.
TEST(GameBudget, PacksEachFileOnceWhileEachScreenLoadsItsOwn) {
    const BudgetPicture bg{"/p/bg.png", 3000, 100, 50, true};
    const BudgetPicture hero{"/p/hero.png", 500, 10, 10, true};
    const BudgetPicture logo{"/p/logo.jpg", 700, 20, 20, false};
    // bg on all three screens, twice on the second; hero on two; logo on one.
    const GameBudgetTotals totals = ComputeGameBudget({{bg, logo}, {bg, hero, bg}, {hero, bg}});
    // Each file is counted once: 3000 + 700 + 500 = 4200.
    EXPECT_EQ(totals.jarBytes, 3000u + 700u + 500u);
    ASSERT_EQ(totals.files.size(), 3u);
    EXPECT_EQ(totals.files[0].filePath, "/p/bg.png");
    EXPECT_EQ(totals.files[0].pictures, 4u);
    EXPECT_EQ(totals.files[0].screens, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(totals.files[1].filePath, "/p/logo.jpg");
    EXPECT_EQ(totals.files[2].screens, (std::vector<std::size_t>{1, 2}));
    ASSERT_EQ(totals.screens.size(), 3u);
    EXPECT_EQ(totals.screens[0].heap32, (100u * 50 + 20 * 20) * 4);
    EXPECT_EQ(totals.screens[1].heap32, (100u * 50 * 2 + 10 * 10) * 4);
    EXPECT_EQ(totals.screens[2].heap32, (100u * 50 + 10 * 10) * 4);
    // Screen 1 needs (5000 * 2 + 100) * 4 = 40400 bytes, more than screen 0 (21600) or screen 2
    // (20400).
    EXPECT_EQ(totals.largestHeap32, totals.screens[1].heap32);

    // Judged by the whole JAR, and by the screen that needs most heap alone.
    const BudgetVerdict fits = JudgeGameBudget(totals, CustomBudgetClass(4200, 40400));
    EXPECT_FALSE(fits.jarOver);
    EXPECT_FALSE(fits.heapOver);
    const BudgetVerdict over = JudgeGameBudget(totals, CustomBudgetClass(4199, 40399));
    EXPECT_TRUE(over.jarOver);
    EXPECT_TRUE(over.heapOver);
}

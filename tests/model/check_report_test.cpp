#include "check_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

TEST(CheckReport, ListsItemsThenTotalsAgainstTheBudget) {
    const std::vector<CheckedPicture> pictures = {
        {"1bg", "/p/1bg.png", true, true, 0, 0, 10, 10},
        {"", U8(u8"/p/图/背景.gif"), false, true, 300, 0, 10, 10},
        {"ok", "/p/ok.png", true, true, 0, 0, 10, 10},
        {"", "/p/a\nb.png", true, true, -1, 0, 10, 10},
        {"a\tb", "/p/x.png", true, true, 0, 0, 10, 10},
    };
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
        EXPECT_EQ(CheckReport(pictures, c.items, c.totals, c.budget), c.report) << c.what;
        EXPECT_EQ(CheckPassed(c.items, c.totals, c.budget), c.passed) << c.what;
    }
}

TEST(CheckReport, ReportsWhatTheChecksFind) {
    const std::vector<CheckedPicture> pictures = {
        {"bg", "/p/bg.png", true, true, 0, 0, 240, 320},
        {"bg", "/p/bg.png", true, true, 0, 0, 240, 320},
    };
    const auto items = CheckLayout(pictures, 240, 320);
    const auto totals = ComputeBudget({{"/p/bg.png", 4000, 240, 320, true}});
    const auto budget = *StandardBudgetClass("jar1m");
    EXPECT_EQ(CheckReport(pictures, items, totals, budget),
              U8(u8"bg\tUI 名称“bg”与第 1 张图片重名，生成的字段会重复\n"
                 u8"JAR\t4000 / 1048576 字节\n堆\t307200 / 4194304 字节（32 位）\n"));
    EXPECT_FALSE(CheckPassed(items, totals, budget));
}

} // namespace

#include "check_report.h"

#include "naming.h"
#include "path_rules.h"
#include "utf8.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

namespace {

const char* Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

std::string TotalLine(std::string_view what, std::uint64_t total, std::uint64_t limit, bool over,
                      std::string_view note) {
    std::string line = std::string(what) + "\t" + std::to_string(total) + " / " +
                       std::to_string(limit) + Utf8(u8" 字节") + std::string(note);
    if (over)
        line += Utf8(u8"\t超出");
    return line + "\n";
}

std::string Label(const CheckedPicture& picture) {
    return DisplayUtf8(picture.uiName.empty() ? paths::FileNamePart(picture.filePath)
                                              : std::string_view(picture.uiName));
}

std::string QualifiedClass(const JavaClassNames& classes) {
    return DisplayUtf8(classes.package + "." + classes.className);
}

} // namespace

std::string CheckReport(const std::vector<CheckedPicture>& pictures,
                        const std::vector<CheckItem>& items, const BudgetTotals& totals,
                        const BudgetClass& budget) {
    std::string report;
    for (const auto& item : items)
        report += Label(pictures.at(item.picture)) + "\t" + item.reason + "\n";
    const BudgetVerdict verdict = JudgeBudget(totals, budget);
    report += TotalLine("JAR", totals.jarBytes, budget.jarLimit, verdict.jarOver, "");
    report += TotalLine(Utf8(u8"堆"), totals.heap32, budget.heapLimit, verdict.heapOver,
                        Utf8(u8"（32 位）"));
    return report;
}

BuiltJarJudged BuiltJarLine(std::string_view target, std::uint64_t real, std::uint64_t estimate,
                            std::optional<std::uint64_t> limit) {
    BuiltJarJudged judged;
    if (!target.empty())
        judged.line = DisplayUtf8(target) + "\t";
    judged.line += Utf8(u8"实际 JAR\t") + std::to_string(real);
    if (limit)
        judged.line += " / " + std::to_string(*limit);
    judged.line += Utf8(u8" 字节（估计 ") + std::to_string(estimate) +
                   (limit ? Utf8(u8"）") : Utf8(u8"，上限未知）"));
    judged.over = limit && real > *limit;
    if (judged.over)
        judged.line += Utf8(u8"\t超出");
    judged.line += "\n";
    return judged;
}

bool CheckPassed(const std::vector<CheckItem>& items, const BudgetTotals& totals,
                 const BudgetClass& budget) {
    const BudgetVerdict verdict = JudgeBudget(totals, budget);
    return items.empty() && !verdict.jarOver && !verdict.heapOver;
}

std::string GameCheckReport(const std::vector<CheckedScreen>& screens,
                            const std::vector<GameCheckItem>& items, const GameBudgetTotals& totals,
                            const BudgetClass& budget) {
    std::string report;
    for (const GameCheckItem& item : items) {
        const CheckedScreen& screen = screens.at(item.screen);
        const std::string what = item.picture ? Label(screen.pictures.at(*item.picture))
                                              : QualifiedClass(screen.classes);
        report += DisplayUtf8(screen.name) + "\t" + what + "\t" + DisplayUtf8(item.reason) + "\n";
    }
    report +=
        TotalLine("JAR", totals.jarBytes, budget.jarLimit, totals.jarBytes > budget.jarLimit, "");
    for (std::size_t s = 0; s < totals.screens.size() && s < screens.size(); ++s) {
        const std::uint64_t heap = totals.screens[s].heap32;
        report += TotalLine(Utf8(u8"堆\t") + DisplayUtf8(screens[s].name), heap, budget.heapLimit,
                            heap > budget.heapLimit, Utf8(u8"（32 位）"));
    }
    return report;
}

bool GameCheckPassed(const std::vector<GameCheckItem>& items, const GameBudgetTotals& totals,
                     const BudgetClass& budget) {
    const BudgetVerdict verdict = JudgeGameBudget(totals, budget);
    return items.empty() && !verdict.jarOver && !verdict.heapOver;
}

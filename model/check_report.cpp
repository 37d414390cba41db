/*
 * Builds check reports as tab-separated text: one line per problem found, then totals lines that
 * compare JAR and picture heap with a budget class's limits, each marked when over. CheckReport
 * and CheckPassed serve one screen through JudgeBudget. GameCheckReport and GameCheckPassed serve
 * a game, with the JAR listed once and each screen's heap on its own line. BuiltJarLine sets a
 * built JAR's real size beside its estimate. Keys, units and the mark stay untranslated, so
 * scripts read them in any language.
 */
#include "check_report.h"

#include "naming.h"
#include "path_rules.h"
#include "utf8.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

namespace {

// The totals' keys, units and mark: the same in every language, for the scripts that read them.
constexpr std::string_view kHeap = "堆";               // untranslated: machine-read key
constexpr std::string_view kBuiltJar = "实际 JAR\t";   // untranslated: machine-read key
constexpr std::string_view kBytes = " 字节";           // untranslated: machine-read unit
constexpr std::string_view kAt32Bits = "（32 位）";    // untranslated: machine-read unit
constexpr std::string_view kEstimate = " 字节（估计 "; // untranslated: machine-read figure
constexpr std::string_view kEstimateEnd = "）";        // untranslated: machine-read figure
constexpr std::string_view kNoLimit = "，上限未知）";  // untranslated: machine-read figure
constexpr std::string_view kOver = "\t超出";           // untranslated: machine-read mark

std::string TotalLine(std::string_view what, std::uint64_t total, std::uint64_t limit, bool over,
                      std::string_view note) {
    // For example, JAR with total 70000, limit 65536 and over set gives JAR, a tab, 70000 / 65536
    // 字节, a tab and 超出.
    std::string line = std::string(what) + "\t" + std::to_string(total) + " / " +
                       std::to_string(limit) + std::string(kBytes) + std::string(note);
    if (over)
        line += kOver;
    return line + "\n";
}

std::string Label(const CheckedPicture& picture) {
    // A picture without a UI name is labelled by its file name.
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
    report += TotalLine(kHeap, totals.heap32, budget.heapLimit, verdict.heapOver, kAt32Bits);
    return report;
}

BuiltJarJudged BuiltJarLine(std::string_view target, std::uint64_t real, std::uint64_t estimate,
                            std::optional<std::uint64_t> limit) {
    BuiltJarJudged judged;
    // With an empty target, the leading target column is left off.
    if (!target.empty())
        judged.line = DisplayUtf8(target) + "\t";
    judged.line += std::string(kBuiltJar) + std::to_string(real);
    if (limit)
        judged.line += " / " + std::to_string(*limit);
    // Without a limit, the estimate's bracket closes with the note that the limit is unknown, and
    // the line is never marked over.
    judged.line += std::string(kEstimate) + std::to_string(estimate) +
                   std::string(limit ? kEstimateEnd : kNoLimit);
    judged.over = limit && real > *limit;
    if (judged.over)
        judged.line += kOver;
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
        // An item without a picture concerns the screen's Java class, shown with its package.
        const std::string what = item.picture ? Label(screen.pictures.at(*item.picture))
                                              : QualifiedClass(screen.classes);
        report += DisplayUtf8(screen.name) + "\t" + what + "\t" + DisplayUtf8(item.reason) + "\n";
    }
    report +=
        TotalLine("JAR", totals.jarBytes, budget.jarLimit, totals.jarBytes > budget.jarLimit, "");
    // Each heap is tested on its own, which agrees with JudgeGameBudget's test of the largest;
    // both bounds print only screens that both vectors hold.
    for (std::size_t s = 0; s < totals.screens.size() && s < screens.size(); ++s) {
        const std::uint64_t heap = totals.screens[s].heap32;
        report += TotalLine(std::string(kHeap) + "\t" + DisplayUtf8(screens[s].name), heap,
                            budget.heapLimit, heap > budget.heapLimit, kAt32Bits);
    }
    return report;
}

bool GameCheckPassed(const std::vector<GameCheckItem>& items, const GameBudgetTotals& totals,
                     const BudgetClass& budget) {
    const BudgetVerdict verdict = JudgeGameBudget(totals, budget);
    return items.empty() && !verdict.jarOver && !verdict.heapOver;
}

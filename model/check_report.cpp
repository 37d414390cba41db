#include "check_report.h"

#include "path_rules.h"
#include "utf8.h"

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

} // namespace

std::string CheckReport(const std::vector<CheckedPicture>& pictures,
                        const std::vector<CheckItem>& items, const BudgetTotals& totals,
                        const BudgetClass& budget) {
    std::string report;
    for (const auto& item : items) {
        const auto& picture = pictures.at(item.picture);
        const std::string_view label = picture.uiName.empty()
                                           ? paths::FileNamePart(picture.filePath)
                                           : std::string_view(picture.uiName);
        report += DisplayUtf8(label) + "\t" + item.reason + "\n";
    }
    const BudgetVerdict verdict = JudgeBudget(totals, budget);
    report += TotalLine("JAR", totals.jarBytes, budget.jarLimit, verdict.jarOver, "");
    report += TotalLine(Utf8(u8"堆"), totals.heap32, budget.heapLimit, verdict.heapOver,
                        Utf8(u8"（32 位）"));
    return report;
}

bool CheckPassed(const std::vector<CheckItem>& items, const BudgetTotals& totals,
                 const BudgetClass& budget) {
    const BudgetVerdict verdict = JudgeBudget(totals, budget);
    return items.empty() && !verdict.jarOver && !verdict.heapOver;
}

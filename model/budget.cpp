#include "budget.h"

#include "translation.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;

} // namespace

BudgetTotals ComputeBudget(const std::vector<BudgetPicture>& pictures) {
    BudgetTotals totals;
    totals.rows.reserve(pictures.size());
    std::unordered_set<std::string> packed;
    for (const auto& picture : pictures) {
        // In 64 bits before multiplying: 8192 x 8192 x 4 already fills most of 32 bits.
        const std::uint64_t pixels =
            static_cast<std::uint64_t>(picture.width) * static_cast<std::uint64_t>(picture.height);
        const BudgetRow row{picture.fileBytes, pixels * 2, pixels * 4, picture.isPng};
        totals.rows.push_back(row);
        if (packed.insert(picture.filePath).second)
            totals.jarBytes += row.fileBytes;
        totals.heap16 += row.heap16;
        totals.heap32 += row.heap32;
    }
    return totals;
}

std::vector<BudgetClass> StandardBudgetClasses() {
    // Made at each call, so that the labels follow a change of language.
    return {
        {"jar64k", Tr("Budget", "JAR 64 KB / 堆 512 KB"), 64 * kKiB, 512 * kKiB},
        {"jar128k", Tr("Budget", "JAR 128 KB / 堆 1 MB"), 128 * kKiB, 1 * kMiB},
        {"jar256k", Tr("Budget", "JAR 256 KB / 堆 2 MB"), 256 * kKiB, 2 * kMiB},
        {"jar1m", Tr("Budget", "JAR 1 MB / 堆 4 MB"), 1 * kMiB, 4 * kMiB},
    };
}

BudgetClass CustomBudgetClass(std::uint64_t jarLimit, std::uint64_t heapLimit) {
    return {std::string(kCustomBudgetId), Tr("Budget", "自定义"), jarLimit, heapLimit};
}

std::optional<BudgetClass> StandardBudgetClass(std::string_view id) {
    for (const auto& budget : StandardBudgetClasses()) {
        if (budget.id == id)
            return budget;
    }
    return std::nullopt;
}

BudgetVerdict JudgeBudget(const BudgetTotals& totals, const BudgetClass& budget) {
    // Many MIDP virtual machines keep a decoded picture at 32 bits a pixel whatever the display,
    // and a PNG with alpha needs them anyway; judging at 16 would pass layouts that run out of
    // memory on such phones.
    return {totals.jarBytes > budget.jarLimit, totals.heap32 > budget.heapLimit};
}

GameBudgetTotals ComputeGameBudget(const std::vector<std::vector<BudgetPicture>>& screens) {
    GameBudgetTotals totals;
    std::unordered_map<std::string, std::size_t> fileIndex;
    for (std::size_t s = 0; s < screens.size(); ++s) {
        totals.screens.push_back(ComputeBudget(screens[s]));
        totals.largestHeap32 = std::max(totals.largestHeap32, totals.screens.back().heap32);
        for (const BudgetPicture& picture : screens[s]) {
            const auto [found, added] = fileIndex.emplace(picture.filePath, totals.files.size());
            if (added) {
                totals.files.push_back({picture.filePath, picture.fileBytes, picture.isPng, 0, {}});
                totals.jarBytes += picture.fileBytes;
            }
            GameFileCost& file = totals.files[found->second];
            ++file.pictures;
            if (file.screens.empty() || file.screens.back() != s)
                file.screens.push_back(s);
        }
    }
    return totals;
}

BudgetVerdict JudgeGameBudget(const GameBudgetTotals& totals, const BudgetClass& budget) {
    return {totals.jarBytes > budget.jarLimit, totals.largestHeap32 > budget.heapLimit};
}

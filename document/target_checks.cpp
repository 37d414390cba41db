#include "target_checks.h"

#include "layout_document.h"
#include "layout_report.h"
#include "qt_text.h"

std::vector<TargetCheckItem> CheckOpenTargets(const std::vector<const LayoutDocument*>& screens,
                                              const std::vector<ProjectTarget>& targets,
                                              PictureFactsCache& facts) {
    if (targets.empty())
        return {};
    std::vector<CheckedScreen> checked;
    std::vector<std::vector<BudgetPicture>> costs;
    std::vector<std::vector<PicturePlacing>> placings;
    for (const LayoutDocument* screen : screens) {
        const LayoutState& layout = screen->layout();
        checked.push_back({ToUtf8(screen->screenName()), screen->classes(),
                           CheckedPicturesOf(layout, facts), layout.screenWidth(),
                           layout.screenHeight()});
        costs.push_back(BudgetPicturesOf(layout, facts));
        std::vector<PicturePlacing>& placing = placings.emplace_back();
        for (const auto& image : layout.images())
            placing.push_back(image->Placing());
    }
    return CheckTargets(checked, placings, ComputeGameBudget(costs), targets);
}

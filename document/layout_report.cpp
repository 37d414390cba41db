/*
 * Turns a layout into the flat records that the checks and the budget take, and picks the budget
 * class a project names. Each picture is joined with what the facts cache knows of its file,
 * looked up by the picture's path.
 */
#include "layout_report.h"

#include "picture_facts.h"
#include "qt_text.h"

std::vector<CheckedPicture> CheckedPicturesOf(const LayoutState& layout, PictureFactsCache& facts) {
    std::vector<CheckedPicture> pictures;
    pictures.reserve(layout.images().size());
    for (const auto& image : layout.images()) {
        const PictureFacts file = facts.factsOf(ToQString(image->Path()));
        // A picture counts as having a size only when its width and its height are both above
        // zero.
        pictures.push_back({image->Hint(), image->Path(), file.isPng,
                            image->Width() > 0 && image->Height() > 0, image->Left(), image->Top(),
                            image->Width(), image->Height(), file.readable});
    }
    return pictures;
}

std::vector<BudgetPicture> BudgetPicturesOf(const LayoutState& layout, PictureFactsCache& facts) {
    std::vector<BudgetPicture> pictures;
    pictures.reserve(layout.images().size());
    for (const auto& image : layout.images()) {
        const PictureFacts file = facts.factsOf(ToQString(image->Path()));
        pictures.push_back(
            {image->Path(), file.bytes, image->Width(), image->Height(), file.isPng});
    }
    return pictures;
}

BudgetClass BudgetOf(const ProjectDocument& document) {
    // A custom budget takes its class from the jar and heap figures the project stores.
    if (document.budget == kCustomBudgetId)
        return CustomBudgetClass(document.budgetJar, document.budgetHeap);
    if (auto standard = StandardBudgetClass(document.budget))
        return *standard;
    // An unknown or unset budget id falls back to the first of the standard classes.
    return StandardBudgetClasses().front();
}

#pragma once

#include "budget.h"
#include "layout_checks.h"
#include "layout_state.h"
#include "project_document.h"

#include <vector>

class PictureFactsCache;

// The layout as the checks and the budget see it, with the facts of its files.
std::vector<CheckedPicture> CheckedPicturesOf(const LayoutState& layout, PictureFactsCache& facts);
std::vector<BudgetPicture> BudgetPicturesOf(const LayoutState& layout, PictureFactsCache& facts);

// The budget a project chose; the smallest class when it chose none or one that is unknown.
BudgetClass BudgetOf(const ProjectDocument& document);

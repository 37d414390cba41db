#pragma once

#include "budget.h"
#include "layout_checks.h"

#include <string>
#include <vector>

// What the command-line check prints, in UTF-8: one line per item, "<UI name>\t<reason>" (the
// file's name for a picture without a UI name), then the JAR and heap totals against the budget,
// marked 超出 where over.
std::string CheckReport(const std::vector<CheckedPicture>& pictures,
                        const std::vector<CheckItem>& items, const BudgetTotals& totals,
                        const BudgetClass& budget);

// Nothing listed and nothing over the budget.
bool CheckPassed(const std::vector<CheckItem>& items, const BudgetTotals& totals,
                 const BudgetClass& budget);

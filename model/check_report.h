#pragma once

#include "budget.h"
#include "game_checks.h"
#include "layout_checks.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the command-line check prints, in UTF-8: one line per item, "<UI name>\t<reason>" (the
// file's name for a picture without a UI name), then the JAR and heap totals against the budget,
// marked 超出 where over. Only the reasons follow the language: the names, the totals' keys
// (JAR, 堆, 实际 JAR), their figures and the 超出 column are the same in every language, for the
// scripts that read them.
std::string CheckReport(const std::vector<CheckedPicture>& pictures,
                        const std::vector<CheckItem>& items, const BudgetTotals& totals,
                        const BudgetClass& budget);

// A JAR that a build wrote, against the estimate and the limit it is judged by:
// "[<target>\t]实际 JAR\t<bytes> / <limit> 字节（估计 <estimate>）", "\t超出" when over; a limit
// unknown says so and is never over.
struct BuiltJarJudged {
    std::string line; // with its line end
    bool over = false;
};
BuiltJarJudged BuiltJarLine(std::string_view target, std::uint64_t real, std::uint64_t estimate,
                            std::optional<std::uint64_t> limit);

// Nothing listed and nothing over the budget.
bool CheckPassed(const std::vector<CheckItem>& items, const BudgetTotals& totals,
                 const BudgetClass& budget);

// What the command-line check prints for a game of several screens, in UTF-8: one line per item,
// "<screen>\t<UI name>\t<reason>" ("<screen>\t<package>.<class>\t<reason>" for its class names),
// then the game's JAR total, each file once, and one line "堆\t<screen>\t..." for each screen's
// own heap, against the game's budget, marked 超出 where over.
std::string GameCheckReport(const std::vector<CheckedScreen>& screens,
                            const std::vector<GameCheckItem>& items, const GameBudgetTotals& totals,
                            const BudgetClass& budget);

// Nothing listed and nothing over the budget.
bool GameCheckPassed(const std::vector<GameCheckItem>& items, const GameBudgetTotals& totals,
                     const BudgetClass& budget);

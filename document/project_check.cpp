#include "project_check.h"

#include "check_report.h"
#include "layout_document.h"
#include "layout_report.h"
#include "native_names.h"
#include "picture_facts.h"
#include "qt_text.h"
#include "target_checks.h"

#include <memory>

ProjectCheck CheckProject(const QString& project) {
    ProjectCheck check;
    NativeAliases aliases;
    ProjectRead read = ReadNamedProject(project, aliases);
    if (read.status != ProjectRead::Status::Read) {
        check.error = U(u8"无法打开布局“") + project + U(u8"”：") + read.message;
        return check;
    }
    check.opened = true;
    // One cache for the game, so that a file that several screens show is looked at once.
    PictureFactsCache facts;
    std::vector<CheckedScreen> screens;
    std::vector<std::vector<BudgetPicture>> costs;
    BudgetClass budget = StandardBudgetClasses().front();
    // Kept open: each target's checks follow the screens' pictures there.
    std::vector<std::unique_ptr<LayoutDocument>> documents;
    for (OpenedProject& opened : read.screens) {
        LayoutDocument& document = *documents.emplace_back(std::make_unique<LayoutDocument>());
        document.show(std::move(opened));
        const LayoutState& layout = document.layout();
        screens.push_back({ToUtf8(document.screenName()), document.classes(),
                           CheckedPicturesOf(layout, facts), layout.screenWidth(),
                           layout.screenHeight()});
        costs.push_back(BudgetPicturesOf(layout, facts));
        // The game runs on one phone: the first screen's budget is the game's.
        if (screens.size() == 1)
            budget = document.budget();
    }
    const GameBudgetTotals gameTotals = ComputeGameBudget(costs);
    if (screens.size() == 1) {
        // As a project of one screen always printed it.
        const CheckedScreen& screen = screens.front();
        const std::vector<CheckItem> items =
            CheckLayout(screen.pictures, screen.screenWidth, screen.screenHeight);
        const BudgetTotals totals = ComputeBudget(costs.front());
        check.report = CheckReport(screen.pictures, items, totals, budget);
        check.passed = CheckPassed(items, totals, budget);
    } else {
        const std::vector<GameCheckItem> items = CheckGame(screens);
        check.report = GameCheckReport(screens, items, gameTotals, budget);
        check.passed = GameCheckPassed(items, gameTotals, budget);
    }
    // Then what goes wrong on each handset the game is ported to.
    std::vector<const LayoutDocument*> open;
    for (const auto& document : documents)
        open.push_back(document.get());
    for (const TargetCheckItem& item : CheckOpenTargets(open, read.targets, facts)) {
        check.report += item.target + "\t" + item.name + "\t" + item.reason + "\n";
        check.passed = false;
    }
    return check;
}

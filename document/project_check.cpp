#include "project_check.h"

#include "check_report.h"
#include "layout_document.h"
#include "layout_report.h"
#include "native_names.h"
#include "picture_facts.h"
#include "qt_text.h"

ProjectCheck CheckProject(const QString& project) {
    ProjectCheck check;
    NativeAliases aliases;
    ProjectRead read = ReadNamedProject(project, aliases);
    if (read.status != ProjectRead::Status::Read) {
        check.error = U(u8"无法打开布局“") + project + U(u8"”：") + read.message;
        return check;
    }
    LayoutDocument document;
    document.show(std::move(read.project));
    const LayoutState& layout = document.layout();
    PictureFactsCache facts;
    const std::vector<CheckedPicture> checked = CheckedPicturesOf(layout, facts);
    const std::vector<CheckItem> items =
        CheckLayout(checked, layout.screenWidth(), layout.screenHeight());
    const BudgetTotals totals = ComputeBudget(BudgetPicturesOf(layout, facts));
    check.opened = true;
    check.report = CheckReport(checked, items, totals, document.budget());
    check.passed = CheckPassed(items, totals, document.budget());
    return check;
}

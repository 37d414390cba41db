/*
 * Checks a saved layout without showing the window and returns the verdict in a ProjectCheck. The
 * project file is read and every picture it names is measured. A LayoutState is then rebuilt from
 * the stored positions and the measured sizes. The layout check and the budget run over that state
 * to give the report and the pass flag.
 */
#include "project_check.h"

#include "captions.h"
#include "check_report.h"
#include "layout_report.h"
#include "picture_facts.h"
#include "picture_reads.h"
#include "project_file.h"
#include "project_layout.h"
#include "qt_text.h"

#include <QFileInfo>

ProjectCheck CheckProject(const QString& project) {
    ProjectCheck check;
    const QString absolute = QFileInfo(project).absoluteFilePath();
    const ProjectReadResult read = ReadProjectFile(absolute);
    // On a failed read only error is set; opened and passed keep their defaults.
    if (!read.ok) {
        check.error = U(u8"无法打开布局“") + project + U(u8"”：") + read.message;
        return check;
    }
    // Picture paths are resolved against the folder that holds the project file.
    const std::vector<PictureToRestore> pictures =
        PicturesToRestore(read.document, ToUtf8(QFileInfo(absolute).absolutePath()));
    QStringList paths;
    for (const PictureToRestore& picture : pictures)
        paths << ToQString(picture.path);
    // Only the sizes are needed; the pictures go as soon as they are measured.
    PictureReads reads(paths);
    reads.wait();
    const std::vector<ShownPicture> shown = reads.take();

    LayoutState layout;
    layout.setScreenSize(read.document.screenWidth, read.document.screenHeight);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A picture that could not be read is still restored, at 0x0, so the layout keeps every
        // entry and shown stays indexed alongside pictures.
        const QSize size = shown[i].ok ? shown[i].size : QSize(0, 0);
        layout.restoreImage(pictures[i].path, pictures[i].tag, pictures[i].name, pictures[i].x,
                            pictures[i].y, size.width(), size.height());
    }
    PictureFactsCache facts;
    const std::vector<CheckedPicture> checked = CheckedPicturesOf(layout, facts);
    const std::vector<CheckItem> items =
        CheckLayout(checked, layout.screenWidth(), layout.screenHeight());
    const BudgetTotals totals = ComputeBudget(BudgetPicturesOf(layout, facts));
    const BudgetClass budget = BudgetOf(read.document);
    check.opened = true;
    check.report = CheckReport(checked, items, totals, budget);
    check.passed = CheckPassed(items, totals, budget);
    return check;
}

// The window showing the current screen on one of the game's targets.
#include "Main.h"

#include "file_writer.h"
#include "java_class_names.h"
#include "message_box.h"
#include "ported_java.h"
#include "qt_text.h"
#include "save_names.h"
#include "screen_image.h"
#include "target_edge.h"
#include "target_view.h"
#include "targets_dock.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

// Empty while the window shows the design screen; otherwise the id of the target in view, which
// Timer1Timer puts into the pointer line.
QString TForm1::shownTarget() const {
    return targetView_ ? ToQString(targetView_->target().id) : QString();
}

// On a target, the history belongs to the design that the target view follows, not to the view's
// own document.
LayoutDocument* TForm1::historyDocument() const {
    return targetView_ ? targetView_->design() : document_;
}

// An empty or unknown id goes back to the design screen; a known one either retargets the open
// view or builds a new one.
void TForm1::showTarget(const QString& id) {
    LayoutDocument* design = project_->current();
    const ProjectTarget* target = id.isEmpty() ? nullptr : project_->target(ToUtf8(id));
    // With no target view open there is nothing to leave, so nothing changes.
    if (!target) {
        if (!targetView_)
            return;
        // The view goes once the window has left it.
        std::unique_ptr<TargetView> leaving = std::move(targetView_);
        showScreen(design);
        targetEdge->showEdge(QSize());
        // Re-enables what a target disables; bindHistory then rebinds 撤销 and 重做 to document_,
        // since historyDocument() now returns it.
        enableDesignCommands();
        bindHistory();
        updateTitle();
        Timer1Timer();
        return;
    }
    // A target larger than the slider limits cannot be drawn in the screen area; for example a
    // 1024×768 target is refused with a message, and the view stays as it was.
    if (target->width > LayoutState::kMaxScreenWidth ||
        target->height > LayoutState::kMaxScreenHeight) {
        ShowMessage(this,
                    tr("机型“%1”的屏幕 %2×%3 大于屏幕区的 800×600，只能在机型窗口中查看。")
                        .arg(id, QString::number(target->width), QString::number(target->height)));
        return;
    }
    // The same design under another target: the view is retargeted in place rather than rebuilt.
    if (targetView_ && targetView_->design() == design) {
        targetView_->setTarget(*target);
    } else {
        // A first view, or one for another design: when it follows the design it refreshes the
        // selection and repaints the picture, and when it refuses a change it shows the reason.
        auto view = std::make_unique<TargetView>(*design, *target);
        connect(view.get(), &TargetView::followed, this, [this] {
            if (PlacedImage* selected = document_->layout().selectedImage())
                selectWithoutMoving(*selected);
            else
                RefreshSelectionInfo();
            screenImg->update();
        });
        connect(view.get(), &TargetView::refused, this,
                [this](const QString& why) { ShowMessage(this, why); });
        // The old view, if any, stays alive until this block ends, so showScreen can leave its
        // document first.
        std::unique_ptr<TargetView> leaving = std::move(targetView_);
        targetView_ = std::move(view);
        showScreen(targetView_->document());
    }
    // Gives the edge the target's pixel size.
    targetEdge->showEdge(QSize(target->width, target->height));
    enableDesignCommands();
    bindHistory();
    updateTitle();
    Timer1Timer();
    targetsDock->chooseTarget(id);
}

// The size controls, the import and handset menus and the restacking actions work only on the
// design screen; enableSelectionCommands then sets the 编辑 menu the same way.
void TForm1::enableDesignCommands() {
    const bool design = !targetView_;
    QWidget* const controls[] = {Button1, ScrollBar1, ScrollBar2, Button5, btn_removeImg};
    for (QWidget* control : controls)
        control->setEnabled(design);
    importPicturesAction->setEnabled(design);
    handsetMenu->menuAction()->setEnabled(design);
    for (QAction* action : restackActions)
        action->setEnabled(design);
    enableSelectionCommands();
}

// Refuses when there are no targets or when the Java class clashes, asks which preprocessor to
// write for, builds the source, and only then asks where to save it.
void TForm1::exportPortedJavaTriggered() {
    if (project_->targets().empty()) {
        ShowMessage(this, tr("项目还没有目标机型：请先在 视图 → 目标机型 中添加。"));
        return;
    }
    if (const QString clash = project_->javaClash(project_->currentIndex()); !clash.isEmpty()) {
        ShowMessage(this, tr("源代码未保存：%1").arg(clash), MessageIcon::Error);
        return;
    }
    // The design screen's, whichever target the window shows.
    const LayoutDocument& screen = *historyDocument();
    const JavaClassNames& names = screen.classes();
    const QString className = ToQString(names.package + "." + names.className);
    const int answer =
        AskQuestion(this,
                    tr("导出屏幕“%1”（%2）适用于所有目标机型的源代码。\n源代码给哪种预处理器？")
                        .arg(screen.screenName(), className),
                    {QStringLiteral("J2ME Polish"), QStringLiteral("Antenna"), tr("取消")}, 0, 2);
    if (answer == 2)
        return;
    // Answer 2 (取消) has already returned, so any answer other than 0 gives Antenna.
    const PreprocessorDialect dialect =
        answer == 0 ? PreprocessorDialect::Polish : PreprocessorDialect::Antenna;
    // The database's phones order the branches as they take them.
    const std::vector<Handset> database = importedHandsetsRead();
    const PortedJava made = PortedJavaFile(screen, project_->targets(), dialect, &database);
    if (!made.error.isEmpty()) {
        ShowMessage(this, tr("源代码未保存：%1").arg(made.error), MessageIcon::Error);
        return;
    }
    // javac wants the file named after the class; the folder is the one chosen last, or the
    // project's.
    const QString folder = !PortedJavaDialog.FileName.isEmpty()
                               ? QFileInfo(PortedJavaDialog.FileName).absolutePath()
                           : projectPath().isEmpty() ? QString()
                                                     : QFileInfo(projectPath()).absolutePath();
    // Only the file name of the class's source path is kept; it goes into the folder chosen above,
    // or stands alone when there is none.
    const QString file = QFileInfo(ToQString(JavaSourcePath(names))).fileName();
    PortedJavaDialog.FileName = folder.isEmpty() ? file : QDir(folder).filePath(file);
    if (!PortedJavaDialog.Execute(this))
        return;
    // .java is forced onto whatever name the dialog returned.
    PortedJavaDialog.FileName =
        ToQString(WithRequiredExtension(ToUtf8(PortedJavaDialog.FileName), ".java"));
    const WriteResult written = WriteFileReplacing(ToUtf8(PortedJavaDialog.FileName), made.bytes);
    // A failed write shows its message as an error; a successful one shows nothing.
    if (!written.ok)
        ShowMessage(this, ToQString(written.message), MessageIcon::Error);
}

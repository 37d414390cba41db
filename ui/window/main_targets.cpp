// The window showing the current screen on one of the game's targets.
#include "Main.h"

#include "file_writer.h"
#include "message_box.h"
#include "ported_java.h"
#include "qt_text.h"
#include "save_names.h"
#include "screen_image.h"
#include "target_view.h"
#include "targets_dock.h"

#include <QLabel>

QString TForm1::shownTarget() const {
    return targetView_ ? ToQString(targetView_->target().id) : QString();
}

LayoutDocument* TForm1::historyDocument() const {
    return targetView_ ? targetView_->design() : document_;
}

void TForm1::showTarget(const QString& id) {
    LayoutDocument* design = project_->current();
    const ProjectTarget* target = id.isEmpty() ? nullptr : project_->target(ToUtf8(id));
    if (!target) {
        if (!targetView_)
            return;
        // The view goes once the window has left it.
        std::unique_ptr<TargetView> leaving = std::move(targetView_);
        showScreen(design);
        bindHistory();
        updateTitle();
        Timer1Timer();
        return;
    }
    if (target->width > LayoutState::kMaxScreenWidth ||
        target->height > LayoutState::kMaxScreenHeight) {
        ShowMessage(this, U(u8"机型“") + id + U(u8"”的屏幕 ") + QString::number(target->width) +
                              U(u8"×") + QString::number(target->height) +
                              U(u8" 大于屏幕区的 800×600，只能在机型窗口中查看。"));
        return;
    }
    if (targetView_ && targetView_->design() == design) {
        targetView_->setTarget(*target);
    } else {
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
        std::unique_ptr<TargetView> leaving = std::move(targetView_);
        targetView_ = std::move(view);
        showScreen(targetView_->document());
    }
    bindHistory();
    updateTitle();
    Timer1Timer();
    targetsDock->chooseTarget(id);
}

void TForm1::exportPortedJavaTriggered() {
    if (project_->targets().empty()) {
        ShowMessage(this, U(u8"项目还没有目标机型：请先在 视图 → 目标机型 中添加。"));
        return;
    }
    if (const QString clash = project_->javaClash(project_->currentIndex()); !clash.isEmpty()) {
        ShowMessage(this, U(u8"源代码未保存：") + clash, MessageIcon::Error);
        return;
    }
    const int answer =
        AskQuestion(this, U(u8"源代码给哪种预处理器？"),
                    {QStringLiteral("J2ME Polish"), QStringLiteral("Antenna"), U(u8"取消")}, 0, 2);
    if (answer == 2)
        return;
    const PreprocessorDialect dialect =
        answer == 0 ? PreprocessorDialect::Polish : PreprocessorDialect::Antenna;
    // The design screen's, whichever target the window shows.
    const PortedJava made = PortedJavaFile(*historyDocument(), project_->targets(), dialect);
    if (!made.error.isEmpty()) {
        ShowMessage(this, U(u8"源代码未保存：") + made.error, MessageIcon::Error);
        return;
    }
    SaveDialog1.Filter = QStringLiteral("*.java|*.java");
    if (!SaveDialog1.Execute(this))
        return;
    SaveDialog1.FileName = ToQString(WithRequiredExtension(ToUtf8(SaveDialog1.FileName), ".java"));
    const WriteResult written = WriteFileReplacing(ToUtf8(SaveDialog1.FileName), made.bytes);
    if (!written.ok)
        ShowMessage(this, ToQString(written.message), MessageIcon::Error);
}

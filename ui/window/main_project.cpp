// Layout projects: opening and saving through the 文件 menu, unsaved changes, the recent list
// and recovery after a crash. The document reads and writes; the window asks and tells.
#include "Main.h"

#include "captions.h"
#include "designer_settings.h"
#include "dialog_title.h"
#include "maker_settings.h"
#include "message_box.h"
#include "picture_reads.h"
#include "qt_text.h"
#include "read_progress.h"
#include "save_names.h"
#include "screen_image.h"
#include "start_state.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

constexpr int kRecentCount = 8;

} // namespace

PictureFileReader TForm1::readerWithProgress(const char* caption) {
    const QPointer<TForm1> alive(this);
    return [this, alive,
            caption](const QStringList& paths) -> std::optional<std::vector<ShownPicture>> {
        std::optional<std::vector<ShownPicture>> read =
            ReadPicturesWithProgress(this, paths, tr(caption));
        if (!alive)
            return std::nullopt; // the window went while the files were read
        return read;
    };
}

void TForm1::updateTitle() {
    const QString& path = project_->path();
    QString name = path.isEmpty() ? tr("未命名布局") : QFileInfo(path).fileName();
    if (project_->count() >= 2)
        name = tr("%1（%2）").arg(name, document_->screenName());
    if (const QString target = shownTarget(); !target.isEmpty())
        name = tr("%1 - 机型 %2").arg(name, target);
    setWindowTitle(name + QStringLiteral("[*] - ") + QLatin1String(maker::kTitle) +
                   QStringLiteral("   ") + tr("请使用1024*768电脑屏幕分辨率"));
    setWindowModified(project_->isModified());
}

bool TForm1::maybeSaveChanges() {
    if (!isModified())
        return true;
    const int answer = AskQuestion(this, tr("布局已经改变，是否保存？"),
                                   {tr("保存"), tr("不保存"), tr("取消")}, 0, 2);
    if (answer == 0)
        return saveLayoutTriggered();
    return answer == 1;
}

void TForm1::closeEvent(QCloseEvent* event) {
    const DialogTitle title(tr("退出"));
    if (!maybeSaveChanges()) {
        event->ignore();
        return;
    }
    project_->closeRecovery();
    saveDockState();
    event->accept();
}

void TForm1::newLayoutTriggered() {
    if (!maybeSaveChanges())
        return;
    // The start-up state exactly: the sliders at 240 and 320 under the 800x600 frame.
    project_->showEmpty();
    // After: showing the new layout left the old first screen's view behind.
    screenViews_.clear();
    showStartUpControls();
}

void TForm1::openLayoutTriggered() {
    if (!maybeSaveChanges())
        return;
    if (!LayoutOpenDialog.Execute(this) || LayoutOpenDialog.FileName.isEmpty())
        return;
    openProject(LayoutOpenDialog.FileName);
}

bool TForm1::saveLayoutTriggered() {
    if (project_->path().isEmpty())
        return saveLayoutAsTriggered();
    return saveProject(project_->path());
}

bool TForm1::saveLayoutAsTriggered() {
    if (!project_->path().isEmpty())
        LayoutSaveDialog.FileName = project_->path();
    if (!LayoutSaveDialog.Execute(this) || LayoutSaveDialog.FileName.isEmpty())
        return false;
    const QString path =
        ToQString(WithRequiredExtension(ToUtf8(LayoutSaveDialog.FileName), ".midplayout"));
    return saveProject(path);
}

bool TForm1::saveProject(const QString& path) {
    if (const QString error = project_->save(path); !error.isEmpty()) {
        ShowMessage(this, error, MessageIcon::Error);
        return false;
    }
    rememberRecent(project_->path());
    return true;
}

bool TForm1::openProject(const QString& path) {
    const QPointer<TForm1> alive(this);
    const ProjectRead read = project_->open(path, readerWithProgress(QT_TR_NOOP("正在打开布局…")));
    if (!alive)
        return false;
    if (read.status == ProjectRead::Status::Refused) {
        ShowMessage(
            this, tr("无法打开布局“%1”：%2").arg(QFileInfo(path).absoluteFilePath(), read.message),
            MessageIcon::Error);
        return false;
    }
    if (read.status == ProjectRead::Status::Cancelled)
        return false; // the layout stays as it was
    screenViews_.clear();
    rememberRecent(read.project().path);
    showPlaceholders(read);
    return true;
}

void TForm1::showPlaceholders(const ProjectRead& opened) {
    // Each file is listed once over the whole game, on the first screen that shows it.
    QStringList unreadable;
    QStringList outOfMemory;
    QStringList overLimit;
    for (const OpenedProject& screen : opened.screens) {
        unreadable << screen.unreadable;
        outOfMemory << screen.outOfMemory;
        overLimit << screen.overLimit;
    }
    QStringList parts;
    if (!unreadable.isEmpty())
        parts << tr("这些图片文件缺失或无法识别，以 0×0 的占位图保留：\n%1")
                     .arg(unreadable.join(QLatin1Char('\n')));
    if (!outOfMemory.isEmpty())
        parts << tr("内存不足，这些图片无法解码，以 0×0 的占位图保留：\n%1")
                     .arg(outOfMemory.join(QLatin1Char('\n')));
    if (!overLimit.isEmpty())
        parts << tr("%1，这些图片以 0×0 的占位图保留：\n%2")
                     .arg(DecodedCapPassed(), overLimit.join(QLatin1Char('\n')));
    if (!parts.isEmpty())
        ShowMessage(this, parts.join(QStringLiteral("\n\n")));
}

void TForm1::layoutReplaced() {
    dragging_ = false;
    dragStep_ = false;
    // The sliders show the screen as their change handlers would have set their captions; the
    // layout is already the project's, so the handlers themselves do not run.
    const int width = layout().screenWidth();
    const int height = layout().screenHeight();
    if (const int before = ScrollBar1->value(); before != width) {
        const QSignalBlocker blocker(ScrollBar1);
        ScrollBar1->setValue(width);
        if (ScrollBar1->value() != before)
            SetCaption(Label1, WidthCaption(ScrollBar1->value()));
    }
    if (const int before = ScrollBar2->value(); before != height) {
        const QSignalBlocker blocker(ScrollBar2);
        ScrollBar2->setValue(height);
        if (ScrollBar2->value() != before)
            SetCaption(Label2, HeightCaption(ScrollBar2->value()));
    }
    screenImg->resize(width, height);
    screenImg->update();
    SetCaption(Label3, QStringLiteral("X  "));
    SetCaption(Label4, QStringLiteral("Y    "));
    // The counters as the refresh steps show them; nothing is selected in a layout just shown.
    SetCaption(Label6, LoadedCaption(layout().loadedCount()));
    SetCaption(Label7, StartIndexCaption());
    Edit1->clear();
    // The text boxes describe the layout they were made from, which is gone.
    Memo1->clear();
    txt_GameCanvasCode->clear();
    noteSliders();
    updateTitle();
}

void TForm1::rememberRecent(const QString& path) {
    QStringList recent = recentProjects();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentCount)
        recent.removeLast();
    DesignerSettings().setValue(QStringLiteral("recentLayouts"), recent);
    // Later: this may run inside the click of one of the menu's own entries.
    QMetaObject::invokeMethod(this, &TForm1::rebuildRecentMenu, Qt::QueuedConnection);
}

QStringList TForm1::recentProjects() const {
    return DesignerSettings().value(QStringLiteral("recentLayouts")).toStringList();
}

void TForm1::rebuildRecentMenu() {
    recentMenu->clear();
    const QStringList recent = recentProjects();
    for (const QString& path : recent) {
        recentMenu->addAction(path, this, [this, path] {
            const DialogTitle title(tr("打开布局"));
            if (maybeSaveChanges())
                openProject(path);
        });
    }
    recentMenu->setEnabled(!recent.isEmpty());
}

void TForm1::offerRecovery() {
    const DialogTitle title(tr("恢复布局"));
    const QStringList leftBehind = project_->claimLeftBehind();
    // One that cannot be read would be met at every start: it goes aside, kept, and is told of
    // once.
    QStringList setAside;
    std::vector<std::pair<QString, ProjectReadResult>> readable;
    for (const QString& file : leftBehind) {
        ProjectReadResult read = ReadProjectFile(file, ProjectRange::Recovery);
        if (read.ok) {
            readable.emplace_back(file, std::move(read));
            continue;
        }
        const QString kept = project_->setAsideLeftBehind(file);
        setAside << (kept.isEmpty() ? tr("%1（%2；无法移走，仍在原处）").arg(file, read.message)
                                    : tr("%1（%2）").arg(kept, read.message));
    }
    if (!setAside.isEmpty())
        ShowMessage(this, tr("上次运行留下的恢复文件无法读取，不再提供恢复。文件已保留在：\n%1")
                              .arg(setAside.join(QLatin1Char('\n'))));
    for (auto& [file, read] : readable) {
        const int answer =
            AskQuestion(this, tr("上次运行没有正常结束，留下了未保存的布局。是否恢复它？"),
                        {tr("是"), tr("否")}, 0, 1);
        if (answer != 0) {
            project_->discardLeftBehind(file);
            continue;
        }
        const QPointer<TForm1> alive(this);
        ProjectRead recovered = ReadProjectPictures(file, std::move(read),
                                                    readerWithProgress(QT_TR_NOOP("正在恢复布局…")),
                                                    ProjectRange::Recovery);
        if (!alive || recovered.status != ProjectRead::Status::Read)
            return; // kept for the next start
        ProjectRead told;
        for (const OpenedProject& screen : recovered.screens) {
            OpenedProject& kept = told.screens.emplace_back();
            kept.unreadable = screen.unreadable;
            kept.outOfMemory = screen.outOfMemory;
            kept.overLimit = screen.overLimit;
        }
        project_->recover(file, std::move(recovered.screens), std::move(recovered.targets),
                          std::move(recovered.suite));
        screenViews_.clear();
        showPlaceholders(told);
        return;
    }
}

// Layout projects: the 文件 menu, opening and saving, unsaved changes, recovery after a crash
// and picture files that change on disk.
#include "Main.h"

#include "budget_dock.h"
#include "captions.h"
#include "designer_settings.h"
#include "file_writer.h"
#include "import_job.h"
#include "layers_dock.h"
#include "layout_report.h"
#include "maker_settings.h"
#include "message_box.h"
#include "picture_reads.h"
#include "picture_watch.h"
#include "project_file.h"
#include "project_layout.h"
#include "qt_file_writer.h"
#include "qt_text.h"
#include "recovery_store.h"
#include "save_names.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace {

// Cap on the recent list; rememberRecent drops the oldest entries beyond it.
constexpr int kRecentCount = 8;
// Well within the promised five seconds of a change, and rarely enough to cost nothing.
constexpr int kRecoveryDelayMs = 2000;

// Each dialog filter is a description and a pattern, separated by "|".
QString ProjectFilter() {
    return U(u8"MIDP 屏幕布局 (*.midplayout)|*.midplayout");
}

// An empty project path gives an empty folder, which is also what writeRecovery passes.
std::string Folder(const QString& projectPath) {
    return projectPath.isEmpty() ? std::string() : ToUtf8(QFileInfo(projectPath).absolutePath());
}

} // namespace

// Must run before createPlacement, which inserts its entry by position into fileMenu.
void TForm1::createMenus() {
    fileMenu = menuBar()->addMenu(U(u8"文件"));
    newLayoutAction = fileMenu->addAction(U(u8"新建布局"), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                                          &TForm1::newLayoutTriggered);
    openLayoutAction = fileMenu->addAction(U(u8"打开布局…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                                           this, &TForm1::openLayoutTriggered);
    saveLayoutAction = fileMenu->addAction(U(u8"保存布局"), QKeySequence(Qt::CTRL | Qt::Key_S),
                                           this, [this] { saveLayoutTriggered(); });
    saveLayoutAsAction =
        fileMenu->addAction(U(u8"布局另存为…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                            this, [this] { saveLayoutAsTriggered(); });
    recentMenu = fileMenu->addMenu(U(u8"最近打开的布局"));
    fileMenu->addSeparator();
    quitAction = fileMenu->addAction(U(u8"退出"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                                     [this] { close(); });
    // WindowShortcut limits these keys to while this window is active.
    for (QAction* action :
         {newLayoutAction, openLayoutAction, saveLayoutAction, saveLayoutAsAction, quitAction})
        action->setShortcutContext(Qt::WindowShortcut);
    LayoutOpenDialog.Filter = ProjectFilter();
    LayoutSaveDialog.Filter = ProjectFilter();
    rebuildRecentMenu();

    // The recovery timer is single-shot, and layoutChanged starts it only when it is idle. A burst
    // of changes is therefore written once, at most kRecoveryDelayMs after its first change.
    recovery_ = std::make_unique<RecoveryStore>();
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setSingleShot(true);
    recoveryTimer_->setInterval(kRecoveryDelayMs);
    connect(recoveryTimer_, &QTimer::timeout, this, &TForm1::writeRecovery);
    pictureWatch_ =
        new PictureWatch([this](const QString& path) { pictureFileChanged(path); }, this);
    updateTitle();
}

// Four things count as modified: a recovered layout not yet saved, a budget change, a history away
// from its clean index, or an open step that has already changed the layout and is not yet pushed.
bool TForm1::isModified() const {
    return unsavedRecovery_ || budgetChanged_ || !history->isClean() ||
           (step_.depth > 0 && layout_.revision() != step_.revision);
}

// Saves pass the project's folder and recovery passes an empty one. The budget fields come from
// the dock, not the layout.
ProjectDocument TForm1::currentDocument(const std::string& folder) const {
    ProjectDocument document = DocumentOfLayout(layout_, folder, screenTextsShown_);
    const BudgetClass budget = budgetDock->budget();
    document.budget = budget.id;
    document.budgetJar = budget.jarLimit;
    document.budgetHeap = budget.heapLimit;
    return document;
}

// Qt replaces "[*]" with its modified marker while setWindowModified(true) is in effect.
void TForm1::updateTitle() {
    const QString name =
        projectPath_.isEmpty() ? U(u8"未命名布局") : QFileInfo(projectPath_).fileName();
    setWindowTitle(name + QStringLiteral("[*] - ") + QLatin1String(maker::kTitle) +
                   QStringLiteral("   ") + U(u8"请使用1024*768电脑屏幕分辨率"));
    setWindowModified(isModified());
}

// Connected to the history's indexChanged. The report refresh is scheduled only while one of its
// docks is visible. A running recovery timer is not restarted, so steady editing does not postpone
// the write.
void TForm1::layoutChanged() {
    updateTitle();
    if ((budgetDock->isVisible() || layersDock->isVisible()) && !reportTimer_->isActive())
        reportTimer_->start();
    if (!recoveryTimer_->isActive())
        recoveryTimer_->start();
}

// Steps pushed later compare against this clean index, and markSaved also drops the recovery file.
void TForm1::markSaved() {
    history->setClean();
    if (step_.depth > 0) {
        // Within a drag: the step, once recorded, decides where the saved state lies.
        step_.revision = layout_.revision();
        step_.savedInside = true;
    }
    unsavedRecovery_ = false;
    budgetChanged_ = false;
    recoveryTimer_->stop();
    recovery_->remove(); // the saved file holds all of it
    updateTitle();
}

// Returns true when nothing is unsaved (the file is then removed) or when the write succeeds.
// projectFile records the project's path, so a restore can take back its name.
bool TForm1::writeRecovery() {
    if (!isModified()) {
        recovery_->remove();
        return true;
    }
    ProjectDocument document = currentDocument(std::string());
    document.projectFile = ToUtf8(projectPath_);
    return recovery_->write(ProjectJson(document));
}

// True means go ahead. Answer 0 saves, and going ahead then needs the save to succeed, so a
// cancelled Save As stops too. Answer 1 discards, and any other answer stops.
bool TForm1::maybeSaveChanges() {
    if (!isModified())
        return true;
    const int answer = AskQuestion(this, U(u8"布局已经改变，是否保存？"),
                                   {U(u8"保存"), U(u8"不保存"), U(u8"取消")}, 0, 2);
    if (answer == 0)
        return saveLayoutTriggered();
    return answer == 1;
}

// The recovery file goes whether the changes were saved or discarded, so the next start offers
// nothing.
void TForm1::closeEvent(QCloseEvent* event) {
    if (!maybeSaveChanges()) {
        event->ignore();
        return;
    }
    recovery_->remove();
    saveDockState();
    event->accept();
}

// A new layout has the largest screen, screen texts shown and no pictures. The two output boxes
// are cleared because they describe the old layout.
void TForm1::newLayoutTriggered() {
    if (!maybeSaveChanges())
        return;
    OpenedProject empty;
    empty.document.screenWidth = LayoutState::kMaxScreenWidth;
    empty.document.screenHeight = LayoutState::kMaxScreenHeight;
    empty.document.screenTexts = true;
    showProject(std::move(empty));
    Memo1->clear();
    txt_GameCanvasCode->clear();
}

void TForm1::openLayoutTriggered() {
    if (!maybeSaveChanges())
        return;
    // An empty file name counts as a cancel.
    if (!LayoutOpenDialog.Execute(this) || LayoutOpenDialog.FileName.isEmpty())
        return;
    openProject(LayoutOpenDialog.FileName);
}

// Returns whether the layout was saved; an untitled layout goes through Save As.
bool TForm1::saveLayoutTriggered() {
    if (projectPath_.isEmpty())
        return saveLayoutAsTriggered();
    return saveProject(projectPath_);
}

bool TForm1::saveLayoutAsTriggered() {
    // Starts the dialog from the current file when there is one.
    if (!projectPath_.isEmpty())
        LayoutSaveDialog.FileName = projectPath_;
    if (!LayoutSaveDialog.Execute(this) || LayoutSaveDialog.FileName.isEmpty())
        return false;
    const QString path =
        ToQString(WithRequiredExtension(ToUtf8(LayoutSaveDialog.FileName), ".midplayout"));
    return saveProject(path);
}

bool TForm1::saveProject(const QString& path) {
    // A file the program would refuse to open again is no save.
    for (const auto& image : layout_.images()) {
        // Positions outside the short range stop the save and name the picture; for example, a
        // picture at x -40000 must be moved first.
        for (const int value : {image->Left(), image->Top()}) {
            if (value < LayoutState::kMinPosition || value > LayoutState::kMaxPosition) {
                ShowMessage(this,
                            U(u8"布局未保存：图片“") + ToQString(image->Hint()) + U(u8"”的坐标 ") +
                                QString::number(value) +
                                U(u8" 超出 -32768..32767（输出的 short 范围），请先移动它。"),
                            MessageIcon::Error);
                return false;
            }
        }
    }
    // The absolute form keeps one entry per file in the title and the recent list.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray json = ProjectJson(currentDocument(Folder(absolute)));
    const WriteResult written = WriteFileReplacing(absolute, json);
    if (!written.ok) {
        ShowMessage(this, U(u8"布局未保存：") + ToQString(written.message), MessageIcon::Error);
        return false;
    }
    // The project path changes only after a successful write, so a failed Save As keeps the old
    // name.
    projectPath_ = absolute;
    markSaved();
    rememberRecent(absolute);
    return true;
}

bool TForm1::openProject(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto refuse = [&](const QString& why) {
        ShowMessage(this, U(u8"无法打开布局“") + absolute + U(u8"”：") + why, MessageIcon::Error);
        return false;
    };
    // A failed read leaves the current layout untouched.
    ProjectReadResult read = ReadProjectFile(absolute);
    if (!read.ok)
        return refuse(read.message);
    const std::vector<PictureToRestore> pictures =
        PicturesToRestore(read.document, Folder(absolute));
    QStringList paths;
    for (const PictureToRestore& picture : pictures)
        paths << ToQString(picture.path);
    // Reading runs a progress dialog, during which the window may be destroyed or the user may
    // cancel.
    const QPointer<TForm1> alive(this);
    std::optional<std::vector<ShownPicture>> shown =
        ReadPicturesWithProgress(this, paths, U(u8"正在打开布局…"));
    if (!alive || !shown)
        return false; // cancelled: the layout stays as it was

    OpenedProject opened;
    opened.path = absolute;
    opened.document = std::move(read.document);
    opened.pictures = std::move(*shown);
    // Read results match paths by index; failed ones are listed so the user learns which became
    // placeholders.
    for (std::size_t i = 0; i < opened.pictures.size(); ++i)
        if (!opened.pictures[i].ok)
            opened.unreadable << paths.at(static_cast<qsizetype>(i));
    // Copied before opened is moved into showProject.
    const QStringList unreadable = opened.unreadable;
    showProject(std::move(opened));
    rememberRecent(absolute);
    if (!unreadable.isEmpty())
        ShowMessage(this, U(u8"这些图片文件缺失或无法识别，以 0×0 的占位图保留：\n") +
                              unreadable.join(QLatin1Char('\n')));
    return true;
}

// Resets every piece of per-layout state and rebuilds the layout from the document. A picture that
// failed to read, or has no read result, becomes a 0×0 placeholder that keeps its path, tag, name
// and position.
void TForm1::showProject(OpenedProject opened) {
    const ProjectDocument& document = opened.document;
    const std::vector<PictureToRestore> pictures = PicturesToRestore(document, Folder(opened.path));
    dragging_ = false;
    dragStep_ = false;
    // Discards any open step, so a drag in progress ends without recording one.
    step_ = OpenStep{};
    rereads_.clear();
    layout_.clear();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const PictureToRestore& restored = pictures[i];
        // Indexes past the read results get a default, unread picture.
        ShownPicture picture =
            i < opened.pictures.size() ? std::move(opened.pictures[i]) : ShownPicture{};
        if (!picture.ok)
            picture = ShownPicture{};
        PlacedImage& image =
            layout_.restoreImage(restored.path, restored.tag, restored.name, restored.x, restored.y,
                                 picture.size.width(), picture.size.height());
        pictures_->add(image, std::move(picture));
    }
    layout_.setLoadedCount(LoadedCountAfter(document, pictures));

    // The sliders show the screen, and the screen area is drawn as the layout left it.
    ScrollBar1->setValue(document.screenWidth);
    ScrollBar2->setValue(document.screenHeight);
    layout_.setScreenSize(document.screenWidth, document.screenHeight);
    DrawScreenFrame();
    if (document.screenTexts.value_or(true))
        DrawScreenTexts();
    SetCaption(Label3, QStringLiteral("X  "));
    SetCaption(Label4, QStringLiteral("Y    "));
    Edit1->clear();
    // The noted values are what the next step records as the sliders' before state.
    noteSliders();

    budgetDock->setBudget(BudgetOf(document));
    projectPath_ = opened.path;
    reportedBroken_.clear();
    // The watch now covers only this layout's picture files.
    watchPictureFiles();
    // Another layout: nothing of the old one can be brought back.
    history->clear();
    lastStepEnd_.reset();
    pictures_->sweepRemoved();
    markSaved();
}

void TForm1::rememberRecent(const QString& path) {
    // Moves the path to the front without duplicates and keeps at most kRecentCount entries; for
    // example, reopening the third entry makes it the first.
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

// Each entry captures its path by value and asks about unsaved changes before opening.
void TForm1::rebuildRecentMenu() {
    recentMenu->clear();
    const QStringList recent = recentProjects();
    for (const QString& path : recent) {
        recentMenu->addAction(path, this, [this, path] {
            if (maybeSaveChanges())
                openProject(path);
        });
    }
    recentMenu->setEnabled(!recent.isEmpty());
}

// Offers left-behind files one at a time. Unreadable ones are skipped and kept, and a "no"
// discards the file. The loop ends at the first restored layout, so files after it are not offered
// in this run.
void TForm1::offerRecovery() {
    const QStringList leftBehind = recovery_->claimLeftBehind();
    for (const QString& file : leftBehind) {
        ProjectReadResult read = ReadProjectFile(file, ProjectRange::Recovery);
        if (!read.ok)
            continue; // kept: a later program may read it
        const int answer =
            AskQuestion(this, U(u8"上次运行没有正常结束，留下了未保存的布局。是否恢复它？"),
                        {U(u8"是"), U(u8"否")}, 0, 1);
        if (answer != 0) {
            recovery_->discard(file);
            continue;
        }
        const std::vector<PictureToRestore> pictures = PicturesToRestore(read.document, {});
        QStringList paths;
        for (const PictureToRestore& picture : pictures)
            paths << ToQString(picture.path);
        std::optional<std::vector<ShownPicture>> shown =
            ReadPicturesWithProgress(this, paths, U(u8"正在恢复布局…"));
        // A cancelled read restores nothing and keeps the file.
        if (!shown)
            return; // kept for the next start
        OpenedProject opened;
        // Paths are absolute in a recovery file; the project keeps its own name.
        opened.path = ToQString(read.document.projectFile);
        opened.document = std::move(read.document);
        opened.pictures = std::move(*shown);
        showProject(std::move(opened));
        // Set after showProject's markSaved, so the title shows the layout as unsaved and closing
        // asks about it.
        unsavedRecovery_ = true;
        updateTitle();
        // The left-behind file goes only once this window's own holds the layout.
        if (writeRecovery())
            recovery_->discard(file);
        return;
    }
}

// The set removes duplicate paths, and the whole set is passed on each call.
void TForm1::watchPictureFiles() {
    QSet<QString> files;
    for (const auto& image : layout_.images())
        files.insert(ToQString(image->Path()));
    pictureWatch_->watch(files);
}

// Starts a fresh read for each picture using this path. A newer job for the same picture replaces
// the older map entry.
void TForm1::pictureFileChanged(const QString& path) {
    for (const auto& image : layout_.images()) {
        if (ToQString(image->Path()) != path)
            continue;
        const PlacedImage* record = image.get();
        // The record's address is the key. applyStep erases the entries of pictures a step takes
        // away.
        rereads_[record] = std::make_unique<PictureReadJob>(path, this, [this, record, path] {
            const auto found = rereads_.find(record);
            // Acts only if this picture still has a job in the map and that job has finished.
            if (found == rereads_.end() || !found->second->finished())
                return;
            ShownPicture picture = found->second->take();
            rereads_.erase(found);
            // A picture removed from the layout in the meantime is not found, and the read is
            // dropped.
            for (const auto& current : layout_.images()) {
                if (current.get() != record)
                    continue;
                // A broken file is reported once per path and the old picture stays on show.
                if (!picture.ok) {
                    if (!reportedBroken_.contains(path)) {
                        reportedBroken_.insert(path);
                        ShowMessage(this,
                                    U(u8"图片文件已改变，但无法识别，仍显示原来的图片：") + path);
                    }
                    return;
                }
                // A good read clears the mark, so a later failure is reported again.
                reportedBroken_.remove(path);
                // Resized before the picture is replaced, so the layout's size matches the new
                // picture.
                layout_.resizeImage(*current, picture.size.width(), picture.size.height());
                pictures_->replace(*current, std::move(picture));
                refreshReport();
                return;
            }
        });
    }
}

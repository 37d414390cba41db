/*
 * Qt Test suite that drives the designer's main window through its handset-size menu, its docks,
 * its export commands and its device-database import, then checks the outcome in widgets, in
 * settings and in files on disk. Helpers write device database folders, answer real modal dialogs
 * by key or click (DialogAnswer) and hold the background database reader until released
 * (HeldReader), so a test can see which thread reads and whether a read was given up. Settings
 * persist between tests, so tests that touch "deviceDatabase", "windowGeometry" or "windowState"
 * remove those keys before or after use. Each test builds its own Session, and QTEST_MAIN runs
 * initTestCase first.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "budget_dock.h"
#include "database_progress.h"
#include "designer_settings.h"
#include "layers_dock.h"
#include "message_box.h"
#include "project_file.h"
#include "targets_dock.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <sys/stat.h>

namespace {

// Answers the next modal dialog titled title as a person would, with a key or a click, once it
// is shown. A dialog that is still open two seconds later is closed by the test, which then
// fails: the person could not close it.
class DialogAnswer : public QObject {
public:
    // The poll only fires while an event loop runs, such as the modal dialog's own exec() loop,
    // which is what lets it answer a dialog opened by a synchronous trigger().
    DialogAnswer(const QString& title, const QString& how) : title_(title), how_(how) {
        connect(&poll_, &QTimer::timeout, this, &DialogAnswer::look);
        poll_.start(20);
    }
    bool answered() const { return answered_; }
    bool stuck() const { return stuck_; }

private:
    // Stopping the poll and setting answered_ before acting makes each DialogAnswer act on one
    // dialog only, even if the same title shows again.
    void look() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->windowTitle() != title_ || !dialog->isVisible())
            return;
        poll_.stop();
        answered_ = true;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        // The button that ends the dialog: OK, or the one that rejects it.
        QAbstractButton* close = nullptr;
        // With no button box the list is empty, close stays null, and "space" or "click" sends
        // nothing, leaving only the watchdog to close the dialog; when several buttons qualify,
        // the last one in the box wins.
        for (QAbstractButton* button : buttons ? buttons->buttons() : QList<QAbstractButton*>()) {
            const QDialogButtonBox::ButtonRole role = buttons->buttonRole(button);
            if (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole)
                close = button;
        }
        // Escape and Return go to the dialog itself, so they test its reject handling and its
        // default button rather than a particular button.
        if (how_ == QLatin1String("escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (how_ == QLatin1String("return")) {
            QTest::keyClick(dialog, Qt::Key_Return);
        } else if (how_ == QLatin1String("space") && close) {
            close->setFocus();
            QTest::keyClick(close, Qt::Key_Space);
        } else if (close) {
            QTest::mouseClick(close, Qt::LeftButton);
        }
        // The QPointer turns null if the dialog is deleted once closed, so the watchdog never
        // touches a freed widget; done(Rejected) ends the modal loop so a stuck dialog fails the
        // test instead of hanging it.
        const QPointer<QDialog> open(dialog);
        QTimer::singleShot(2000, this, [this, open] {
            if (open && open->isVisible()) {
                stuck_ = true;
                open->done(QDialog::Rejected);
            }
        });
    }

    QString title_;
    QString how_;
    QTimer poll_;
    bool answered_ = false;
    bool stuck_ = false;
};

// Exact text match, first hit wins, nullptr when absent; callers that call ->trigger() straight
// away rely on the entry existing.
QAction* ActionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// A missing item yields an empty string, so the list always has one entry per row and positions
// stay aligned with rows.
QStringList Column(QTableWidget* table, int column) {
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// The text has to be in Edit1 before Button6 is clicked; an empty name is allowed and is how a
// picture is taken out of the code.
void Rename(Session& s, const QString& name) {
    s.f.Edit1->setText(name);
    s.f.Button6->click();
}

// A device database in folder name inside dir: devices.xml holding these devices, groups.xml
// holding groups (no vendors.xml).
QString WriteDatabase(const QTemporaryDir& dir, const QString& name, const QByteArray& devices,
                      const QByteArray& groups = "<groups/>") {
    // mkpath makes the folder and any parents and succeeds if it exists, so calling again with the
    // same name overwrites both files in place.
    QDir(dir.path()).mkpath(name);
    WriteFile(dir, name + QStringLiteral("/devices.xml"), "<devices>" + devices + "</devices>");
    WriteFile(dir, name + QStringLiteral("/groups.xml"), groups);
    return dir.filePath(name);
}

// Device("Acme/One", "128x160") gives <device><identifier>Acme/One</identifier><capability
// name="ScreenSize" value="128x160"/></device> and a newline; an empty screen leaves the
// capability out.
QByteArray Device(const QByteArray& id, const QByteArray& screen = {}) {
    QByteArray device = "<device><identifier>" + id + "</identifier>";
    if (!screen.isEmpty())
        device += "<capability name=\"ScreenSize\" value=\"" + screen + "\"/>";
    return device + "</device>\n";
}

// Sizeless devices Acme/S01, Acme/S02, ...: one warning each.
QByteArray SizelessDevices(int count) {
    QByteArray devices;
    for (int i = 1; i <= count; ++i)
        devices += Device("Acme/S" + QByteArray::number(i).rightJustified(2, '0'));
    return devices;
}

// Uses the same two-digit padding as SizelessDevices, so Sizeless(i) is the expected warning for
// the i-th device it writes.
QString Sizeless(int number) {
    return U(u8"设备“Acme/S") + QString::number(number).rightJustified(2, u'0') +
           U(u8"”没有已知的屏幕或画布尺寸，不能作为目标手机");
}

QStringList HandsetIds(const std::vector<Handset>& handsets) {
    QStringList ids;
    for (const Handset& handset : handsets)
        ids << QString::fromStdString(handset.id);
    return ids;
}

// An absent key gives an empty string, which is what tests compare against after a refused or
// cancelled import.
QString KeptDatabase() {
    return DesignerSettings().value(QStringLiteral("deviceDatabase")).toString();
}

// The answer is queued before the trigger because the command asks for its folder during
// trigger().
void ImportDatabase(Session& s, const QString& folder) {
    s.shown.dialogs.answer(folder);
    ActionNamed(s.f.toolsMenu, U(u8"导入机型库…"))->trigger();
}

// A database reader that waits until released (five seconds at the most) and then reads as the
// import does; it records the thread it ran on and whether the read was given up. Installed for
// its lifetime.
class HeldReader {
public:
    // The installed reader captures its own copy of the shared state, so the state lives as long
    // as a read still running on the pool needs it.
    HeldReader() : state_(std::make_shared<State>()) {
        SetDeviceDatabaseReaderForTesting(
            [state = state_](const QString& folder, const std::atomic_bool* cancel) {
                std::unique_lock lock(state->mutex);
                state->thread = QThread::currentThread();
                state->started = true;
                // The cancel flag wakes nobody: looked at every 10 ms.
                for (int waited = 0; waited < 500 && !state->released && !cancel->load(); ++waited)
                    state->changed.wait_for(lock, std::chrono::milliseconds(10));
                // Read after the wait, so it tells whether cancel was set by the time the hold
                // ended, not whether the import later saw it.
                state->cancelled = cancel->load();
                return ImportDeviceDatabase(folder, cancel);
            });
    }
    // Release comes first so a waiting read ends at once; waiting for the global pool then lets
    // that read finish before the reader is uninstalled.
    ~HeldReader() {
        release();
        QThreadPool::globalInstance()->waitForDone(10000);
        SetDeviceDatabaseReaderForTesting(nullptr);
    }
    // notify_all wakes the waiter at once instead of at its next 10 ms timeout.
    void release() {
        const std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }
    // Every accessor locks the mutex because the fields are written on a pool thread while the
    // test thread reads them.
    bool started() const {
        const std::lock_guard lock(state_->mutex);
        return state_->started;
    }
    QThread* thread() const {
        const std::lock_guard lock(state_->mutex);
        return state_->thread;
    }
    bool cancelled() const {
        const std::lock_guard lock(state_->mutex);
        return state_->cancelled;
    }

private:
    // Shared between the test thread and the reader's thread; every field is guarded by mutex.
    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        QThread* thread = nullptr;
        bool started = false;
        bool released = false;
        bool cancelled = false;
    };
    std::shared_ptr<State> state_;
};

} // namespace

// Private slots run in declaration order; each _data slot fills the rows for the test of the same
// name, which then runs once per row.
class ToolsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test.
    void initTestCase() { UseDesignerFont(); }
    void handsetSizesApplyAsTheScreenButton_data();
    void handsetSizesApplyAsTheScreenButton();
    void savedHandsetSizesAreKept();
    void handsetMenuMarksTheSizeInUse();
    void windowKeepsItsPlaceAndItsDocks();
    void aCloseThatChangesNoPlaceLeavesTheSettingsAlone();
    void dockFollowsTheLayout();
    void checkRowSelectsWithoutMoving();
    void budgetIsKeptWithTheProject();
    void jarPicturesDecodeAsTheOriginals();
    void reportsCloseByKeyAndButton_data();
    void reportsCloseByKeyAndButton();
    void importedDatabaseIsReportedAndKept_data();
    void importedDatabaseIsReportedAndKept();
    void refusedDatabaseChangesNothing_data();
    void refusedDatabaseChangesNothing();
    void importedHandsetsFollowTheKeptFolder();
    void importReportKeepsEveryWarningInItsDetails();
    void keptDatabaseIsReadOffTheWindowThread();
    void slowImportCanBeCancelled();
    void longPhoneListsAreCutAndSaySo();
    void longImportReportKeepsTheBoxOnTheScreen();
    void closedWindowGivesItsDatabaseReadUp();
};

// Entries use the multiplication sign as the menu shows it; the last row asks for a height of 640
// but expects 600, where the height slider stops.
void ToolsTest::handsetSizesApplyAsTheScreenButton_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QSize>("size");
    QTest::newRow("128x128") << QStringLiteral("128×128") << QSize(128, 128);
    QTest::newRow("176x208") << QStringLiteral("176×208") << QSize(176, 208);
    QTest::newRow("320x240") << QStringLiteral("320×240") << QSize(320, 240);
    QTest::newRow("360x640 beyond the height slider")
        << QStringLiteral("360×640") << QSize(360, 600);
}

// Sliders, layout and screenshot must all agree on the size, and the change must mark the layout
// as modified.
void ToolsTest::handsetSizesApplyAsTheScreenButton() {
    QFETCH(QString, entry);
    QFETCH(QSize, size);
    Session s;
    QAction* action = ActionNamed(s.f.handsetMenu, entry);
    QVERIFY(action);
    action->trigger();
    // What the sliders then hold and 确定屏幕分辨率 would take.
    QCOMPARE(QSize(s.f.ScrollBar1->value(), s.f.ScrollBar2->value()), size);
    QCOMPARE(QSize(s.f.layout().screenWidth(), s.f.layout().screenHeight()), size);
    QCOMPARE(s.f.screenShot().size(), size);
    QVERIFY(s.f.isModified());
}

// Button1 is clicked after both sliders are set, so the size added is 99 by 77; the setting keeps
// it as "99x77" while the menu shows "99×77".
void ToolsTest::savedHandsetSizesAreKept() {
    Session s;
    s.f.ScrollBar1->setValue(99);
    s.f.ScrollBar2->setValue(77);
    s.f.Button1->click();
    ActionNamed(s.f.handsetMenu, U(u8"添加当前尺寸"))->trigger();
    ActionNamed(s.f.handsetMenu, U(u8"添加当前尺寸"))->trigger(); // once only
    QCOMPARE(s.f.savedHandsetSizes(), QStringList{QStringLiteral("99x77")});
    // A fresh window builds its menu from the saved sizes, which shows they outlive the window
    // that saved them.
    TForm1 fresh;
    QAction* saved = ActionNamed(fresh.handsetMenu, QStringLiteral("99×77"));
    QVERIFY(saved);
    saved->trigger();
    QCOMPARE(QSize(fresh.layout().screenWidth(), fresh.layout().screenHeight()), QSize(99, 77));
}

// Collects the text of every checked menu entry, so both a missing mark and a second mark show up.
void ToolsTest::handsetMenuMarksTheSizeInUse() {
    Session s;
    const auto checked = [&s] {
        QStringList sizes;
        for (QAction* action : s.f.handsetMenu->actions())
            if (action->isChecked())
                sizes << action->text();
        return sizes;
    };
    QCOMPARE(checked(), QStringList()); // 800x600 is no handset's
    ActionNamed(s.f.handsetMenu, QStringLiteral("176×208"))->trigger();
    QCOMPARE(checked(), QStringList{QStringLiteral("176×208")});
    // The sliders' own way to a size marks it too; undo takes the mark back (a step each).
    s.f.ScrollBar1->setValue(240);
    s.f.ScrollBar2->setValue(320);
    QCOMPARE(checked(), QStringList{QStringLiteral("240×320")});
    s.f.undoTriggered();
    QCOMPARE(checked(), QStringList());
    s.f.undoTriggered();
    QCOMPARE(checked(), QStringList{QStringLiteral("176×208")});
    // 360x640 gives 360x600, the sliders' largest height.
    ActionNamed(s.f.handsetMenu, QStringLiteral("360×640"))->trigger();
    // The entry stays marked although the sliders hold 360×600, so the mark follows the entry
    // chosen rather than only the current size.
    QCOMPARE(checked(), QStringList{QStringLiteral("360×640")});

    // A size that is listed already is not added again, built in or saved.
    const QStringList saved = s.f.savedHandsetSizes();
    ActionNamed(s.f.handsetMenu, QStringLiteral("176×208"))->trigger();
    ActionNamed(s.f.handsetMenu, U(u8"添加当前尺寸"))->trigger();
    QCOMPARE(s.f.savedHandsetSizes(), saved);
    // Adding a size already listed shows exactly one message naming it and leaves the saved list
    // as it was.
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
    QVERIFY(s.shown.dialogs.messages.first().contains(QStringLiteral("176×208")));
}

void ToolsTest::windowKeepsItsPlaceAndItsDocks() {
    QRect placed;
    {
        Session s;
        // The docks are tabs of one column, so that both shown take one dock's width.
        s.f.budgetDock->show();
        s.f.layersDock->show();
        QVERIFY(s.f.tabifiedDockWidgets(s.f.budgetDock).contains(s.f.layersDock));
        QCOMPARE(s.f.dockWidgetArea(s.f.layersDock), Qt::RightDockWidgetArea);
        s.f.budgetDock->hide();
        s.f.move(50, 40);
        s.f.resize(1100, 650);
        // Lets the move and resize take effect before the geometry is read.
        QCoreApplication::processEvents();
        placed = s.f.geometry();
        QVERIFY(s.f.close());
    }
    TForm1 next;
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QCOMPARE(next.geometry(), placed);
    QVERIFY(next.layersDock->isVisibleTo(&next));
    QVERIFY(!next.budgetDock->isVisibleTo(&next));
    // Later windows of this run start as designed again.
    QSettings settings = DesignerSettings();
    settings.remove(QStringLiteral("windowGeometry"));
    settings.remove(QStringLiteral("windowState"));
}

void ToolsTest::aCloseThatChangesNoPlaceLeavesTheSettingsAlone() {
    Session s;
    s.f.saveDockState();
    const QString file = DesignerSettings().fileName();
    // The file as the first save left it: a rewrite replaces it, and with it its inode.
    const auto inode = [&file] {
        // stat returns 0 for the inode when the call fails, so the first != 0 check also proves
        // the settings file exists.
        struct stat facts {};
        return ::stat(QFile::encodeName(file).constData(), &facts) == 0 ? facts.st_ino : 0;
    };
    const auto first = inode();
    QVERIFY(first != 0);
    s.f.saveDockState();
    QCOMPARE(inode(), first);
    // A change is still kept.
    s.f.layersDock->show();
    QCoreApplication::processEvents();
    s.f.saveDockState();
    // Showing a dock changes the state, so this save must rewrite the file and give a new inode.
    QVERIFY(inode() != first);
    QSettings settings = DesignerSettings();
    settings.remove(QStringLiteral("windowGeometry"));
    settings.remove(QStringLiteral("windowState"));
}

void ToolsTest::dockFollowsTheLayout() {
    Session s;
    QVERIFY(!s.f.budgetDock->isVisible());
    s.f.budgetDock->toggleViewAction()->trigger();
    QVERIFY(s.f.budgetDock->isVisible());
    s.import({100, 100}, "bg.png");
    // 100×100 pixels at 4 bytes each is 40,000 bytes, 40,000 / 1024 ≈ 39.06, shown as "39.1 KB";
    // the row appears after a delay, hence QTRY.
    QTRY_COMPARE(s.f.budgetDock->costs->rowCount(), 1);
    QCOMPARE(Column(s.f.budgetDock->costs, 3), QStringList{QStringLiteral("39.1 KB")});
    QCOMPARE(Column(s.f.budgetDock->checks, 1).size(), 0);

    // Over the smallest class's heap: 512 KB at 32 bits a pixel is passed by 400x400.
    s.import({400, 400}, "big.png");
    Rename(s, QStringLiteral("1big"));
    // ScrollBar3 sets the selected picture's left edge, as checkRowSelectsWithoutMoving shows; at
    // 700 the 400-wide picture reaches 1100, past an 800-wide screen, which yields the second
    // reason.
    s.f.ScrollBar3->setValue(700);
    QTRY_COMPARE(s.f.budgetDock->costs->rowCount(), 2);
    QTRY_VERIFY(s.f.budgetDock->heapBar->property("over").toBool());
    QVERIFY(!s.f.budgetDock->jarBar->property("over").toBool());
    const QStringList reasons = Column(s.f.budgetDock->checks, 1);
    QCOMPARE(reasons.size(), 2);
    QVERIFY(reasons.at(0).contains(QStringLiteral("1big")));
    QVERIFY(reasons.at(1).contains(U(u8"屏幕")));
    QCOMPARE(Column(s.f.budgetDock->checks, 0),
             (QStringList{QStringLiteral("1big"), QStringLiteral("1big")}));

    // A larger class takes it; removing the picture clears its checks.
    s.f.budgetDock->budgetChoice->setCurrentIndex(3);
    QTRY_VERIFY(!s.f.budgetDock->heapBar->property("over").toBool());
    s.f.btn_removeImg->click();
    QTRY_COMPARE(s.f.budgetDock->checks->rowCount(), 0);
    QCOMPARE(s.f.budgetDock->costs->rowCount(), 1);
}

void ToolsTest::checkRowSelectsWithoutMoving() {
    Session s;
    s.f.budgetDock->show();
    // a.png ends at 40, 50 and b.jpg at 5, 6; c.png is imported last and stays at 0, 0, and only
    // b.jpg yields a check row.
    s.import({10, 10}, "a.png");
    s.f.ScrollBar3->setValue(40);
    s.f.ScrollBar4->setValue(50);
    s.import({10, 10}, "b.jpg"); // not a PNG: listed
    s.f.ScrollBar3->setValue(5);
    s.f.ScrollBar4->setValue(6);
    s.import({10, 10}, "c.png"); // selected last, at 0, 0
    QTRY_COMPARE(s.f.budgetDock->checks->rowCount(), 1);
    QTableWidget* checks = s.f.budgetDock->checks;
    const QRect cell = checks->visualRect(checks->model()->index(0, 0));
    // A double click is a press and a release, then the second press.
    QTest::mouseClick(checks->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(checks->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The double click selects b without moving it or a, and the name field and sliders then show
    // b's name and place.
    const PlacedImage* b = s.f.layout().images().at(1).get();
    QCOMPARE(s.f.layout().selectedImage(), b);
    QCOMPARE(QPoint(b->Left(), b->Top()), QPoint(5, 6));
    QCOMPARE(QPoint(s.f.layout().images().at(0)->Left(), s.f.layout().images().at(0)->Top()),
             QPoint(40, 50));
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("b"));
    QCOMPARE(s.f.ScrollBar3->value(), 5);
    QCOMPARE(s.f.ScrollBar4->value(), 6);
}

void ToolsTest::budgetIsKeptWithTheProject() {
    Session s;
    s.import({10, 10});
    // The last entry of the choice is the custom budget, whose limits the two spin boxes set in
    // KB.
    s.f.budgetDock->budgetChoice->setCurrentIndex(s.f.budgetDock->budgetChoice->count() - 1);
    s.f.budgetDock->customJar->setValue(300);
    s.f.budgetDock->customHeap->setValue(700);
    const QString project = s.dir.filePath(QStringLiteral("b.midplayout"));
    s.shown.dialogs.answer(project);
    s.f.saveLayoutAsAction->trigger();
    QVERIFY(!s.f.isModified());
    const ProjectReadResult read = ReadProjectFile(project);
    QVERIFY(read.ok);
    QCOMPARE(read.document().budget, std::string("custom"));
    // 300 KB is stored in bytes: 300 × 1024 = 307,200.
    QCOMPARE(read.document().budgetJar, std::uint64_t(300 * 1024));
    QCOMPARE(read.document().budgetHeap, std::uint64_t(700 * 1024));
    // Choosing another budget is a change that asks to be saved.
    s.f.budgetDock->budgetChoice->setCurrentIndex(0);
    QVERIFY(s.f.isModified());

    // The same dialogs object answers the fresh window's open prompt; opening a project must not
    // mark the layout as modified.
    TForm1 fresh;
    s.shown.dialogs.answer(project);
    fresh.openLayoutAction->trigger();
    const BudgetClass budget = fresh.budgetDock->budget();
    QCOMPARE(budget.id, std::string("custom"));
    QCOMPARE(budget.jarLimit, std::uint64_t(300 * 1024));
    QVERIFY(!fresh.isModified());
}

void ToolsTest::jarPicturesDecodeAsTheOriginals() {
    Session s;
    // ARGB32 keeps alpha unpremultiplied, so each channel value must come back unchanged from the
    // exported PNG; all values lie within 0 to 255, the largest being 29 × 8 = 232.
    QImage alpha(30, 20, QImage::Format_ARGB32);
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.width(); ++x)
            alpha.setPixel(x, y, qRgba(x * 8, y * 12, 90, (x * y) % 256));
    alpha.save(s.dir.filePath(QStringLiteral("alpha.png")));
    Import(s.shown, s.dir.filePath(QStringLiteral("alpha.png")));
    Import(s.shown, WriteFile(s.dir, QStringLiteral("photo.jpg"),
                              PictureBytes("jpg", {16, 16}, Qt::darkCyan)));
    s.import({5, 5}, "unnamed.png");
    Rename(s, QString()); // out of the code, so out of the JAR

    const QString folder = s.dir.filePath(QStringLiteral("jar"));
    QDir().mkpath(folder);
    s.shown.dialogs.answer(folder);
    QStringList reported;
    // The hook receives the report in place of showing it, so the pictures listed in column 1 can
    // be read without a modal loop.
    s.f.jarReportShown = [&reported](QDialog& report) {
        auto* table = report.findChild<QTableWidget*>(QStringLiteral("jarPictures"));
        reported = Column(table, 1);
    };
    ActionNamed(s.f.toolsMenu, U(u8"导出优化图片…"))->trigger();
    // Only named pictures are exported, in PNG form: photo.jpg becomes photo.png and the unnamed
    // picture is absent.
    QCOMPARE(reported, (QStringList{QStringLiteral("alpha.png"), QStringLiteral("photo.png")}));
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{QStringLiteral("alpha.png"), QStringLiteral("photo.png")}));
    const QImage written(folder + QStringLiteral("/alpha.png"));
    QCOMPARE(written.convertToFormat(QImage::Format_ARGB32), alpha);
    const QImage photo(folder + QStringLiteral("/photo.png"));
    const QImage original(s.dir.filePath(QStringLiteral("photo.jpg")));
    // The JPEG has no alpha, so both sides are compared as RGB32; the PNG must hold the decoded
    // JPEG pixels exactly.
    QCOMPARE(photo.convertToFormat(QImage::Format_RGB32),
             original.convertToFormat(QImage::Format_RGB32));
}

void ToolsTest::reportsCloseByKeyAndButton_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("how");
    // The JAR report is tried with all four ways, the sprite strip report with Escape and a click.
    for (const char* how : {"escape", "return", "space", "click"}) {
        QTest::newRow(qPrintable(QStringLiteral("JAR pictures, ") + QLatin1String(how)))
            << U(u8"导出优化图片") << QString::fromLatin1(how);
    }
    for (const char* how : {"escape", "click"}) {
        QTest::newRow(qPrintable(QStringLiteral("sprite strip, ") + QLatin1String(how)))
            << U(u8"导出精灵条") << QString::fromLatin1(how);
    }
}

void ToolsTest::reportsCloseByKeyAndButton() {
    QFETCH(QString, dialog);
    QFETCH(QString, how);
    Session s;
    // Activating the window lets key events reach the dialog that opens from it.
    s.f.activateWindow();
    Import(s.shown, QStringLiteral(MIDP_UI_FIXTURES "/anim.gif"));
    const QString folder = s.dir.filePath(QStringLiteral("jar"));
    QDir().mkpath(folder);
    s.shown.dialogs.answer(folder);
    // The real dialog, shown modally: no seam stands in for it.
    s.f.jarReportShown = nullptr;
    // Created before the trigger so its poll is already running when the dialog's modal loop
    // starts; trigger() returns only after the dialog is closed.
    DialogAnswer answer(dialog, how);
    ActionNamed(s.f.toolsMenu, dialog + U(u8"…"))->trigger();
    QVERIFY(answer.answered());
    QVERIFY2(!answer.stuck(), "the dialog stayed open");
    // No modal widget may remain once the answer has been given.
    QVERIFY(!QApplication::activeModalWidget());
}

void ToolsTest::importedDatabaseIsReportedAndKept_data() {
    QTest::addColumn<QByteArray>("devices");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("first");
    // One handset with a size imports with no warning, so the report is a single line.
    QTest::newRow("one handset") << Device("Acme/One", "128x160") << U(u8"已导入 1 个机型。")
                                 << QStringLiteral("Acme/One");
    // 21 devices, 20 of them without a size: every warning is listed under the heading.
    QStringList twenty{U(u8"已导入 21 个机型，有 20 条提示：")};
    for (int i = 1; i <= 20; ++i)
        twenty << Sizeless(i);
    QTest::newRow("twenty warnings, each listed")
        << Device("Acme/One", "128x160") + SizelessDevices(20) << twenty.join(u'\n')
        << QStringLiteral("Acme/One");
    // 22 sizeless devices: 20 warnings are listed, then a line counting the remaining 22 − 20 = 2.
    QStringList more{U(u8"已导入 22 个机型，有 22 条提示：")};
    for (int i = 1; i <= 20; ++i)
        more << Sizeless(i);
    more << U(u8"…还有 2 条");
    QTest::newRow("twenty-two warnings, two counted")
        << SizelessDevices(22) << more.join(u'\n') << QStringLiteral("Acme/S01");
}

void ToolsTest::importedDatabaseIsReportedAndKept() {
    QFETCH(QByteArray, devices);
    QFETCH(QString, report);
    QFETCH(QString, first);
    // Removed first so a folder kept by an earlier test does not change what this one sees.
    DesignerSettings().remove(QStringLiteral("deviceDatabase"));
    Session s;
    const QString folder = WriteDatabase(s.dir, QStringLiteral("db"), devices);
    ImportDatabase(s, folder);
    // The whole report is exactly one message, joined with newlines, and no error is shown.
    QCOMPARE(s.shown.dialogs.messages, QStringList{report});
    QVERIFY(s.shown.dialogs.errorMessages.isEmpty());
    QCOMPARE(KeptDatabase(), folder);
    const std::vector<Handset> handsets = s.f.importedHandsets();
    QVERIFY(!handsets.empty());
    QCOMPARE(QString::fromStdString(handsets.front().id), first);
}

void ToolsTest::refusedDatabaseChangesNothing_data() {
    QTest::addColumn<QString>("folder"); // inside the test's folder
    QTest::addColumn<QString>("reason");
    // The column is the one just past the end tag that does not match.
    QTest::newRow("groups.xml not well-formed")
        << QStringLiteral("broken") << U(u8"groups.xml 第 2 行第 29 列");
    QTest::newRow("no devices.xml") << QStringLiteral("empty") << U(u8"缺少 devices.xml");
}

void ToolsTest::refusedDatabaseChangesNothing() {
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    DesignerSettings().remove(QStringLiteral("deviceDatabase"));
    Session s;
    const QString good =
        WriteDatabase(s.dir, QStringLiteral("good"), Device("Acme/One", "128x160"));
    // A good folder is imported first so there is a kept folder and a handset list for the refused
    // import to leave alone.
    ImportDatabase(s, good);
    WriteDatabase(s.dir, QStringLiteral("broken"), Device("Acme/Two", "176x208"),
                  "<groups>\n<group><name>G</name></grup>\n</groups>\n");
    QDir(s.dir.path()).mkpath(QStringLiteral("empty"));
    ImportDatabase(s, s.dir.filePath(folder));
    // Exactly one error message, holding the reason; the failing message itself is printed if the
    // check fails.
    QCOMPARE(s.shown.dialogs.errorMessages.size(), 1);
    QVERIFY2(s.shown.dialogs.errorMessages.first().contains(reason),
             qPrintable(s.shown.dialogs.errorMessages.first()));
    QCOMPARE(KeptDatabase(), good);
    QCOMPARE(HandsetIds(s.f.importedHandsets()), QStringList{QStringLiteral("Acme/One")});
}

void ToolsTest::importedHandsetsFollowTheKeptFolder() {
    DesignerSettings().remove(QStringLiteral("deviceDatabase"));
    Session s;
    QVERIFY(s.f.importedHandsets().empty()); // no folder kept
    const QString first = WriteDatabase(s.dir, QStringLiteral("first"),
                                        Device("Acme/One", "128x160") + Device("Acme/Bare"));
    ImportDatabase(s, first);
    const std::vector<Handset> imported = s.f.importedHandsets();
    // Handsets keep the order of devices.xml, and a device without ScreenSize has no screen.
    QCOMPARE(HandsetIds(imported),
             (QStringList{QStringLiteral("Acme/One"), QStringLiteral("Acme/Bare")}));
    QCOMPARE(imported.front().screen, (std::optional<PixelSize>{{128, 160}}));
    QCOMPARE(imported.back().screen, std::optional<PixelSize>());

    // Read once: a change of the files shows in a window started after it.
    WriteDatabase(s.dir, QStringLiteral("first"), Device("Acme/Three", "240x320"));
    // The open window keeps its first read; only a window started afterwards sees the rewritten
    // files.
    QCOMPARE(HandsetIds(s.f.importedHandsets()), HandsetIds(imported));
    TForm1 next;
    QCOMPARE(HandsetIds(next.importedHandsets()), QStringList{QStringLiteral("Acme/Three")});

    // Another folder kept, as another window would keep it, is read.
    const QString second =
        WriteDatabase(s.dir, QStringLiteral("second"), Device("Acme/Four", "176x220"));
    // Changing the kept setting from outside makes this window read the other folder.
    DesignerSettings().setValue(QStringLiteral("deviceDatabase"), second);
    QCOMPARE(HandsetIds(s.f.importedHandsets()), QStringList{QStringLiteral("Acme/Four")});
    // A kept folder that is gone, or refused, gives none.
    DesignerSettings().setValue(QStringLiteral("deviceDatabase"),
                                s.dir.filePath(QStringLiteral("gone")));
    QVERIFY(s.f.importedHandsets().empty());
    // An unclosed root makes the folder refused, so the list comes back empty again.
    WriteFile(s.dir, QStringLiteral("second/devices.xml"), "<devices>");
    DesignerSettings().setValue(QStringLiteral("deviceDatabase"), second);
    QVERIFY(s.f.importedHandsets().empty());
    DesignerSettings().remove(QStringLiteral("deviceDatabase"));
}

void ToolsTest::importReportKeepsEveryWarningInItsDetails() {
    DesignerSettings().remove(QStringLiteral("deviceDatabase"));
    Session s;
    // 91 sizeless devices give 91 warnings: 20 in the message and 91 − 20 = 71 counted on its last
    // line.
    ImportDatabase(s, WriteDatabase(s.dir, QStringLiteral("db"), SizelessDevices(91)));
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
    QVERIFY(s.shown.dialogs.messages.front().endsWith(U(u8"\n…还有 71 条")));
    QStringList every;
    for (int i = 1; i <= 91; ++i)
        every << Sizeless(i);
    // The details hold every warning, all 91, not just those past the first 20.
    QCOMPARE(s.shown.dialogs.details, QStringList{every.join(u'\n')});
    DesignerSettings().remove(QStringLiteral("deviceDatabase"));
}

void ToolsTest::keptDatabaseIsReadOffTheWindowThread() {
    // Declared first so the folder outlives the reader and the window, which are destroyed before
    // it.
    const QTemporaryDir dir;
    DesignerSettings().setValue(
        QStringLiteral("deviceDatabase"),
        WriteDatabase(dir, QStringLiteral("db"), Device("Acme/Kept", "128x160")));
    // The reader is installed before the Session so the window's first read goes through it.
    HeldReader reader;
    Session s;
    s.f.targetsDock->show(); // the dock asks for the kept database as it is shown
    QTRY_VERIFY(reader.started());
    // The read must run on a thread other than the test's, which is also the window's thread.
    QVERIFY(reader.thread() != QThread::currentThread());
    const auto listed = [&s] {
        const QListWidget* list = s.f.targetsDock->handsetList;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith(QStringLiteral("Acme/Kept")))
                return true;
        return false;
    };
    // Nothing is listed while the read is held; after release the list fills once the result
    // reaches the window.
    QVERIFY(!listed());
    reader.release();
    QTRY_VERIFY(listed());
    DesignerSettings().remove(QStringLiteral("deviceDatabase"));
}

void ToolsTest::slowImportCanBeCancelled() {
    DesignerSettings().remove(QStringLiteral("deviceDatabase"));
    HeldReader reader;
    Session s;
    bool clicked = false;
    QString title;
    QTimer look;
    // Runs inside the progress dialog's modal loop; clicking its only push button, the cancel
    // button, sets the read's cancel flag, and clicked keeps it to one click.
    QObject::connect(&look, &QTimer::timeout, [&clicked, &title] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || clicked)
            return;
        title = dialog->windowTitle();
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        if (buttons.size() == 1) {
            clicked = true;
            buttons.front()->click();
        }
    });
    look.start(20);
    // The held reader keeps the import running long enough for the progress dialog to show.
    ImportDatabase(s, WriteDatabase(s.dir, QStringLiteral("db"), Device("Acme/One", "1x1")));
    look.stop();
    QVERIFY(clicked);
    // Titled by its command, as the picture reads' dialog is.
    QCOMPARE(title, U(u8"导入机型库"));
    // The reader sees the cancel within 10 ms of it being set; a cancelled import reports nothing
    // and keeps no folder.
    QTRY_VERIFY(reader.cancelled());
    QVERIFY(s.shown.dialogs.messages.isEmpty());
    QCOMPARE(KeptDatabase(), QString());
}

void ToolsTest::longPhoneListsAreCutAndSaySo() {
    Session s;
    std::vector<Handset> catalog;
    // 2,500 handsets plus Other/Kept make 2,501; the list shows 2,000 rows and a disabled last row
    // counting 2,501 − 2,000 = 501.
    for (int i = 0; i < 2500; ++i)
        catalog.push_back({"Acme/P" + std::to_string(i), {}, PixelSize{128, 160}});
    catalog.push_back({"Other/Kept", {}, std::nullopt, std::nullopt, PixelSize{176, 208}});
    catalog.back().fromVariables.fullCanvas = true;
    TargetsDock& dock = *s.f.targetsDock;
    dock.setCatalog(catalog);
    QCOMPARE(dock.handsetList->count(), 2001);
    const QListWidgetItem* more = dock.handsetList->item(2000);
    QCOMPARE(more->text(), U(u8"…还有 501 个机型，输入更多字词可缩小范围"));
    QCOMPARE(more->flags(), Qt::NoItemFlags);
    // "other" finds Other/Kept, so the search ignores case.
    dock.searchEdit->setText(QStringLiteral("other"));
    QCOMPARE(dock.handsetList->count(), 1);
    QCOMPARE(dock.handsetList->item(0)->text(), U(u8"Other/Kept    全屏 176×208  画布 -  屏幕 -  "
                                                  u8"（FullCanvasSize 为空，尺寸只来自宽高变量）"));
}

void ToolsTest::longImportReportKeepsTheBoxOnTheScreen() {
    DesignerSettings().remove(QStringLiteral("deviceDatabase"));
    Session s;
    // A loop of 5,000 devices with names of 200 letters, and 100 devices without a size.
    constexpr int kLoop = 5000;
    const QByteArray longName(200, 'n');
    QByteArray devices;
    // Device i names device i + 1 as parent and the last names device 0, since (4999 + 1) % 5000 =
    // 0; every identifier is over 200 characters long.
    for (int i = 0; i < kLoop; ++i)
        devices += "<device><identifier>Acme/" + longName + QByteArray::number(i) +
                   "</identifier><parent>Acme/" + longName + QByteArray::number((i + 1) % kLoop) +
                   "</parent><capability name=\"ScreenSize\" value=\"1x1\"/></device>\n";
    devices += SizelessDevices(99);
    const QString folder = WriteDatabase(s.dir, QStringLiteral("db"), devices);
    // With no handler the real message box is shown, so its size on screen can be measured.
    SetMessageHandlerForTesting(nullptr); // the real box
    QSize shut;
    QSize open;
    QTimer look;
    // Progress dialogs are skipped; the first sight of the box records its size and opens the
    // details, the next records the opened size and closes it; every push button other than the
    // details one is taken as OK, the last one found winning.
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || qobject_cast<QProgressDialog*>(box))
            return;
        QPushButton* more = nullptr;
        QPushButton* ok = nullptr;
        for (QPushButton* button : box->findChildren<QPushButton*>())
            (button->text() == U(u8"详细信息…") ? more : ok) = button;
        if (!more || !ok)
            return;
        if (shut.isEmpty()) {
            shut = box->size();
            more->click();
            return;
        }
        open = box->size();
        ok->click();
    });
    look.start(20);
    ImportDatabase(s, folder);
    look.stop();
    const QSize screen = s.f.screen()->availableGeometry().size();
    QVERIFY2(!shut.isEmpty() && !open.isEmpty(), "no box with details was shown");
    // Both sizes must fit within the screen's available area, whose height is printed on failure.
    QVERIFY2(shut.height() < screen.height(), qPrintable(QString::number(shut.height())));
    QVERIFY2(open.height() < screen.height(), qPrintable(QString::number(open.height())));
    QVERIFY(open.width() <= screen.width());
}

void ToolsTest::closedWindowGivesItsDatabaseReadUp() {
    const QTemporaryDir dir;
    DesignerSettings().setValue(
        QStringLiteral("deviceDatabase"),
        WriteDatabase(dir, QStringLiteral("db"), Device("Acme/Kept", "1x1")));
    HeldReader reader;
    {
        // The window is destroyed at the end of this scope while the read is still held, which
        // must set the read's cancel flag.
        Session s;
        s.f.targetsDock->show();
        QTRY_VERIFY(reader.started());
    }
    // The reader sees that flag within 10 ms and records it; HeldReader's destructor then releases
    // and waits for the read.
    QTRY_VERIFY(reader.cancelled());
    DesignerSettings().remove(QStringLiteral("deviceDatabase"));
}

// Creates the application object and runs every test slot; the moc include supplies the code that
// Q_OBJECT in this .cpp needs.
QTEST_MAIN(ToolsTest)
#include "tools_test.moc"

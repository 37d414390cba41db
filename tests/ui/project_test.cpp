/*
 * Exercises the project lifecycle of the designer window: saving and reopening layouts, refusing
 * bad project files, placeholders for missing pictures, the unsaved-changes question, the window
 * title, the recent-projects list, picture files watched on disk, recovery files left after a kill
 * and the reset done by a new layout. Small Action helpers (Base, Move, Rename, Remove,
 * ScreenSize) script user steps on a Session. Layouts are compared through LayoutSummary,
 * generated files through OutputsOf and widget contents through ControlStates. Each dialog answer
 * is queued before the call that raises the dialog, and the recorder's messages, questions and
 * error lists are checked afterwards.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "jpeg_encoder.h"
#include "layout_state.h"
#include "message_box.h"
#include "project_file.h"
#include "recovery_store.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// A layout of 30,000 pictures, three times what a layout may hold.
QByteArray CrowdedLayout() {
    // Every entry except the first is preceded by a comma, so the array stays valid JSON however
    // many entries it holds.
    QByteArray crowded = R"({"format": "midp-screen-layout", "version": 1,
        "screen": {"width": 240, "height": 320}, "pictures": [)";
    for (int i = 0; i < 30000; ++i)
        crowded +=
            (i ? "," : "") + QByteArray(R"({"file": "/t.png", "name": "t", "x": 0, "y": 0})");
    return crowded + "]}";
}

using Action = std::function<void(Session&)>;

// An unreadable or absent file reads as the "<missing>" marker instead of failing. A comparison
// with earlier bytes then counts the file as changed, not as an error.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Selects the picture at the given index in layout order by pressing and releasing the left button
// at the top-left pixel of its control. at() throws if the index is out of range.
void Select(Session& s, int index) {
    PlacedImage& image = *s.f.layout().images().at(static_cast<std::size_t>(index));
    PictureControl* control = s.f.controlOf(&image);
    const QPoint inside(0, 0);
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, inside);
}

// Two pictures, one in a folder of its own with the same stem, so that the second's name comes
// from the duplicate rule.
void Base(Session& s) {
    // The first picture is 30x20, so a later summary can swap out that size alone.
    s.import({30, 20}, "a.png");
    QDir(s.dir.path()).mkdir(QStringLiteral("sub"));
    s.import({10, 12}, "sub/a.png");
}

// Selects the first picture, then moves it to (57, 33) through the two position sliders.
void Move(Session& s) {
    Select(s, 0);
    s.f.ScrollBar3->setValue(57);
    s.f.ScrollBar4->setValue(33);
}

// Selects the second picture, types a name with surrounding spaces and applies it with Button6.
void Rename(Session& s) {
    Select(s, 1);
    s.f.Edit1->setText(QStringLiteral("  hero "));
    QTest::mouseClick(s.f.Button6, Qt::LeftButton);
}

void Remove(Session& s) {
    // Adds a third picture and then clicks the remove button.
    s.import({4, 4}, "gone.png");
    QTest::mouseClick(s.f.btn_removeImg, Qt::LeftButton);
}

void ScreenSize(Session& s) {
    // The screen sliders are set to 176 by 208, and Button1 applies them.
    s.f.ScrollBar1->setValue(176);
    s.f.ScrollBar2->setValue(208);
    QTest::mouseClick(s.f.Button1, Qt::LeftButton);
}

// Everything the window can generate from a layout. A round trip must reproduce each of these byte
// for byte or pixel for pixel.
struct Outputs {
    QByteArray txt;
    QByteArray java;
    QImage shot;
    std::string jpeg;
};

Outputs OutputsOf(TForm1& f) {
    Outputs outputs;
    outputs.txt = QByteArray::fromStdString(f.coordinateFile().bytes);
    outputs.java = QByteArray::fromStdString(f.javaFile().bytes);
    outputs.shot = f.screenShot();
    // The row stride is passed from bytesPerLine because QImage rows may carry padding beyond
    // width times four bytes.
    outputs.jpeg = EncodeJpeg(outputs.shot.constBits(), outputs.shot.width(), outputs.shot.height(),
                              static_cast<int>(outputs.shot.bytesPerLine()), PixelLayout::Bgrx);
    return outputs;
}

// The answer is queued first because triggering the action opens the file dialog at once.
void SaveAs(Session& s, const QString& path) {
    s.shown.dialogs.answer(path);
    s.f.saveLayoutAsAction->trigger();
}

void Open(ShownForm& shown, const QString& path) {
    shown.dialogs.answer(path);
    shown.form->openLayoutAction->trigger();
}

// A second window; the dialogs stay scripted by the session's.
std::unique_ptr<TForm1> SecondWindow() {
    // The caller owns the window, and it is destroyed when the pointer goes out of scope.
    auto form = std::make_unique<TForm1>();
    form->show();
    return form;
}

// Like the image summary in the placement tests, but prefixed with the screen size, e.g. "240x320
// gone@7,-9:0x0".
QString LayoutSummary(const TForm1& f) {
    QString summary = QString::number(f.layout().screenWidth()) + QLatin1Char('x') +
                      QString::number(f.layout().screenHeight());
    for (const auto& image : f.layout().images())
        summary += QStringLiteral(" %1@%2,%3:%4x%5")
                       .arg(QString::fromStdString(image->Hint()))
                       .arg(image->Left())
                       .arg(image->Top())
                       .arg(image->Width())
                       .arg(image->Height());
    return summary;
}

// Recovery files in a data folder of the test's own, for the windows made while it lives.
struct OwnDataFolder {
    // Constructed before the constructor body runs, so the environment variable can point at its
    // path.
    QTemporaryDir dir;
    // The earlier value is saved before it is overwritten and put back by the destructor. Copying
    // is deleted so that the value is restored only once.
    QByteArray before = qgetenv("XDG_DATA_HOME");
    OwnDataFolder() { qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path())); }
    ~OwnDataFolder() { qputenv("XDG_DATA_HOME", before); }
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;
};

} // namespace

class ProjectTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void roundTripKeepsEveryOutput_data();
    void roundTripKeepsEveryOutput();
    void badProjectsLeaveTheLayoutAlone_data();
    void badProjectsLeaveTheLayoutAlone();
    void missingPicturesStayAsPlaceholders();
    void unsavedChangesAreAskedFor_data();
    void unsavedChangesAreAskedFor();
    void returnPressesTheFocusedAnswer_data();
    void returnPressesTheFocusedAnswer();
    void titleShowsTheProjectAndItsChanges();
    void coordinatesBeyondShortAreNotSaved();
    void recentLayoutsAreKept();
    void pictureFileRewrittenOnDisk();
    void pictureFolderDeletedAndMadeAgain_data();
    void pictureFolderDeletedAndMadeAgain();
    void recoveryAfterAKill_data();
    void recoveryAfterAKill();
    void unreadableLeftBehindIsSetAside_data();
    void unreadableLeftBehindIsSetAside();
    void unwritableRecoveryFolderIsSaidOnce();
    void newLayoutIsAFreshStart();
    void openedLayoutShowsItsOwnTextsAndCounters();
};

// Each row applies one user action, or all of them, on top of Base before saving. The "import" row
// does nothing beyond Base.
void ProjectTest::roundTripKeepsEveryOutput_data() {
    QTest::addColumn<Action>("action");
    QTest::newRow("import") << Action([](Session&) {});
    QTest::newRow("move") << Action(Move);
    QTest::newRow("rename") << Action(Rename);
    QTest::newRow("remove") << Action(Remove);
    QTest::newRow("screen size") << Action(ScreenSize);
    QTest::newRow("height slider only")
        << Action([](Session& s) { s.f.ScrollBar2->setValue(300); });
    QTest::newRow("all of them") << Action([](Session& s) {
        Move(s);
        Rename(s);
        Remove(s);
        ScreenSize(s);
    });
}

// Saves, reopens the project in a second window and requires an identical summary and identical
// generated outputs. It then imports the same new file in both windows and requires the same hint
// and tag, so the naming counters must survive the round trip as well.
void ProjectTest::roundTripKeepsEveryOutput() {
    QFETCH(Action, action);
    Session s;
    Base(s);
    action(s);
    const QString project = s.dir.filePath(QStringLiteral("game.midplayout"));
    SaveAs(s, project);
    QCOMPARE(s.shown.dialogs.errorMessages, QStringList());
    QVERIFY(!s.f.isModified());

    std::unique_ptr<TForm1> fresh = SecondWindow();
    // The second window's open dialog is answered through the same recorder as the session's.
    s.shown.dialogs.answer(project);
    fresh->openLayoutAction->trigger();
    QCOMPARE(s.shown.dialogs.messages, QStringList());
    QCOMPARE(LayoutSummary(*fresh), LayoutSummary(s.f));
    const Outputs before = OutputsOf(s.f);
    const Outputs after = OutputsOf(*fresh);
    QCOMPARE(after.txt, before.txt);
    QCOMPARE(after.java, before.java);
    QCOMPARE(after.shot, before.shot);
    QVERIFY(after.jpeg == before.jpeg);
    QVERIFY(!fresh->isModified());

    // The next import is named as the original window would have named it.
    const QString next =
        WriteFile(s.dir, QStringLiteral("a.bmp"), PictureBytes("bmp", {3, 3}, Qt::blue));
    const std::size_t count = s.f.layout().images().size();
    Import(s.shown, next);
    // Queued for the file dialog that Button5 opens in the second window.
    s.shown.dialogs.answer(next);
    QTest::mouseClick(fresh->Button5, Qt::LeftButton);
    QCOMPARE(s.f.layout().images().size(), count + 1);
    QCOMPARE(fresh->layout().images().size(), count + 1);
    QCOMPARE(QString::fromStdString(fresh->layout().images().back()->Hint()),
             QString::fromStdString(s.f.layout().images().back()->Hint()));
    QCOMPARE(fresh->layout().images().back()->Tag(), s.f.layout().images().back()->Tag());
    QVERIFY(fresh->isModified());
}

// Each row gives the file's contents and a fragment its one error message must contain. An empty
// contents value stands for a file one byte over kProjectFileLimit.
void ProjectTest::badProjectsLeaveTheLayoutAlone_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    const QByteArray head = R"({"format": "midp-screen-layout", "version": 1, )";
    QTest::newRow("invalid json") << QByteArray("{\n \"format\": ]") << U(u8"第 2 行第 13 列");
    QTest::newRow("wrong type") << head + R"("screen": {"width": "240", "height": 320}})"
                                << U(u8"screen.width 应为整数");
    QTest::newRow("newer version") << QByteArray(R"({"format": "midp-screen-layout", "version": 3,
                          "screen": {"width": 240, "height": 320}})")
                                   << U(u8"版本 3");
    QTest::newRow("coordinate beyond short") << head + R"("screen": {"width": 240, "height": 320},
                     "pictures": [{"file": "a.png", "x": 0, "y": 40000}]})"
                                             << U(u8"pictures[0].y 的值 40000 超出 -32768..32767");
    QTest::newRow("screen too large")
        << head + R"("screen": {"width": 240, "height": 700}})" << U(u8"超出 0..600");
    QTest::newRow("over the cap") << QByteArray() << QStringLiteral("136 MB");
    // Three times the pictures a layout may hold: once this crashed the window.
    QTest::newRow("past the pictures of a layout")
        << CrowdedLayout() << QString::number(LayoutState::kMaxPictures);
}

// Leaves the window with a saved path, unsaved changes and a layout that differs from the saved
// file. A failed open must then keep the layout, title, path, modified flag and coordinate output
// exactly as they were.
void ProjectTest::badProjectsLeaveTheLayoutAlone() {
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    Session s;
    Base(s);
    Move(s);
    const QString saved = s.dir.filePath(QStringLiteral("current.midplayout"));
    SaveAs(s, saved);
    Move(s);
    s.f.ScrollBar3->setValue(3);
    const QString before = LayoutSummary(s.f);
    const QString title = s.f.windowTitle();
    const Outputs outputs = OutputsOf(s.f);

    const QString bad = s.dir.filePath(QStringLiteral("bad.midplayout"));
    if (json.isEmpty()) {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kProjectFileLimit + 1)); // sparse: costs no disk
    } else {
        WriteFile(s.dir, QStringLiteral("bad.midplayout"), json);
    }
    // Answers the unsaved-changes question that opening raises, so the open goes on and reaches
    // the bad file.
    s.shown.dialogs.reply(U(u8"不保存"));
    Open(s.shown, bad);
    QCOMPARE(s.shown.dialogs.errorMessages.size(), 1);
    QVERIFY2(s.shown.dialogs.errorMessages.first().contains(message),
             qPrintable(s.shown.dialogs.errorMessages.first()));
    // The error must name the file that failed, not only the reason.
    QVERIFY(s.shown.dialogs.errorMessages.first().contains(bad));
    QCOMPARE(LayoutSummary(s.f), before);
    QCOMPARE(s.f.windowTitle(), title);
    QCOMPARE(s.f.projectPath(), saved);
    QVERIFY(s.f.isModified());
    QCOMPARE(OutputsOf(s.f).txt, outputs.txt);
}

// Opens a project with one missing picture, one valid picture and one unreadable picture. The
// missing and unreadable ones stay as 0x0 placeholders at their saved positions, and one message
// names just those two. Saving again must write all three entries back with the same file, name, x
// and y.
void ProjectTest::missingPicturesStayAsPlaceholders() {
    Session s;
    WriteFile(s.dir, QStringLiteral("pics/bg.png"), {});
    QDir(s.dir.path()).mkdir(QStringLiteral("pics"));
    WriteFile(s.dir, QStringLiteral("pics/bg.png"), PictureBytes("png", {6, 5}, Qt::red));
    WriteFile(s.dir, QStringLiteral("pics/broken.png"), QByteArray("not a picture"));
    const QByteArray json = R"({"format": "midp-screen-layout", "version": 1,
        "screen": {"width": 240, "height": 320},
        "pictures": [
          {"file": "pics/gone.png", "name": "gone", "x": 7, "y": -9},
          {"file": "pics/bg.png", "name": "bg", "x": 10, "y": 20},
          {"file": "pics/broken.png", "name": "broken", "x": 1, "y": 2}
        ]})";
    const QString project = WriteFile(s.dir, QStringLiteral("p.midplayout"), json);
    Open(s.shown, project);
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
    const QString message = s.shown.dialogs.messages.first();
    QVERIFY(message.contains(s.dir.filePath(QStringLiteral("pics/gone.png"))));
    QVERIFY(message.contains(s.dir.filePath(QStringLiteral("pics/broken.png"))));
    QVERIFY(!message.contains(s.dir.filePath(QStringLiteral("pics/bg.png"))));
    QCOMPARE(LayoutSummary(s.f),
             QStringLiteral("240x320 gone@7,-9:0x0 bg@10,20:6x5 broken@1,2:0x0"));
    // Loading with placeholders does not count as a change.
    QVERIFY(!s.f.isModified());

    const QString again = s.dir.filePath(QStringLiteral("again.midplayout"));
    SaveAs(s, again);
    const ProjectReadResult original = ParseProject(json);
    const ProjectReadResult saved = ParseProject(ReadAll(again));
    QVERIFY(saved.ok);
    QCOMPARE(saved.document().pictures.size(), original.document().pictures.size());
    for (std::size_t i = 0; i < saved.document().pictures.size(); ++i) {
        QCOMPARE(saved.document().pictures[i].file, original.document().pictures[i].file);
        QCOMPARE(saved.document().pictures[i].name, original.document().pictures[i].name);
        QCOMPARE(saved.document().pictures[i].x, original.document().pictures[i].x);
        QCOMPARE(saved.document().pictures[i].y, original.document().pictures[i].y);
    }
}

// Four triggers times three replies make twelve rows. The row name takes %s, so the char8_t text
// is passed as a plain char pointer.
void ProjectTest::unsavedChangesAreAskedFor_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("reply");
    for (const char* trigger : {"close", "new", "open", "quit"})
        for (const char8_t* reply : {u8"保存", u8"不保存", u8"取消"})
            QTest::addRow("%s, %s", trigger, reinterpret_cast<const char*>(reply))
                << QString::fromLatin1(trigger) << U(reply);
}

// After a change, each way of leaving the layout must ask exactly once, with save as the default
// answer. Only the save answer rewrites the file. Cancel leaves the window, layout, path and
// modified flag as they were, and the other answers carry out the trigger.
void ProjectTest::unsavedChangesAreAskedFor() {
    QFETCH(QString, trigger);
    QFETCH(QString, reply);
    Session s;
    Base(s);
    const QString project = s.dir.filePath(QStringLiteral("p.midplayout"));
    SaveAs(s, project);
    const QByteArray savedBytes = ReadAll(project);
    Move(s);
    QVERIFY(s.f.isModified());
    const QString changed = LayoutSummary(s.f);

    // Another project for 打开布局 to open.
    const QString otherProject = WriteFile(
        s.dir, QStringLiteral("other.midplayout"),
        R"({"format": "midp-screen-layout", "version": 1, "screen": {"width": 9, "height": 9}})");

    s.shown.dialogs.reply(reply);
    if (trigger == QLatin1String("close"))
        s.f.close();
    else if (trigger == QLatin1String("new"))
        s.f.newLayoutAction->trigger();
    else if (trigger == QLatin1String("open"))
        Open(s.shown, otherProject);
    else
        s.f.quitAction->trigger();

    QCOMPARE(s.shown.dialogs.questions.size(), 1);
    QCOMPARE(s.shown.dialogs.defaultReplies, QStringList{U(u8"保存")});
    const bool cancelled = reply == U(u8"取消");
    const bool saved = reply == U(u8"保存");
    QCOMPARE(ReadAll(project) != savedBytes, saved);
    if (cancelled) {
        QVERIFY(s.f.isVisible());
        QCOMPARE(LayoutSummary(s.f), changed);
        QVERIFY(s.f.isModified());
        QCOMPARE(s.f.projectPath(), project);
        return;
    }
    if (trigger == QLatin1String("close") || trigger == QLatin1String("quit")) {
        QVERIFY(!s.f.isVisible());
    } else if (trigger == QLatin1String("new")) {
        QVERIFY(s.f.layout().images().empty());
        QCOMPARE(s.f.projectPath(), QString());
        QVERIFY(!s.f.isModified());
    } else {
        QCOMPARE(s.f.projectPath(), otherProject);
        QVERIFY(s.f.layout().images().empty());
    }
}

// Each row gives the number of Tab presses from the default answer and whether the caller goes on
// and the file is saved.
void ProjectTest::returnPressesTheFocusedAnswer_data() {
    QTest::addColumn<int>("tabs"); // presses of Tab from the default answer, 保存
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    QTest::newRow("保存") << 0 << true << true;
    QTest::newRow("不保存") << 1 << true << false;
    QTest::newRow("取消") << 2 << false << false;
}

// Uses the real question box instead of the scripted handler and answers it from the keyboard.
void ProjectTest::returnPressesTheFocusedAnswer() {
    QFETCH(int, tabs);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    Session s;
    Base(s);
    const QString project = s.dir.filePath(QStringLiteral("p.midplayout"));
    SaveAs(s, project);
    const QByteArray before = ReadAll(project);
    Move(s);
    // The real box, answered from the keyboard.
    SetQuestionHandlerForTesting(nullptr);
    bool answered = false;
    // maybeSaveChanges blocks in the box's own loop, so the keys are sent from a zero-delay timer
    // that first runs inside that loop.
    QTimer::singleShot(0, &s.f, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QApplication::setActiveWindow(box);
        QVERIFY(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The box counts as answered only if Return closed it. The close below happens after this
        // check.
        answered = !box->isVisible();
        box->close(); // a box still open fails the test instead of waiting for ever
    });
    QCOMPARE(s.f.maybeSaveChanges(), goesOn);
    QVERIFY(answered);
    QCOMPARE(ReadAll(project) != before, saved);
}

// The title carries the project file name, the [*] modified marker and a fixed suffix. The
// window's modified flag follows edits and saves.
void ProjectTest::titleShowsTheProjectAndItsChanges() {
    Session s;
    QVERIFY(s.f.windowTitle().endsWith(U(u8"   请使用1024*768电脑屏幕分辨率")));
    QVERIFY(!s.f.isWindowModified());
    s.import({2, 2});
    QVERIFY(s.f.isWindowModified());
    // A name given without an extension is saved as named.midplayout.
    SaveAs(s, s.dir.filePath(QStringLiteral("named"))); // the extension is added
    QCOMPARE(s.f.projectPath(), s.dir.filePath(QStringLiteral("named.midplayout")));
    QVERIFY(s.f.windowTitle().startsWith(QStringLiteral("named.midplayout[*] - ")));
    QVERIFY(s.f.windowTitle().endsWith(U(u8"   请使用1024*768电脑屏幕分辨率")));
    QVERIFY(!s.f.isWindowModified());
    // Nothing asked when nothing changed.
    s.f.newLayoutAction->trigger();
    QCOMPARE(s.shown.dialogs.questions, QStringList());
}

// A save whose picture x lies outside the range of a short must fail with one error naming the
// value, write no file and keep the layout modified. The same value still passes when parsed under
// ProjectRange::Recovery.
void ProjectTest::coordinatesBeyondShortAreNotSaved() {
    Session s;
    // Centred on the 800-wide screen, a 70000-wide picture starts at 400 - 35000.
    s.import({70000, 1}, "wide.png");
    QTest::mouseClick(s.f.Button4, Qt::LeftButton);
    QCOMPARE(s.f.layout().images().back()->Left(), -34600);
    const QString project = s.dir.filePath(QStringLiteral("wide.midplayout"));
    SaveAs(s, project);
    QCOMPARE(s.shown.dialogs.errorMessages.size(), 1);
    QVERIFY(s.shown.dialogs.errorMessages.first().contains(QStringLiteral("-34600")));
    QVERIFY(!QFile::exists(project));
    QVERIFY(s.f.isModified());
    // A recovery file keeps it, and reads back.
    ProjectDocument document;
    document.pictures.push_back({"/wide.png", std::string("wide"), -34600, 0, 0});
    QVERIFY(!ParseProject(ProjectJson(document)).ok);
    QVERIFY(ParseProject(ProjectJson(document), ProjectRange::Recovery).ok);
}

// Ten saves are prepended so the list runs newest first. Only the eight most recent are kept, both
// in recentProjects and in the menu.
void ProjectTest::recentLayoutsAreKept() {
    Session s;
    QStringList saved;
    for (int i = 0; i < 10; ++i) {
        saved.prepend(s.dir.filePath(QStringLiteral("p%1.midplayout").arg(i)));
        SaveAs(s, saved.first());
    }
    const QStringList recent = s.f.recentProjects();
    QCOMPARE(recent, saved.mid(0, 8));
    QCOMPARE(s.f.recentMenu->actions().size(), 8);
    // A fresh window finds them in the settings, and opening one puts it first.
    std::unique_ptr<TForm1> fresh = SecondWindow();
    QCOMPARE(fresh->recentProjects(), recent);
    QCOMPARE(fresh->recentMenu->actions().at(5)->text(), recent.at(5));
    // Opening an entry from the middle of the list moves it to the front.
    fresh->recentMenu->actions().at(5)->trigger();
    QCOMPARE(fresh->projectPath(), recent.at(5));
    QCOMPARE(fresh->recentProjects().first(), recent.at(5));
}

// The watched file of the first picture (moved to 57, 33) is rewritten in place, replaced by
// rename and then filled with garbage. The first two changes resize and repaint the control
// without touching position or modified flag. Garbage keeps the last good picture and is reported
// once, not again for later garbage.
void ProjectTest::pictureFileRewrittenOnDisk() {
    Session s;
    Base(s);
    Move(s);
    Rename(s);
    PlacedImage& image = *s.f.layout().images().front();
    const QString path = s.dir.filePath(QStringLiteral("a.png"));
    const QString before = LayoutSummary(s.f);
    const bool modified = s.f.isModified();

    // Rewritten in place with a new size.
    WriteFile(s.dir, QStringLiteral("a.png"), PictureBytes("png", {44, 9}, Qt::green));
    QTRY_COMPARE(QSize(image.Width(), image.Height()), QSize(44, 9));
    QCOMPARE(s.f.controlOf(&image)->size(), QSize(44, 9));
    QCOMPARE(QPoint(image.Left(), image.Top()), QPoint(57, 33));
    QCOMPARE(s.f.controlOf(&image)->grab().toImage().pixelColor(1, 1), QColor(Qt::green));
    QCOMPARE(s.f.isModified(), modified);

    // Replaced by another file put in its place, as editors save.
    const QString temporary =
        WriteFile(s.dir, QStringLiteral("a.png.new"), PictureBytes("png", {5, 6}, Qt::blue));
    // rename puts a different file at the same path, the way editors often save, so the watch must
    // follow the path and not just the file it first saw.
    QVERIFY(::rename(QFile::encodeName(temporary), QFile::encodeName(path)) == 0);
    QTRY_COMPARE(QSize(image.Width(), image.Height()), QSize(5, 6));

    // Garbage: the old picture stays, and that is said once.
    WriteFile(s.dir, QStringLiteral("a.png"), QByteArray("garbage"));
    QTRY_COMPARE(s.shown.dialogs.messages.size(), 1);
    QVERIFY(s.shown.dialogs.messages.first().contains(path));
    WriteFile(s.dir, QStringLiteral("a.png"), QByteArray("more garbage"));
    // Long enough for a second report to have arrived if one were sent.
    QTest::qWait(600);
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
    QCOMPARE(QSize(image.Width(), image.Height()), QSize(5, 6));
    QCOMPARE(s.f.controlOf(&image)->size(), QSize(5, 6));
    QString summary = before;
    // Only the first picture's size changes, from 30x20 to 5x6; every other entry in the summary
    // stays the same.
    QCOMPARE(LayoutSummary(s.f), summary.replace(QStringLiteral("30x20"), QStringLiteral("5x6")));
}

// Each row gives a picture path, the folder to delete and whether the folders are recreated one
// level at a time.
void ProjectTest::pictureFolderDeletedAndMadeAgain_data() {
    QTest::addColumn<QString>("picture"); // inside the session's folder
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("stepByStep"); // each folder made on its own, then the picture
    QTest::newRow("its folder") << QStringLiteral("pics/a.png") << QStringLiteral("pics") << false;
    QTest::newRow("its folder, then the picture")
        << QStringLiteral("pics/a.png") << QStringLiteral("pics") << true;
    QTest::newRow("its folder's parent")
        << QStringLiteral("pics/deep/a.png") << QStringLiteral("pics") << false;
    QTest::newRow("its folder's parent, one folder at a time")
        << QStringLiteral("pics/deep/a.png") << QStringLiteral("pics") << true;
}

// Deletes the picture's folder, or a parent of it, while the picture keeps its old size. The
// folders are then made again, either at once or level by level with pauses, and a new file is
// written. The picture must reload from it, and a later rewrite in place must be picked up too,
// with no messages shown.
void ProjectTest::pictureFolderDeletedAndMadeAgain() {
    QFETCH(QString, picture);
    QFETCH(QString, removed);
    QFETCH(bool, stepByStep);
    Session s;
    const QDir root(s.dir.path());
    const QString folder = QFileInfo(picture).path();
    QVERIFY(root.mkpath(folder));
    PlacedImage& image = s.import({30, 20}, qPrintable(picture));
    QCOMPARE(s.f.layout().images().size(), std::size_t(1));

    QVERIFY(QDir(s.dir.filePath(removed)).removeRecursively());
    // Room for the watch to see the folder go; back at once, it would never be missed.
    QTest::qWait(500);
    QCOMPARE(QSize(image.Width(), image.Height()), QSize(30, 20));
    if (stepByStep) {
        QString made;
        for (const QString& part : folder.split(QLatin1Char('/'))) {
            made += (made.isEmpty() ? QString() : QStringLiteral("/")) + part;
            QVERIFY(root.mkdir(made));
            // The pause gives the watch time to see each level before the next one is made.
            QTest::qWait(300);
        }
    } else {
        QVERIFY(root.mkpath(folder));
    }
    WriteFile(s.dir, picture, PictureBytes("png", {44, 9}, Qt::green));
    QTRY_COMPARE(QSize(image.Width(), image.Height()), QSize(44, 9));
    QCOMPARE(s.f.controlOf(&image)->size(), QSize(44, 9));
    QCOMPARE(s.f.controlOf(&image)->grab().toImage().pixelColor(1, 1), QColor(Qt::green));

    // The file's own watch is back too: a rewrite in place is seen.
    WriteFile(s.dir, picture, PictureBytes("png", {5, 6}, Qt::blue));
    QTRY_COMPARE(QSize(image.Width(), image.Height()), QSize(5, 6));
    QCOMPARE(s.shown.dialogs.messages, QStringList());
}

void ProjectTest::recoveryAfterAKill_data() {
    QTest::addColumn<QString>("reply");
    QTest::newRow("restored") << U(u8"是");
    QTest::newRow("discarded") << U(u8"否");
}

// A child process changes its layout and is killed before saving. A later window must offer its
// recovery file once: the yes answer restores the layout as modified, the no answer leaves an
// empty layout. A third window must not ask again either way.
void ProjectTest::recoveryAfterAKill() {
    QFETCH(QString, reply);
    QTemporaryDir dir;
    const QString picture =
        WriteFile(dir, QStringLiteral("hero.png"), PictureBytes("png", {7, 8}, Qt::red));
    // A program that changes its layout and is killed before it can save.
    QProcess child;
    child.setProgram(QStringLiteral(MIDP_RECOVERY_CHILD));
    child.setArguments({picture});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    QVERIFY(child.waitForStarted());
    // The child prints "changed" once its layout has changed. Reading that line is the only sign
    // that it is ready to be killed.
    QVERIFY(child.waitForReadyRead(20000));
    QCOMPARE(child.readAll().trimmed(), QByteArray("changed"));
    child.kill();
    QVERIFY(child.waitForFinished());

    // A window that is still open is never offered: its recovery file is written by now.
    ShownForm running;
    Import(running, picture);
    // Waits up to five seconds for the recovery folder to appear.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(RecoveryStore::DefaultFolder()), 5000);
    QTest::qWait(2500);

    std::unique_ptr<TForm1> next = SecondWindow();
    // Every window's dialogs go through running's recorder, so the question count below covers
    // next and third together.
    running.dialogs.reply(reply);
    next->offerRecovery();
    QCOMPARE(running.dialogs.questions.size(), 1);
    QCOMPARE(running.dialogs.defaultReplies, QStringList{U(u8"是")});
    if (reply == U(u8"是")) {
        QCOMPARE(LayoutSummary(*next), QStringLiteral("800x600 hero@21,34:7x8"));
        QVERIFY(next->isModified());
        QVERIFY(next->isWindowModified());
    } else {
        QVERIFY(next->layout().images().empty());
        QVERIFY(!next->isModified());
    }
    // Either way it is not offered again.
    std::unique_ptr<TForm1> third = SecondWindow();
    third->offerRecovery();
    QCOMPARE(running.dialogs.questions.size(), 1);
}

void ProjectTest::unreadableLeftBehindIsSetAside_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: a file over the size limit
    QTest::addColumn<QString>("reason");
    QTest::newRow("not json") << QByteArray("{\"format\": ]") << U(u8"不是有效的 JSON");
    QTest::newRow("not a layout") << QByteArray(R"({"format": "other", "version": 1})")
                                  << U(u8"不是 MIDP 屏幕布局");
    QTest::newRow("newer version") << QByteArray(R"({"format": "midp-screen-layout",
        "version": 3, "screen": {"width": 240, "height": 320}})")
                                   << U(u8"版本 3");
    QTest::newRow("over the cap") << QByteArray() << QStringLiteral("136 MB");
    // Once a recovered layout this large crashed the window, and was offered again each start.
    QTest::newRow("past the pictures of a layout")
        << CrowdedLayout() << QString::number(LayoutState::kMaxPictures);
}

// Puts an unreadable recovery file beside a readable one in a private data folder. The unreadable
// file is renamed with ".unreadable" appended, its bytes unchanged, and named once with its
// reason, while the readable one is still offered and restored. A later start sees neither the
// renamed file nor any message about it.
void ProjectTest::unreadableLeftBehindIsSetAside() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // Declared first, so it is destroyed last, after every window below.
    const OwnDataFolder data;
    const QString folder = RecoveryStore::DefaultFolder();
    QVERIFY(QDir().mkpath(folder));
    const QString bad = folder + QStringLiteral("/1-dead.midplayout");
    {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (bytes.isEmpty())
            QVERIFY(file.resize(kProjectFileLimit + 1)); // sparse: costs no disk
        else
            file.write(bytes);
    }
    const QByteArray badBytes = ReadAll(bad);
    // Beside it, one that reads: it is still offered.
    ProjectDocument good;
    good.screenWidth = 176;
    good.screenHeight = 208;
    {
        QFile file(folder + QStringLiteral("/2-dead.midplayout"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ProjectJson(good));
    }

    auto shown = std::make_unique<ShownForm>();
    shown->dialogs.reply(U(u8"是"));
    shown->form->offerRecovery();
    QCOMPARE(shown->dialogs.messages.size(), 1);
    const QString message = shown->dialogs.messages.first();
    const QString kept = bad + QStringLiteral(".unreadable");
    QVERIFY2(message.contains(kept), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(!QFile::exists(bad));
    QVERIFY(ReadAll(kept) == badBytes);
    QCOMPARE(shown->dialogs.questions.size(), 1);
    QCOMPARE(LayoutSummary(*shown->form), QStringLiteral("176x208"));

    // The next start meets it no more, and says nothing of it.
    shown.reset();
    ShownForm next;
    next.form->offerRecovery();
    QCOMPARE(next.dialogs.messages, QStringList());
    QCOMPARE(next.dialogs.questions, QStringList());
    QVERIFY(ReadAll(kept) == badBytes);
}

// A plain file sits where the recovery folder should be made. The first failed write is reported
// once and later writes fail silently. Once the file is removed, a write succeeds and leaves
// exactly one recovery file.
void ProjectTest::unwritableRecoveryFolderIsSaidOnce() {
    const OwnDataFolder data;
    // A file where the folder should be: not even root can write into it.
    const QString blocker = data.dir.filePath(QStringLiteral("midp-designer"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Session s;
    s.import({5, 5});
    QTRY_COMPARE(s.shown.dialogs.messages.size(), 1);
    QVERIFY2(s.shown.dialogs.messages.first().contains(RecoveryStore::DefaultFolder()),
             qPrintable(s.shown.dialogs.messages.first()));
    // Every later try fails as well, without a word.
    for (int x : {40, 41}) {
        s.f.ScrollBar3->setValue(x);
        QVERIFY(!s.f.project()->writeRecovery());
    }
    QCOMPARE(s.shown.dialogs.messages.size(), 1);

    // Once the folder can be made, the layout is kept again.
    QVERIFY(QFile::remove(blocker));
    s.f.ScrollBar3->setValue(42);
    QVERIFY(s.f.project()->writeRecovery());
    QCOMPARE(QDir(RecoveryStore::DefaultFolder())
                 .entryList({QStringLiteral("*.midplayout")}, QDir::Files)
                 .size(),
             1);
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
}

// What a control shows that the layout or the user can change.
QString ControlState(QWidget* widget) {
    QString state = widget->objectName() + QLatin1Char(' ') +
                    QStringLiteral("%1,%2 %3x%4 ")
                        .arg(widget->x())
                        .arg(widget->y())
                        .arg(widget->width())
                        .arg(widget->height());
    if (auto* label = qobject_cast<QLabel*>(widget))
        state += label->text();
    else if (auto* slider = qobject_cast<QScrollBar*>(widget))
        state += QString::number(slider->value());
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        state += line->text();
    else if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        state += box->toPlainText();
    return state;
}

// Collects the named children of the content area in findChildren order. Unnamed widgets are left
// out, since they may lack a stable name to match on between two windows.
QStringList ControlStates(TForm1& f) {
    QStringList states;
    for (QWidget* widget : f.content()->findChildren<QWidget*>()) {
        // The pointer's position line follows the pointer, not the layout.
        if (!widget->objectName().isEmpty() && widget != f.Label5)
            states << ControlState(widget);
    }
    return states;
}

// A layout that has been edited, renamed, resized and had its texts generated, then cleared with
// the discard answer, must match a new window control for control and pixel for pixel. It must
// also name its next import like a fresh window's first.
void ProjectTest::newLayoutIsAFreshStart() {
    ShownForm fresh;
    Session s;
    s.import({30, 20}, "a.png");
    s.f.ScrollBar3->setValue(40);
    s.import({10, 12}, "b.png");
    s.f.Edit1->setText(QStringLiteral("hero"));
    s.f.Button6->click();
    ScreenSize(s);
    s.f.Button2->click();
    s.f.Button9->click();
    s.shown.dialogs.reply(U(u8"不保存"));
    s.f.newLayoutAction->trigger();

    QCOMPARE(ControlStates(s.f), ControlStates(*fresh.form));
    QCOMPARE(LayoutSummary(s.f), LayoutSummary(*fresh.form));
    QCOMPARE(s.f.layout().loadedCount(), 0);
    QCOMPARE(GrabContent(s.f, QRect(0, 0, 800, 600)),
             GrabContent(*fresh.form, QRect(0, 0, 800, 600)));
    QVERIFY(!s.f.isModified());
    // The next import is named as a fresh window's first.
    s.import({4, 4}, "c.png");
    QCOMPARE(s.f.layout().images().front()->Name(), std::string("gameImg_0"));
}

// Opening another project must clear the two text boxes and reset the loaded-count and
// selected-index labels. Later edits of the opened layout must leave the regenerated text alone.
void ProjectTest::openedLayoutShowsItsOwnTextsAndCounters() {
    Session s;
    for (const char* name : {"p0.png", "p1.png", "p2.png", "p3.png"})
        WriteFile(s.dir, QLatin1String(name), PictureBytes("png", {8, 8}, Qt::red));
    const QString project = WriteFile(s.dir, QStringLiteral("four.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "p0.png", "x": 0, "y": 0}, {"file": "p1.png", "x": 9, "y": 0},
                     {"file": "p2.png", "x": 18, "y": 0}, {"file": "p3.png", "x": 27, "y": 0}]})");
    s.import({30, 20}, "other.png");
    s.f.Button2->click();
    s.f.Button9->click();
    QVERIFY(!s.f.Memo1->toPlainText().isEmpty());
    s.shown.dialogs.reply(U(u8"不保存"));
    Open(s.shown, project);
    QCOMPARE(s.f.layout().images().size(), std::size_t(4));
    // The boxes described the other layout; saving them now would save its texts.
    QCOMPARE(s.f.Memo1->toPlainText(), QString());
    QCOMPARE(s.f.txt_GameCanvasCode->toPlainText(), QString());
    QCOMPARE(s.f.Label6->text(), U(u8"已加载图片数 : 4 "));
    QCOMPARE(s.f.Label7->text(), U(u8"选定的图片索引 :  "));
    // Edits of the same layout keep what the boxes hold.
    s.f.Button2->click();
    const QString text = s.f.Memo1->toPlainText();
    // An import in the same layout must not change Memo1's text.
    s.import({5, 5}, "more.png");
    QCOMPARE(s.f.Memo1->toPlainText(), text);
}

QTEST_MAIN(ProjectTest)
#include "project_test.moc"

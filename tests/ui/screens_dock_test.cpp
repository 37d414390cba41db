// The screens dock on a project of its own, without the window.
#include "screens_dock.h"

#include "app_font.h"
#include "game_project.h"
#include "layout_document.h"
#include "qt_text.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Pairs a GameProject with a ScreensDock that has no parent widget, bound to the project and shown
// at 320x600. The project is declared first, so it is built before the dock that points to it and
// destroyed after it.
struct DockSession {
    GameProject project;
    ScreensDock dock{nullptr};

    DockSession() {
        dock.setProject(&project);
        dock.resize(320, 600);
        dock.show();
    }

    // The list's row texts in row order. Set against screens(), the project's names in project
    // order, this shows whether the list follows the project.
    QStringList rows() const {
        QStringList names;
        for (int row = 0; row < dock.list->count(); ++row)
            names << dock.list->item(row)->text();
        return names;
    }
    QStringList screens() const {
        QStringList names;
        for (int i = 0; i < project.count(); ++i)
            names << project.screen(i)->screenName();
        return names;
    }
    // Types a name into the current row, as the in-place editor leaves it.
    void typeName(const QString& name) { dock.list->item(project.currentIndex())->setText(name); }
    // What a drop of row from before row to does to the list's model.
    void drag(int from, int to) {
        // moveRow counts the destination before the move, as a drop does. In three rows, moving 0
        // to 3 puts the first row last, and moving 2 to 0 puts the last row first.
        QVERIFY(dock.list->model()->moveRow(QModelIndex(), from, QModelIndex(), to));
    }
    QImage thumbnail(int row) const {
        // The icon drawn at kThumbnailSize and turned into an image for pixel checks.
        return dock.list->item(row)->icon().pixmap(ScreensDock::kThumbnailSize).toImage();
    }
    // A picture covering the current screen, imported as one step.
    void cover(const QTemporaryDir& dir, QColor colour) {
        // The picture is as large as the current screen and is saved under the colour's hex name,
        // for example 0000ff.png for blue. The StepScope lives until the function returns, so the
        // import is one undo step that a later undo() takes back.
        LayoutDocument* screen = project.current();
        QImage image(screen->layout().screenWidth(), screen->layout().screenHeight(),
                     QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir.filePath(colour.name().mid(1) + QStringLiteral(".png"));
        QVERIFY(image.save(path, "png"));
        std::optional<std::vector<ShownPicture>> read = ReadPictureFiles({path});
        // Exactly one picture must be read, and it must be usable, before it is moved into the
        // import.
        QVERIFY(read && read->size() == 1 && read->front().ok);
        const StepScope step(screen, QStringLiteral("import"));
        screen->importPicture(path, std::move(read->front()));
    }
};

// The colour at the middle pixel, which a picture covering the whole screen decides in its
// thumbnail.
QColor Centre(const QImage& image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class ScreensDockTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void verbsAndUndoKeepTheListInProjectOrder();
    void refusedNamesLeaveTheOldOne();
    void renameButtonEditsInPlace();
    void clickKeyAndDoubleClickSwitch();
    void classFieldsRefuseOrApply_data();
    void classFieldsRefuseOrApply();
    void onlyTheChangedScreensThumbnailIsDrawnAgain();
    void f2RightAfterAddingNamesTheNewScreen_data();
    void f2RightAfterAddingNamesTheNewScreen();
    void aClassNameTypedWithoutReturnGoesToItsScreen();
    void aReasonMovesNoRow();
    void aDraggedRowStreamsWithoutAWarning();
    void addingStopsAtTheScreensAFileHolds();
};

// Runs a table of steps and checks each one. The checks cover the names in the project and the
// list, the current index in both, the screen behind each row, Remove being enabled only while
// more than one screen exists, the undo text, and whether undo and redo are enabled as the
// project's screen history says. Removing the only screen left changes nothing and adds no step,
// so the undo text still names the last removal. After the table, undoing everything returns to
// the single first screen, with redo offering the first add.
void ScreensDockTest::verbsAndUndoKeepTheListInProjectOrder() {
    DockSession s;
    const QString one = U(u8"屏幕1"), two = U(u8"屏幕2"), copy = U(u8"屏幕2 副本1"),
                  menu = U(u8"菜单");
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList names;
        int current;
        QString undoText;
    };
    const std::vector<Step> steps{
        {"start", [] {}, {one}, 0, U(u8"撤销")},
        {"add", [&] { s.dock.addButton->click(); }, {one, two}, 1, U(u8"撤销 添加屏幕")},
        {"duplicate",
         [&] { s.dock.duplicateButton->click(); },
         {one, two, copy},
         2,
         U(u8"撤销 复制屏幕")},
        {"rename", [&] { s.typeName(menu); }, {one, two, menu}, 2, U(u8"撤销 重命名屏幕")},
        // The current screen stays current wherever it goes.
        {"drag last to first", [&] { s.drag(2, 0); }, {menu, one, two}, 0, U(u8"撤销 移动屏幕")},
        {"drag first to last", [&] { s.drag(0, 3); }, {one, two, menu}, 2, U(u8"撤销 移动屏幕")},
        {"drag middle down", [&] { s.drag(1, 3); }, {one, menu, two}, 1, U(u8"撤销 移动屏幕")},
        {"remove", [&] { s.dock.removeButton->click(); }, {one, two}, 1, U(u8"撤销 删除屏幕")},
        {"undo remove",
         [&] { s.dock.undoButton->click(); },
         {one, menu, two},
         1,
         U(u8"撤销 移动屏幕")},
        {"undo move",
         [&] { s.dock.undoAction->trigger(); },
         {one, two, menu},
         2,
         U(u8"撤销 移动屏幕")},
        {"redo move",
         [&] { s.dock.redoButton->click(); },
         {one, menu, two},
         1,
         U(u8"撤销 移动屏幕")},
        {"remove again",
         [&] { s.dock.removeButton->click(); },
         {one, two},
         1,
         U(u8"撤销 删除屏幕")},
        {"remove down to one",
         [&] { s.dock.removeButton->click(); },
         {one},
         0,
         U(u8"撤销 删除屏幕")},
        {"the last stays", [&] { s.dock.removeButton->click(); }, {one}, 0, U(u8"撤销 删除屏幕")},
    };
    for (const Step& step : steps) {
        step.act();
        const QByteArray what(step.what);
        QVERIFY2(s.screens() == step.names,
                 what + ": " + s.screens().join(QLatin1Char(',')).toUtf8());
        QVERIFY2(s.rows() == step.names, what + ": " + s.rows().join(QLatin1Char(',')).toUtf8());
        QVERIFY2(s.project.currentIndex() == step.current, what);
        QVERIFY2(s.dock.list->currentRow() == step.current, what);
        for (int row = 0; row < s.project.count(); ++row)
            QVERIFY2(s.dock.screenAt(row) == s.project.screen(row), what);
        QVERIFY2(s.dock.removeButton->isEnabled() == (s.project.count() > 1), what);
        QVERIFY2(s.dock.undoAction->text() == step.undoText,
                 what + ": " + s.dock.undoAction->text().toUtf8());
        QVERIFY2(s.dock.undoAction->isEnabled() == s.project.screenHistory()->canUndo(), what);
        QVERIFY2(s.dock.redoAction->isEnabled() == s.project.screenHistory()->canRedo(), what);
    }
    // Taken back step by step to the start, the list follows each one.
    while (s.dock.undoAction->isEnabled()) {
        s.dock.undoAction->trigger();
        QCOMPARE(s.rows(), s.screens());
        QCOMPARE(s.dock.list->currentRow(), s.project.currentIndex());
    }
    QCOMPARE(s.rows(), QStringList{one});
    QCOMPARE(s.dock.undoAction->text(), U(u8"撤销"));
    QCOMPARE(s.dock.redoAction->text(), U(u8"重做 添加屏幕"));
}

void ScreensDockTest::refusedNamesLeaveTheOldOne() {
    DockSession s;
    s.dock.addButton->click();
    // The step count after the add; refused names must not add to it.
    const int steps = s.project.screenHistory()->count();
    struct Refusal {
        QString typed;
        QString reason; // the part of the message that tells it
    };
    // A taken name, blanks only, a slash and ".." are each refused with their own reason.
    const std::vector<Refusal> refusals{
        {U(u8"屏幕1"), U(u8"已经有叫“屏幕1”的屏幕")},
        {QStringLiteral("   "), U(u8"屏幕名不能为空")},
        {QStringLiteral("a/b"), U(u8"不能用作文件名")},
        {QStringLiteral(".."), U(u8"不能用作文件名")},
    };
    for (const Refusal& refusal : refusals) {
        s.typeName(refusal.typed);
        const QByteArray what = refusal.typed.toUtf8();
        QVERIFY2(!s.dock.nameMessage->isHidden(), what);
        QVERIFY2(s.dock.nameMessage->text().contains(refusal.reason),
                 what + ": " + s.dock.nameMessage->text().toUtf8());
        QVERIFY2(s.screens() == (QStringList{U(u8"屏幕1"), U(u8"屏幕2")}), what);
        QVERIFY2(s.rows() == s.screens(), what);
        QVERIFY2(s.project.screenHistory()->count() == steps, what);
    }
    // A good name, blanks around it dropped, takes the message away.
    s.typeName(QStringLiteral(" boss "));
    QCOMPARE(s.screens(), (QStringList{U(u8"屏幕1"), QStringLiteral("boss")}));
    QCOMPARE(s.rows(), s.screens());
    QVERIFY(s.dock.nameMessage->isHidden());
}

// After switching to the first screen, Rename opens a line editor on row 0 holding that screen's
// name. Typing over it and pressing Return renames that screen and leaves it current. QTRY_COMPARE
// keeps processing events until the new name shows.
void ScreensDockTest::renameButtonEditsInPlace() {
    DockSession s;
    s.dock.addButton->click();
    s.project.setCurrent(0);
    s.dock.renameButton->click();
    // The editor sits on the current screen's row.
    auto* editor =
        qobject_cast<QLineEdit*>(s.dock.list->indexWidget(s.dock.list->model()->index(0, 0)));
    QVERIFY(editor);
    QCOMPARE(editor->text(), U(u8"屏幕1"));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Title"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(s.screens(), (QStringList{QStringLiteral("Title"), U(u8"屏幕2")}));
    QCOMPARE(s.rows(), s.screens());
    QCOMPARE(s.project.currentIndex(), 0);
}

// With the third screen current, a click on row 0, the Down key and a double click on row 2 each
// switch the project's current screen. A switch made on the project moves the list's current row
// and leaves that row the only one selected.
void ScreensDockTest::clickKeyAndDoubleClickSwitch() {
    DockSession s;
    s.dock.addButton->click();
    s.dock.addButton->click();
    QCOMPARE(s.project.currentIndex(), 2);
    QListWidget* list = s.dock.list;
    // The centre of a row's rectangle, in the viewport coordinates the mouse events are sent in.
    const auto centre = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre(0));
    QCOMPARE(s.project.currentIndex(), 0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(s.project.currentIndex(), 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre(2));
    QCOMPARE(s.project.currentIndex(), 2);
    // Switched elsewhere, the list follows.
    s.project.setCurrent(0);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});
}

// An empty reason means the names must be applied; otherwise the shown message must contain the
// reason.
void ScreensDockTest::classFieldsRefuseOrApply_data() {
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("midlet");
    QTest::addColumn<QString>("reason"); // empty: applied

    QTest::newRow("two dots") << "game..x"
                              << "Title"
                              << "MainMid.MainMidlet" << U(u8"包名：不能含连续的“.”");
    QTest::newRow("empty class") << "game"
                                 << ""
                                 << "MainMid.MainMidlet" << U(u8"类名：名称为空");
    QTest::newRow("another screen's class") << "GUICanvas"
                                            << "GUICanvas"
                                            << "MainMid.MainMidlet" << U(u8"已经是 Java 类");
    QTest::newRow("good") << "com.game"
                          << "Title"
                          << "com.game.Start" << QString();
    QTest::newRow("good, blanks dropped") << " com.game "
                                          << "Title "
                                          << "com.game.Start" << QString();
}

// Refused names leave the screen's classes unchanged and show the reason, while the typed text
// stays; showing the screen again reloads the fields and hides the message. Applied names become
// one undo step, are shown trimmed in the fields, and leave the first screen's class alone.
// Undoing restores both the old names and the fields.
void ScreensDockTest::classFieldsRefuseOrApply() {
    QFETCH(QString, package);
    QFETCH(QString, className);
    QFETCH(QString, midlet);
    QFETCH(QString, reason);
    DockSession s;
    s.dock.addButton->click(); // a second screen, GUICanvas2 beside the first's GUICanvas
    LayoutDocument* screen = s.project.current();
    const JavaClassNames before = screen->classes();
    // Before any edit, the fields show the names of the current screen, the second one.
    QCOMPARE(s.dock.classEdit->text(), QString::fromStdString(before.className));
    QCOMPARE(s.dock.packageEdit->text(), QString::fromStdString(before.package));
    QCOMPARE(s.dock.midletEdit->text(), QString::fromStdString(before.midlet));

    s.dock.packageEdit->setText(package);
    s.dock.classEdit->setText(className);
    s.dock.midletEdit->setText(midlet);
    s.dock.applyClassesButton->click();
    if (!reason.isEmpty()) {
        QVERIFY(screen->classes() == before);
        QVERIFY(!s.dock.classMessage->isHidden());
        QVERIFY2(s.dock.classMessage->text().contains(reason),
                 s.dock.classMessage->text().toUtf8());
        // What was typed stays to be mended, until the dock shows the screen again.
        QCOMPARE(s.dock.packageEdit->text(), package);
        // Switching to the first screen and back shows the second screen again.
        s.project.setCurrent(0);
        s.project.setCurrent(1);
        QCOMPARE(s.dock.packageEdit->text(), QString::fromStdString(before.package));
        QCOMPARE(s.dock.classEdit->text(), QString::fromStdString(before.className));
        QVERIFY(s.dock.classMessage->isHidden());
        return;
    }
    // The package and class are expected trimmed; the midlet is expected as typed.
    const JavaClassNames applied{package.trimmed().toStdString(), className.trimmed().toStdString(),
                                 midlet.toStdString()};
    QVERIFY(screen->classes() == applied);
    QVERIFY(s.dock.classMessage->isHidden());
    QCOMPARE(s.dock.packageEdit->text(), QStringLiteral("com.game"));
    QCOMPARE(s.dock.undoAction->text(), U(u8"撤销 修改屏幕的类名"));
    // The first screen's names are its own.
    s.project.setCurrent(0);
    QCOMPARE(s.dock.classEdit->text(), QStringLiteral("GUICanvas"));
    s.project.setCurrent(1);
    s.dock.undoAction->trigger();
    QVERIFY(screen->classes() == before);
    QCOMPARE(s.dock.classEdit->text(), QString::fromStdString(before.className));
}

// The first screen is covered blue and two screens are added. The test then waits for row 0's
// thumbnail to turn blue and records the cache keys of rows 0 and 2; an icon whose key is
// unchanged has not been drawn again.
void ScreensDockTest::onlyTheChangedScreensThumbnailIsDrawnAgain() {
    QTemporaryDir dir;
    DockSession s;
    s.cover(dir, Qt::blue);
    s.dock.addButton->click();
    s.dock.addButton->click();
    s.project.setCurrent(1);
    QTRY_COMPARE(Centre(s.thumbnail(0)), QColor(Qt::blue));
    const QImage first = s.thumbnail(0);
    const qint64 firstKey = s.dock.list->item(0)->icon().cacheKey();
    const qint64 lastKey = s.dock.list->item(2)->icon().cacheKey();
    // The whole screen fits the box, keeping its shape: 800x600 is wider than it is tall.
    const QRect covered = [&first] {
        QRect blue;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                if (first.pixelColor(x, y) == QColor(Qt::blue))
                    blue |= QRect(x, y, 1, 1);
        return blue;
    }();
    const QByteArray size =
        QByteArray::number(covered.width()) + "x" + QByteArray::number(covered.height());
    // The covered width must come within 6 pixels of kThumbnailSize, and width to height must be
    // close to 4:3. A limit of 12 on |3w - 4h| lets the height be off by 3 pixels; for instance,
    // 120 wide by 90 tall gives 0.
    QVERIFY2(covered.width() >= ScreensDock::kThumbnailSize - 6, size);
    QVERIFY2(std::abs(covered.width() * 3 - covered.height() * 4) <= 12, size);

    // Hidden, the dock draws nothing; shown again, it draws what changed meanwhile.
    s.dock.hide();
    s.cover(dir, Qt::red);
    // Lets any pending redraw run, so the check below shows that the hidden dock really skipped
    // it.
    QCoreApplication::processEvents();
    QVERIFY(Centre(s.thumbnail(1)) != QColor(Qt::red));
    s.dock.show();
    QTRY_COMPARE(Centre(s.thumbnail(1)), QColor(Qt::red));
    // Rows 0 and 2 keep their keys, so only the covered screen's thumbnail was drawn again.
    QCOMPARE(s.dock.list->item(0)->icon().cacheKey(), firstKey);
    QCOMPARE(s.dock.list->item(2)->icon().cacheKey(), lastKey);

    // Moved, a screen takes its thumbnail along without drawing it again.
    s.drag(0, 3);
    QCOMPARE(s.dock.list->item(2)->icon().cacheKey(), firstKey);
    QCOMPARE(Centre(s.thumbnail(0)), QColor(Qt::red));
    // Undone while shown, the import is drawn away.
    s.project.setCurrent(0);
    // After the drag, the red screen is first. Undo on its own document removes the red import,
    // and the dock, still shown, redraws that row while row 2 keeps its key.
    s.project.current()->undo();
    QTRY_VERIFY(Centre(s.thumbnail(0)) != QColor(Qt::red));
    QCOMPARE(s.dock.list->item(2)->icon().cacheKey(), firstKey);
}

void ScreensDockTest::f2RightAfterAddingNamesTheNewScreen_data() {
    QTest::addColumn<bool>("duplicate");
    QTest::newRow("添加") << false;
    QTest::newRow("复制") << true;
}

// The dock must be the active window so the click and the F2 key reach it. After adding or
// duplicating, focus lies on some widget, and F2 there must open an editor that takes focus.
// Typing boss and pressing Return then names the new second screen.
void ScreensDockTest::f2RightAfterAddingNamesTheNewScreen() {
    QFETCH(bool, duplicate);
    DockSession s;
    s.dock.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.dock));
    QPushButton* button = duplicate ? s.dock.duplicateButton : s.dock.addButton;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(s.project.count(), 2);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != focused);
    QTest::keyClicks(editor, QStringLiteral("boss"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(s.screens(), (QStringList{U(u8"屏幕1"), QStringLiteral("boss")}));
    QCOMPARE(s.rows(), s.screens());
}

// Typing a class into the field and clicking another row, with no Return and no Apply, applies the
// name to the screen that was current and then loads the new current screen's names. Doing the
// same with the first screen's class name gets refused at the switch: the second screen keeps
// Boss, and a message naming the second screen stays shown.
void ScreensDockTest::aClassNameTypedWithoutReturnGoesToItsScreen() {
    DockSession s;
    s.dock.addButton->click();
    LayoutDocument* second = s.project.current();
    s.dock.classEdit->selectAll();
    QTest::keyClicks(s.dock.classEdit, QStringLiteral("Boss"));
    QTest::mouseClick(s.dock.list->viewport(), Qt::LeftButton, {},
                      s.dock.list->visualItemRect(s.dock.list->item(0)).center());
    QCOMPARE(s.project.currentIndex(), 0);
    QCOMPARE(second->classes().className, std::string("Boss"));
    QCOMPARE(s.dock.classEdit->text(),
             QString::fromStdString(s.project.screen(0)->classes().className));
    QVERIFY(s.dock.classMessage->isHidden());
    // One step of the list, undone as any other.
    QCOMPARE(s.dock.undoAction->text(), U(u8"撤销 修改屏幕的类名"));

    // A name the project refuses is not lost without a word.
    s.project.setCurrent(1);
    s.dock.classEdit->selectAll();
    QTest::keyClicks(s.dock.classEdit,
                     QString::fromStdString(s.project.screen(0)->classes().className));
    s.project.setCurrent(0);
    QCOMPARE(second->classes().className, std::string("Boss"));
    QVERIFY(!s.dock.classMessage->isHidden());
    QVERIFY2(s.dock.classMessage->text().contains(second->screenName()),
             s.dock.classMessage->text().toUtf8());
}

void ScreensDockTest::aReasonMovesNoRow() {
    DockSession s;
    s.dock.addButton->click();
    // Lets the dock finish laying itself out after the add, so the geometries recorded below are
    // settled ones.
    QTest::qWait(0);
    const QRect list = s.dock.list->geometry();
    const QRect add = s.dock.addButton->geometry();
    const QRect classes = s.dock.classEdit->geometry();
    s.typeName(U(u8"屏幕1")); // refused: that name is taken
    QVERIFY(!s.dock.nameMessage->isHidden());
    s.dock.packageEdit->setText(QStringLiteral("game..x"));
    s.dock.applyClassesButton->click();
    QVERIFY(!s.dock.classMessage->isHidden());
    // Lets any relayout the two messages cause happen before the geometries are compared. Both
    // messages must appear without moving the list, the Add button or the class field.
    QApplication::processEvents();
    QCOMPARE(s.dock.list->geometry(), list);
    QCOMPARE(s.dock.addButton->geometry(), add);
    QCOMPARE(s.dock.classEdit->geometry(), classes);
}

void ScreensDockTest::aDraggedRowStreamsWithoutAWarning() {
    DockSession s;
    // The screen is added on the project directly, and the dock must follow.
    s.project.addScreen();
    QCOMPARE(s.dock.list->count(), 2);
    // A drag puts the row's every role in its data, as a stream of values.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QVariant::save")));
    const std::unique_ptr<QMimeData> dragged(
        s.dock.list->model()->mimeData({s.dock.list->model()->index(0, 0)}));
    QVERIFY(dragged && !dragged->formats().isEmpty());
    // Dropped, the row still knows its screen.
    s.drag(0, 2);
    QCOMPARE(s.screens(), s.rows());
}

// Writes a layout file holding kMaxScreens screens of 1x1 pixels, named s0, s1 and so on, with
// classes C0, C1 and so on. Once the file is open, Add and Duplicate each leave the count at
// kMaxScreens and show a message containing 200.
void ScreensDockTest::addingStopsAtTheScreensAFileHolds() {
    QTemporaryDir dir;
    QByteArray json = R"({"format": "midp-screen-layout", "version": 2, "screens": [)";
    // A comma goes before every entry except the first.
    for (int i = 0; i < kMaxScreens; ++i)
        json += (i ? ", " : "") + QByteArray(R"({"name": "s)") + QByteArray::number(i) +
                R"(", "class": "C)" + QByteArray::number(i) +
                R"(", "screen": {"width": 1, "height": 1}, "pictures": []})";
    const QString path = dir.filePath(QStringLiteral("full.midplayout"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json + "]}");
    file.close();
    DockSession s;
    // The file is opened with ReadPictureFiles as its picture reader; it lists no pictures and
    // must report Read.
    QCOMPARE(s.project.open(path, ReadPictureFiles).status, ProjectRead::Status::Read);
    for (QPushButton* button : {s.dock.addButton, s.dock.duplicateButton}) {
        button->click();
        QCOMPARE(s.project.count(), kMaxScreens);
        QCOMPARE(s.dock.list->count(), kMaxScreens);
        QVERIFY(s.dock.nameMessage->isVisible());
        QVERIFY2(s.dock.nameMessage->text().contains(QStringLiteral("200")),
                 qPrintable(s.dock.nameMessage->text()));
    }
}

QTEST_MAIN(ScreensDockTest)
#include "screens_dock_test.moc"

/*
 * Tests how the window handles a selection of pictures: removing, duplicating and nudging it by
 * key, showing its primary picture in the form, aligning and distributing it, hiding and locking
 * pictures, and which edit commands it enables. Most tests build a ThreeSession and pick pictures
 * by their index in import order through Pictures, then check positions, the history index and the
 * picture widgets. Pointer tests send events to the window handle, so they map content points with
 * InWindow first. Outputs are compared as raw file bytes read back with ReadAll.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "layers_dock.h"
#include "picture_control.h"
#include "picture_layer.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

namespace {

// Events sent to the window handle take positions in the form's coordinates, so a point on the
// content widget is mapped into the form before it is pressed or moved.
QPoint InWindow(TForm1& f, QPoint contentPos) {
    return f.content()->mapTo(&f, contentPos);
}

QPoint Position(const PlacedImage& image) {
    return {image.Left(), image.Top()};
}

// A file that cannot be opened reads as the marker "<missing>" rather than as empty, so a test can
// tell a missing output apart from an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Indices follow import order and are kept in the order given; the order matters because the last
// picture given becomes the primary (see theFormShowsThePrimaryPicture).
std::vector<PlacedImage*> Pictures(TForm1& f, std::initializer_list<std::size_t> indices) {
    std::vector<PlacedImage*> pictures;
    for (const std::size_t index : indices)
        pictures.push_back(f.layout().images().at(index).get());
    return pictures;
}

// Three pictures of 20x20: a at 10,10, b at 40,10 and c at 100,10, c selected.
struct ThreeSession : Session {
    // Each import is placed at 0,0 (after undoing the moves in the last test, the widgets are back
    // at 0,0), so every picture is placed at its x right after it is imported.
    ThreeSession() {
        for (const auto& [name, x] : {std::pair{"a.png", 10}, {"b.png", 40}, {"c.png", 100}}) {
            PlacedImage& image = import({20, 20}, name);
            f.document()->placePicture(&image, x, 10);
        }
    }
    // Returns the picture by its place in the layout, which is import order while nothing is
    // removed.
    PlacedImage& at(std::size_t index) { return *f.layout().images().at(index); }
};

} // namespace

class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void removalTakesEverySelectedPictureInOneStep_data();
    void removalTakesEverySelectedPictureInOneStep();
    void aTextBoxKeepsItsOwnKeys();
    void theFormShowsThePrimaryPicture();
    void alignAndDistributeAreOneStepEach();
    void aRefusedMoveShowsWhyAndMovesNothing();
    void aHiddenPictureIsNotDrawnButStaysInEveryOutput();
    void thePointerPassesThroughALockedPicture();
    void theCommandsFollowTheSelection();
    void nudgesMoveTheSelectionAndLeaveLockedPicturesAlone();
    void manyPicturesMovedTogetherFollowByTheTurnsEnd();
};

// Both rows must leave the same result: one history step for the whole selection.
void SelectionTest::removalTakesEverySelectedPictureInOneStep_data() {
    QTest::addColumn<bool>("byKey"); // Delete with the focus on the form, else 移除选定图
    QTest::newRow("Delete") << true;
    QTest::newRow("移除选定图") << false;
}

void SelectionTest::removalTakesEverySelectedPictureInOneStep() {
    QFETCH(bool, byKey);
    ThreeSession s;
    // The history index is read, not the count, so the check counts steps from the current place
    // in the history.
    const int steps = s.f.history()->index();
    s.f.document()->activatePictures(Pictures(s.f, {0, 2}));
    if (byKey) {
        // The Delete shortcut only reaches the form in an active window; the focus goes to a
        // button, since a text box keeps the key for itself (next test).
        s.f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.f));
        s.f.Button9->setFocus();
        QTest::keyClick(s.f.Button9, Qt::Key_Delete);
    } else {
        QTest::mouseClick(s.f.btn_removeImg, Qt::LeftButton);
    }
    QCOMPARE(s.f.layout().images().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(s.at(0).Hint()), QStringLiteral("b"));
    QCOMPARE(s.f.content()->findChildren<PictureControl*>().size(), 1);
    QCOMPARE(s.f.history()->index(), steps + 1);
    // One undo brings back both a and c, each with its own widget, and c at its old 100,10.
    s.f.undoTriggered();
    QCOMPARE(s.f.layout().images().size(), std::size_t(3));
    QCOMPARE(Position(s.at(2)), QPoint(100, 10));
    QVERIFY(s.f.controlOf(&s.at(0)) && s.f.controlOf(&s.at(2)));
}

void SelectionTest::aTextBoxKeepsItsOwnKeys() {
    ThreeSession s;
    s.f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.f));
    s.f.Edit1->setFocus();
    s.f.Edit1->setText(QStringLiteral("hero"));
    // With the cursor before "h", Delete removes that letter, which gives "ero".
    s.f.Edit1->setCursorPosition(0);
    // Delete takes a character of the box, Ctrl+D no picture is duplicated.
    QTest::keyClick(s.f.Edit1, Qt::Key_Delete);
    QTest::keyClick(s.f.Edit1, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("ero"));
    QCOMPARE(s.f.layout().images().size(), std::size_t(3));
    // Elsewhere in the form the keys are the menu's.
    s.f.Button9->setFocus();
    // Ctrl+D duplicates the selection, so the count goes from 3 to 4; Delete then brings it back
    // to 3.
    QTest::keyClick(s.f.Button9, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(s.f.layout().images().size(), std::size_t(4));
    QTest::keyClick(s.f.Button9, Qt::Key_Delete);
    QCOMPARE(s.f.layout().images().size(), std::size_t(3));
}

void SelectionTest::theFormShowsThePrimaryPicture() {
    ThreeSession s;
    // The last picture given is the primary, b: the form shows its X of 40 and its slider stands
    // at 40.
    s.f.document()->activatePictures(Pictures(s.f, {2, 0, 1}));
    QCOMPARE(s.f.layout().selectedImage(), &s.at(1));
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("b"));
    QCOMPARE(s.f.Label3->text(), QStringLiteral("X 40   "));
    QCOMPARE(s.f.ScrollBar3->value(), 40);
    // Shown without moving any of them, and all three stay selected.
    QCOMPARE(Position(s.at(0)), QPoint(10, 10));
    QCOMPARE(Position(s.at(2)), QPoint(100, 10));
    QCOMPARE(s.f.layout().selection().size(), std::size_t(3));
    // A rename in the form names the primary picture alone.
    s.f.Edit1->setText(QStringLiteral("hero"));
    // Button6 applies the text of Edit1 to the primary picture only; a keeps its name.
    s.f.Button6->click();
    QCOMPARE(QString::fromStdString(s.at(1).Hint()), QStringLiteral("hero"));
    QCOMPARE(QString::fromStdString(s.at(0).Hint()), QStringLiteral("a"));
}

void SelectionTest::alignAndDistributeAreOneStepEach() {
    ThreeSession s;
    // Moving b down to y 30 gives it the lowest bottom edge, 30+20=50; aligning bottoms then puts
    // every top at 50-20=30.
    s.f.document()->placePicture(&s.at(1), 40, 30);
    s.f.document()->activatePictures(Pictures(s.f, {0, 1, 2}));
    const int steps = s.f.history()->index();
    s.f.editActions.align.at(5)->trigger(); // 底端对齐
    for (const std::size_t i : {0, 1, 2})
        QCOMPARE(s.at(i).Top(), 30);
    QCOMPARE(s.f.history()->index(), steps + 1);
    // a at 10, c at 100: b between them with equal gaps of 25.
    s.f.editActions.distributeHorizontally->trigger();
    QCOMPARE(s.at(1).Left(), 55);
    QCOMPARE(s.f.history()->index(), steps + 2);
    // The form shows where the primary went.
    QCOMPARE(s.f.Label4->text(), QStringLiteral("Y 30   "));
    // Two undos undo the distribute and then the align, so b is back at 40,30 and a at 10,10.
    s.f.undoTriggered();
    s.f.undoTriggered();
    QCOMPARE(Position(s.at(1)), QPoint(40, 30));
    QCOMPARE(Position(s.at(0)), QPoint(10, 10));
}

void SelectionTest::aRefusedMoveShowsWhyAndMovesNothing() {
    ThreeSession s;
    // c reaches the last place of a short: its right edge lines the others up past it.
    s.f.document()->placePicture(&s.at(2), 32767, 10);
    PlacedImage& wide = s.import({100, 10}, "wide.png");
    s.f.document()->placePicture(&wide, 32767 - 50, 40);
    s.f.document()->activatePictures({&s.at(2), &wide});
    const int steps = s.f.history()->index();
    // Aligning right edges to wide's 32717+100=32817 would put c at 32817-20=32797, past 32767.
    // The whole step is refused: a message names the limit, neither picture moves and no step is
    // recorded.
    s.f.editActions.align.at(2)->trigger(); // 右对齐
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
    QVERIFY2(s.shown.dialogs.messages.first().contains(QStringLiteral("32767")),
             qPrintable(s.shown.dialogs.messages.first()));
    QCOMPARE(s.shown.dialogs.titles.last(), U(u8"右对齐"));
    QCOMPARE(Position(s.at(2)), QPoint(32767, 10));
    QCOMPARE(Position(wide), QPoint(32767 - 50, 40));
    QCOMPARE(s.f.history()->index(), steps);
}

void SelectionTest::aHiddenPictureIsNotDrawnButStaysInEveryOutput() {
    ThreeSession s;
    // The lambda queues each file dialog's answer before the click that opens that dialog, then
    // reads back the text, Java and image outputs written under one base name.
    QTest::mouseClick(s.f.Button1, Qt::LeftButton); // a 240x320 screen
    const auto outputs = [&s](const QString& stem) {
        QTest::mouseClick(s.f.Button2, Qt::LeftButton);
        QTest::mouseClick(s.f.Button9, Qt::LeftButton);
        const QString base = s.dir.filePath(stem);
        s.shown.dialogs.answer(base);
        QTest::mouseClick(s.f.Button3, Qt::LeftButton);
        s.shown.dialogs.answer(base);
        QTest::mouseClick(s.f.btn_SaveCode, Qt::LeftButton);
        s.shown.dialogs.answer(base);
        QTest::mouseClick(s.f.Button8, Qt::LeftButton);
        return QList<QByteArray>{ReadAll(base + QStringLiteral(".txt")),
                                 ReadAll(base + QStringLiteral(".java")),
                                 ReadAll(base + U(u8"效果图.jpg"))};
    };
    const QList<QByteArray> shown = outputs(QStringLiteral("shown"));
    // The point 45,15 lies inside b (40..60 by 10..30), so it shows b's red while b is visible.
    QCOMPARE(GrabContent(s.f, QRect(45, 15, 1, 1)).pixelColor(0, 0), QColor(Qt::red));

    s.f.document()->activatePictures(Pictures(s.f, {1}));
    s.f.editActions.hide->trigger();
    QVERIFY(s.at(1).Hidden());
    QVERIFY(s.f.editActions.hide->isChecked());
    // The form no longer draws b: the screen's white shows where it stands.
    QCOMPARE(GrabContent(s.f, QRect(45, 15, 1, 1)).pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(!s.f.controlOf(&s.at(1))->isVisible());
    const QList<QByteArray> hidden = outputs(QStringLiteral("hidden"));
    // Hiding changes what the form draws but not the saved outputs: each of the three files must
    // be present, not empty, and equal byte for byte.
    for (int i = 0; i < shown.size(); ++i) {
        QVERIFY(!shown[i].isEmpty() && shown[i] != "<missing>");
        QVERIFY2(hidden[i] == shown[i], qPrintable(QString::number(i)));
    }
    s.f.undoTriggered();
    QVERIFY(!s.at(1).Hidden());
    QCOMPARE(GrabContent(s.f, QRect(45, 15, 1, 1)).pixelColor(0, 0), QColor(Qt::red));
}

void SelectionTest::thePointerPassesThroughALockedPicture() {
    Session s;
    // b lies over a where they meet; b is locked.
    PlacedImage& a = s.import({40, 40}, "a.png");
    PlacedImage& b = s.import({40, 40}, "b.png");
    s.f.document()->placePicture(&b, 20, 20);
    s.f.document()->activatePictures({&b});
    s.f.editActions.lock->trigger();
    QVERIFY(b.Locked());
    // A press where both lie takes a, and the drag moves a alone.
    QTest::mousePress(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {30, 30}));
    QCOMPARE(s.f.layout().selectedImage(), &a);
    QTest::mouseMove(s.f.windowHandle(), InWindow(s.f, {60, 30}));
    QTest::mouseRelease(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {60, 30}));
    QCOMPARE(a.Left(), 60);
    QCOMPARE(Position(b), QPoint(20, 20));
    // Over b alone the pointer finds nothing to take.
    QTest::mousePress(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {22, 55}));
    QTest::mouseMove(s.f.windowHandle(), InWindow(s.f, {150, 150}));
    QTest::mouseRelease(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {150, 150}));
    QCOMPARE(Position(b), QPoint(20, 20));
    QCOMPARE(s.f.layout().selectedImage(), &a);
    // Unlocked, it takes the pointer again.
    s.f.document()->activatePictures({&b});
    s.f.editActions.lock->trigger();
    // Once unlocked, b's widget is again the topmost child at the point where both pictures lie.
    QCOMPARE(s.f.content()->childAt(30, 30), s.f.controlOf(&b));
}

void SelectionTest::theCommandsFollowTheSelection() {
    ThreeSession s;
    const EditActions& edit = s.f.editActions;
    // These need at least one selected picture. Paste does not depend on the selection, align
    // needs two pictures and distribute needs three.
    const QList<QAction*> onSelection = {edit.copy,   edit.cut,  edit.duplicate,
                                         edit.remove, edit.hide, edit.lock};
    s.f.document()->activatePictures({});
    for (QAction* action : onSelection)
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QVERIFY(edit.paste->isEnabled());
    QVERIFY(!edit.alignMenu->menuAction()->isEnabled());
    s.f.document()->activatePictures(Pictures(s.f, {0, 1}));
    for (QAction* action : onSelection)
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    QVERIFY(edit.alignMenu->menuAction()->isEnabled());
    QVERIFY(!edit.distributeHorizontally->isEnabled());
    s.f.document()->activatePictures(Pictures(s.f, {0, 1, 2}));
    QVERIFY(edit.distributeHorizontally->isEnabled());
    QVERIFY(edit.distributeVertically->isEnabled());
    // Each is in the 编辑 menu, with its key.
    const QList<QAction*> menu = s.f.editMenu->actions();
    for (QAction* action :
         onSelection + QList<QAction*>{edit.paste, edit.distributeHorizontally,
                                       edit.distributeVertically, edit.alignMenu->menuAction()})
        QVERIFY2(menu.contains(action), qPrintable(action->text()));
    QCOMPARE(edit.copy->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(edit.cut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QCOMPARE(edit.paste->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(edit.duplicate->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QCOMPARE(edit.remove->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(edit.align.size(), 6);
}

void SelectionTest::nudgesMoveTheSelectionAndLeaveLockedPicturesAlone() {
    ThreeSession s;
    s.f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.f));
    s.f.Button9->setFocus();
    // Each Ctrl+Right moves the selection one pixel right as one history step.
    const auto nudge = [&s] { QTest::keyClick(s.f.Button9, Qt::Key_Right, Qt::ControlModifier); };
    s.f.document()->activatePictures(Pictures(s.f, {0, 1}));
    const int steps = s.f.history()->index();
    nudge();
    QCOMPARE(Position(s.at(0)), QPoint(11, 10));
    QCOMPARE(Position(s.at(1)), QPoint(41, 10));
    QCOMPARE(Position(s.at(2)), QPoint(100, 10));
    QCOMPARE(s.f.history()->index(), steps + 1);
    // b stays selected but is now locked, so the next nudge moves a alone.
    s.f.document()->setPictureLocked(&s.at(1), true);
    nudge();
    QCOMPARE(Position(s.at(0)), QPoint(12, 10));
    QCOMPARE(Position(s.at(1)), QPoint(41, 10));
    // Alone and locked, it stays too.
    s.f.document()->activatePictures(Pictures(s.f, {1}));
    nudge();
    QCOMPARE(Position(s.at(1)), QPoint(41, 10));
}

void SelectionTest::manyPicturesMovedTogetherFollowByTheTurnsEnd() {
    Session s;
    const QString path =
        WriteFile(s.dir, QStringLiteral("t.png"), PictureBytes("png", {4, 4}, Qt::red));
    std::vector<PlacedImage*> all;
    // Twenty more pictures than PictureLayer::kMovesAtOnce, so one move goes past what the widgets
    // follow at once. The first widget follows at once and the rest follow later, which
    // QTRY_VERIFY waits for.
    for (int i = 0; i < PictureLayer::kMovesAtOnce + 20; ++i)
        all.push_back(s.f.importFile(path));
    const auto followed = [&s, &all] {
        return std::all_of(all.begin(), all.end(), [&s](const PlacedImage* image) {
            return s.f.controlOf(image)->pos() == Position(*image);
        });
    };
    s.f.document()->activatePictures(all);
    // The move is expected to come back with an empty result.
    QVERIFY(s.f.document()->moveSelection(7, 3).isEmpty());
    QCOMPARE(s.f.controlOf(all.front())->pos(), QPoint(7, 3));
    QTRY_VERIFY(followed());
    // A lone picture follows at once, as the form's own drag and sliders need.
    s.f.document()->placePicture(all.back(), 50, 60);
    QCOMPARE(s.f.controlOf(all.back())->pos(), QPoint(50, 60));
    QCOMPARE(s.f.content()->childAt(51, 61), s.f.controlOf(all.back()));
    // Undone, every picture goes back.
    s.f.undoTriggered();
    s.f.undoTriggered();
    QTRY_VERIFY(followed());
    QCOMPARE(s.f.controlOf(all.back())->pos(), QPoint(0, 0));
}

QTEST_MAIN(SelectionTest)
#include "selection_test.moc"

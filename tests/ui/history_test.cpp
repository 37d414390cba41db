/*
 * Checks that each user action in the layout editor becomes exactly one undo step, that undo puts
 * back everything the step changed and that redo reapplies it. It also checks how the history
 * meets saving, opening, slider runs, the text box, drags and removed pictures. Capture reduces
 * the form to a Shown value, and HistorySession builds the two-picture starting state. The rows of
 * Steps drive eachStepUndoesAndRedoes, which compares captures taken before, after, undone and
 * redone. Keys and mouse events go through the window handle, so each one reaches whichever widget
 * has focus, as a user's would.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "layers_dock.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <QUrl>
#include <functional>

namespace {

// Everything a step may change: the pictures bottom first, the counter, the screen, the
// selection and the panel that shows it, and both outputs and the snapshot.
struct Shown {
    // One line per picture, bottom first, then a line with the counter, the screen size and the
    // selected picture's hint.
    QString layout;
    // The labels, slider values and edit text, joined with '|' in a fixed order, so a comparison
    // is positional.
    QString panel;
    QByteArray coordinates;
    QImage shot;

    // Used only to prove that an action changed something; the tests compare fields one by one so
    // that a failure names the part that differs.
    bool operator==(const Shown&) const = default;
};

// Reads the state through the same accessors and widgets a user would see, so a step that updates
// the record but not its widget still shows up as a difference.
Shown Capture(TForm1& f) {
    QStringList parts;
    for (const auto& image : f.layout().images()) {
        // A picture with no widget yields a null control, and its line then reads WIDGET WRONG,
        // since the verdict needs a control.
        PictureControl* control = f.controlOf(image.get());
        // The widget shows the picture where the record says, with its pixels.
        const QImage pixels = control ? control->grab().toImage() : QImage();
        // For example, a at 40,50 with a red widget placed there reads "a#<tag>@40,50:10x10
        // shown"; a widget left at its old position reads WIDGET WRONG.
        parts << QStringLiteral("%1#%2@%3,%4:%5x%6 %7")
                     .arg(QString::fromStdString(image->Hint()))
                     .arg(image->Tag())
                     .arg(image->Left())
                     .arg(image->Top())
                     .arg(image->Width())
                     .arg(image->Height())
                     .arg(control && control->pos() == QPoint(image->Left(), image->Top()) &&
                                  (pixels.isNull() || pixels.pixelColor(0, 0) == Qt::red)
                              ? QStringLiteral("shown")
                              : QStringLiteral("WIDGET WRONG"));
    }
    // With nothing selected the line ends in "-".
    const PlacedImage* selected = f.layout().selectedImage();
    parts << QStringLiteral("n%1 screen %2x%3 selected %4")
                 .arg(f.layout().loadedCount())
                 .arg(f.layout().screenWidth())
                 .arg(f.layout().screenHeight())
                 .arg(selected ? QString::fromStdString(selected->Hint()) : QStringLiteral("-"));
    const QString panel = QStringList{f.Label1->text(),
                                      f.Label2->text(),
                                      QString::number(f.ScrollBar1->value()),
                                      QString::number(f.ScrollBar2->value()),
                                      f.Label3->text(),
                                      f.Label4->text(),
                                      f.Label6->text(),
                                      f.Label7->text(),
                                      QString::number(f.ScrollBar3->value()),
                                      QString::number(f.ScrollBar4->value()),
                                      f.Edit1->text()}
                              .join(QLatin1Char('|'));
    return {parts.join(QLatin1Char('\n')), panel,
            QByteArray::fromStdString(f.coordinateFile().bytes), f.screenShot()};
}

// QTest window events take positions in the window, so content points are mapped through the form
// before they are sent.
QPoint InWindow(TForm1& f, QPoint contentPos) {
    return f.content()->mapTo(&f, contentPos);
}

void Key(TForm1& f, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Sent to the window rather than to a widget, so the focused widget gets the first chance at
    // the key, which textBoxKeepsItsOwnUndo relies on.
    QTest::keyClick(f.windowHandle(), key, modifiers);
}

void Undo(TForm1& f) {
    Key(f, Qt::Key_Z, Qt::ControlModifier);
}

// Matches the whole text exactly and returns null if no action matches; callers dereference the
// result unchecked.
QAction* ActionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Clicks a button of the content, scrolling it into view and back.
void Click(TForm1& f, QWidget* button) {
    QScrollArea* area = f.findChild<QScrollArea*>();
    // A button outside the viewport could not be clicked, so the area is scrolled to show it
    // first.
    area->ensureWidgetVisible(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // Scrolled back to the origin so that the scroll position never shows up as a difference
    // between two captures.
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
}

// a (10x10 at 40,50) under b (6x4 at 0,0, selected, the sliders at 0, 0), both red.
struct HistorySession : Session {
    HistorySession() {
        // Shown so that its table has rows to check after each step.
        f.layersDock->show();
        import({10, 10}, "a.png");
        // a is selected at this point, so the X and Y sliders place it at 40,50.
        f.ScrollBar3->setValue(40);
        f.ScrollBar4->setValue(50);
        import({6, 4}, "b.png");
        // b is now the selected picture, so resetting the sliders puts it at 0,0.
        f.ScrollBar3->setValue(0);
        f.ScrollBar4->setValue(0);
        // Focus away from the sliders, so later arrow keys and Ctrl+Z go to the form's shortcuts
        // instead of a slider.
        f.Button1->setFocus();
    }
};

struct StepCase {
    const char* title;
    // Compared exactly with the undo action's text after the step.
    QString undoText; // the 撤销 entry after the action
    std::function<void(HistorySession&)> action;
    // Runs before the first capture, so its changes are neither a step nor part of the difference;
    // the rename needs text in Edit1.
    std::function<void(HistorySession&)> prepare = {}; // what comes before, not a step
};

void Drop(HistorySession& s, const QStringList& names, QPoint at) {
    QList<QUrl> urls;
    // A name starting with "broken" gets bytes that are no picture; every other name gets a 3x3
    // red PNG.
    for (const QString& name : names)
        urls << QUrl::fromLocalFile(WriteFile(s.dir, name,
                                              name.startsWith(QLatin1String("broken"))
                                                  ? QByteArray("no picture")
                                                  : PictureBytes("png", {3, 3}, Qt::red)));
    QMimeData data;
    data.setUrls(urls);
    const QPoint point = s.f.content()->mapTo(&s.f, at);
    // An enter event first, then the drop, both sent straight to the form at the mapped point.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.f, &enter);
    QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.f, &drop);
    // Loading may finish after the drop returns, so the test waits until the count has grown by as
    // many pictures as names were dropped.
    const auto expected = s.f.layout().images().size() + std::size_t(names.size());
    QTRY_COMPARE(s.f.layout().images().size(), expected);
}

const QList<StepCase>& Steps() {
    // Built once; a row's index is its position here, which the data function and the test both
    // rely on.
    static const QList<StepCase> steps{
        {"drag a picture from press to release", U(u8"撤销 移动 b"),
         [](HistorySession& s) {
             // The press at 2,2 lands on b (6x4 at 0,0); the two moves and the release must
             // together make one step.
             QTest::mousePress(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {2, 2}));
             QTest::mouseMove(s.f.windowHandle(), InWindow(s.f, {30, 2}));
             QTest::mouseMove(s.f.windowHandle(), InWindow(s.f, {30, 90}));
             QTest::mouseRelease(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {30, 90}));
         }},
        {"the jump of a selection click", U(u8"撤销 移动 a"),
         [](HistorySession& s) {
             // a takes b's height from the Y slider: the slider rule.
             QTest::mouseClick(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {42, 52}));
             // The click at 42,52 lands inside a (40..50, 50..60).
             QCOMPARE(s.f.layout().images().front()->Top(), 0);
         }},
        {"a run of one slider", U(u8"撤销 移动 b"),
         [](HistorySession& s) {
             s.f.ScrollBar3->setFocus();
             // Each press moves b one pixel from 0, so three presses give Left 3, all in one step.
             for (int i = 0; i < 3; ++i)
                 Key(s.f, Qt::Key_Right, Qt::NoModifier);
             QCOMPARE(s.f.layout().images().back()->Left(), 3);
             s.f.Button1->setFocus();
         }},
        {"centring", U(u8"撤销 水平居中 b"), [](HistorySession& s) { Click(s.f, s.f.Button4); }},
        {"a rename", U(u8"撤销 重命名 b"), [](HistorySession& s) { Click(s.f, s.f.Button6); },
         [](HistorySession& s) { s.f.Edit1->setText(QStringLiteral(" hero ")); }},
        {"a removal", U(u8"撤销 删除 b"), [](HistorySession& s) { Click(s.f, s.f.btn_removeImg); }},
        {"an import", U(u8"撤销 导入 c"),
         [](HistorySession& s) {
             s.import({7, 7}, "c.png");
         }},
        {"a screen size from the sliders", U(u8"撤销 屏幕宽度"),
         [](HistorySession& s) {
             s.f.ScrollBar1->setFocus();
             // Two presses on the width slider make a single "屏幕宽度" step.
             Key(s.f, Qt::Key_Left, Qt::NoModifier);
             Key(s.f, Qt::Key_Left, Qt::NoModifier);
             s.f.Button1->setFocus();
         }},
        {"a screen size applied", U(u8"撤销 屏幕尺寸"),
         [](HistorySession& s) {
             ActionNamed(s.f.handsetMenu, QStringLiteral("176×208"))->trigger();
         }},
        {"keyboard nudges", U(u8"撤销 移动 b"),
         [](HistorySession& s) {
             // Ctrl+Right moves b to Left 1 and Ctrl+Shift+Down moves it 10 down; the test expects
             // the pair to make one step.
             Key(s.f, Qt::Key_Right, Qt::ControlModifier);
             Key(s.f, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
             QCOMPARE(s.f.layout().images().back()->Top(), 10);
         }},
        {"a drop of three files, one broken", U(u8"撤销 导入 3 个图片"),
         [](HistorySession& s) {
             // Three names, one broken, dropped at 100,20 make a single import step.
             Drop(s,
                  {QStringLiteral("d.png"), QStringLiteral("broken.png"), QStringLiteral("e.png")},
                  {100, 20});
         }},
        {"a typed position in the layers list", U(u8"撤销 移动 a"),
         [](HistorySession& s) {
             // Rows are listed top picture first, so row 1 is a; a typed X of -300 must be one
             // move step.
             QTableWidget* table = s.f.layersDock->table;
             QTRY_COMPARE(table->rowCount(), 2);
             table->item(1, LayersDock::kX)->setText(QStringLiteral("-300"));
         }},
        {"stacking", U(u8"撤销 置于底层 b"),
         [](HistorySession& s) {
             // Ctrl+Shift+[ sends b to the bottom, so b becomes the front of the bottom-first
             // list.
             Key(s.f, Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier);
             QCOMPARE(QString::fromStdString(s.f.layout().images().front()->Hint()),
                      QStringLiteral("b"));
         }},
    };
    return steps;
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void eachStepUndoesAndRedoes_data();
    void eachStepUndoesAndRedoes();
    void undoingToTheSavedStateClearsTheMark();
    void openingALayoutClearsTheHistory();
    void removalComesBackWithoutTheFile();
    void slidersRunsEndAtAnotherAction();
    void textBoxKeepsItsOwnUndo();
    void pressReleasedOverNothingEndsItsStep();
    void pictureFollowingThePointerIsAStep();
    void saveDuringADrag();
    void dragBackToItsStartLeavesNoMark();
    void pictureReadAgainComesBackAtItsNewSize();
    void removedPicturesGoWithTheHistory();
};

void HistoryTest::eachStepUndoesAndRedoes_data() {
    QTest::addColumn<int>("index");
    // One row per entry of Steps, named by its title.
    for (int i = 0; i < Steps().size(); ++i)
        QTest::newRow(Steps()[i].title) << i;
}

void HistoryTest::eachStepUndoesAndRedoes() {
    QFETCH(int, index);
    const StepCase& step = Steps()[index];
    HistorySession s;
    // Activated so that the key clicks reach the form.
    s.f.activateWindow();
    if (step.prepare)
        step.prepare(s);
    const Shown before = Capture(s.f);
    const int steps = s.f.history()->count();
    step.action(s);
    const Shown after = Capture(s.f);
    QVERIFY(!(after == before));
    // However many events the action took, the history grows by exactly one entry.
    QCOMPARE(s.f.history()->count(), steps + 1); // one step, however many events it took
    QCOMPARE(s.f.undoAction->text(), step.undoText);

    Undo(s.f);
    const Shown undone = Capture(s.f);
    QCOMPARE(undone.layout, before.layout);
    QCOMPARE(undone.panel, before.panel);
    QCOMPARE(undone.coordinates, before.coordinates);
    QCOMPARE(undone.shot, before.shot);

    // Ctrl+Shift+Z redoes the step.
    Key(s.f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    const Shown redone = Capture(s.f);
    QCOMPARE(redone.layout, after.layout);
    QCOMPARE(redone.panel, after.panel);
    QCOMPARE(redone.coordinates, after.coordinates);
    QCOMPARE(redone.shot, after.shot);

    Undo(s.f);
    // Ctrl+Y must redo the same step as Ctrl+Shift+Z.
    Key(s.f, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Capture(s.f).layout, after.layout);
    // The list follows undo and redo as it follows everything else.
    QTRY_COMPARE(s.f.layersDock->table->rowCount(), int(s.f.layout().images().size()));
    // Row 0 shows the topmost picture, which is the back of the list.
    QTRY_COMPARE(s.f.layersDock->table->item(0, LayersDock::kX)->text(),
                 QString::number(s.f.layout().images().back()->Left()));
}

void HistoryTest::undoingToTheSavedStateClearsTheMark() {
    HistorySession s;
    const QString project = s.dir.filePath(QStringLiteral("p.midplayout"));
    QVERIFY(s.f.saveProject(project));
    QVERIFY(!s.f.isWindowModified());
    // One nudge after the save marks the window modified; undoing it returns to the saved entry
    // and clears both marks.
    Key(s.f, Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(s.f.isWindowModified());
    Undo(s.f);
    QVERIFY(!s.f.isWindowModified());
    QVERIFY(!s.f.isModified());
    Key(s.f, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(s.f.isWindowModified());
    // Undo past the saved state: changed again.
    Undo(s.f);
    // The second undo goes one entry below the saved state, so the window is modified again.
    Undo(s.f);
    QVERIFY(s.f.isWindowModified());
}

void HistoryTest::openingALayoutClearsTheHistory() {
    HistorySession s;
    const QString project = s.dir.filePath(QStringLiteral("p.midplayout"));
    QVERIFY(s.f.saveProject(project));
    // Saving keeps the history, while opening a layout empties it and resets the undo text to the
    // bare "撤销".
    QVERIFY(s.f.history()->canUndo()); // a save keeps the history
    QVERIFY(s.f.openProject(project));
    QVERIFY(!s.f.history()->canUndo());
    QVERIFY(!s.f.undoAction->isEnabled());
    QCOMPARE(s.f.undoAction->text(), U(u8"撤销"));
    // Queues 不保存 as the answer to a dialog that newLayoutTriggered may show.
    s.shown.dialogs.reply(U(u8"不保存"));
    s.f.newLayoutTriggered();
    QVERIFY(!s.f.history()->canUndo());
    QVERIFY(s.f.layout().images().empty());
}

void HistoryTest::removalComesBackWithoutTheFile() {
    Session s;
    s.import({8, 6}, "gone.png");
    s.f.Edit1->setText(QStringLiteral("hero"));
    Click(s.f, s.f.Button6);
    const Shown before = Capture(s.f);
    // The file is deleted before the removal, so the picture that undo brings back, 8 wide with
    // its name, cannot come from the file, and no message may be shown.
    QVERIFY(QFile::remove(s.dir.filePath(QStringLiteral("gone.png"))));
    Click(s.f, s.f.btn_removeImg);
    QVERIFY(s.f.layout().images().empty());
    s.f.Button1->setFocus();
    Undo(s.f);
    const Shown undone = Capture(s.f);
    QCOMPARE(undone.layout, before.layout);
    QCOMPARE(undone.panel, before.panel);
    QCOMPARE(undone.coordinates, before.coordinates);
    QCOMPARE(undone.shot, before.shot);
    QCOMPARE(s.f.layout().images().front()->Width(), 8);
    QVERIFY(s.shown.dialogs.messages.isEmpty());
}

void HistoryTest::slidersRunsEndAtAnotherAction() {
    HistorySession s;
    const int steps = s.f.history()->count();
    s.f.ScrollBar3->setFocus();
    Key(s.f, Qt::Key_Right, Qt::NoModifier);
    Key(s.f, Qt::Key_Right, Qt::NoModifier);
    // Another action between: the next change of the same slider starts a new step.
    Click(s.f, s.f.Button7);
    s.f.ScrollBar3->setFocus();
    Key(s.f, Qt::Key_Right, Qt::NoModifier);
    QCOMPARE(s.f.history()->count(), steps + 3);
    // This press brings the new run back to where it began, so its step is dropped and two remain.
    Key(s.f, Qt::Key_Left, Qt::NoModifier);
    // Back where the run began: no step is left of it.
    QCOMPARE(s.f.history()->count(), steps + 2);
    s.f.Button1->setFocus();
    // The two undos remove the Button7 step and the first run, which leaves b at 0,0.
    Undo(s.f);
    Undo(s.f);
    QCOMPARE(s.f.layout().images().back()->Left(), 0);
    QCOMPARE(s.f.layout().images().back()->Top(), 0);
}

void HistoryTest::textBoxKeepsItsOwnUndo() {
    HistorySession s;
    s.f.activateWindow();
    // A nudge while Button1 has focus moves b to Left 1.
    Key(s.f, Qt::Key_Right, Qt::ControlModifier);
    s.f.Edit1->setFocus();
    QTRY_VERIFY(s.f.Edit1->hasFocus());
    // The cursor goes to the end of the text, so the typed "xy" is appended.
    s.f.Edit1->end(false);
    QTest::keyClicks(s.f.Edit1, QStringLiteral("xy"));
    Undo(s.f);
    QCOMPARE(s.f.layout().images().back()->Left(), 1); // the box took Ctrl+Z
    QVERIFY(s.f.Edit1->text() != QStringLiteral("bxy"));
}

void HistoryTest::pressReleasedOverNothingEndsItsStep() {
    HistorySession s;
    const int steps = s.f.history()->count();
    // The right button does not capture: its release over the background reaches no picture.
    QTest::mousePress(s.f.windowHandle(), Qt::RightButton, {}, InWindow(s.f, {2, 2}));
    QTest::mouseRelease(s.f.windowHandle(), Qt::RightButton, {}, InWindow(s.f, {400, 500}));
    // The right-button press and release add no step, so only the nudge and the centring count,
    // and one undo removes only the centring.
    Key(s.f, Qt::Key_Right, Qt::ControlModifier);
    Click(s.f, s.f.Button4);
    s.f.Button1->setFocus();
    QCOMPARE(s.f.history()->count(), steps + 2);
    QCOMPARE(s.f.undoAction->text(), U(u8"撤销 水平居中 b"));
    Undo(s.f);
    QCOMPARE(s.f.layout().images().back()->Left(), 1); // only the centring went
}

void HistoryTest::pictureFollowingThePointerIsAStep() {
    HistorySession s;
    QTest::mousePress(s.f.windowHandle(), Qt::RightButton, {}, InWindow(s.f, {2, 2}));
    QTest::mouseRelease(s.f.windowHandle(), Qt::RightButton, {}, InWindow(s.f, {400, 500}));
    const Shown before = Capture(s.f);
    const int steps = s.f.history()->count();
    // No release reached a picture, so the pictures still follow the pointer without a button.
    QTest::mouseMove(s.f.windowHandle(), InWindow(s.f, {45, 55}));
    QTest::mouseMove(s.f.windowHandle(), InWindow(s.f, {50, 60}));
    const PlacedImage& a = *s.f.layout().images().front();
    QVERIFY(QPoint(a.Left(), a.Top()) != QPoint(40, 50));
    QCOMPARE(s.f.history()->count(), steps + 1);
    QCOMPARE(s.f.undoAction->text(), U(u8"撤销 移动 a"));
    Undo(s.f);
    QCOMPARE(Capture(s.f).layout, before.layout);
}

void HistoryTest::saveDuringADrag() {
    HistorySession s;
    const QString project = s.dir.filePath(QStringLiteral("p.midplayout"));
    QTest::mousePress(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {2, 2}));
    QTest::mouseMove(s.f.windowHandle(), InWindow(s.f, {2, 30}));
    // Saved in the middle of a drag, while the picture already sits at its dragged position.
    QVERIFY(s.f.saveProject(project));
    QVERIFY(!s.f.isModified());
    QVERIFY(!s.f.isWindowModified());
    // The release ends the drag where the save found it, so the layout stays clean.
    QTest::mouseRelease(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {2, 30}));
    // The layout after the drag is the one saved.
    QVERIFY(!s.f.isModified());
    QVERIFY(!s.f.isWindowModified());
    Undo(s.f);
    QVERIFY(s.f.isWindowModified());
    Key(s.f, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!s.f.isWindowModified());
}

void HistoryTest::dragBackToItsStartLeavesNoMark() {
    HistorySession s;
    QVERIFY(s.f.saveProject(s.dir.filePath(QStringLiteral("p.midplayout"))));
    const int steps = s.f.history()->count();
    QTest::mousePress(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {2, 2}));
    // Moving the picture away marks the window modified before the drag ends.
    QTest::mouseMove(s.f.windowHandle(), InWindow(s.f, {2, 40}));
    QVERIFY(s.f.isWindowModified());
    // Each move puts the picture's corner where the pointer is.
    QTest::mouseMove(s.f.windowHandle(), InWindow(s.f, {0, 0}));
    QTest::mouseRelease(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {0, 0}));
    QCOMPARE(QPoint(s.f.layout().images().back()->Left(), s.f.layout().images().back()->Top()),
             QPoint(0, 0));
    // A drag that ends where it began leaves no step, and the saved state stays unmodified.
    QCOMPARE(s.f.history()->count(), steps);
    QVERIFY(!s.f.isModified());
    QVERIFY(!s.f.isWindowModified());
}

void HistoryTest::pictureReadAgainComesBackAtItsNewSize() {
    Session s;
    PlacedImage& image = s.import({7, 7}, "c.png");
    QVERIFY(image.Width() == 7);
    // The file is rewritten at 9x5, and the test waits until the picture in the layout has been
    // read again at the new size.
    WriteFile(s.dir, QStringLiteral("c.png"), PictureBytes("png", {9, 5}, Qt::red));
    QTRY_COMPARE(s.f.layout().images().back()->Width(), 9);
    s.f.Button1->setFocus();
    Undo(s.f);
    // Undoing the import removes the picture; redoing it brings the picture back at 9x5, widget
    // included.
    QVERIFY(s.f.layout().images().empty());
    Key(s.f, Qt::Key_Y, Qt::ControlModifier);
    const PlacedImage& back = *s.f.layout().images().back();
    QCOMPARE(QSize(back.Width(), back.Height()), QSize(9, 5));
    QCOMPARE(s.f.controlOf(&back)->size(), QSize(9, 5));
}

void HistoryTest::removedPicturesGoWithTheHistory() {
    HistorySession s;
    Click(s.f, s.f.btn_removeImg);
    // A removal step holds on to the picture it removed: one is kept after the removal, none while
    // undo shows it again.
    QCOMPARE(s.f.keptPictures(), std::size_t(1));
    s.f.Button1->setFocus();
    Undo(s.f);
    QCOMPARE(s.f.keptPictures(), std::size_t(0)); // shown again
    Key(s.f, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(s.f.keptPictures(), std::size_t(1));
    s.shown.dialogs.reply(U(u8"不保存"));
    // A new layout empties the history, and the held picture goes with it.
    s.f.newLayoutTriggered();
    QCOMPARE(s.f.keptPictures(), std::size_t(0));
    // The step of a removal lets go of the picture when it goes.
    s.import({3, 3}, "d.png");
    Click(s.f, s.f.btn_removeImg);
    QCOMPARE(s.f.keptPictures(), std::size_t(1));
    // Clearing the history drops the removal step, and with it the picture it held.
    s.f.history()->clear();
    QCOMPARE(s.f.keptPictures(), std::size_t(0));
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"

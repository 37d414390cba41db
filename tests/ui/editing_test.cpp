/*
 * Drives the main form as a user would: it sends presses, moves and releases to the window handle
 * and clicks the form's buttons and sliders. Each test then checks where the pictures ended up,
 * both in the layout and on their on-screen controls, along with the position labels, the name box
 * and the messages the scripted dialogs received. Many cases turn on one interplay: a change of
 * the X or Y slider writes both slider values into the selected picture, so a drag step that
 * changes X loses its vertical part. The pointer helpers take points in the content widget's
 * coordinates.
 */
#include "ui_test_support.h"

#include "app_font.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <functional>
#include <map>

namespace {

// The exact text the form shows when a command needs a selected picture and none is selected;
// tests count how often it appears.
const QString kNoSelection = U(u8"错误 : 未选定图片");

// Pointer events go through the window, so Qt's own routing and grabs apply.
QPoint InWindow(TForm1& f, QPoint contentPos) {
    // Points given in content coordinates are mapped into the window, whose coordinates the window
    // handle's events use.
    return f.content()->mapTo(&f, contentPos);
}
void Press(TForm1& f, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(f.windowHandle(), button, {}, InWindow(f, at));
}
void MoveTo(TForm1& f, QPoint at) {
    QTest::mouseMove(f.windowHandle(), InWindow(f, at));
}
void Release(TForm1& f, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(f.windowHandle(), button, {}, InWindow(f, at));
}

// The picture's position as the layout stores it; tests also compare it with the on-screen
// control's position, and the two must agree.
QPoint Position(const PlacedImage& image) {
    return {image.Left(), image.Top()};
}

// Drags A to (55, 75): the first move changes the X slider, which undoes its vertical part, so
// a second, purely vertical move is needed.
PlacedImage& PlacedAt55x75(Session& s) {
    PlacedImage& a = s.import({20, 20}, "a.png");
    Press(s.f, {5, 5});
    // A horizontal step only: the corner goes to x 55 and y stays 0.
    MoveTo(s.f, {55, 5});
    MoveTo(s.f, {55, 75});
    Release(s.f, {55, 75});
    return a;
}

} // namespace

class EditingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void sliderCascade_data();
    void sliderCascade();
    void leftButtonCapturesThePointer();
    void rightButtonDoesNotCapture();
    void otherButtonsMissingEveryPictureDoNotCapture_data();
    void otherButtonsMissingEveryPictureDoNotCapture();
    void doubleClickIsAPress();
    void renameTrimsAndKeepsTheBoxAsTyped();
    void renameToBlanksDropsThePictureFromBothOutputs();
    void removeRepaintsAndClearsTheSelection();
    void commandsWithoutSelectionShowTheMessage();
    void oneArrowClickGivesOneMessage();
    void precisePlacementKeepsTheGrabPoint();
};

// Each row's name is also the key of its script below. The row gives the picture's expected
// position and the X label's text, which is the number followed by three spaces.
void EditingTest::sliderCascade_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("label3");
    auto row = [](const char* name, QPoint position, const char* label3) {
        QTest::newRow(name) << QString::fromLatin1(name) << position << QString::fromLatin1(label3);
    };
    // The pointer goes from (5, 5) to (15, 25). The corner goes to x 15, the X slider changes and
    // writes its Y value of 0 back, so the 25 is lost.
    row("drag: a move that changes X loses its vertical part", {15, 0}, "X 15   ");
    // A second move to (15, 40) leaves X at 15, so no slider changes and the picture follows the
    // pointer down to 40.
    row("drag: a move that leaves X follows the pointer down", {15, 40}, "X 15   ");
    row("selecting B after A moves B to the Y slider", {0, 75}, "X 0   ");
    // At -3 the X slider stays at 0 and writes nothing back, so the picture keeps x -3.
    row("left of 0 stays while the X slider stands at 0", {-3, 0}, "X -3   ");
    // Setting the Y slider to 7 writes both sliders into the picture, and the X slider's 0
    // replaces the -3.
    row("left of 0 pulled back by a change of the Y slider", {0, 7}, "X 0   ");
    // At x 905 the X slider changes to 800, and its write pulls the picture back to 800.
    row("beyond 800 pulled back when the X slider changes", {800, 0}, "X 800   ");
    // The second move, to 950, finds the X slider already at 800, so nothing is written back and
    // the picture stays at 950.
    row("beyond 800 stays when the X slider already stands at 800", {950, 0}, "X 950   ");
    // After A is dragged, the sliders stand at 55 and 75. Setting X to 60 with B selected writes
    // both values, giving (60, 75).
    row("slider after import moves the new picture to both values", {60, 75}, "X 60   ");
    row("centre vertically after import loses the centring", {0, 75}, "X 0   ");
    // Centring across the 800 wide area: 800 / 2 - 40 / 2 = 380, with Y left at the slider's 75.
    row("centre horizontally after import", {380, 75}, "X 380   ");
    // On the 240 screen, a 300 wide picture centres at 240 / 2 - 300 / 2 = -30.
    row("300 wide on a 240 screen with the sliders at 0", {-30, 0}, "X -30   ");
    // The same centring done after A was placed ends at (0, 75) instead.
    row("300 wide on a 240 screen after another picture", {0, 75}, "X 0   ");
    // The odd screen width still gives a whole number: (241 - 21) / 2 = 110.
    row("21 wide on an odd 241 screen", {110, 0}, "X 110   ");
    row("centre vertically with the sliders at the picture", {0, 285}, "X 0   ");
}

void EditingTest::sliderCascade() {
    QFETCH(QString, script);
    QFETCH(QPoint, position);
    QFETCH(QString, label3);
    Session s;
    TForm1& f = s.f;
    // Script names map to lambdas that act and then return the picture to check. A row name with
    // no matching key fails at the lookup below instead of silently running nothing.
    const std::map<QString, std::function<PlacedImage&()>> scripts = {
        {QStringLiteral("drag: a move that changes X loses its vertical part"),
         [&]() -> PlacedImage& {
             PlacedImage& a = s.import({20, 20});
             Press(f, {5, 5});
             MoveTo(f, {15, 25});
             return a;
         }},
        {QStringLiteral("drag: a move that leaves X follows the pointer down"),
         [&]() -> PlacedImage& {
             PlacedImage& a = s.import({20, 20});
             Press(f, {5, 5});
             MoveTo(f, {15, 25});
             MoveTo(f, {15, 40});
             return a;
         }},
        {QStringLiteral("selecting B after A moves B to the Y slider"),
         [&]() -> PlacedImage& {
             PlacedAt55x75(s);
             PlacedImage& b = s.import({20, 20}, "b.png");
             Press(f, {5, 5});
             Release(f, {5, 5});
             return b;
         }},
        {QStringLiteral("left of 0 stays while the X slider stands at 0"),
         [&]() -> PlacedImage& {
             PlacedImage& a = s.import({20, 20});
             Press(f, {5, 5});
             MoveTo(f, {-3, 0});
             Release(f, {-3, 0});
             return a;
         }},
        {QStringLiteral("left of 0 pulled back by a change of the Y slider"),
         [&]() -> PlacedImage& {
             PlacedImage& a = s.import({20, 20});
             Press(f, {5, 5});
             MoveTo(f, {-3, 0});
             Release(f, {-3, 0});
             f.ScrollBar4->setValue(7);
             return a;
         }},
        {QStringLiteral("beyond 800 pulled back when the X slider changes"),
         [&]() -> PlacedImage& {
             PlacedImage& a = s.import({20, 20});
             Press(f, {5, 5});
             MoveTo(f, {905, 5});
             return a;
         }},
        {QStringLiteral("beyond 800 stays when the X slider already stands at 800"),
         [&]() -> PlacedImage& {
             PlacedImage& a = s.import({20, 20});
             Press(f, {5, 5});
             MoveTo(f, {905, 5});
             MoveTo(f, {950, 0});
             Release(f, {950, 0});
             return a;
         }},
        {QStringLiteral("slider after import moves the new picture to both values"),
         [&]() -> PlacedImage& {
             PlacedAt55x75(s);
             PlacedImage& b = s.import({20, 20}, "b.png");
             f.ScrollBar3->setValue(60);
             return b;
         }},
        {QStringLiteral("centre vertically after import loses the centring"),
         [&]() -> PlacedImage& {
             PlacedAt55x75(s);
             PlacedImage& b = s.import({40, 30}, "b.png");
             QTest::mouseClick(f.Button7, Qt::LeftButton);
             return b;
         }},
        {QStringLiteral("centre horizontally after import"),
         [&]() -> PlacedImage& {
             PlacedAt55x75(s);
             PlacedImage& b = s.import({40, 30}, "b.png");
             QTest::mouseClick(f.Button4, Qt::LeftButton);
             return b;
         }},
        {QStringLiteral("300 wide on a 240 screen with the sliders at 0"),
         [&]() -> PlacedImage& {
             QTest::mouseClick(f.Button1, Qt::LeftButton);
             PlacedImage& w = s.import({300, 10}, "w.png");
             QTest::mouseClick(f.Button4, Qt::LeftButton);
             return w;
         }},
        {QStringLiteral("300 wide on a 240 screen after another picture"),
         [&]() -> PlacedImage& {
             PlacedAt55x75(s);
             QTest::mouseClick(f.Button1, Qt::LeftButton);
             PlacedImage& w = s.import({300, 10}, "w.png");
             QTest::mouseClick(f.Button4, Qt::LeftButton);
             return w;
         }},
        {QStringLiteral("21 wide on an odd 241 screen"),
         [&]() -> PlacedImage& {
             f.ScrollBar1->setValue(241);
             PlacedImage& p = s.import({21, 5});
             QTest::mouseClick(f.Button4, Qt::LeftButton);
             return p;
         }},
        {QStringLiteral("centre vertically with the sliders at the picture"),
         [&]() -> PlacedImage& {
             PlacedImage& p = s.import({40, 30});
             QTest::mouseClick(f.Button7, Qt::LeftButton); // 600 / 2 - 30 / 2
             return p;
         }},
    };
    const auto found = scripts.find(script);
    QVERIFY2(found != scripts.end(), qPrintable(script));
    // The layout's position, the control on screen and the X label must all agree, and no script
    // may raise a message.
    PlacedImage& subject = found->second();
    QCOMPARE(Position(subject), position);
    QCOMPARE(f.controlOf(&subject)->pos(), position);
    QCOMPARE(f.Label3->text(), label3);
    QVERIFY(s.shown.dialogs.messages.isEmpty());
}

// A left press on A starts dragging, and a move far outside A still moves it. x follows the
// pointer to 300, while y is lost to the X slider's write-back. After the release, a further move
// changes nothing.
void EditingTest::leftButtonCapturesThePointer() {
    Session s;
    PlacedImage& a = s.import({20, 20});
    Press(s.f, {5, 5});
    QVERIFY(s.f.dragging());
    MoveTo(s.f, {300, 300}); // far outside the picture: still its events
    QCOMPARE(Position(a), QPoint(300, 0));
    Release(s.f, {300, 300});
    QVERIFY(!s.f.dragging());
    MoveTo(s.f, {500, 500});
    QCOMPARE(Position(a), QPoint(300, 0));
}

void EditingTest::rightButtonDoesNotCapture() {
    Session s;
    TForm1& f = s.f;
    PlacedImage& a = s.import({20, 20}, "a.png");
    PlacedImage& b = s.import({20, 20}, "b.png");
    f.ScrollBar3->setValue(100); // B to (100, 0)
    QCOMPARE(Position(b), QPoint(100, 0));

    // A right press on A selects it and starts dragging, but later moves act on whatever picture
    // is under the pointer.
    Press(f, {5, 5}, Qt::RightButton);
    QCOMPARE(f.layout().selectedImage(), &a);
    QVERIFY(f.dragging());
    MoveTo(f, {8, 8});
    QCOMPARE(Position(a), QPoint(8, 0));
    MoveTo(f, {3, 3}); // left of A now: nothing under the pointer gets it
    QCOMPARE(Position(a), QPoint(8, 0));
    MoveTo(f, {105, 5}); // over B: B follows, the sliders keep showing A
    QCOMPARE(Position(b), QPoint(105, 5));
    QCOMPARE(Position(a), QPoint(8, 0));
    QCOMPARE(f.layout().selectedImage(), &a);
    QCOMPARE(f.ScrollBar3->value(), 8);
    Release(f, {50, 50}, Qt::RightButton); // on no picture: dragging goes on
    QVERIFY(f.dragging());
    MoveTo(f, {110, 10}); // no button at all, still dragging B
    QCOMPARE(Position(b), QPoint(110, 10));
}

// Presses with the right or middle button where no picture is, with dragging either off or already
// left on. The label point lies beside the screen area.
void EditingTest::otherButtonsMissingEveryPictureDoNotCapture_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<bool>("draggingBefore");
    const QPoint screenArea(400, 400);
    const QPoint label(820, 645); // Label6, beside the screen area
    QTest::newRow("right on the screen area") << Qt::RightButton << screenArea << false;
    QTest::newRow("right on a label") << Qt::RightButton << label << false;
    QTest::newRow("middle on the screen area") << Qt::MiddleButton << screenArea << false;
    QTest::newRow("right on the screen area, dragging") << Qt::RightButton << screenArea << true;
    QTest::newRow("right on a label, dragging") << Qt::RightButton << label << true;
    QTest::newRow("middle on a label, dragging") << Qt::MiddleButton << label << true;
}

void EditingTest::otherButtonsMissingEveryPictureDoNotCapture() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pressAt);
    QFETCH(bool, draggingBefore);
    Session s;
    TForm1& f = s.f;
    PlacedImage& b = s.import({40, 40}, "b.png");
    f.ScrollBar3->setValue(100);
    f.ScrollBar4->setValue(100);
    QCOMPARE(Position(b), QPoint(100, 100));
    if (draggingBefore) {
        // A right press on B released where no picture is leaves dragging on.
        Press(f, {105, 105}, Qt::RightButton);
        MoveTo(f, {300, 300});
        Release(f, {300, 300}, Qt::RightButton);
    }
    QCOMPARE(f.dragging(), draggingBefore);
    // A marker in the name box: if the later move reaches B, it overwrites the marker with B's
    // name.
    f.Edit1->setText(QStringLiteral("typed"));

    Press(f, pressAt, button);
    MoveTo(f, {110, 110});                          // over B, 10 pixels inside its corner
    QCOMPARE(f.Edit1->text(), QStringLiteral("b")); // the move reached B
    if (draggingBefore) {
        // B's corner jumps to the pointer; the X slider's change then writes the Y slider's
        // 100 back into its Top.
        QCOMPARE(Position(b), QPoint(110, 100));
    } else {
        QCOMPARE(Position(b), QPoint(100, 100));
    }
    Release(f, {110, 110}, button); // on B: the release ends dragging
    QVERIFY(!f.dragging());
    MoveTo(f, {130, 130});
    // Once the release has ended dragging, further moves no longer change B.
    QCOMPARE(Position(b), draggingBefore ? QPoint(110, 100) : QPoint(100, 100));
}

// A is moved to x 100 before B is imported, so the double click at (105, 5) is over A. Handled as
// a press, it selects A, shown as index 0 in the label.
void EditingTest::doubleClickIsAPress() {
    Session s;
    PlacedImage& a = s.import({20, 20}, "a.png");
    s.f.ScrollBar3->setValue(100);
    s.import({20, 20}, "b.png");
    QTest::mouseDClick(s.f.windowHandle(), Qt::LeftButton, {}, InWindow(s.f, {105, 5}));
    QCOMPARE(s.f.layout().selectedImage(), &a);
    QCOMPARE(s.f.Label7->text(), U(u8"选定的图片索引 : 0 "));
}

// The stored name keeps the file name's spaces, while the box shows it trimmed. Renaming trims
// what is stored but leaves the box's text as typed, and the X label is not rewritten.
void EditingTest::renameTrimsAndKeepsTheBoxAsTyped() {
    Session s;
    QTemporaryDir dir;
    Import(s.shown,
           WriteFile(dir, QStringLiteral("  bg .png"), PictureBytes("png", {4, 4}, Qt::red)));
    PlacedImage& image = *s.f.layout().images().back();
    QCOMPARE(image.Hint(), std::string("  bg "));
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("bg"));
    QTest::mouseClick(s.f.Button6, Qt::LeftButton); // without editing
    QCOMPARE(image.Hint(), std::string("bg"));
    s.f.Edit1->setText(QStringLiteral("\thero "));
    QTest::mouseClick(s.f.Button6, Qt::LeftButton);
    QCOMPARE(image.Hint(), std::string("hero"));
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("\thero "));
    QCOMPARE(s.f.Label3->text(), QStringLiteral("X 0   "));
}

// A name made only of blanks drops the picture from the Memo1 output and from the generated canvas
// code, whose line count is checked. The picture is still drawn in red on the screen.
void EditingTest::renameToBlanksDropsThePictureFromBothOutputs() {
    Session s;
    s.import({10, 10}, "bg.png");
    s.f.Edit1->setText(QStringLiteral("   "));
    QTest::mouseClick(s.f.Button6, Qt::LeftButton);
    QTest::mouseClick(s.f.Button2, Qt::LeftButton);
    QCOMPARE(s.f.Memo1->toPlainText(), QString());
    QTest::mouseClick(s.f.Button9, Qt::LeftButton);
    QCOMPARE(s.f.txt_GameCanvasCode->toPlainText().split(QLatin1Char('\n')).size(), 172);
    QCOMPARE(GrabContent(s.f, QRect(5, 5, 1, 1)).pixel(0, 0), qRgb(255, 0, 0));
}

// The red 30 by 30 picture covers (20, 25). After removal that pixel is white, nothing is selected
// and the layout holds no pictures.
void EditingTest::removeRepaintsAndClearsTheSelection() {
    Session s;
    s.import({30, 30}, "a.png");
    QCOMPARE(GrabContent(s.f, QRect(20, 25, 1, 1)).pixel(0, 0), qRgb(255, 0, 0));
    QTest::mouseClick(s.f.btn_removeImg, Qt::LeftButton);
    QVERIFY(s.f.layout().selectedImage() == nullptr);
    QVERIFY(s.f.layout().images().empty());
    QCOMPARE(GrabContent(s.f, QRect(20, 25, 1, 1)).pixel(0, 0), qRgb(255, 255, 255));
    // The labels and the box keep showing the removed picture until next written.
    QCOMPARE(s.f.Label7->text(), U(u8"选定的图片索引 : 0 "));
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("a"));
    QCOMPARE(s.f.layout().loadedCount(), 1);
    QTest::mouseClick(s.f.btn_removeImg, Qt::LeftButton); // nothing selected: nothing happens
    QVERIFY(s.shown.dialogs.messages.isEmpty());
    // With nothing selected, a slider change does show the message, and the slider keeps its new
    // value.
    s.f.ScrollBar3->setValue(5);
    QCOMPARE(s.shown.dialogs.messages, QStringList{kNoSelection});
    QCOMPARE(s.f.ScrollBar3->value(), 5);
}

// Centring horizontally, centring vertically and the first Y slider change each give one message,
// three in all.
void EditingTest::commandsWithoutSelectionShowTheMessage() {
    Session s;
    QTest::mouseClick(s.f.Button4, Qt::LeftButton);
    QTest::mouseClick(s.f.Button7, Qt::LeftButton);
    s.f.ScrollBar4->setValue(3);
    s.f.ScrollBar4->setValue(3);                    // no change of position, no message
    QTest::mouseClick(s.f.Button6, Qt::LeftButton); // rename: nothing to do, no message
    QCOMPARE(s.shown.dialogs.messages, (QStringList{kNoSelection, kNoSelection, kNoSelection}));
}

// Pressing the X slider's add arrow and holding it past the auto-repeat delay must step the value
// once and show one message, not one per repeat.
void EditingTest::oneArrowClickGivesOneMessage() {
    Session s;
    QScrollBar* bar = s.f.ScrollBar3;
    const QRect arrow = SliderPart(bar, QStyle::SC_ScrollBarAddLine);
    const QPoint at = bar->mapTo(&s.f, arrow.center());
    QTest::mousePress(s.f.windowHandle(), Qt::LeftButton, {}, at);
    QTest::qWait(1200); // well past the auto-repeat delay
    QTest::mouseRelease(s.f.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(s.shown.dialogs.messages, QStringList{kNoSelection});
    QCOMPARE(bar->value(), 1);
}

void EditingTest::precisePlacementKeepsTheGrabPoint() {
    Session s;
    // The window is shown and exposed first, because the test compares screenshots.
    s.f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.f));
    PlacedImage& image = s.import({20, 10});
    s.f.ScrollBar3->setValue(100);
    s.f.ScrollBar4->setValue(200);
    PlacedImage& other = s.import({9, 9}, "other.png");
    s.f.ScrollBar3->setValue(50);
    s.f.ScrollBar4->setValue(75); // other selected, at 50, 75, and the Y slider at 75
    QCOMPARE(Position(other), QPoint(50, 75));
    const QImage before = s.f.screenShot();

    // With precise placement on, a press keeps the picture where it is and remembers where inside
    // it the pointer grabbed.
    s.f.precisePlacementAction->setChecked(true);
    // A press selects where the picture is: no jump to the Y slider's 75.
    Press(s.f, {110, 205});
    QCOMPARE(s.f.layout().selectedImage(), &image);
    QCOMPARE(Position(image), QPoint(100, 200));
    QCOMPARE(s.f.ScrollBar3->value(), 100);
    QCOMPARE(s.f.ScrollBar4->value(), 200);
    // Only the pressed picture is outlined.
    QVERIFY(s.f.controlOf(&image)->outlined());
    QVERIFY(!s.f.controlOf(&other)->outlined());
    // A diagonal drag: the point grabbed (10, 5 into the picture) stays under the pointer.
    MoveTo(s.f, {125, 225});
    MoveTo(s.f, {140, 245});
    Release(s.f, {140, 245});
    // The press at (110, 205) is (10, 5) into the picture at (100, 200). Moving to (140, 245) puts
    // its corner at (130, 240), and the sliders and labels follow.
    QCOMPARE(Position(image), QPoint(130, 240));
    QCOMPARE(s.f.controlOf(&image)->pos(), QPoint(130, 240));
    QCOMPARE(s.f.ScrollBar3->value(), 130);
    QCOMPARE(s.f.ScrollBar4->value(), 240);
    QCOMPARE(s.f.Label3->text(), QStringLiteral("X 130   "));
    QCOMPARE(s.f.Label4->text(), QStringLiteral("Y 240   "));
    QCOMPARE(Position(other), QPoint(50, 75));
    // The outline is the window's: the snapshot has none, and undo takes the drag back whole.
    QVERIFY(s.f.screenShot() != before);
    // One undo restores the position from before the drag, and the screenshot again matches the
    // one taken before it.
    s.f.undoTriggered();
    QCOMPARE(Position(image), QPoint(100, 200));
    QCOMPARE(s.f.screenShot(), before);

    // Off again, every control is as designed: pressing a picture after another moves it to
    // the Y slider, which the other's selection set.
    s.f.precisePlacementAction->setChecked(false);
    QVERIFY(!s.f.controlOf(&image)->outlined());
    // Selecting other sets the Y slider to 75, and pressing image afterwards writes that 75 into
    // its Top.
    Press(s.f, {52, 77});
    Release(s.f, {52, 77});
    Press(s.f, {110, 205});
    Release(s.f, {110, 205});
    QCOMPARE(image.Top(), other.Top());

    // The choice is kept for the next window.
    s.f.precisePlacementAction->setChecked(true);
    {
        // A new form reads the kept choice when it is built.
        TForm1 next;
        QVERIFY(next.precisePlacementAction->isChecked());
    }
    // Turned off again, so the kept choice does not carry over into later runs.
    s.f.precisePlacementAction->setChecked(false);
}

QTEST_MAIN(EditingTest)
#include "editing_test.moc"

// The window's four sliders behave as desktop scroll bars, whatever the style would do.
#include "ui_test_support.h"

#include "app_font.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

namespace {

// Finds a slider by object name anywhere under the window; returns null when no child has that
// name, which each test checks with QVERIFY before using it.
QScrollBar* SliderNamed(TForm1& f, const QString& name) {
    return f.findChild<QScrollBar*>(name);
}

// A spot on the track between the thumb and the right arrow.
QPoint TrackRightOfThumb(QScrollBar* bar) {
    // SliderPart gives the style's rectangle for the track right of the thumb, in the bar's own
    // coordinates. Moving a quarter of its width right of its centre keeps the point inside that
    // area but clear of the thumb: for a page 80 wide the point lies 20 pixels right of the
    // centre.
    const QRect page = SliderPart(bar, QStyle::SC_ScrollBarAddPage);
    return page.center() + QPoint(page.width() / 4, 0);
}

// A window with one picture selected, so that the position sliders move it without a message.
struct SliderSession : Session {
    SliderSession() { import({10, 10}); }
};

// Every data-driven test crosses its rows with these four object names, so each slider is checked
// on its own.
const char* const kSliders[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4"};

} // namespace

class SliderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void keysMoveAsOnADesktopScrollBar_data();
    void keysMoveAsOnADesktopScrollBar();
    void clicksOnTheTrackStepByOne_data();
    void clicksOnTheTrackStepByOne();
    void focusIsShown();
};

void SliderTest::keysMoveAsOnADesktopScrollBar_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected"); // from 100; -1 stands for the maximum
    // Each key's name becomes part of the row tag, so a failure reads as, for example, "ScrollBar3
    // PageDown".
    const struct {
        const char* name;
        Qt::Key key;
        int expected;
    } keys[] = {{"Right", Qt::Key_Right, 101},       {"Down", Qt::Key_Down, 101},
                {"Left", Qt::Key_Left, 99},          {"Up", Qt::Key_Up, 99},
                {"PageDown", Qt::Key_PageDown, 101}, {"PageUp", Qt::Key_PageUp, 99},
                {"Home", Qt::Key_Home, 0},           {"End", Qt::Key_End, -1}};
    // 8 keys times 4 sliders gives 32 rows; the key is stored as an int because its column is
    // declared int.
    for (const char* slider : kSliders)
        for (const auto& key : keys)
            QTest::addRow("%s %s", slider, key.name)
                << QString::fromLatin1(slider) << int(key.key) << key.expected;
}

void SliderTest::keysMoveAsOnADesktopScrollBar() {
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(int, expected);
    SliderSession s;
    QScrollBar* bar = SliderNamed(s.f, slider);
    QVERIFY(bar);
    // Starting at 100 leaves room both ways, so a single step shows up as 101 or 99.
    bar->setValue(100);
    // The key goes to the window handle, so the window must be active and the bar must hold focus
    // first; QTRY_VERIFY waits for the focus change to come through the event loop.
    s.f.activateWindow();
    bar->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(bar->hasFocus());
    QTest::keyClick(s.f.windowHandle(), Qt::Key(key));
    // End has no fixed number in the data, so -1 there is turned into the bar's own maximum here.
    QCOMPARE(bar->value(), expected < 0 ? bar->maximum() : expected);
    // A moved slider must bring up no message at all.
    QCOMPARE(s.shown.dialogs.messages, QStringList());
}

void SliderTest::clicksOnTheTrackStepByOne_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");
    for (const char* slider : kSliders) {
        // Plain and shift left clicks on the track are both expected to move by one step, and a
        // middle click to leave the value at 100.
        QTest::addRow("%s left", slider)
            << QString::fromLatin1(slider) << Qt::LeftButton << Qt::KeyboardModifiers() << 101;
        QTest::addRow("%s shift+left", slider) << QString::fromLatin1(slider) << Qt::LeftButton
                                               << Qt::KeyboardModifiers(Qt::ShiftModifier) << 101;
        QTest::addRow("%s middle", slider)
            << QString::fromLatin1(slider) << Qt::MiddleButton << Qt::KeyboardModifiers() << 100;
    }
}

void SliderTest::clicksOnTheTrackStepByOne() {
    QFETCH(QString, slider);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    SliderSession s;
    QScrollBar* bar = SliderNamed(s.f, slider);
    QVERIFY(bar);
    bar->setValue(100);
    // The lowest sliders lie under the window's scroll bar until the content is scrolled.
    s.f.findChild<QScrollArea*>()->ensureWidgetVisible(bar);
    // The point is mapped from bar to window coordinates because the press goes to the window
    // handle, not to the bar widget.
    const QPoint at = bar->mapTo(&s.f, TrackRightOfThumb(bar));
    QTest::mousePress(s.f.windowHandle(), button, modifiers, at);
    QTest::mouseRelease(s.f.windowHandle(), button, modifiers, at);
    QCOMPARE(bar->value(), expected);
}

void SliderTest::focusIsShown() {
    SliderSession s;
    for (const char* name : kSliders) {
        QScrollBar* bar = SliderNamed(s.f, QLatin1String(name));
        QVERIFY(bar);
        // Moving focus to another widget first gives a reference image of the bar without focus;
        // the same bar is then grabbed with focus, and the two grabs must differ.
        s.f.Button1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!bar->hasFocus());
        const QImage unfocused = bar->grab().toImage();
        bar->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(bar->hasFocus());
        const QImage focused = bar->grab().toImage();
        // The slider's name is the failure message, telling which of the four draws no focus.
        QVERIFY2(focused != unfocused, name);
    }
}

QTEST_MAIN(SliderTest)
#include "slider_test.moc"

/*
 * Makes a horizontal QScrollBar behave as a desktop scroll bar whatever the style. A shared proxy
 * style turns off the jump-to-click hints. Mouse events reach the base class with their modifiers
 * removed, and the middle button is swallowed. Arrow, paging, Home and End keys are mapped to
 * slider actions here, and a dotted focus frame is painted over the thumb.
 */
#include "slider.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace {

// No jump to the clicked spot: not for the middle button, not for a left click (with or
// without Shift), which some styles and desktop themes ask for.
class NoJumpStyle : public QProxyStyle {
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // With both hints at 0 a click on the track no longer jumps there; the base class pages
        // toward the click by the page step instead.
        if (hint == SH_ScrollBar_MiddleClickAbsolutePosition ||
            hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* SharedNoJumpStyle() {
    // Follows the application's style; owned by the application so it outlives every slider.
    static QPointer<QStyle> style;
    // One style shared by every Slider; the static QPointer turns null if the application deletes
    // the style, and a new one is then made.
    if (!style) {
        style = new NoJumpStyle;
        style->setParent(qApp);
    }
    return style;
}

// Copies everything but the modifiers, so a Shift-click reaches the base class as a plain click.
QMouseEvent WithoutModifiers(const QMouseEvent& event) {
    return QMouseEvent(event.type(), event.position(), event.scenePosition(),
                       event.globalPosition(), event.button(), event.buttons(), Qt::NoModifier,
                       event.pointingDevice());
}

} // namespace

Slider::Slider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setStyle(SharedNoJumpStyle());
}

void Slider::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        // Keys not mapped here keep the base class's handling.
        QScrollBar::keyPressEvent(event);
        return;
    }
    // triggerAction moves by the single or page step within the range, as a click on an arrow or
    // the track would.
    triggerAction(action);
    event->accept();
}

void Slider::mousePressEvent(QMouseEvent* event) {
    // A desktop scroll bar ignores the middle button.
    if (event->button() == Qt::MiddleButton) {
        // Accepted so the press does not pass on to the parent widget.
        event->accept();
        return;
    }
    QMouseEvent plain = WithoutModifiers(*event);
    QScrollBar::mousePressEvent(&plain);
    // The copy is what the base class accepted or ignored, so its verdict is carried back to the
    // real event.
    event->setAccepted(plain.isAccepted());
}

void Slider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QMouseEvent plain = WithoutModifiers(*event);
    QScrollBar::mouseReleaseEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    // Moves are stripped too, so a drag begun by a plain press stays plain whatever keys are held.
    QMouseEvent plain = WithoutModifiers(*event);
    QScrollBar::mouseMoveEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void Slider::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // A dotted frame around the thumb, as desktop scroll bars show their focus.
    QStyleOptionSlider slider;
    initStyleOption(&slider);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A stroked rectangle covers its size plus the pen width, so insetting by 1 at left and top
    // and 2 at right and bottom puts the frame one pixel inside each edge: a 40-pixel thumb at x 0
    // gets dots from x 1 to 38. An empty thumb falls back to the whole bar.
    painter.drawRect((thumb.isEmpty() ? rect() : thumb).adjusted(1, 1, -2, -2));
}

#include "slider.moc"

/*
 * Swallows user input across the application for as long as an InputHold lives, except input meant
 * for the window in allowed_ when that is set. Input is recognised by event type alone, so timers,
 * paints and posted calls keep running.
 */
#include "input_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

// The filter sits on the application object, so it sees events for every object before they are
// delivered. The destructor removes it, which ties the hold to the object's lifetime.
InputHold::InputHold() {
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// Returning true drops the event. A widget passes when its top-level window is allowed_, and a
// QWindow passes when it is allowed_'s window handle.
bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
    if (!IsUserInput(event->type()))
        return false;
    if (allowed_) {
        if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->window() == allowed_)
            return false;
        if (receiver->isWindowType() && receiver == allowed_->windowHandle())
            return false;
    }
    return true;
}

/*
 * An event filter that passes moves and releases made with a non-left button held to the placed
 * picture under the pointer. It then consumes them; every other event is left to Qt.
 */
#include "pointer_router.h"

#include "picture_control.h"

#include <QMouseEvent>
#include <QWidget>

PointerRouter::PointerRouter(QWidget* surface, PictureEvents* events)
    : QObject(surface), surface_(surface), events_(events) {
    surface_->installEventFilter(this);
    // Only children that exist now are watched.
    for (QWidget* child : surface_->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool PointerRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Presses always pass through.
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    if (qobject_cast<PictureControl*>(watched))
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // For a release, the buttons held before it decide whether the pointer was captured.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? mouse->buttons() | mouse->button() : mouse->buttons();
    // With the left button or no button held, Qt delivers the event as usual.
    if (held == Qt::NoButton || (held & Qt::LeftButton))
        return false;

    const QPoint global = mouse->globalPosition().toPoint();
    auto* picture =
        qobject_cast<PictureControl*>(surface_->childAt(surface_->mapFromGlobal(global)));
    // Nothing is under the pointer, or the picture is unbound, so the watched widget keeps the
    // event.
    if (!picture || !picture->record())
        return false;
    if (type == QEvent::MouseMove) {
        const QPoint at = picture->mapFromGlobal(global);
        events_->imgMouseMove(*picture->record(), at.x(), at.y());
    } else {
        events_->ImgMouseUp(*picture->record());
    }
    // Returning true stops the watched widget from seeing the event.
    return true;
}

/*
 * A widget that draws one stored picture, unscaled, and turns its mouse events into PictureEvents
 * calls on its bound record. The picture is looked up in the store by id on every use, so paint
 * and pictureChanged always see the store's current one. Until bind gives it a record and
 * handlers, presses, moves and releases are accepted but go nowhere. receiverFor keeps moves and
 * releases on this control while the left button is held or no button is down. Otherwise it sends
 * them to the topmost PictureControl under the pointer.
 */
#include "picture_control.h"

#include "picture_store.h"
#include "placed_image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

PictureControl::PictureControl(QWidget* parent, const PictureStore& pictures, std::uint64_t id)
    : QWidget(parent), pictures_(pictures), id_(id) {
    // With mouse tracking on, moves also arrive while no button is down.
    setMouseTracking(true);
    pictureChanged();
}

const ShownPicture* PictureControl::picture() const {
    return pictures_.find(id_);
}

bool PictureControl::isAnimated() const {
    const ShownPicture* shown = picture();
    return shown && shown->animation;
}

void PictureControl::setOutlined(bool outlined) {
    if (outlined == outlined_)
        return;
    outlined_ = outlined;
    update();
}

void PictureControl::pictureChanged() {
    const ShownPicture* shown = picture();
    // The size is 0x0 while the store holds no picture for this id.
    resize(shown ? shown->size : QSize(0, 0));
    update();
}

PictureControl::~PictureControl() = default;

void PictureControl::bind(PlacedImage* record, PictureEvents* events) {
    record_ = record;
    events_ = events;
}

void PictureControl::followRecord() {
    if (record_)
        move(record_->Left(), record_->Top());
}

void PictureControl::followFlags() {
    if (!record_)
        return;
    setAttribute(Qt::WA_TransparentForMouseEvents, record_->Locked());
    setVisible(!record_->Hidden());
}

void PictureControl::paintEvent(QPaintEvent* event) {
    const ShownPicture* shown = picture();
    if (!shown || shown->image().isNull())
        return;
    const QImage& picture = shown->image();
    // Only what is exposed: a picture may be far larger than the window that shows it.
    QPainter painter(this);
    for (const QRect& exposed : event->region()) {
        // Only the part of each exposed rectangle that the picture covers is drawn. For example,
        // exposed (100,100 200x200) on a 150x150 picture draws (100,100 50x50) at the same place.
        const QRect part = exposed & picture.rect();
        if (!part.isEmpty())
            painter.drawImage(part.topLeft(), picture, part);
    }
    if (outlined_) {
        // Dashes of two colours show on any picture.
        QPen pen(QColor(0, 120, 215), 1, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Shrinking by one keeps the right and bottom lines inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        pen.setColor(Qt::white);
        // The white pass is shifted four pen widths, so its dashes alternate with the blue ones.
        pen.setDashOffset(4);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

PictureControl* PictureControl::receiverFor(const QMouseEvent* event, Qt::MouseButtons held) {
    if (held & Qt::LeftButton)
        return this;
    if (held == Qt::NoButton)
        return this;
    // With another button held, the event goes to whatever picture lies under the pointer. A
    // widget there that is not a picture gives null.
    QWidget* surface = parentWidget();
    if (!surface)
        return nullptr;
    const QPoint at = surface->mapFromGlobal(event->globalPosition().toPoint());
    return qobject_cast<PictureControl*>(surface->childAt(at));
}

void PictureControl::sendMove(PictureControl* receiver, const QMouseEvent* event) {
    if (!receiver || !receiver->record_ || !receiver->events_)
        return;
    // The coordinates are relative to the receiver and may be negative.
    const QPoint at = receiver->mapFromGlobal(event->globalPosition().toPoint());
    receiver->events_->imgMouseMove(*receiver->record_, at.x(), at.y());
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    if (record_ && events_) {
        events_->pressedAt(*record_, event->position().toPoint());
        events_->imgMouseDown(*record_);
    }
    // The event is accepted even without a binding, so it does not reach the parent.
    event->accept();
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is treated as a second press.
    mousePressEvent(event);
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) {
    sendMove(receiverFor(event, event->buttons()), event);
    event->accept();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
    // The buttons held before this release decide whether the pointer was captured.
    PictureControl* receiver = receiverFor(event, event->buttons() | event->button());
    if (receiver && receiver->record_ && receiver->events_)
        receiver->events_->ImgMouseUp(*receiver->record_);
    // This is sent only once no button remains, and through this control's handlers even if no
    // picture took the release.
    if (event->buttons() == Qt::NoButton && events_)
        events_->pointerReleased();
    event->accept();
}

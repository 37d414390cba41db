/*
 * Shows one placed picture unscaled, as a still or an animation, and forwards its pointer events
 * to the PictureEvents bound with its PlacedImage. PreparePicture splits a decoded picture into a
 * still or a GifAnimation. setPicture and takePicture move a picture in and out of the control,
 * stopping the frame timer and dropping the cached thumbnail. An animation advances on a
 * single-shot timer that is restarted after each frame. Until bind is called, pointer events reach
 * no handler.
 */
#include "picture_control.h"

#include "placed_image.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

ShownPicture PreparePicture(DecodedPicture picture) {
    ShownPicture shown;
    shown.ok = picture.ok;
    shown.size = picture.size;
    // Animated bytes make a GifAnimation from those bytes plus the first decoded image; otherwise
    // the image is kept as the still.
    if (picture.animated.isEmpty())
        shown.still = std::move(picture.image);
    else
        shown.animation =
            std::make_unique<GifAnimation>(std::move(picture.animated), std::move(picture.image));
    return shown;
}

PictureControl::PictureControl(QWidget* parent, ShownPicture picture) : QWidget(parent) {
    setMouseTracking(true);
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, &PictureControl::showNextFrame);
    setPicture(std::move(picture));
}

const QPixmap& PictureControl::thumbnail() {
    // Made on first request and kept until setPicture clears it, so an animation's thumbnail is
    // whichever frame was on the canvas then. An empty picture gives a 1x1 transparent pixmap,
    // never a null one. Scaling keeps the aspect ratio, so 64x16 becomes 32x8.
    if (thumbnail_.isNull()) {
        const QImage& picture = animation_ ? animation_->canvas() : image_;
        if (picture.isNull()) {
            thumbnail_ = QPixmap(1, 1);
            thumbnail_.fill(Qt::transparent);
        } else {
            thumbnail_ = QPixmap::fromImage(
                picture.scaled(32, 32, Qt::KeepAspectRatio, Qt::FastTransformation));
        }
    }
    return thumbnail_;
}

void PictureControl::setPicture(ShownPicture picture) {
    frameTimer_.stop();
    thumbnail_ = QPixmap();
    image_ = std::move(picture.still);
    animation_ = std::move(picture.animation);
    resize(picture.size);
    update();
    // An animation with one frame never starts the timer.
    if (animation_ && animation_->frameCount() > 1)
        frameTimer_.start(animation_->delay());
}

ShownPicture PictureControl::takePicture() {
    frameTimer_.stop();
    ShownPicture picture;
    picture.size = size();
    // ok only records whether the control held anything; the size is kept either way for a later
    // setPicture.
    picture.ok = !image_.isNull() || animation_ != nullptr;
    picture.still = std::move(image_);
    picture.animation = std::move(animation_);
    // Explicitly emptied, so paintEvent draws nothing after the picture is taken.
    image_ = QImage();
    return picture;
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

void PictureControl::showNextFrame() {
    QElapsedTimer spent;
    spent.start();
    QRegion changed;
    // When advance reports nothing to show, the timer is not restarted and the animation stops
    // there.
    if (!animation_->advance(&changed))
        return;
    update(changed);
    // A frame that was slow to compose leaves the window three times as long to itself.
    frameTimer_.start(std::max<qint64>(animation_->delay(), 3 * spent.elapsed()));
}

void PictureControl::paintEvent(QPaintEvent* event) {
    const QImage& picture = animation_ ? animation_->canvas() : image_;
    if (picture.isNull())
        return;
    // Only what is exposed: a picture may be far larger than the window that shows it.
    QPainter painter(this);
    for (const QRect& exposed : event->region()) {
        // For example, with a 100x100 picture and an exposed rect at (80,80) of size 50x50, only
        // the 20x20 part at (80,80) is drawn.
        const QRect part = exposed & picture.rect();
        if (!part.isEmpty())
            painter.drawImage(part.topLeft(), picture, part);
    }
}

// With the left button held, or no button at all, events stay with this control. With only other
// buttons, they go to the topmost child of the parent under the pointer, if that child is a
// PictureControl, or else to none.
PictureControl* PictureControl::receiverFor(const QMouseEvent* event, Qt::MouseButtons held) {
    if (held & Qt::LeftButton)
        return this;
    if (held == Qt::NoButton)
        return this;
    QWidget* surface = parentWidget();
    if (!surface)
        return nullptr;
    const QPoint at = surface->mapFromGlobal(event->globalPosition().toPoint());
    return qobject_cast<PictureControl*>(surface->childAt(at));
}

void PictureControl::sendMove(PictureControl* receiver, const QMouseEvent* event) {
    if (!receiver || !receiver->record_ || !receiver->events_)
        return;
    // The position is relative to the receiver, so a captured drag outside it gives negative or
    // oversized values.
    const QPoint at = receiver->mapFromGlobal(event->globalPosition().toPoint());
    receiver->events_->imgMouseMove(*receiver->record_, at.x(), at.y());
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    if (record_ && events_)
        events_->imgMouseDown(*record_);
    event->accept();
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a fast pair arrives as a double click; treating it as a press keeps it
    // from being lost.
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
    // Sent through this control's handlers once every button is up, even when no picture received
    // the release.
    if (event->buttons() == Qt::NoButton && events_)
        events_->pointerReleased();
    event->accept();
}

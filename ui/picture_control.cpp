#include "picture_control.h"

#include "placed_image.h"

#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

PictureControl::PictureControl(QWidget* parent, DecodedPicture picture)
    : QWidget(parent), image_(std::move(picture.image)) {
    setMouseTracking(true);
    resize(picture.size);
    if (!picture.animated.isEmpty()) {
        movieBytes_ = std::move(picture.animated);
        movieBuffer_.setBuffer(&movieBytes_);
        movieBuffer_.open(QIODevice::ReadOnly);
        movie_ = std::make_unique<QMovie>(&movieBuffer_, picture.format.toLatin1());
        // Frames are decoded as they are shown: a long animation must not pile up in memory.
        movie_->setCacheMode(QMovie::CacheNone);
        connect(movie_.get(), &QMovie::frameChanged, this, [this] { update(); });
        movie_->start();
    }
}

PictureControl::~PictureControl() = default;

void PictureControl::bind(PlacedImage* record, PictureEvents* events) {
    record_ = record;
    events_ = events;
}

void PictureControl::followRecord() {
    if (record_)
        move(record_->Left, record_->Top);
}

void PictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (movie_) {
        const QImage frame = movie_->currentImage();
        painter.drawImage(0, 0, frame.isNull() ? image_ : frame);
        return;
    }
    painter.drawImage(0, 0, image_);
}

PictureControl* PictureControl::receiverFor(const QMouseEvent* event, Qt::MouseButtons held) {
    if (held & Qt::LeftButton)
        return this;
    if (held == Qt::NoButton)
        return this;
    QWidget* surface = parentWidget();
    if (!surface)
        return nullptr;
    const QPoint at = surface->mapFromGlobal(event->globalPosition().toPoint());
    return dynamic_cast<PictureControl*>(surface->childAt(at));
}

void PictureControl::sendMove(PictureControl* receiver, const QMouseEvent* event) {
    if (!receiver || !receiver->record_ || !receiver->events_)
        return;
    const QPoint at = receiver->mapFromGlobal(event->globalPosition().toPoint());
    receiver->events_->imgMouseMove(*receiver->record_, at.x(), at.y());
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    if (record_ && events_)
        events_->imgMouseDown(*record_);
    event->accept();
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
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
    event->accept();
}

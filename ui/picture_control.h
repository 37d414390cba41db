#pragma once

#include "gif_animation.h"
#include "picture_loader.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <memory>

class PlacedImage;

// A decoded picture in the form the control shows it: a still, or an animation that holds the
// one copy of its pixels. Failed pictures are 0x0 with ok false.
struct ShownPicture {
    bool ok = false;
    QSize size{0, 0};
    QImage still;
    std::unique_ptr<GifAnimation> animation;
};

// Takes the decoded picture apart for showing; safe on any thread.
ShownPicture PreparePicture(DecodedPicture picture);

// The handlers that every placed picture shares.
class PictureEvents {
public:
    virtual void imgMouseDown(PlacedImage& image) = 0;
    // x and y: the pointer relative to the picture's top-left corner; may be negative.
    virtual void imgMouseMove(PlacedImage& image, int x, int y) = 0;
    virtual void ImgMouseUp(PlacedImage& image) = 0;
    // The last button went up, whether or not a picture received the release.
    virtual void pointerReleased() {}

protected:
    ~PictureEvents() = default;
};

// One placed picture on the window: drawn unscaled, see-through where the picture is, and the
// receiver of the pointer events of its record.
class PictureControl : public QWidget {
    Q_OBJECT

public:
    PictureControl(QWidget* parent, ShownPicture picture);
    ~PictureControl() override;

    // Binds the record the control follows and the handlers its pointer events go to.
    void bind(PlacedImage* record, PictureEvents* events);
    PlacedImage* record() const { return record_; }

    // Moves the control to its record's position.
    void followRecord();

    bool isAnimated() const { return animation_ != nullptr; }
    // A small picture for lists, made once for each picture shown.
    const QPixmap& thumbnail();

    // Shows another picture in the same place, at its size: the file was read again.
    void setPicture(ShownPicture picture);
    // Gives the picture up, leaving the control empty: it is kept for an undone removal.
    ShownPicture takePicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Only the left button captures the pointer; without it events go to the topmost picture
    // under the pointer, or nowhere.
    PictureControl* receiverFor(const QMouseEvent* event, Qt::MouseButtons held);
    void sendMove(PictureControl* receiver, const QMouseEvent* event);
    void showNextFrame();

    PlacedImage* record_ = nullptr;
    PictureEvents* events_ = nullptr;
    QImage image_;
    std::unique_ptr<GifAnimation> animation_;
    QTimer frameTimer_;
    QPixmap thumbnail_;
};

#pragma once

#include <QWidget>
#include <cstdint>

class PictureStore;
class PlacedImage;
struct ShownPicture;

// The handlers that every placed picture shares.
class PictureEvents {
public:
    virtual void imgMouseDown(PlacedImage& image) = 0;
    // x and y: the pointer relative to the picture's top-left corner; may be negative.
    virtual void imgMouseMove(PlacedImage& image, int x, int y) = 0;
    virtual void ImgMouseUp(PlacedImage& image) = 0;
    // The last button went up, whether or not a picture received the release.
    virtual void pointerReleased() {}
    // Before imgMouseDown: where in the picture the press was.
    virtual void pressedAt(PlacedImage&, QPoint) {}

protected:
    ~PictureEvents() = default;
};

// One placed picture on the window: drawn unscaled from the document's decoded picture,
// see-through where the picture is, and the receiver of the pointer events of its record.
class PictureControl : public QWidget {
    Q_OBJECT

public:
    PictureControl(QWidget* parent, const PictureStore& pictures, std::uint64_t id);
    ~PictureControl() override;

    // Binds the record the control follows and the handlers its pointer events go to.
    void bind(PlacedImage* record, PictureEvents* events);
    PlacedImage* record() const { return record_; }

    // Moves the control to its record's position.
    void followRecord();
    // Shown unless its record is hidden; a locked record lets the pointer through to what
    // lies below, so that neither a press nor a routed move reaches it.
    void followFlags();

    bool isAnimated() const;
    // A thin outline around the picture, drawn on the window only.
    void setOutlined(bool outlined);
    bool outlined() const { return outlined_; }
    // The document's picture changed (its file was read again): shown at its new size.
    void pictureChanged();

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
    const ShownPicture* picture() const;

    const PictureStore& pictures_;
    std::uint64_t id_;
    PlacedImage* record_ = nullptr;
    PictureEvents* events_ = nullptr;
    bool outlined_ = false;
};

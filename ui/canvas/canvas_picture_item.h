#pragma once

#include <QGraphicsItem>
#include <cstdint>

class PictureStore;
class PlacedImage;

// One placed picture in the canvas, drawn from the document's decoded pixels at its record's
// place; the scene keeps it in step with the record.
class CanvasPictureItem : public QGraphicsItem {
public:
    // Room around the pixels for what the view draws over a picture (its outline, the cross
    // of a 0x0 one) at the smallest zoom, in screen pixels.
    static constexpr int kOverlayMargin = 8;

    CanvasPictureItem(const PictureStore& pictures, const PlacedImage& image);

    const PlacedImage& image() const { return image_; }
    // The screen pixels it covers; empty for a 0x0 picture.
    QRect area() const;
    // Its place and size as the record now says.
    void followRecord();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    const PictureStore& pictures_;
    const PlacedImage& image_;
    QSize size_;
};

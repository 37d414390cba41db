#pragma once

#include <QImage>
#include <QRect>

class LayoutState;
class PictureStore;

// What the phone screen area of a layout shows, drawn without any widget: the white area with
// its 3-pixel red outline, the four lines of text when they are drawn, and the pictures over
// it, bottom first, each unscaled at its place.
class ScreenRenderer {
public:
    ScreenRenderer(const LayoutState& layout, const PictureStore& pictures, bool screenTexts);
    // With the screen area already drawn for the layout's screen and texts (ScreenArea), which
    // a snapshot then copies instead of drawing its texts again.
    ScreenRenderer(const LayoutState& layout, const PictureStore& pictures, const QImage& area);

    // The screen area alone, width x height; a null image when either is 0.
    static QImage ScreenArea(int width, int height, bool screenTexts);

    // The part area of the composed screen, in 32-bit rows that the JPEG encoder reads as they
    // are; a null image when the area is empty or its memory cannot be had.
    QImage snapshot(QRect area) const;
    QImage snapshot() const;

private:
    const LayoutState& layout_;
    const PictureStore& pictures_;
    bool screenTexts_;
    const QImage* area_ = nullptr;
};

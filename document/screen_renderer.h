#pragma once

#include <QImage>
#include <QRect>

class LayoutState;
class PictureStore;

// What the phone screen area of a layout shows, drawn without any widget: the white area with
// its 3-pixel red outline, the four lines of text when they are drawn, and the pictures over
// it, bottom first, each unscaled at its place. The texts keep to a band of the top rows
// (TextsBand); where opaque pictures cover the band, a snapshot leaves them out, so that it
// needs no font.
class ScreenRenderer {
public:
    ScreenRenderer(const LayoutState& layout, const PictureStore& pictures, bool screenTexts);
    // With the screen area already drawn for the layout's screen and texts (ScreenArea), which
    // a snapshot then copies instead of drawing its texts again.
    ScreenRenderer(const LayoutState& layout, const PictureStore& pictures, const QImage& area);

    // The screen area alone, width x height; a null image when either is 0.
    static QImage ScreenArea(int width, int height, bool screenTexts);
    // The part of a width x height screen area that its texts may paint, whatever the font.
    static QRect TextsBand(int width, int height);

    // Whether the pictures cover every pixel of area that the texts may paint with opaque
    // pixels: a snapshot of area is then the same with the texts or without them.
    bool hidesTexts(QRect area) const;

    // The part area of the composed screen, in 32-bit rows that the JPEG encoder reads as they
    // are; a null image when the area is empty or its memory cannot be had.
    QImage snapshot(QRect area) const;
    QImage snapshot() const;

private:
    // visit(pixels, at, part) for each picture drawn, bottom first, with the part of it that
    // falls in shown, until visit returns false.
    template <typename Visit> void visitPictures(QRect shown, Visit&& visit) const;

    const LayoutState& layout_;
    const PictureStore& pictures_;
    bool screenTexts_;
    const QImage* area_ = nullptr;
};

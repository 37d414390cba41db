#pragma once

#include <QByteArray>
#include <QImage>
#include <QRegion>
#include <vector>

// The frames of an animated GIF composed on one canvas as they are shown. A step costs what its
// frame covers, however large the canvas: Qt's reader fills the whole canvas again on every
// repeat and hands out a copy of it for every frame.
class GifAnimation {
public:
    // file: the GIF's bytes; firstFrame: its first frame as decoded, which becomes the canvas.
    GifAnimation(QByteArray file, QImage firstFrame);

    const QImage& canvas() const { return canvas_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // How long the current frame stays, in milliseconds.
    int delay() const;

    // Composes the next frame, or the first again while repeats remain, and sets changed to the
    // part of the canvas that changed. False, and nothing changes, once the animation has ended.
    bool advance(QRegion* changed);

private:
    struct Frame {
        QRect declared; // as the file places it
        QRect area;     // the part that lies on the canvas
        int disposal = 0;
        int delay = 100;
        int transparent = -1;
        QRgb background = 0;  // what its disposal to the background leaves
        qsizetype table = -1; // offset of its colour table in the file, or none
        int tableBits = 0;
        bool interlaced = false;
        qsizetype data = 0; // from the LZW code size through the block terminator
        qsizetype dataEnd = 0;
    };

    void parse();
    QImage decode(const Frame& frame) const;
    QRegion draw(const Frame& frame);
    QRegion dispose(const Frame& frame);
    QRegion restart();

    QByteArray file_;
    QImage canvas_;
    std::vector<Frame> frames_;
    int repeats_ = 0; // after the first pass; -1 for ever
    std::size_t current_ = 0;
    QRgb fill_ = 0;   // what the first frame leaves where it does not reach
    QRegion reached_; // every part of the canvas a frame covers
    QImage saved_;    // under the current frame, when its disposal restores what was there
};

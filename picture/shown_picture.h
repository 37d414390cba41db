#pragma once

#include "gif_animation.h"
#include "picture_loader.h"

#include <QImage>
#include <memory>

// A decoded picture in the form it is shown: a still, or an animation that holds the one copy
// of its pixels. Failed pictures are 0x0 with ok false.
struct ShownPicture {
    bool ok = false;
    PictureFailure failure = PictureFailure::None; // why not, when ok is false
    QSize size{0, 0};
    QImage still;
    std::unique_ptr<GifAnimation> animation;

    // What is on screen now: the still, or the animation's current frame.
    const QImage& image() const { return animation ? animation->canvas() : still; }
    // The same picture for another placed picture: the pixels are shared until one changes,
    // an animation goes on from the frame this one shows.
    ShownPicture copy() const;
    // The bytes its pixels take.
    qint64 decodedBytes() const;
};

// Takes the decoded picture apart for showing; safe on any thread.
ShownPicture PreparePicture(DecodedPicture picture);

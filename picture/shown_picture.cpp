/*
 * Turns a DecodedPicture into a ShownPicture by moving its pixels and GIF bytes. copy duplicates a
 * ShownPicture so each placement gets its own animation object. When a decode fails, outOfMemory
 * picks OutOfMemory, otherwise Unreadable.
 */
#include "shown_picture.h"

ShownPicture PreparePicture(DecodedPicture picture) {
    ShownPicture shown;
    shown.ok = picture.ok;
    if (!picture.ok)
        shown.failure =
            picture.outOfMemory ? PictureFailure::OutOfMemory : PictureFailure::Unreadable;
    shown.size = picture.size;
    if (picture.animated.isEmpty())
        shown.still = std::move(picture.image);
    else
        shown.animation =
            std::make_unique<GifAnimation>(std::move(picture.animated), std::move(picture.image));
    return shown;
}

ShownPicture ShownPicture::copy() const {
    ShownPicture twin;
    twin.ok = ok;
    twin.failure = failure;
    twin.size = size;
    twin.still = still;
    if (animation)
        twin.animation = std::make_unique<GifAnimation>(*animation);
    return twin;
}

// Counts only the image on screen now, as returned by image().
qint64 ShownPicture::decodedBytes() const {
    return image().sizeInBytes();
}

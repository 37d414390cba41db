#include "shown_picture.h"

ShownPicture PreparePicture(DecodedPicture picture) {
    ShownPicture shown;
    shown.ok = picture.ok;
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
    twin.size = size;
    twin.still = still;
    if (animation)
        twin.animation = std::make_unique<GifAnimation>(*animation);
    return twin;
}

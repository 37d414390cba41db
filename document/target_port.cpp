#include "target_port.h"

#include "qt_text.h"

#include <vector>

QString OutOfShortRange(const PlacedImage& image, const ProjectTarget& target, int value) {
    return U(u8"图片“") + ToQString(image.Hint()) + U(u8"”在机型“") + ToQString(target.id) +
           U(u8"”上的坐标 ") + QString::number(value) +
           U(u8" 超出 -32768..32767（输出的 short 范围）。");
}

QString PortToTarget(LayoutState& layout, const ProjectTarget& target) {
    const int designWidth = layout.screenWidth();
    const int designHeight = layout.screenHeight();
    // Every place from the design screen first: a picture moved already must not count twice.
    std::vector<PicturePlace> places;
    places.reserve(layout.images().size());
    for (const auto& image : layout.images()) {
        const PicturePlace place =
            PlaceOnTarget(image->Placing(), target.id, {image->Left(), image->Top()}, designWidth,
                          designHeight, target.width, target.height);
        for (const int value : {place.x, place.y})
            if (value != LayoutState::ClampPosition(value))
                return OutOfShortRange(*image, target, value);
        places.push_back(place);
    }
    for (std::size_t i = 0; i < places.size(); ++i)
        layout.moveImage(*layout.images()[i], places[i].x, places[i].y);
    layout.setScreenSize(target.width, target.height);
    return {};
}

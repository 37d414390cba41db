/*
 * Rewrites an open layout into the layout a target would show, or refuses with a reason and leaves
 * the layout as it was.
 */
#include "target_port.h"

#include "layout_document.h"
#include "qt_text.h"
#include "target_pictures.h"

#include <QCoreApplication>
#include <vector>

QString OutOfShortRange(const PlacedImage& image, const ProjectTarget& target, int value) {
    return QCoreApplication::translate(
               "TargetPort",
               "图片“%1”在机型“%2”上的坐标 %3 超出 -32768..32767（输出的 short 范围）。")
        .arg(ToQString(image.Hint()), ToQString(target.id), QString::number(value));
}

// Works in two passes. The first checks every picture and changes nothing, returning the first
// reason found, so a refusal leaves the document untouched. The second applies the places gathered
// in the first, in the same order as the images.
QString PortDocumentToTarget(LayoutDocument& document, const ProjectTarget& target) {
    LayoutState& layout = document.layout();
    PictureStore& pictures = document.pictures();
    std::vector<PicturePlace> places;
    places.reserve(layout.images().size());
    for (const auto& image : layout.images()) {
        if (QString why = UnshownOnTarget(pictures, *image, target.id); !why.isEmpty())
            return why;
        const PicturePlace place = PlaceImageOnTarget(layout, pictures, *image, target);
        for (const int value : {place.x, place.y})
            if (value != LayoutState::ClampPosition(value))
                return OutOfShortRange(*image, target, value);
        places.push_back(place);
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        PlacedImage& image = *layout.images()[i];
        const TargetPicture there = PictureOnTarget(pictures, image, target.id);
        if (there.own) {
            // there.shown is present here, because the first pass returned a reason for any own
            // file that was not decoded. The store gets a copy of the target's pixels under the
            // picture's id.
            pictures.replace(image.Id(), there.shown->copy());
            layout.showFile(image, there.path, there.size.width, there.size.height);
        }
        layout.moveImage(image, places[i].x, places[i].y);
    }
    // The screen takes the target's size only after every picture has been moved.
    layout.setScreenSize(target.width, target.height);
    return {};
}

#include "canvas_selection.h"

#include "layout_document.h"
#include "qt_text.h"

#include <algorithm>

namespace canvas_selection {

std::vector<PlacedImage*> Selected(const LayoutDocument& document) {
    if (PlacedImage* selected = document.layout().selectedImage())
        return {selected};
    return {};
}

bool IsSelected(const LayoutDocument& document, const PlacedImage* image) {
    return image && document.layout().selectedImage() == image;
}

void Select(LayoutDocument& document, const std::vector<PlacedImage*>& pictures,
            PlacedImage* primary) {
    if (!primary && !pictures.empty())
        primary = pictures.back();
    if (primary)
        document.activatePicture(primary);
    else
        document.layout().select(nullptr);
}

PlacedImage* Primary(const LayoutDocument& document) {
    return document.layout().selectedImage();
}

bool IsHidden(const PlacedImage&) {
    return false;
}

bool IsLocked(const PlacedImage&) {
    return false;
}

QString StepText(const QString& verb, const std::vector<PlacedImage*>& pictures) {
    if (pictures.size() == 1)
        return verb + QLatin1Char(' ') + StepSubject(*pictures.front());
    return verb + QLatin1Char(' ') + QString::number(pictures.size()) + U(u8" 个图片");
}

} // namespace canvas_selection

#include "canvas_selection.h"

#include "layout_document.h"

#include <algorithm>

namespace canvas_selection {

std::vector<PlacedImage*> Selected(const LayoutDocument& document) {
    return document.layout().selectionBottomFirst();
}

bool IsSelected(const LayoutDocument&, const PlacedImage* image) {
    return image && image->Selected();
}

void Select(LayoutDocument& document, const std::vector<PlacedImage*>& pictures,
            PlacedImage* primary) {
    if (!primary && !pictures.empty())
        primary = pictures.back();
    if (pictures.size() <= 1) {
        // One picture as the other views select one: the form shows it.
        if (primary)
            document.activatePicture(primary);
        else
            document.layout().clearSelection();
        return;
    }
    // The primary is the last of the layout's selection; the form shows it.
    std::vector<PlacedImage*> picked;
    picked.reserve(pictures.size());
    for (PlacedImage* image : pictures)
        if (image != primary)
            picked.push_back(image);
    if (primary)
        picked.push_back(primary);
    document.activatePictures(picked);
}

PlacedImage* Primary(const LayoutDocument& document) {
    return document.layout().selectedImage();
}

bool IsHidden(const PlacedImage& image) {
    return image.Hidden();
}

bool IsLocked(const PlacedImage& image) {
    return image.Locked();
}

} // namespace canvas_selection

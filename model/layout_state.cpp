#include "layout_state.h"

#include "naming.h"

#include <algorithm>

PlacedImage& LayoutState::addImage(const std::string& path, int width, int height) {
    auto& image = *images_.emplace_back(std::make_unique<PlacedImage>(loadedCount));
    image.Width = width;
    image.Height = height;

    // The walk sees the screen area first (its UI name is always empty), then every picture,
    // the new one last with its name still empty.
    std::vector<std::string> names;
    names.reserve(images_.size() + 1);
    names.emplace_back();
    for (const auto& placed : images_)
        names.push_back(placed->Hint);
    image.Hint = NewUiName(path, image.Tag, names);
    ++loadedCount;
    return image;
}

void LayoutState::removeImage(const PlacedImage* image) {
    if (selectedImage == image)
        selectedImage = nullptr;
    std::erase_if(images_, [image](const auto& placed) { return placed.get() == image; });
}

#include "layout_state.h"

#include "layout_observer.h"
#include "naming.h"

#include <algorithm>

namespace {

// Sizes are never negative, so C++'s division, which truncates, rounds the halves down.
int CentredStart(int screen, int picture) {
    return screen / 2 - picture / 2;
}

} // namespace

PlacedImage& LayoutState::importImage(const std::string& path, int width, int height) {
    // The walk sees the screen area first (its UI name is always empty), then every picture,
    // the new one last with its name still empty.
    std::vector<std::string> names;
    names.reserve(images_.size() + 2);
    names.emplace_back();
    for (const auto& placed : images_)
        names.push_back(placed->hint_);
    names.emplace_back();
    const int tag = loadedCount_;
    auto& image = *images_.emplace_back(
        std::make_unique<PlacedImage>(tag, NewUiName(path, tag, names), width, height, path));
    ++loadedCount_;
    selectedImage_ = &image;
    changed();
    return image;
}

void LayoutState::changed() {
    ++revision_;
    if (changeListener_)
        changeListener_();
}

PlacedImage& LayoutState::restoreImage(const std::string& path, int tag, std::string hint, int left,
                                       int top, int width, int height) {
    auto& image = *images_.emplace_back(
        std::make_unique<PlacedImage>(tag, std::move(hint), width, height, path));
    image.left_ = left;
    image.top_ = top;
    changed();
    return image;
}

void LayoutState::clear() {
    selectedImage_ = nullptr;
    while (!images_.empty())
        removeImage(images_.back().get());
    loadedCount_ = 0;
    changed();
}

void LayoutState::resizeImage(PlacedImage& image, int width, int height) {
    image.width_ = width;
    image.height_ = height;
}

void LayoutState::moveImage(PlacedImage& image, int left, int top) {
    const bool moved = image.left_ != left || image.top_ != top;
    image.left_ = left;
    image.top_ = top;
    if (observer_)
        observer_->pictureMoved(image);
    if (moved)
        changed();
}

void LayoutState::centreHorizontally(PlacedImage& image) {
    moveImage(image, CentredStart(screenWidth_, image.width_), image.top_);
}

void LayoutState::centreVertically(PlacedImage& image) {
    moveImage(image, image.left_, CentredStart(screenHeight_, image.height_));
}

void LayoutState::renameImage(PlacedImage& image, std::string_view text) {
    std::string hint = Trim(text);
    if (hint == image.hint_)
        return;
    image.hint_ = std::move(hint);
    changed();
}

void LayoutState::removeImage(const PlacedImage* image) {
    const auto found = std::find_if(images_.begin(), images_.end(),
                                    [image](const auto& placed) { return placed.get() == image; });
    if (found == images_.end())
        return;
    if (selectedImage_ == image)
        selectedImage_ = nullptr;
    if (observer_)
        observer_->pictureRemoved(**found);
    images_.erase(found);
    changed();
}

void LayoutState::restackImage(const PlacedImage* image, std::size_t place) {
    const auto found = std::find_if(images_.begin(), images_.end(),
                                    [image](const auto& placed) { return placed.get() == image; });
    if (found == images_.end())
        return;
    const auto from = static_cast<std::size_t>(found - images_.begin());
    place = std::min(place, images_.size() - 1);
    if (place == from)
        return;
    std::unique_ptr<PlacedImage> moving = std::move(*found);
    images_.erase(found);
    images_.insert(images_.begin() + static_cast<std::ptrdiff_t>(place), std::move(moving));
    if (observer_)
        observer_->picturesRestacked();
    changed();
}

void LayoutState::setScreenSize(int width, int height) {
    if (width == screenWidth_ && height == screenHeight_)
        return;
    screenWidth_ = width;
    screenHeight_ = height;
    changed();
}

#include "picture_layer.h"

#include "layout_state.h"
#include "placed_image.h"
#include "qt_text.h"

PictureLayer::PictureLayer(QWidget* surface, QWidget* lowestControl, PictureEvents* events)
    : surface_(surface), lowestControl_(lowestControl), events_(events) {}

PictureControl* PictureLayer::add(PlacedImage& image, ShownPicture picture) {
    auto* control = new PictureControl(surface_, std::move(picture));
    control->stackUnder(lowestControl_);
    control->setObjectName(ToQString(image.Name()));
    control->bind(&image, events_);
    control->followRecord();
    control->show();
    controls_[&image] = control;
    return control;
}

PictureControl* PictureLayer::controlOf(const PlacedImage* image) const {
    const auto found = controls_.find(image);
    return found == controls_.end() ? nullptr : found->second;
}

void PictureLayer::replace(const PlacedImage& image, ShownPicture picture) {
    if (PictureControl* control = controlOf(&image))
        control->setPicture(std::move(picture));
}

void PictureLayer::pictureMoved(const PlacedImage& image) {
    if (PictureControl* control = controlOf(&image))
        control->followRecord();
}

void PictureLayer::picturesRestacked() {
    if (!layout_)
        return;
    // Each goes just under the lowest control, so over every picture before it.
    for (const auto& image : layout_->images())
        if (PictureControl* control = controlOf(image.get()))
            control->stackUnder(lowestControl_);
}

void PictureLayer::pictureRemoved(const PlacedImage& image) {
    const auto found = controls_.find(&image);
    if (found == controls_.end())
        return;
    // The area it covered is repainted without it.
    delete found->second;
    controls_.erase(found);
}

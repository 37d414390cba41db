/*
 * Keeps one PictureControl per placed picture, keyed by the PlacedImage's address, and follows the
 * layout's move, remove and restack notifications. On removal, a picture's decoded contents are
 * parked in removed_ under its id, and revive takes them back. hold counts how many history steps
 * still need an id; hold(false) and sweepRemoved drop pictures that nothing holds.
 */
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
    // Adding the same image twice overwrites its map entry.
    controls_[&image] = control;
    return control;
}

PictureControl* PictureLayer::revive(PlacedImage& image) {
    ShownPicture picture;
    // Without a kept picture, the control is made from an empty ShownPicture, so it is 0x0.
    if (const auto found = removed_.find(image.Id()); found != removed_.end()) {
        picture = std::move(found->second);
        removed_.erase(found);
    }
    return add(image, std::move(picture));
}

void PictureLayer::hold(std::uint64_t id, bool held) {
    if (held) {
        ++holds_[id];
        return;
    }
    const auto found = holds_.find(id);
    // For example, two hold(id, true) calls followed by hold(id, false) leave a count of 1 and the
    // picture stays. A second release erases both entries. Releasing an id that was never held
    // does nothing.
    if (found == holds_.end() || --found->second > 0)
        return;
    holds_.erase(found);
    removed_.erase(id);
}

void PictureLayer::sweepRemoved() {
    for (auto it = removed_.begin(); it != removed_.end();)
        it = holds_.count(it->first) ? std::next(it) : removed_.erase(it);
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
    // Until setLayout is called, restacking leaves the widgets in their current order.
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
    // The picture is taken out before the widget is deleted, so it outlives the control.
    removed_[image.Id()] = found->second->takePicture();
    // The area it covered is repainted without it.
    delete found->second;
    controls_.erase(found);
}

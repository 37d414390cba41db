#include "picture_layer.h"

#include "layout_document.h"
#include "picture_control.h"
#include "placed_image.h"
#include "qt_text.h"

PictureLayer::PictureLayer(QWidget* surface, QWidget* lowestControl, PictureEvents* events,
                           LayoutDocument& document)
    : surface_(surface), lowestControl_(lowestControl), events_(events), document_(document) {
    connect(&document, &LayoutDocument::pictureAdded, this, &PictureLayer::add);
    connect(&document, &LayoutDocument::pictureMoved, this, &PictureLayer::moved);
    connect(&document, &LayoutDocument::pictureRemoved, this, &PictureLayer::removed);
    connect(&document, &LayoutDocument::picturesRestacked, this, &PictureLayer::restacked);
    connect(&document, &LayoutDocument::pictureReread, this, &PictureLayer::reread);
    connect(&document, &LayoutDocument::selectionChanged, this, &PictureLayer::outlineSelection);
    connect(&document, &LayoutDocument::pictureFlagsChanged, this,
            [this](const PlacedImage* image) {
                if (PictureControl* control = controlOf(image))
                    control->followFlags();
            });
    connect(&document.pictures(), &PictureStore::frameChanged, this,
            [this](std::uint64_t id, const QRegion& changed) {
                if (const auto found = byId_.find(id); found != byId_.end())
                    found->second->update(changed);
            });
    // A screen shown again brings its pictures, bottom first as they stack.
    for (const auto& image : document.layout().images())
        add(image.get());
}

PictureLayer::~PictureLayer() {
    for (const auto& [image, control] : controls_)
        delete control;
}

void PictureLayer::add(PlacedImage* image) {
    auto* control = new PictureControl(surface_, document_.pictures(), image->Id());
    control->stackUnder(lowestControl_);
    control->setObjectName(ToQString(image->Name()));
    control->bind(image, events_);
    control->followRecord();
    control->followFlags();
    controls_[image] = control;
    byId_[image->Id()] = control;
    if (document_.layout().selectedImage() == image)
        outlineSelection();
}

void PictureLayer::setSelectionOutlined(bool outlined) {
    selectionOutlined_ = outlined;
    outlineSelection();
}

void PictureLayer::outlineSelection() {
    PictureControl* selected =
        selectionOutlined_ ? controlOf(document_.layout().selectedImage()) : nullptr;
    if (selected == outlined_)
        return;
    if (outlined_)
        outlined_->setOutlined(false);
    outlined_ = selected;
    if (outlined_)
        outlined_->setOutlined(true);
}

PictureControl* PictureLayer::controlOf(const PlacedImage* image) const {
    const auto found = controls_.find(image);
    return found == controls_.end() ? nullptr : found->second;
}

void PictureLayer::reread(PlacedImage* image) {
    if (PictureControl* control = controlOf(image))
        control->pictureChanged();
}

void PictureLayer::moved(const PlacedImage* image) {
    if (PictureControl* control = controlOf(image))
        control->followRecord();
}

void PictureLayer::restacked() {
    // Each goes just under the lowest control, so over every picture before it.
    for (const auto& image : document_.layout().images())
        if (PictureControl* control = controlOf(image.get()))
            control->stackUnder(lowestControl_);
}

void PictureLayer::removed(const PlacedImage* image) {
    const auto found = controls_.find(image);
    if (found == controls_.end())
        return;
    byId_.erase(image->Id());
    if (outlined_ == found->second)
        outlined_ = nullptr;
    // The area it covered is repainted without it.
    delete found->second;
    controls_.erase(found);
}

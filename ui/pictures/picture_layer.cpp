#include "picture_layer.h"

#include "layout_document.h"
#include "picture_control.h"
#include "placed_image.h"
#include "qt_text.h"

#include <QTimer>
#include <QWidget>

PictureLayer::PictureLayer(QWidget* surface, QWidget* lowestControl, PictureEvents* events,
                           LayoutDocument& document)
    : surface_(surface), lowestControl_(lowestControl), events_(events), document_(document) {
    turnEnd_ = new QTimer(this);
    turnEnd_->setSingleShot(true);
    turnEnd_->setInterval(0);
    connect(turnEnd_, &QTimer::timeout, this, &PictureLayer::catchUp);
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
    PictureControl* control = controlOf(image);
    if (!control)
        return;
    // A picture moved by the form's drag, its sliders or a few at a time follows at once, as
    // the pointer routing needs. Each move of a widget also marks its old and new places on the
    // surface, which for a thousand pictures moved together (a drag of a large selection in the
    // canvas) cost far more than the move: past a few, they follow together at the turn's end,
    // with the surface painted once.
    if (!turnEnd_->isActive())
        turnEnd_->start();
    if (movesThisTurn_ < kMovesAtOnce && waiting_.empty()) {
        ++movesThisTurn_;
        control->followRecord();
        return;
    }
    waiting_.insert(control);
}

void PictureLayer::catchUp() {
    movesThisTurn_ = 0;
    if (waiting_.empty())
        return;
    const bool updates = surface_->updatesEnabled();
    surface_->setUpdatesEnabled(false);
    for (PictureControl* control : waiting_)
        control->followRecord();
    waiting_.clear();
    surface_->setUpdatesEnabled(updates);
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
    waiting_.erase(found->second);
    if (outlined_ == found->second)
        outlined_ = nullptr;
    // The area it covered is repainted without it.
    delete found->second;
    controls_.erase(found);
}

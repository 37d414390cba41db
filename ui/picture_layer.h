#pragma once

#include "layout_observer.h"
#include "picture_control.h"

#include <cstdint>
#include <unordered_map>

class PlacedImage;
class QWidget;

// One picture widget per placed picture, kept in step with the layout: made at the import,
// moved with its record, destroyed with it. The widgets belong to the surface, their Qt parent.
class PictureLayer : public LayoutObserver {
public:
    // New widgets go just under lowestControl, the lowest windowed control, which puts each
    // over every earlier picture.
    PictureLayer(QWidget* surface, QWidget* lowestControl, PictureEvents* events);

    PictureControl* add(PlacedImage& image, ShownPicture picture);
    // Shows a picture that came back with its id, with the decoded picture it had when it was
    // removed; nothing is read again.
    PictureControl* revive(PlacedImage& image);
    // A removed picture is kept while a step of the history holds it, so that undo can bring
    // it back; one that nothing holds goes at the next sweep.
    void hold(std::uint64_t id, bool held);
    void sweepRemoved();
    std::size_t keptCount() const { return removed_.size(); }
    PictureControl* controlOf(const PlacedImage* image) const;
    // The picture's file was read again; its record already has the new size.
    void replace(const PlacedImage& image, ShownPicture picture);

    void pictureMoved(const PlacedImage& image) override;
    void pictureRemoved(const PlacedImage& image) override;
    void picturesRestacked() override;

    // The layout whose order the widgets follow when it is restacked.
    void setLayout(const class LayoutState* layout) { layout_ = layout; }

private:
    QWidget* surface_;
    QWidget* lowestControl_;
    PictureEvents* events_;
    const LayoutState* layout_ = nullptr;
    std::unordered_map<const PlacedImage*, PictureControl*> controls_; // owned by surface_
    std::unordered_map<std::uint64_t, ShownPicture> removed_;          // by picture id
    std::unordered_map<std::uint64_t, int> holds_;
};

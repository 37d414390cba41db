#pragma once

class PlacedImage;

// Told by the layout after each change that a view of its pictures has to follow.
class LayoutObserver {
public:
    virtual void pictureMoved(const PlacedImage& image) = 0;
    // Called while the picture still exists, just before the layout destroys it.
    virtual void pictureRemoved(const PlacedImage& image) = 0;
    // The stacking order, which is also the order of the outputs, changed.
    virtual void picturesRestacked() {}
    // Another picture, or none, is the selected one.
    virtual void selectionChanged() {}
    // The picture was hidden or shown, locked or unlocked.
    virtual void pictureFlagsChanged(const PlacedImage&) {}

protected:
    ~LayoutObserver() = default;
};

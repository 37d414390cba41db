#pragma once

class PlacedImage;

// Told by the layout after each change that a view of its pictures has to follow.
class LayoutObserver {
public:
    virtual void pictureMoved(const PlacedImage& image) = 0;
    // Called while the picture still exists, just before the layout destroys it.
    virtual void pictureRemoved(const PlacedImage& image) = 0;

protected:
    ~LayoutObserver() = default;
};

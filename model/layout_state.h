#pragma once

#include "placed_image.h"

#include <memory>
#include <string>
#include <vector>

// The placed pictures in import order and the numbers that go with them.
class LayoutState {
public:
    using Images = std::vector<std::unique_ptr<PlacedImage>>;

    static constexpr int kMaxScreenWidth = 800;
    static constexpr int kMaxScreenHeight = 600;

    // Takes the next tag, names the picture after its file and appends it; the list owns it.
    PlacedImage& addImage(const std::string& path, int width, int height);

    // Destroys the picture; the selection becomes none when it was the selected one.
    void removeImage(const PlacedImage* image);

    const Images& images() const { return images_; }

    int loadedCount = 0;
    PlacedImage* selectedImage = nullptr; // not owned
    int screenWidth = kMaxScreenWidth;
    int screenHeight = kMaxScreenHeight;

private:
    Images images_;
};

#pragma once

#include "anchors.h"

#include <QString>
#include <string>

class LayoutState;
class PictureStore;
class PlacedImage;
struct ProjectTarget;
struct ShownPicture;

// What a placed picture shows on a target: the file the target gives it, or its own.
struct TargetPicture {
    const ShownPicture* shown = nullptr; // none when the store has nothing decoded for it
    std::string path;
    PictureSize size; // 0x0 when its file could not be read
    bool own = false; // the target gives it a file of its own
};

TargetPicture PictureOnTarget(const PictureStore& pictures, const PlacedImage& image,
                              const std::string& target);

// Where the picture stands on the target, by its anchors and its size there.
PicturePlace PlaceImageOnTarget(const LayoutState& layout, const PictureStore& pictures,
                                const PlacedImage& image, const ProjectTarget& target);

// Why the target cannot show the file it gives the picture (missing, unreadable, past the
// decoded cap, no memory), naming the file; nothing when it can or gives none.
QString UnshownOnTarget(const PictureStore& pictures, const PlacedImage& image,
                        const std::string& target);

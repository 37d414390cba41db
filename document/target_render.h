#pragma once

#include "anchors.h"

#include <QImage>
#include <cstddef>
#include <vector>

class LayoutState;
class PictureStore;
struct ProjectTarget;

// Where each picture of a layout stands on a target, in the layout's order (bottom first), and
// which of them lie wholly or partly off its screen.
struct TargetPlacement {
    std::vector<PicturePlace> places;
    std::vector<std::size_t> offScreen; // indexes into places, ascending
};

// A picture is off the screen when its rectangle (its place and its size) is not wholly inside
// 0..W x 0..H; a 0x0 picture when its point is outside. The layout is only read, never copied.
TargetPlacement PlaceLayoutOnTarget(const LayoutState& layout, const ProjectTarget& target);

// The target's screen, W x H times zoom (1 to 4, each pixel a zoom x zoom square): white, the
// pictures bottom first at their places, cut at the screen's edges, and a one-pixel red outline
// around the part on the screen of every off-screen picture. A null image when there is no
// memory for it.
QImage RenderTarget(const LayoutState& layout, const PictureStore& pictures,
                    const ProjectTarget& target, const TargetPlacement& placement, int zoom);

#pragma once

#include "anchors.h"

#include <vector>

// A picture's rectangle on the screen, in screen pixels.
struct PictureBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PictureBox& other) const = default;
};

enum class AlignEdge { Left, HorizontalCentre, Right, Top, VerticalCentre, Bottom };
enum class ArrangeAxis { Horizontal, Vertical };

// The smallest rectangle holding every box; 0,0 0x0 for none.
PictureBox BoundsOf(const std::vector<PictureBox>& boxes);

// Where each box's top-left corner goes when its edge or centre lines up with that of bounds.
// A centre is the left (top) edge plus half the size, rounded down, as centring on the screen
// does. The other axis keeps its coordinate.
std::vector<PicturePlace> AlignedPlaces(const std::vector<PictureBox>& boxes, AlignEdge edge,
                                        const PictureBox& bounds);

// Where each box goes for equal gaps between neighbours along the axis: the boxes in order of
// their near edge (ties keep the given order), the first and the last stay, the gaps between
// them differ by one pixel at most. In the order given; fewer than three boxes stay.
std::vector<PicturePlace> DistributedPlaces(const std::vector<PictureBox>& boxes, ArrangeAxis axis);

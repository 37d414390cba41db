/*
 * Computes new top-left corners that line up or evenly space a selection of picture boxes.
 * BoundsOf gives the rectangle enclosing them. AlignedPlaces lines each box up with a given
 * bounds. DistributedPlaces works only from the boxes' near edges and sizes along one axis. Every
 * result lists places in the input order, and an axis that a step leaves alone keeps the box's own
 * coordinate.
 */
#include "arrangement.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

// Division that rounds towards minus infinity, for gaps that overlapping boxes make negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    // This floors for either sign: -5 / 3 truncates to -1, and the remainder -2 with signs
    // differing gives -2.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

PictureBox BoundsOf(const std::vector<PictureBox>& boxes) {
    if (boxes.empty())
        return {};
    // The first box seeds the sides instead of zero, so boxes lying wholly at negative coordinates
    // still get their own bounds; 64 bits keep left + width from overflowing.
    std::int64_t left = boxes.front().left;
    std::int64_t top = boxes.front().top;
    std::int64_t right = left + boxes.front().width;
    std::int64_t bottom = top + boxes.front().height;
    for (const PictureBox& box : boxes) {
        left = std::min<std::int64_t>(left, box.left);
        top = std::min<std::int64_t>(top, box.top);
        right = std::max<std::int64_t>(right, std::int64_t(box.left) + box.width);
        bottom = std::max<std::int64_t>(bottom, std::int64_t(box.top) + box.height);
    }
    return {int(left), int(top), int(right - left), int(bottom - top)};
}

std::vector<PicturePlace> AlignedPlaces(const std::vector<PictureBox>& boxes, AlignEdge edge,
                                        const PictureBox& bounds) {
    std::vector<PicturePlace> places;
    places.reserve(boxes.size());
    for (const PictureBox& box : boxes) {
        PicturePlace place{box.left, box.top};
        switch (edge) {
        case AlignEdge::Left:
            place.x = bounds.left;
            break;
        case AlignEdge::HorizontalCentre:
            // The two halves round down separately: bounds at 0 of width 101 and a box of width 51
            // give 50 - 25 = 25.
            place.x = bounds.left + bounds.width / 2 - box.width / 2;
            break;
        case AlignEdge::Right:
            place.x = bounds.left + bounds.width - box.width;
            break;
        case AlignEdge::Top:
            place.y = bounds.top;
            break;
        case AlignEdge::VerticalCentre:
            place.y = bounds.top + bounds.height / 2 - box.height / 2;
            break;
        case AlignEdge::Bottom:
            place.y = bounds.top + bounds.height - box.height;
            break;
        }
        places.push_back(place);
    }
    return places;
}

std::vector<PicturePlace> DistributedPlaces(const std::vector<PictureBox>& boxes,
                                            ArrangeAxis axis) {
    std::vector<PicturePlace> places;
    places.reserve(boxes.size());
    for (const PictureBox& box : boxes)
        places.push_back({box.left, box.top});
    // One or two boxes are already their own first and last, so nothing moves.
    if (boxes.size() < 3)
        return places;
    const bool across = axis == ArrangeAxis::Horizontal;
    const auto start = [across](const PictureBox& box) { return across ? box.left : box.top; };
    const auto size = [across](const PictureBox& box) { return across ? box.width : box.height; };
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return start(boxes[a]) < start(boxes[b]);
    });
    const PictureBox& first = boxes[order.front()];
    const PictureBox& last = boxes[order.back()];
    std::int64_t sizes = 0;
    for (const PictureBox& box : boxes)
        sizes += size(box);
    // From the first's near edge to the last's far edge, less the boxes: the room for the gaps.
    const std::int64_t room = std::int64_t(start(last)) + size(last) - start(first) - sizes;
    const auto gaps = std::int64_t(boxes.size() - 1);
    std::int64_t edge = start(first);
    for (std::size_t i = 1; i + 1 < order.size(); ++i) {
        edge += size(boxes[order[i - 1]]);
        // The room is shared out cumulatively from the first box, so the gaps add up to it
        // exactly. For example, three boxes of width 10 at 0, 10 and 50 leave 60 - 30 = 30, and
        // the middle lands at 10 + 30 * 1 / 2 = 25.
        const std::int64_t at = edge + FloorDiv(room * std::int64_t(i), gaps);
        PicturePlace& place = places[order[i]];
        (across ? place.x : place.y) = int(at);
    }
    return places;
}

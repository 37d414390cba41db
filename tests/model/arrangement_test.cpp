#include "arrangement.h"

#include <gtest/gtest.h>

namespace {

// Three boxes of different sizes: 10x10 at 0,0; 20x6 at 30,40; 4x30 at 70,5.
const std::vector<PictureBox> kBoxes{{0, 0, 10, 10}, {30, 40, 20, 6}, {70, 5, 4, 30}};

TEST(Arrangement, AlignsEdgesAndCentresToTheBounds) {
    EXPECT_EQ(BoundsOf(kBoxes), (PictureBox{0, 0, 74, 46}));
    EXPECT_EQ(BoundsOf({}), PictureBox{});
    struct Case {
        AlignEdge edge;
        std::vector<PicturePlace> expected;
    };
    const Case cases[] = {
        {AlignEdge::Left, {{0, 0}, {0, 40}, {0, 5}}},
        // Centre 0 + 74/2 = 37, less half of each size rounded down.
        {AlignEdge::HorizontalCentre, {{32, 0}, {27, 40}, {35, 5}}},
        {AlignEdge::Right, {{64, 0}, {54, 40}, {70, 5}}},
        {AlignEdge::Top, {{0, 0}, {30, 0}, {70, 0}}},
        {AlignEdge::VerticalCentre, {{0, 18}, {30, 20}, {70, 8}}},
        {AlignEdge::Bottom, {{0, 36}, {30, 40}, {70, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.edge));
        EXPECT_EQ(AlignedPlaces(kBoxes, c.edge, BoundsOf(kBoxes)), c.expected);
    }
    // A lone picture centred on a 176x208 screen, as the form centres it.
    EXPECT_EQ(AlignedPlaces({{3, 4, 11, 7}}, AlignEdge::HorizontalCentre, {0, 0, 176, 208}),
              (std::vector<PicturePlace>{{88 - 5, 4}}));
}

TEST(Arrangement, DistributesEqualGaps) {
    struct Case {
        const char* title;
        std::vector<PictureBox> boxes;
        ArrangeAxis axis;
        std::vector<PicturePlace> expected;
    };
    const Case cases[] = {
        // From 0 to 74, less 34 of boxes: 40 of gaps, 20 each.
        {"across, in order", kBoxes, ArrangeAxis::Horizontal, {{0, 0}, {30, 40}, {70, 5}}},
        {"across, out of order",
         {{70, 5, 4, 30}, {0, 0, 10, 10}, {50, 40, 20, 6}},
         ArrangeAxis::Horizontal,
         {{70, 5}, {0, 0}, {30, 40}}},
        // From 0 to 46 less 46: no room, the boxes touch.
        {"down", kBoxes, ArrangeAxis::Vertical, {{0, 0}, {30, 40}, {70, 10}}},
        // From 0 to 19 less 30: -11 over two gaps, -6 then -5.
        {"down, overlapping",
         {{0, 0, 10, 10}, {0, 3, 10, 10}, {0, 9, 10, 10}},
         ArrangeAxis::Vertical,
         {{0, 0}, {0, 4}, {0, 9}}},
        {"a gap that does not divide evenly",
         {{0, 0, 1, 1}, {5, 0, 1, 1}, {6, 0, 1, 1}, {10, 0, 1, 1}},
         ArrangeAxis::Horizontal,
         {{0, 0}, {3, 0}, {6, 0}, {10, 0}}},
        {"two stay", {{0, 0, 1, 1}, {9, 0, 1, 1}}, ArrangeAxis::Horizontal, {{0, 0}, {9, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(DistributedPlaces(c.boxes, c.axis), c.expected);
    }
}

} // namespace

#include "anchors.h"

#include <gtest/gtest.h>

namespace {

struct AxisCase {
    const char* what;
    Anchor anchor;
    int coordinate;
    int design;
    int target;
    int expected; // worked out by hand from the placing rules
};

const AxisCase kAxisCases[] = {
    // A smaller target: 240 to 176.
    {"start keeps the coordinate", Anchor::Start, 10, 240, 176, 10},
    {"centre keeps the distance from the centre", Anchor::Centre, 10, 240, 176, -22},
    {"end keeps the distance from the end", Anchor::End, 10, 240, 176, -54},
    {"proportional of 7.33 is 7", Anchor::Proportional, 10, 240, 176, 7},
    // Negative coordinates.
    {"start of a negative", Anchor::Start, -5, 240, 176, -5},
    {"centre of a negative", Anchor::Centre, -5, 240, 176, -37},
    {"end of a negative", Anchor::End, -5, 240, 176, -69},
    {"proportional of a negative floors", Anchor::Proportional, -5, 240, 176, -4},
    // Odd sizes: the halves round down before the distance is kept.
    {"centre on odd sizes", Anchor::Centre, 50, 175, 128, 27},
    {"end on odd sizes", Anchor::End, 50, 175, 128, 3},
    {"proportional on odd sizes", Anchor::Proportional, 50, 175, 128, 37},
    // Halves go up, on both sides of zero.
    {"proportional 1.5 goes to 2", Anchor::Proportional, 1, 2, 3, 2},
    {"proportional -1.5 goes to -1", Anchor::Proportional, -1, 2, 3, -1},
    {"proportional -2.5 goes to -2", Anchor::Proportional, -5, 4, 2, -2},
    // A larger target: 176 to 352.
    {"centre on a larger target", Anchor::Centre, 88, 176, 352, 176},
    {"end on a larger target", Anchor::End, 100, 176, 352, 276},
    {"proportional on a larger target", Anchor::Proportional, 33, 176, 352, 66},
    {"proportional of 7 from 5 to 8 is 11.2", Anchor::Proportional, 7, 5, 8, 11},
    // The same size changes nothing.
    {"centre on the same size", Anchor::Centre, 13, 175, 175, 13},
    {"end on the same size", Anchor::End, 13, 175, 175, 13},
    {"proportional on the same size", Anchor::Proportional, -13, 175, 175, -13},
    // A design axis of no size has nothing to scale.
    {"proportional of an empty axis", Anchor::Proportional, 4, 0, 128, 4},
    // Far-off pictures do not overflow the arithmetic.
    {"proportional far off", Anchor::Proportional, 32767, 1, 800, 26213600},
};

TEST(Anchors, EachRuleOnEachAxis) {
    for (const AxisCase& c : kAxisCases)
        EXPECT_EQ(AnchoredCoordinate(c.anchor, c.coordinate, c.design, c.target), c.expected)
            << c.what;
}

TEST(Anchors, APictureCentredOnTheDesignStaysCentred) {
    // X居中 puts a picture of width w at (W0 - w) / 2; the centre anchor keeps it in the middle
    // of every target whose size has the same parity as the picture's.
    for (const int target : {128, 176, 208, 240, 352}) {
        const int width = 32;
        const int left = (240 - width) / 2;
        EXPECT_EQ(AnchoredCoordinate(Anchor::Centre, left, 240, target), (target - width) / 2)
            << target;
    }
}

TEST(Anchors, BothAxesAndTheOverrideWins) {
    const PictureAnchors anchors{Anchor::End, Anchor::Proportional};
    EXPECT_EQ(PlaceOnTarget(anchors, {200, 100}, 240, 320, 176, 208), (PicturePlace{136, 65}));
    EXPECT_EQ(PlaceOnTarget({}, {200, 100}, 240, 320, 176, 208), (PicturePlace{200, 100}));
    EXPECT_EQ(PlaceOnTarget(anchors, {200, 100}, 240, 320, 176, 208, PicturePlace{3, -4}),
              (PicturePlace{3, -4}));
}

TEST(Anchors, AFileOfItsOwnIsPlacedByItsOwnSize) {
    // A 240x320 background and a 40x20 logo on the design screen; on a 176x208 target each
    // shows a file of that target's size, or of another size, and the anchors hold the edge or
    // the centre that they name by that file's size.
    const struct {
        const char* what;
        PictureAnchors anchors;
        PicturePlace design;
        PictureSize size;
        PictureSize there;
        PicturePlace expected; // worked out by hand
    } cases[] = {
        {"a centred background fills the target",
         {Anchor::Centre, Anchor::Centre},
         {0, 0},
         {240, 320},
         {176, 208},
         {0, 0}},
        {"a background held to the end fills it",
         {Anchor::End, Anchor::End},
         {0, 0},
         {240, 320},
         {176, 208},
         {0, 0}},
        {"start keeps the near edge",
         {Anchor::Start, Anchor::Start},
         {5, 6},
         {240, 320},
         {176, 208},
         {5, 6}},
        {"proportional places the near edge",
         {Anchor::Proportional, Anchor::Proportional},
         {120, 160},
         {40, 20},
         {30, 16},
         {88, 104}},
        // The logo's centre is at 200,310, 80 and 150 past the screen's; on the target at
        // 168,254, so a 30x16 file stands at 153,246.
        {"a smaller file keeps the centre",
         {Anchor::Centre, Anchor::Centre},
         {180, 300},
         {40, 20},
         {30, 16},
         {153, 246}},
        // Its far edges 220,320 keep their distance to the end: 156,208.
        {"a smaller file keeps the far edge",
         {Anchor::End, Anchor::End},
         {180, 300},
         {40, 20},
         {30, 16},
         {126, 192}},
        // Odd halves round down: 41/2 = 20, 30/2 = 15.
        {"odd sizes", {Anchor::Centre, Anchor::Start}, {0, 0}, {41, 3}, {30, 9}, {-27, 0}},
        {"the same size is the anchors alone",
         {Anchor::Centre, Anchor::End},
         {180, 300},
         {40, 20},
         {40, 20},
         {148, 188}},
        {"a missing file is 0x0",
         {Anchor::End, Anchor::Centre},
         {180, 300},
         {40, 20},
         {0, 0},
         {156, 254}},
    };
    for (const auto& c : cases) {
        PicturePlacing placing;
        placing.anchors = c.anchors;
        placing.files["T"] = "pics/own.png";
        EXPECT_EQ(PlaceOnTarget(placing, "T", c.design, 240, 320, 176, 208, c.size, c.there),
                  c.expected)
            << c.what;
    }
    // A position of its own there wins over the anchors and the size.
    PicturePlacing own;
    own.anchors = {Anchor::Centre, Anchor::Centre};
    own.overrides["T"] = {3, 4};
    EXPECT_EQ(PlaceOnTarget(own, "T", {0, 0}, 240, 320, 176, 208, {240, 320}, {1, 1}),
              (PicturePlace{3, 4}));
}

TEST(Anchors, WordsOfEachAxis) {
    const struct {
        const char* word;
        bool vertical;
        std::optional<Anchor> anchor;
    } cases[] = {
        {"left", false, Anchor::Start},  {"centre", false, Anchor::Centre},
        {"right", false, Anchor::End},   {"proportional", false, Anchor::Proportional},
        {"top", true, Anchor::Start},    {"centre", true, Anchor::Centre},
        {"bottom", true, Anchor::End},   {"proportional", true, Anchor::Proportional},
        {"top", false, std::nullopt},    {"left", true, std::nullopt},
        {"center", false, std::nullopt}, {"", true, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnchorOfWord(c.word, c.vertical), c.anchor) << c.word;
        if (c.anchor) {
            EXPECT_EQ(AnchorWord(*c.anchor, c.vertical), c.word);
        }
    }
}

} // namespace

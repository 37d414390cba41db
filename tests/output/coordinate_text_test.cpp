/*
 * Checks CoordinateText, which gives one "short[] <name>Pos = {x,y};" line ending in CRLF for each
 * named picture, in import order, and skips unnamed pictures.
 */
#include "coordinate_text.h"

#include <gtest/gtest.h>

namespace {

struct Picture {
    const char* path;
    int left;
    int top;
    const char* rename = nullptr; // a UI name set by hand
};

// Every picture is 10 by 10 and is moved to its position; a null rename keeps the name taken from
// the file, while "" leaves the picture unnamed.
LayoutState Layout(std::initializer_list<Picture> pictures) {
    LayoutState layout;
    for (const auto& p : pictures) {
        PlacedImage& image = layout.importImage(p.path, 10, 10);
        layout.moveImage(image, p.left, p.top);
        if (p.rename)
            layout.renameImage(image, p.rename);
    }
    return layout;
}

TEST(CoordinateText, OneLinePerNamedPictureInImportOrder) {
    const struct {
        const char* title;
        LayoutState layout;
        const char* text;
    } cases[] = {
        {"nothing placed", Layout({}), ""},
        {"only unnamed pictures", Layout({{"/p/a.png", 1, 2, ""}, {"/p/b.png", 3, 4, ""}}), ""},
        {"one picture", Layout({{"/p/bg.png", 10, 20}}), "short[] bgPos = {10,20};\r\n"},
        {"negative x", Layout({{"/p/bg.png", -5, 20}}), "short[] bgPos = {-5,20};\r\n"},
        {"two of one file", Layout({{"/p/bg.png", 1, 2}, {"/p/bg.png", 3, 4}}),
         "short[] bgPos = {1,2};\r\nshort[] bg_Tolvenar1Pos = {3,4};\r\n"},
        {"blanks written as they are", Layout({{"/p/x.png", 0, 0, "my pic"}}),
         "short[] my picPos = {0,0};\r\n"},
        {"unnamed skipped, far outside kept",
         Layout({{"/p/a.png", 0, 0, ""}, {"/p/b.png", 9000, -700}}),
         "short[] bPos = {9000,-700};\r\n"},
    };
    // The name is not checked as a Java identifier, so "my pic" is written with its blank, and a
    // position far off screen is kept.
    for (const auto& c : cases)
        EXPECT_EQ(CoordinateText(c.layout.images()), c.text) << c.title;
}

TEST(CoordinateText, RemovingThePictureDropsItsLine) {
    LayoutState layout = Layout({{"/p/bg.png", 1, 2}, {"/p/bg.png", 3, 4}});
    // After the first picture is removed, the second keeps the name bg_Tolvenar1 it got at import
    // and does not become bg.
    layout.removeImage(layout.images().front().get());
    EXPECT_EQ(CoordinateText(layout.images()), "short[] bg_Tolvenar1Pos = {3,4};\r\n");
}

} // namespace

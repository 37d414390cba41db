/*
 * Exercises LayoutState, the model of placed pictures. Each import gets a tag and a component name
 * from a counter, gets a UI name built from the file's stem, and becomes the selection at the
 * origin. Every test builds its own LayoutState, drives it through importImage, removeImage,
 * renameImage, moveImage and the centring calls, then reads images(), selectedImage() and
 * loadedCount(). The naming cases replay a short session and compare the whole list of tags and UI
 * names, so a picture left over or missing fails as surely as a wrong name. A Recorder observer
 * checks which changes are reported and in what order.
 */
#include "layout_state.h"

#include "layout_observer.h"

#include <gtest/gtest.h>

namespace {

// One step of a session: import a file, remove the picture with a tag, or rename one.
struct Step {
    enum Kind { Import, Remove, Rename } kind;
    std::string text; // the path, or the new UI name
    // Only Remove and Rename read the tag; Import steps leave it at -1.
    int tag = -1;     // the picture removed or renamed
};

struct NamingCase {
    const char* title;
    std::vector<Step> steps;
    std::vector<std::pair<int, std::string>> expected; // tag and UI name, in list order
};

// Searches the placed pictures for the tag and gives nullptr when none has it; Rename steps
// dereference the result, so a case may only rename a tag that is still placed.
PlacedImage* Find(LayoutState& layout, int tag) {
    for (const auto& image : layout.images())
        if (image->Tag() == tag)
            return image.get();
    return nullptr;
}

// The first picture of a stem gets the bare stem. A later one, while a placed picture still has
// that UI name, gets the stem, "_Tolvenar" and its own tag rather than a count of duplicates: the
// fourth import, a second bg, becomes bg_Tolvenar3. An empty stem always takes the marker. The new
// name is not checked against other names, so two pictures can both end up as bg_Tolvenar2.
TEST(LayoutState, NamesImportsAsTheWindowDoes) {
    const NamingCase cases[] = {
        {"three imports of one file",
         {{Step::Import, "/p/bg.png"}, {Step::Import, "/p/bg.png"}, {Step::Import, "/p/bg.png"}},
         {{0, "bg"}, {1, "bg_Tolvenar1"}, {2, "bg_Tolvenar2"}}},
        {"import, remove, import",
         {{Step::Import, "/p/a.png"}, {Step::Remove, "", 0}, {Step::Import, "/p/a.png"}},
         {{1, "a"}}},
        {"stems keep their case",
         {{Step::Import, "/p/bg.png"}, {Step::Import, "/p/BG.png"}},
         {{0, "bg"}, {1, "BG"}}},
        {"blanks are kept",
         {{Step::Import, "/p/  bg .png"}, {Step::Import, "/p/  bg .png"}},
         {{0, "  bg "}, {1, "  bg _Tolvenar1"}}},
        {"an empty stem always matches the screen area",
         {{Step::Import, "/p/readme"}, {Step::Import, "/p/.png"}},
         {{0, "_Tolvenar0"}, {1, "_Tolvenar1"}}},
        {"a picture renamed to the stem counts",
         {{Step::Import, "/p/x.png"}, {Step::Rename, "bg", 0}, {Step::Import, "/p/bg.png"}},
         {{0, "bg"}, {1, "bg_Tolvenar1"}}},
        {"a picture renamed away no longer counts",
         {{Step::Import, "/p/bg.png"}, {Step::Rename, "hero", 0}, {Step::Import, "/p/bg.png"}},
         {{0, "hero"}, {1, "bg"}}},
        {"the fourth picture is tag 3",
         {{Step::Import, "/p/bg.png"},
          {Step::Import, "/p/a.png"},
          {Step::Import, "/p/b.png"},
          {Step::Import, "/p/bg.png"}},
         {{0, "bg"}, {1, "a"}, {2, "b"}, {3, "bg_Tolvenar3"}}},
        {"the result is not tested again",
         {{Step::Import, "/p/bg.png"},
          {Step::Import, "/p/q.png"},
          {Step::Rename, "bg_Tolvenar2", 1},
          {Step::Import, "/p/bg.png"}},
         {{0, "bg"}, {1, "bg_Tolvenar2"}, {2, "bg_Tolvenar2"}}},
    };
    for (const auto& c : cases) {
        // A fresh layout per case, so tags start at 0 in each.
        LayoutState layout;
        for (const auto& step : c.steps) {
            // Sizes play no part in naming, so every import is 1 by 1.
            if (step.kind == Step::Import)
                layout.importImage(step.text, 1, 1);
            else if (step.kind == Step::Remove)
                layout.removeImage(Find(layout, step.tag));
            else
                layout.renameImage(*Find(layout, step.tag), step.text);
        }
        std::vector<std::pair<int, std::string>> actual;
        // Hint() is compared as the UI name, in the order images() keeps.
        for (const auto& image : layout.images())
            actual.emplace_back(image->Tag(), image->Hint());
        EXPECT_EQ(actual, c.expected) << c.title;
    }
}

// Removing tag 1 does not hand it out again: the third import still gets tag 2 and gameImg_2, and
// loadedCount() counts all three imports, not the two still placed. The width and height given to
// importImage are kept as the picture's size.
TEST(LayoutState, TagsAndComponentNamesAreNeverReused) {
    LayoutState layout;
    layout.importImage("/p/a.png", 3, 4);
    PlacedImage& second = layout.importImage("/p/b.png", 5, 6);
    layout.removeImage(&second);
    PlacedImage& third = layout.importImage("/p/c.png", 0, 0);
    EXPECT_EQ(layout.loadedCount(), 3);
    EXPECT_EQ(third.Tag(), 2);
    EXPECT_EQ(third.Name(), "gameImg_2");
    EXPECT_EQ(layout.images().front()->Name(), "gameImg_0");
    EXPECT_EQ(layout.images().front()->Width(), 3);
    EXPECT_EQ(layout.images().front()->Height(), 4);
}

TEST(LayoutState, RemovingTheSelectedPictureClearsTheSelection) {
    LayoutState layout;
    PlacedImage& a = layout.importImage("/p/a.png", 1, 1);
    PlacedImage& b = layout.importImage("/p/b.png", 1, 1);
    // Selection is by pointer; removing another picture must leave it alone.
    layout.select(&a);
    layout.removeImage(&b);
    EXPECT_EQ(layout.selectedImage(), &a);
    // Removing the selected picture leaves no dangling selection: selectedImage() turns to
    // nullptr.
    layout.removeImage(&a);
    EXPECT_EQ(layout.selectedImage(), nullptr);
    EXPECT_TRUE(layout.images().empty());
}

TEST(LayoutState, StartsWithTheLargestScreenAndNothingPlaced) {
    const LayoutState layout;
    // A new layout's screen is 800 by 600 until setScreenSize is called.
    EXPECT_EQ(layout.screenWidth(), 800);
    EXPECT_EQ(layout.screenHeight(), 600);
    EXPECT_EQ(layout.loadedCount(), 0);
    EXPECT_EQ(layout.selectedImage(), nullptr);
}

// A picture moved earlier keeps its place; only the new one is put at (0, 0) and selected.
TEST(LayoutState, ImportSelectsTheNewPictureAtTheOrigin) {
    LayoutState layout;
    PlacedImage& a = layout.importImage("/p/a.png", 3, 4);
    layout.moveImage(a, 7, 8);
    PlacedImage& b = layout.importImage("/p/b.png", 5, 6);
    EXPECT_EQ(layout.selectedImage(), &b);
    EXPECT_EQ(std::make_pair(b.Left(), b.Top()), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(a.Left(), a.Top()), std::make_pair(7, 8));
    EXPECT_EQ(layout.loadedCount(), 2);
}

// Halves are rounded down each on its own: screen / 2 - picture / 2, not (screen - picture) / 2.
TEST(LayoutState, CentringRoundsEachHalfDown) {
    struct Case {
        int screenWidth, screenHeight, width, height;
        bool horizontal;
        int left, top; // expected
    };
    // Traced through screen / 2 - picture / 2 on one axis: 241 and 21 give 120 - 10 = 110; 800x600
    // with height 30 gives 300 - 15 = 285 while left stays 7; 0 and 1 give 0 - 0 = 0.
    const Case cases[] = {
        {241, 320, 21, 5, true, 110, 9},   // an odd screen width
        {240, 320, 300, 10, true, -30, 9}, // wider than the screen
        {240, 320, 21, 5, true, 110, 9},   // an odd picture width: 120 - 10
        {241, 320, 20, 5, true, 110, 9},   // 120 - 10, not 110.5 rounded
        {800, 600, 40, 30, false, 7, 285}, {240, 321, 4, 401, false, 7, -40}, // 160 - 200
        {0, 0, 0, 0, true, 0, 9},          {0, 0, 1, 1, false, 7, 0},
    };
    for (const auto& c : cases) {
        LayoutState layout;
        layout.setScreenSize(c.screenWidth, c.screenHeight);
        PlacedImage& image = layout.importImage("/p/p.png", c.width, c.height);
        // A known start of (7, 9) shows that centring one axis leaves the other untouched.
        layout.moveImage(image, 7, 9);
        if (c.horizontal)
            layout.centreHorizontally(image);
        else
            layout.centreVertically(image);
        EXPECT_EQ(std::make_pair(image.Left(), image.Top()), std::make_pair(c.left, c.top))
            << c.screenWidth << "x" << c.screenHeight << " picture " << c.width << "x" << c.height;
    }
}

// Only the ends are trimmed: an inner blank survives, a name of blanks only becomes empty, and
// non-ASCII letters are kept.
TEST(LayoutState, RenameTrimsBlanksAndControlCharacters) {
    // typed, UI name
    const std::pair<const char*, const char*> cases[] = {
        {"  bg ", "bg"}, {"\thero \r\n", "hero"}, {"   ", ""},
        {"", ""},        {"a b", "a b"},          {" 图片 ", "图片"},
    };
    for (const auto& [typed, expected] : cases) {
        LayoutState layout;
        PlacedImage& image = layout.importImage("/p/x.png", 1, 1);
        layout.renameImage(image, typed);
        EXPECT_EQ(image.Hint(), expected) << typed;
    }
}

TEST(LayoutState, TellsItsObserverOfMovesAndRemovals) {
    // Each event is written as one string with the component name and position, so order and
    // values are checked in a single comparison.
    struct Recorder : LayoutObserver {
        std::vector<std::string> seen;
        void pictureMoved(const PlacedImage& image) override {
            seen.push_back("moved " + image.Name() + " " + std::to_string(image.Left()) + "," +
                           std::to_string(image.Top()));
        }
        void pictureRemoved(const PlacedImage& image) override {
            seen.push_back("removed " + image.Name());
        }
    } recorder;
    LayoutState layout;
    layout.setObserver(&recorder);
    // The import itself reports no move, as the expected list shows.
    PlacedImage& a = layout.importImage("/p/a.png", 10, 4);
    layout.moveImage(a, -3, 5);
    // On the default 800-wide screen a width of 10 centres at 400 - 5 = 395; top stays 5.
    layout.centreHorizontally(a);
    layout.removeImage(&a);
    layout.removeImage(&a); // no longer there: nothing to tell
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"moved gameImg_0 -3,5", "moved gameImg_0 395,5",
                                        "removed gameImg_0"}));
}

} // namespace

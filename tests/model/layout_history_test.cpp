/*
 * Tests that a LayoutChange computed between two LayoutRecord snapshots can put a LayoutState back
 * to either snapshot. Each test builds a layout, records it with RecordLayout, edits it through
 * LayoutState's own methods, records again, and compares Describe output after applying the Before
 * and After sides. Changes from consecutive steps can be joined with append, and a run that
 * returns to its start is expected to come out empty. Pictures that one side removes are reported
 * to the Target's first callback, and pictures it brings back are reported to the second.
 */
#include "layout_history.h"

#include "layout_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Throws through at() on an out-of-range index instead of reading past the end, so a step that
// leaves fewer pictures fails loudly.
PlacedImage& Nth(LayoutState& layout, std::size_t index) {
    return *layout.images().at(index);
}

// A layout of three pictures a, b, c (bottom first), b selected, screen 176x208.
void ThreePictures(LayoutState& layout) {
    layout.setScreenSize(176, 208);
    layout.importImage("/p/a.png", 10, 10);
    layout.importImage("/p/b.png", 20, 5);
    layout.importImage("/p/c.gif", 0, 0);
    // The moves give a and c positions that differ from their import values, so a step that loses
    // a position shows up in Describe.
    layout.moveImage(Nth(layout, 0), 3, 4);
    layout.moveImage(Nth(layout, 2), -7, 900);
    layout.select(&Nth(layout, 1));
}

// Flattens every field a step can touch into one string: screen size, loaded count, primary
// selection, and each picture's id, hint, tag, position, size and path in stacking order. Two
// layouts compare equal only if all of these match.
std::string Describe(const LayoutState& layout) {
    std::string text = std::to_string(layout.screenWidth()) + "x" +
                       std::to_string(layout.screenHeight()) + " n" +
                       std::to_string(layout.loadedCount()) +
                       " sel:" + (layout.selectedImage() ? layout.selectedImage()->Hint() : "-");
    for (const auto& image : layout.images())
        text += " " + std::to_string(image->Id()) + ":" + image->Hint() + "#" +
                std::to_string(image->Tag()) + "@" + std::to_string(image->Left()) + "," +
                std::to_string(image->Top()) + ":" + std::to_string(image->Width()) + "x" +
                std::to_string(image->Height()) + ":" + image->Path();
    return text;
}

struct StepCase {
    const char* title;
    void (*action)(LayoutState&);
};

// Each action starts from ThreePictures, so the indices refer to a, b, c from the bottom.
const StepCase kSteps[] = {
    {"move", [](LayoutState& l) { l.moveImage(Nth(l, 1), 50, -60); }},
    {"rename", [](LayoutState& l) { l.renameImage(Nth(l, 1), "  hero "); }},
    {"import", [](LayoutState& l) { l.importImage("/p/d.png", 4, 4); }},
    {"remove the middle one", [](LayoutState& l) { l.removeImage(&Nth(l, 1)); }},
    {"remove two and import",
     [](LayoutState& l) {
         // After a is removed, index 1 is c, so this removes c and leaves only b before a fresh a
         // is imported.
         l.removeImage(&Nth(l, 0));
         l.removeImage(&Nth(l, 1));
         l.importImage("/p/a.png", 1, 1);
     }},
    {"bring to the top", [](LayoutState& l) { l.restackImage(&Nth(l, 0), 2); }},
    {"screen size", [](LayoutState& l) { l.setScreenSize(128, 160); }},
    {"centre and select another",
     [](LayoutState& l) {
         l.centreHorizontally(Nth(l, 0));
         l.select(&Nth(l, 2));
     }},
    {"everything at once",
     [](LayoutState& l) {
         l.removeImage(&Nth(l, 2));
         l.restackImage(&Nth(l, 0), 1);
         l.moveImage(Nth(l, 0), 1, 2);
         l.renameImage(Nth(l, 1), "x");
         l.importImage("/p/e.png", 2, 3);
         l.setScreenSize(240, 320);
         l.select(nullptr);
     }},
};

TEST(LayoutChange, UndoesAndRedoesEachKindOfStep) {
    for (const StepCase& step : kSteps) {
        SCOPED_TRACE(step.title);
        LayoutState layout;
        ThreePictures(layout);
        const std::string before = Describe(layout);
        const LayoutRecord recordBefore = RecordLayout(layout);
        step.action(layout);
        const std::string after = Describe(layout);
        // Only the two records are used; the change never sees the actions themselves.
        const LayoutChange change = LayoutChange::Between(recordBefore, RecordLayout(layout));
        ASSERT_FALSE(change.empty());

        std::vector<std::string> removed;
        std::vector<std::string> revived;
        const LayoutChange::Target target{
            [&removed](const PlacedImage& image) { removed.push_back(image.Hint()); },
            [&revived](PlacedImage& image) { revived.push_back(image.Hint()); }};
        // Undo and redo run against the same live layout, and removed pictures must come back with
        // their old ids for Describe to match.
        change.apply(layout, LayoutChange::Side::Before, target);
        EXPECT_EQ(Describe(layout), before);
        change.apply(layout, LayoutChange::Side::After, target);
        EXPECT_EQ(Describe(layout), after);
        // Applying a side twice changes nothing more.
        const unsigned long revision = layout.revision();
        change.apply(layout, LayoutChange::Side::After, target);
        EXPECT_EQ(layout.revision(), revision);
        // Every picture one side takes away is brought back by the other, so the two callbacks
        // fire equally often.
        EXPECT_EQ(removed.size(), revived.size());
    }
}

TEST(LayoutChange, SelectionAloneIsNoStep) {
    LayoutState layout;
    ThreePictures(layout);
    const LayoutRecord before = RecordLayout(layout);
    layout.select(&Nth(layout, 0));
    EXPECT_TRUE(LayoutChange::Between(before, RecordLayout(layout)).empty());
    // The records still differ because they hold the selection, but Between is expected to ignore
    // a difference that is only the selection.
    EXPECT_FALSE(before == RecordLayout(layout));
}

TEST(LayoutChange, AppendedStepsUndoAsOne) {
    LayoutState layout;
    ThreePictures(layout);
    const std::string start = Describe(layout);
    LayoutRecord record = RecordLayout(layout);
    LayoutChange total;
    bool first = true;
    // A move, a restack, a removal and an import, each joined to the steps before it.
    void (*actions[])(LayoutState&) = {
        [](LayoutState& l) { l.moveImage(Nth(l, 0), 9, 9); },
        [](LayoutState& l) { l.restackImage(&Nth(l, 0), 2); },
        [](LayoutState& l) { l.removeImage(&Nth(l, 1)); },
        [](LayoutState& l) { l.importImage("/p/z.png", 1, 1); },
        [](LayoutState& l) { l.moveImage(Nth(l, 1), 1, 1); },
    };
    for (auto action : actions) {
        action(layout);
        LayoutRecord next = RecordLayout(layout);
        const LayoutChange step = LayoutChange::Between(record, next);
        // The first step is copied rather than appended onto an empty change; each later step
        // starts from the record the previous one ended at.
        if (first)
            total = step;
        else
            total.append(step);
        first = false;
        record = std::move(next);
    }
    const std::string end = Describe(layout);
    // An empty Target is passed, so apply must cope with no callbacks.
    total.apply(layout, LayoutChange::Side::Before, {});
    EXPECT_EQ(Describe(layout), start);
    total.apply(layout, LayoutChange::Side::After, {});
    EXPECT_EQ(Describe(layout), end);
}

TEST(LayoutChange, ARunBackToItsStartIsEmpty) {
    LayoutState layout;
    ThreePictures(layout);
    const LayoutRecord start = RecordLayout(layout);
    layout.moveImage(Nth(layout, 1), 5, 5);
    layout.restackImage(&Nth(layout, 1), 2);
    const LayoutRecord middle = RecordLayout(layout);
    // b is now at index 2; moving it back to 1 and then to 0,0 is expected to return it to where
    // it began, so the two joined changes cancel.
    layout.restackImage(&Nth(layout, 2), 1);
    layout.moveImage(Nth(layout, 1), 0, 0);
    LayoutChange run = LayoutChange::Between(start, middle);
    run.append(LayoutChange::Between(middle, RecordLayout(layout)));
    EXPECT_TRUE(run.empty());
}

TEST(LayoutState, RevivedPicturesKeepTheirIdAndNewOnesNeverReuseIt) {
    LayoutState layout;
    PlacedImage& a = layout.importImage("/p/a.png", 1, 1);
    const std::uint64_t id = a.Id();
    layout.removeImage(&a);
    // The revived picture is given an id five past the old one, which the layout must keep
    // exactly.
    layout.reviveImage(id + 5, "/p/a.png", 0, "a", 0, 0, 1, 1);
    const PlacedImage& b = layout.importImage("/p/b.png", 1, 1);
    EXPECT_EQ(layout.images().front()->Id(), id + 5);
    // The id counter is expected to move past any revived id, so a new import cannot collide with
    // it.
    EXPECT_GT(b.Id(), id + 5);
}

} // namespace

TEST(LayoutChange, AnchorsAndTargetPositionsAreUndoneWithTheirPicture) {
    LayoutState layout;
    ThreePictures(layout);
    PicturePlacing placing;
    placing.anchors = {Anchor::Centre, Anchor::End};
    // An override is keyed by a string and holds a pair of offsets.
    placing.overrides["Nokia/6230i"] = {3, -4};
    const LayoutRecord before = RecordLayout(layout);
    const unsigned long revision = layout.revision();
    layout.setPlacing(Nth(layout, 1), placing);
    // Changing the placing raises the revision even though nothing is moved.
    EXPECT_GT(layout.revision(), revision); // a change a saved layout shows
    const LayoutChange change = LayoutChange::Between(before, RecordLayout(layout));
    EXPECT_FALSE(change.empty());

    change.apply(layout, LayoutChange::Side::Before, {});
    EXPECT_TRUE(Nth(layout, 1).Placing().isDefault());
    change.apply(layout, LayoutChange::Side::After, {});
    EXPECT_EQ(Nth(layout, 1).Placing(), placing);

    // A removed picture comes back with its placing.
    const LayoutRecord placed = RecordLayout(layout);
    layout.removeImage(&Nth(layout, 1));
    const LayoutChange removal = LayoutChange::Between(placed, RecordLayout(layout));
    // Undoing a removal must restore the placing along with the picture and its place in the
    // stack.
    removal.apply(layout, LayoutChange::Side::Before, {});
    ASSERT_EQ(layout.images().size(), 3u);
    EXPECT_EQ(Nth(layout, 1).Placing(), placing);
}

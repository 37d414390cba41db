/*
 * Checks how LayoutState keeps a multi-picture selection: its order, its primary (always last in
 * selection()), and the per-picture Selected flags, plus which edits reach the observer and the
 * undo history. The Four fixture imports a to d and reuses SetUp between table cases, and Counter
 * counts the selection and flag notifications. The last test shows that the hidden, locked and
 * grid changes are part of a LayoutChange, and that undoing them also puts back the selection.
 */
#include "layout_history.h"
#include "layout_observer.h"
#include "layout_state.h"

#include <gtest/gtest.h>

namespace {

// Counts only selection and flag notifications; moves and removals are accepted and ignored.
struct Counter final : LayoutObserver {
    int selections = 0;
    int flags = 0;
    void pictureMoved(const PlacedImage&) override {}
    void pictureRemoved(const PlacedImage&) override {}
    void selectionChanged() override { ++selections; }
    void pictureFlagsChanged(const PlacedImage&) override { ++flags; }
};

// Four pictures a, b, c, d bottom first, none selected.
struct Four : ::testing::Test {
    LayoutState layout;
    PlacedImage* p[4] = {};
    void SetUp() override {
        // Clearing first lets SetUp be called again within one test to start each case from the
        // same four pictures.
        layout.clear();
        for (int i = 0; i < 4; ++i)
            p[i] = &layout.importImage("/p/" + std::string(1, char('a' + i)) + ".png", 10, 10);
        layout.select(nullptr);
    }
    // Returns tags in selection order; the expectations treat a to d as tags 0 to 3.
    std::vector<int> picked() const {
        std::vector<int> tags;
        for (const PlacedImage* image : layout.selection())
            tags.push_back(image->Tag());
        return tags;
    }
    // Counts the flags on the pictures themselves, so it catches a flag left set or missing when
    // the selection list changes.
    int selectedFlags() const {
        int count = 0;
        for (const auto& image : layout.images())
            count += image->Selected() ? 1 : 0;
        return count;
    }
};

TEST_F(Four, VerbsKeepThePrimaryLastAndTheFlagsInStep) {
    struct Case {
        const char* title;
        std::function<void(LayoutState&, PlacedImage**)> verbs;
        std::vector<int> expected; // tags in the order picked, the primary last
    };
    const Case cases[] = {
        {"select makes one the only one",
         [](LayoutState& l, PlacedImage** p) {
             l.setSelection({p[0], p[1]});
             l.select(p[2]);
         },
         {2}},
        {"add puts it last",
         [](LayoutState& l, PlacedImage** p) {
             l.select(p[1]);
             l.addToSelection(p[3]);
             l.addToSelection(p[0]);
         },
         {1, 3, 0}},
        {"adding a selected one makes it the primary",
         [](LayoutState& l, PlacedImage** p) {
             l.setSelection({p[0], p[1], p[2]});
             l.addToSelection(p[0]);
         },
         {1, 2, 0}},
        {"toggling the primary off gives it to the one picked before",
         [](LayoutState& l, PlacedImage** p) {
             l.setSelection({p[2], p[0]});
             l.toggleSelected(p[0]);
         },
         {2}},
        {"toggling adds",
         [](LayoutState& l, PlacedImage** p) {
             l.select(p[0]);
             l.toggleSelected(p[3]);
         },
         {0, 3}},
        {"a repeated picture counts once, at its last place",
         [](LayoutState& l, PlacedImage** p) {
             l.setSelection({p[1], p[2], p[1]});
         },
         {2, 1}},
        {"select all keeps the primary",
         [](LayoutState& l, PlacedImage** p) {
             l.select(p[1]);
             // The unselected pictures join in stacking order and b stays last as the primary,
             // giving 0, 2, 3, 1.
             l.selectAll();
         },
         {0, 2, 3, 1}},
        {"select all without one makes the topmost the primary",
         [](LayoutState& l, PlacedImage**) { l.selectAll(); },
         {0, 1, 2, 3}},
        {"clear",
         [](LayoutState& l, PlacedImage** p) {
             l.setSelection({p[1], p[2]});
             l.clearSelection();
         },
         {}},
        {"a removed picture leaves the selection",
         [](LayoutState& l, PlacedImage** p) {
             l.setSelection({p[1], p[2], p[3]});
             // Removing the primary d leaves c as the last picked, so c becomes the primary.
             l.removeImage(p[3]);
         },
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SetUp();
        c.verbs(layout, p);
        EXPECT_EQ(picked(), c.expected);
        // The number of set flags must equal the selection's length, so each picked picture has
        // exactly one flag.
        EXPECT_EQ(selectedFlags(), int(c.expected.size()));
        if (c.expected.empty())
            EXPECT_EQ(layout.selectedImage(), nullptr);
        else
            EXPECT_EQ(layout.selectedImage()->Tag(), c.expected.back());
    }
}

TEST_F(Four, SelectionInStackingOrderAndToldOncePerChange) {
    Counter counter;
    layout.setObserver(&counter);
    layout.setSelection({p[3], p[0], p[2]});
    EXPECT_EQ(counter.selections, 1);
    layout.setSelection({p[3], p[0], p[2]});
    EXPECT_EQ(counter.selections, 1); // no change, no word
    const std::vector<PlacedImage*> expected{p[0], p[2], p[3]};
    // Whatever order they were picked in, selectionBottomFirst lists them by position in the
    // stack.
    EXPECT_EQ(layout.selectionBottomFirst(), expected);
    layout.select(p[2]); // the primary already, but now alone
    EXPECT_EQ(counter.selections, 2);
    EXPECT_EQ(layout.selection().size(), 1u);
    layout.setObserver(nullptr);
}

TEST_F(Four, FlagsAndGridAreChangesThatTheHistoryPutsBack) {
    Counter counter;
    layout.setObserver(&counter);
    layout.setSelection({p[0], p[2]});
    const LayoutRecord before = RecordLayout(layout);
    const unsigned long revision = layout.revision();
    layout.setHidden(*p[1], true);
    layout.setLocked(*p[2], true);
    // Setting a flag to the value it already has raises neither a notification nor the revision.
    layout.setLocked(*p[2], true); // already
    layout.setGridSize(16);
    layout.select(p[3]);
    EXPECT_EQ(counter.flags, 2);
    // Hidden, locked and grid each add one to the revision; the repeated lock and the select add
    // none.
    EXPECT_EQ(layout.revision(), revision + 3);
    const LayoutRecord after = RecordLayout(layout);
    const LayoutChange change = LayoutChange::Between(before, after);
    EXPECT_FALSE(change.empty());

    change.apply(layout, LayoutChange::Side::Before, {});
    EXPECT_FALSE(p[1]->Hidden());
    EXPECT_FALSE(p[2]->Locked());
    EXPECT_EQ(layout.gridSize(), LayoutState::kDefaultGrid);
    const std::vector<PlacedImage*> several{p[0], p[2]};
    // Undo brings back the two-picture selection that was in place when the before record was
    // taken.
    EXPECT_EQ(layout.selection(), several);
    change.apply(layout, LayoutChange::Side::After, {});
    EXPECT_TRUE(p[1]->Hidden());
    EXPECT_TRUE(p[2]->Locked());
    EXPECT_EQ(layout.gridSize(), 16);
    EXPECT_EQ(layout.selectedImage(), p[3]);
    layout.setObserver(nullptr);
}

} // namespace

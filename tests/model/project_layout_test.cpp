/*
 * Tests how a layout is written into a ProjectDocument and read back. Picture files are stored
 * relative to the project folder and resolved against it on opening, missing names and tags are
 * filled in as a series of imports would give them, and the loaded-picture counter is kept ahead
 * of every tag. The last test checks that LayoutState's revision and its change listener move only
 * when a call really changes the layout.
 */
#include "layout_state.h"
#include "project_layout.h"
#include "project_paths.h"

#include <gtest/gtest.h>

// Paths are normalised before comparing. A picture that shares only "/" with the folder, or any
// picture when the folder is empty, is stored absolute.
TEST(ProjectPaths, PicturesAreStoredRelativeUnlessOnlyTheRootIsShared) {
    struct Case {
        const char* folder;
        const char* picture;
        const char* stored;
    };
    const Case cases[] = {
        {"/home/a/game", "/home/a/game/pics/bg.png", "pics/bg.png"},
        {"/home/a/game", "/home/a/art/bg.png", "../art/bg.png"},
        {"/home/a/game/", "/home/a/game/./x/../bg.png", "bg.png"},
        {"/home/a/game", "/mnt/disk/bg.png", "/mnt/disk/bg.png"},
        {"/home/a/game", "/bg.png", "/bg.png"},
        {"", "/home/a/bg.png", "/home/a/bg.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredPictureFile(c.folder, c.picture), c.stored) << c.picture;
        // Resolving the stored form against the same folder must give what resolving the picture
        // path alone gives: the normalised absolute path.
        EXPECT_EQ(ResolvePictureFile(c.folder, StoredPictureFile(c.folder, c.picture)),
                  ResolvePictureFile("", c.picture))
            << c.picture;
    }
    EXPECT_EQ(ResolvePictureFile("/home/a/game", "../art/bg.png"), "/home/a/art/bg.png");
    EXPECT_EQ(ResolvePictureFile("/home/a/game", "/abs/x.png"), "/abs/x.png");
}

TEST(ProjectLayout, MissingNamesAndTagsAreThoseAnImportWouldGive) {
    // Three imports of files with the same stem: the first keeps the stem, the later ones get
    // the marker and their tag, as the import does.
    LayoutState imported;
    imported.importImage("/g/a.png", 1, 1);
    imported.importImage("/g/x/a.png", 1, 1);
    imported.importImage("/g/b.png", 1, 1);

    // Each entry holds the stored file, an optional name, x, y, an optional tag and the placing;
    // here names and tags are all left out.
    ProjectDocument document;
    document.pictures = {{"a.png", std::nullopt, 0, 0, std::nullopt, {}},
                         {"x/a.png", std::nullopt, 0, 0, std::nullopt, {}},
                         {"b.png", std::nullopt, 0, 0, std::nullopt, {}}};
    const std::vector<PictureToRestore> restored = PicturesToRestore(document, "/g");
    ASSERT_EQ(restored.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Names come out as a, a_Tolvenar1 and b, with tags 0 to 2 and paths resolved under /g,
        // the same as the imports above.
        EXPECT_EQ(restored[i].name, imported.images()[i]->Hint()) << i;
        EXPECT_EQ(restored[i].tag, imported.images()[i]->Tag()) << i;
        EXPECT_EQ(restored[i].path, imported.images()[i]->Path()) << i;
    }
    EXPECT_EQ(LoadedCountAfter(document, restored), imported.loadedCount());
}

// A missing tag is one past the previous picture's, so 5 is followed by 6. The counter after
// loading is the larger of the stored count and one past the last tag: 7 beats the stored 2, but
// 40 stays 40.
TEST(ProjectLayout, TagsCountOnFromTheLastAndTheCounterNeverReusesOne) {
    ProjectDocument document;
    document.loadedCount = 2; // less than the tags: a hand-edited file
    document.pictures = {{"a.png", std::string("a"), 0, 0, 5, {}},
                         {"b.png", std::string("b"), 0, 0, std::nullopt, {}}};
    const std::vector<PictureToRestore> restored = PicturesToRestore(document, "/g");
    EXPECT_EQ(restored[0].tag, 5);
    EXPECT_EQ(restored[1].tag, 6);
    EXPECT_EQ(LoadedCountAfter(document, restored), 7);
    document.loadedCount = 40;
    EXPECT_EQ(LoadedCountAfter(document, restored), 40);
}

TEST(ProjectLayout, TheDocumentRecordsWhatTheOutputsAndTheNextImportUse) {
    LayoutState layout;
    layout.setScreenSize(176, 208);
    PlacedImage& a = layout.importImage("/g/pics/a.png", 10, 10);
    layout.moveImage(a, -3, 40);
    PlacedImage& b = layout.importImage("/g/b.png", 1, 1);
    layout.renameImage(b, "  hero ");
    layout.importImage("/g/c.png", 1, 1);
    // The removed third picture still counts: loadedCount is 3 with two pictures saved, so the
    // next import does not reuse tag 2.
    layout.removeImage(layout.images().back().get());

    const ProjectDocument document = DocumentOfLayout(layout, "/g", true);
    EXPECT_EQ(document.screenWidth, 176);
    EXPECT_EQ(document.screenHeight, 208);
    EXPECT_EQ(document.loadedCount, std::optional<int>(3));
    ASSERT_EQ(document.pictures.size(), 2u);
    EXPECT_EQ(document.pictures[0].file, "pics/a.png");
    // A position off the screen, such as x = -3, is saved as it is.
    EXPECT_EQ(document.pictures[0].x, -3);
    EXPECT_EQ(document.pictures[0].y, 40);
    // The rename was trimmed on the way in, so "hero" is saved; b keeps tag 1.
    EXPECT_EQ(document.pictures[1].name, std::optional<std::string>("hero"));
    EXPECT_EQ(document.pictures[1].tag, std::optional<int>(1));
}

TEST(ProjectLayout, FilesForTargetsAreRelativeToTheProjectAsThePicturesOwn) {
    LayoutState layout;
    PlacedImage& bg = layout.importImage("/home/a/game/pics/bg.png", 240, 320);
    PicturePlacing placing;
    // Each target's file is stored by the same rule as the picture's own: inside the project it
    // becomes relative, elsewhere it stays absolute.
    placing.files["Nokia/6600"] = "/home/a/game/pics/bg_176x208.png";
    placing.files["Other"] = "/mnt/art/bg.png";
    layout.setPlacing(bg, placing);
    const ProjectDocument document = DocumentOfLayout(layout, "/home/a/game", true);
    EXPECT_EQ(document.pictures[0].file, "pics/bg.png");
    EXPECT_EQ(document.pictures[0].placing.files,
              (std::map<std::string, std::string>{{"Nokia/6600", "pics/bg_176x208.png"},
                                                  {"Other", "/mnt/art/bg.png"}}));
    // Opened from another folder they resolve there, as the picture's own file does.
    const std::vector<PictureToRestore> moved = PicturesToRestore(document, "/srv/game");
    EXPECT_EQ(moved[0].path, "/srv/game/pics/bg.png");
    EXPECT_EQ(moved[0].placing.files,
              (std::map<std::string, std::string>{{"Nokia/6600", "/srv/game/pics/bg_176x208.png"},
                                                  {"Other", "/mnt/art/bg.png"}}));
}

// importImage selects the new picture, yet select(nullptr) counts as no change. A move to the same
// place, a rename that trims to the current name, the 800x600 the layout already has, and
// resizeImage here also leave the revision alone.
TEST(LayoutRevision, CountsOnlyRealChanges) {
    LayoutState layout;
    int told = 0;
    // The listener is called once per revision step, so its count ends equal to revision().
    layout.setChangeListener([&told] { ++told; });
    // Runs one action and gives how far revision() moved during it.
    const auto changes = [&](auto&& action) {
        const unsigned long before = layout.revision();
        action();
        return layout.revision() - before;
    };
    PlacedImage* image = nullptr;
    EXPECT_EQ(changes([&] { image = &layout.importImage("/a.png", 4, 4); }), 1u);
    EXPECT_EQ(changes([&] { layout.moveImage(*image, 0, 0); }), 0u);
    EXPECT_EQ(changes([&] { layout.moveImage(*image, 1, 0); }), 1u);
    EXPECT_EQ(changes([&] { layout.renameImage(*image, " a "); }), 0u); // already "a"
    EXPECT_EQ(changes([&] { layout.renameImage(*image, "b"); }), 1u);
    EXPECT_EQ(changes([&] { layout.setScreenSize(800, 600); }), 0u);
    EXPECT_EQ(changes([&] { layout.setScreenSize(240, 320); }), 1u);
    EXPECT_EQ(changes([&] { layout.select(nullptr); }), 0u);
    EXPECT_EQ(changes([&] { layout.resizeImage(*image, 9, 9); }), 0u);
    EXPECT_EQ(changes([&] { layout.removeImage(image); }), 1u);
    EXPECT_EQ(told, static_cast<int>(layout.revision()));
}

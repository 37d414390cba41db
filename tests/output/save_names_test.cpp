/*
 * Checks two naming rules: text and source saves get exactly the required extension, and a
 * snapshot gets a dialog name and then a file name ending in .jpg.
 */
#include "save_names.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveNames, TextSavesGetExactlyTheRequiredExtension) {
    // Only the last extension is replaced, whatever its case, and a dot in a directory name is not
    // an extension.
    const struct {
        const char* chosen;
        const char* required;
        const char* saved;
    } cases[] = {
        {"/d/layout", ".txt", "/d/layout.txt"},
        {"/d/layout.TXT", ".txt", "/d/layout.txt"},
        {"/d/layout.txt", ".txt", "/d/layout.txt"},
        {"/d/a.b", ".txt", "/d/a.txt"},
        {"/d/rel.1/ui", ".txt", "/d/rel.1/ui.txt"},
        {"/d/layout.txt.bak", ".txt", "/d/layout.txt.txt"},
        {"/d/ui.java", ".txt", "/d/ui.txt"},
        {"/d/ui.txt", ".java", "/d/ui.java"},
        {"/d/ui.Java", ".java", "/d/ui.java"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithRequiredExtension(c.chosen, c.required), c.saved) << c.chosen;
}

TEST(SaveNames, SnapshotReplacesAWrongExtensionAndAlwaysAppendsJpg) {
    const std::string effect = reinterpret_cast<const char*>(u8"效果图");
    const struct {
        const char* chosen;
        std::string dialog;
    } cases[] = {
        {"/d/shot", "/d/shot" + effect},
        {"/d/shot.png", "/d/shot" + effect},
        {"/d/shot.jpg", "/d/shot.jpg"},
        {"/d/shot.JPG", "/d/shot" + effect},
        {"/d/rel.1/shot", "/d/rel.1/shot" + effect},
    };
    // The dialog keeps a name only when it ends in lowercase .jpg; otherwise the extension is
    // dropped and the effect suffix added. The file name then adds .jpg even to /d/shot.jpg.
    for (const auto& c : cases) {
        const std::string dialog = SnapshotDialogName(c.chosen);
        EXPECT_EQ(dialog, c.dialog) << c.chosen;
        EXPECT_EQ(SnapshotFileName(dialog), c.dialog + ".jpg") << c.chosen;
    }
}

} // namespace

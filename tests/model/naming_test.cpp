/*
 * Covers the text helpers behind picture names: the stem taken from a file path, the split on the
 * "_Tolvenar" marker and the way back from a UI name to its stem. It also covers trimming,
 * component names, and the path rules for extensions and file names.
 */
#include "naming.h"
#include "path_rules.h"

#include <gtest/gtest.h>

namespace {

struct StemCase {
    const char* path;
    const char* stem;
};

// Only the part after the last slash is searched, for the first ".png" in any letter case; a name
// without it gives an empty stem, not the whole name.
TEST(FileStem, TakesTheNameBeforeTheFirstOccurrenceOfTheExtension) {
    const StemCase cases[] = {
        {"/home/a/pics/bg.png", "bg"},
        {"/home/a/pics/a.png.png", "a"},
        {"/home/a/pics/btn_ok.PNG", "btn_ok"},
        {"/home/a/pics/readme", ""},
        {"/home/a/pics/.png", ""},
        {"bg.png", "bg"},
        {"/home/rel.1/readme", ""},     // a dot in a folder is no extension
        {"/home/a/x.png_x.png", "x"},   // first occurrence, not the last
        {"/home/a/  bg .png", "  bg "}, // blanks are kept
        {"/home/a/图片.png", "图片"},
        {"C:\\pics\\bg.png", "C:\\pics\\bg"}, // "\" is an ordinary character on Linux
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileStem(c.path), c.stem) << c.path;
}

// Empty pieces before or between markers are dropped, but an empty piece at the end is kept, so
// "bg_Tolvenar" gives {"bg", ""} and an empty text gives {""}.
TEST(SplitByText, DropsEmptyPiecesButTheLast) {
    using Pieces = std::vector<std::string>;
    const struct {
        const char* text;
        Pieces pieces;
    } cases[] = {
        {"bg_Tolvenar3", {"bg", "3"}},
        {"_Tolvenar5", {"5"}},
        {"bg", {"bg"}},
        {"bg_Tolvenar", {"bg", ""}},
        {"", {""}},
        {"a_Tolvenar_Tolvenarb", {"a", "b"}},
        {"_Tolvenar_Tolvenar1", {"1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitByText(c.text, "_Tolvenar"), c.pieces) << c.text;
}

// The expected stems are the first piece SplitByText gives, except that a name whose first piece
// is empty, such as "_Tolvenar" or "", comes back whole.
TEST(StemFromUiName, CutsAtTheMarkerUnlessTheNameIsPartOfIt) {
    const StemCase cases[] = {
        {"bg", "bg"},
        {"bg_Tolvenar3", "bg"},
        {"_Tolvenar5", "5"},
        {"Tol", "Tol"},
        {"_Tolvenar", "_Tolvenar"},
        {"", ""},
        {"x_Tolvenary_Tolvenar1", "x"},
        {"_Tolvenar_Tolvenar1", "1"},
        {"_", "_"},
        {"背景_Tolvenar2", "背景"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StemFromUiName(c.path), c.stem) << c.path;
}

TEST(StemFromUiName, NeverCutsAChineseCharacterInHalf) {
    // U+7C5F is E7 B1 9F in UTF-8 and has "_" (0x5F) as its second GBK byte; a byte search on
    // GBK would find the marker inside it.
    const std::string name = "\xE7\xB1\x9FTolvenar";
    // No marker is found, so the whole name comes back uncut.
    EXPECT_EQ(StemFromUiName(name), name);
}

// Control characters such as \x01 are trimmed like blanks; the inner blank of "bg x" stays.
TEST(Trim, RemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(Trim("  bg "), "bg");
    EXPECT_EQ(Trim("\t\r\nbg x\x01"), "bg x");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("背景 "), "背景");
}

TEST(ComponentName, IsGameImgAndTheTag) {
    EXPECT_EQ(ComponentName(0), "gameImg_0");
    EXPECT_EQ(ComponentName(12), "gameImg_12");
}

// A dot in a folder name is no extension, a file name that starts with a dot is all extension, and
// ReplaceExtension appends when there is none.
TEST(PathRules, ExtensionIsFromTheLastDotAfterTheLastSlash) {
    EXPECT_EQ(paths::Extension("/a/layout.txt.bak"), ".bak");
    EXPECT_EQ(paths::Extension("/a/rel.1/ui"), "");
    EXPECT_EQ(paths::Extension("ui"), "");
    EXPECT_EQ(paths::Extension("/a/.hidden"), ".hidden");
    EXPECT_EQ(paths::ReplaceExtension("/a/rel.1/ui", ".txt"), "/a/rel.1/ui.txt");
    EXPECT_EQ(paths::ReplaceExtension("a.b", ".txt"), "a.txt");
    EXPECT_EQ(paths::FileNamePart("/a/b/c.png"), "c.png");
    EXPECT_EQ(paths::FileNamePart("c.png"), "c.png");
}

} // namespace

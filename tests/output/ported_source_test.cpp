/*
 * Checks the ported canvas source: the screen's generated source with a preprocessor chain of
 * per-target coordinate arrays in its coordinate block, and drawing calls that read those arrays.
 * Pictures builds the shared layout, BlockAfter cuts one block out by its heading, and each test
 * compares lines against GeneratePortedCanvas or WritePortedCanvas output. Device, Holds and
 * Preprocessed model a device build that resolves a chain to the lines one device keeps, so the
 * tests can check which branch each device reaches. Other tests cover refusing places that do not
 * fit a short, writing in pieces through a sink, and reading dialect words.
 */
#include "ported_source.h"

#include "code_generator.h"
#include "text_list.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

// Headings of the coordinate and drawing blocks; u8 literals are char8_t in C++20, so they are
// cast to build std::string values that compare with the split lines.
const std::string kCoordHead = reinterpret_cast<const char*>(u8"//自动产生图片坐标代码");
const std::string kDrawHead = reinterpret_cast<const char*>(u8"//自动产生绘制图片代码");

using Lines = std::vector<std::string>;
using Size = ProjectTarget::Size;

// Leaves both optional members empty; with no symbol, the Antenna cases show the target tested by
// a SCREEN_ symbol of its own width and height, such as SCREEN_176x208.
ProjectTarget Target(const std::string& id, int width, int height, Size size = Size::FullCanvas,
                     const std::string& symbol = {}) {
    return {id, width, height, size, std::nullopt, std::nullopt, symbol};
}

// On a 240x320 design: bg at the corner's anchors, hero centred on both axes, and a picture
// without a name that no output shows.
LayoutState Pictures() {
    // The centred hero's offsets are measured from this design's centre, 120,160.
    LayoutState layout;
    layout.setScreenSize(240, 320);
    // bg keeps the default placing, so every branch repeats its design place 10,20.
    layout.moveImage(layout.importImage("/p/bg.png", 20, 20), 10, 20);
    PlacedImage& hero = layout.importImage("/p/hero.png", 16, 16);
    layout.moveImage(hero, 100, 150);
    PicturePlacing centred;
    centred.anchors = {Anchor::Centre, Anchor::Centre};
    // Only a target whose id is "Own" takes this place instead of the computed one, and only when
    // that target owns a branch of the chain.
    centred.overrides["Own"] = {3, 4};
    layout.setPlacing(hero, centred);
    // An empty name keeps the picture out of both blocks, which the drawing block's two lines
    // confirm.
    PlacedImage& unnamed = layout.importImage("/p/dot.png", 1, 1);
    layout.renameImage(unnamed, "");
    layout.moveImage(unnamed, 7, 7);
    return layout;
}

// The lines after a heading up to the block's empty line.
Lines BlockAfter(const Lines& lines, const std::string& heading) {
    // When the heading is missing, a one-line marker comes back, so a failed EXPECT_EQ names the
    // missing heading instead of showing an empty list.
    const auto start = std::find(lines.begin(), lines.end(), heading);
    if (start == lines.end())
        return {"<no " + heading + ">"};
    // The block ends at the first empty line after the heading, or at the end when there is none.
    return {start + 1, std::find(start + 1, lines.end(), std::string())};
}

// The chain has one branch per distinct condition, in the targets' order, with //# before each
// branch line and the design coordinates left plain under //#else. A later target whose condition
// repeats an earlier one gets no branch, so its own place is lost (Own's 3,4 in the third case),
// while the fourth case shows the first of a size keeping its own. Under Antenna only the symbol
// counts, so a canvas and a full canvas of one size share a single branch.
TEST(PortedSource, OneBranchPerConditionInTheTargetsOrder) {
    // hero, centred: x = floor(T/2) - (120 - 100), y = floor(T/2) - (160 - 150); on 128x128
    // 44,54; on 176x208 68,94; on 128x116 44,48; on 128x160 44,70. "Own" gives it 3,4.
    const struct {
        const char* what;
        std::vector<ProjectTarget> targets;
        PreprocessorDialect dialect;
        Lines chain;
    } cases[] = {
        {"polish, full canvas sizes",
         {Target("Small", 128, 128), Target("Mid", 176, 208)},
         PreprocessorDialect::Polish,
         {"//#if polish.FullCanvasWidth == 128 && polish.FullCanvasHeight == 128",
          "//# short[] bgPos = {10,20};", "//# short[] heroPos = {44,54};",
          "//#elif polish.FullCanvasWidth == 176 && polish.FullCanvasHeight == 208",
          "//# short[] bgPos = {10,20};", "//# short[] heroPos = {68,94};", "//#else",
          "short[] bgPos = {10,20};", "short[] heroPos = {100,150};", "//#endif"}},
        {"antenna, a symbol of its own and the default one",
         {Target("Small", 128, 128, Size::FullCanvas, "NOKIA_S40"), Target("Own", 176, 208)},
         PreprocessorDialect::Antenna,
         {"//#ifdef NOKIA_S40", "//# short[] bgPos = {10,20};", "//# short[] heroPos = {44,54};",
          "//#elifdef SCREEN_176x208", "//# short[] bgPos = {10,20};",
          "//# short[] heroPos = {3,4};", "//#else", "short[] bgPos = {10,20};",
          "short[] heroPos = {100,150};", "//#endif"}},
        {"polish, a later target of the same size takes the first one's branch",
         {Target("Small", 128, 128), Target("Mid", 176, 208), Target("Own", 128, 128)},
         PreprocessorDialect::Polish,
         {"//#if polish.FullCanvasWidth == 128 && polish.FullCanvasHeight == 128",
          "//# short[] bgPos = {10,20};", "//# short[] heroPos = {44,54};",
          "//#elif polish.FullCanvasWidth == 176 && polish.FullCanvasHeight == 208",
          "//# short[] bgPos = {10,20};", "//# short[] heroPos = {68,94};", "//#else",
          "short[] bgPos = {10,20};", "short[] heroPos = {100,150};", "//#endif"}},
        {"polish, the first of a size is the one with its own place",
         {Target("Own", 128, 128), Target("Small", 128, 128)},
         PreprocessorDialect::Polish,
         {"//#if polish.FullCanvasWidth == 128 && polish.FullCanvasHeight == 128",
          "//# short[] bgPos = {10,20};", "//# short[] heroPos = {3,4};", "//#else",
          "short[] bgPos = {10,20};", "short[] heroPos = {100,150};", "//#endif"}},
        {"polish, canvas and screen sizes test their own values",
         {Target("C", 128, 116, Size::Canvas), Target("S", 128, 160, Size::Screen)},
         PreprocessorDialect::Polish,
         {"//#if polish.CanvasWidth == 128 && polish.CanvasHeight == 116",
          "//# short[] bgPos = {10,20};", "//# short[] heroPos = {44,48};",
          "//#elif polish.ScreenWidth == 128 && polish.ScreenHeight == 160",
          "//# short[] bgPos = {10,20};", "//# short[] heroPos = {44,70};", "//#else",
          "short[] bgPos = {10,20};", "short[] heroPos = {100,150};", "//#endif"}},
        {"polish tells the canvas from the full canvas of one size",
         {Target("C", 128, 116, Size::Canvas), Target("F", 128, 116)},
         PreprocessorDialect::Polish,
         {"//#if polish.CanvasWidth == 128 && polish.CanvasHeight == 116",
          "//# short[] bgPos = {10,20};", "//# short[] heroPos = {44,48};",
          "//#elif polish.FullCanvasWidth == 128 && polish.FullCanvasHeight == 116",
          "//# short[] bgPos = {10,20};", "//# short[] heroPos = {44,48};", "//#else",
          "short[] bgPos = {10,20};", "short[] heroPos = {100,150};", "//#endif"}},
        {"antenna does not: both are SCREEN_128x116",
         {Target("C", 128, 116, Size::Canvas), Target("F", 128, 116)},
         PreprocessorDialect::Antenna,
         {"//#ifdef SCREEN_128x116", "//# short[] bgPos = {10,20};",
          "//# short[] heroPos = {44,48};", "//#else", "short[] bgPos = {10,20};",
          "short[] heroPos = {100,150};", "//#endif"}},
    };
    const LayoutState layout = Pictures();
    for (const auto& c : cases) {
        // The empty braces give default class names; only the targets and the dialect change
        // between cases.
        const PortedSource ported = GeneratePortedCanvas(layout, {}, c.targets, c.dialect);
        EXPECT_FALSE(ported.outOfRange.has_value()) << c.what;
        const Lines lines = SplitLines(ported.text);
        EXPECT_EQ(BlockAfter(lines, kCoordHead), c.chain) << c.what;
        // The drawing block is the same in every case: each picture reads its place from index 0
        // and 1 of its array, whatever branch is kept, and the unnamed dot draws nothing.
        EXPECT_EQ(BlockAfter(lines, kDrawHead),
                  (Lines{"g.drawImage(bg, bgPos[0], bgPos[1], 0);",
                         "g.drawImage(hero, heroPos[0], heroPos[1], 0);"}))
            << c.what;
    }
}

// Every other line is the screen's own source, names and all, CR LF throughout.
TEST(PortedSource, DiffersFromTheScreensSourceOnlyInTheCoordinatesAndTheDrawing) {
    const LayoutState layout = Pictures();
    // Both generators get these names, so the two texts carry the same ones.
    const JavaClassNames names{"game", "MenuCanvas", "game.GameMidlet"};
    const std::string text = GeneratePortedCanvas(layout, names, {Target("Small", 128, 128)},
                                                  PreprocessorDialect::Polish)
                                 .text;
    // The expected text starts from the plain screen source: the chain opens just before its first
    // coordinate line, those unchanged lines become the #else branch, and #endif follows the last
    // of them.
    Lines expected = SplitLines(GenerateGameCanvas(layout.images(), names));
    const auto coordinates =
        std::find(expected.begin(), expected.end(), "short[] bgPos = {10,20};");
    ASSERT_NE(coordinates, expected.end());
    expected.insert(coordinates,
                    {"//#if polish.FullCanvasWidth == 128 && polish.FullCanvasHeight == 128",
                     "//# short[] bgPos = {10,20};", "//# short[] heroPos = {44,54};", "//#else"});
    // The hero's line is the last coordinate line because bg and hero are the only named pictures.
    expected.insert(std::find(expected.begin(), expected.end(), "short[] heroPos = {100,150};") + 1,
                    "//#endif");
    // The plain source draws at literal coordinates and the ported one from the arrays, so only
    // these two lines are swapped.
    for (auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"g.drawImage(bg, 10, 20, 0);", "g.drawImage(bg, bgPos[0], bgPos[1], 0);"},
             {"g.drawImage(hero, 100, 150, 0);",
              "g.drawImage(hero, heroPos[0], heroPos[1], 0);"}}) {
        const auto line = std::find(expected.begin(), expected.end(), from);
        ASSERT_NE(line, expected.end()) << from;
        *line = to;
    }
    EXPECT_EQ(SplitLines(text), expected);
    // There must be as many CRs as LFs, matching the rule that every line break is CR LF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              std::count(text.begin(), text.end(), '\r'));
    // The text ends with a closing brace followed by one empty line.
    EXPECT_EQ(text.substr(text.size() - 5), "}\r\n\r\n");
}

// What a preprocessor keeps of the coordinate chain for a device that defines these variables
// and symbols: the first branch whose condition holds, else the #else branch. It reads the
// conditions as both preprocessors do: "name == number" terms joined by "&&" (//#if, //#elif),
// or one symbol (//#ifdef, //#elifdef).
struct Device {
    // Variables by name, as Holds reads them from "name == number" terms; an absent name fails any
    // term that tests it.
    std::map<std::string, int> variables;
    // Symbols tested by //#ifdef and //#elifdef lines.
    std::set<std::string> symbols;
};

// Reads the condition three words at a time; each term must name a defined variable with exactly
// that value, so one failing term makes the whole conjunction false, and an empty condition holds.
// Example: "polish.CanvasWidth == 128 && polish.CanvasHeight == 116" fails at its first term on a
// device that defines only full canvas variables.
bool Holds(const std::string& condition, const Device& device) {
    std::istringstream words(condition);
    std::string name, op, value, joint;
    while (words >> name >> op >> value) {
        // The comma expression records a test failure and still returns false, so an unknown
        // operator never makes a branch hold.
        if (op != "==")
            return ADD_FAILURE() << "unknown operator " << op, false;
        const auto defined = device.variables.find(name);
        if (defined == device.variables.end() || defined->second != std::stoi(value))
            return false;
        // After each term the next word must be && or nothing; at the end the read fails, and the
        // loop's next read ends the loop.
        if (words >> joint && joint != "&&")
            return ADD_FAILURE() << "unknown joint " << joint, false;
    }
    return true;
}

// Walks the chain once, keeping lines outside the #if block as they are and, inside it, only the
// active branch's lines with their //# prefix removed.
Lines Preprocessed(const Lines& chain, const Device& device) {
    Lines kept;
    // taken says whether some branch of this chain was already chosen, so later //#elif and
    // //#else lines stay inactive even when their own test holds; active says whether the lines
    // now read are kept.
    bool inChain = false;
    bool taken = false;
    bool active = false;
    for (const std::string& line : chain) {
        // Returns what follows head when the line starts with it; rfind from position 0 is a
        // prefix test.
        const auto after = [&](std::string_view head) {
            return line.rfind(head, 0) == 0 ? std::optional(line.substr(head.size()))
                                            : std::nullopt;
        };
        // The trailing spaces keep the kinds apart: "//#ifdef X" does not start with "//#if "
        // because a d follows "if", and the same holds for //#elif and //#elifdef.
        const auto test = after("//#if ") ? after("//#if ") : after("//#elif ");
        const auto symbol = after("//#ifdef ") ? after("//#ifdef ") : after("//#elifdef ");
        if (test || symbol) {
            inChain = true;
            // A branch is active only when no branch before it was and its condition or symbol
            // holds on this device.
            active = !taken && (test ? Holds(*test, device) : device.symbols.count(*symbol) > 0);
            taken = taken || active;
        } else if (line == "//#else") {
            active = !taken;
            taken = true;
        } else if (line == "//#endif") {
            inChain = active = false;
        } else if (!inChain) {
            kept.push_back(line);
        } else if (active) {
            // Lines of the #else branch have no //# prefix and are kept whole.
            kept.push_back(after("//# ").value_or(line));
        }
    }
    return kept;
}

Device PolishDevice(std::optional<SideSizes> screen, std::optional<SideSizes> canvas,
                    std::optional<SideSizes> full) {
    Device device;
    for (const auto& [name, sides] :
         {std::pair{"Screen", screen}, std::pair{"Canvas", canvas}, std::pair{"FullCanvas", full}})
        if (sides) {
            device.variables[std::string("polish.") + name + "Width"] = sides->width;
            device.variables[std::string("polish.") + name + "Height"] = sides->height;
        }
    return device;
}

// Brace-initialises DeviceSizes from the three sizes in parameter order.
DeviceSizes SizesOf(std::optional<SideSizes> screen, std::optional<SideSizes> canvas,
                    std::optional<SideSizes> full) {
    return {screen, canvas, full};
}

// Known sizes are passed for the first two targets' devices and none for the third. The first
// device's 240x320 screen is exactly the first target's condition, yet it must reach the second
// target's canvas branch, and a device that matches no target falls to the design place under
// #else.
TEST(PortedSource, EveryKnownDeviceTakesItsOwnTargetsBranch) {
    // hero, centred: on 240x320 at 100,150; on 240x266 at 100,123; on 176x208 at 68,94.
    const SideSizes s240x320{240, 320}, s240x266{240, 266}, s176x208{176, 208};
    // A K800i-like phone: its canvas has bars, its screen and full canvas do not. A V3x-like
    // phone knows only its screen.
    const DeviceSizes k800i = SizesOf(s240x320, s240x266, s240x320);
    const DeviceSizes v3x = SizesOf(s240x320, std::nullopt, std::nullopt);
    const std::vector<ProjectTarget> targets = {
        Target("Motorola/V3x", 240, 320, Size::Screen),
        Target("Sony-Ericsson/K800i", 240, 266, Size::Canvas, "SE-K800i"),
        Target("Nokia/6600", 176, 208, Size::FullCanvas, "screen.176x208"),
    };
    const struct {
        const char* what;
        Device device;
        std::string hero;
    } cases[] = {
        {"the K800i-like phone", PolishDevice(s240x320, s240x266, s240x320),
         "short[] heroPos = {100,123};"},
        {"the V3x-like phone", PolishDevice(s240x320, std::nullopt, std::nullopt),
         "short[] heroPos = {100,150};"},
        {"a 176x208 phone", PolishDevice(s176x208, SideSizes{176, 144}, s176x208),
         "short[] heroPos = {68,94};"},
        {"a phone of no target", PolishDevice(SideSizes{128, 128}, std::nullopt, std::nullopt),
         "short[] heroPos = {100,150};"},
    };
    const LayoutState layout = Pictures();
    // Only the coordinate block is resolved; the drawing block does not depend on the branch.
    const Lines chain =
        BlockAfter(SplitLines(GeneratePortedCanvas(layout, {}, targets, PreprocessorDialect::Polish,
                                                   {v3x, k800i, std::nullopt})
                                  .text),
                   kCoordHead);
    // bg's line is the same in every outcome, so only the hero's line tells which branch was kept.
    for (const auto& c : cases) {
        const Lines kept = Preprocessed(chain, c.device);
        EXPECT_EQ(kept, (Lines{"short[] bgPos = {10,20};", c.hero})) << c.what;
    }
    // Antenna's builds define the target's own symbol alone, any symbol of its grammar: the
    // targets' order holds.
    const Lines antenna = BlockAfter(
        SplitLines(GeneratePortedCanvas(layout, {}, targets, PreprocessorDialect::Antenna,
                                        {v3x, k800i, std::nullopt})
                       .text),
        kCoordHead);
    // SCREEN_240x320 stands for the first target, which has no symbol of its own.
    for (const auto& [symbol, hero] : {std::pair{"SE-K800i", "short[] heroPos = {100,123};"},
                                       std::pair{"SCREEN_240x320", "short[] heroPos = {100,150};"},
                                       std::pair{"screen.176x208", "short[] heroPos = {68,94};"}})
        EXPECT_EQ(Preprocessed(antenna, Device{{}, {symbol}}),
                  (Lines{"short[] bgPos = {10,20};", hero}))
            << symbol;
}

// With only an unnamed picture there is no coordinate block at all, and the output is exactly the
// plain screen source with default names.
TEST(PortedSource, WithoutANamedPictureThereIsNothingToChoose) {
    LayoutState layout;
    layout.renameImage(layout.importImage("/p/dot.png", 1, 1), "");
    const std::string text =
        GeneratePortedCanvas(layout, {}, {Target("Small", 128, 128)}, PreprocessorDialect::Polish)
            .text;
    EXPECT_EQ(text, GenerateGameCanvas(layout.images()));
}

// The 128-wide target gives 128 - (240 - 32767) = 32655, which fits, so the wider target is the
// one reported. Only named pictures get coordinate lines, so only a named one can be refused.
TEST(PortedSource, APlaceOutsideAShortIsRefusedForNamedPicturesOnly) {
    // Right-anchored at 32767 on a 240-wide design: 352 - (240 - 32767) = 32879 on a wider one.
    const struct {
        const char* what;
        const char* name;
        bool refused;
    } cases[] = {
        {"named", "far", true},
        {"not in the source", "", false},
    };
    for (const auto& c : cases) {
        LayoutState layout = Pictures();
        PlacedImage& far = layout.importImage("/p/far.png", 1, 1);
        layout.renameImage(far, c.name);
        layout.moveImage(far, 32767, 0);
        PicturePlacing right;
        // An end anchor on x keeps the distance to the right edge, so x grows with the target's
        // width.
        right.anchors.x = Anchor::End;
        layout.setPlacing(far, right);
        const std::vector<ProjectTarget> targets = {Target("Small", 128, 128),
                                                    Target("Big", 352, 416)};
        const PortedSource ported =
            GeneratePortedCanvas(layout, {}, targets, PreprocessorDialect::Antenna);
        ASSERT_EQ(ported.outOfRange.has_value(), c.refused) << c.what;
        // A refused source has no text at all, not a partial one.
        EXPECT_EQ(ported.text.empty(), c.refused) << c.what;
        if (c.refused) {
            // The report points at the caller's own picture and target, so it is compared by
            // address.
            EXPECT_EQ(ported.outOfRange->picture, &far);
            EXPECT_EQ(ported.outOfRange->target, &targets[1]);
            EXPECT_EQ(ported.outOfRange->value, 32879);
        }
    }
}

// A source of many targets is written as it is made: no piece holds more than one branch, and
// the pieces are the whole source. A place out of range is found before anything is written.
TEST(PortedSource, IsWrittenABranchAtATime) {
    // Forty pictures, so every branch is a condition line and 40 coordinate lines.
    LayoutState layout;
    layout.setScreenSize(240, 320);
    for (int i = 0; i < 40; ++i)
        layout.moveImage(layout.importImage("/p/tile" + std::to_string(i) + ".png", 8, 8), i * 5,
                         i * 7);
    std::vector<ProjectTarget> targets;
    // Widths 200 to 259 are all distinct, so each of the 60 targets keeps a branch of its own in
    // both dialects.
    for (int t = 0; t < 60; ++t)
        targets.push_back(Target("T" + std::to_string(t), 200 + t, 160));
    for (const PreprocessorDialect dialect :
         {PreprocessorDialect::Polish, PreprocessorDialect::Antenna}) {
        // Appends each piece to whole and keeps the largest piece's size; returning true lets the
        // writer go on.
        const auto write = [&](const std::vector<ProjectTarget>& to, std::string& whole) {
            std::size_t largest = 0;
            const PortedWrite written =
                WritePortedCanvas(layout, {}, to, dialect, {}, [&](std::string_view piece) {
                    whole += piece;
                    largest = std::max(largest, piece.size());
                    return true;
                });
            EXPECT_FALSE(written.outOfRange || written.refused);
            return largest;
        };
        std::string whole;
        std::string one;
        const std::size_t largest = write(targets, whole);
        // The fixed blocks do not grow with the targets.
        const std::size_t fixed = write({targets.front()}, one);
        const Lines lines = SplitLines(whole);
        const Lines chain = BlockAfter(lines, kCoordHead);
        // 60 branches of 41 lines, then #else, the 40 design lines and #endif.
        ASSERT_EQ(chain.size(), 60u * 41 + 1 + 40 + 1);
        // A branch: its condition and a line for each picture.
        std::size_t branch = 0;
        // The first branch's longest line plus two bytes for CR LF, times 41, bounds the size of
        // one branch.
        for (std::size_t l = 0; l < 41; ++l)
            branch = std::max(branch, chain[l].size() + 2);
        // A piece may be as large as the largest piece of the one-target source or one branch, but
        // not several branches together.
        EXPECT_LE(largest, std::max(fixed, 41 * branch)) << int(dialect);
        // The whole text is more than ten branches long, so a writer that sent it in one piece
        // would break the bound above.
        EXPECT_LT(41 * branch * 10, whole.size()) << "the source is many branches";
    }

    // A refused piece ends the writing.
    int pieces = 0;
    // The sink accepts two pieces and refuses the third, and writing stops there.
    const PortedWrite refused =
        WritePortedCanvas(layout, {}, targets, PreprocessorDialect::Polish, {},
                          [&](std::string_view) { return ++pieces < 3; });
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(pieces, 3);

    // Moves the picture that images() lists last to x 32767 with an end anchor, so on a target of
    // width W its x is W + 32527, which first passes 32767 at W = 241.
    layout.moveImage(*layout.images().back(), 32767, 0);
    PicturePlacing right;
    right.anchors.x = Anchor::End;
    layout.setPlacing(*layout.images().back(), right);
    pieces = 0;
    // This sink accepts everything, yet no piece arrives: all targets are checked before the first
    // write.
    const PortedWrite far = WritePortedCanvas(layout, {}, targets, PreprocessorDialect::Polish, {},
                                              [&](std::string_view) { return ++pieces > 0; });
    ASSERT_TRUE(far.outOfRange.has_value());
    // T40, at width 240, gives exactly 32767, which still fits.
    EXPECT_EQ(far.outOfRange->target->id, "T41"); // 241 - (240 - 32767) = 32768
    EXPECT_EQ(pieces, 0);
}

// Only the exact lowercase words name dialects; other case, a trailing space, an empty word or an
// unknown word give no value.
TEST(PortedSource, DialectWords) {
    EXPECT_EQ(DialectOfWord("polish"), PreprocessorDialect::Polish);
    EXPECT_EQ(DialectOfWord("antenna"), PreprocessorDialect::Antenna);
    for (const char* other : {"", "Polish", "antenna ", "j2me"})
        EXPECT_FALSE(DialectOfWord(other).has_value()) << other;
}

} // namespace

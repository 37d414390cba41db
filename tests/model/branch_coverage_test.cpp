/*
 * Checks how a project's targets become preprocessor branches and which database devices each
 * branch takes. EachCoverageLine orders the targets' tests, names each branch with its device
 * count, reports devices that a picture overflows or whose sizes are unknown, and ends with how
 * many devices fit out of those checked. CheckTargets reports pictures placed wrongly by a branch
 * or refused by the export, and ClassFileProblem refuses class names too long for a source file.
 */
#include "branch_coverage.h"

#include <gtest/gtest.h>

namespace {

using Size = ProjectTarget::Size;
using Lines = std::vector<std::string>;

// Gives a u8 literal as std::string, since char8_t text does not convert to char on its own.
std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

CheckedPicture Pic(const std::string& name, int left, int top, int width, int height) {
    CheckedPicture picture;
    picture.uiName = name;
    picture.filePath = "/p/" + name + ".png";
    picture.isPng = picture.decoded = true;
    picture.left = left;
    picture.top = top;
    picture.width = width;
    picture.height = height;
    return picture;
}

ProjectTarget Target(const char* id, int width, int height, Size size) {
    return {id, width, height, size, std::nullopt, std::nullopt, ""};
}

const SideSizes k240x320{240, 320};
// DeviceSizes hold screen, canvas and full canvas in that order; kK800i has a 240x266 canvas,
// while kV3x knows only its screen.
const DeviceSizes kK800i{k240x320, SideSizes{240, 266}, k240x320};
const DeviceSizes kV3x{k240x320, std::nullopt, std::nullopt};

// On a 240x320 design: bg fills the top 266 rows; hero is centred on both axes, at 100,150 on
// the design and at 100,123 on a 240x266 canvas; a picture without a name is not in the source.
std::vector<CheckedScreen> Screens() {
    return {{"menu",
             {},
             {Pic("bg", 0, 0, 240, 266), Pic("hero", 100, 150, 16, 16), Pic("", 5, 5, 1, 1)},
             240,
             320}};
}

// One list per screen with one placing per picture: only hero is centred, and the others keep the
// default anchors.
std::vector<std::vector<PicturePlacing>> Placings() {
    PicturePlacing centred;
    centred.anchors = {Anchor::Centre, Anchor::Centre};
    return {{{}, centred, {}}};
}

TEST(BranchCoverage, EachDeviceOfTheDatabaseByTheBranchItTakes) {
    // A screen's target before a canvas's: the canvas's phone, known, goes first.
    const std::vector<ProjectTarget> targets = {Target("Mot/V3x", 240, 320, Size::Screen),
                                                Target("SE/K800i", 240, 266, Size::Canvas)};
    const std::vector<DatabaseDevice> database = {
        {"SE/K800i", kK800i},
        {"SE/K810i", kK800i},
        {"Mot/V3x", kV3x},
        {"X/Bars", {k240x320, SideSizes{240, 260}, k240x320}},
        {"N/6600", {SideSizes{176, 208}, SideSizes{176, 144}, SideSizes{176, 208}}},
        {"Z/Big", {SideSizes{320, 480}, SideSizes{320, 460}, SideSizes{320, 480}}},
    };
    Lines lines;
    // The canvas target goes first because the K800i's screen is also 240x320, so the screen test
    // would catch it. Each device takes the first branch it meets: K810i has the K800i's sizes,
    // X/Bars has the V3x's screen but a 240x260 canvas, and N/6600 and Z/Big fall to #else. The
    // problems are V3x with no canvas size, bg's 266 rows on X/Bars's 260, and bg's 240 columns on
    // N/6600's 176, so 3 of 6 fit.
    EachCoverageLine(Screens(), Placings(), targets, {kV3x, kK800i}, database,
                     [&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines, (Lines{
                         U8(u8"分支\tSE/K800i\t2 台机型"),
                         U8(u8"分支\tMot/V3x\t2 台机型"),
                         U8(u8"Mot/V3x\tMot/V3x\t画布和全屏画布的大小都不明"),
                         U8(u8"Mot/V3x\tX/Bars\t图片“bg”超出画布 240×260"),
                         U8(u8"分支\t#else\t2 台机型"),
                         U8(u8"#else\tN/6600\t图片“bg”超出画布 176×144"),
                         "fits\t3\t6",
                     }));
}

TEST(BranchCoverage, APictureBeyondTheFullCanvasOrLeftOfIt) {
    const std::vector<ProjectTarget> targets = {Target("A", 240, 320, Size::FullCanvas)};
    const std::vector<CheckedScreen> screens = {
        {"menu", {}, {Pic("left", -1, 0, 10, 10)}, 240, 320},
        {"play", {}, {Pic("tall", 0, 0, 10, 330)}, 240, 320}};
    Lines lines;
    // Each device gets one line naming one picture outside its canvas: menu/left at x -1 is named,
    // and play/tall's 330 rows on A's 320 are not. Here the picture names carry their screen.
    EachCoverageLine(screens, {}, targets, {},
                     {{"A", {std::nullopt, std::nullopt, k240x320}},
                      {"B", {std::nullopt, SideSizes{240, 340}, SideSizes{240, 340}}}},
                     [&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines, (Lines{
                         U8(u8"分支\tA\t1 台机型"),
                         U8(u8"A\tA\t图片“menu/left”超出全屏画布 240×320"),
                         U8(u8"分支\t#else\t1 台机型"),
                         U8(u8"#else\tB\t图片“menu/left”超出画布 240×340"),
                         "fits\t0\t2",
                     }));
}

TEST(TargetChecks, AKnownDeviceThatMeetsAnotherTargetsTestFirst) {
    // Two targets whose phones each hold the other's test: no order serves both, and the one
    // that loses is named with the branch it takes.
    const std::vector<ProjectTarget> targets = {Target("A", 240, 320, Size::Screen),
                                                Target("B", 240, 266, Size::Canvas)};
    // Both phones are K800i, which meets A's screen test and B's canvas test, so one target must
    // lose. Hero sits 10 rows above the middle of the 320-row design, so on B's 266-row canvas it
    // belongs at 133 - 10 = 123 but gets A's 150.
    const std::vector<TargetCheckItem> items =
        CheckTargets(Screens(), Placings(), GameBudgetTotals{}, targets, {kK800i, kK800i});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].target, "B");
    EXPECT_EQ(items[0].name, "hero");
    EXPECT_EQ(items[0].reason, U8(u8"在预处理源码（polish）中，它的尺寸先满足机型“A”的分支，"
                                  u8"得到的坐标是 (100,150)，不是它自己的 (100,123)"));
    // Where an order serves both, nothing is said.
    EXPECT_TRUE(
        CheckTargets(Screens(), Placings(), GameBudgetTotals{}, targets, {kV3x, kK800i}).empty());
}

TEST(TargetChecks, APlaceThatTheExportWouldRefuse) {
    // Proportional across: 30000 * 400 / 240 = 50000 on a 400-wide target, past a short.
    PicturePlacing across;
    across.anchors.x = Anchor::Proportional;
    const std::vector<CheckedScreen> screens = {
        {"menu", {}, {Pic("far", 30000, 0, 1, 1)}, 240, 320}};
    const std::vector<TargetCheckItem> items = CheckTargets(
        screens, {{across}}, GameBudgetTotals{}, {Target("W", 400, 320, Size::FullCanvas)});
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].name, "far");
    EXPECT_NE(items[0].reason.find("50000"), std::string::npos) << items[0].reason;
    EXPECT_NE(items[0].reason.find(U8(u8"导出时会被拒绝")), std::string::npos) << items[0].reason;
}

TEST(ClassFileProblem, ANameThatCannotBeTheSourcesFile) {
    // 250 A's plus ".java" make 255 bytes, which passes, and one more byte is refused; a package
    // part of 255 bytes passes and one of 256 is refused.
    const std::string a250(250, 'A');
    const struct {
        JavaClassNames classes;
        bool refused;
    } cases[] = {
        {{"game", a250, "game.M"}, false},      // 255 bytes with .java
        {{"game", a250 + "B", "game.M"}, true}, // 256
        {{"game." + std::string(255, 'p'), "C", "game.M"}, false},
        {{"game." + std::string(256, 'p') + ".x", "C", "game.M"}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassFileProblem(c.classes).empty(), !c.refused)
            << c.classes.package.size() << " " << c.classes.className.size();
    // A game's screen says so on its class's line.
    const std::vector<GameCheckItem> items =
        CheckGame({{"menu", {"game", a250 + "B", "game.M"}, {}, 240, 320}});
    // The class problem is reported once, with no picture attached.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].picture.has_value());
    EXPECT_NE(items[0].reason.find(U8(u8"导出时会被拒绝")), std::string::npos);
}

} // namespace

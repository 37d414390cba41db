/*
 * Checks the Java canvas source that GenerateGameCanvas builds from a LayoutState's images. The
 * fixed template blocks from code_templates are joined by four header comments, with four
 * generated lines for each named picture: a declaration, a coordinate array, a load call and a
 * draw call. Tests split the text into lines and compare them with the template blocks. They also
 * check that unnamed pictures add nothing, that a repeated file gets its own identifier, and that
 * given class names change only the lines that carry them. A reused GameCanvasGenerator must carry
 * no names over, and one full output must match a golden fixture byte for byte.
 */
#include "code_generator.h"
#include "code_templates.h"
#include "text_list.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Header lines that open the generated blocks; tests find each block by looking its header up, and
// kLoadHead keeps a trailing blank that the output line must also have.
const std::string kDeclareHead = "//自动产生图片对象代码，请不要随意修改图片名";
const std::string kCoordHead = reinterpret_cast<const char*>(u8"//自动产生图片坐标代码");
const std::string kLoadHead = reinterpret_cast<const char*>(u8"//自动产生加载图片代码 ");
const std::string kDrawHead = reinterpret_cast<const char*>(u8"//自动产生绘制图片代码");

// Gives lines.size() when the line is absent, which is why every caller asserts the index is below
// the size before reading next to it.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST(GameCanvas, EmptyLayoutHasTheFixedBlocksAndTheFourComments) {
    const LayoutState layout;
    const std::string text = GenerateGameCanvas(layout.images());
    const auto lines = SplitLines(text);
    // 171 lines for an empty layout: the four template blocks plus the header and empty lines
    // added below; every picture count in later tests is measured from this base.
    ASSERT_EQ(lines.size(), 171u);
    EXPECT_EQ(lines.front(), "/*");
    // Lines end in CRLF, and the text ends with the closing brace line followed by one empty line.
    EXPECT_EQ(text.substr(text.size() - 5), "}\r\n\r\n");
    // The seven blocks, each followed by one empty line.
    std::vector<std::string> expected = TitleBlock();
    for (const auto& part : std::vector<std::vector<std::string>>{{""},
                                                                  {kDeclareHead, kCoordHead, ""},
                                                                  BodyBlock(),
                                                                  {"", kLoadHead, ""},
                                                                  SecondBodyBlock(),
                                                                  {"", kDrawHead, ""},
                                                                  BottomBlock(),
                                                                  {""}})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(lines, expected);
}

TEST(GameCanvas, EachNamedPictureAddsFourLines) {
    // Each named picture adds four lines and the one renamed to "" adds none, so for n = 7 the
    // text has 171 + 28 = 199 lines.
    for (int n : {1, 2, 7}) {
        LayoutState layout;
        for (int i = 0; i < n; ++i)
            layout.importImage("/p/pic" + std::to_string(i) + ".png", 1, 1);
        // Renaming to the empty string leaves the picture unnamed, and the generator skips it in
        // every block.
        layout.renameImage(layout.importImage("/p/unnamed.png", 1, 1), "");
        EXPECT_EQ(SplitLines(GenerateGameCanvas(layout.images())).size(), 171u + 4u * n) << n;
    }
}

TEST(GameCanvas, OnePictureGivesItsFourLinesInTheirBlocks) {
    LayoutState layout;
    PlacedImage& bg = layout.importImage("/home/a/bg.png", 30, 30);
    // The position (10,20) is written twice: in the Pos array and in the drawImage call.
    layout.moveImage(bg, 10, 20);
    const auto lines = SplitLines(GenerateGameCanvas(layout.images()));
    const std::size_t declare = IndexOf(lines, kDeclareHead);
    ASSERT_LT(declare, lines.size());
    EXPECT_EQ(lines[declare + 1], "Image bg = null ;");
    EXPECT_EQ(lines[declare + 2], kCoordHead);
    EXPECT_EQ(lines[declare + 3], "short[] bgPos = {10,20};");
    const std::size_t load = IndexOf(lines, kLoadHead);
    ASSERT_LT(load, lines.size());
    // The load path is "/" plus the picture's name without folder or extension: "/home/a/bg.png"
    // is loaded as "/bg".
    EXPECT_EQ(lines[load + 1], "bg = Tools.createImage(\"/bg\");");
    // Two lines above the load header stands the opening of initImage, so the load calls land
    // inside that method.
    EXPECT_EQ(lines[load - 2], "    public void initImage(){");
    const std::size_t draw = IndexOf(lines, kDrawHead);
    ASSERT_LT(draw, lines.size());
    // The draw lines are followed by one empty line and then the indented closing brace from the
    // template.
    EXPECT_EQ(lines[draw + 1], "g.drawImage(bg, 10, 20, 0);");
    EXPECT_EQ(lines[draw + 2], "");
    EXPECT_EQ(lines[draw + 3], "    }");
}

// The second import of bg.png gets the identifier bg_Tolvenar1 but still loads "/bg", while the
// picture renamed from knight to hero loads "/hero" rather than "/knight".
TEST(GameCanvas, LoadingPathComesFromTheUiName) {
    LayoutState layout;
    layout.importImage("/p/bg.png", 1, 1);
    layout.importImage("/p/bg.png", 1, 1);
    PlacedImage& renamed = layout.importImage("/p/knight.png", 1, 1);
    layout.renameImage(renamed, "hero");
    layout.moveImage(renamed, -3, 0);
    // GenerateBlocks gives the generated blocks on their own, each a TextList that starts with its
    // header and holds no template text.
    const auto blocks = GenerateBlocks(layout.images());
    const auto loading = SplitLines(blocks.loading.text());
    EXPECT_EQ(loading, (std::vector<std::string>{kLoadHead, "bg = Tools.createImage(\"/bg\");",
                                                 "bg_Tolvenar1 = Tools.createImage(\"/bg\");",
                                                 "hero = Tools.createImage(\"/hero\");"}));
    // A negative coordinate is written as it is.
    EXPECT_EQ(SplitLines(blocks.drawing.text()).back(), "g.drawImage(hero, -3, 0, 0);");
    EXPECT_EQ(SplitLines(blocks.declarations.text()),
              (std::vector<std::string>{
                  kDeclareHead, "Image bg = null ;", "Image bg_Tolvenar1 = null ;",
                  "Image hero = null ;", kCoordHead, "short[] bgPos = {0,0};",
                  "short[] bg_Tolvenar1Pos = {0,0};", "short[] heroPos = {-3,0};"}));
}

// One picture gives 171 + 4 = 175 lines, and generating a second time gives the same text, so
// generating leaves the layout unchanged.
TEST(GameCanvas, GeneratingTwiceGivesTheSameText) {
    LayoutState layout;
    layout.importImage("/p/bg.png", 1, 1);
    const std::string first = GenerateGameCanvas(layout.images());
    EXPECT_EQ(GenerateGameCanvas(layout.images()), first);
    EXPECT_EQ(SplitLines(first).size(), 175u);
}

struct NamedCase {
    JavaClassNames names;
    // The five lines that carry the names, in the order they stand.
    std::string packageLine, importLine, classLine, fieldLine, constructorLine;
};

// Two pictures, one with a non-ASCII file name and one moved to (5,6), so the name checks run with
// picture lines present.
LayoutState TwoPictures() {
    LayoutState layout;
    layout.importImage("/p/bg.png", 10, 10);
    layout.moveImage(layout.importImage("/p/背景.png", 10, 10), 5, 6);
    return layout;
}

// Other names change exactly the lines that carry them; every other line stays as the default's.
TEST(GameCanvas, OtherNamesChangeOnlyTheirFiveLines) {
    // The midlet name appears whole in the import line and only by its last dotted part in the
    // field and constructor: "game.GameMidlet" gives "import game.GameMidlet;" and the type
    // GameMidlet.
    const NamedCase cases[] = {
        {{"game", "MenuCanvas", "game.GameMidlet"},
         "package game;",
         "import game.GameMidlet;",
         "public class MenuCanvas extends ",
         "    GameMidlet mainMid = null ;",
         "    public MenuCanvas(GameMidlet "},
        {{"com.studio.shop", "商店画布", "com.studio.游戏主类"},
         "package com.studio.shop;",
         "import com.studio.游戏主类;",
         "public class 商店画布 extends ",
         "    游戏主类 mainMid = null ;",
         "    public 商店画布(游戏主类 "},
        {{"GUICanvas", "Menu", "MainMid.MainMidlet"},
         "package GUICanvas;",
         "import MainMid.MainMidlet;",
         "public class Menu extends ",
         "    MainMidlet mainMid = null ;",
         "    public Menu(MainMidlet "},
    };
    const LayoutState layout = TwoPictures();
    const auto defaults = SplitLines(GenerateGameCanvas(layout.images()));
    // The constructor line is searched for because it lies after the picture lines and its index
    // moves with their count.
    const std::size_t constructor = IndexOf(defaults, "    public GUICanvas(MainMidlet ");
    ASSERT_LT(constructor, defaults.size());
    for (const auto& c : cases) {
        const std::string text = GenerateGameCanvas(layout.images(), c.names);
        auto expected = defaults;
        // Zero-based indexes 6, 9, 17 and 20 lie inside the 21-line title block, ahead of any
        // picture line, so they are the same for every layout.
        expected[6] = c.packageLine;
        expected[9] = c.importLine;
        expected[17] = c.classLine;
        expected[20] = c.fieldLine;
        expected[constructor] = c.constructorLine;
        const auto lines = SplitLines(text);
        ASSERT_EQ(lines.size(), expected.size()) << c.names.className;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], expected[i]) << c.names.className << " line " << i + 1;
        EXPECT_EQ(text.substr(text.size() - 5), "}\r\n\r\n");
    }
}

// One generator, kept across screens, writes each screen's names and no earlier one's.
TEST(GameCanvas, AKeptGeneratorFollowsTheNamesItIsGiven) {
    const LayoutState layout = TwoPictures();
    const JavaClassNames menu{"game", "MenuCanvas", "game.GameMidlet"};
    const JavaClassNames shop{"shop", "ShopCanvas", "shop.ShopMidlet"};
    // One generator serves every call below: a repeat with the same names must give the same text,
    // a change to other names must drop the earlier ones, and a call without names must give the
    // defaults.
    GameCanvasGenerator generator;
    EXPECT_EQ(generator.generate(layout.images(), menu), GenerateGameCanvas(layout.images(), menu));
    EXPECT_EQ(generator.generate(layout.images(), menu), GenerateGameCanvas(layout.images(), menu));
    EXPECT_EQ(generator.generate(layout.images(), shop), GenerateGameCanvas(layout.images(), shop));
    EXPECT_EQ(generator.generate(layout.images()), GenerateGameCanvas(layout.images()));
    // The two name sets really do produce different text, so the equalities above do not hold by
    // chance.
    EXPECT_NE(GenerateGameCanvas(layout.images(), menu), GenerateGameCanvas(layout.images(), shop));
}

TEST(TextList, AppendingAMultiLineTextLeavesAnEmptyLine) {
    TextList list;
    // The text already ends in CRLF and add appends another line break, so the next add starts
    // after an empty line: a, b, empty, c makes four lines.
    list.add("a\r\nb\r\n");
    list.add("c");
    EXPECT_EQ(list.text(), "a\r\nb\r\n\r\nc\r\n");
    EXPECT_EQ(list.lineCount(), 4u);
    list.clear();
    EXPECT_EQ(list.text(), "");
    EXPECT_EQ(list.lineCount(), 0u);
}

// Three pictures, one with a Chinese name and one moved: the whole file, byte for byte.
TEST(GameCanvas, MatchesTheGoldenFile) {
    // Binary mode keeps the CRLF bytes as they are for the byte-for-byte comparison; MIDP_FIXTURES
    // is the fixtures folder's path.
    std::ifstream file(std::string(MIDP_FIXTURES) + "/golden_GUICanvas.java", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    const std::string golden{std::istreambuf_iterator<char>(file), {}};
    LayoutState layout;
    layout.importImage("/p/bg.png", 10, 10);
    layout.importImage("/p/背景.png", 10, 10);
    // The third picture is moved to (12,34); the other two stay at (0,0).
    layout.moveImage(layout.importImage("/p/hero.png", 10, 10), 12, 34);
    EXPECT_EQ(GenerateGameCanvas(layout.images()), golden);
}

} // namespace

/*
 * Checks the sprite snippet: an image loaded from the picture's strip resource, a Sprite cut into
 * frames of the given width and height and, when the sequence is not empty, its frame sequence,
 * each line indented four spaces and ended by CR LF. StripResource and StripFileName name a strip
 * after the picture's stem, so a duplicate shares its original's strip.
 */
#include "gbk.h"
#include "sprite_snippet.h"

#include <gtest/gtest.h>

namespace {

// In C++20 u8 literals are char8_t, so this cast lets them be joined to std::string values.
const char* Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

TEST(SpriteSnippet, LoadsTheStripAndSetsTheSequence) {
    struct Case {
        const char* uiName;
        std::vector<int> sequence;
        std::string expected;
    };
    const std::string comment = Utf8(u8"    //自动产生精灵动画代码\r\n");
    const Case cases[] = {
        {"bird",
         {0, 1, 1, 2},
         comment + "    Image birdStrip = Tools.createImage(\"/bird_strip\");\r\n"
                   "    Sprite birdSprite = new Sprite(birdStrip, 24, 16);\r\n"
                   "    birdSprite.setFrameSequence(new int[]{0,1,1,2});\r\n"},
        // A duplicate loads its original's strip, as its picture loads its original's file.
        {"bird_Tolvenar2",
         {0, 1, 2},
         comment + "    Image bird_Tolvenar2Strip = Tools.createImage(\"/bird_strip\");\r\n"
                   "    Sprite bird_Tolvenar2Sprite = new Sprite(bird_Tolvenar2Strip, 24, 16);\r\n"
                   "    bird_Tolvenar2Sprite.setFrameSequence(new int[]{0,1,2});\r\n"},
        // An empty sequence would throw in setFrameSequence; the Sprite's own order stands.
        {"bird",
         {},
         comment + "    Image birdStrip = Tools.createImage(\"/bird_strip\");\r\n"
                   "    Sprite birdSprite = new Sprite(birdStrip, 24, 16);\r\n"},
    };
    for (const Case& c : cases) {
        const std::string text =
            SpriteSnippet(c.uiName, StripResource(c.uiName), 24, 16, c.sequence);
        EXPECT_EQ(text, c.expected) << c.uiName;
        // EncodeGbk must accept the whole snippet, its non-ASCII comment line included.
        EXPECT_TRUE(EncodeGbk(text).ok) << c.uiName;
    }
}

TEST(SpriteSnippet, StripIsNamedAfterThePicturesStem) {
    EXPECT_EQ(StripResource("bg"), "bg_strip");
    EXPECT_EQ(StripResource("bg_Tolvenar3"), "bg_strip");
    EXPECT_EQ(StripFileName("bg"), "bg_strip.png");
    EXPECT_EQ(StripFileName("bg_Tolvenar3"), "bg_strip.png");
}

} // namespace

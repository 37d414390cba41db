/*
 * Checks EncodeGbk, which turns UTF-8 text into code page 936 bytes. Empty text gives no bytes. If
 * a character cannot be held, nothing is encoded, and the first such character is reported with
 * its line and column.
 */
#include "gbk.h"

#include <gtest/gtest.h>

namespace {

TEST(Gbk, EncodesChineseAndAsciiAsCodePage936) {
    // ASCII and the CR LF pair come through as single bytes, and each of the two Chinese
    // characters becomes two bytes.
    const GbkResult result = EncodeGbk(reinterpret_cast<const char*>(u8"//绘制 a\r\n"));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.bytes, std::string("//\xBB\xE6\xD6\xC6 a\r\n"));
}

TEST(Gbk, EmptyTextIsNoBytes) {
    const GbkResult result = EncodeGbk("");
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.bytes.empty());
}

TEST(Gbk, NamesTheFirstCharacterItCannotHoldInsteadOfReplacingIt) {
    const struct {
        const char* text;
        const char* bad;
        int line;
        int column;
    } cases[] = {
        {"ab\r\ncd\xF0\x9F\x98\x80x", "\xF0\x9F\x98\x80", 2, 3}, // an emoji on line 2
        {"\xE4\xB8\x80\xEA\xB0\x80", "\xEA\xB0\x80", 1, 2},      // 一 then Hangul 가
        {"ok\xFF", "\xFF", 1, 3},                                // not UTF-8 at all
    };
    for (const auto& c : cases) {
        const GbkResult result = EncodeGbk(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_TRUE(result.bytes.empty());
        EXPECT_EQ(result.badCharacter, c.bad);
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(result.column, c.column);
    }
}

} // namespace

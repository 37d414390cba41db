#include "java_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

struct NameCase {
    std::string name;
    bool identifier;
    std::string reason; // JavaNameProblem's whole text; empty for an identifier
};

// Every verdict here was confirmed by compiling "class C { int <name>; }" with javac 17.
TEST(JavaNames, FollowTheJavaIdentifierRules) {
    const NameCase cases[] = {
        {"bg", true, ""},
        {"_x1", true, ""},
        {U8(u8"背景"), true, ""},  // Lo
        {"$a", true, ""},          // Sc may start
        {U8(u8"¥价格"), true, ""}, // so may any currency sign
        {"a1", true, ""},
        {U8(u8"ⅰ"), true, ""},           // U+2170, Nl
        {U8(u8"e\u0301"), true, ""},     // a combining mark after a letter
        {U8(u8"x\U0001D7CE"), true, ""}, // a mathematical digit, four UTF-8 bytes
        {U8(u8"\U00020000"), true, ""},  // CJK extension B, four UTF-8 bytes
        {U8(u8"\U0003134A"), true, ""},  // the last letter of the table
        {U8(u8"x\U000E01EF"), true, ""}, // the last letter-or-digit of the table
        {U8(u8"x\u200By"), true, ""},    // ignorable inside a name
        {U8(u8"a\u00ADb"), true, ""},    // soft hyphen, Cf
        {"a\x01"
         "b",
         true, ""},          // Java counts these controls as ignorable too
        {"Class", true, ""}, // case matters
        {"var", true, ""},   // contextual words name fields fine
        {"record", true, ""},
        {"__", true, ""},
        {"1bg", false, U8(u8"不能以数字开头")},
        {U8(u8"１bg"), false, U8(u8"不能以数字开头")}, // a full-width digit is Nd too
        {U8(u8"\u0301e"), false, U8(u8"不能以字符“\u0301”开头")},
        {U8(u8"\u200Bx"), false, U8(u8"不能以字符“U+200B”开头")},
        {"a b", false, U8(u8"不能含空白字符")},
        {U8(u8"a\u3000b"), false, U8(u8"不能含空白字符")},
        {"a\tb", false, U8(u8"不能含空白字符")},
        {"a-b", false, U8(u8"不能含字符“-”")},
        {"a.b-c", false, U8(u8"不能含字符“.”")},     // the first bad one is named
        {U8(u8"a·b"), false, U8(u8"不能含字符“·”")}, // Po: other languages allow it, Java does not
        {U8(u8"\U0001F600"), false, U8(u8"不能含字符“\U0001F600”")},
        {U8(u8"\U0003134B"), false, U8(u8"不能含字符“\U0003134B”")},
        {U8(u8"x\U000E01F0"), false, U8(u8"不能含字符“\U000E01F0”")},
        {U8(u8"x\U0010FFFF"), false, U8(u8"不能含字符“\U0010FFFF”")},
        {"#a", false, U8(u8"不能含字符“#”")},
        {"class", false, U8(u8"class 是 Java 关键字")},
        {"int", false, U8(u8"int 是 Java 关键字")},
        {"goto", false, U8(u8"goto 是 Java 关键字")},
        {"const", false, U8(u8"const 是 Java 关键字")},
        {"strictfp", false, U8(u8"strictfp 是 Java 关键字")},
        {"assert", false, U8(u8"assert 是 Java 关键字")},
        {"enum", false, U8(u8"enum 是 Java 关键字")},
        {"_", false, U8(u8"_ 是 Java 关键字")},
        {U8(u8"cl\u200Bass"), false, U8(u8"class 是 Java 关键字")}, // javac drops the U+200B
        {"true", false, U8(u8"true 是 Java 字面量")},
        {"false", false, U8(u8"false 是 Java 字面量")},
        {"null", false, U8(u8"null 是 Java 字面量")},
        {U8(u8"tr\u200Bue"), false, U8(u8"true 是 Java 字面量")},
        {"", false, U8(u8"名称为空")},
        {"\xFF", false, U8(u8"不是有效的 UTF-8 文本")},
        {"a\xC0\xAF", false, U8(u8"不是有效的 UTF-8 文本")},         // overlong "/"
        {"a\xED\xA0\x80", false, U8(u8"不是有效的 UTF-8 文本")},     // a surrogate
        {"a\xF4\x90\x80\x80", false, U8(u8"不是有效的 UTF-8 文本")}, // above U+10FFFF
        {"a\xE8\x83", false, U8(u8"不是有效的 UTF-8 文本")},         // cut short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsJavaIdentifier(c.name), c.identifier) << c.name;
        EXPECT_EQ(JavaNameProblem(c.name), c.reason) << c.name;
    }
}

TEST(JavaNames, KeyDropsWhatJavacIgnores) {
    const struct {
        std::string name;
        std::string key;
    } cases[] = {
        {"bg", "bg"},
        {U8(u8"a\u200Bb"), "ab"},
        {U8(u8"a\u00AD\u200Cb\uFEFF"), "ab"},
        {"a\x01"
         "b",
         "ab"},
        {U8(u8"背\u0301景"), U8(u8"背\u0301景")}, // a combining mark is part of the name
    };
    for (const auto& c : cases)
        EXPECT_EQ(JavaNameKey(c.name), c.key) << c.name;
}

} // namespace

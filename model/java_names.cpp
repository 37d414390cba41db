#include "java_names.h"

#include "java_character_classes.h"
#include "translation.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Every word that some Java compiler in use for MIDP reserves. The MIDP tool chains of the time
// compiled as Java 1.3, where assert, enum and "_" are still names, but today's javac (which
// cannot go below release 7 or 8) rejects "_" and both words; a layout is built with whichever
// one the developer has, so a name reserved by any of them is refused.
constexpr std::array<std::string_view, 51> kKeywords = {
    "abstract", "assert", "boolean",    "break",     "byte",       "case",      "catch",
    "char",     "class",  "const",      "continue",  "default",    "do",        "double",
    "else",     "enum",   "extends",    "final",     "finally",    "float",     "for",
    "goto",     "if",     "implements", "import",    "instanceof", "int",       "interface",
    "long",     "native", "new",        "package",   "private",    "protected", "public",
    "return",   "short",  "static",     "strictfp",  "super",      "switch",    "synchronized",
    "this",     "throw",  "throws",     "transient", "try",        "void",      "volatile",
    "while",    "_",
};

constexpr std::array<std::string_view, 3> kLiterals = {"true", "false", "null"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// A character as a reason quotes it: as itself when it shows, as U+XXXX when it does not.
std::string Quoted(char32_t c) {
    std::string text;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || java_chars::IsIdentifierIgnorable(c)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        text += code;
    } else {
        AppendUtf8(text, c);
    }
    return text;
}

std::string KeyOf(const std::vector<char32_t>& codePoints) {
    std::string key;
    for (char32_t c : codePoints) {
        if (!java_chars::IsIdentifierIgnorable(c))
            AppendUtf8(key, c);
    }
    return key;
}

} // namespace

std::string JavaNameProblem(std::string_view utf8) {
    const auto codePoints = DecodeUtf8(utf8);
    if (!codePoints)
        return Tr("JavaNames", "不是有效的 UTF-8 文本");
    if (codePoints->empty())
        return Tr("JavaNames", "名称为空");
    for (std::size_t i = 0; i < codePoints->size(); ++i) {
        const char32_t c = (*codePoints)[i];
        const bool allowed =
            i == 0 ? java_chars::IsIdentifierStart(c) : java_chars::IsIdentifierPart(c);
        if (allowed)
            continue;
        if (java_chars::IsBlank(c))
            return Tr("JavaNames", "不能含空白字符");
        if (i == 0 && java_chars::IsDecimalDigit(c))
            return Tr("JavaNames", "不能以数字开头");
        if (i == 0 && java_chars::IsIdentifierPart(c))
            return FormatText(Tr("JavaNames", "不能以字符“%1”开头"), {Quoted(c)});
        return FormatText(Tr("JavaNames", "不能含字符“%1”"), {Quoted(c)});
    }
    // javac compares the name without its ignorable characters, so "cl\u200Bass" is still class.
    const std::string key = KeyOf(*codePoints);
    if (Contains(kKeywords, key))
        return FormatText(Tr("JavaNames", "%1 是 Java 关键字"), {DisplayUtf8(key)});
    if (Contains(kLiterals, key))
        return FormatText(Tr("JavaNames", "%1 是 Java 字面量"), {DisplayUtf8(key)});
    return {};
}

bool IsJavaIdentifier(std::string_view utf8) {
    return JavaNameProblem(utf8).empty();
}

std::string JavaNameKey(std::string_view utf8) {
    const auto codePoints = DecodeUtf8(utf8);
    return codePoints ? KeyOf(*codePoints) : std::string(utf8);
}

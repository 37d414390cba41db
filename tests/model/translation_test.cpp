/*
 * Checks that Tr returns the source text until a translator is set with SetTextTranslator, passes
 * context and source to it while it is set, and falls back once it is cleared; and that FormatText
 * fills numbered placeholders.
 */
#include "translation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Makes the translator's use visible: context "Checks" and source text give "Checks:" followed by
// that text.
std::string Upper(const char* context, const char* source) {
    return std::string(context) + ":" + source;
}

TEST(Translation, SourceTextUnchangedWithoutTranslatorAndAskedWithOne) {
    EXPECT_EQ(Tr("Checks", "图片完全在手机屏幕之外"), "图片完全在手机屏幕之外");
    SetTextTranslator(&Upper);
    EXPECT_EQ(Tr("Checks", "图片"), "Checks:图片");
    // The translator stays set across calls, so it is cleared here before other tests call Tr.
    SetTextTranslator(nullptr);
    EXPECT_EQ(Tr("Checks", "图片"), "图片");
}

TEST(Translation, FormatTextReplacesEachPlaceholderOnce) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    // "%10" with one argument gives "a0", so a placeholder is a percent sign with one digit; one
    // with no digit, or with a number past the arguments, stays as written.
    const Case cases[] = {
        {"第 %1 张图片", {"3"}, "第 3 张图片"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        // An argument that holds a placeholder is not replaced again.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        {"%3 has no argument", {"a"}, "%3 has no argument"},
        {"100% sure, %", {}, "100% sure, %"},
        {"%10", {"a"}, "a0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatText(c.pattern, c.args), c.expected) << c.pattern;
}

} // namespace

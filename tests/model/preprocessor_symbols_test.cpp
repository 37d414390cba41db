/*
 * Checks IsPreprocessorSymbol against the symbols Antenna's preprocessor reads. A symbol starts
 * with a letter and may go on with digits and the punctuation the cases show. Blanks, '#', '=',
 * parentheses, a leading digit, dash or underscore, non-ASCII letters and the exact words true and
 * false are refused.
 */
#include "preprocessor_symbols.h"

#include <gtest/gtest.h>

namespace {

TEST(PreprocessorSymbols, AntennasGrammar) {
    const struct {
        const char* text;
        bool symbol;
    } cases[] = {
        {"SCREEN_240x320", true},
        {"SE-K800i", true},
        {"screen.240x320", true},
        {"Nokia/6230i", true},
        {"a+b;c:d\\e", true},
        {"x", true},
        {"_S208", false}, // Antenna reads it as S208
        {"1abc", false},
        {"-abc", false},
        {"", false},
        {"a b", false},
        {"a#b", false},
        {"a=b", false},
        {"a(b)", false},
        {"true", false},
        {"false", false},
        {"True", true},
        {"trueish", true},
        {"\xC3\xA9t\xC3\xA9", false}, // a letter, but not one Antenna reads
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPreprocessorSymbol(c.text), c.symbol) << c.text;
}

} // namespace

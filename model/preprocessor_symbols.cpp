/*
 * Checks a text against the symbol rule: a letter first, then only the listed characters, with the
 * two literal words refused.
 */
#include "preprocessor_symbols.h"

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsSymbolCharacter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') ||
           std::string_view("_-+.\\/;:").find(c) != std::string_view::npos;
}

} // namespace

bool IsPreprocessorSymbol(std::string_view text) {
    // Empty text and a leading digit or punctuation fail here, before the loop.
    if (text.empty() || !IsLetter(text.front()) || text == "true" || text == "false")
        return false;
    for (const char c : text.substr(1))
        if (!IsSymbolCharacter(c))
            return false;
    return true;
}

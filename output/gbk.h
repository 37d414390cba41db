#pragma once

#include <string>
#include <string_view>

// Result of turning UTF-8 text into the GBK (code page 936) bytes of a saved file.
struct GbkResult {
    bool ok = false;
    std::string bytes;        // the encoded text when ok
    std::string badCharacter; // when not ok: the first character GBK cannot hold, in UTF-8
    int line = 0;             // its line, counted from 1
    int column = 0;           // its character position in that line, counted from 1
};

// Never substitutes: a character outside GBK, or bytes that are not UTF-8, fail the whole text.
GbkResult EncodeGbk(std::string_view utf8);

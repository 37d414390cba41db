#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The code points of a UTF-8 text; none when it is not well-formed (overlong forms, surrogates and
// values above U+10FFFF included).
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text);

void AppendUtf8(std::string& out, char32_t codePoint);

// The text with U+FFFD for every byte that is not part of a well-formed sequence and for every
// control character, so a message that quotes it stays one line of valid UTF-8.
std::string DisplayUtf8(std::string_view text);

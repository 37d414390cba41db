/*
 * Decodes UTF-8 strictly, one well-formed sequence at a time, and encodes code points back.
 * NextSequence is the shared check. DecodeUtf8 rejects the whole text at the first bad sequence.
 * DisplayUtf8 replaces just that byte, and each control character, with U+FFFD and carries on.
 */
#include "utf8.h"

namespace {

// Length of the well-formed sequence at the start of text with its code point; 0 when there is
// none.
std::size_t NextSequence(std::string_view text, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // Lead bytes C0 and C1 could only begin overlong two-byte forms, and F5 and above would exceed
    // U+10FFFF, so they fall to the final else with the continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text counts as malformed and is never read past.
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Overlong three- and four-byte forms fail the smallest test; E0 80 80 decodes to 0, below
    // 0x800.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

} // namespace

std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> codePoints;
    codePoints.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = NextSequence(text, codePoint);
        if (length == 0)
            return std::nullopt;
        codePoints.push_back(codePoint);
        text.remove_prefix(length);
    }
    return codePoints;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    const auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string DisplayUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = NextSequence(text, codePoint);
        // On a malformed sequence codePoint stays 0, which also counts as control; either way
        // U+FFFD is written.
        const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
        if (length == 0 || control) {
            AppendUtf8(out, 0xFFFD);
            // A bad sequence costs one byte, and the next byte is tried as a fresh start, so E2 41
            // gives U+FFFD then "A".
            text.remove_prefix(length == 0 ? 1 : length);
        } else {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return out;
}

/*
 * Turns suite attributes into header text: ManifestText writes a fixed version line and then each
 * attribute through AddWrapped, which folds long lines, while JadText puts each attribute on a
 * single CR LF line without folding.
 */
#include "manifest_text.h"

namespace {

constexpr std::size_t kLineBytes = 72;

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

void AddWrapped(const std::string& line, std::string& out) {
    std::size_t at = 0;
    std::size_t room = kLineBytes;
    while (line.size() - at > room) {
        std::size_t end = at + room;
        // Steps back over UTF-8 continuation bytes so that a cut falls on the first byte of a
        // character. Because end stays above at, each piece keeps at least one byte, so the loop
        // always moves forward.
        while (end > at + 1 && ContinuesCharacter(line[end]))
            --end;
        out.append(line, at, end - at);
        out += "\r\n ";
        at = end;
        room = kLineBytes - 1; // after the leading space
    }
    out.append(line, at, std::string::npos);
    out += "\r\n";
}

} // namespace

std::string ManifestText(const std::vector<SuiteAttribute>& attributes) {
    std::string text;
    AddWrapped("Manifest-Version: 1.0", text);
    for (const auto& [name, value] : attributes)
        AddWrapped(name + ": " + value, text);
    text += "\r\n";
    return text;
}

std::string JadText(const std::vector<SuiteAttribute>& attributes) {
    std::string text;
    for (const auto& [name, value] : attributes)
        text += name + ": " + value + "\r\n";
    return text;
}

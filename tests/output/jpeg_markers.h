#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The marker segments of a JPEG stream, for checking how a file was encoded.
struct JpegSegment {
    std::uint8_t marker = 0;
    std::string payload; // without the marker and the length field
};

// Segments up to and including SOS (whose payload is the scan header only), then EOI when the
// stream ends with it. Empty when the stream does not start with SOI.
inline std::vector<JpegSegment> ReadJpegSegments(const std::string& bytes) {
    std::vector<JpegSegment> segments;
    if (bytes.size() < 4 || static_cast<std::uint8_t>(bytes[0]) != 0xFF ||
        static_cast<std::uint8_t>(bytes[1]) != 0xD8)
        return segments;
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xFF) {
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        const std::size_t length = (static_cast<std::uint8_t>(bytes[at + 2]) << 8) |
                                   static_cast<std::uint8_t>(bytes[at + 3]);
        if (length < 2 || at + 2 + length > bytes.size())
            break;
        segments.push_back({marker, bytes.substr(at + 4, length - 2)});
        at += 2 + length;
        if (marker == 0xDA)
            break;
    }
    if (bytes.size() >= 2 && static_cast<std::uint8_t>(bytes[bytes.size() - 2]) == 0xFF &&
        static_cast<std::uint8_t>(bytes.back()) == 0xD9)
        segments.push_back({0xD9, {}});
    return segments;
}

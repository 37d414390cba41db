#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// A phone a layout can be made for. A value that is not known is empty.
struct Handset {
    std::string id;                   // as "Vendor/Model"
    std::vector<std::string> aliases; // other names of the same phone
    std::optional<PixelSize> screen;
    std::optional<PixelSize> canvas;     // a Canvas with the phone's own bars
    std::optional<PixelSize> fullCanvas; // a Canvas in full-screen mode
    std::optional<std::uint64_t> jarBytes;
    std::optional<std::uint64_t> heapBytes;
    bool operator==(const Handset&) const = default;
};

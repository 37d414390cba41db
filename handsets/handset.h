#pragma once

#include "key_codes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// A phone a layout can be made for. A value that is not known is empty.
struct Handset {
    Handset() = default;
    Handset(std::string id, std::vector<std::string> aliases = {},
            std::optional<PixelSize> screen = {}, std::optional<PixelSize> canvas = {},
            std::optional<PixelSize> fullCanvas = {}, std::optional<std::uint64_t> jarBytes = {},
            std::optional<std::uint64_t> heapBytes = {});

    std::string id;                   // as "Vendor/Model"
    std::vector<std::string> aliases; // other names of the same phone
    std::optional<PixelSize> screen;
    std::optional<PixelSize> canvas;     // a Canvas with the phone's own bars
    std::optional<PixelSize> fullCanvas; // a Canvas in full-screen mode
    std::optional<std::uint64_t> jarBytes;
    std::optional<std::uint64_t> heapBytes;
    // The sizes a J2ME Polish build knows only by their width and height variables: the size
    // itself was given empty (or unreadable), and the variables an earlier source set stay.
    struct FromVariables {
        bool screen = false;
        bool canvas = false;
        bool fullCanvas = false;
        bool operator==(const FromVariables&) const = default;
    };
    FromVariables fromVariables;
    KeyOverrides keys; // the codes the database gives its keys; the others are the usual ones
    bool operator==(const Handset&) const = default;
};

inline Handset::Handset(std::string id, std::vector<std::string> aliases,
                        std::optional<PixelSize> screen, std::optional<PixelSize> canvas,
                        std::optional<PixelSize> fullCanvas, std::optional<std::uint64_t> jarBytes,
                        std::optional<std::uint64_t> heapBytes)
    : id(std::move(id)), aliases(std::move(aliases)), screen(screen), canvas(canvas),
      fullCanvas(fullCanvas), jarBytes(jarBytes), heapBytes(heapBytes) {}

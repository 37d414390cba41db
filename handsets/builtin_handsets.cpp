/*
 * Gives the built-in list of handsets from a constant table. Each table row holds an identifier
 * and optional sizes and byte counts, where an empty value means not known. BuiltinHandsets turns
 * the rows into Handset values once, on its first call, in table order. Later calls return the
 * same vector.
 */
#include "builtin_handsets.h"

#include <string_view>

namespace {

// A Handset's fields as constants. string_view and optional keep the rows constexpr; an empty
// optional stays empty in the Handset.
struct Row {
    std::string_view id;
    std::optional<PixelSize> screen;
    std::optional<PixelSize> canvas;
    std::optional<PixelSize> fullCanvas;
    std::optional<std::uint64_t> jarBytes;
    std::optional<std::uint64_t> heapBytes;
};

// Builds an engaged PixelSize for the table. A row writes {} where no size is known, so
// "Nokia/3410" has a screen but no canvas or fullCanvas.
constexpr std::optional<PixelSize> S(int width, int height) {
    return PixelSize{width, height};
}

// builtin_handsets.tsv, which names where each row comes from; "{}" is a value not known.
// clang-format off
constexpr Row kRows[] = {
    {"Nokia/3100", S(128, 128), S(128, 96), S(128, 128), 65536, 215040},
    {"Nokia/3410", S(96, 65), {}, {}, 51200, 167936},
    {"Nokia/6230", S(128, 128), S(128, 96), S(128, 128), 128000, 1048576},
    {"Nokia/6230i", S(208, 208), S(208, 156), S(208, 208), 524288, 2097152},
    {"Nokia/6300", S(240, 320), S(128, 96), S(240, 320), 1048576, 2097152},
    {"Nokia/5310", S(240, 320), S(128, 96), S(240, 320), 1048576, 2097152},
    {"Nokia/6600", S(176, 208), S(176, 144), S(176, 208), {}, 3145728},
    {"Nokia/6680", S(176, 208), S(176, 144), S(176, 208), {}, {}},
    {"Nokia/N70", S(176, 208), S(176, 144), S(176, 208), {}, {}},
    {"Nokia/N73", S(240, 320), S(176, 144), S(240, 320), {}, {}},
    {"Nokia/N95", S(240, 320), S(176, 144), S(240, 320), {}, {}},
    {"Nokia/E61", S(320, 240), S(176, 144), S(320, 240), {}, {}},
    {"Nokia/N90", S(352, 416), S(176, 144), S(352, 416), {}, {}},
    {"Nokia/7650", S(176, 208), S(176, 144), S(176, 208), 4194304, {}},
    {"Sony-Ericsson/K300i", S(128, 128), S(128, 110), S(128, 128), {}, 1572864},
    {"Sony-Ericsson/K700i", S(176, 220), S(176, 176), S(176, 220), {}, 1572864},
    {"Sony-Ericsson/K750i", S(176, 220), S(176, 176), S(176, 220), {}, 1572864},
    {"Sony-Ericsson/W810i", S(176, 220), S(176, 176), S(176, 220), {}, 1572864},
    {"Sony-Ericsson/K800i", S(240, 320), S(240, 266), S(240, 320), {}, 1572864},
    {"Sony-Ericsson/K850i", S(240, 320), S(240, 266), S(240, 320), {}, {}},
    {"Sony-Ericsson/W910i", S(240, 320), S(240, 266), S(240, 320), {}, {}},
    {"Sony-Ericsson/P910i", S(208, 320), {}, S(208, 320), {}, 67108864},
    {"Motorola/E398", S(176, 220), S(176, 187), S(176, 220), 102400, 819200},
    {"Motorola/V300", S(176, 220), S(176, 182), S(176, 204), 102400, 819200},
    {"Motorola/L6", S(128, 160), S(128, 131), S(128, 131), {}, 819200},
    {"Motorola/V3", S(176, 220), {}, {}, {}, 819200},
    {"Motorola/V3x", S(240, 320), {}, {}, 614400, 819200},
    {"Motorola/C650", S(128, 128), {}, {}, 102400, 819200},
    {"Samsung/SGH-E250", S(128, 160), S(128, 144), S(128, 160), 204800, 524288},
    {"Samsung/SGH-D500", S(176, 220), S(176, 196), S(176, 220), 307200, 1153434},
    {"Samsung/SGH-D900", S(240, 320), S(240, 284), S(240, 320), 1048576, 2306867},
    {"Samsung/SGH-E700", S(128, 160), S(128, 140), S(128, 160), 102400, 491520},
    {"Siemens/C65", S(130, 130), {}, {}, 358400, 1572864},
    {"Siemens/S65", S(132, 176), S(132, 176), S(132, 176), 358400, 1572864},
    {"LG/KG800", S(176, 220), {}, {}, {}, {}},
    {"BlackBerry/8800", S(320, 240), {}, S(320, 240), {}, {}},
    {"Nokia/5800", S(360, 640), {}, S(360, 640), {}, {}},
    {"Nokia/N97", S(360, 640), {}, S(360, 640), {}, {}},
};
// clang-format on

} // namespace

const std::vector<Handset>& BuiltinHandsets() {
    // A function-local static is built once, on the first call, and C++ makes that first build
    // thread-safe. Every caller gets the same vector.
    static const std::vector<Handset> handsets = [] {
        std::vector<Handset> made;
        for (const Row& row : kRows) {
            made.emplace_back();
            Handset& handset = made.back();
            // The identifier is copied out of the string_view, and each optional keeps its empty
            // or set state.
            handset.id = row.id;
            handset.screen = row.screen;
            handset.canvas = row.canvas;
            handset.fullCanvas = row.fullCanvas;
            handset.jarBytes = row.jarBytes;
            handset.heapBytes = row.heapBytes;
        }
        return made;
    }();
    return handsets;
}

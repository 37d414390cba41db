#pragma once

#include "anchors.h"
#include "java_class_names.h"
#include "key_codes.h"
#include "midlet_suite_info.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A picture as a layout project records it.
struct ProjectPicture {
    std::string file;                // relative to the project's folder with "/", or absolute
    std::optional<std::string> name; // the UI name; without one, the name an import would give
    int x = 0;
    int y = 0;
    std::optional<int> tag; // without one, the next free tag
    PicturePlacing placing; // anchors and positions on targets
    bool hidden = false;    // not drawn by the views; every output still holds it
    bool locked = false;    // left alone by the pointer and by moves of the selection
};

// A saved screen: everything that its outputs and its next import depend on. A project holds one
// or more of them.
struct ProjectDocument {
    std::string name; // unique in the project; a project of one unnamed screen has none
    JavaClassNames classes;
    int screenWidth = 240;
    int screenHeight = 320;
    int grid = 8;                         // the canvas's grid in screen pixels, 1 to 256
    std::vector<ProjectPicture> pictures; // bottom first
    std::optional<int> loadedCount;       // the import counter
    std::optional<bool> screenTexts;      // whether the screen area's texts are drawn
    std::string budget;                   // the budget class's id; empty: none chosen
    std::uint64_t budgetJar = 0;          // the custom class's limits, in bytes
    std::uint64_t budgetHeap = 0;
};

// A handset the game is ported to, with what the project needs of it when no database is there.
struct ProjectTarget {
    enum class Size { FullCanvas, Canvas, Screen }; // which of the handset's sizes is used
    std::string id;                                 // unique in the project
    int width = 0;
    int height = 0;
    Size size = Size::FullCanvas;
    std::optional<std::uint64_t> jarBytes; // none: unknown
    std::optional<std::uint64_t> heapBytes;
    std::string symbol; // the preprocessor's; empty: SCREEN_<W>x<H>
    KeyOverrides keys;  // the codes its device database gives; the others are the usual ones
    // What a project file holds: sides of 1 to kMaxSide, limits up to kMaxLimitBytes (exact in
    // a double, and more than any phone ever had).
    static constexpr int kMaxSide = 4096;
    static constexpr std::uint64_t kMaxLimitBytes = std::uint64_t(1) << 40;
    bool operator==(const ProjectTarget& other) const = default;
};

// The symbol that names a target for the preprocessors when the project gives none.
inline std::string DefaultTargetSymbol(const ProjectTarget& target) {
    return "SCREEN_" + std::to_string(target.width) + "x" + std::to_string(target.height);
}

// Everything a project file holds.
struct ProjectContents {
    std::vector<ProjectDocument> screens; // one or more, in the project's order
    std::vector<ProjectTarget> targets;   // for every screen alike
    std::string projectFile;              // recovery files only: the project it belongs to
    MidletSuiteInfo suite;                // the MIDlet suite's name, vendor and version
};

#pragma once

#include "java_class_names.h"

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
};

// A saved screen: everything that its outputs and its next import depend on. A project holds one
// or more of them.
struct ProjectDocument {
    std::string name; // unique in the project; a project of one unnamed screen has none
    JavaClassNames classes;
    int screenWidth = 240;
    int screenHeight = 320;
    std::vector<ProjectPicture> pictures; // bottom first
    std::optional<int> loadedCount;       // the import counter
    std::optional<bool> screenTexts;      // whether the screen area's texts are drawn
    std::string budget;                   // the budget class's id; empty: none chosen
    std::uint64_t budgetJar = 0;          // the custom class's limits, in bytes
    std::uint64_t budgetHeap = 0;
};

// Everything a project file holds.
struct ProjectContents {
    std::vector<ProjectDocument> screens; // one or more, in the project's order
    std::string projectFile;              // recovery files only: the project it belongs to
};

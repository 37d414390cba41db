#pragma once

#include "layout_state.h"
#include "project_document.h"

#include <string>
#include <utility>
#include <vector>

// The project that records layout, with picture files relative to folder (absolute when folder
// is empty).
ProjectDocument DocumentOfLayout(const LayoutState& layout, const std::string& folder,
                                 bool screenTexts);

// A picture of a project ready to be placed: its file resolved, its tag and name settled.
struct PictureToRestore {
    std::string path;
    int tag = 0;
    std::string name;
    int x = 0;
    int y = 0;
    PicturePlacing placing;
    bool hidden = false;
    bool locked = false;
};

// Settles what a project leaves out as an import would have: missing tags count on from the
// last one, missing names come from the file as for an import with that tag.
std::vector<PictureToRestore> PicturesToRestore(const ProjectDocument& document,
                                                const std::string& folder);

// The import counter after restoring pictures: never one that a restored tag already took.
int LoadedCountAfter(const ProjectDocument& document,
                     const std::vector<PictureToRestore>& pictures);

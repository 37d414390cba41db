#pragma once

#include "layout_state.h"
#include "text_list.h"

#include <string>

// The three blocks that depend on the layout, rebuilt on every generation.
struct GeneratedBlocks {
    TextList declarations;
    TextList loading;
    TextList drawing;
};

GeneratedBlocks GenerateBlocks(const LayoutState::Images& images);

// The whole GUICanvas source: the fixed blocks with the generated ones between them, every
// block followed by one empty line, CR LF throughout.
std::string GenerateGameCanvas(const LayoutState::Images& images);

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

// The generator with its working text lists, kept by the window so that regenerating a large
// layout reuses their memory instead of asking the system for fresh pages every time.
class GameCanvasGenerator {
public:
    // The whole GUICanvas source: the fixed blocks with the generated ones between them, every
    // block followed by one empty line, CR LF throughout. Valid until the next call.
    const std::string& generate(const LayoutState::Images& images);

    const GeneratedBlocks& blocks() const { return blocks_; }

private:
    GeneratedBlocks blocks_;
    TextList output_;
};

GeneratedBlocks GenerateBlocks(const LayoutState::Images& images);
std::string GenerateGameCanvas(const LayoutState::Images& images);

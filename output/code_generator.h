#pragma once

#include "java_class_names.h"
#include "layout_state.h"
#include "text_list.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The whole GameCanvas source: the fixed blocks, carrying the screen's names, with the
    // generated ones between them, every block followed by one empty line, CR LF throughout.
    // Valid until the next call.
    const std::string& generate(const LayoutState::Images& images,
                                const JavaClassNames& names = {});

    const GeneratedBlocks& blocks() const { return blocks_; }

private:
    GeneratedBlocks blocks_;
    TextList output_;
    // The named fixed blocks for the last names asked for: a layout is regenerated on every edit,
    // its names hardly ever change.
    std::optional<JavaClassNames> namedFor_;
    std::string title_;
    std::string body_;
};

GeneratedBlocks GenerateBlocks(const LayoutState::Images& images);
std::string GenerateGameCanvas(const LayoutState::Images& images, const JavaClassNames& names = {});

// The blocks of a source whose coordinate declarations are a preprocessor's to choose: the lines
// given stand for the pictures' coordinate lines, and each drawing line takes its place from the
// picture's array (bgPos[0], bgPos[1]).
GeneratedBlocks GenerateBlocksFromArrays(const LayoutState::Images& images,
                                         const std::vector<std::string>& coordinateLines);
// Takes each piece of a source as it is made, whole lines with CR LF, and says whether it was
// taken; a piece refused stops the writing.
using SourceWrite = std::function<bool(std::string_view piece)>;
// The whole source of these blocks, between the fixed ones that carry the names, given to write
// piece by piece; coordinates writes the coordinate lines that end the declarations block
// (GenerateBlocksFromArrays without lines) when it comes. False when a piece was refused.
bool WriteGameCanvas(const GeneratedBlocks& blocks, const JavaClassNames& names,
                     const SourceWrite& write, const std::function<bool()>& coordinates);

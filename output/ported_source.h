#pragma once

#include "code_generator.h"
#include "java_class_names.h"
#include "layout_state.h"
#include "polish_branches.h"
#include "project_document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The preprocessor that a ported source is written for.
enum class PreprocessorDialect { Polish, Antenna };

// The dialect of its command-line word (polish, antenna); none for another word.
std::optional<PreprocessorDialect> DialectOfWord(std::string_view word);

// What chooses a target's branch. Polish: a test of the size the target uses
// ("polish.FullCanvasWidth == 128 && polish.FullCanvasHeight == 128"); Antenna: the symbol
// defined for it, its own or SCREEN_<W>x<H>.
std::string BranchCondition(const ProjectTarget& target, PreprocessorDialect dialect);

// A place that a Java short cannot hold: where the target puts the picture, on one axis.
struct PlaceOutOfRange {
    const PlacedImage* picture = nullptr;
    const ProjectTarget* target = nullptr;
    int value = 0;
};

struct PortedSource {
    std::string text; // CR LF throughout; empty when a place is out of range
    std::optional<PlaceOutOfRange> outOfRange;
};

// The layout's GameCanvas source, as GenerateGameCanvas writes it, for a preprocessor to
// choose its coordinates: each drawing line reads its picture's array, and the coordinate lines
// stand in one chain with a branch per distinct condition, holding the places of the first target
// with that condition; the design's places are the #else branch. The branches keep the targets'
// order, except that for J2ME Polish a target whose device is known (devices: one per target,
// or none) stands before every other size test that holds on that device.
// Lines of the other branches are commented out with "//# ", so the source compiles as it is.
PortedSource GeneratePortedCanvas(const LayoutState& layout, const JavaClassNames& names,
                                  const std::vector<ProjectTarget>& targets,
                                  PreprocessorDialect dialect,
                                  const std::vector<std::optional<DeviceSizes>>& devices = {});

struct PortedWrite {
    std::optional<PlaceOutOfRange> outOfRange; // nothing is written then
    bool refused = false;                      // write refused a piece
};

// GeneratePortedCanvas's source given to write piece by piece: the fixed blocks, then each
// branch of the chain as it is made, so that a source of many targets is never held whole;
// at most one branch is. Every place is checked before anything is written.
PortedWrite WritePortedCanvas(const LayoutState& layout, const JavaClassNames& names,
                              const std::vector<ProjectTarget>& targets,
                              PreprocessorDialect dialect,
                              const std::vector<std::optional<DeviceSizes>>& devices,
                              const SourceWrite& write);

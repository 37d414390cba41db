#pragma once

#include "project_document.h"

#include <cstddef>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

struct SideSizes {
    int width = 0;
    int height = 0;
    bool operator==(const SideSizes&) const = default;
};

// The sizes that a real device defines for J2ME Polish's preprocessor all at once
// (polish.ScreenWidth, polish.CanvasHeight, ...), those it has.
struct DeviceSizes {
    std::optional<SideSizes> screen;
    std::optional<SideSizes> canvas;
    std::optional<SideSizes> fullCanvas;
};

// Whether the target's size test ("polish.CanvasWidth == 240 && polish.CanvasHeight == 266")
// holds on the device.
bool SizeTestHolds(const ProjectTarget& target, const DeviceSizes& device);

// The chain of size tests of a ported source: one branch per distinct test, each standing for
// the first target with that test. A device takes the first branch whose test holds, so a test
// that holds on another target's device must stand after that target's own.
class PolishBranches {
public:
    // devices: each target's device where its handset is known (as many as targets, or none).
    // The branches keep the targets' order except where a known device needs its own earlier.
    PolishBranches(const std::vector<ProjectTarget>& targets,
                   const std::vector<std::optional<DeviceSizes>>& devices);

    // Each branch's target, an index into the targets, in the order the chain writes them.
    const std::vector<std::size_t>& order() const { return order_; }
    // The branch the device takes, as an index into order(); none: the #else branch.
    std::optional<std::size_t> taken(const DeviceSizes& device) const;
    // Where no order can give each known device its own branch: the target whose known device
    // takes another target's branch, and that target (indices into the targets).
    struct Capture {
        std::size_t target;
        std::size_t takenFrom;
    };
    const std::vector<Capture>& captures() const { return captures_; }

private:
    std::map<std::tuple<ProjectTarget::Size, int, int>, std::size_t> tests_; // by size tested
    std::vector<std::size_t> order_;
    std::vector<std::size_t> position_; // by test: its branch's place in order_
    std::vector<Capture> captures_;
};

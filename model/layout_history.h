#pragma once

#include "anchors.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class LayoutState;
class PlacedImage;

// One picture as a step of the history saw it.
struct PictureRecord {
    std::uint64_t id = 0;
    std::string path;
    std::string hint;
    int tag = 0;
    int left = 0;
    int top = 0;
    // The size it had, for bringing it back; a file read again changes it outside the history.
    int width = 0;
    int height = 0;
    PicturePlacing placing;
    bool hidden = false;
    bool locked = false;

    // Everything but the size.
    bool samePlacement(const PictureRecord& other) const;
};

// What the history keeps of a layout at one moment: the pictures bottom first, the screen, the
// import counter and the selection.
struct LayoutRecord {
    std::vector<PictureRecord> pictures;
    int screenWidth = 0;
    int screenHeight = 0;
    int loadedCount = 0;
    std::uint64_t selected = 0;           // 0: none
    std::vector<std::uint64_t> selection; // in the order picked, selected last
    int grid = 0;

    bool operator==(const LayoutRecord& other) const;
};

LayoutRecord RecordLayout(const LayoutState& layout);

// What one step changed, kept both ways and only for what differs, so that a step on a large
// layout stays small.
class LayoutChange {
public:
    enum class Side { Before, After };

    // Told of each picture that a change takes out or brings back.
    struct Target {
        std::function<void(const PlacedImage&)> removing; // before the layout destroys it
        std::function<void(PlacedImage&)> revived;        // after the layout made it again
    };

    static LayoutChange Between(const LayoutRecord& before, const LayoutRecord& after);

    // Nothing but the selection changed.
    bool empty() const;
    // The pictures that this change takes out or brings back: those whose decoded pictures an
    // undo or a redo needs.
    std::vector<std::uint64_t> comingAndGoing() const;
    // later followed this one with nothing between: the two become one step.
    void append(const LayoutChange& later);
    // Puts the layout as it was on that side: pictures, names, positions, stacking, screen,
    // counter and selection.
    void apply(LayoutState& layout, Side side, const Target& target) const;

private:
    struct Entry {
        std::uint64_t id;
        std::optional<PictureRecord> before;
        std::optional<PictureRecord> after;
    };
    struct Scalars {
        int screenWidth = 0;
        int screenHeight = 0;
        int loadedCount = 0;
        std::uint64_t selected = 0;
        std::vector<std::uint64_t> selection;
        int grid = 0;
    };

    std::vector<Entry> entries_;
    // Both set when the stacking or the set of pictures changed, bottom first.
    std::optional<std::vector<std::uint64_t>> orderBefore_;
    std::optional<std::vector<std::uint64_t>> orderAfter_;
    Scalars before_;
    Scalars after_;
};

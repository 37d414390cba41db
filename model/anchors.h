#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Where a picture holds on when the layout moves to a screen of another size: to the start of an
// axis (left, top), its centre, its end (right, bottom), or a place proportional to the size.
enum class Anchor { Start, Centre, End, Proportional };

// The picture's coordinate on one axis of a target screen of size target, for coordinate on the
// design screen of size design. Exact in integers: centre is floor(target/2) - (floor(design/2)
// - coordinate), so that a picture centred on the design screen stays centred; proportional is
// the nearest integer to coordinate * target / design, halves up (coordinate may be negative);
// a design axis of size 0 has nothing to scale, and proportional keeps the coordinate.
int AnchoredCoordinate(Anchor anchor, int coordinate, int design, int target);

struct PicturePlace {
    int x = 0;
    int y = 0;
    bool operator==(const PicturePlace& other) const = default;
};

struct PictureAnchors {
    Anchor x = Anchor::Start;
    Anchor y = Anchor::Start;
    bool operator==(const PictureAnchors& other) const = default;
};

// How a picture moves to other screens: its anchors, and the exact positions and the picture
// files that targets give it, by the target's identifier.
struct PicturePlacing {
    PictureAnchors anchors;
    std::map<std::string, PicturePlace> overrides;
    // Files drawn for this picture on those targets instead of its own, made for their size.
    std::map<std::string, std::string> files;
    bool operator==(const PicturePlacing& other) const = default;
    bool isDefault() const {
        return anchors == PictureAnchors{} && overrides.empty() && files.empty();
    }
    // The file a target gives the picture; none: it shows its own there.
    const std::string* fileOn(const std::string& target) const {
        const auto found = files.find(target);
        return found == files.end() ? nullptr : &found->second;
    }
    // A position or a file of its own on some target.
    bool ownOnSomeTarget() const { return !overrides.empty() || !files.empty(); }
};

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize& other) const = default;
};

// Where a picture at place on the design screen stands on a target: an exact position given for
// that target wins over the anchors.
PicturePlace PlaceOnTarget(const PictureAnchors& anchors, PicturePlace place, int designWidth,
                           int designHeight, int targetWidth, int targetHeight,
                           const std::optional<PicturePlace>& override = std::nullopt);

// The same for a picture's placing on the target of that identifier: its own position there,
// or its anchors.
PicturePlace PlaceOnTarget(const PicturePlacing& placing, const std::string& target,
                           PicturePlace place, int designWidth, int designHeight, int targetWidth,
                           int targetHeight);

// The same for a picture that has size on the design screen and sizeThere on the target (its
// own file there may differ): a centred picture keeps its centre, one held to the end keeps its
// far edge, by its own size; start and proportional anchors place its near edge as before.
PicturePlace PlaceOnTarget(const PicturePlacing& placing, const std::string& target,
                           PicturePlace place, int designWidth, int designHeight, int targetWidth,
                           int targetHeight, PictureSize size, PictureSize sizeThere);

// The words a project file uses: left, centre, right, proportional across; top, centre, bottom,
// proportional down. None for another word.
std::string_view AnchorWord(Anchor anchor, bool vertical);
std::optional<Anchor> AnchorOfWord(std::string_view word, bool vertical);

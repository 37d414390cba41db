/*
 * Maps a picture's position on the design screen onto a target screen of another size.
 * AnchoredCoordinate handles one axis by its anchor, and the PlaceOnTarget overloads apply it to
 * both axes. An exact override given for the target replaces the result. The sized overload then
 * shifts centred and end-held pictures by how their width or height differs there. AnchorWord and
 * AnchorOfWord convert anchors to and from project-file words through the position in two word
 * tables.
 */
#include "anchors.h"

#include <array>
#include <cstdint>

namespace {

// Rounds toward minus infinity, as the placing rules do; b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    // Truncation turns -7 / 2 into -3; a nonzero remainder with a negative a lowers it to -4, the
    // floor.
    return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}

// The order matches the Anchor enumerators, since AnchorWord and AnchorOfWord cast between index
// and anchor.
constexpr std::array<std::string_view, 4> kAcross = {"left", "centre", "right", "proportional"};
constexpr std::array<std::string_view, 4> kDown = {"top", "centre", "bottom", "proportional"};

} // namespace

int AnchoredCoordinate(Anchor anchor, int coordinate, int design, int target) {
    // In 64 bits: 2 * coordinate * target leaves int's range for far-off pictures.
    const std::int64_t c = coordinate;
    switch (anchor) {
    case Anchor::Start:
        return coordinate;
    case Anchor::Centre:
        // Design 176, target 240, coordinate 58: 120 - (88 - 58) = 90, still 30 pixels left of the
        // centre.
        return static_cast<int>(FloorDiv(target, 2) - (FloorDiv(design, 2) - c));
    case Anchor::End:
        return static_cast<int>(target - (design - c));
    case Anchor::Proportional:
        if (design <= 0)
            return coordinate;
        // Adding design to the doubled numerator rounds halves up: coordinate 50, design 176,
        // target 240 gives 24176 / 352 = 68.
        return static_cast<int>(FloorDiv(2 * c * target + design, 2 * std::int64_t(design)));
    }
    return coordinate;
}

PicturePlace PlaceOnTarget(const PictureAnchors& anchors, PicturePlace place, int designWidth,
                           int designHeight, int targetWidth, int targetHeight,
                           const std::optional<PicturePlace>& override) {
    if (override)
        return *override;
    return {AnchoredCoordinate(anchors.x, place.x, designWidth, targetWidth),
            AnchoredCoordinate(anchors.y, place.y, designHeight, targetHeight)};
}

PicturePlace PlaceOnTarget(const PicturePlacing& placing, const std::string& target,
                           PicturePlace place, int designWidth, int designHeight, int targetWidth,
                           int targetHeight) {
    const auto exact = placing.overrides.find(target);
    return PlaceOnTarget(
        placing.anchors, place, designWidth, designHeight, targetWidth, targetHeight,
        exact == placing.overrides.end() ? std::nullopt
                                         : std::optional<PicturePlace>(exact->second));
}

namespace {

// What another size changes in a coordinate placed by anchor: nothing for the near edge.
int SizeShift(Anchor anchor, int size, int sizeThere) {
    switch (anchor) {
    case Anchor::Centre:
        return size / 2 - sizeThere / 2;
    case Anchor::End:
        return size - sizeThere;
    case Anchor::Start:
    case Anchor::Proportional:
        break;
    }
    return 0;
}

} // namespace

PicturePlace PlaceOnTarget(const PicturePlacing& placing, const std::string& target,
                           PicturePlace place, int designWidth, int designHeight, int targetWidth,
                           int targetHeight, PictureSize size, PictureSize sizeThere) {
    if (const auto exact = placing.overrides.find(target); exact != placing.overrides.end())
        return exact->second;
    PicturePlace anchored =
        PlaceOnTarget(placing.anchors, place, designWidth, designHeight, targetWidth, targetHeight);
    // Overrides have already returned, so only anchored places shift: Centre with width 40 here
    // and 30 there moves by 20 - 15 = 5.
    anchored.x += SizeShift(placing.anchors.x, size.width, sizeThere.width);
    anchored.y += SizeShift(placing.anchors.y, size.height, sizeThere.height);
    return anchored;
}

std::string_view AnchorWord(Anchor anchor, bool vertical) {
    return (vertical ? kDown : kAcross)[static_cast<std::size_t>(anchor)];
}

std::optional<Anchor> AnchorOfWord(std::string_view word, bool vertical) {
    const auto& words = vertical ? kDown : kAcross;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == word)
            return static_cast<Anchor>(i);
    return std::nullopt;
}

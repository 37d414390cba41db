#pragma once

#include "anchors.h"

#include <QImage>
#include <QRect>
#include <cstddef>
#include <vector>

class LayoutState;
class PictureStore;
class QPainter;
struct ProjectTarget;

// Where each picture of a layout stands on a target, in the layout's order (bottom first), and
// which of them lie wholly or partly off its screen.
struct TargetPlacement {
    std::vector<PicturePlace> places;
    std::vector<std::size_t> offScreen; // indexes into places, ascending
};

// A picture is off the screen when its rectangle (its place and its size) is not wholly inside
// 0..W x 0..H; a 0x0 picture when its point is outside. The layout is only read, never copied.
TargetPlacement PlaceLayoutOnTarget(const LayoutState& layout, const ProjectTarget& target);
// The same with the files the target gives pictures, whose sizes place and measure them there.
TargetPlacement PlaceLayoutOnTarget(const LayoutState& layout, const PictureStore& pictures,
                                    const ProjectTarget& target);

// Part of the target's screen at one pixel a pixel, the part cut to the screen: white, the
// pictures bottom first at their places (each the file the target gives it, or its own), no
// outlines. A viewer keeps only what it shows, so that
// a 4096x4096 target costs the pixels in view rather than the whole screen times the zoom. A
// null image when the part is empty or there is no memory for it.
QImage RenderTargetPart(const LayoutState& layout, const PictureStore& pictures,
                        const ProjectTarget& target, const TargetPlacement& placement, QRect part);

// The part on the screen of every off-screen picture that has one, in screen pixels; what
// RenderTarget outlines.
std::vector<QRect> OffScreenParts(const LayoutState& layout, const ProjectTarget& target,
                                  const TargetPlacement& placement);
// The same with the sizes of the files the target gives pictures.
std::vector<QRect> OffScreenParts(const LayoutState& layout, const PictureStore& pictures,
                                  const ProjectTarget& target, const TargetPlacement& placement);

// A red line one pixel wide just inside box: how the part on the screen of an off-screen
// picture is marked, box in the pixels of the image shown.
void OutlineOffScreen(QPainter& painter, const QRect& box);

// The target's screen, W x H times zoom (1 to 4, each pixel a zoom x zoom square): white, the
// pictures bottom first (each the file the target gives it, or its own) at their places, cut at the
// screen's edges, and a one-pixel red outline around the part on the screen of every off-screen
// picture. A null image when there is no memory for it.
QImage RenderTarget(const LayoutState& layout, const PictureStore& pictures,
                    const ProjectTarget& target, const TargetPlacement& placement, int zoom);

/*
 * Finds how far a dragged rectangle should shift so that an edge or centre lines up with those of
 * rectangles that stay still, or else with a grid. SnapTargets collects, for each still rectangle,
 * the start, centre and end lines on both axes once, in doubled coordinates, sorted per axis. snap
 * then looks up each moving line by bisection. Each axis is solved on its own, and a picture line
 * within reach wins over the grid.
 */
#include "canvas_snap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Pushes a span's start, centre and end in doubled units: start 10 and size 5 give 20, 25 and 30.
void AddLines(std::vector<int>& lines, int start, int size) {
    lines.push_back(2 * start);
    lines.push_back(2 * start + size);
    lines.push_back(2 * (start + size));
}

// shift is in whole pixels; guide is the matched line, halved back to scene coordinates.
struct AxisSnap {
    int shift = 0;
    std::optional<double> guide;
};

// The nearest line to any of the moving lines, within reach (both doubled).
std::optional<AxisSnap> NearestLine(const std::vector<int>& lines, int start, int size,
                                    double reach) {
    // For each of the three moving lines, only the first line at or after it and the one before
    // can be nearest. Distance and reach are compared doubled, and a tie keeps the first found.
    // For a moving centre at 25 and a line at 30, the distance is 5, the shift is floor(2.5) = 2
    // and the guide is 15; a distance of -5 gives -3.
    std::optional<AxisSnap> best;
    int bestDistance = 0;
    for (const int moving : {2 * start, 2 * start + size, 2 * (start + size)}) {
        const auto above = std::lower_bound(lines.begin(), lines.end(), moving);
        // When above is the first line there is none before it; lines.end() stands for that case
        // and is skipped.
        for (auto line : {above, above == lines.begin() ? lines.end() : above - 1}) {
            if (line == lines.end())
                continue;
            const int distance = *line - moving;
            if (std::abs(distance) > 2 * reach || (best && std::abs(distance) >= bestDistance))
                continue;
            bestDistance = std::abs(distance);
            // Half a pixel cannot be moved: a centre of an odd size lands half a pixel short.
            best = AxisSnap{int(std::floor(distance / 2.0)), *line / 2.0};
        }
    }
    return best;
}

// Rounds the start edge to the nearest multiple, halves going up. Start 13 on grid 8 gives
// floor(17/8)*8 = 16, a shift of 3; start -5 gives floor(-1/8)*8 = -8, a shift of -3.
int GridShift(int start, int grid) {
    const int snapped = int(std::floor((start + grid / 2.0) / grid)) * grid;
    return snapped - start;
}

} // namespace

SnapTargets::SnapTargets(const std::vector<QRect>& still) {
    xs_.reserve(still.size() * 3);
    ys_.reserve(still.size() * 3);
    for (const QRect& rect : still) {
        AddLines(xs_, rect.left(), rect.width());
        AddLines(ys_, rect.top(), rect.height());
    }
    std::sort(xs_.begin(), xs_.end());
    std::sort(ys_.begin(), ys_.end());
}

// With no picture snap found and no grid, the axis keeps shift 0 and no guide. A grid snap never
// sets a guide.
CanvasSnap SnapTargets::snap(QRect moving, double reach, int grid, bool toPictures) const {
    CanvasSnap result;
    const auto axis = [&](const std::vector<int>& lines, int start, int size, int& shift,
                          std::optional<double>& guide) {
        if (toPictures) {
            if (const std::optional<AxisSnap> found = NearestLine(lines, start, size, reach)) {
                shift = found->shift;
                guide = found->guide;
                return;
            }
        }
        if (grid > 0)
            shift = GridShift(start, grid);
    };
    int dx = 0;
    int dy = 0;
    axis(xs_, moving.left(), moving.width(), dx, result.guideX);
    axis(ys_, moving.top(), moving.height(), dy, result.guideY);
    result.shift = QPoint(dx, dy);
    return result;
}

#pragma once

#include <QRect>
#include <optional>
#include <vector>

// Where a dragged selection snaps, added to where the pointer puts it, and the guide lines
// of the picture edges or centres it holds to.
struct CanvasSnap {
    QPoint shift;
    std::optional<double> guideX; // scene x of a vertical guide line
    std::optional<double> guideY;
};

// The edges and centres that a dragged selection can snap to: those of the pictures that stay
// and of the screen, collected once when a drag starts and looked up by bisection at each step.
class SnapTargets {
public:
    SnapTargets() = default;
    explicit SnapTargets(const std::vector<QRect>& still);

    // moving: the selection's bounds where the pointer puts them. reach: how far a snap acts,
    // in screen pixels. grid: the grid's size, 0 for no grid. An edge or centre within reach
    // wins over the grid on its axis.
    CanvasSnap snap(QRect moving, double reach, int grid, bool toPictures) const;

private:
    // Twice the coordinates, so that the centre of an odd size stays a whole number.
    std::vector<int> xs_;
    std::vector<int> ys_;
};

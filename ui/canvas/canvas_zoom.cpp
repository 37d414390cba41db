/*
 * Keeps the zoom steps as one ascending list, built once, from which the next step, the fitting
 * step and a step's percentage are derived.
 */
#include "canvas_zoom.h"

#include <cmath>

const std::vector<double>& CanvasZooms() {
    static const std::vector<double> zooms = [] {
        std::vector<double> steps{0.5};
        for (int whole = 1; whole <= 16; ++whole)
            steps.push_back(whole);
        return steps;
    }();
    return zooms;
}

// The strict comparisons step off a zoom that is already a step: from 3, inward gives 4 and
// outward gives 2, while 16 inward stays 16.
double NextCanvasZoom(double zoom, int direction) {
    const std::vector<double>& zooms = CanvasZooms();
    if (direction > 0) {
        for (const double step : zooms)
            if (step > zoom)
                return step;
        return zooms.back();
    }
    for (auto step = zooms.rbegin(); step != zooms.rend(); ++step)
        if (*step < zoom)
            return *step;
    return zooms.front();
}

double FittingCanvasZoom(QSize screen, QSize room) {
    const std::vector<double>& zooms = CanvasZooms();
    // Walks down from 16x, so a 240x320 screen in an 800x600 room fails at 2x (640 > 600) and gets
    // 1x.
    for (auto step = zooms.rbegin(); step != zooms.rend(); ++step)
        if (screen.width() * *step <= room.width() && screen.height() * *step <= room.height())
            return *step;
    return zooms.front();
}

int CanvasZoomPercent(double zoom) {
    return int(std::lround(zoom * 100));
}

#pragma once

#include <QSize>
#include <vector>

// The canvas's zoom steps: 50%, then every whole step from 1x to 16x.
const std::vector<double>& CanvasZooms();

// The step after zoom, direction +1 in, -1 out; the same at either end.
double NextCanvasZoom(double zoom, int direction);

// The largest step at which a screen of that size fits room; 50% when none does.
double FittingCanvasZoom(QSize screen, QSize room);

// How a step reads in the tool bar: "50%", "400%".
int CanvasZoomPercent(double zoom);

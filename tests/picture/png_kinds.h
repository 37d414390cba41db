#pragma once

#include <QImage>
#include <vector>

// A picture made for the PNG optimiser and how it should be written.
struct PngKind {
    const char* name;
    QImage image;
    int colourType; // IHDR colour type
    int bitDepth;
    int transparencyLength; // bytes of tRNS, -1 for none
};

// One picture of each kind of pixels the optimiser tells apart.
std::vector<PngKind> PngKinds();

// Smooth shading, edges and sensor-like noise, as a photograph has.
QImage PhotoLike(QSize size);

#pragma once

#include <string>

// A metafile turned into SVG, with the picture's size in pixels at 96 dots per inch as its own
// header gives it.
struct MetafileSvg {
    bool ok = false;
    std::string svg;
    int width = 0;
    int height = 0;
};

// Windows metafiles with the placeable header (the kind picture files hold).
MetafileSvg WmfToSvg(const std::string& bytes);

// Enhanced metafiles.
MetafileSvg EmfToSvg(const std::string& bytes);

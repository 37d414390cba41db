#pragma once

#include "layout_state.h"

#include <string>

// "short[] " + UI name + "Pos = {" + Left + "," + Top + "};"
std::string CoordinateLine(const PlacedImage& image);
// The same line for a UI name at another place, as a target puts the picture.
std::string CoordinateLine(const std::string& uiName, PicturePlace place);

// One coordinate line per picture with a UI name, in import order, each ending in CR LF.
std::string CoordinateText(const LayoutState::Images& images);

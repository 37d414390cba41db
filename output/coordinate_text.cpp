#include "coordinate_text.h"

#include "text_list.h"

std::string CoordinateLine(const PlacedImage& image) {
    return "short[] " + image.Hint + "Pos = {" + std::to_string(image.Left) + "," +
           std::to_string(image.Top) + "};";
}

std::string CoordinateText(const LayoutState::Images& images) {
    TextList text;
    for (const auto& image : images) {
        if (!image->Hint.empty())
            text.add(CoordinateLine(*image));
    }
    return text.text();
}

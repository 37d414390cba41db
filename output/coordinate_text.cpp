#include "coordinate_text.h"

#include "text_list.h"

std::string CoordinateLine(const PlacedImage& image) {
    return "short[] " + image.Hint() + "Pos = {" + std::to_string(image.Left()) + "," +
           std::to_string(image.Top()) + "};";
}

std::string CoordinateText(const LayoutState::Images& images) {
    TextList text;
    std::size_t names = 0;
    for (const auto& image : images)
        names += image->Hint().size();
    text.reserve(names + 40 * images.size());
    for (const auto& image : images) {
        if (!image->Hint().empty())
            text.add(CoordinateLine(*image));
    }
    return text.text();
}

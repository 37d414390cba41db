/*
 * Turns each named picture's left and top into a Java short-array line, and skips pictures with an
 * empty name; for example, "btn" at (10,20) gives "short[] btnPos = {10,20};".
 */
#include "coordinate_text.h"

#include "text_list.h"

std::string CoordinateLine(const PlacedImage& image) {
    return CoordinateLine(image.Hint(), {image.Left(), image.Top()});
}

std::string CoordinateLine(const std::string& uiName, PicturePlace place) {
    return "short[] " + uiName + "Pos = {" + std::to_string(place.x) + "," +
           std::to_string(place.y) + "};";
}

std::string CoordinateText(const LayoutState::Images& images) {
    TextList text;
    std::size_t names = 0;
    for (const auto& image : images)
        names += image->Hint().size();
    // Name lengths plus 40 bytes a picture for the fixed text and both numbers.
    text.reserve(names + 40 * images.size());
    for (const auto& image : images) {
        if (!image->Hint().empty())
            text.add(CoordinateLine(*image));
    }
    return text.text();
}

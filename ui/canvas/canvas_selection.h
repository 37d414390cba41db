#pragma once

#include <vector>

class LayoutDocument;
class PlacedImage;

// What the canvas asks of the document's selection and the pictures' flags, in one place.
namespace canvas_selection {

// The selected pictures, bottom first as they stack.
std::vector<PlacedImage*> Selected(const LayoutDocument& document);
bool IsSelected(const LayoutDocument& document, const PlacedImage* image);
// The pictures become the selection, primary the one the form shows; none clears it.
void Select(LayoutDocument& document, const std::vector<PlacedImage*>& pictures,
            PlacedImage* primary);
PlacedImage* Primary(const LayoutDocument& document);
// Hidden pictures are not drawn; locked ones the pointer passes through and moves leave alone.
bool IsHidden(const PlacedImage& image);
bool IsLocked(const PlacedImage& image);

} // namespace canvas_selection

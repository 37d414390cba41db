#include "placed_image.h"

#include "naming.h"

PlacedImage::PlacedImage(int tag) : Tag(tag), Name(ComponentName(tag)) {}

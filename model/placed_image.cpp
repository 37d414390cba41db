/*
 * Builds the image record, deriving its name from the tag through ComponentName.
 */
#include "placed_image.h"

#include "naming.h"

#include <utility>

PlacedImage::PlacedImage(int tag, std::string hint, int width, int height, std::string path)
    : tag_(tag), name_(ComponentName(tag)), hint_(std::move(hint)), width_(width), height_(height),
      path_(std::move(path)) {}

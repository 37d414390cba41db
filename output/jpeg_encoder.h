#pragma once

#include <cstdint>
#include <string>

// How the rows handed to the encoder hold their pixels.
enum class PixelLayout {
    Rgb,  // 3 bytes: R, G, B
    Bgrx, // 4 bytes: B, G, R, unused (a Qt RGB32 picture on little-endian machines)
};

// Encodes rows (stride bytes apart) as a baseline JFIF 1.01 JPEG: quality 100 with baseline
// tables, float DCT, 4:2:0, standard Huffman tables. Empty when the rows cannot be encoded;
// std::bad_alloc when memory runs short, as any other allocation on the way to a file.
std::string EncodeJpeg(const std::uint8_t* pixels, int width, int height, int stride,
                       PixelLayout layout = PixelLayout::Rgb);

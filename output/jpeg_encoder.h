#pragma once

#include <cstdint>
#include <string>

// Encodes 24-bit RGB rows (stride bytes apart) as a baseline JFIF 1.01 JPEG: quality 100 with
// baseline tables, float DCT, 4:2:0, standard Huffman tables. Empty on failure.
std::string EncodeJpeg(const std::uint8_t* rgb, int width, int height, int stride);

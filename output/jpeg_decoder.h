#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Decodes JPEG data with libjpeg-turbo straight into 32-bit rows (B, G, R, 255 in memory
// order), the layout of a Qt RGB32 picture on little-endian machines.
class JpegDecoder {
public:
    JpegDecoder(const std::uint8_t* data, std::size_t size);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the header; false when the data is no JPEG or the header is damaged.
    bool readHeader();
    int width() const { return width_; }
    int height() const { return height_; }
    // Whether the colours are CMYK or YCCK, which this decoder leaves to others.
    bool isCmyk() const { return cmyk_; }

    // Decodes every row into pixels (stride bytes apart). Rows after damage in the data keep
    // whatever libjpeg made of it; returns false only when decoding could not start at all.
    bool decode(std::uint8_t* pixels, std::size_t stride);

private:
    struct State;
    std::unique_ptr<State> state_;
    int width_ = 0;
    int height_ = 0;
    bool cmyk_ = false;
};

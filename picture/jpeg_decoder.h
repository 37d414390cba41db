#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

// What a JPEG may cost before it is refused. A progressive JPEG holds its picture in scans, and
// libjpeg makes a pass over every block a scan covers however few bytes the scan takes: a
// small file of many near-empty scans could keep it busy for minutes.
struct JpegLimits {
    // libjpeg-turbo's own tools refuse beyond this count.
    int maxScans = 500;
    // All scans together may cover every block of the picture this many times. libjpeg's own
    // progressions cover it 5 (colour) or 6 (grey) times, mozjpeg's finest about 7, a baseline
    // picture once.
    int maxPasses = 16;
    // libjpeg's own memory, which for a progressive picture holds every coefficient of it.
    std::size_t maxWorkingBytes = 0; // no limit
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

// Decodes JPEG data with libjpeg-turbo straight into 32-bit rows (B, G, R, 255 in memory
// order), the layout of a Qt RGB32 picture on little-endian machines.
class JpegDecoder {
public:
    enum class Outcome {
        Decoded, // every row, or as many as the data held before damage
        Damaged, // decoding could not start: no row was decoded
        Refused, // over a limit: the picture must not be shown at all
    };

    JpegDecoder(const std::uint8_t* data, std::size_t size, JpegLimits limits = {});
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the header; false when the data is no JPEG or the header is damaged.
    bool readHeader();
    int width() const { return width_; }
    int height() const { return height_; }

    // Starts decoding. A progressive picture reads all its scans here, before its first row,
    // so that a refused one costs no room for its pixels.
    Outcome start();
    // Decodes every row into pixels (stride bytes apart), after a start that decoded. Rows after
    // damage in the data keep whatever libjpeg made of it, or what the caller filled them with.
    Outcome readRows(std::uint8_t* pixels, std::size_t stride);

    struct State; // libjpeg's, known only where it is used

private:
    std::unique_ptr<State> state_;
    int width_ = 0;
    int height_ = 0;
};

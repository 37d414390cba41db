/*
 * Wraps libjpeg's decompression in steps called in order: constructor, readHeader, start, then
 * readRows. Each step arms its own setjmp, so libjpeg's error exit longjmps back into whichever
 * step is running, and that step turns the jump into damage or refusal. State holds libjpeg's
 * structures together with the limits, flags and block counters that the progress callback checks.
 * CMYK pictures decode into a spare row and are converted to B, G, R, 255 there.
 */
#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
// After jpeglib.h, which it builds on.
#include <jerror.h>

// client_data points here, so the callbacks reach the limits and counters. The refused flag tells
// a jump caused by a limit from one caused by damage.
struct JpegDecoder::State {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr error{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump;
    JpegLimits limits;
    bool created = false;
    bool started = false;
    bool refused = false;
    bool cmyk = false;
    // pictureBlocks is counted once, from the header. scanBlocks adds up the blocks of every scan
    // met so far. For example, a 64x64 grey picture has 8x8 = 64 blocks, so with maxPasses 16 its
    // scans may cover 1024 blocks.
    std::uint64_t pictureBlocks = 0;
    std::uint64_t scanBlocks = 0;
    int countedScans = 0;
};

namespace {

using State = JpegDecoder::State;

State& StateOf(j_common_ptr cinfo) {
    return *static_cast<State*>(cinfo->client_data);
}

[[noreturn]] void Refuse(State& s) {
    s.refused = true;
    std::longjmp(s.jump, 1);
}

[[noreturn]] void OnError(j_common_ptr cinfo) {
    State& s = StateOf(cinfo);
    // Over the memory limit is a refusal; anything else is damage.
    const int code = cinfo->err->msg_code;
    // Only these two codes count as refusals, so a memory cap shows as a refusal and not as
    // damage.
    if (code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY)
        Refuse(s);
    std::longjmp(s.jump, 1);
}

void Quiet(j_common_ptr, int) {}

// libjpeg calls this before each row it absorbs or puts out, and at each new scan.
void OnProgress(j_common_ptr cinfo) {
    State& s = StateOf(cinfo);
    const jpeg_decompress_struct& d = s.cinfo;
    // Each scan's blocks are added once, on the first call that sees its new number.
    if (d.input_scan_number > s.countedScans) {
        s.countedScans = d.input_scan_number;
        for (int i = 0; i < d.comps_in_scan; ++i)
            s.scanBlocks += std::uint64_t(d.cur_comp_info[i]->width_in_blocks) *
                            d.cur_comp_info[i]->height_in_blocks;
    }
    if (s.countedScans > s.limits.maxScans ||
        s.scanBlocks > s.pictureBlocks * std::uint64_t(s.limits.maxPasses) ||
        std::chrono::steady_clock::now() > s.limits.deadline)
        Refuse(s);
}

// The inverted CMYK of Adobe's files, the kind found in the wild.
void CmykToBgra(const std::uint8_t* cmyk, std::uint8_t* bgra, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x, cmyk += 4, bgra += 4) {
        const unsigned k = cmyk[3];
        // Adobe stores the channels inverted, so a channel times k is the colour directly. For
        // example, 200 * 128 / 255 gives 100.
        bgra[0] = static_cast<std::uint8_t>(cmyk[2] * k / 255);
        bgra[1] = static_cast<std::uint8_t>(cmyk[1] * k / 255);
        bgra[2] = static_cast<std::uint8_t>(cmyk[0] * k / 255);
        bgra[3] = 255;
    }
}

} // namespace

JpegDecoder::JpegDecoder(const std::uint8_t* data, std::size_t size, JpegLimits limits)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.limits = limits;
    s.cinfo.err = jpeg_std_error(&s.error);
    s.error.error_exit = OnError;
    s.error.emit_message = Quiet;
    s.cinfo.client_data = &s;
    // If creation fails, created stays false, so every later step fails and the destructor skips
    // destroying.
    if (setjmp(s.jump))
        return;
    jpeg_create_decompress(&s.cinfo);
    s.created = true;
    // A limit of 0 leaves libjpeg's memory uncapped.
    s.cinfo.mem->max_memory_to_use = static_cast<long>(limits.maxWorkingBytes);
    s.progress.progress_monitor = OnProgress;
    s.cinfo.progress = &s.progress;
    jpeg_mem_src(&s.cinfo, data, static_cast<unsigned long>(size));
}

JpegDecoder::~JpegDecoder() {
    if (state_->created)
        jpeg_destroy_decompress(&state_->cinfo);
}

bool JpegDecoder::readHeader() {
    State& s = *state_;
    // Each step needs its own setjmp, because the buffer set in an earlier call is dead once that
    // call returns.
    if (!s.created || setjmp(s.jump))
        return false;
    if (jpeg_read_header(&s.cinfo, TRUE) != JPEG_HEADER_OK)
        return false;
    width_ = static_cast<int>(s.cinfo.image_width);
    height_ = static_cast<int>(s.cinfo.image_height);
    s.cmyk = s.cinfo.jpeg_color_space == JCS_CMYK || s.cinfo.jpeg_color_space == JCS_YCCK;
    for (int i = 0; i < s.cinfo.num_components; ++i)
        s.pictureBlocks += std::uint64_t(s.cinfo.comp_info[i].width_in_blocks) *
                           s.cinfo.comp_info[i].height_in_blocks;
    return width_ > 0 && height_ > 0;
}

JpegDecoder::Outcome JpegDecoder::start() {
    State& s = *state_;
    if (!s.created || width_ <= 0)
        return Outcome::Damaged;
    if (setjmp(s.jump))
        return s.refused ? Outcome::Refused : Outcome::Damaged;
    // alpha 255, as a Qt RGB32 picture wants
    s.cinfo.out_color_space = s.cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&s.cinfo);
    s.started = true;
    return Outcome::Decoded;
}

JpegDecoder::Outcome JpegDecoder::readRows(std::uint8_t* pixels, std::size_t stride) {
    State& s = *state_;
    if (!s.started)
        return Outcome::Damaged;
    // CMYK rows come through a row of their own, so that damage never leaves one half converted.
    std::vector<std::uint8_t> cmykRow(s.cmyk ? std::size_t(s.cinfo.output_width) * 4 : 0);
    if (setjmp(s.jump))
        return s.refused ? Outcome::Refused : Outcome::Decoded;
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        std::uint8_t* target = pixels + std::size_t(s.cinfo.output_scanline) * stride;
        JSAMPROW row = s.cmyk ? cmykRow.data() : target;
        if (jpeg_read_scanlines(&s.cinfo, &row, 1) != 1)
            break;
        if (s.cmyk)
            CmykToBgra(row, target, s.cinfo.output_width);
    }
    // This ends decoding without finishing, so nothing after the last row is read.
    jpeg_abort_decompress(&s.cinfo);
    return Outcome::Decoded;
}

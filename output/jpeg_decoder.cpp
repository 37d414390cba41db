/*
 * Wraps a libjpeg decompressor reading a JPEG held in memory, and turns library errors into a
 * longjmp back into the call that armed the jump buffer last. The constructor installs the error
 * handlers and the memory source. readHeader fills in the size and colour space that decode
 * checks. decode writes BGRA rows into the caller's buffer and then aborts the decompression, so
 * the destructor only has to destroy the struct.
 */
#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

// Held behind a pointer, so the jump buffer and error manager stay at the one address that
// client_data and err point to.
struct JpegDecoder::State {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr error{};
    std::jmp_buf jump;
    // Set only after jpeg_create_decompress returns, so the destructor never destroys a struct
    // that was never created.
    bool created = false;
};

namespace {

// libjpeg's error exit must not return. Jumping to the buffer in client_data makes the setjmp that
// was armed last return 1.
[[noreturn]] void OnError(j_common_ptr cinfo) {
    std::longjmp(*static_cast<std::jmp_buf*>(cinfo->client_data), 1);
}

void Quiet(j_common_ptr, int) {}

} // namespace

JpegDecoder::JpegDecoder(const std::uint8_t* data, std::size_t size)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.cinfo.err = jpeg_std_error(&s.error);
    s.error.error_exit = OnError;
    s.error.emit_message = Quiet;
    s.cinfo.client_data = &s.jump;
    // An error during creation lands here with created still false, which makes both readHeader
    // and decode fail.
    if (setjmp(s.jump))
        return;
    jpeg_create_decompress(&s.cinfo);
    s.created = true;
    jpeg_mem_src(&s.cinfo, data, static_cast<unsigned long>(size));
}

JpegDecoder::~JpegDecoder() {
    if (state_->created)
        jpeg_destroy_decompress(&state_->cinfo);
}

bool JpegDecoder::readHeader() {
    State& s = *state_;
    // Each call re-arms the jump buffer, because the frame that armed it earlier no longer exists.
    if (!s.created || setjmp(s.jump))
        return false;
    if (jpeg_read_header(&s.cinfo, TRUE) != JPEG_HEADER_OK)
        return false;
    width_ = static_cast<int>(s.cinfo.image_width);
    height_ = static_cast<int>(s.cinfo.image_height);
    cmyk_ = s.cinfo.jpeg_color_space == JCS_CMYK || s.cinfo.jpeg_color_space == JCS_YCCK;
    return width_ > 0 && height_ > 0;
}

bool JpegDecoder::decode(std::uint8_t* pixels, std::size_t stride) {
    State& s = *state_;
    if (!s.created || cmyk_ || width_ <= 0)
        return false;
    // Damage partway leaves the rows not yet decoded as the caller filled them.
    volatile bool started = false;
    // A failure before jpeg_start_decompress returns false; a failure after it returns true.
    if (setjmp(s.jump))
        return started;
    s.cinfo.out_color_space = JCS_EXT_BGRA; // alpha 255, as a Qt RGB32 picture wants
    jpeg_start_decompress(&s.cinfo);
    started = true;
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        // The row address is scanline times stride: scanline 3 with a stride of 512 writes at
        // pixels + 1536.
        JSAMPROW row = pixels + static_cast<std::size_t>(s.cinfo.output_scanline) * stride;
        if (jpeg_read_scanlines(&s.cinfo, &row, 1) != 1)
            break;
    }
    jpeg_abort_decompress(&s.cinfo);
    return true;
}

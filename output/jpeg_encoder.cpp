#include "jpeg_encoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void Quiet(j_common_ptr, int) {}

// Everything that has to be released however the encoding ends. Kept in a struct outside the
// setjmp frame so that its values survive a longjmp.
struct Encoding {
    jpeg_compress_struct cinfo{};
    ErrorManager error{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool created = false;

    ~Encoding() {
        if (created)
            jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
};

bool Run(Encoding& e, const std::uint8_t* rgb, int width, int height, int stride,
         PixelLayout layout) {
    e.cinfo.err = jpeg_std_error(&e.error.base);
    e.error.base.error_exit = OnError;
    e.error.base.emit_message = Quiet;
    if (setjmp(e.error.jump))
        return false;
    jpeg_create_compress(&e.cinfo);
    e.created = true;
    jpeg_mem_dest(&e.cinfo, &e.buffer, &e.size);

    e.cinfo.image_width = static_cast<JDIMENSION>(width);
    e.cinfo.image_height = static_cast<JDIMENSION>(height);
    // libjpeg-turbo reads Qt's 32-bit rows as they are; the colours come out the same.
    e.cinfo.input_components = layout == PixelLayout::Bgrx ? 4 : 3;
    e.cinfo.in_color_space = layout == PixelLayout::Bgrx ? JCS_EXT_BGRX : JCS_RGB;
    // The defaults already give YCbCr 4:2:0, JFIF 1.01 with density unit 0 at 1:1, no restart
    // markers and the standard Huffman tables.
    jpeg_set_defaults(&e.cinfo);
    jpeg_set_quality(&e.cinfo, 100, TRUE);
    e.cinfo.dct_method = JDCT_FLOAT;
    e.cinfo.optimize_coding = FALSE;

    jpeg_start_compress(&e.cinfo, TRUE);
    while (e.cinfo.next_scanline < e.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(e.cinfo.next_scanline) *
                                                      static_cast<std::size_t>(stride));
        jpeg_write_scanlines(&e.cinfo, &row, 1);
    }
    jpeg_finish_compress(&e.cinfo);
    return true;
}

} // namespace

std::string EncodeJpeg(const std::uint8_t* pixels, int width, int height, int stride,
                       PixelLayout layout) {
    const int bytesPerPixel = layout == PixelLayout::Bgrx ? 4 : 3;
    if (width <= 0 || height <= 0 || pixels == nullptr || stride < width * bytesPerPixel)
        return {};
    Encoding encoding;
    if (!Run(encoding, pixels, width, height, stride, layout))
        return {};
    return std::string(reinterpret_cast<const char*>(encoding.buffer), encoding.size);
}

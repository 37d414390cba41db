#include "jpeg_encoder.h"

#include <csetjmp>
#include <cstdio>
#include <new>
// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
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

// The compressed bytes go straight into a string of ours, grown by doubling. libjpeg's own
// memory destination frees its first buffer when it grows while the caller still holds it, so
// a growth that failed after an earlier one left that buffer to be freed twice.
struct StringDestination {
    jpeg_destination_mgr base;
    std::string* bytes;
};

StringDestination& DestinationOf(j_compress_ptr cinfo) {
    return *reinterpret_cast<StringDestination*>(cinfo->dest);
}

void Begin(j_compress_ptr cinfo) {
    StringDestination& dest = DestinationOf(cinfo);
    dest.base.next_output_byte = reinterpret_cast<JOCTET*>(dest.bytes->data());
    dest.base.free_in_buffer = dest.bytes->size();
}

// Called with the whole buffer full.
boolean Grow(j_compress_ptr cinfo) {
    StringDestination& dest = DestinationOf(cinfo);
    const std::size_t used = dest.bytes->size();
    bool grown = true;
    try {
        dest.bytes->resize(used * 2);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    // Outside the handler: the error exit jumps over this frame.
    if (!grown)
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 10);
    dest.base.next_output_byte = reinterpret_cast<JOCTET*>(dest.bytes->data() + used);
    dest.base.free_in_buffer = dest.bytes->size() - used;
    return TRUE;
}

void End(j_compress_ptr cinfo) {
    StringDestination& dest = DestinationOf(cinfo);
    dest.bytes->resize(dest.bytes->size() - dest.base.free_in_buffer);
}

// Everything that has to be released however the encoding ends. Kept in a struct outside the
// setjmp frame so that its values survive a longjmp.
struct Encoding {
    jpeg_compress_struct cinfo{};
    ErrorManager error{};
    StringDestination destination{};
    bool created = false;

    ~Encoding() {
        if (created)
            jpeg_destroy_compress(&cinfo);
    }
};

enum class Outcome { Done, Failed, OutOfMemory };

Outcome Run(Encoding& e, std::string& bytes, const std::uint8_t* rgb, int width, int height,
            int stride, PixelLayout layout) {
    e.cinfo.err = jpeg_std_error(&e.error.base);
    e.error.base.error_exit = OnError;
    e.error.base.emit_message = Quiet;
    if (setjmp(e.error.jump))
        return e.error.base.msg_code == JERR_OUT_OF_MEMORY ? Outcome::OutOfMemory : Outcome::Failed;
    jpeg_create_compress(&e.cinfo);
    e.created = true;
    e.destination.base.init_destination = Begin;
    e.destination.base.empty_output_buffer = Grow;
    e.destination.base.term_destination = End;
    e.destination.bytes = &bytes;
    e.cinfo.dest = &e.destination.base;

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
    return Outcome::Done;
}

// A first guess at the compressed size: a screen of flat colours and text takes about a tenth
// of a byte a pixel even at quality 100; busier pictures grow the buffer a few times.
std::size_t FirstBufferSize(int width, int height) {
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return pixels / 16 + 16384;
}

} // namespace

std::string EncodeJpeg(const std::uint8_t* pixels, int width, int height, int stride,
                       PixelLayout layout) {
    const int bytesPerPixel = layout == PixelLayout::Bgrx ? 4 : 3;
    if (width <= 0 || height <= 0 || pixels == nullptr || stride < width * bytesPerPixel)
        return {};
    std::string bytes(FirstBufferSize(width, height), '\0');
    Outcome outcome;
    {
        Encoding encoding;
        outcome = Run(encoding, bytes, pixels, width, height, stride, layout);
    }
    if (outcome == Outcome::OutOfMemory)
        throw std::bad_alloc();
    if (outcome == Outcome::Failed)
        return {};
    // An export holds every output until it commits them: only the bytes are kept.
    if (bytes.capacity() - bytes.size() > bytes.size() / 4)
        bytes.shrink_to_fit();
    return bytes;
}

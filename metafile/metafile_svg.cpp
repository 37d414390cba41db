/*
 * Converts Windows metafiles to SVG text, together with a pixel size at 96 dpi. WmfToSvg goes
 * through libwmf: it checks the placeable mark, creates an API that plays to SVG, reads the bytes
 * from memory and scans for the bounding box. It then computes the display size, plays into a
 * memory stream and copies the text out before the API is destroyed. EmfToSvg takes the pixel size
 * from the frame rectangle in the EMF header and hands the bytes to emf2svg. On any failure the
 * result has ok left false.
 */
#include "metafile_svg.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace {

constexpr double kScreenDpi = 96.0;

// The library frees its memory stream with the API, so the text is copied out before.
class WmfApi {
public:
    // Nonfatal errors are ignored; a failed create leaves api_ null, which WmfToSvg checks before
    // any other call.
    WmfApi() {
        wmfAPI_Options options{};
        options.function = wmf_svg_function;
        if (wmf_api_create(&api_, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &options) !=
            wmf_E_None)
            api_ = nullptr;
    }
    ~WmfApi() {
        if (api_)
            wmf_api_destroy(api_);
    }
    // Copying is deleted so that wmf_api_destroy runs once for each API.
    WmfApi(const WmfApi&) = delete;
    WmfApi& operator=(const WmfApi&) = delete;
    wmfAPI* get() const { return api_; }

private:
    wmfAPI* api_ = nullptr;
};

} // namespace

MetafileSvg WmfToSvg(const std::string& bytes) {
    MetafileSvg result;
    // Only placeable metafiles carry the size a picture needs.
    static const unsigned char kPlaceable[] = {0xD7, 0xCD, 0xC6, 0x9A};
    // Shorter input, or input whose first four bytes differ from the mark, is refused before the
    // library sees it.
    if (bytes.size() < 40 || std::memcmp(bytes.data(), kPlaceable, 4) != 0)
        return result;
    WmfApi api;
    if (!api.get())
        return result;
    // The copy gives wmf_mem_open the writable buffer it takes, and it lives until the function
    // returns, past the play.
    std::string input = bytes;
    if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(input.data()),
                     static_cast<long>(input.size())) != wmf_E_None)
        return result;
    wmf_svg_t* device = WMF_SVG_GetData(api.get());
    if (wmf_scan(api.get(), 0, &device->bbox) != wmf_E_None)
        return result;
    unsigned int width = 0;
    unsigned int height = 0;
    // The size in pixels at 96 dpi comes from the scanned picture; a side of zero is refused.
    if (wmf_display_size(api.get(), &width, &height, kScreenDpi, kScreenDpi) != wmf_E_None ||
        width == 0 || height == 0)
        return result;
    device->out = wmf_stream_create(api.get(), nullptr);
    device->width = width;
    device->height = height;
    device->Description = const_cast<char*>("");
    const wmf_error_t played = wmf_play(api.get(), 0, &device->bbox);
    char* text = nullptr;
    unsigned long length = 0;
    // The stream is destroyed before played is checked, so it is freed whether or not playing
    // succeeded. Its text is copied below while the API, which frees it, is still alive.
    wmf_stream_destroy(api.get(), device->out, &text, &length);
    device->out = nullptr;
    if (played != wmf_E_None || !text)
        return result;
    result.svg.assign(text, length);
    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    result.ok = true;
    return result;
}

MetafileSvg EmfToSvg(const std::string& bytes) {
    MetafileSvg result;
    // EMR_HEADER: type 1, its size, bounds, frame (0.01 mm), then " EMF".
    if (bytes.size() < 88 || bytes.compare(40, 4, " EMF") != 0)
        return result;
    // memcpy reads the 32-bit field at offset without needing aligned memory.
    auto field = [&](std::size_t offset) {
        std::int32_t value;
        std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    };
    // The frame is right minus left and bottom minus top, in 0.01 mm; converting to double first
    // keeps the subtraction from overflowing an int.
    const double frameWidth = double(field(32)) - field(24);
    const double frameHeight = double(field(36)) - field(28);
    // An inch is 2540 hundredths of a millimetre, so a frame 5080 wide gives 5080 * 96 / 2540 =
    // 192 pixels.
    const long width = std::lround(frameWidth * kScreenDpi / 2540.0);
    const long height = std::lround(frameHeight * kScreenDpi / 2540.0);
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535)
        return result;

    generatorOptions options{};
    options.nameSpace = const_cast<char*>("");
    options.svgDelimiter = true;
    options.emfplus = true;
    options.imgWidth = double(width);
    options.imgHeight = double(height);
    // emf2svg takes a writable buffer, hence the copy.
    std::string input = bytes;
    char* svg = nullptr;
    std::size_t length = 0;
    const int converted = emf2svg(input.data(), input.size(), &svg, &length, &options);
    // The output is released with free, both here and after the copy below; free does nothing with
    // a null pointer.
    if (converted == 0 || !svg) {
        std::free(svg);
        return result;
    }
    result.svg.assign(svg, length);
    std::free(svg);
    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    result.ok = true;
    return result;
}

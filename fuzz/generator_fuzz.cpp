// The coordinate text, the generated source and their GBK encoding for layouts of arbitrary
// names and positions.
#include "code_generator.h"
#include "coordinate_text.h"
#include "fuzz_target.h"
#include "gbk.h"
#include "text_list.h"

#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Records separated by 0xFF: 8 bytes of position, then the UI name.
    LayoutState layout;
    std::size_t named = 0;
    std::size_t at = 0;
    while (at < size && layout.images().size() < 64) {
        std::size_t end = at;
        while (end < size && data[end] != 0xFF)
            ++end;
        PlacedImage& image = layout.importImage("/p/x.png", 1, 1);
        std::int32_t position[2] = {0, 0};
        std::memcpy(position, data + at, std::min<std::size_t>(8, end - at));
        layout.moveImage(image, position[0], position[1]);
        const std::string_view name(reinterpret_cast<const char*>(data) + std::min(at + 8, end),
                                    end - std::min(at + 8, end));
        // A name holding a line break would add lines of its own.
        const bool oneLine =
            name.find('\n') == std::string_view::npos && name.find('\r') == std::string_view::npos;
        layout.renameImage(image, oneLine ? name : std::string_view());
        named += image.Hint().empty() ? 0 : 1;
        at = end + 1;
    }

    const std::string code = GenerateGameCanvas(layout.images());
    FUZZ_CHECK(SplitLines(code).size() == 171 + 4 * named);
    FUZZ_CHECK(code.size() >= 4 && code.compare(code.size() - 4, 4, "\r\n\r\n") == 0);
    FUZZ_CHECK(SplitLines(CoordinateText(layout.images())).size() == named);
    const GbkResult encoded = EncodeGbk(code);
    FUZZ_CHECK(encoded.ok || !encoded.badCharacter.empty());
    FUZZ_CHECK(!encoded.ok || encoded.bytes.size() <= code.size());
    return 0;
}

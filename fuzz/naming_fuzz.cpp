// The naming rules on arbitrary texts: FileStem, SplitByText, StemFromUiName, the new UI name.
#include "fuzz_target.h"
#include "layout_state.h"
#include "naming.h"
#include "path_rules.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string stem = FileStem(text);
    const std::string_view name = paths::FileNamePart(text);
    FUZZ_CHECK(name.substr(0, stem.size()) == stem);
    FUZZ_CHECK(stem.find('/') == std::string::npos);

    const auto pieces = SplitByText(text, kNameMarker);
    FUZZ_CHECK(!pieces.empty());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        FUZZ_CHECK(pieces[i].find(kNameMarker) == std::string::npos);
        FUZZ_CHECK(i + 1 == pieces.size() || !pieces[i].empty());
    }

    const std::string fromUi = StemFromUiName(text);
    FUZZ_CHECK(fromUi.size() <= text.size());
    FUZZ_CHECK(text.find(fromUi) != std::string::npos);

    // Import the text as a path a few times, renaming between imports from the same bytes.
    LayoutState layout;
    for (int round = 0; round < 3; ++round) {
        PlacedImage& image = layout.importImage(text, 1, 1);
        FUZZ_CHECK(image.Tag() == round);
        FUZZ_CHECK(image.Hint().rfind(stem, 0) == 0);
        if (round == 1)
            layout.renameImage(image, text);
    }
    layout.removeImage(layout.images().front().get());
    FUZZ_CHECK(layout.images().size() == 2 && layout.loadedCount() == 3);
    return 0;
}

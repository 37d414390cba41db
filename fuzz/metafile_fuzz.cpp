// The metafile libraries on arbitrary bytes, in-process. The designer runs them in a helper
// process, so what this finds ends the helper, not the designer; it shows where they break.
#include "fuzz_target.h"
#include "metafile_svg.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const MetafileSvg svg = (data[0] & 1) ? EmfToSvg(bytes) : WmfToSvg(bytes);
    FUZZ_CHECK(!svg.ok || (svg.width > 0 && svg.height > 0));
    return 0;
}

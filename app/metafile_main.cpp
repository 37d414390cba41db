// midp-metafile KIND: reads a metafile (KIND wmf or emf) on standard input and writes its size
// in pixels and its SVG rendering to standard output. The designer runs it as a child process
// with limits, so that a hostile file can at worst end this process, never the designer.
#include "metafile_svg.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/resource.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIDP_HAS_ASAN 1
#endif
#endif
#ifndef MIDP_HAS_ASAN
#define MIDP_HAS_ASAN 0
#endif

namespace {

constexpr std::size_t kMaxInput = 64u << 20;

void Limit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
#if !defined(__SANITIZE_ADDRESS__) && !MIDP_HAS_ASAN
    // AddressSanitizer reserves terabytes of address space for itself; its builds go without.
    Limit(RLIMIT_AS, rlim_t(1) << 30);
#endif
    Limit(RLIMIT_CPU, 10);
    Limit(RLIMIT_NOFILE, 16);

    std::string bytes;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
        bytes.append(buffer, n);
        if (bytes.size() > kMaxInput)
            return 1;
    }
    const std::string kind = argv[1];
    const MetafileSvg result = kind == "wmf"   ? WmfToSvg(bytes)
                               : kind == "emf" ? EmfToSvg(bytes)
                                               : MetafileSvg{};
    if (!result.ok)
        return 1;
    std::cout << result.width << ' ' << result.height << '\n' << result.svg;
    std::cout.flush();
    return std::cout.good() ? 0 : 1;
}

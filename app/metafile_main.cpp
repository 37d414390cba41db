// midp-metafile KIND: reads a metafile (KIND wmf or emf) on standard input and writes its size
// in pixels, a line break, and its pixels (32-bit premultiplied ARGB, row after row) to
// standard output. The designer runs it as a child process with limits, so that a hostile
// file can at worst end this process, never the designer: both the metafile libraries and
// the SVG renderer run only here.
#include "metafile_svg.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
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
// The designer refuses larger pictures anyway (its decode cap of 256 MB at 4 bytes a pixel).
constexpr long long kMaxPixels = 64ll << 20;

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
    Limit(RLIMIT_AS, rlim_t(2) << 30);
#endif
    Limit(RLIMIT_CPU, 10);

    std::string bytes;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
        bytes.append(buffer, n);
        if (bytes.size() > kMaxInput)
            return 1;
    }
    const std::string kind = argv[1];
    const MetafileSvg svg = kind == "wmf"   ? WmfToSvg(bytes)
                            : kind == "emf" ? EmfToSvg(bytes)
                                            : MetafileSvg{};
    if (!svg.ok || (long long)svg.width * svg.height > kMaxPixels)
        return 1;

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QByteArray::fromStdString(svg.svg));
    if (!renderer.isValid())
        return 1;
    QImage image(svg.width, svg.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return 1;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, svg.width, svg.height));
    }
    std::printf("%d %d\n", svg.width, svg.height);
    for (int y = 0; y < image.height(); ++y)
        std::fwrite(image.constScanLine(y), 4, static_cast<std::size_t>(image.width()), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

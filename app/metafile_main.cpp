// midp-metafile KIND MAX_BYTES: reads a metafile (KIND wmf or emf) on standard input and writes
// its size in pixels, a line break, and its pixels (32-bit premultiplied ARGB, row after row) to
// standard output; a picture of more than MAX_BYTES of pixels is refused. On failure it writes
// one line saying why to standard error. The designer runs it as a child process with limits,
// so that a hostile file can at worst end this process, never the designer: both the metafile
// libraries and the SVG renderer run only here.
#include "address_sanitizer.h"
#include "metafile_svg.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

namespace {

constexpr std::size_t kMaxInput = 64u << 20;

void Limit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

int Fail(const char* reason) {
    std::fprintf(stderr, "midp-metafile: %s\n", reason);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3)
        return Fail("usage: midp-metafile wmf|emf MAX_BYTES");
    const std::string kind = argv[1];
    char* end = nullptr;
    const long long maxBytes = std::strtoll(argv[2], &end, 10);
    if ((kind != "wmf" && kind != "emf") || end == argv[2] || *end != '\0' || maxBytes <= 0)
        return Fail("usage: midp-metafile wmf|emf MAX_BYTES");
#if !MIDP_ADDRESS_SANITIZER
    // AddressSanitizer reserves terabytes of address space for itself; its builds go without.
    Limit(RLIMIT_AS, rlim_t(2) << 30);
#endif
    Limit(RLIMIT_CPU, 10);

    std::string bytes;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
        bytes.append(buffer, n);
        if (bytes.size() > kMaxInput)
            return Fail("the file is larger than 64 MB");
    }
    if (std::ferror(stdin))
        return Fail("could not read the file");
    const MetafileSvg svg = kind == "wmf" ? WmfToSvg(bytes) : EmfToSvg(bytes);
    if (!svg.ok)
        return Fail(kind == "wmf" ? "libwmf could not read the file as a placeable metafile"
                                  : "libemf2svg could not read the file as an enhanced metafile");
    if ((long long)svg.width * svg.height * 4 > maxBytes)
        return Fail("the picture is larger than the decoding cap");

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QByteArray::fromStdString(svg.svg));
    if (!renderer.isValid())
        return Fail("the SVG made from the file is not valid");
    QImage image(svg.width, svg.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return Fail("no memory for the picture");
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, svg.width, svg.height));
    }
    std::printf("%d %d\n", svg.width, svg.height);
    for (int y = 0; y < image.height(); ++y)
        std::fwrite(image.constScanLine(y), 4, static_cast<std::size_t>(image.width()), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Fail("could not write the picture");
    return 0;
}

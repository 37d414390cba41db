// Decoding a large PNG and JPEG through the import's path, against bare reads of the same file.
#include "bench_support.h"
#include "picture_loader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <jpeglib.h>
#include <memory>

namespace {

// A 4096x4096 picture with detail, so that neither decoder gets an easy ride.
QString MakeFile(const char* format) {
    // The file is made once and then reused across runs: an existing file under this path is
    // returned as it is, whatever it holds.
    const QString path = BenchDir() + QStringLiteral("/big.") + QLatin1String(format);
    if (QFile::exists(path))
        return path;
    // Each channel follows its own pattern, masked to 0..255, so neither decoder meets flat areas.
    // For example, x=40, y=10 gives red 280&255=24, green 30, blue (40^10)*5=34*5=170 and alpha
    // 50.
    QImage image(4096, 4096, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgba((x * 7) & 255, (y * 3) & 255, ((x ^ y) * 5) & 255, (x + y) & 255);
    }
    // Formats starting with 'j' are saved at quality 90; PNG gets -1, Qt's default.
    image.save(path, format, format[0] == 'j' ? 90 : -1);
    return path;
}

void BM_ImportPng4096(benchmark::State& state) {
    const QString path = MakeFile("png");
    for (auto _ : state) {
        // The whole import path is timed on each iteration, including reading the file.
        DecodedPicture picture = LoadPicture(path);
        if (!picture.ok)
            state.SkipWithError("not decoded");
        // Passing the pixel pointer to DoNotOptimize keeps the decode from being optimised away.
        benchmark::DoNotOptimize(picture.image.constBits());
    }
}
// MinTime(2.0) also adds "/min_time:2.000" to the reported name, which the ratios below must
// match.
BENCHMARK(BM_ImportPng4096)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareQImageReaderPng4096(benchmark::State& state) {
    const QString path = MakeFile("png");
    for (auto _ : state) {
        // This is the bare baseline: a reader is built, reads the file and is destroyed on each
        // iteration, with the format named outright.
        QImageReader reader(path, "png");
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BareQImageReaderPng4096)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ImportJpeg4096(benchmark::State& state) {
    const QString path = MakeFile("jpg");
    for (auto _ : state) {
        DecodedPicture picture = LoadPicture(path);
        // For JPEG, a null image also counts as a failure, besides ok being false.
        if (!picture.ok || picture.image.isNull())
            state.SkipWithError("not decoded");
        benchmark::DoNotOptimize(picture.image.constBits());
    }
}
BENCHMARK(BM_ImportJpeg4096)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareQImageReaderJpeg4096(benchmark::State& state) {
    const QString path = MakeFile("jpg");
    for (auto _ : state) {
        QImageReader reader(path, "jpeg");
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BareQImageReaderJpeg4096)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// libjpeg-turbo straight into RGB rows. Into fresh plain memory, as any new picture needs,
// or into one buffer reused (warm): the decoding work alone, what nothing can beat.
void BareLibjpegDecode(benchmark::State& state, bool warm) {
    const QString path = MakeFile("jpg");
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // The file is read into memory once, before the loop, so disk reads are never timed; libjpeg
    // decodes from these bytes.
    const QByteArray bytes = file.readAll();
    // 4096*4096*3 = 50,331,648 bytes. The trailing () zeroes the buffer, so its pages are already
    // touched before the first timed decode.
    std::unique_ptr<unsigned char[]> reused(new unsigned char[size_t(4096) * 4096 * 3]());
    for (auto _ : state) {
        // The fresh buffer is not zeroed, so its pages are first touched during the decode itself,
        // which is the cost this variant includes.
        std::unique_ptr<unsigned char[]> fresh(warm ? nullptr
                                                    : new unsigned char[size_t(4096) * 4096 * 3]);
        unsigned char* pixels = warm ? reused.get() : fresh.get();
        jpeg_decompress_struct cinfo{};
        jpeg_error_mgr error{};
        // jpeg_std_error installs libjpeg's default handler, which exits the process on a fatal
        // error.
        cinfo.err = jpeg_std_error(&error);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        // TRUE makes a missing image an error rather than a tables-only header.
        jpeg_read_header(&cinfo, TRUE);
        // Forcing RGB output gives 3 bytes per pixel, matching the buffer's stride.
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        while (cinfo.output_scanline < cinfo.output_height) {
            // Row offset = scanline*width*3. For example, scanline 2 at width 4096 starts at byte
            // 24,576. The buffer only fits pictures up to 4096x4096.
            JSAMPROW row = pixels + size_t(cinfo.output_scanline) * cinfo.output_width * 3;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        // libjpeg's state is destroyed on each iteration, so setup and teardown are timed too.
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(pixels);
    }
}

void BM_BareLibjpegDecode4096(benchmark::State& state) {
    BareLibjpegDecode(state, false);
}
BENCHMARK(BM_BareLibjpegDecode4096)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareLibjpegDecodeWarm4096(benchmark::State& state) {
    BareLibjpegDecode(state, true);
}
BENCHMARK(BM_BareLibjpegDecodeWarm4096)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The ratios are registered during static initialisation. The && chain calls AddRatio in order and
// stops at the first false result.
const bool kRatios =
    AddRatio({"BM_ImportPng4096/min_time:2.000", "BM_BareQImageReaderPng4096/min_time:2.000", 1.1,
              "import 4096x4096 PNG / bare QImageReader"}) &&
    AddRatio({"BM_ImportJpeg4096/min_time:2.000", "BM_BareQImageReaderJpeg4096/min_time:2.000", 1.1,
              "import 4096x4096 JPEG / bare QImageReader"}) &&
    AddRatio({"BM_ImportJpeg4096/min_time:2.000", "BM_BareLibjpegDecode4096/min_time:2.000", 0,
              "import 4096x4096 JPEG / bare libjpeg-turbo into fresh memory"}) &&
    AddRatio({"BM_ImportJpeg4096/min_time:2.000", "BM_BareLibjpegDecodeWarm4096/min_time:2.000", 0,
              "import 4096x4096 JPEG / bare libjpeg-turbo, warm (the practical limit)"});

} // namespace

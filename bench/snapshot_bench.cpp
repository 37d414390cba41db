// The snapshot of an 800x600 screen with pictures, through the window and through the document
// alone, against a bare libjpeg encode of the same pixels with the same settings followed by
// the same durable write (write, sync, rename, sync of the folder).
#include "bench_support.h"

#include "Main.h"
#include "app_font.h"
#include "file_dialog.h"
#include "file_writer.h"
#include "jpeg_encoder.h"
#include "layout_document.h"
#include "message_box.h"
#include "picture_loader.h"
#include "shown_picture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <jpeglib.h>
#include <unistd.h>

namespace {

// The number of tile imports that every benchmark in this file makes.
constexpr int kTiles = 20;

QString WriteTile() {
    const QString path = BenchDir() + QStringLiteral("/tile.png");
    // Colours vary with x and y, so the encoder gets detail to work on rather than a flat fill.
    QImage tile(160, 120, QImage::Format_ARGB32);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgba(x * 3, y * 2, (x * y) & 255, 200));
    tile.save(path);
    return path;
}

void FillScreen(TForm1& form) {
    const QString path = WriteTile();
    // The script fills in the tile's path and accepts, so each import completes without a dialog
    // appearing.
    FileDialog::SetScriptForTesting([&](FileDialog& dialog) {
        dialog.FileName = path;
        return true;
    });
    for (int i = 0; i < kTiles; ++i)
        form.Button5Click();
}

void BM_Snapshot800x600(benchmark::State& state) {
    UseDesignerFont();
    SetMessageHandlerForTesting([](const QString&, MessageIcon) {});
    TForm1 form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    FillScreen(form);
    const QString target = BenchDir() + QStringLiteral("/shot.jpg");
    // Swaps in a script that answers with the snapshot target, so every SaveScreenPicture writes
    // over the same shot.jpg.
    FileDialog::SetScriptForTesting([&](FileDialog& dialog) {
        dialog.FileName = target;
        return true;
    });
    for (auto _ : state)
        form.SaveScreenPicture(0, 0, 800, 600);
    // Both hooks are reset, so later code gets real file dialogs and real message handling again.
    FileDialog::SetScriptForTesting(nullptr);
    SetMessageHandlerForTesting(nullptr);
}
BENCHMARK(BM_Snapshot800x600)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same layout made by the document's own import, as 导入图片 makes it, on the start-up
// screen; no widget takes part.
void BM_DocumentSnapshot800x600(benchmark::State& state) {
    UseDesignerFont();
    const QString tile = WriteTile();
    LayoutDocument document;
    document.showEmpty();
    for (int i = 0; i < kTiles; ++i)
        document.importPicture(tile, PreparePicture(LoadPicture(tile)));
    const std::string target = (BenchDir() + QStringLiteral("/document_shot.jpg")).toStdString();
    // Where the time goes: composing the screen, encoding, the durable write.
    qint64 composing = 0;
    qint64 encoding = 0;
    qint64 writing = 0;
    // One timer is restarted between the phases, so the three sums split each iteration into
    // composing, encoding and writing.
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QImage shot = document.snapshot();
        composing += timer.nsecsElapsed();
        timer.restart();
        const std::string jpeg =
            EncodeJpeg(shot.constBits(), shot.width(), shot.height(),
                       static_cast<int>(shot.bytesPerLine()), PixelLayout::Bgrx);
        encoding += timer.nsecsElapsed();
        timer.restart();
        if (jpeg.empty() || !WriteFileReplacing(target, jpeg).ok)
            state.SkipWithError("not saved");
        writing += timer.nsecsElapsed();
    }
    // kAvgIterations divides each sum by the number of iterations: 500 ms of composing over 100
    // iterations is reported as 5 ms.
    const auto perIteration = [](qint64 nanoseconds) {
        return benchmark::Counter(static_cast<double>(nanoseconds) / 1e6,
                                  benchmark::Counter::kAvgIterations);
    };
    state.counters["compose_ms"] = perIteration(composing);
    state.counters["encode_ms"] = perIteration(encoding);
    state.counters["write_ms"] = perIteration(writing);
}
BENCHMARK(BM_DocumentSnapshot800x600)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareLibjpegEncode800x600(benchmark::State& state) {
    UseDesignerFont();
    TForm1 form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    FillScreen(form);
    FileDialog::SetScriptForTesting(nullptr);
    // The screen is grabbed once, outside the loop, and converted to RGB888 so that each scanline
    // holds 3 bytes per pixel, matching input_components = 3 and JCS_RGB.
    const QImage pixels = form.content()
                              ->grab(QRect(0, 0, 800, 600))
                              .toImage()
                              .convertToFormat(QImage::Format_RGB888);
    const QByteArray folder = BenchDir().toLocal8Bit();
    const QByteArray target = folder + "/bare.jpg";
    const QByteArray staged = folder + "/bare.jpg.new";
    for (auto _ : state) {
        jpeg_compress_struct cinfo{};
        jpeg_error_mgr error{};
        cinfo.err = jpeg_std_error(&error);
        jpeg_create_compress(&cinfo);
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
        // jpeg_mem_dest makes libjpeg allocate the output buffer and set bytes and size; the
        // buffer is released with free at the end of the iteration.
        jpeg_mem_dest(&cinfo, &bytes, &size);
        cinfo.image_width = 800;
        cinfo.image_height = 600;
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, 100, TRUE);
        cinfo.dct_method = JDCT_FLOAT;
        jpeg_start_compress(&cinfo, TRUE);
        while (cinfo.next_scanline < cinfo.image_height) {
            // jpeg_write_scanlines takes non-const rows, hence the const_cast; the rows are only
            // read.
            JSAMPROW row = const_cast<JSAMPROW>(pixels.constScanLine(int(cinfo.next_scanline)));
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
        jpeg_destroy_compress(&cinfo);
        // The durable write that every save makes: the bytes, synced, renamed over the old
        // file, and the folder synced.
        const int file = ::open(staged.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The chain stops at the first step that fails, so the rename happens only after the bytes
        // are written, synced and the file is closed.
        if (file < 0 || ::write(file, bytes, size) != static_cast<ssize_t>(size) ||
            ::fsync(file) != 0 || ::close(file) != 0 ||
            ::rename(staged.constData(), target.constData()) != 0)
            state.SkipWithError("not written");
        // Syncing the folder makes the rename itself durable, not just the file's bytes.
        const int directory = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
        ::fsync(directory);
        ::close(directory);
        std::free(bytes);
    }
}
BENCHMARK(BM_BareLibjpegEncode800x600)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The names must match the reported benchmark names, including the min_time:2.000 suffix that
// MinTime(2.0) adds; && keeps both registrations in one static initializer.
const bool kRatios =
    AddRatio({"BM_Snapshot800x600/min_time:2.000", "BM_BareLibjpegEncode800x600/min_time:2.000",
              1.3, "snapshot 800x600 / bare libjpeg encode and write"}) &&
    AddRatio({"BM_DocumentSnapshot800x600/min_time:2.000",
              "BM_BareLibjpegEncode800x600/min_time:2.000", 1.3,
              "document's snapshot 800x600, no window / bare encode and write"});

} // namespace

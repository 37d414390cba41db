// The PNG optimiser: its time on a large photograph, and its bytes on the test set of picture
// kinds and a photograph-like picture against optipng -o2 and zopflipng on the same files.
#include "bench_support.h"
#include "png_kinds.h"
#include "png_optimizer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// The picture is encoded with Qt's PNG writer into memory, with default settings. These bytes are
// the common input for the optimiser and both tools.
QByteArray QtPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// The size of what tool makes of the file, 0 when it is not installed or fails.
qint64 ToolBytes(const QString& tool, const QString& name, const QByteArray& png) {
    // When the tool is not found on PATH, 0 is returned without writing any file.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return 0;
    const QString in = BenchDir() + QStringLiteral("/%1-in.png").arg(name);
    const QString out = BenchDir() + QStringLiteral("/%1-%2.png").arg(name, tool);
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return 0;
    file.close();
    // A stale output from an earlier run is removed, so a failed run cannot report the old file's
    // size.
    QFile::remove(out);
    // optipng takes -o2 -quiet -out <out> <in>. zopflipng takes -y, so it overwrites, then <in>
    // <out>.
    const QStringList arguments = tool == QLatin1String("optipng")
                                      ? QStringList{QStringLiteral("-o2"), QStringLiteral("-quiet"),
                                                    QStringLiteral("-out"), out, in}
                                      : QStringList{QStringLiteral("-y"), in, out};
    QProcess process;
    process.start(tool, arguments);
    // The wait is at most 600,000 ms (10 minutes). A timeout or a nonzero exit code yields 0.
    if (!process.waitForFinished(600'000) || process.exitCode() != 0)
        return 0;
    return QFileInfo(out).size();
}

struct Picture {
    std::string name;
    QImage image;
};

std::vector<Picture> Pictures() {
    std::vector<Picture> pictures;
    for (const PngKind& kind : PngKinds()) {
        std::string name = kind.name;
        // Spaces become underscores in the benchmark names, so "a b" becomes "BM_PngBytes/a_b".
        std::replace(name.begin(), name.end(), ' ', '_');
        pictures.push_back({name, kind.image});
    }
    pictures.push_back({"photo_640x480", PhotoLike(QSize(640, 480))});
    return pictures;
}

void WarnOnce(const char* tool) {
    // The static map records which tools have already been reported. operator[] inserts false on
    // first lookup, so each missing tool is printed once.
    static std::map<std::string, bool> warned;
    if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty() && !warned[tool]) {
        warned[tool] = true;
        std::printf("%s is not installed: its column stays 0 (scripts/bench.sh installs it)\n",
                    tool);
    }
}

// Bytes: the Qt writer's file (the input of all three), ours, optipng's and zopflipng's.
void PngBytes(benchmark::State& state, const Picture& picture) {
    WarnOnce("optipng");
    WarnOnce("zopflipng");
    // The Qt encoding is done outside the loop, so only OptimizePng is timed.
    const QByteArray original = QtPng(picture.image);
    OptimizedPng ours;
    for (auto _ : state)
        ours = OptimizePng(picture.image, original, true);
    const QString name = QString::fromStdString(picture.name);
    state.counters["qt"] = double(original.size());
    state.counters["ours"] = double(ours.bytes.size());
    // The external tools run after the timed loop, so their time never enters the measurement.
    state.counters["optipng"] = double(ToolBytes(QStringLiteral("optipng"), name, original));
    state.counters["zopflipng"] = double(ToolBytes(QStringLiteral("zopflipng"), name, original));
}

// Every picture kind is registered at static initialisation. Iterations(1) runs each optimisation
// once.
const bool kRegistered = [] {
    for (const Picture& picture : Pictures())
        benchmark::RegisterBenchmark(("BM_PngBytes/" + picture.name).c_str(), PngBytes, picture)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

void BM_OptimizePhoto1000(benchmark::State& state) {
    const QImage photo = PhotoLike(QSize(1000, 1000));
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = OptimizePng(photo, {}, false).bytes.size();
    state.counters["bytes"] = double(bytes);
    // The Qt writer's size is measured outside the timing, for comparison with "bytes".
    state.counters["qt"] = double(QtPng(photo).size());
}
BENCHMARK(BM_OptimizePhoto1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

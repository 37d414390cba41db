// Building the MIDlet suite of a two-screen, 40-picture game (ecj and ProGuard included), against
// the export of the same outputs (sources and JAR-ready pictures) without compiling.
#include "bench_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

// Writes 40 PNGs of 32x32 and a project with two screens of 20 pictures each; if the project file
// already exists it is reused unchanged, so only the first run pays for the writing.
QString MakeProject() {
    const QString folder = BenchDir() + QStringLiteral("/suite_40");
    const QString project = folder + QStringLiteral("/game.midplayout");
    if (QFile::exists(project))
        return project;
    QDir().mkpath(folder);
    for (int i = 0; i < 40; ++i) {
        QImage image(32, 32, QImage::Format_ARGB32);
        // Red is 6*i and green 255 - 6*i, both within 0..255 for every i up to 39 (234 and 21 at i
        // = 39), so each picture has a different colour.
        image.fill(qRgba(6 * i, 255 - 6 * i, 120, 255));
        image.save(folder + QStringLiteral("/p%1.png").arg(i), "png");
    }
    QByteArray json = R"({"format": "midp-screen-layout", "version": 2, "screens": [)";
    for (int s = 0; s < 2; ++s) {
        json += (s ? ", " : "") + QByteArray(R"({"name": "s)") + QByteArray::number(s) +
                R"(", "package": "p)" + QByteArray::number(s) +
                R"(", "screen": {"width": 240, "height": 320}, "pictures": [)";
        for (int i = 0; i < 20; ++i) {
            // Screen 1 uses p20 to p39, so the two screens share no file; for picture 25 the
            // position is (925 % 200, 1325 % 280) = (125, 205).
            const int picture = s * 20 + i;
            json += (i ? ", " : "") + QByteArray(R"({"file": "p)") + QByteArray::number(picture) +
                    R"(.png", "name": "p)" + QByteArray::number(picture) + R"(", "x": )" +
                    QByteArray::number((picture * 37) % 200) + R"(, "y": )" +
                    QByteArray::number((picture * 53) % 280) + "}";
        }
        json += "]}";
    }
    QFile file(project);
    if (file.open(QIODevice::WriteOnly))
        file.write(json + "]}");
    return project;
}

// Succeeds only when the designer exits normally with code 0 within 300000 ms, which is five
// minutes.
bool Run(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(MIDP_DESIGNER_PROGRAM), arguments);
    return process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void BM_SuiteJar40(benchmark::State& state) {
    const QString project = MakeProject();
    const QString jar = BenchDir() + QStringLiteral("/suite_40/out/game.jar");
    for (auto _ : state)
        if (!Run({QStringLiteral("--export"), project, QStringLiteral("--jar"), jar})) {
            state.SkipWithError("midp-designer --jar failed");
            break;
        }
    state.counters["jar_bytes"] = double(QFileInfo(jar).size());
}
// The work runs in a child process, so wall time is measured; each run is a single iteration and
// three repetitions give the median used by the ratio below.
BENCHMARK(BM_SuiteJar40)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

void BM_ExportSources40(benchmark::State& state) {
    const QString project = MakeProject();
    const QString out = BenchDir() + QStringLiteral("/suite_40/plain");
    for (auto _ : state)
        if (!Run({QStringLiteral("--export"), project, QStringLiteral("--java-dir"), out,
                  QStringLiteral("--pictures"), out})) {
            state.SkipWithError("midp-designer --java-dir failed");
            break;
        }
}
BENCHMARK(BM_ExportSources40)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// Compiling and preverifying are two JVM starts: a few seconds at most.
const bool kRatios = AddRatio({"BM_SuiteJar40/iterations:1/repeats:3/real_time_median",
                               "BM_ExportSources40/iterations:1/repeats:3/real_time_median", 20.0,
                               "--jar / --java-dir --pictures of the same 2 screens, 40 pictures"});

} // namespace

// --export --targets-dir of screens x targets outputs (a text, a source and a snapshot each),
// the whole process as a build runs it: its time per output and its peak memory, which must not
// grow with the number of outputs.
#include "bench_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// screens screens of 5 pictures on 240x320, targets targets of real handsets' sizes.
QString MakeProject(int screens, int targets) {
    const QString folder = BenchDir() + QStringLiteral("/targets_%1x%2").arg(screens).arg(targets);
    const QString project = folder + QStringLiteral("/game.midplayout");
    if (QFile::exists(project))
        return project;
    QDir().mkpath(folder);
    for (int i = 0; i < 5; ++i) {
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(qRgba(40 * i, 90, 200, 255));
        image.save(folder + QStringLiteral("/p%1.png").arg(i), "png");
    }
    const int sizes[][2] = {{128, 128}, {128, 160}, {176, 208}, {176, 220}, {208, 208},
                            {240, 320}, {352, 416}, {132, 176}, {240, 260}, {320, 240}};
    QByteArray json = R"({"format": "midp-screen-layout", "version": 2, "targets": [)";
    for (int t = 0; t < targets; ++t)
        json += (t ? ", " : "") + QByteArray(R"({"id": "Maker/Phone)") + QByteArray::number(t) +
                R"(", "width": )" + QByteArray::number(sizes[t % 10][0]) + R"(, "height": )" +
                QByteArray::number(sizes[t % 10][1]) + "}";
    json += R"(], "screens": [)";
    for (int s = 0; s < screens; ++s) {
        json += (s ? ", " : "") + QByteArray(R"({"name": "s)") + QByteArray::number(s) +
                R"(", "class": "C)" + QByteArray::number(s) +
                R"(", "screen": {"width": 240, "height": 320}, "pictures": [)";
        for (int i = 0; i < 5; ++i)
            json += (i ? ", " : "") + QByteArray(R"({"file": "p)") + QByteArray::number(i) +
                    R"(.png", "name": "p)" + QByteArray::number(i) + R"(", "x": )" +
                    QByteArray::number((i * 47 + s) % 200) + R"(, "y": )" +
                    QByteArray::number((i * 61) % 280) +
                    R"(, "anchor": {"x": "proportional", "y": "centre"}})";
        json += "]}";
    }
    QFile file(project);
    if (file.open(QIODevice::WriteOnly))
        file.write(json + "]}");
    return project;
}

// Runs the program and waits for it itself, for the child's own peak memory in KB; -1 when it
// did not exit with 0.
long RunForPeak(const QStringList& arguments) {
    std::vector<QByteArray> bytes{QByteArray(MIDP_DESIGNER_PROGRAM)};
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& each : bytes)
        argv.push_back(each.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void BM_ExportTargetsDir(benchmark::State& state) {
    const int screens = int(state.range(0));
    const int targets = int(state.range(1));
    const QString project = MakeProject(screens, targets);
    const QString out =
        BenchDir() + QStringLiteral("/targets_%1x%2/ported").arg(screens).arg(targets);
    long peak = 0;
    for (auto _ : state) {
        peak =
            RunForPeak({QStringLiteral("--export"), project, QStringLiteral("--targets-dir"), out});
        if (peak < 0) {
            state.SkipWithError("midp-designer failed");
            break;
        }
    }
    const double outputs = 3.0 * screens * targets;
    state.counters["outputs"] = outputs;
    state.counters["peak_MB"] = double(peak) / 1024.0;
    state.counters["per_output"] = benchmark::Counter(
        outputs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExportTargetsDir)
    ->Args({10, 100})
    ->Args({20, 200})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// 4 times the outputs in about 4 times the time.
const bool kRatios = AddRatio({"BM_ExportTargetsDir/20/200/iterations:1/repeats:3/real_time_median",
                               "BM_ExportTargetsDir/10/100/iterations:1/repeats:3/real_time_median", 4.6,
                               "--targets-dir: 12,000 outputs / 3,000 outputs (linear: 4)"});

} // namespace

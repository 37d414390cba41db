// What the window's libraries still cost the command line: the whole midp-designer process
// exporting a project of 200 small pictures, against the same process only checking it. Both
// read every picture; the export adds the renderer, the generator and three writes.
#include "bench_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPictures = 200;

// 200 32x32 PNG side by side on the largest screen, none over another or past the edge, under
// a budget that holds their 800 KB of heap, so that the check passes and both processes end
// the same way.
QString MakeProject() {
    const QString folder = BenchDir() + QStringLiteral("/project200");
    const QString project = folder + QStringLiteral("/game.midplayout");
    if (QFile::exists(project))
        return project;
    QDir().mkpath(folder);
    for (int i = 0; i < kPictures; ++i) {
        QImage image(32, 32, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba((x * 8 + i) & 255, (y * 8) & 255, (i * 5) & 255, 255));
        image.save(folder + QStringLiteral("/p%1.png").arg(i), "png");
    }
    WriteBenchProject(
        project, R"("screen": {"width": 800, "height": 600}, "budget": {"class": "jar128k"})",
        kPictures, [](int i) {
            return BenchPicture{QStringLiteral("p%1.png").arg(i), QStringLiteral("p%1").arg(i),
                                (i % 25) * 32, (i / 25) * 32};
        });
    return project;
}

// One whole run of the program per iteration; its exit code must be expected.
void RunDesigner(benchmark::State& state, const QStringList& arguments, int expected) {
    for (auto _ : state) {
        QProcess designer;
        designer.start(QStringLiteral(MIDP_DESIGNER_PROGRAM), arguments);
        if (!designer.waitForFinished(60000) || designer.exitStatus() != QProcess::NormalExit ||
            designer.exitCode() != expected) {
            const QByteArray why = "midp-designer exited with " +
                                   QByteArray::number(designer.exitCode()) + ": " +
                                   designer.readAllStandardError().left(300) +
                                   designer.readAllStandardOutput().left(300);
            state.SkipWithError(why.constData());
            break;
        }
    }
}

void BM_ExportProcess200(benchmark::State& state) {
    const QString project = MakeProject();
    const QString out = BenchDir() + QStringLiteral("/project200/");
    RunDesigner(state,
                {QStringLiteral("--export"), project, QStringLiteral("--txt"),
                 out + QStringLiteral("a.txt"), QStringLiteral("--java"),
                 out + QStringLiteral("b.java"), QStringLiteral("--jpg"),
                 out + QStringLiteral("c.jpg")},
                0);
}
BENCHMARK(BM_ExportProcess200)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

void BM_CheckProcess200(benchmark::State& state) {
    RunDesigner(state, {QStringLiteral("--check"), MakeProject()}, 0);
}
BENCHMARK(BM_CheckProcess200)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

const bool kRatios = AddRatio({"BM_ExportProcess200/iterations:1/repeats:7_median",
                               "BM_CheckProcess200/iterations:1/repeats:7_median", 1.2,
                               "process: --export / --check of 200 32x32 PNG (medians of 7)"});

} // namespace

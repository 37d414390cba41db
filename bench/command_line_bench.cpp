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

// 30 targets of the sizes of real handsets, two screens of 20 pictures each: 60 texts, sources
// and snapshots, written all or nothing.
void BM_ExportTargetsDir30(benchmark::State& state) {
    const QString folder = BenchDir() + QStringLiteral("/targets30");
    const QString project = folder + QStringLiteral("/game.midplayout");
    if (!QFile::exists(project)) {
        QDir().mkpath(folder);
        QByteArray targets;
        const int sizes[][2] = {{128, 128}, {128, 160}, {176, 208}, {176, 220}, {208, 208},
                                {240, 320}, {352, 416}, {132, 176}, {240, 260}, {320, 240}};
        for (int t = 0; t < 30; ++t)
            targets += (t ? ", " : "") + QByteArray(R"({"id": "Maker/Phone)") +
                       QByteArray::number(t) + R"(", "width": )" +
                       QByteArray::number(sizes[t % 10][0]) + R"(, "height": )" +
                       QByteArray::number(sizes[t % 10][1]) + "}";
        QByteArray screens;
        for (int s = 0; s < 2; ++s) {
            QByteArray pictures;
            for (int i = 0; i < 20; ++i) {
                const QString file = QStringLiteral("p%1.png").arg(i);
                if (s == 0) {
                    QImage image(16, 16, QImage::Format_ARGB32);
                    image.fill(qRgba(i * 12, 80, 200, 255));
                    image.save(folder + QLatin1Char('/') + file, "png");
                }
                pictures += (i ? ", " : "") + QByteArray(R"({"file": ")") + file.toUtf8() +
                            R"(", "name": "p)" + QByteArray::number(i) + R"(", "x": )" +
                            QByteArray::number((i * 23) % 220) + R"(, "y": )" +
                            QByteArray::number((i * 37) % 300) +
                            R"(, "anchor": {"x": "proportional", "y": "centre"}})";
            }
            screens += (s ? ", " : "") + QByteArray(R"({"name": "s)") + QByteArray::number(s) +
                       R"(", "class": "C)" + QByteArray::number(s) +
                       R"(", "screen": {"width": 240, "height": 320}, "pictures": [)" + pictures +
                       "]}";
        }
        QFile file(project);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"format": "midp-screen-layout", "version": 2, "targets": [)" + targets +
                       R"(], "screens": [)" + screens + "]}");
    }
    RunDesigner(state,
                {QStringLiteral("--export"), project, QStringLiteral("--targets-dir"),
                 folder + QStringLiteral("/ported")},
                0);
}
BENCHMARK(BM_ExportTargetsDir30)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

const bool kRatios = AddRatio({"BM_ExportProcess200/iterations:1/repeats:7_median",
                               "BM_CheckProcess200/iterations:1/repeats:7_median", 1.2,
                               "process: --export / --check of 200 32x32 PNG (medians of 7)"});

} // namespace

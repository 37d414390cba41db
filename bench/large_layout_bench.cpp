// Layouts of many pictures: opening them in the window and exporting them, at 1,000, 10,000
// and the largest count a layout admits. The time per picture shows whether the cost grows
// with the count alone.
#include "Main.h"
#include "bench_support.h"
#include "layout_state.h"
#include "message_box.h"
#include "project_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// A few small pictures, each shown many times, as tiles of a game screen are.
QString MakeLayout(int pictures) {
    const QString folder = BenchDir() + QStringLiteral("/large");
    WriteBenchTiles(folder);
    const QString project = folder + QStringLiteral("/l%1.midplayout").arg(pictures);
    if (QFile::exists(project))
        return project;
    WriteBenchProject(project, R"("screen": {"width": 240, "height": 320})", pictures, [](int i) {
        return BenchPicture{QStringLiteral("t%1.png").arg(i % 8), QStringLiteral("p%1").arg(i),
                            i * 7 % 240, i * 13 % 320};
    });
    return project;
}

// 1,000, 10,000 and the largest count a layout admits, each once.
void Counts(benchmark::internal::Benchmark* benchmark) {
    for (const int count : {1000, 10000})
        if (count < LayoutState::kMaxPictures)
            benchmark->Arg(count);
    benchmark->Arg(LayoutState::kMaxPictures);
}

void PerPicture(benchmark::State& state, qint64 totalMs) {
    state.counters["us_per_picture"] = benchmark::Counter(1000.0 * static_cast<double>(totalMs) /
                                                              static_cast<double>(state.range(0)),
                                                          benchmark::Counter::kAvgIterations);
}

void BM_OpenLargeLayout(benchmark::State& state) {
    const int pictures = static_cast<int>(state.range(0));
    const QString project = MakeLayout(pictures);
    SetMessageHandlerForTesting([](const QString&, MessageIcon) {});
    qint64 total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            TForm1 form;
            form.show();
            if (!form.openProject(project) ||
                form.layout().images().size() != std::size_t(pictures))
                state.SkipWithError("not opened");
            QCoreApplication::processEvents();
        } // the window's teardown counts: it once grew with the square of the count
        total += timer.elapsed();
    }
    PerPicture(state, total);
    SetMessageHandlerForTesting(nullptr);
}
BENCHMARK(BM_OpenLargeLayout)->Apply(Counts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportLargeLayout(benchmark::State& state) {
    const int pictures = static_cast<int>(state.range(0));
    const QString project = MakeLayout(pictures);
    const QString out = BenchDir() + QStringLiteral("/large/out");
    QDir().mkpath(out);
    qint64 total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const ExportOutcome outcome = ExportProject(
            {project, out + QStringLiteral("/ui.txt"), out + QStringLiteral("/GUICanvas.java"),
             out + QStringLiteral("/shot.jpg"), QString(), QString()});
        if (!outcome.error.isEmpty())
            state.SkipWithError("not exported");
        total += timer.elapsed();
    }
    PerPicture(state, total);
}
BENCHMARK(BM_ExportLargeLayout)->Apply(Counts)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

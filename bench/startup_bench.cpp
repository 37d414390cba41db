// Start-up to the first painted frame, the designer against a bare Qt window, each as a process.
#include "bench_support.h"

#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

// Every iteration starts a fresh probe process from MIDP_BENCH_DIR and waits up to 30 seconds, so
// each timed step covers a whole start, first paint and exit.
void RunProbe(benchmark::State& state, const char* program) {
    for (auto _ : state) {
        QProcess probe;
        probe.start(QStringLiteral(MIDP_BENCH_DIR "/") + QLatin1String(program), {});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            state.SkipWithError("probe failed");
    }
}

void BM_StartupDesigner(benchmark::State& state) {
    RunProbe(state, "startup_probe");
}
BENCHMARK(BM_StartupDesigner)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartupBareWindow(benchmark::State& state) {
    RunProbe(state, "bare_window_probe");
}
BENCHMARK(BM_StartupBareWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// The names carry the iterations:20 suffix that Iterations(20) adds.
const bool kRatios =
    AddRatio({"BM_StartupDesigner/iterations:20", "BM_StartupBareWindow/iterations:20", 2.0,
              "start-up to first frame: designer / bare Qt window"});

} // namespace

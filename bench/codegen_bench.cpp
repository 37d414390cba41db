// The coordinate text and the generated source for layouts of many named pictures.
#include "bench_support.h"
#include "code_generator.h"
#include "coordinate_text.h"

#include <benchmark/benchmark.h>

namespace {

// The pictures reuse 50 file names, and their positions stay within 0..239 by 0..319.
LayoutState Layout(int pictures) {
    LayoutState layout;
    for (int i = 0; i < pictures; ++i) {
        PlacedImage& image = layout.importImage("/p/pic" + std::to_string(i % 50) + ".png", 16, 16);
        layout.moveImage(image, i % 240, (i * 7) % 320);
    }
    return layout;
}

void BM_GenerateGameCanvas(benchmark::State& state) {
    const LayoutState layout = Layout(static_cast<int>(state.range(0)));
    GameCanvasGenerator generator; // the window keeps one for its whole life
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.generate(layout.images()).data());
    // Counting pictures as items makes the reported rate pictures per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateGameCanvas)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

void BM_CoordinateText(benchmark::State& state) {
    const LayoutState layout = Layout(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CoordinateText(layout.images()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CoordinateText)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// The const bool makes both registrations run during static initialisation. A limit of 12 allows
// 10x the pictures to cost somewhat more than 10x the time.
const bool kRatios = AddRatio({"BM_GenerateGameCanvas/10000", "BM_GenerateGameCanvas/1000", 12.0,
                               "code generation 10000 / 1000 pictures (linear: near 10)"}) &&
                     AddRatio({"BM_CoordinateText/10000", "BM_CoordinateText/1000", 12.0,
                               "coordinate text 10000 / 1000 pictures (linear: near 10)"});

} // namespace

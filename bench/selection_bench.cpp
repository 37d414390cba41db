// The document's verbs on a selection of many pictures: align, copy and paste, select all and
// one step of a drag of them all.
#include "app_font.h"
#include "layout_document.h"
#include "picture_clipboard.h"
#include "shown_picture.h"

#include <QImage>
#include <QMimeData>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// count pictures of ten files, of widths 8 to 17, spread over a 240x320 screen, all selected.
std::unique_ptr<LayoutDocument> DocumentWith(int count) {
    UseDesignerFont();
    auto document = std::make_unique<LayoutDocument>();
    OpenedProject project;
    project.document.screenWidth = 240;
    project.document.screenHeight = 320;
    std::vector<QImage> sprites;
    for (int i = 0; i < 10; ++i) {
        QImage sprite(8 + i, 12, QImage::Format_ARGB32);
        sprite.fill(qRgba(200, 30, 30, 160));
        sprites.push_back(sprite);
    }
    for (int i = 0; i < count; ++i) {
        // x = (i*13) % 480 runs past the 240-wide screen, so some pictures start off it, while y =
        // (i*7) % 290 stays within 320; for i = 30 that gives (390, 210).
        project.document.pictures.push_back({"/bench/p" + std::to_string(i % 10) + ".png",
                                             "p" + std::to_string(i), (i * 13) % 480, (i * 7) % 290,
                                             i});
        ShownPicture picture;
        picture.ok = true;
        // Pictures with the same i % 10 share one of the ten sprites, and each entry in
        // project.pictures lines up by index with the entry in project.document.pictures.
        picture.still = sprites[std::size_t(i % 10)];
        picture.size = picture.still.size();
        project.pictures.push_back(std::move(picture));
    }
    document->show(std::move(project));
    document->layout().selectAll();
    return document;
}

void BM_AlignLeft(benchmark::State& state) {
    const auto document = DocumentWith(int(state.range(0)));
    bool left = true;
    for (auto _ : state) {
        // Left and right by turns, so that every align moves pictures of other widths.
        benchmark::DoNotOptimize(
            document->alignSelection(left ? AlignEdge::Left : AlignEdge::Right));
        left = !left;
    }
    // Reports how many entries the undo history holds once the run ends.
    state.counters["steps"] = double(document->history()->count());
}
BENCHMARK(BM_AlignLeft)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CopyPaste(benchmark::State& state) {
    const auto document = DocumentWith(int(state.range(0)));
    for (auto _ : state) {
        const std::unique_ptr<QMimeData> copied = CopySelection(*document);
        const PasteOutcome outcome = PastePictures(*document, *copied);
        benchmark::DoNotOptimize(outcome.pasted.data());
        // Untimed: the paste is undone, the history is emptied so it does not grow across
        // iterations, and every picture is selected again, because the next copy reads the
        // selection.
        state.PauseTiming();
        document->undo();
        document->history()->clear();
        document->layout().selectAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyPaste)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SelectAll(benchmark::State& state) {
    const auto document = DocumentWith(int(state.range(0)));
    for (auto _ : state) {
        // Clearing first gives each selectAll a whole selection to rebuild, instead of one that is
        // already full.
        document->layout().clearSelection();
        document->layout().selectAll();
    }
}
BENCHMARK(BM_SelectAll)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SelectionDragStep(benchmark::State& state) {
    const auto document = DocumentWith(int(state.range(0)));
    // A drag runs in this order: one begin, any number of updates, then one commit after the loop.
    document->beginSelectionDrag();
    int dx = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(document->updateSelectionDrag(++dx % 50, 1));
    document->commitSelectionDrag();
}
BENCHMARK(BM_SelectionDragStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

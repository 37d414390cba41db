// Undo and redo of one move, and the layers list's refresh after a move, with many pictures.
#include "Main.h"
#include "app_font.h"
#include "layers_dock.h"
#include "layout_document.h"
#include "message_box.h"
#include "shown_picture.h"

#include <QImage>
#include <QTest>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A shown window holding count 24x24 pictures spread over the screen, the last one selected.
std::unique_ptr<TForm1> WindowWith(int count, bool layersShown) {
    UseDesignerFont();
    SetMessageHandlerForTesting([](const QString&, MessageIcon) {});
    auto form = std::make_unique<TForm1>();
    OpenedProject project;
    project.document.screenWidth = 240;
    project.document.screenHeight = 320;
    QImage sprite(24, 24, QImage::Format_ARGB32);
    sprite.fill(qRgba(200, 30, 30, 160));
    for (int i = 0; i < count; ++i) {
        project.document.pictures.push_back({"p" + std::to_string(i) + ".png",
                                             "p" + std::to_string(i), (i * 13) % 480, (i * 7) % 290,
                                             i});
        ShownPicture picture;
        picture.ok = true;
        picture.size = sprite.size();
        picture.still = sprite;
        project.pictures.push_back(std::move(picture));
    }
    form->document()->show(std::move(project));
    if (layersShown)
        form->layersDock->show();
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    form->selectWithoutMoving(*form->layout().images().back());
    QCoreApplication::processEvents();
    return form;
}

// Each iteration times one undo (or one redo) of a keyboard move, handled and painted.
void UndoOrRedo(benchmark::State& state, bool redo) {
    const auto form = WindowWith(int(state.range(0)), state.range(1) != 0);
    form->nudgeSelected(1, 0);
    QCoreApplication::processEvents();
    if (!form->history()->canUndo())
        state.SkipWithError("the move is no step");
    for (auto _ : state) {
        if (redo) {
            state.PauseTiming();
            form->undoTriggered();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            form->redoTriggered();
        } else {
            form->undoTriggered();
        }
        QCoreApplication::processEvents();
        if (!redo) {
            state.PauseTiming();
            form->redoTriggered();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    SetMessageHandlerForTesting(nullptr);
}

void BM_UndoMove(benchmark::State& state) {
    UndoOrRedo(state, false);
}
void BM_RedoMove(benchmark::State& state) {
    UndoOrRedo(state, true);
}
// Second argument: the layers list shown (it follows every step).
BENCHMARK(BM_UndoMove)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoMove)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

// One Ctrl+arrow move of a run: the step it joins is recorded as it goes.
void BM_NudgeInARun(benchmark::State& state) {
    const auto form = WindowWith(int(state.range(0)), false);
    int step = 0;
    for (auto _ : state) {
        form->nudgeSelected((step++ & 1) ? -1 : 1, 0);
        QCoreApplication::processEvents();
    }
    SetMessageHandlerForTesting(nullptr);
}
BENCHMARK(BM_NudgeInARun)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LayersRefreshAfterMove(benchmark::State& state) {
    const auto form = WindowWith(int(state.range(0)), true);
    form->layersDock->refresh();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form->nudgeSelected((step++ & 1) ? -1 : 1, 0);
        state.ResumeTiming();
        form->layersDock->refresh();
    }
    SetMessageHandlerForTesting(nullptr);
}
BENCHMARK(BM_LayersRefreshAfterMove)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

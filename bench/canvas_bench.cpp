// The canvas with 1,000 pictures: a drag step, a zoom step, a band's update, select all, and
// one paint at 16x in a 1920x1080 dock, each delivered as the window system delivers it and
// painted.
#include "bench_support.h"

#include "Main.h"
#include "app_font.h"
#include "canvas_dock.h"
#include "canvas_view.h"
#include "message_box.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// count pictures of eight 16x16 tiles over an 800x600 screen.
QString MakeCanvasLayout(int count) {
    const QString folder = BenchDir() + QStringLiteral("/canvas");
    WriteBenchTiles(folder);
    // The count is part of the file name, so each count has its own project, written once per run.
    const QString project = folder + QStringLiteral("/c%1.midplayout").arg(count);
    if (!QFile::exists(project))
        WriteBenchProject(project, R"("screen": {"width": 800, "height": 600})", count, [](int i) {
            // i % 8 cycles through the eight tiles. The positions stay within 0..783 and 0..583,
            // so a 16x16 tile never passes the 800x600 edge. For example, i = 30 gives t6.png at
            // (326, 422).
            return BenchPicture{QStringLiteral("t%1.png").arg(i % 8), QStringLiteral("p%1").arg(i),
                                i * 37 % 784, i * 53 % 584};
        });
    return project;
}

// The window with the layout open and the canvas floating at that size.
struct CanvasBench {
    // The constructor shows the form, opens the layout, floats the canvas at the given size, sets
    // the zoom and centres the view, all before the timed loop.
    CanvasBench(benchmark::State& state, QSize dock, double zoom) {
        UseDesignerFont();
        // Message boxes are swallowed so that a failure cannot block the run waiting for a click.
        SetMessageHandlerForTesting([](const QString&, MessageIcon) {});
        form = std::make_unique<TForm1>();
        form->show();
        // On failure the benchmark is marked skipped, but set-up still goes on.
        if (!form->openProject(MakeCanvasLayout(int(state.range(0)))))
            state.SkipWithError("not opened");
        canvas = form->canvasDock;
        canvas->show();
        // The dock is floated before it is resized, so the size applies to its own window and not
        // to a slot in the main window's layout.
        canvas->setFloating(true);
        canvas->resize(dock);
        canvas->show();
        (void)QTest::qWaitForWindowExposed(canvas);
        view = canvas->view;
        viewport = view->viewport();
        view->setZoom(zoom);
        // (400, 300) is the centre of the 800x600 screen.
        view->centerOn(400, 300);
        // Pending layout and paint events are handled now, so they are not counted in the first
        // iteration.
        QCoreApplication::processEvents();
    }
    ~CanvasBench() {
        // The form is destroyed while the message handler is still in place, so messages raised
        // during teardown are swallowed too.
        form.reset();
        SetMessageHandlerForTesting(nullptr);
    }
    // Maps a scene point to viewport pixels under the current zoom and scroll.
    QPoint at(QPointF scene) const { return view->viewportTransform().map(scene).toPoint(); }
    void send(QEvent::Type type, QPoint to, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers keys = Qt::NoModifier) {
        // The event is sent straight to the viewport and handled before send returns; its global
        // position is worked out from the viewport.
        QMouseEvent event(type, QPointF(to), viewport->mapToGlobal(QPointF(to)), button, held,
                          keys);
        QApplication::sendEvent(viewport, &event);
    }

    std::unique_ptr<TForm1> form;
    CanvasDock* canvas = nullptr;
    CanvasView* view = nullptr;
    QWidget* viewport = nullptr;
};

// A drag step of one picture among them, and of all of them selected; the window's form is
// shown, with its own widget for each picture, as a person sees it.
void CanvasDrag(benchmark::State& state, bool all) {
    CanvasBench bench(state, {1280, 900}, 2.0);
    // The grabbed picture is the last one imported, which lies on top of the others.
    const PlacedImage& grabbed = *bench.form->layout().images().back();
    if (all)
        QTest::keyClick(bench.viewport, Qt::Key_A, Qt::ControlModifier);
    // Grabs 4.5 scene units inside the 16x16 picture's top-left corner, which is clearly within it
    // at 2x zoom.
    const QPoint from = bench.at({grabbed.Left() + 4.5, grabbed.Top() + 4.5});
    bench.send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The first 20-pixel move, outside the timed loop, starts the drag, so the iterations time
    // only moves of a drag already under way.
    bench.send(QEvent::MouseMove, from + QPoint(0, 20), Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!bench.view->dragging() ||
        bench.form->layout().selection().size() != (all ? std::size_t(state.range(0)) : 1))
        state.SkipWithError("no drag of the selection");
    int step = 0;
    for (auto _ : state) {
        // step & 7 cycles 0..7, so the x offset runs 0, 2, …, 14 and then repeats; every move
        // lands somewhere new, and the picture keeps within a small area.
        bench.send(QEvent::MouseMove, from + QPoint(2 * (step++ & 7), 20), Qt::NoButton,
                   Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    bench.send(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
}

void BM_CanvasDrag(benchmark::State& state) {
    CanvasDrag(state, false);
}
BENCHMARK(BM_CanvasDrag)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CanvasDragAll(benchmark::State& state) {
    CanvasDrag(state, true);
}
BENCHMARK(BM_CanvasDragAll)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CanvasZoom(benchmark::State& state) {
    CanvasBench bench(state, {1280, 900}, 4.0);
    const QPoint pointer(300, 200);
    int step = 0;
    for (auto _ : state) {
        // One notch (120) with Ctrl held, alternating in and out, so the zoom swings around 4x
        // instead of drifting.
        QWheelEvent event(QPointF(pointer), bench.viewport->mapToGlobal(QPointF(pointer)), QPoint(),
                          QPoint(0, (step++ & 1) ? -120 : 120), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bench.viewport, &event);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_CanvasZoom)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CanvasRubberBand(benchmark::State& state) {
    CanvasBench bench(state, {1280, 900}, 1.0);
    // From outside the screen, over half the pictures and back.
    const QPoint from = bench.at({-30, -30});
    bench.send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        // Alternates between two nearby corners, so that each move changes the band.
        const QPoint to = bench.at((step++ & 1) ? QPointF(400, 600) : QPointF(410, 590));
        bench.send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    bench.send(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_CanvasRubberBand)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CanvasSelectAll(benchmark::State& state) {
    CanvasBench bench(state, {1280, 900}, 1.0);
    for (auto _ : state) {
        QTest::keyClick(bench.viewport, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // Clearing the selection with Escape is left out of the timing; only the Ctrl+A and its
        // events are measured.
        state.PauseTiming();
        QTest::keyClick(bench.viewport, Qt::Key_Escape);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CanvasSelectAll)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CanvasPaint16x(benchmark::State& state) {
    CanvasBench bench(state, {1920, 1080}, 16.0);
    // With everything selected and the grid shown, each paint also draws the selection marks and
    // the grid lines.
    QTest::keyClick(bench.viewport, Qt::Key_A, Qt::ControlModifier);
    bench.view->setGridShown(true);
    for (auto _ : state)
        bench.viewport->repaint();
}
BENCHMARK(BM_CanvasPaint16x)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

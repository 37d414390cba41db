// One pointer move of a drag, delivered through the window and painted, with many pictures.
#include "bench_support.h"

#include "Main.h"
#include "app_font.h"
#include "builtin_handsets.h"
#include "file_dialog.h"
#include "handset_catalog.h"
#include "layers_dock.h"
#include "message_box.h"
#include "target_grid.h"
#include "targets_dock.h"

#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The first count built-in handsets with a size that fits the screen area, as targets.
std::vector<ProjectTarget> SomeTargets(std::size_t count) {
    std::vector<ProjectTarget> targets;
    for (const Handset& handset : BuiltinHandsets()) {
        if (targets.size() == count)
            break;
        if (const auto target = TargetOfHandset(handset, ProjectTarget::Size::FullCanvas))
            targets.push_back(*target);
    }
    return targets;
}

void DragMove(benchmark::State& state, bool layersShown, std::size_t targets = 0) {
    UseDesignerFont();
    const QString path = BenchDir() + QStringLiteral("/sprite.png");
    QImage sprite(24, 24, QImage::Format_ARGB32);
    sprite.fill(qRgba(200, 30, 30, 160));
    sprite.save(path);
    FileDialog::SetScriptForTesting([&](FileDialog& dialog) {
        dialog.FileName = path;
        return true;
    });
    SetMessageHandlerForTesting([](const QString&, MessageIcon) {});

    TForm1 form;
    if (layersShown)
        form.layersDock->show(); // it follows each move
    if (targets > 0) {
        const std::vector<ProjectTarget> chosen = SomeTargets(targets);
        if (chosen.size() != targets)
            state.SkipWithError("not enough handsets with a size");
        (void)form.project()->setTargets(chosen, QStringLiteral("targets"));
        form.targetsDock->show(); // every target's screen follows each move
    }
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    // The other pictures fill the lower part of the screen, away from the drag's path.
    for (int i = 0; i < state.range(0); ++i) {
        form.Button5Click();
        form.ScrollBar3->setValue(300 + (i * 13) % 480);
        form.ScrollBar4->setValue(300 + (i * 7) % 290);
    }
    // The sliders' Y becomes the dragged picture's row (the press pulls it there).
    form.ScrollBar4->setValue(50);
    form.Button5Click();
    PictureControl* moved = form.controlOf(form.layout().images().back().get());
    PaintCounter counter;
    moved->installEventFilter(&counter);

    QWindow* window = form.windowHandle();
    const QPoint origin = form.content()->mapTo(&form, QPoint(0, 0));
    QTest::mousePress(window, Qt::LeftButton, {}, origin + QPoint(5, 5));
    if (moved->pos() != QPoint(0, 50))
        state.SkipWithError("the dragged picture is not where the set-up put it");
    QCoreApplication::processEvents();
    int step = 0;
    counter.paints = 0;
    for (auto _ : state) {
        // Each move changes the X slider, so the whole slider cascade runs every time.
        QTest::mouseMove(window, origin + QPoint(100 + (step++ & 1), 50));
        QCoreApplication::processEvents();
    }
    state.counters["paints_per_move"] =
        benchmark::Counter(double(counter.paints) / double(state.iterations()));
    QTest::mouseRelease(window, Qt::LeftButton, {}, origin + QPoint(100 + (step & 1), 50));
    FileDialog::SetScriptForTesting(nullptr);
    SetMessageHandlerForTesting(nullptr);
}
void BM_DragMove(benchmark::State& state) {
    DragMove(state, false);
}
void BM_DragMoveLayersShown(benchmark::State& state) {
    DragMove(state, true);
}
// The 机型 dock with 30 targets: a move marks what changed, the tiles are drawn once a frame.
void BM_DragMoveTargetsShown(benchmark::State& state) {
    DragMove(state, false, 30);
}
BENCHMARK(BM_DragMoveTargetsShown)->Arg(20)->Unit(benchmark::kMicrosecond);

// One frame of the 机型 dock after a move: 30 targets' screens drawn again with 20 pictures.
void BM_RedrawTargets30(benchmark::State& state) {
    UseDesignerFont();
    SetMessageHandlerForTesting([](const QString&, MessageIcon) {});
    TForm1 form;
    LayoutDocument& screen = *form.document();
    QImage sprite(24, 24, QImage::Format_ARGB32);
    sprite.fill(qRgba(200, 30, 30, 160));
    const QString path = BenchDir() + QStringLiteral("/sprite.png");
    sprite.save(path);
    FileDialog::SetScriptForTesting([&](FileDialog& dialog) {
        dialog.FileName = path;
        return true;
    });
    for (int i = 0; i < state.range(0); ++i)
        form.Button5Click();
    (void)form.project()->setTargets(SomeTargets(30), QStringLiteral("targets"));
    TargetGrid& grid = *form.targetsDock->grid;
    grid.resize(800, 600);
    // The tiles are drawn as they are painted: a frame is the gathering and the painting.
    QImage frame(grid.size(), QImage::Format_RGB32);
    grid.redrawNow();
    grid.render(&frame);
    PlacedImage& moved = *screen.layout().images().back();
    int step = 0;
    for (auto _ : state) {
        screen.placePicture(&moved, 100 + (step++ & 1), 50);
        grid.redrawNow();
        grid.render(&frame);
    }
    FileDialog::SetScriptForTesting(nullptr);
    SetMessageHandlerForTesting(nullptr);
}
BENCHMARK(BM_RedrawTargets30)->Arg(20)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_DragMoveLayersShown)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMove)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

const bool kRatios = AddRatio({"BM_DragMove/1000", "BM_DragMove/10", 1.5,
                               "drag move with 1000 / 10 pictures (independent: near 1)"});

} // namespace

// Every picture of a selection of many moved at once (a canvas drag, a nudge, an align): the
// form's widgets follow and the window is painted.
void BM_FormFollowsSelectionMove(benchmark::State& state) {
    UseDesignerFont();
    const QString path = BenchDir() + QStringLiteral("/tile.png");
    QImage tile(16, 16, QImage::Format_ARGB32);
    tile.fill(qRgba(30, 120, 200, 200));
    tile.save(path);
    TForm1 form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    for (int i = 0; i < state.range(0); ++i) {
        PlacedImage* image = form.importFile(path);
        if (!image) {
            state.SkipWithError("import failed");
            return;
        }
        form.document()->placePicture(image, (i * 17) % 700, (i * 11) % 560);
    }
    form.document()->layout().selectAll();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        (void)form.document()->moveSelection((step++ & 1) ? -1 : 1, 0);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FormFollowsSelectionMove)->Arg(1000)->Unit(benchmark::kMillisecond);

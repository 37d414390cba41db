// From Ctrl+PgDown to the painted window, between two screens of many pictures each.
#include "bench_support.h"

#include "Main.h"
#include "app_font.h"
#include "message_box.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Writes a two-screen project with count pictures on each, opens it in the window, then times
// Ctrl+PgDown and Ctrl+PgUp by turns, each followed by a forced repaint and one pass of the event
// loop.
void BM_SwitchScreens(benchmark::State& state) {
    UseDesignerFont();
    SetMessageHandlerForTesting([](const QString&, MessageIcon) {});
    const int count = static_cast<int>(state.range(0));
    const QString dir = BenchDir();
    QImage sprite(24, 24, QImage::Format_ARGB32);
    sprite.fill(qRgba(200, 30, 30, 160));
    QByteArray screens;
    for (int s = 0; s < 2; ++s) {
        QByteArray pictures;
        for (int i = 0; i < count; ++i) {
            // Each screen gets its own file names, switch0_i.png and switch1_i.png, so no file
            // name is repeated across the two screens.
            const QString file = QStringLiteral("switch%1_%2.png").arg(s).arg(i);
            sprite.save(dir + QLatin1Char('/') + file);
            // Positions wrap inside the screen: x = (i*13) % 216 and y = (i*7) % 296, so for i =
            // 20 the picture sits at (44, 140); 216 and 296 are the 240x320 screen less the
            // 24-pixel sprite, so every picture lies fully on the screen.
            pictures += (i ? ", " : "") + QByteArray(R"({"file": ")") + file.toUtf8() +
                        R"(", "x": )" + QByteArray::number((i * 13) % 216) + R"(, "y": )" +
                        QByteArray::number((i * 7) % 296) + "}";
        }
        screens += (s ? ", " : "") + QByteArray(R"({"name": "s)") + QByteArray::number(s) +
                   R"(", "class": "C)" + QByteArray::number(s) +
                   R"(", "screen": {"width": 240, "height": 320}, "pictures": [)" + pictures + "]}";
    }
    const QString project = dir + QStringLiteral("/switch.midplayout");
    QFile file(project);
    if (!file.open(QIODevice::WriteOnly))
        state.SkipWithError("cannot write the project");
    file.write(R"({"format": "midp-screen-layout", "version": 2, "screens": [)" + screens + "]}");
    file.close();

    TForm1 form;
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    // The loop below switches between exactly two screens, so a project with any other count is
    // reported as not opened.
    if (!form.openProject(project) || form.project()->count() != 2)
        state.SkipWithError("the project did not open");
    QCoreApplication::processEvents();
    // The low bit of step picks the key: even steps press PageDown and odd steps press PageUp, so
    // the keys alternate.
    int step = 0;
    for (auto _ : state) {
        QTest::keyClick(&form, (step++ & 1) ? Qt::Key_PageUp : Qt::Key_PageDown,
                        Qt::ControlModifier);
        // Everything the switch asked to paint, painted.
        form.repaint();
        QCoreApplication::processEvents();
    }
    // Both screens hold count pictures, so whichever screen the switches end on should show
    // exactly count images.
    if (form.layout().images().size() != std::size_t(count))
        state.SkipWithError("the switch did not show the other screen");
    SetMessageHandlerForTesting(nullptr);
}
BENCHMARK(BM_SwitchScreens)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

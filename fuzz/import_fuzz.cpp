// The import's decoding on arbitrary bytes: the first byte chooses the extension. An animated
// GIF is also played, as the window plays it, through a few rounds of its frames.
#include "fuzz_target.h"
#include "gif_animation.h"
#include "picture_loader.h"

#include <QGuiApplication>
#include <QRegion>
#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The offscreen platform lets a QGuiApplication start without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static, so the application object lives for the whole run.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kFormats[] = {"png", "jpeg", "gif", "bmp", "ico", "emf", "wmf"};
    if (size == 0)
        return 0;
    // The first byte, modulo the seven formats, picks the extension. For example, a byte of 9
    // gives 9 % 7 = 2, "gif". The rest is the picture.
    const char* format = kFormats[data[0] % std::size(kFormats)];
    QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    DecodedPicture picture = DecodePicture(bytes, format);
    FUZZ_CHECK(picture.ok || picture.size == QSize(0, 0));
    FUZZ_CHECK(picture.image.isNull() || picture.image.size() == picture.size);
    // 64 << 20 is 67,108,864 pixels; no decoded size may exceed that area.
    FUZZ_CHECK(qint64(picture.size.width()) * picture.size.height() <= qint64(64) << 20);
    if (!picture.animated.isEmpty()) {
        const QSize size = picture.size;
        GifAnimation animation(std::move(picture.animated), std::move(picture.image));
        FUZZ_CHECK(animation.canvas().isNull() || animation.canvas().size() == size);
        // Three rounds plus two steps, at most 64. For example, 10 frames give 32 steps, and 30
        // frames give 92, capped at 64.
        const int steps = std::min(3 * animation.frameCount() + 2, 64);
        QRegion changed;
        // Ends early when advance returns false.
        for (int step = 0; step < steps && animation.advance(&changed); ++step) {
            FUZZ_CHECK(animation.delay() >= 0);
            FUZZ_CHECK(animation.canvas().rect().contains(changed.boundingRect()) ||
                       changed.isEmpty());
        }
    }
    return 0;
}

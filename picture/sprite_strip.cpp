/*
 * Builds one wide image holding every composed frame of a GIF side by side, along with each
 * frame's delay, and turns such delays into a per-tick list of frame indexes. MakeSpriteStrip
 * refuses a null first frame and sizes the strip from the canvas and the frame count, refusing it
 * past the memory cap. It then steps the GifAnimation once per frame and copies its canvas into
 * that frame's column. FrameSequence works on the delays alone.
 */
#include "sprite_strip.h"

#include "gif_animation.h"
#include "picture_loader.h"
#include "translation.h"

#include <algorithm>
#include <cmath>

namespace {

QString Shown(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

SpriteStrip MakeSpriteStrip(const QByteArray& gif, const QImage& firstFrame) {
    SpriteStrip result;
    if (firstFrame.isNull()) {
        result.error = Shown(Tr("SpriteStrip", "没有图片"));
        return result;
    }
    GifAnimation animation(gif, firstFrame);
    const QImage& canvas = animation.canvas();
    // At least one frame, so a canvas is always copied even when the animation reports no frames.
    const int frames = std::max(1, animation.frameCount());
    // Four bytes a pixel, computed in 64 bits; for example, 10 frames of 176x208 come to 1,464,320
    // bytes.
    const qint64 bytes = qint64(frames) * canvas.width() * canvas.height() * 4;
    if (bytes > kDecodeLimitBytes) {
        result.error = Shown(Tr("SpriteStrip", "精灵条太大：%1 帧 %2x%3 超出图片内存上限"))
                           .arg(QString::number(frames), QString::number(canvas.width()),
                                QString::number(canvas.height()));
        return result;
    }
    QImage strip(canvas.width() * frames, canvas.height(), canvas.format());
    if (strip.isNull()) {
        result.error = Shown(Tr("SpriteStrip", "内存不足"));
        return result;
    }
    // Frame f starts at byte f * rowBytes of each strip row; at width 176, rowBytes is 704, so
    // frame 3 starts at byte 2112, which is x = 528.
    const qsizetype rowBytes = qsizetype(canvas.width()) * 4;
    const auto copyCanvas = [&](int frame) {
        for (int y = 0; y < canvas.height(); ++y)
            std::copy_n(canvas.constScanLine(y), rowBytes, strip.scanLine(y) + frame * rowBytes);
    };
    for (int frame = 0; frame < frames; ++frame) {
        QRegion changed;
        // advance() walks the frames of a pass on its own; only the step back to the first
        // frame depends on the repeat count, and a strip never takes it.
        if (frame > 0 && !animation.advance(&changed)) {
            result.error = Shown(Tr("SpriteStrip", "动画在第 %1 帧中断")).arg(frame + 1);
            return result;
        }
        copyCanvas(frame);
        // Read after the advance, so this is the delay of the frame just copied.
        result.delaysMs.push_back(animation.delay());
    }
    result.ok = true;
    result.strip = std::move(strip);
    result.frameSize = canvas.size();
    return result;
}

std::vector<int> FrameSequence(const std::vector<int>& delaysMs, int tickMs) {
    // A double, so that the division below keeps its fraction for rounding.
    const double tick = std::max(1, tickMs);
    std::vector<int> sequence;
    // Empty delays fall through the loop and give an empty sequence.
    if (delaysMs.size() == 1)
        return {0}; // a still picture: repeating its one frame would change nothing
    for (std::size_t frame = 0; frame < delaysMs.size(); ++frame) {
        // With delays {150, 40, 100} and a tick of 100: 1.5 rounds to 2, 0.4 rounds to 0 and is
        // raised to 1, and 1 stays 1, giving {0, 0, 1, 2}.
        const long repeats = std::max(1L, std::lround(delaysMs[frame] / tick));
        sequence.insert(sequence.end(), std::size_t(repeats), int(frame));
    }
    return sequence;
}

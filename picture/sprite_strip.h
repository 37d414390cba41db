#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// An animation's frames side by side, as a sprite of the phone's game library takes them.
struct SpriteStrip {
    bool ok = false;
    QString error;             // why there is no strip
    QImage strip;              // frame i at x = i * frameSize.width()
    QSize frameSize{0, 0};     // the animation's canvas
    std::vector<int> delaysMs; // how long each frame stays
};

// The frames of an animated GIF as they are shown, each composed over the ones before it with
// their disposal methods, for one pass whatever the file's repeat count. gif: the file's bytes
// (DecodedPicture::animated), empty for a still picture; firstFrame: its first frame as decoded.
// Refused when the strip would pass the decoding memory cap.
SpriteStrip MakeSpriteStrip(const QByteArray& gif, const QImage& firstFrame);

// Each frame index repeated for as many ticks as its delay lasts, rounded, at least once.
// A tick below 1 ms counts as 1 ms. A single frame is {0} whatever its delay.
std::vector<int> FrameSequence(const std::vector<int>& delaysMs, int tickMs = 100);

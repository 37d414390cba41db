// Sprite strips of animated GIFs: every frame as it is shown, side by side, with its delay.
#include "picture_loader.h"
#include "sprite_strip.h"

#include <QTest>

namespace {

// Colours by letter, indices 0-7 of the test files' table; index 7 is the background.
const char kLetters[] = "KRGBYCMW";
// The RGB of each letter in kLetters, written in this order into the GIF's global colour table, so
// a letter's position is its palette index.
const QRgb kColours[8] = {qRgb(0, 0, 0),     qRgb(255, 0, 0),    qRgb(0, 255, 0),
                          qRgb(0, 0, 255),   qRgb(255, 255, 0),  qRgb(0, 255, 255),
                          qRgb(255, 0, 255), qRgb(200, 200, 200)};

// place is where the frame lies on the logical screen and pixels fill it row by row. The delay is
// in hundredths of a second, and disposal is the GIF disposal method applied after the frame is
// shown.
struct GifFrame {
    QRect place;
    QByteArray pixels; // letters of kLetters row by row, '.' for the transparent index 0
    int delayCs = 10;
    int disposal = 0;
};

// Writes a 16-bit value low byte first, the way GIF stores every size, position and delay.
void Word(QByteArray& bytes, int value) {
    bytes += char(value & 0xff);
    bytes += char(value >> 8);
}

// LZW codes that stay four bits wide: a clear code before the table would widen them.
QByteArray LzwBlocks(const QByteArray& pixels) {
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    // Packs each four-bit code least significant bit first, as GIF LZW does, and moves whole bytes
    // out as they fill.
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 4;
        while (count >= 8) {
            codes += char(bits & 0xff);
            bits >>= 8;
            count -= 8;
        }
    };
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        // With the minimum code size of 3 written below, 8 is the clear code and 9 the end code.
        // After a clear the table starts at 10 and each later code adds one entry, so six pixels
        // add five entries (10 to 14) and stay short of 16, where codes would need a fifth bit.
        if (i % 6 == 0)
            put(8);
        // A literal code is the letter's index in kLetters; '.' maps to index 0, the see-through
        // one.
        put(pixels[i] == '.' ? 0 : int(strchr(kLetters, pixels[i]) - kLetters));
    }
    put(9);
    if (count > 0)
        codes += char(bits & 0xff);
    // The minimum code size comes first, then the data in sub-blocks of at most 255 bytes, each
    // led by its length; a zero-length block ends them.
    QByteArray blocks(1, '\x03');
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        blocks += char(block.size()) + block;
    }
    return blocks + '\0';
}

// A GIF of the frames on an eight-colour table whose background is W; frames with a '.' have
// index 0 see-through. loops: the NETSCAPE repeat count, -1 for no loop extension.
QByteArray Gif(QSize screen, const QList<GifFrame>& frames, int loops = 0) {
    QByteArray gif("GIF89a");
    Word(gif, screen.width());
    Word(gif, screen.height());
    // The screen descriptor's remaining bytes give the packed flags, the background index and the
    // aspect byte; they must stay in step with the eight-entry table that follows.
    gif += QByteArray("\x82\x07\x00", 3);
    for (const QRgb colour : kColours) {
        gif += char(qRed(colour));
        gif += char(qGreen(colour));
        gif += char(qBlue(colour));
    }
    // loops of 0 still writes the extension, with a count of 0; only a negative value leaves it
    // out.
    if (loops >= 0) {
        gif += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
        Word(gif, loops);
        gif += '\0';
    }
    for (const GifFrame& frame : frames) {
        const bool seeThrough = frame.pixels.contains('.');
        // Graphic control extension: disposal in bits 2 to 4, and the transparency flag in bit 0
        // only when the frame uses '.'. Then come the delay, transparent index 0 and the block
        // terminator.
        gif += QByteArray("\x21\xf9\x04", 3);
        gif += char(frame.disposal << 2 | (seeThrough ? 1 : 0));
        Word(gif, frame.delayCs);
        gif += '\0';
        gif += '\0';
        // Image descriptor: the frame's position and size on the screen, then a zero flag byte, so
        // the frame uses the global table and is not interlaced.
        gif += ',';
        Word(gif, frame.place.x());
        Word(gif, frame.place.y());
        Word(gif, frame.place.width());
        Word(gif, frame.place.height());
        gif += '\0';
        gif += LzwBlocks(frame.pixels);
    }
    // ';' is the GIF trailer that ends the file.
    return gif + ';';
}

// A frame as it should be shown: letters row by row, '.' for see-through.
QImage Shown(QSize size, const QByteArray& letters) {
    // letters must hold width times height entries; '.' becomes 0, fully transparent black.
    QImage image(size, QImage::Format_ARGB32);
    for (int i = 0; i < size.width() * size.height(); ++i) {
        const char letter = letters[i];
        image.setPixel(i % size.width(), i / size.width(),
                       letter == '.' ? 0 : kColours[strchr(kLetters, letter) - kLetters]);
    }
    return image;
}

QString Difference(const QImage& actual, const QImage& expected) {
    // Only the expected size is walked. The caller first cuts the actual picture to the same size.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            if (qAlpha(a) == 0 && qAlpha(e) == 0)
                a = e; // nothing shows through either
            if (a != e)
                return QStringLiteral("at %1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(a, 8, 16, QLatin1Char('0'))
                    .arg(e, 8, 16, QLatin1Char('0'));
        }
    return {};
}

// A logical screen of 18 pixels, so each frame's expectation is an 18-letter string written as
// three rows of six.
const QSize kScreen(6, 3);
const QByteArray kAllRed(18, 'R');

} // namespace

class SpriteStripTest : public QObject {
    Q_OBJECT

private slots:
    void framesAsShownSideBySide_data();
    void framesAsShownSideBySide();
    void frameSequenceFollowsTheDelays_data();
    void frameSequenceFollowsTheDelays();
    void stillPictureIsOneFrame();
    void stripOverTheMemoryCapIsRefused();
};

void SpriteStripTest::framesAsShownSideBySide_data() {
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<QList<QByteArray>>("shown");
    QTest::addColumn<std::vector<int>>("delays");

    // red covers the whole screen and green sits at 1,1. Both use disposal 1, which leaves them on
    // the screen for the next frame.
    const GifFrame red{QRect(0, 0, 6, 3), kAllRed, 10, 1};
    const GifFrame green{QRect(1, 1, 2, 2), "GGGG", 20, 1};
    // blueWithHoles covers x 2 to 4 of rows 0 and 1. In row 0 its '.' at x 3 lets red show, giving
    // RRBRBR; in row 1 the '.' at x 2 lets green show, giving RGGBRR.
    const GifFrame blueWithHoles{QRect(2, 0, 3, 2), "B.B.B.", 50, 0};
    const QList<QByteArray> kept = {kAllRed,
                                    "RRRRRR"
                                    "RGGRRR"
                                    "RGGRRR",
                                    "RRBRBR"
                                    "RGGBRR"
                                    "RGGRRR"};
    // Delays of 10, 20 and 50 hundredths come back in milliseconds as 100, 200 and 500.
    QTest::newRow("kept frames, holes show the one before")
        << Gif(kScreen, {red, green, blueWithHoles}) << kept << std::vector<int>{100, 200, 500};
    // Loop counts decide repeats, never the frames of one pass.
    QTest::newRow("played once") << Gif(kScreen, {red, green, blueWithHoles}, -1) << kept
                                 << std::vector<int>{100, 200, 500};
    QTest::newRow("repeated twice")
        << Gif(kScreen, {red, green, blueWithHoles}, 2) << kept << std::vector<int>{100, 200, 500};

    GifFrame clearedGreen = green;
    clearedGreen.disposal = 2;
    // Disposal 2 clears green's rectangle to the background W after it is shown, so the third
    // frame has W where green was and the new Y at 4,2.
    QTest::newRow("disposal to the background")
        << Gif(kScreen, {red, clearedGreen, {QRect(4, 2, 1, 1), "Y", 30, 0}})
        << QList<QByteArray>{kAllRed,
                             "RRRRRR"
                             "RGGRRR"
                             "RGGRRR",
                             "RRRRRR"
                             "RWWRRR"
                             "RWWRYR"}
        << std::vector<int>{100, 200, 300};

    // A frame with a see-through colour clears to nothing.
    const GifFrame clearedHoles{QRect(1, 0, 2, 2), "C.CC", 10, 2};
    // While the frame is up, its '.' at 2,0 shows the red beneath it. After disposal, columns 1
    // and 2 of rows 0 and 1 are transparent rather than W.
    QTest::newRow("disposal of a see-through frame")
        << Gif(kScreen, {red, clearedHoles, {QRect(0, 2, 1, 1), "K", 10, 0}})
        << QList<QByteArray>{kAllRed,
                             "RCRRRR"
                             "RCCRRR"
                             "RRRRRR",
                             "R..RRR"
                             "R..RRR"
                             "KRRRRR"}
        << std::vector<int>{100, 100, 100};

    const GifFrame restoredGreen{QRect(3, 0, 2, 2), "GGGG", 10, 3};
    // Disposal 3 restores the screen as it was before restoredGreen. Its green at x 3 and 4 shows
    // only in the third frame, and the fourth frame is the second frame's picture with M added at
    // 0,0.
    QTest::newRow("disposal to the previous frame")
        << Gif(kScreen, {red, green, restoredGreen, {QRect(0, 0, 1, 1), "M", 10, 0}})
        << QList<QByteArray>{kAllRed,
                             "RRRRRR"
                             "RGGRRR"
                             "RGGRRR",
                             "RRRGGR"
                             "RGGGGR"
                             "RGGRRR",
                             "MRRRRR"
                             "RGGRRR"
                             "RGGRRR"}
        << std::vector<int>{100, 200, 100, 100};
}

void SpriteStripTest::framesAsShownSideBySide() {
    QFETCH(QByteArray, gif);
    QFETCH(QList<QByteArray>, shown);
    QFETCH(std::vector<int>, delays);

    // animated holds bytes for an animated file; stillPictureIsOneFrame shows it empty for a still
    // one.
    const DecodedPicture decoded = DecodePicture(gif, "gif");
    QVERIFY(decoded.ok);
    QVERIFY(!decoded.animated.isEmpty());
    const SpriteStrip strip = MakeSpriteStrip(decoded.animated, decoded.image);
    QVERIFY2(strip.ok, qPrintable(strip.error));
    QCOMPARE(strip.frameSize, kScreen);
    // Frames lie side by side at the logical screen's size, so three 6x3 frames make an 18x3
    // strip.
    QCOMPARE(strip.strip.size(), QSize(kScreen.width() * int(shown.size()), kScreen.height()));
    for (qsizetype frame = 0; frame < shown.size(); ++frame) {
        // Frame n is the screen-sized block that starts at x = n times the screen width.
        const QImage part =
            strip.strip.copy(QRect(QPoint(int(frame) * kScreen.width(), 0), kScreen));
        const QString difference = Difference(part, Shown(kScreen, shown[frame]));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("frame %1 %2").arg(frame).arg(difference)));
    }
    QCOMPARE(strip.delaysMs, delays);
}

void SpriteStripTest::frameSequenceFollowsTheDelays_data() {
    QTest::addColumn<std::vector<int>>("delays");
    QTest::addColumn<int>("tick");
    QTest::addColumn<std::vector<int>>("sequence");
    const std::vector<int> delays{100, 200, 500};
    // FrameSequence gives one frame index per tick, each frame for its delay divided by the tick
    // and rounded. At a 100 ms tick, 100, 200 and 500 ms give 1, 2 and 5 ticks.
    QTest::newRow("tick 100") << delays << 100 << std::vector<int>{0, 1, 1, 2, 2, 2, 2, 2};
    // 0.67, 1.33 and 3.33 ticks.
    QTest::newRow("tick 150") << delays << 150 << std::vector<int>{0, 1, 2, 2, 2};
    // 2.5, 5 and 12.5 ticks: halves round up.
    QTest::newRow("tick 40") << delays << 40 << std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2,
                                                                 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    // Shorter than half a tick still shows once.
    QTest::newRow("tick 1000") << delays << 1000 << std::vector<int>{0, 1, 2};
    // A tick of 0 is taken as 1 ms, so delays of 3 and 1 ms give three ticks of frame 0 and one of
    // frame 1.
    QTest::newRow("tick 0 counts as 1 ms")
        << std::vector<int>{3, 1} << 0 << std::vector<int>{0, 0, 0, 1};
    // A lone frame appears once whatever its delay, not seven times for 700 ms at a 100 ms tick.
    QTest::newRow("one frame shows once") << std::vector<int>{700} << 100 << std::vector<int>{0};
    // No frames give an empty sequence, not a failure.
    QTest::newRow("no frames") << std::vector<int>{} << 100 << std::vector<int>{};
}

void SpriteStripTest::frameSequenceFollowsTheDelays() {
    QFETCH(std::vector<int>, delays);
    QFETCH(int, tick);
    QFETCH(std::vector<int>, sequence);
    QCOMPARE(FrameSequence(delays, tick), sequence);
}

void SpriteStripTest::stillPictureIsOneFrame() {
    // A GIF holding a single image of 70 hundredths, which the loader treats as a still picture.
    const QByteArray gif = Gif(kScreen, {{QRect(0, 0, 6, 3), "RRRGGGBBBYYYKKKCCC", 70, 0}});
    const DecodedPicture decoded = DecodePicture(gif, "gif");
    QVERIFY(decoded.ok);
    QVERIFY(decoded.animated.isEmpty()); // a still picture, as the loader hands it out
    // The empty animated bytes and the raw GIF must both give the same one-frame strip from the
    // decoded image.
    for (const QByteArray& bytes : {decoded.animated, gif}) {
        const SpriteStrip strip = MakeSpriteStrip(bytes, decoded.image);
        QVERIFY2(strip.ok, qPrintable(strip.error));
        QCOMPARE(strip.strip.size(), kScreen);
        const QString difference = Difference(strip.strip, Shown(kScreen, "RRRGGGBBBYYYKKKCCC"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(strip.delaysMs.size(), std::size_t(1));
        // With its default tick, FrameSequence still shows the one frame once.
        QCOMPARE(FrameSequence(strip.delaysMs), std::vector<int>{0});
    }
    // With no bytes the delay falls back to 100 ms; with the file it is the frame's own 70
    // hundredths, 700 ms.
    QCOMPARE(MakeSpriteStrip({}, decoded.image).delaysMs, std::vector<int>{100});
    QCOMPARE(MakeSpriteStrip(gif, decoded.image).delaysMs, std::vector<int>{700});
}

void SpriteStripTest::stripOverTheMemoryCapIsRefused() {
    // 17 frames of 2048x2048 need 272 MiB, over the cap of 256; the first frame alone is 16.
    const QSize screen(2048, 2048);
    QList<GifFrame> frames;
    for (int i = 0; i < 17; ++i)
        frames.append({QRect(i, 0, 1, 1), "G", 10, 0});
    QImage first(screen, QImage::Format_ARGB32);
    first.fill(kColours[1]);
    // first is passed as the decoded image, at the full screen size, filled with red.
    const SpriteStrip refused = MakeSpriteStrip(Gif(screen, frames), first);
    QVERIFY(!refused.ok);
    QVERIFY(!refused.error.isEmpty());
    QVERIFY(refused.strip.isNull());

    // Three frames need 48 MiB and stay under the cap.
    frames.resize(3);
    const SpriteStrip fits = MakeSpriteStrip(Gif(screen, frames), first);
    QVERIFY2(fits.ok, qPrintable(fits.error));
    QCOMPARE(fits.strip.size(), QSize(3 * 2048, 2048));
}

QTEST_MAIN(SpriteStripTest)
#include "sprite_strip_test.moc"

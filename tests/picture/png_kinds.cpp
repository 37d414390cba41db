/*
 * Builds fixed test images, each made so its pixels call for one PNG colour type and bit depth,
 * plus a noisy photo-like scene. Generated fills an 8-bit image from a pixel function, Hue spreads
 * n colours over the hues, Scattered turns coordinates into irregular indices, and Wide writes
 * 16-bit samples directly. Each kind pairs its image with a PNG colour-type code (0 grey, 2 RGB, 3
 * palette, 4 grey with alpha, 6 RGBA) and a bit depth, then a third number that is -1 except for
 * the three kinds with a key or a palette transparency table.
 */
#include "png_kinds.h"

#include <QColor>
#include <cmath>

namespace {

// The pixel argument is a plain function pointer, so only lambdas without captures can be passed,
// and all of those below qualify.
QImage Generated(QSize size, QImage::Format format, QRgb (*pixel)(int x, int y)) {
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, pixel(x, y));
    return image;
}

// A colour for each of n indices, spread over the hues.
QRgb Hue(int index, int n, int alpha = 255) {
    // Hue goes from 0 to below 359 in steps of 359/n, and the value moves by 97 modulo 130, so
    // neighbours also differ in brightness; for n = 10, index 1 gets hue 35 and value 217, and
    // index 2 gets hue 71 and value 184.
    const QColor colour = QColor::fromHsv(index * 359 / n, 200, 120 + index * 97 % 130, alpha);
    return colour.rgba();
}

// An index without a pattern that deflate could find in the colours themselves.
int Scattered(int x, int y) {
    // Each coordinate is multiplied by a large odd constant, then an xor-shift and a multiply
    // spread nearby inputs apart; the result is 16 bits from the middle of the hash.
    quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return int(h >> 15 & 0xffff);
}

// Writes QRgba64 samples straight into the scan lines, so the values keep all 16 bits rather than
// passing through 8-bit colours.
QImage Wide(QSize size, bool grey, bool alpha) {
    QImage image(size, QImage::Format_RGBA64);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgba64*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Steps of 1001 never land on the multiples of 257 that 8 bits hold.
            const quint16 r = quint16(1 + (x * 40 + y) * 1001 % 65534);
            // For grey, all three channels equal r; otherwise green falls with y and blue grows
            // with x*y, both staying within 16 bits on a 48x32 image.
            const quint16 g = grey ? r : quint16(65535 - y * 997);
            const quint16 b = grey ? r : quint16(x * y * 31);
            // Alpha rises from 3 by 1000 per column, so every pixel is partly see-through when
            // alpha is asked for.
            row[x] = qRgba64(r, g, b, alpha ? quint16(x * 1000 + 3) : 65535);
        }
    }
    return image;
}

} // namespace

std::vector<PngKind> PngKinds() {
    // The formulas below rely on these bounds, for example x * 5 staying under 256.
    const QSize size(48, 32);
    std::vector<PngKind> kinds;
    // Many opaque colours: red up to 235, green up to 217, blue (x ^ y) * 3 up to 189.
    kinds.push_back({"opaque rgb",
                     Generated(size, QImage::Format_RGB32,
                               [](int x, int y) { return qRgb(x * 5, y * 7, (x ^ y) * 3); }),
                     2, 8, -1});
    // Alpha runs from 0 in the first column to 255 in the last.
    kinds.push_back(
        {"alpha gradient",
         Generated(size, QImage::Format_ARGB32,
                   [](int x, int y) { return qRgba(x * 5, 200 - y * 3, 90, x * 255 / 47); }),
         6, 8, -1});
    kinds.push_back({"palette with tRNS",
                     Generated(size, QImage::Format_ARGB32,
                               [](int x, int y) {
                                   // Cells 3 pixels wide and 4 high cycle through 40 colours, more
                                   // than 16, so the palette needs 8 bits; indices 0, 5, ..., 35
                                   // get alpha 60 to 200.
                                   const int index = (x / 3 + y / 4 * 16) % 40;
                                   // Every fifth colour is part see-through, one is invisible.
                                   return index == 7       ? qRgba(10, 20, 30, 0)
                                          : index % 5 == 0 ? Hue(index, 40, 60 + index * 4)
                                                           : Hue(index, 40);
                               }),
                     3, 8, 9});
    // Ten colours need 4-bit indices and three need 2-bit ones.
    kinds.push_back({"palette of 10",
                     Generated(size, QImage::Format_RGB32,
                               [](int x, int y) { return Hue(Scattered(x, y) % 10, 10); }),
                     3, 4, -1});
    kinds.push_back({"palette of 3",
                     Generated(size, QImage::Format_RGB32,
                               [](int x, int y) { return Hue(Scattered(x, y) % 3, 3); }),
                     3, 2, -1});
    kinds.push_back({"grey 8-bit",
                     Generated(size, QImage::Format_RGB32,
                               [](int x, int y) {
                                   // Levels wrap past 255, since x*5 + y*3 reaches 328 at the far
                                   // corner.
                                   const int v = (x * 5 + y * 3) % 256;
                                   return qRgb(v, v, v);
                               }),
                     0, 8, -1});
    kinds.push_back({"grey 4-bit with a key",
                     Generated(size, QImage::Format_ARGB32,
                               [](int x, int y) {
                                   // Fifteen levels from 0 to 238 in steps of 17, each exactly a
                                   // 4-bit grey; see-through pixels are white, a level no opaque
                                   // pixel uses, so one key can stand for them.
                                   const int v = (x + y) % 15 * 17;
                                   return (x + y) % 7 == 0 ? qRgba(255, 255, 255, 0)
                                                           : qRgb(v, v, v);
                               }),
                     0, 4, 2});
    kinds.push_back({"grey 1-bit",
                     Generated(size, QImage::Format_RGB32,
                               [](int x, int y) {
                                   // Black and white cells 3 wide and 2 high, so one bit per
                                   // sample is enough.
                                   return (x / 3 + y / 2) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                               }),
                     0, 1, -1});
    kinds.push_back({"grey and alpha",
                     Generated(size, QImage::Format_ARGB32,
                               [](int x, int y) {
                                   const int v = (x * 5 + y) % 256;
                                   // The alpha goes row by row from 0 to 248.
                                   return qRgba(v, v, v, y * 8);
                               }),
                     4, 8, -1});
    kinds.push_back({"rgb with a key",
                     Generated(size, QImage::Format_ARGB32,
                               [](int x, int y) {
                                   // Columns with x % 11 == 3 are see-through (1,2,3); no opaque
                                   // pixel has that colour, because its red x * 5 is never 1.
                                   return x % 11 == 3 ? qRgba(1, 2, 3, 0)
                                                      : qRgb(x * 5, y * 7, x * y % 256);
                               }),
                     2, 8, 6});
    // A key must stand for the see-through pixels alone, and for all of them.
    kinds.push_back({"see-through colour also opaque",
                     Generated(size, QImage::Format_ARGB32,
                               [](int x, int y) {
                                   // The next column shows the key's colour opaque, so a key would
                                   // hide it too, and a full alpha channel is needed.
                                   return x % 11 == 3   ? qRgba(1, 2, 3, 0)
                                          : x % 11 == 4 ? qRgb(1, 2, 3)
                                                        : qRgb(x * 5, y * 7, x * y % 256);
                               }),
                     6, 8, -1});
    kinds.push_back({"two see-through colours",
                     Generated(size, QImage::Format_ARGB32,
                               [](int x, int y) {
                                   // See-through pixels alternate blue 3 and 4 by row, two colours
                                   // that one key cannot both cover.
                                   return x % 11 == 3 ? qRgba(1, 2, 3 + y % 2, 0)
                                                      : qRgb(x * 5, y * 7, x * y % 256);
                               }),
                     6, 8, -1});
    // The 16-bit kinds come from Wide, whose samples need all 16 bits.
    kinds.push_back({"rgba 16-bit", Wide(size, false, true), 6, 16, -1});
    kinds.push_back({"rgb 16-bit", Wide(size, false, false), 2, 16, -1});
    kinds.push_back({"grey 16-bit", Wide(size, true, false), 0, 16, -1});
    // 16-bit storage of 8-bit samples, as a reader may hand out: written in 8 bits.
    kinds.push_back({"8-bit samples in RGBA64",
                     Generated(size, QImage::Format_ARGB32,
                               [](int x, int y) { return qRgba(x * 5, y * 7, 40, 255 - x); })
                         .convertToFormat(QImage::Format_RGBA64),
                     6, 8, -1});
    return kinds;
}

// A deterministic scene of gradients, edges and grain, unlike the flat synthetic kinds; the fixed
// seed gives the same pixels for the same size.
QImage PhotoLike(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // One linear congruential step per pixel; the top four bits, less 8, give a grain from
            // -8 to 7.
            noise = noise * 1664525u + 1013904223u;
            const int grain = int(noise >> 28) - 8;
            // Coordinates run from 0 to 1, so the shapes scale with the size, and the disc below
            // is an ellipse on an image that is not square.
            const double fx = double(x) / size.width();
            const double fy = double(y) / size.height();
            // A sky, a horizon and a lit round shape.
            double r = 90 + 120 * fy, g = 140 + 60 * fy, b = 230 - 90 * fy;
            // Below a wavy horizon near 60% of the height, the sky gives way to ground.
            if (fy > 0.6 + 0.05 * std::sin(fx * 12)) {
                r = 70 + 40 * std::sin(fx * 30 + fy * 9);
                g = 110 + 30 * std::cos(fx * 17);
                b = 50;
            }
            const double dx = fx - 0.3, dy = fy - 0.35;
            // The disc has a radius of about 0.14 around 0.3,0.35; light falls from 1.0 to 0.4
            // across its diagonal, so red runs from 200 down to 80, and 140 at the centre.
            if (dx * dx + dy * dy < 0.02) {
                const double light = 1 - (dx + dy + 0.2) * 1.5;
                r = 200 * light;
                g = 60 * light;
                b = 40 * light;
            }
            // Grain can push a channel below 0 or above 255, so each one is clamped.
            row[x] = qRgb(std::clamp(int(r) + grain, 0, 255), std::clamp(int(g) + grain, 0, 255),
                          std::clamp(int(b) + grain, 0, 255));
        }
    }
    return image;
}

// The optimiser's PNG files: lossless, in the colour type their pixels need, with nothing but
// the critical chunks and tRNS, and readable by libpng itself.
#include "png_kinds.h"
#include "png_optimizer.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <csetjmp>
#include <png.h>
#include <zlib.h>

namespace {

// One chunk as Chunks splits it: type holds the four type bytes and data the payload, without the
// length or the CRC.
struct Chunk {
    QByteArray type;
    QByteArray data;
};

// Reads the four bytes from at as an unsigned number, most significant byte first, as PNG stores
// lengths and CRCs; the caller keeps at + 4 within bytes. The bytes 00 00 01 0D give 269.
quint32 BigEndian(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | uchar(bytes[at + i]);
    return value;
}

// The file's chunks in order; fails the test on a bad signature, length or CRC.
QList<Chunk> Chunks(const QByteArray& png) {
    QList<Chunk> chunks;
    // The sniff vouches for the eight signature bytes, so the walk starts right after them at
    // offset 8.
    if (!SniffIsPng(png)) {
        QTest::qFail("no PNG signature", __FILE__, __LINE__);
        return chunks;
    }
    qsizetype at = 8;
    // Each chunk takes at least 12 bytes: four each for length, type and CRC. A length that runs
    // past the end stops the loop without reading it, and the check after the loop then reports
    // the leftover bytes.
    while (at + 12 <= png.size()) {
        const quint32 length = BigEndian(png, at);
        if (at + 12 + qsizetype(length) > png.size())
            break;
        // The CRC covers the type and the data but not the length, so typed takes both. For a
        // 13-byte IHDR that is 17 bytes from at + 4, with the CRC at at + 8 + 13.
        const QByteArray typed = png.mid(at + 4, 4 + length);
        const uLong crc =
            crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()));
        if (crc != BigEndian(png, at + 8 + length)) {
            QTest::qFail("bad chunk CRC", __FILE__, __LINE__);
            return chunks;
        }
        chunks.append({typed.left(4), typed.mid(4)});
        at += 12 + length;
    }
    // A file that ends exactly on a chunk boundary leaves at equal to the size; anything else is a
    // cut-off chunk or bytes after IEND.
    if (at != png.size())
        QTest::qFail("bytes after the chunks", __FILE__, __LINE__);
    return chunks;
}

// ok is set only after libpng has read every row and the end; OnWarning counts warnings into this
// struct through the error pointer.
struct LibpngRead {
    bool ok = false;
    int warnings = 0;
    QImage image; // RGBA64
};

// libpng's error callback must not return, so it jumps back to the setjmp in ReadWithLibpng, which
// frees the structs and reports failure.
void OnError(png_structp png, png_const_charp message) {
    qWarning("libpng error: %s", message);
    png_longjmp(png, 1);
}

// The error pointer is the LibpngRead that ReadWithLibpng handed to png_create_read_struct, so
// warnings land in the result the test requires to be zero.
void OnWarning(png_structp png, png_const_charp message) {
    qWarning("libpng warning: %s", message);
    ++static_cast<LibpngRead*>(png_get_error_ptr(png))->warnings;
}

// Reads the file with libpng's own reader, every kind expanded to 16-bit RGBA.
LibpngRead ReadWithLibpng(const QByteArray& bytes) {
    LibpngRead result;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &result, OnError, OnWarning);
    png_infop info = png_create_info_struct(png);
    // The read cursor. png_get_io_ptr hands it back on every read, so the lambda below needs no
    // captures and can convert to libpng's plain function pointer.
    struct Source {
        const QByteArray* bytes;
        qsizetype at;
    } source{&bytes, 0};
    std::vector<png_bytep> rows;
    // Every png_error, whether from libpng or from the read callback, lands here through the jump;
    // otherwise the structs are freed after png_read_end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        result.ok = false;
        return result;
    }
    // A read past the end raises an error rather than copying part of the data, so a truncated
    // file fails instead of being read with garbage.
    png_set_read_fn(png, &source, [](png_structp p, png_bytep out, png_size_t size) {
        auto* from = static_cast<Source*>(png_get_io_ptr(p));
        if (from->at + qsizetype(size) > from->bytes->size())
            png_error(p, "read past the end");
        memcpy(out, from->bytes->constData() + from->at, size);
        from->at += qsizetype(size);
    });
    // The transforms must be set after png_read_info and before png_read_update_info. Palette and
    // low-depth grey expand to 8 bits, with tRNS turned into alpha, then everything goes to 16
    // bits. Grey gains RGB, and kinds without alpha get an opaque 0xffff alpha after the colour,
    // so every colour type ends as four 16-bit samples.
    png_read_info(png, info);
    png_set_expand(png);
    png_set_expand_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xffff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const int width = int(png_get_image_width(png, info));
    const int height = int(png_get_image_height(png, info));
    // Four samples of two bytes make eight bytes a pixel. A width of 3 needs 24-byte rows, the
    // same size the RGBA64 scanlines have.
    if (png_get_rowbytes(png, info) != png_size_t(width) * 8)
        png_error(png, "not expanded to 16-bit RGBA");
    // libpng writes straight into the picture's scanlines through these row pointers, so no copy
    // follows.
    QImage image(width, height, QImage::Format_RGBA64);
    for (int y = 0; y < height; ++y)
        rows.push_back(image.scanLine(y));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // Rows come big-endian.
    for (int y = 0; y < height; ++y) {
        // Swapping the two bytes of each sample turns the file's byte order into the one the
        // quint16 samples of Format_RGBA64 are read in.
        auto* samples = reinterpret_cast<quint16*>(image.scanLine(y));
        for (int i = 0; i < width * 4; ++i)
            samples[i] = quint16(samples[i] >> 8 | samples[i] << 8);
    }
    result.ok = true;
    result.image = image;
    return result;
}

// Reads through Qt's PNG plugin with the format named rather than guessed; a file Qt cannot read
// gives a null picture.
QImage ReadWithQt(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

// The first pixel where two pictures differ, as text; empty when they are the same. With
// asShown, fully see-through pixels match whatever their colour.
QString Difference(const QImage& actual, const QImage& expected, bool asShown = false) {
    // The size is checked first, because the pixel loop reads the actual picture at every
    // coordinate of the expected one.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // Comparing the whole 64-bit value catches a change in any channel, and the hex form
            // shows all four 16-bit channels of both pixels.
            const QRgba64 a = actual.pixelColor(x, y).rgba64();
            const QRgba64 e = expected.pixelColor(x, y).rgba64();
            // The colour is ignored only when both sides are fully transparent; a transparent
            // pixel against an opaque one still differs.
            if (asShown && a.alpha() == 0 && e.alpha() == 0)
                continue;
            if (quint64(a) != quint64(e))
                return QStringLiteral("at %1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(quint64(a), 16, 16, QLatin1Char('0'))
                    .arg(quint64(e), 16, 16, QLatin1Char('0'));
        }
    return {};
}

// The source as a reader shows it: ARGB32, or RGBA64 for samples of more than 8 bits.
QImage Expected(const QImage& source, int bitDepth) {
    // A file of 8 bits a sample holds no more than ARGB32 does, so both sides are brought to that
    // before comparing; 16-bit files keep RGBA64.
    return source.convertToFormat(bitDepth == 16 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
}

// Lays a chunk out as PNG does: the big-endian length of the data, the type, the data, then the
// big-endian CRC of the type and data.
void AppendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type, 4) + data;
    for (int shift = 24; shift >= 0; shift -= 8)
        png += char(quint32(data.size()) >> shift & 0xff);
    png += typed;
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    for (int shift = 24; shift >= 0; shift -= 8)
        png += char(crc >> shift & 0xff);
}

// A palette picture whose rows after the first are x * (2y + 1) in the file's own palette
// order, a constant step each that the Sub filter turns into one repeated byte. The first row
// holds the colours shuffled, and the colours' values are shuffled against the file order, so
// neither of the optimiser's palette orders (as the colours first appear; commonest first, then
// by value) keeps a pattern in the other rows, and its file comes out larger.
QByteArray PaletteInStepOrder(QImage* image) {
    // A Fisher–Yates shuffle of 0..255 driven by a linear congruential generator. quint32
    // arithmetic wraps, so each seed gives the same order on every run and platform.
    const auto shuffled = [](quint32 state) {
        std::vector<int> values(256);
        for (int i = 0; i < 256; ++i)
            values[std::size_t(i)] = i;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            std::swap(values[std::size_t(i)], values[state % quint32(i + 1)]);
        }
        return values;
    };
    // Two seeds give two unrelated orders. values maps a palette index to the number its colour is
    // made from; firstRow fills the unfiltered first row.
    const std::vector<int> values = shuffled(7);
    const std::vector<int> firstRow = shuffled(11);
    const auto colour = [&](int index) {
        const int v = values[std::size_t(index)];
        // v alone sets the red channel and values is a permutation, so the 256 indices get 256
        // distinct colours.
        return qRgb(v, 255 - v, v * 7 % 256);
    };
    const int width = 256, height = 16;
    *image = QImage(width, height, QImage::Format_RGB32);
    QByteArray scanlines;
    for (int y = 0; y < height; ++y) {
        scanlines += char(y == 0 ? 0 : 1); // none, then Sub
        for (int x = 0; x < width; ++x) {
            // The step 2y + 1 is odd, so each row after the first visits every index once. For y =
            // 1 the indices run 0, 3, 6, …, and under Sub every byte after the first is 3, since
            // each index minus its left neighbour is 3 modulo 256.
            const int index = y == 0 ? firstRow[std::size_t(x)] : x * (2 * y + 1) % 256;
            image->setPixel(x, y, colour(index));
            // x = 0 has no left neighbour, so its Sub byte is the raw index, which is 0 in every
            // row after the first.
            scanlines += char(y == 0 ? index : x == 0 ? 0 : 2 * y + 1);
        }
    }
    // compressBound gives room for the worst case; compress2 then cuts size down to the bytes it
    // wrote, and level 9 makes the original as small as zlib makes it.
    uLongf size = compressBound(uLong(scanlines.size()));
    QByteArray compressed(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
              reinterpret_cast<const Bytef*>(scanlines.constData()), uLong(scanlines.size()), 9);
    compressed.truncate(qsizetype(size));

    // The eight-byte PNG signature. AppendChunk then adds each chunk's length and CRC.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The header's fixed bytes have to agree with the width, height and palette layout used above;
    // changing one side means changing the other.
    AppendChunk(png, "IHDR", QByteArray("\0\0\1\0\0\0\0\x10\x08\x03\0\0\0", 13));
    QByteArray palette;
    // PLTE lists the colours in index order, 0 to 255, which is the order the scanlines' bytes
    // refer to.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = colour(i);
        palette += char(qRed(c));
        palette += char(qGreen(c));
        palette += char(qBlue(c));
    }
    AppendChunk(png, "PLTE", palette);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace

// QTest runs each slot; a _data slot fills the rows that the slot of the same name fetches one at
// a time.
class PngOptimizerTest : public QObject {
    Q_OBJECT

private slots:
    void losslessInTheColourTypeThePixelsNeed_data();
    void losslessInTheColourTypeThePixelsNeed();
    void smallerOriginalPngIsKept_data();
    void smallerOriginalPngIsKept();
    void nullPictureFails();
    void sniffsTheSignature();
};

void PngOptimizerTest::losslessInTheColourTypeThePixelsNeed_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("colourType");
    QTest::addColumn<int>("bitDepth");
    QTest::addColumn<int>("transparencyLength");
    // One row per kind, named after the kind, so a failure says which kind of pixels broke.
    for (const PngKind& kind : PngKinds())
        QTest::newRow(kind.name) << kind.image << kind.colourType << kind.bitDepth
                                 << kind.transparencyLength;
}

void PngOptimizerTest::losslessInTheColourTypeThePixelsNeed() {
    QFETCH(QImage, image);
    QFETCH(int, colourType);
    QFETCH(int, bitDepth);
    QFETCH(int, transparencyLength);

    // No original is offered, so the result can only come from the optimiser's own encoding.
    const OptimizedPng result = OptimizePng(image, {}, false);
    QVERIFY(result.ok);
    QVERIFY(!result.copiedOriginal);

    const QList<Chunk> chunks = Chunks(result.bytes);
    QVERIFY(!chunks.isEmpty());
    QCOMPARE(chunks.front().type, QByteArray("IHDR"));
    QCOMPARE(chunks.back().type, QByteArray("IEND"));
    int transparency = -1;
    for (const Chunk& chunk : chunks) {
        // Only the critical chunks and tRNS may appear, and a failure names the stray chunk's
        // type. tRNS records its length; if it stays -1 the file has none, which is what the kinds
        // without transparency expect.
        QVERIFY2(QList<QByteArray>({"IHDR", "PLTE", "tRNS", "IDAT", "IEND"}).contains(chunk.type),
                 chunk.type.constData());
        if (chunk.type == "tRNS")
            transparency = int(chunk.data.size());
    }
    const QByteArray& header = chunks.front().data;
    // After width and height, IHDR's data holds the bit depth at byte 8, the colour type at 9 and
    // the interlace method at 12.
    QCOMPARE(int(uchar(header[9])), colourType);
    QCOMPARE(int(uchar(header[8])), bitDepth);
    QCOMPARE(transparency, transparencyLength);
    QCOMPARE(int(uchar(header[12])), 0); // not interlaced

    const QImage expected = Expected(image, bitDepth);
    // Qt's reader blanks the colour of a grey file's tRNS key, so it compares as shown; libpng
    // below holds every colour to the original.
    const QString byQt = Difference(Expected(ReadWithQt(result.bytes), bitDepth), expected, true);
    QVERIFY2(byQt.isEmpty(), qPrintable(byQt));

    // libpng reads the same bytes a second way, and any warning counts as a failure, not only
    // errors.
    const LibpngRead libpng = ReadWithLibpng(result.bytes);
    QVERIFY(libpng.ok);
    QCOMPARE(libpng.warnings, 0);
    // Both sides are at 16 bits a channel, the form in which ReadWithLibpng delivers every file.
    const QString byLibpng =
        Difference(libpng.image, expected.convertToFormat(QImage::Format_RGBA64));
    QVERIFY2(byLibpng.isEmpty(), qPrintable(byLibpng));
}

void PngOptimizerTest::smallerOriginalPngIsKept_data() {
    QImage image;
    // The original is built by hand, so Qt must first read it back as the same picture before the
    // rows below can rely on it.
    const QByteArray original = PaletteInStepOrder(&image);
    QVERIFY(!original.isEmpty());
    QVERIFY(
        Difference(ReadWithQt(original).convertToFormat(QImage::Format_ARGB32), image).isEmpty());
    QByteArray notPng = original;
    // Changing the second byte breaks the signature but keeps the size, so only the sniff tells
    // this original apart from the first.
    notPng[1] = 'X';

    QTest::addColumn<QImage>("image");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<bool>("originalIsPng");
    QTest::addColumn<bool>("copied");
    // An original is kept only when the caller says it is a PNG, its signature agrees and it is
    // smaller than the optimiser's file. Each of the next three rows breaks one of these.
    QTest::newRow("smaller PNG") << image << original << true << true;
    QTest::newRow("smaller PNG not said to be one") << image << original << false << false;
    QTest::newRow("smaller file without the signature") << image << notPng << true << false;
    // The optimiser's own file is no smaller than what it makes again.
    QTest::newRow("no smaller") << PngKinds().front().image
                                << OptimizePng(PngKinds().front().image, {}, false).bytes << true
                                << false;
}

void PngOptimizerTest::smallerOriginalPngIsKept() {
    QFETCH(QImage, image);
    QFETCH(QByteArray, original);
    QFETCH(bool, originalIsPng);
    QFETCH(bool, copied);

    const OptimizedPng result = OptimizePng(image, original, originalIsPng);
    QVERIFY(result.ok);
    QCOMPARE(result.copiedOriginal, copied);
    // A kept original must be the caller's bytes exactly. Otherwise the optimiser's own file must
    // still be a PNG of the same pixels.
    if (copied) {
        QCOMPARE(result.bytes, original);
    } else {
        QVERIFY(SniffIsPng(result.bytes));
        const QString difference =
            Difference(ReadWithQt(result.bytes).convertToFormat(QImage::Format_ARGB32),
                       image.convertToFormat(QImage::Format_ARGB32));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void PngOptimizerTest::nullPictureFails() {
    // Even an original offered as a PNG is not returned for a null picture: the result fails and
    // holds no bytes.
    const OptimizedPng result = OptimizePng(QImage(), QByteArray("\x89PNG\r\n\x1a\n", 8), true);
    QVERIFY(!result.ok);
    QVERIFY(result.bytes.isEmpty());
}

void PngOptimizerTest::sniffsTheSignature() {
    // Only the eight signature bytes matter. Trailing bytes pass, seven bytes fail, and a file
    // whose fifth byte is changed fails.
    QVERIFY(SniffIsPng(QByteArray("\x89PNG\r\n\x1a\nrest", 12)));
    QVERIFY(!SniffIsPng(QByteArray("\x89PNG\r\n\x1a", 7)));
    QVERIFY(!SniffIsPng(QByteArray("\x89PNG\n\x1a\n\n", 8)));
    QVERIFY(!SniffIsPng(QByteArray()));
}

QTEST_MAIN(PngOptimizerTest)
#include "png_optimizer_test.moc"

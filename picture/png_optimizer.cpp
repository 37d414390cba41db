/*
 * Re-encodes a decoded picture as a small lossless PNG. OptimizePng reads the pixels as ARGB32, or
 * as RGBA64 when some sample needs 16 bits, and lists the colour types and depths that hold them
 * exactly. For each candidate, RawRows packs the rows and Filtered filters them seven ways. Every
 * pair is ranked by QuickDeflatedSize plus the PLTE and tRNS bytes. Only the winning scanlines go
 * through Deflate, and Assemble wraps them with IHDR, PLTE and tRNS when needed, IDAT and IEND; an
 * original PNG that is still smaller is returned instead.
 */
#include "png_optimizer.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>
#include <zlib.h>
#include <zopfli/zlib_container.h>

namespace {

// The array also ends in a NUL, so every use passes the length 8 explicitly.
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

// PNG's colour type codes, as written into IHDR.
enum ColourType { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

// How the pixels are written. Samples come from an ARGB32 picture for 8 bits and below, from an
// RGBA64 one for 16 bits.
struct Encoding {
    int colourType = kRgba;
    int depth = 8;
    std::vector<QRgb> palette; // see-through entries first, so that tRNS is shortest
    int paletteAlphas = 0;     // how many leading entries are not opaque
    bool keyed = false;        // one fully see-through colour, named in tRNS
    QRgba64 key{};             // that colour in the picture's samples (16 bits or 8)
};

// Samples per pixel; grey and palette both have one.
int Channels(int colourType) {
    switch (colourType) {
    case kRgb:
        return 3;
    case kGreyAlpha:
        return 2;
    case kRgba:
        return 4;
    default:
        return 1;
    }
}

// Bytes in one unfiltered row, rounded up to whole bytes: width 5 with a 2-bit palette is 10 bits,
// so 2 bytes; width 5 RGBA at 16 bits is 40 bytes.
qsizetype RowBytes(int width, const Encoding& encoding) {
    return (qsizetype(width) * Channels(encoding.colourType) * encoding.depth + 7) / 8;
}

// The byte distance the filters predict across.
int FilterUnit(const Encoding& encoding) {
    // Below 8 bits a pixel is only part of a byte, so prediction steps one byte back and max gives
    // 1; RGBA gives 4 at 8 bits and 8 at 16 bits.
    return std::max(1, Channels(encoding.colourType) * encoding.depth / 8);
}

// Formats whose samples may carry more than 8 bits. These are read as RGBA64 first so that nothing
// is lost before FitsEightBits decides the depth.
bool HasWideSamples(QImage::Format format) {
    switch (format) {
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        return true;
    default:
        return false;
    }
}

// Packs samples of depth bits, most significant first, as PNG rows do.
class BitPacker {
public:
    BitPacker(uchar* out, int depth) : out_(out), depth_(depth) {}
    // Depths 8 and 16 write whole bytes, 16 with the high byte first. Below 8 bits, values are
    // shifted in unmasked, so the caller must keep them under 1 << depth. Example at depth 2:
    // putting 1, 2, 3, 0 gives the bits 01 10 11 00, and the byte 0x6C is written once 8 bits have
    // gathered.
    void put(unsigned value) {
        if (depth_ == 8) {
            *out_++ = uchar(value);
            return;
        }
        if (depth_ == 16) {
            *out_++ = uchar(value >> 8);
            *out_++ = uchar(value);
            return;
        }
        bits_ = bits_ << depth_ | value;
        count_ += depth_;
        if (count_ == 8) {
            *out_++ = uchar(bits_);
            bits_ = 0;
            count_ = 0;
        }
    }
    // Pads a partly filled byte with zero bits on the right: after 1, 2, 3 at depth 2, the bits
    // 0b011011 become 0x6C. Each row must end with this call so the next row starts on a byte.
    void finish() {
        if (count_ > 0)
            *out_++ = uchar(bits_ << (8 - count_));
        bits_ = 0;
        count_ = 0;
    }

private:
    uchar* out_;
    int depth_;
    unsigned bits_ = 0;
    int count_ = 0;
};

// Lays the pixels out as PNG rows with no filter bytes. Palette pixels are looked up by exact ARGB
// value, so every pixel colour must be in the palette; EightBitEncodings ensures this by building
// the palette from the pixels. For 16-bit grey types the red sample is taken as the grey.
QByteArray RawRows(const QImage& image, const Encoding& encoding) {
    const qsizetype rowBytes = RowBytes(image.width(), encoding);
    QByteArray raw(rowBytes * image.height(), Qt::Uninitialized);
    QHash<QRgb, int> indexOf;
    for (std::size_t i = 0; i < encoding.palette.size(); ++i)
        indexOf.insert(encoding.palette[i], int(i));
    // Example: at depth 4 the shift is 4, so grey 0x77 is written as 7. Because fits4 guarantees
    // multiples of 17, the decoder's scaling gives back exactly 0x77.
    const int shift = 8 - encoding.depth; // grey below 8 bits keeps the top bits
    for (int y = 0; y < image.height(); ++y) {
        // Each row starts at y * rowBytes with a fresh packer, so bits never run across rows.
        BitPacker out(reinterpret_cast<uchar*>(raw.data()) + y * rowBytes, encoding.depth);
        if (encoding.depth == 16) {
            const auto* row = reinterpret_cast<const QRgba64*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgba64 p = row[x];
                // For grey types red stands for the grey level; the grey check in WideEncoding
                // made green and blue equal to it.
                out.put(p.red());
                if (encoding.colourType == kRgb || encoding.colourType == kRgba) {
                    out.put(p.green());
                    out.put(p.blue());
                }
                if (encoding.colourType == kGreyAlpha || encoding.colourType == kRgba)
                    out.put(p.alpha());
            }
            continue;
        }
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            switch (encoding.colourType) {
            case kPalette:
                out.put(unsigned(indexOf.value(p)));
                break;
            case kGrey:
                out.put(unsigned(qRed(p)) >> shift);
                break;
            case kGreyAlpha:
                // Grey with alpha is only chosen at depth 8 here.
                out.put(qRed(p));
                out.put(qAlpha(p));
                break;
            default:
                out.put(qRed(p));
                out.put(qGreen(p));
                out.put(qBlue(p));
                if (encoding.colourType == kRgba)
                    out.put(qAlpha(p));
            }
        }
        out.finish();
    }
    return raw;
}

// PNG's Paeth predictor picks whichever of left, above and upper-left is closest to left + above -
// upper-left, with ties going to left and then to above. Example: a 10, b 20, c 15 gives p 15 and
// distances 5, 5 and 0, so c.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Applies PNG filter type 0 to 4 to one row, writing into out. a is the byte one unit back in this
// row, b the byte above, and c the byte above and one unit back. Any missing one counts as 0;
// above is null on the first row. The subtraction wraps modulo 256 as PNG requires. Average halves
// with integer division: a 7 and b 10 predict 8.
void FilterRow(int type, const uchar* row, const uchar* above, qsizetype size, int unit,
               uchar* out) {
    for (qsizetype i = 0; i < size; ++i) {
        const int a = i >= unit ? row[i - unit] : 0;
        const int b = above ? above[i] : 0;
        const int c = above && i >= unit ? above[i - unit] : 0;
        int predicted = 0;
        switch (type) {
        case 1:
            predicted = a;
            break;
        case 2:
            predicted = b;
            break;
        case 3:
            predicted = (a + b) / 2;
            break;
        case 4:
            predicted = Paeth(a, b, c);
            break;
        default:
            break;
        }
        out[i] = uchar(row[i] - predicted);
    }
}

// A filter per row: the one whose bytes sum smallest as signed, or the one whose bytes have the
// least entropy.
constexpr int kMinimumSum = 5;
constexpr int kMinimumEntropy = 6;

// Shannon information of the bytes in bits, the sum of count times -log2 of its share. A row of
// one repeated byte scores 0; 256 bytes holding each value once score 2048.
double Entropy(const std::vector<uchar>& bytes) {
    int counts[256] = {};
    for (const uchar byte : bytes)
        ++counts[byte];
    double bits = 0;
    const double total = double(bytes.size());
    for (const int count : counts)
        if (count > 0)
            bits -= count * std::log2(count / total);
    return bits;
}

// The scanlines with their filter bytes: every row with one filter type, or kMinimumSum.
QByteArray Filtered(const QByteArray& raw, qsizetype rowBytes, int height, int unit, int strategy) {
    // Each output row is one filter type byte followed by rowBytes filtered bytes.
    QByteArray out((rowBytes + 1) * height, Qt::Uninitialized);
    std::vector<uchar> trial(rowBytes);
    const auto* rows = reinterpret_cast<const uchar*>(raw.constData());
    for (int y = 0; y < height; ++y) {
        const uchar* row = rows + y * rowBytes;
        // Prediction always uses the unfiltered row above from raw, never the filtered output.
        const uchar* above = y > 0 ? row - rowBytes : nullptr;
        auto* target = reinterpret_cast<uchar*>(out.data()) + y * (rowBytes + 1);
        int type = strategy;
        // Both adaptive strategies try types 0 to 4 on the row and keep the lowest score. Only a
        // strictly smaller score replaces the best, so ties keep the earlier type.
        if (strategy == kMinimumSum || strategy == kMinimumEntropy) {
            double best = 0;
            for (int candidate = 0; candidate < 5; ++candidate) {
                FilterRow(candidate, row, above, rowBytes, unit, trial.data());
                double sum = 0;
                if (strategy == kMinimumEntropy)
                    sum = Entropy(trial);
                else
                    for (const uchar byte : trial)
                        sum += std::abs(int(static_cast<signed char>(byte)));
                if (candidate == 0 || sum < best) {
                    best = sum;
                    type = candidate;
                }
            }
        }
        target[0] = uchar(type);
        FilterRow(type, row, above, rowBytes, unit, target + 1);
    }
    return out;
}

// Past this much image data Zopfli would take seconds (about 2.5 s a megabyte of photograph at
// one iteration here), so zlib's best level takes its place.
constexpr qsizetype kZopfliLimit = qsizetype(1) << 20;

// Writes into a buffer of compressBound size, then trims it to the real length. A failure returns
// empty, which every caller checks.
QByteArray Zlib(const QByteArray& data, int level) {
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()),
                  level) != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

// A quick estimate of how well scanlines deflate. On large pictures eight pieces spread over
// them, each longer than deflate's window, stand for the whole, so ranking costs the same
// however large the picture.
qsizetype QuickDeflatedSize(const QByteArray& scanlines) {
    // Up to the Zopfli limit the whole data is deflated at level 6.
    if (scanlines.size() <= kZopfliLimit) {
        const QByteArray packed = Zlib(scanlines, 6);
        return packed.isEmpty() ? scanlines.size() : packed.size();
    }
    constexpr qsizetype kPiece = 64 << 10;
    constexpr int kPieces = 8;
    // Example: 8 MiB of scanlines gives a 1 MiB stride. A 64 KiB piece from the start of each
    // stride, 512 KiB in all, is deflated, and its ratio is scaled back to 8 MiB. The result only
    // ranks candidates against each other.
    const qsizetype stride = scanlines.size() / kPieces;
    QByteArray sample;
    for (int piece = 0; piece < kPieces; ++piece)
        sample += QByteArrayView(scanlines).sliced(piece * stride, std::min(kPiece, stride));
    const QByteArray packed = Zlib(sample, 6);
    const double ratio = packed.isEmpty() ? 1.0 : double(packed.size()) / double(sample.size());
    return qsizetype(ratio * double(scanlines.size()));
}

// The final compression of the winning scanlines. Past kZopfliLimit it uses zlib level 9; below
// that, Zopfli's zlib container, with less effort as the size grows.
QByteArray Deflate(const QByteArray& data) {
    if (data.size() > kZopfliLimit)
        return Zlib(data, 9);
    ZopfliOptions options;
    ZopfliInitOptions(&options);
    // More iterations and block splitting buy a percent or two on small pictures; on larger
    // ones they cost seconds. Splitting alone costs this Zopfli a tenth of a second or more on
    // even a small noisy picture, so it is held to a few blocks.
    const bool small = data.size() <= (64 << 10);
    // Example: 100 KiB of scanlines is over 64 KiB and under 256 KiB, so Zopfli runs 5 iterations
    // without block splitting.
    options.numiterations = small ? 15 : data.size() <= (256 << 10) ? 5 : 1;
    options.blocksplitting = small;
    options.blocksplittingmax = 3;
    unsigned char* out = nullptr;
    size_t outSize = 0;
    ZopfliZlibCompress(&options, reinterpret_cast<const unsigned char*>(data.constData()),
                       size_t(data.size()), &out, &outSize);
    // Copied into the result before Zopfli's buffer is released with std::free.
    QByteArray result(reinterpret_cast<const char*>(out), qsizetype(outSize));
    std::free(out);
    return result;
}

// Writes the low size bytes of value, most significant first: value 0x0102 with size 2 gives 01
// 02.
void AppendBigEndian(QByteArray& bytes, quint32 value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        bytes += char(value >> shift & 0xff);
}

// A chunk is a four-byte data length, the type, the data, then a CRC-32. The CRC covers the type
// and data but not the length, which is why start is taken after the length is written.
void AppendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    AppendBigEndian(png, quint32(data.size()), 4);
    const qsizetype start = png.size();
    png.append(type, 4);
    png += data;
    const uLong crc =
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(png.constData() + start),
              uInt(png.size() - start));
    AppendBigEndian(png, quint32(crc), 4);
}

// RGB triples in palette order, matching the indices RawRows writes; alpha goes to tRNS.
QByteArray PaletteChunk(const Encoding& encoding) {
    QByteArray data;
    for (const QRgb colour : encoding.palette) {
        data += char(qRed(colour));
        data += char(qGreen(colour));
        data += char(qBlue(colour));
    }
    return data;
}

// For a palette this is one alpha per leading see-through entry, with later entries implied
// opaque. For a keyed grey or RGB picture it is the key colour as 2-byte samples. An empty result
// means no tRNS chunk.
QByteArray TransparencyChunk(const Encoding& encoding) {
    QByteArray data;
    if (encoding.colourType == kPalette) {
        for (int i = 0; i < encoding.paletteAlphas; ++i)
            data += char(qAlpha(encoding.palette[std::size_t(i)]));
    } else if (encoding.keyed) {
        // Below 8 bits the grey key is scaled down the same way RawRows scales grey: key 0xFF at
        // depth 1 becomes 1. RGB only occurs at depth 8 or 16, so green and blue need no shift.
        const int shift = encoding.depth < 8 ? 8 - encoding.depth : 0;
        AppendBigEndian(data, encoding.key.red() >> shift, 2);
        if (encoding.colourType == kRgb) {
            AppendBigEndian(data, encoding.key.green(), 2);
            AppendBigEndian(data, encoding.key.blue(), 2);
        }
    }
    return data;
}

// What PLTE and tRNS add to the file.
qsizetype ChunkOverhead(const Encoding& encoding) {
    // Each chunk costs 12 bytes for length, type and CRC plus its data. IHDR and IEND are the same
    // for every candidate, so they are left out.
    qsizetype bytes = 0;
    if (encoding.colourType == kPalette)
        bytes += 12 + 3 * qsizetype(encoding.palette.size());
    const qsizetype transparency = TransparencyChunk(encoding).size();
    if (transparency > 0)
        bytes += 12 + transparency;
    return bytes;
}

// The chunks go in the order PNG requires: signature, IHDR, PLTE before tRNS, then a single IDAT
// and IEND.
QByteArray Assemble(QSize size, const Encoding& encoding, const QByteArray& compressed) {
    QByteArray png(kSignature, 8);
    QByteArray header;
    AppendBigEndian(header, quint32(size.width()), 4);
    AppendBigEndian(header, quint32(size.height()), 4);
    header += char(encoding.depth);
    header += char(encoding.colourType);
    header += QByteArray(3, '\0'); // deflate, adaptive filtering, not interlaced
    AppendChunk(png, "IHDR", header);
    if (encoding.colourType == kPalette)
        AppendChunk(png, "PLTE", PaletteChunk(encoding));
    const QByteArray transparency = TransparencyChunk(encoding);
    if (!transparency.isEmpty())
        AppendChunk(png, "tRNS", transparency);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

// The encodings an 8-bit ARGB32 picture can be written in without loss, likeliest first.
std::vector<Encoding> EightBitEncodings(const QImage& image) {
    // One pass gathers what the pixels allow: whether all are grey, opaque, or only fully clear or
    // fully opaque; whether grey levels fit 1, 2 or 4 bits; whether every clear pixel shares one
    // colour; and up to 256 distinct colours in first-seen order.
    bool grey = true;
    bool opaque = true;
    bool binaryAlpha = true;
    bool fits1 = true, fits2 = true, fits4 = true;
    bool keyable = true;
    bool haveKey = false;
    QRgb key = 0;
    QHash<QRgb, int> counts;
    std::vector<QRgb> order; // first appearance, for a stable palette order
    bool fewColours = true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            const int r = qRed(p);
            const int a = qAlpha(p);
            grey = grey && r == qGreen(p) && r == qBlue(p);
            // A level fits depth d when it is a multiple of 255 / (2^d - 1): 255, 85 and 17 for
            // depths 1, 2 and 4. Example: 0x88 is 8 x 17, so it fits 4 bits but not 2. These flags
            // test red only and are used only when the picture is grey.
            fits1 = fits1 && r % 255 == 0;
            fits2 = fits2 && r % 85 == 0;
            fits4 = fits4 && r % 17 == 0;
            opaque = opaque && a == 255;
            binaryAlpha = binaryAlpha && (a == 0 || a == 255);
            if (a == 0) {
                if (!haveKey) {
                    haveKey = true;
                    key = p;
                } else if (p != key) {
                    keyable = false;
                }
            }
            if (fewColours) {
                int& count = counts[p];
                if (count++ == 0) {
                    order.push_back(p);
                    // Counting stops once a 257th colour appears, and then no palette encoding is
                    // offered.
                    fewColours = order.size() <= 256;
                }
            }
        }
    }
    // A key needs at least one clear pixel, no partly clear pixel, and the same colour for every
    // clear pixel.
    keyable = keyable && haveKey && binaryAlpha;
    if (keyable) {
        // The key must not stand for an opaque pixel too.
        const QRgb opaqueKey = key | 0xff000000u;
        for (int y = 0; y < image.height() && keyable; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            keyable = std::find(row, row + image.width(), opaqueKey) == row + image.width();
        }
    }

    std::vector<Encoding> encodings;
    // A grey picture is written as plain grey when it is opaque or a key covers its alpha;
    // otherwise it uses grey with alpha at 8 bits.
    if (grey && (opaque || keyable)) {
        Encoding encoding;
        encoding.colourType = kGrey;
        encoding.depth = fits1 ? 1 : fits2 ? 2 : fits4 ? 4 : 8;
        encoding.keyed = keyable;
        // The key's 8-bit values are stored in QRgba64's 16-bit fields, matching the 8-bit samples
        // RawRows writes.
        encoding.key = qRgba64(qRed(key), qGreen(key), qBlue(key), 0);
        encodings.push_back(encoding);
    } else if (grey) {
        Encoding encoding;
        encoding.colourType = kGreyAlpha;
        encodings.push_back(encoding);
    }
    if (fewColours) {
        // See-through entries first keeps tRNS shortest. Within each group two orders: as the
        // colours first appear, which keeps runs and steps of the picture in its indices, and
        // commonest first.
        const auto seeThroughFirst = [](QRgb a, QRgb b) {
            return (qAlpha(a) < 255) > (qAlpha(b) < 255);
        };
        Encoding encoding;
        encoding.colourType = kPalette;
        encoding.palette = order;
        std::stable_sort(encoding.palette.begin(), encoding.palette.end(), seeThroughFirst);
        encoding.paletteAlphas = int(std::count_if(encoding.palette.begin(), encoding.palette.end(),
                                                   [](QRgb c) { return qAlpha(c) < 255; }));
        const std::size_t n = encoding.palette.size();
        // Depth follows from the entry count: 3 colours need 2 bits, 17 need 8.
        encoding.depth = n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
        encodings.push_back(encoding);
        std::stable_sort(encoding.palette.begin(), encoding.palette.end(), [&](QRgb a, QRgb b) {
            if (seeThroughFirst(a, b) || seeThroughFirst(b, a))
                return seeThroughFirst(a, b);
            const int aCount = counts.value(a);
            const int bCount = counts.value(b);
            if (aCount != bCount)
                return aCount > bCount;
            return a < b;
        });
        // The commonest-first order is only added when it differs from first-seen order, so the
        // same palette is never ranked twice.
        if (encoding.palette != encodings.back().palette)
            encodings.push_back(encoding);
    }
    // A colour picture always gets RGB or RGBA as a fallback; a grey one does not need it.
    if (!grey) {
        Encoding encoding;
        encoding.colourType = opaque || keyable ? kRgb : kRgba;
        encoding.keyed = keyable;
        encoding.key = qRgba64(qRed(key), qGreen(key), qBlue(key), 0);
        encodings.push_back(encoding);
    }
    return encodings;
}

// The one encoding of an RGBA64 picture whose samples need 16 bits.
Encoding WideEncoding(const QImage& image) {
    // Runs the same checks as EightBitEncodings at 16 bits and yields one encoding, since palettes
    // and smaller depths cannot hold these samples.
    bool grey = true;
    bool opaque = true;
    bool binaryAlpha = true;
    bool keyable = true;
    bool haveKey = false;
    QRgba64 key{};
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgba64*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgba64 p = row[x];
            grey = grey && p.red() == p.green() && p.red() == p.blue();
            opaque = opaque && p.alpha() == 65535;
            binaryAlpha = binaryAlpha && (p.alpha() == 0 || p.alpha() == 65535);
            if (p.alpha() == 0) {
                if (!haveKey) {
                    haveKey = true;
                    key = p;
                } else if (quint64(p) != quint64(key)) {
                    keyable = false;
                }
            }
        }
    }
    keyable = keyable && haveKey && binaryAlpha;
    if (keyable) {
        QRgba64 opaqueKey = key;
        opaqueKey.setAlpha(65535);
        for (int y = 0; y < image.height() && keyable; ++y) {
            const auto* row = reinterpret_cast<const QRgba64*>(image.constScanLine(y));
            for (int x = 0; x < image.width() && keyable; ++x)
                keyable = quint64(row[x]) != quint64(opaqueKey);
        }
    }
    Encoding encoding;
    encoding.depth = 16;
    encoding.keyed = keyable && !opaque;
    encoding.key = key;
    if (grey)
        encoding.colourType = opaque || keyable ? kGrey : kGreyAlpha;
    else
        encoding.colourType = opaque || keyable ? kRgb : kRgba;
    return encoding;
}

// True when every sample is a multiple of 257, meaning an 8-bit value v stored as v x 257, so the
// 8-bit encodings lose nothing. Example: 0x8080 is 128 x 257.
bool FitsEightBits(const QImage& wide) {
    for (int y = 0; y < wide.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgba64*>(wide.constScanLine(y));
        for (int x = 0; x < wide.width(); ++x) {
            const QRgba64 p = row[x];
            if (p.red() % 257 || p.green() % 257 || p.blue() % 257 || p.alpha() % 257)
                return false;
        }
    }
    return true;
}

} // namespace

// Only the eight signature bytes are compared.
bool SniffIsPng(const QByteArray& bytes) {
    return bytes.startsWith(QByteArray::fromRawData(kSignature, 8));
}

OptimizedPng OptimizePng(const QImage& decoded, const QByteArray& originalFileBytes,
                         bool originalIsPng) {
    OptimizedPng result;
    if (decoded.isNull())
        return result;

    QImage pixels;
    std::vector<Encoding> encodings;
    // Wide formats are read at 16 bits first. The 16-bit encoding is used only if some sample is
    // not an 8-bit value times 257; otherwise pixels is cleared and the ARGB32 path below runs.
    if (HasWideSamples(decoded.format())) {
        pixels = decoded.convertToFormat(QImage::Format_RGBA64);
        if (FitsEightBits(pixels))
            pixels = QImage(); // 16-bit storage of 8-bit samples
        else
            encodings.push_back(WideEncoding(pixels));
    }
    if (encodings.empty()) {
        pixels = decoded.convertToFormat(QImage::Format_ARGB32);
        encodings = EightBitEncodings(pixels);
    }
    if (pixels.isNull())
        return result;

    // Rank every encoding and filter by a quick deflate; only the winner gets Zopfli's time.
    const Encoding* best = nullptr;
    QByteArray bestScanlines;
    qsizetype bestSize = 0;
    for (const Encoding& encoding : encodings) {
        const qsizetype rowBytes = RowBytes(pixels.width(), encoding);
        const QByteArray raw = RawRows(pixels, encoding);
        // Strategies 0 to 4 apply one filter type to every row, while 5 and 6 choose per row. Each
        // estimate includes PLTE and tRNS, so a palette pays for its table. Only a strictly
        // smaller size wins, so ties keep the earlier candidate.
        for (const int strategy : {0, 1, 2, 3, 4, kMinimumSum, kMinimumEntropy}) {
            QByteArray scanlines =
                Filtered(raw, rowBytes, pixels.height(), FilterUnit(encoding), strategy);
            const qsizetype size = QuickDeflatedSize(scanlines) + ChunkOverhead(encoding);
            if (!best || size < bestSize) {
                // best points into encodings, which is not changed after this, so the pointer
                // stays valid through Assemble.
                best = &encoding;
                bestSize = size;
                bestScanlines = std::move(scanlines);
            }
        }
    }
    // The slow compression runs once, on the winning scanlines. An empty result means it failed,
    // and ok stays false.
    const QByteArray compressed = Deflate(bestScanlines);
    if (compressed.isEmpty())
        return result;

    result.ok = true;
    result.bytes = Assemble(pixels.size(), *best, compressed);
    // The original is kept only when it starts with the PNG signature and is strictly smaller. At
    // equal size the re-encoded file is returned.
    if (originalIsPng && SniffIsPng(originalFileBytes) &&
        originalFileBytes.size() < result.bytes.size()) {
        result.bytes = originalFileBytes;
        result.copiedOriginal = true;
    }
    return result;
}

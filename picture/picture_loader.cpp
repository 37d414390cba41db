#include "picture_loader.h"

#include "jpeg_decoder.h"
#include "metafile_decoder.h"
#include "path_rules.h"
#include "picture_memory.h"
#include "regular_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

using Clock = std::chrono::steady_clock;

void ApplyDecodeLimit() {
    static const bool applied = [] {
        QImageReader::setAllocationLimit(int(kDecodeLimitBytes >> 20));
        return true;
    }();
    (void)applied;
}

// The format is the extension's alone: a PNG named .jpg must fail, not be sniffed.
void FixFormat(QImageReader& reader) {
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
}

// No picture file of a phone game comes near this; a file that holds more is refused, whatever
// size it reports.
constexpr qint64 kMaxFileBytes = qint64(256) * 1024 * 1024;

std::atomic<void (*)(const QString&)> beforeOpenHook{nullptr};

bool ReadFile(const QString& path, QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    // A look by name first spares opening a device, which for some has effects of its own.
    struct stat named {};
    if (::stat(name.constData(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    if (auto* hook = beforeOpenHook.load())
        hook(path);
    // What counts is what was opened: a named pipe put in the file's place since is refused.
    const RegularFile file = OpenRegularFile(name.constData());
    int error = 0;
    if (!file.descriptor.valid() || ReadWhole(file, kMaxFileBytes, bytes, error) != ReadEnd::Whole)
        return false;
    bytes.squeeze();
    return true;
}

// Little-endian fields of a file's header; 0 beyond its end.
quint32 Field(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | (at + i < bytes.size() ? quint8(bytes[at + i]) : 0u);
    return value;
}

// Whether run-length coded rows from at reach their end before the data does.
bool RunsComplete(const QByteArray& bytes, qint64 at, qint64 rows, bool fourBits) {
    qint64 row = 0;
    while (row < rows) {
        if (at + 2 > bytes.size())
            return false;
        const quint8 count = quint8(bytes[at]);
        const quint8 code = quint8(bytes[at + 1]);
        at += 2;
        if (count != 0)
            continue; // a run of one value
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true; // end of the bitmap
        } else if (code == 2) {
            if (at + 2 > bytes.size())
                return false;
            // Qt's reader stops a jump at the last row, which then still needs its end.
            row = std::min(row + quint8(bytes[at + 1]), rows - 1);
            at += 2;
        } else {
            const qint64 dataBytes = fourBits ? (code + 1) / 2 : code;
            at += (dataBytes + 1) / 2 * 2; // padded to 16 bits
            if (at > bytes.size())
                return false;
        }
    }
    return true;
}

// Qt's reader shows a bitmap whose pixel data is cut short with its missing rows blank; here
// it is a file the decoder cannot read, as for every other kind. A header that Qt's reader
// refuses by itself is left to it.
bool BitmapCutShort(const QByteArray& bytes) {
    const quint32 headerSize = Field(bytes, 14, 4);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bits = 0;
    quint32 compression = 0;
    quint32 colours = 0;
    int entryBytes = 4;
    if (headerSize == 12) {
        width = qint16(Field(bytes, 18, 2));
        height = qint16(Field(bytes, 20, 2));
        bits = Field(bytes, 24, 2);
        entryBytes = 3;
    } else if (headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124) {
        width = qint32(Field(bytes, 18, 4));
        height = qint32(Field(bytes, 22, 4));
        bits = Field(bytes, 28, 2);
        compression = Field(bytes, 30, 4);
        colours = Field(bytes, 46, 4);
    } else {
        return false;
    }
    height = std::abs(height);
    if (bytes.size() < 14 + qint64(headerSize) || width <= 0 || height == 0 ||
        width * height > qint64(16384) * 16384 || bits == 0 || bits > 32)
        return false;
    // Where Qt's reader looks for the pixels: after the masks and colours, or further on where
    // the file header says.
    qint64 position = 14 + qint64(headerSize);
    if (headerSize < 108 && compression == 3 && (bits == 16 || bits == 32))
        position += 12;
    if (bits <= 8)
        position +=
            qint64(colours != 0 ? std::min<quint32>(colours, 256) : 1u << bits) * entryBytes;
    const qint64 start = std::max<qint64>(position, Field(bytes, 10, 4));
    if (compression == 0 || compression == 3)
        return bytes.size() < start + (width * bits + 31) / 32 * 4 * height;
    if ((compression == 1 && bits == 8) || (compression == 2 && bits == 4))
        return !RunsComplete(bytes, start, height, compression == 2);
    return false;
}

// JPEG and BMP pictures are drawn opaque: a bitmap's alpha channel or mask leaves its colours
// as the file holds them.
void MakeOpaque(QImage& image) {
    if (!image.hasAlphaChannel())
        return;
    if (image.format() != QImage::Format_ARGB32) {
        image.convertTo(QImage::Format_RGB32);
        return;
    }
    // In place, for the picture may live in memory of its own that a conversion would copy.
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xff000000u;
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

DecodedPicture Still(QImage image) {
    DecodedPicture picture;
    if (image.isNull())
        return picture;
    picture.ok = true;
    picture.size = image.size();
    picture.image = std::move(image);
    return picture;
}

DecodedPicture DecodeJpeg(const QByteArray& bytes, Clock::time_point deadline) {
    JpegLimits limits;
    limits.maxWorkingBytes = std::size_t(kDecodeLimitBytes);
    limits.deadline = deadline;
    JpegDecoder decoder(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size()), limits);
    // The size comes from the header; damage after it does not refuse the picture.
    if (!decoder.readHeader())
        return {};
    const QSize size(decoder.width(), decoder.height());
    // The same memory cap as every other kind: a header that declares more is refused.
    if (!WithinDecodeLimit(size, QImage::Format_RGB32))
        return {};
    DecodedPicture picture;
    picture.ok = true;
    picture.size = size;
    // Over a limit is no damage: such a picture is not shown at all.
    const JpegDecoder::Outcome started = decoder.start();
    if (started == JpegDecoder::Outcome::Refused)
        return {};
    if (started == JpegDecoder::Outcome::Damaged)
        return picture;
    QImage image = AllocatePicture(size, QImage::Format_RGB32);
    if (image.isNull()) {
        picture = {};
        picture.outOfMemory = true;
        return picture;
    }
    // What damage leaves undecoded shows grey, as libjpeg itself fills a premature end.
    image.fill(QColor(128, 128, 128));
    if (decoder.readRows(image.bits(), static_cast<std::size_t>(image.bytesPerLine())) ==
        JpegDecoder::Outcome::Refused)
        return {};
    picture.image = std::move(image);
    return picture;
}

DecodedPicture DecodeGif(QByteArray& bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    FixFormat(reader);
    // Counted before the first frame is read: asked afterwards, the reader would decode ahead
    // into the canvas that frame still shares, and so copy the whole canvas.
    const bool animated = reader.imageCount() > 1;
    QImage first;
    if (!reader.read(&first))
        return {};
    DecodedPicture picture = Still(std::move(first));
    if (picture.ok && animated) {
        picture.animated = bytes;
        picture.format = QStringLiteral("gif");
    }
    return picture;
}

DecodedPicture DecodeStill(QByteArray& bytes, const QByteArray& format) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    FixFormat(reader);
    // A reader fills a picture of the right size and format in place, so a large one can be
    // given memory that is cheap to touch. A reader that cannot tell beforehand meets Qt's own
    // allocation limit, which is the same cap.
    QImage image;
    const QSize size = reader.size();
    const QImage::Format pixelFormat = reader.imageFormat();
    if (size.isValid() && pixelFormat != QImage::Format_Invalid) {
        if (!WithinDecodeLimit(size, pixelFormat))
            return {};
        image = AllocatePicture(size, pixelFormat);
        if (image.isNull() && !size.isEmpty()) {
            DecodedPicture refused;
            refused.outOfMemory = true;
            return refused;
        }
    }
    if (!reader.read(&image))
        return {};
    if (format == "bmp")
        MakeOpaque(image);
    return Still(std::move(image));
}

DecodedPicture Decode(QByteArray bytes, const QByteArray& format, Clock::time_point deadline) {
    ApplyDecodeLimit();
    // An empty JPEG or bitmap file is an empty picture, not a failure.
    if (bytes.isEmpty()) {
        DecodedPicture empty;
        empty.ok = format == "jpeg" || format == "bmp";
        return empty;
    }
    if (format == "jpeg")
        return DecodeJpeg(bytes, deadline);
    if (format == "gif")
        return DecodeGif(bytes);
    if (format == "emf" || format == "wmf")
        return Still(DecodeMetafile(bytes, format));
    if (format.isEmpty())
        return {};
    if (format == "bmp" && BitmapCutShort(bytes))
        return {};
    return DecodeStill(bytes, format);
}

} // namespace

bool WithinDecodeLimit(QSize size, QImage::Format format) {
    return size.width() >= 0 && size.height() >= 0 && format != QImage::Format_Invalid &&
           PixelBytes(size, format) <= kDecodeLimitBytes;
}

QByteArray PictureFormatFor(const QString& path) {
    const std::string utf8 = path.toUtf8().toStdString();
    const std::string_view found = paths::Extension(utf8);
    const QString extension =
        QString::fromUtf8(found.data(), static_cast<qsizetype>(found.size())).toLower();
    if (extension == QLatin1String(".png"))
        return "png";
    if (extension == QLatin1String(".jpg") || extension == QLatin1String(".jpeg"))
        return "jpeg";
    if (extension == QLatin1String(".gif"))
        return "gif";
    if (extension == QLatin1String(".bmp"))
        return "bmp";
    if (extension == QLatin1String(".ico"))
        return "ico";
    if (extension == QLatin1String(".emf"))
        return "emf";
    if (extension == QLatin1String(".wmf"))
        return "wmf";
    return {};
}

DecodedPicture LoadPicture(const QString& path) {
    return LoadPictureWithin(path, kDecodeTimeLimit);
}

DecodedPicture LoadPictureWithin(const QString& path, std::chrono::milliseconds timeLimit) {
    const Clock::time_point deadline = Clock::now() + timeLimit;
    const QByteArray format = PictureFormatFor(path);
    if (format.isEmpty())
        return {};
    QByteArray bytes;
    if (!ReadFile(path, bytes))
        return {};
    return Decode(std::move(bytes), format, deadline);
}

bool ReadPictureFile(const QString& path, QByteArray& bytes) {
    return ReadFile(path, bytes);
}

DecodedPicture DecodePicture(QByteArray bytes, const QByteArray& format) {
    return Decode(std::move(bytes), format, Clock::now() + kDecodeTimeLimit);
}

void SetBeforeOpenHookForTesting(void (*hook)(const QString& path)) {
    beforeOpenHook.store(hook);
}

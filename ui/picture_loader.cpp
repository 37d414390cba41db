#include "picture_loader.h"

#include "jpeg_decoder.h"
#include "metafile_decoder.h"
#include "path_rules.h"
#include "picture_memory.h"
#include "qt_text.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Enough for a 8192x8192 RGBA picture; a small file that declares more is refused.
constexpr int kDecodeLimitMb = 256;

void ApplyDecodeLimit() {
    static const bool applied = [] {
        QImageReader::setAllocationLimit(kDecodeLimitMb);
        return true;
    }();
    (void)applied;
}

// The format is the extension's alone: a PNG named .jpg must fail, not be sniffed.
void FixFormat(QImageReader& reader) {
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
}

// No picture file of a phone game comes near this; larger files are refused before reading.
constexpr qint64 kMaxFileBytes = qint64(256) * 1024 * 1024;

bool ReadFile(const QString& path, QByteArray& bytes) {
    const QFileInfo info(path);
    // Only regular files: a named pipe or a device would block or never end.
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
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

DecodedPicture DecodeJpeg(QByteArray& bytes) {
    JpegDecoder decoder(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size()));
    // The size comes from the header; damage after it does not refuse the picture.
    if (!decoder.readHeader())
        return {};
    const QSize size(decoder.width(), decoder.height());
    // The same memory cap as every other kind: a header that declares more is refused.
    if (!WithinDecodeLimit(size))
        return {};
    DecodedPicture picture;
    picture.ok = true;
    picture.size = size;
    if (decoder.isCmyk()) {
        // Rare in games; Qt's reader knows the inverted CMYK that such files hold.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        FixFormat(reader);
        QImage image;
        if (reader.read(&image) && image.size() == size)
            picture.image = std::move(image);
        return picture;
    }
    QImage image = AllocatePicture(size, QImage::Format_RGB32);
    if (image.isNull())
        return picture;
    // What damage leaves undecoded shows grey, as libjpeg itself fills a premature end.
    image.fill(QColor(128, 128, 128));
    if (decoder.decode(image.bits(), static_cast<std::size_t>(image.bytesPerLine())))
        picture.image = std::move(image);
    return picture;
}

DecodedPicture DecodeGif(QByteArray& bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    FixFormat(reader);
    QImage first;
    if (!reader.read(&first))
        return {};
    DecodedPicture picture = Still(std::move(first));
    if (picture.ok && reader.canRead()) {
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
    // given memory that is cheap to touch.
    QImage image;
    const QSize size = reader.size();
    const QImage::Format pixelFormat = reader.imageFormat();
    if (size.isValid() && pixelFormat != QImage::Format_Invalid && WithinDecodeLimit(size))
        image = AllocatePicture(size, pixelFormat);
    if (!reader.read(&image))
        return {};
    return Still(std::move(image));
}

} // namespace

bool WithinDecodeLimit(QSize size) {
    return size.width() >= 0 && size.height() >= 0 &&
           qint64(size.width()) * size.height() * 4 <= qint64(kDecodeLimitMb) * 1024 * 1024;
}

QByteArray PictureFormatFor(const QString& path) {
    const QString extension = ToQString(paths::Extension(ToUtf8(path))).toLower();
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
    const QByteArray format = PictureFormatFor(path);
    if (format.isEmpty())
        return {};
    QByteArray bytes;
    if (!ReadFile(path, bytes))
        return {};
    return DecodePicture(std::move(bytes), format);
}

DecodedPicture DecodePicture(QByteArray bytes, const QByteArray& format) {
    ApplyDecodeLimit();
    // An empty JPEG or bitmap file is an empty picture, not a failure.
    if (bytes.isEmpty()) {
        DecodedPicture empty;
        empty.ok = format == "jpeg" || format == "bmp";
        return empty;
    }
    if (format == "jpeg")
        return DecodeJpeg(bytes);
    if (format == "gif")
        return DecodeGif(bytes);
    if (format == "emf" || format == "wmf")
        return Still(DecodeMetafile(bytes, format));
    if (format.isEmpty())
        return {};
    return DecodeStill(bytes, format);
}

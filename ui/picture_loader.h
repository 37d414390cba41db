#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// A picture file decoded for the layout. A failed decode leaves ok false and a 0x0 size.
struct DecodedPicture {
    bool ok = false;
    QSize size{0, 0};
    QImage image;        // the still picture, or the first frame of an animation
    QByteArray animated; // the file's bytes when it is a GIF of several frames
    QString format;      // the reader's format name for animated
};

// Decodes the file by its extension alone (png, jpg, jpeg, gif, bmp, ico, emf, wmf; any case),
// never by sniffing the content. Only regular files are read, and decoding is capped in memory.
DecodedPicture LoadPicture(const QString& path);

// Decodes a file's bytes with the decoder named by format (see PictureFormatFor).
DecodedPicture DecodePicture(QByteArray bytes, const QByteArray& format);

// Whether a picture of this size fits the decoding memory cap (256 MB at 4 bytes a pixel).
bool WithinDecodeLimit(QSize size);

// The decoder format for a path, empty when the extension is not one we decode.
QByteArray PictureFormatFor(const QString& path);

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <chrono>

// Why a picture has no pixels.
enum class PictureFailure {
    None,
    Unreadable,      // missing, not a picture, damaged or past the cap of one picture
    OutOfMemory,     // the system had no memory for pixels the cap allows
    OverLayoutTotal, // the layout's decoded pictures would pass kLayoutDecodedLimitBytes
};

// A picture file decoded for the layout. A failed decode leaves ok false and a 0x0 size.
struct DecodedPicture {
    bool ok = false;
    bool outOfMemory = false; // failed only for want of memory
    QSize size{0, 0};
    QImage image;        // the still picture, or the first frame of an animation
    QByteArray animated; // the file's bytes when it is a GIF of several frames
    QString format;      // the reader's format name for animated
};

// The decoding memory cap: enough for a 8192x8192 picture at 4 bytes a pixel. A small file that
// declares more is refused.
inline constexpr qint64 kDecodeLimitBytes = qint64(256) << 20;

// The cap on the decoded pictures of one layout, each file counted once however many pictures
// show it: four pictures at the cap of one.
inline constexpr qint64 kLayoutDecodedLimitBytes = qint64(1) << 30;

// How long a picture may take to decode before it is refused. The largest sound JPEG takes a
// few seconds on a slow machine.
inline constexpr std::chrono::milliseconds kDecodeTimeLimit{10'000};

// Decodes the file by its extension alone (png, jpg, jpeg, gif, bmp, ico, emf, wmf; any case),
// never by sniffing the content. Only regular files are read, and decoding is capped in memory
// and, for JPEG, in time (kDecodeTimeLimit). Safe to call from any thread.
DecodedPicture LoadPicture(const QString& path);

// LoadPicture with a time limit of the caller's.
DecodedPicture LoadPictureWithin(const QString& path, std::chrono::milliseconds timeLimit);

// Reads a regular file of a size a picture may have, as LoadPicture reads it; false otherwise.
bool ReadPictureFile(const QString& path, QByteArray& bytes);

// Decodes a file's bytes with the decoder named by format (see PictureFormatFor).
DecodedPicture DecodePicture(QByteArray bytes, const QByteArray& format);

// Whether a picture of this size, held in this format, fits the decoding memory cap.
bool WithinDecodeLimit(QSize size, QImage::Format format);

// The decoder format for a path, empty when the extension is not one we decode.
QByteArray PictureFormatFor(const QString& path);

// For tests: runs after a path was found to be a regular file and before it is opened, where
// another process could put something else in its place. Null for none.
void SetBeforeOpenHookForTesting(void (*hook)(const QString& path));

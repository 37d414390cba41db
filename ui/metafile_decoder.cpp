/*
 * Turns EMF or WMF bytes into an image by running a helper program. The bytes go to its standard
 * input, with the kind as its one argument, and it answers with a text line "width height"
 * followed by raw 4-byte pixels. Each wait is capped at ten seconds. A helper that fails to start,
 * times out, exits abnormally or answers in the wrong shape yields a null image.
 */
#include "metafile_decoder.h"

#include "picture_loader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <cstring>

namespace {

constexpr int kTimeoutMs = 10000;

// A helper next to the application's executable is preferred over the build-time path.
QString HelperPath() {
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/midp-metafile");
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStringLiteral(MIDP_METAFILE_HELPER);
}

} // namespace

QImage DecodeMetafile(const QByteArray& bytes, const QByteArray& kind) {
    QProcess helper;
    helper.setProcessChannelMode(QProcess::SeparateChannels);
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.start(HelperPath(), {QString::fromLatin1(kind)});
    if (!helper.waitForStarted(kTimeoutMs))
        return {};
    helper.write(bytes);
    helper.closeWriteChannel();
    if (!helper.waitForFinished(kTimeoutMs)) {
        helper.kill();
        // After the kill, the process is waited for so that it has ended before QProcess is
        // destroyed.
        helper.waitForFinished();
        return {};
    }
    if (helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0)
        return {};

    const QByteArray output = helper.readAllStandardOutput();
    const qsizetype lineEnd = output.indexOf('\n');
    if (lineEnd < 0)
        return {};
    const QList<QByteArray> size = output.left(lineEnd).split(' ');
    bool widthOk = false;
    bool heightOk = false;
    const int width = size.value(0).toInt(&widthOk);
    const int height = size.value(1).toInt(&heightOk);
    // The pixel data must match the header exactly. For example, "2 3" must be followed by exactly
    // 24 bytes; more or fewer refuses the image.
    if (!widthOk || !heightOk || width <= 0 || height <= 0 ||
        !WithinDecodeLimit(QSize(width, height)) ||
        output.size() - lineEnd - 1 != qint64(width) * height * 4)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const char* pixels = output.constData() + lineEnd + 1;
    // Each row is width*4 bytes in the output and is copied through scanLine, so the image's own
    // row layout is followed.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels + qsizetype(y) * width * 4, size_t(width) * 4);
    return image;
}

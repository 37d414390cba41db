#include "metafile_decoder.h"

#include "metafile_helper_fallback.h"
#include "picture_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtDebug>
#include <cstring>

namespace {

constexpr int kTimeoutMs = 10000;
// The libraries may write much to standard error; the reason is at its end.
constexpr qsizetype kKeptErrorBytes = 4096;

// Only places fixed relative to the program itself, never a PATH search: what runs must not be
// chosen by the environment.
QString HelperPath() {
    const QString programDir = QCoreApplication::applicationDirPath();
    QString path;
    // Without an application there is no program folder, and a bare name would search PATH.
    if (!programDir.isEmpty()) {
        for (const char* relative : {"midp-metafile", MIDP_METAFILE_FROM_BINDIR}) {
            path = QDir::cleanPath(QDir(programDir).filePath(QString::fromUtf8(relative)));
            if (QFileInfo(path).isExecutable())
                return path;
        }
    }
    const QString fallback = QString::fromUtf8(MetafileHelperFallback());
    // Without one, the install layout's path names what is missing in the failure.
    return fallback.isEmpty() ? path : fallback;
}

// The helper's failure, passed on so that a machine without what the libraries need (their
// fonts, say) shows why every metafile fails.
QImage Failed(const QByteArray& kind, const QString& reason, const QByteArray& errors) {
    // One line, so that a log shows the helper's words with the failure.
    const QByteArray told = errors.trimmed().replace('\n', "; ");
    qWarning("metafile (%s) not decoded: %s%s%s", kind.constData(), qPrintable(reason),
             told.isEmpty() ? "" : "; ", told.constData());
    return {};
}

} // namespace

QImage DecodeMetafile(const QByteArray& bytes, const QByteArray& kind) {
    QProcess helper;
    helper.setProcessChannelMode(QProcess::SeparateChannels);
    QByteArray errors;
    QObject::connect(&helper, &QProcess::readyReadStandardError, [&] {
        errors += helper.readAllStandardError();
        if (errors.size() > kKeptErrorBytes)
            errors.remove(0, errors.size() - kKeptErrorBytes);
    });
    helper.start(HelperPath(), {QString::fromLatin1(kind), QString::number(kDecodeLimitBytes)});
    if (!helper.waitForStarted(kTimeoutMs))
        return Failed(kind, QStringLiteral("the helper did not start: ") + helper.errorString(),
                      {});
    helper.write(bytes);
    helper.closeWriteChannel();
    if (!helper.waitForFinished(kTimeoutMs)) {
        helper.kill();
        helper.waitForFinished();
        return Failed(kind,
                      QStringLiteral("the helper took longer than %1 s").arg(kTimeoutMs / 1000),
                      errors);
    }
    errors += helper.readAllStandardError();
    if (helper.exitStatus() != QProcess::NormalExit)
        return Failed(kind, QStringLiteral("the helper was ended"), errors);
    if (helper.exitCode() != 0)
        return Failed(kind, QStringLiteral("the helper refused it"), errors);

    const QByteArray output = helper.readAllStandardOutput();
    const qsizetype lineEnd = output.indexOf('\n');
    if (lineEnd < 0)
        return Failed(kind, QStringLiteral("the helper wrote no size"), errors);
    const QList<QByteArray> size = output.left(lineEnd).split(' ');
    bool widthOk = false;
    bool heightOk = false;
    const int width = size.value(0).toInt(&widthOk);
    const int height = size.value(1).toInt(&heightOk);
    if (!widthOk || !heightOk || width <= 0 || height <= 0 ||
        !WithinDecodeLimit(QSize(width, height), QImage::Format_ARGB32_Premultiplied) ||
        output.size() - lineEnd - 1 != qint64(width) * height * 4)
        return Failed(kind, QStringLiteral("the helper's output does not match its size"), errors);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return Failed(kind, QStringLiteral("no memory for the picture"), {});
    const char* pixels = output.constData() + lineEnd + 1;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels + qsizetype(y) * width * 4, size_t(width) * 4);
    return image;
}

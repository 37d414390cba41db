#include "qt_file_writer.h"

#include "qt_text.h"

#include <QFile>

WriteResult WriteFileReplacing(const QString& path, const QByteArray& bytes) {
    return WriteFileReplacing(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString WriteFailure(const QString& path, const QByteArray& bytes) {
    const WriteResult written = WriteFileReplacing(path, bytes);
    return written.ok ? QString() : ToQString(written.message);
}

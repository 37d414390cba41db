/*
 * Hands Qt paths and bytes to the core's atomic writer, with the path in the file system's
 * encoding, and turns a failed write into a single message.
 */
#include "qt_file_writer.h"

#include "qt_text.h"
#include "system_reason.h"

#include <QCoreApplication>
#include <QFile>

WriteResult WriteFileReplacing(const QString& path, const QByteArray& bytes) {
    return WriteFileReplacing(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString WriteFailure(const QString& path, const QByteArray& bytes) {
    const WriteResult written = WriteFileReplacing(path, bytes);
    if (written.ok)
        return {};
    // A failure with a system error code names the path and that code's reason; one without a code
    // passes on the writer's own message.
    if (written.error)
        return QCoreApplication::translate("QtFileWriter", "无法写入“%1”：%2。")
            .arg(path, ToQString(SystemReason(written.error)));
    return ToQString(written.message);
}

/*
 * Reads a file's size, nanosecond change time and inode with stat on its absolute path; any stat
 * failure gives the default stamp that means "not there".
 */
#include "file_stamp.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

FileStamp StampOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), &info) != 0)
        return {};
    return {static_cast<qint64>(info.st_size),
            static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            static_cast<quint64>(info.st_ino)};
}

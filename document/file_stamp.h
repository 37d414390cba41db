#pragma once

#include <QString>

// What tells that a file changed: its size, its time of change to the nanosecond, and its inode
// (a program that saves by putting a new file in the old one's place changes the inode). All
// -1 or 0 when the file is not there.
struct FileStamp {
    qint64 size = -1;
    qint64 modified = -1;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& path);

#pragma once

#include "file_stamp.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>

// Tells of picture files that changed on disk, once a change has settled, also when a program
// saved by putting a new file in the old one's place, and when a picture comes back after its
// folder was deleted.
class PictureWatch : public QObject {
    Q_OBJECT

public:
    explicit PictureWatch(std::function<void(const QString& path)> changed,
                          QObject* parent = nullptr);

    // The files to watch: every picture file of the layout.
    void watch(const QSet<QString>& paths);

private:
    struct File {
        FileStamp told;           // as last told of, or as first seen
        quint64 watchedInode = 0; // the file the watch is on; 0: none
    };
    static QString FolderToWatch(const QString& path);
    void fileChanged(const QString& path);
    void folderChanged();
    void arm();
    void lookForChanges();
    void settle();

    std::function<void(const QString&)> changed_;
    QFileSystemWatcher watcher_;
    QHash<QString, File> files_;
    QSet<QString> pending_;
    QTimer settleTimer_;
};

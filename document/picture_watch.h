#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>

// Tells of picture files that changed on disk, once a change has settled, also when a program
// saved by putting a new file in the old one's place.
class PictureWatch : public QObject {
    Q_OBJECT

public:
    explicit PictureWatch(std::function<void(const QString& path)> changed,
                          QObject* parent = nullptr);

    // The files to watch: every picture file of the layout.
    void watch(const QSet<QString>& paths);

private:
    struct Stamp {
        qint64 size = -1;
        qint64 modified = -1;
        quint64 inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const QString& path);
    void fileChanged(const QString& path);
    void folderChanged(const QString& folder);
    void settle();

    std::function<void(const QString&)> changed_;
    QFileSystemWatcher watcher_;
    QHash<QString, Stamp> files_;
    QSet<QString> pending_;
    QTimer settleTimer_;
};

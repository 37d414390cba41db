#include "picture_watch.h"

#include <QFileInfo>

namespace {
// Programs write a picture in several steps; read it once they have stopped.
constexpr int kSettleMs = 200;
// Folders made faster than their watches are set look the same each round; a few rounds settle
// any that are made while they are set.
constexpr int kArmRounds = 8;
// Sets, so that a layout of many files is looked up in time that grows with the files alone.
QSet<QString> AsSet(const QStringList& list) {
    return QSet<QString>(list.cbegin(), list.cend());
}

} // namespace

PictureWatch::PictureWatch(std::function<void(const QString&)> changed, QObject* parent)
    : QObject(parent), changed_(std::move(changed)) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &PictureWatch::fileChanged);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &PictureWatch::folderChanged);
    settleTimer_.setSingleShot(true);
    connect(&settleTimer_, &QTimer::timeout, this, &PictureWatch::settle);
}

QString PictureWatch::FolderToWatch(const QString& path) {
    // While the file's folder is gone, the nearest folder left tells when it is made again.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}

void PictureWatch::watch(const QSet<QString>& paths) {
    const QSet<QString> watchedFiles = AsSet(watcher_.files());
    for (auto it = files_.begin(); it != files_.end();) {
        if (!paths.contains(it.key())) {
            if (watchedFiles.contains(it.key()))
                watcher_.removePath(it.key());
            pending_.remove(it.key());
            it = files_.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString& path : paths)
        if (!files_.contains(path))
            files_.insert(path, File{StampOf(path), 0});
    arm();
    lookForChanges();
}

void PictureWatch::arm() {
    // A folder made after it was looked for but before its parent's watch was set tells
    // nothing: look again until the folders watched are the ones there are.
    for (int round = 0; round < kArmRounds; ++round) {
        QSet<QString> folders;
        for (auto it = files_.cbegin(); it != files_.cend(); ++it)
            folders.insert(FolderToWatch(it.key()));
        const QSet<QString> watched = AsSet(watcher_.directories());
        for (const QString& folder : watched)
            if (!folders.contains(folder))
                watcher_.removePath(folder);
        bool added = false;
        for (const QString& folder : folders)
            if (!watched.contains(folder) && watcher_.addPath(folder))
                added = true;
        if (!added)
            break;
    }
    // A watch follows its file, not its name: a file put in its place, or left behind by its
    // folder's move, needs the watch set again.
    const QSet<QString> watchedFiles = AsSet(watcher_.files());
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        const FileStamp now = StampOf(it.key());
        const bool watched = watchedFiles.contains(it.key());
        if (watched && now.size >= 0 && it->watchedInode == now.inode)
            continue;
        if (watched)
            watcher_.removePath(it.key());
        it->watchedInode = 0;
        if (now.size >= 0 && watcher_.addPath(it.key()))
            it->watchedInode = now.inode;
    }
}

void PictureWatch::lookForChanges() {
    bool found = false;
    for (auto it = files_.cbegin(); it != files_.cend(); ++it) {
        if (StampOf(it.key()) != it->told) {
            pending_.insert(it.key());
            found = true;
        }
    }
    if (found)
        settleTimer_.start(kSettleMs);
}

void PictureWatch::fileChanged(const QString& path) {
    if (!files_.contains(path))
        return;
    pending_.insert(path);
    settleTimer_.start(kSettleMs);
}

void PictureWatch::folderChanged() {
    // A file put in another's place is a new file, and a folder made again holds new files:
    // the watches on the old ones are gone.
    arm();
    lookForChanges();
}

void PictureWatch::settle() {
    arm();
    const QSet<QString> settled = std::exchange(pending_, {});
    for (const QString& path : settled) {
        auto found = files_.find(path);
        if (found == files_.end())
            continue;
        const FileStamp now = StampOf(path);
        found->told = now;
        if (now.size < 0)
            continue; // gone for now; a file put in its place is a change again
        changed_(path);
    }
}

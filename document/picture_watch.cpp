#include "picture_watch.h"

#include <QFileInfo>
#include <sys/stat.h>

namespace {
// Programs write a picture in several steps; read it once they have stopped.
constexpr int kSettleMs = 200;
} // namespace

PictureWatch::PictureWatch(std::function<void(const QString&)> changed, QObject* parent)
    : QObject(parent), changed_(std::move(changed)) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &PictureWatch::fileChanged);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &PictureWatch::folderChanged);
    settleTimer_.setSingleShot(true);
    connect(&settleTimer_, &QTimer::timeout, this, &PictureWatch::settle);
}

PictureWatch::Stamp PictureWatch::StampOf(const QString& path) {
    struct stat info {};
    if (::stat(QFileInfo(path).absoluteFilePath().toLocal8Bit().constData(), &info) != 0)
        return {};
    return {static_cast<qint64>(info.st_size),
            static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            static_cast<quint64>(info.st_ino)};
}

void PictureWatch::watch(const QSet<QString>& paths) {
    QSet<QString> folders;
    for (const QString& path : paths)
        folders.insert(QFileInfo(path).absolutePath());
    for (auto it = files_.begin(); it != files_.end();) {
        if (!paths.contains(it.key())) {
            watcher_.removePath(it.key());
            it = files_.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString& path : paths) {
        if (files_.contains(path))
            continue;
        files_.insert(path, StampOf(path));
        if (QFileInfo::exists(path))
            watcher_.addPath(path);
    }
    const QStringList watchedFolders = watcher_.directories();
    for (const QString& folder : watchedFolders)
        if (!folders.contains(folder))
            watcher_.removePath(folder);
    for (const QString& folder : folders)
        if (!watchedFolders.contains(folder) && QFileInfo::exists(folder))
            watcher_.addPath(folder);
}

void PictureWatch::fileChanged(const QString& path) {
    if (!files_.contains(path))
        return;
    pending_.insert(path);
    settleTimer_.start(kSettleMs);
}

void PictureWatch::folderChanged(const QString& folder) {
    // A file put in another's place is a new file: the watch on the old one is gone.
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        if (QFileInfo(it.key()).absolutePath() != folder)
            continue;
        if (StampOf(it.key()) != it.value()) {
            pending_.insert(it.key());
            settleTimer_.start(kSettleMs);
        }
    }
}

void PictureWatch::settle() {
    const QSet<QString> settled = std::exchange(pending_, {});
    for (const QString& path : settled) {
        auto found = files_.find(path);
        if (found == files_.end())
            continue;
        const Stamp now = StampOf(path);
        found.value() = now;
        if (now.size < 0)
            continue; // gone for now; a file put in its place is a change again
        if (!watcher_.files().contains(path))
            watcher_.addPath(path);
        changed_(path);
    }
}

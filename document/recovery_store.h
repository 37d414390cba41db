#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// What puts the writes of a recovery file in order, shared with the writes still running: each
// write has a number, and one that a later write or a removal settled writes nothing.
struct RecoveryOrder {
    std::mutex mutex;
    std::uint64_t asked = 0;
    std::uint64_t settled = 0;
};

// The recovery files of the running windows, one each, in the user's data folder. A window
// holds a lock beside its file while it runs, so a file whose lock is free was left by a program
// that ended without closing its window.
class RecoveryStore {
public:
    explicit RecoveryStore(QString folder = DefaultFolder());
    ~RecoveryStore();

    static QString DefaultFolder();
    const QString& folder() const { return folder_; }
    QString path() const;

    bool write(const QByteArray& project);
    // Takes this window's lock where it is not held yet; false when the folder or the lock
    // cannot be had.
    bool prepare();
    // The number of a write about to be made elsewhere, with WriteInOrder.
    std::uint64_t nextWrite();
    const std::shared_ptr<RecoveryOrder>& order() const { return order_; }
    // Writes project as the file at path, on any thread, unless a later write or a removal
    // settled it first; false only when it could not be written. The file is whole, old or new.
    static bool WriteInOrder(RecoveryOrder& order, const QString& path, std::uint64_t number,
                             const QByteArray& project);
    // Removes this window's file; a normal exit leaves nothing behind.
    void remove();
    // Lets go of every lock the store holds, its own and those of the files it claimed, and
    // leaves the files as they are: each is then a later start's to offer. The program calls
    // it as it ends, before the system takes back what is left.
    void release();

    // The files left behind, newest first; each is this window's to restore or discard until
    // the store goes. The locks of ended windows that left no file are cleared.
    QStringList claimLeftBehind();
    void discard(const QString& leftBehind);
    // Moves a claimed file that cannot be read out of the way of later starts, kept for whoever
    // wants to look into it: where it is now, empty when it could not be moved.
    QString setAside(const QString& leftBehind);

private:
    QString folder_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
    std::vector<std::unique_ptr<QLockFile>> claimed_;
    std::shared_ptr<RecoveryOrder> order_ = std::make_shared<RecoveryOrder>();
};

#include "recovery_store.h"

#include "file_writer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {
const QString kExtension = QStringLiteral(".midplayout");
const QString kLockExtension = QStringLiteral(".lock");
// Beyond the layouts' extension: no later start takes it for one.
const QString kUnreadableExtension = QStringLiteral(".unreadable");
// The first is free unless a file set aside was given its old name again by hand.
constexpr int kSetAsideNames = 100;
} // namespace

RecoveryStore::RecoveryStore(QString folder)
    : folder_(std::move(folder)),
      id_(QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
          QString::number(QRandomGenerator::global()->generate64(), 16)) {}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/midp-designer/recovery");
}

QString RecoveryStore::path() const {
    return folder_ + QLatin1Char('/') + id_ + kExtension;
}

bool RecoveryStore::prepare() {
    if (lock_)
        return true;
    if (!QDir().mkpath(folder_))
        return false;
    lock_ = std::make_unique<QLockFile>(folder_ + QLatin1Char('/') + id_ + kLockExtension);
    // Only a lock whose program is gone is stale, however old it is.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return false;
    }
    return true;
}

std::uint64_t RecoveryStore::nextWrite() {
    const std::lock_guard lock(order_->mutex);
    return ++order_->asked;
}

bool RecoveryStore::WriteInOrder(RecoveryOrder& order, const QString& path, std::uint64_t number,
                                 const QByteArray& project) {
    // The bytes go to disk beside the file first; only putting them in its place is ordered.
    StagedFile staged;
    if (!staged
             .stage(QFile::encodeName(path).toStdString(),
                    std::string_view(project.constData(), std::size_t(project.size())))
             .ok)
        return false;
    const std::lock_guard lock(order.mutex);
    if (number <= order.settled)
        return true; // overtaken: the staged file goes without a trace
    order.settled = number;
    return staged.commit().ok;
}

bool RecoveryStore::write(const QByteArray& project) {
    return prepare() && WriteInOrder(*order_, path(), nextWrite(), project);
}

void RecoveryStore::remove() {
    // Under the order's lock, so that no write still running puts a file back afterwards.
    const std::lock_guard lock(order_->mutex);
    order_->settled = ++order_->asked;
    // Without the lock the file is not this window's any more: let go of at the end, it is a
    // later start's to offer.
    if (!lock_)
        return;
    QFile::remove(path());
    lock_.reset(); // unlocks and removes the lock file
}

void RecoveryStore::release() {
    const std::lock_guard lock(order_->mutex);
    order_->settled = ++order_->asked;
    lock_.reset();
    claimed_.clear();
}

QStringList RecoveryStore::claimLeftBehind() {
    QStringList result;
    const QDir folder(folder_);
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*") + kExtension}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString id = file.completeBaseName();
        if (id == id_)
            continue;
        auto lock = std::make_unique<QLockFile>(folder.filePath(id + kLockExtension));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue; // its window is still open
        claimed_.push_back(std::move(lock));
        result << file.absoluteFilePath();
    }
    // A lock without its file was left by a window killed after its file had gone (saved, or
    // recovered by another window, then killed): taken and let go, which removes it, only when
    // its window is gone; a running window's lock cannot be taken.
    for (const QFileInfo& left :
         folder.entryInfoList({QStringLiteral("*") + kLockExtension}, QDir::Files)) {
        const QString id = left.completeBaseName();
        if (id == id_ || QFileInfo::exists(folder.filePath(id + kExtension)))
            continue;
        QLockFile lock(left.absoluteFilePath());
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock();
    }
    return result;
}

void RecoveryStore::discard(const QString& leftBehind) {
    QFile::remove(leftBehind);
}

QString RecoveryStore::setAside(const QString& leftBehind) {
    for (int copy = 1; copy <= kSetAsideNames; ++copy) {
        const QString kept = leftBehind + kUnreadableExtension +
                             (copy == 1 ? QString() : QStringLiteral("-%1").arg(copy));
        if (QFile::rename(leftBehind, kept))
            return kept;
        if (!QFileInfo::exists(kept))
            break; // the name was free: the folder or the file refuses
    }
    return {};
}

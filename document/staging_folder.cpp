#include "staging_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kPrefix = QStringLiteral(".midp-export-");
const QString kLock = QStringLiteral(".lock");
// A folder made but not yet locked is a run's first moment, never this old.
constexpr qint64 kUnlockedGraceSeconds = 60;

int OpenLock(const QString& folder, int flags) {
    return ::open(QFile::encodeName(folder + QLatin1Char('/') + kLock).constData(),
                  flags | O_CLOEXEC | O_NOFOLLOW, 0600);
}

} // namespace

StagingFolder::StagingFolder(const QString& beside)
    : folder_(beside + QLatin1Char('/') + kPrefix + QStringLiteral("XXXXXX")) {
    if (!folder_.isValid())
        return;
    lock_ = OpenLock(folder_.path(), O_RDWR | O_CREAT | O_EXCL);
    if (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock_);
        lock_ = -1;
    }
}

StagingFolder::~StagingFolder() {
    if (lock_ >= 0)
        ::close(lock_);
}

bool StagingFolder::isValid() const {
    return folder_.isValid() && lock_ >= 0;
}

QString StagingFolder::path() const {
    return folder_.path();
}

QStringList StagingFolder::files() const {
    QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    names.removeAll(kLock);
    return names;
}

void StagingFolder::ClearLeftBehind(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({kPrefix + QStringLiteral("??????")},
                      QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString staged = dir.filePath(name);
        const int lock = OpenLock(staged, O_RDWR);
        bool left = false;
        if (lock >= 0) {
            // A run under way holds the lock until it ends, however it ends.
            left = ::flock(lock, LOCK_EX | LOCK_NB) == 0;
            ::close(lock);
        } else {
            left = QFileInfo(staged).lastModified().secsTo(QDateTime::currentDateTime()) >
                   kUnlockedGraceSeconds;
        }
        if (left)
            QDir(staged).removeRecursively();
    }
}

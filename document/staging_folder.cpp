/*
 * Stages an export in a hidden folder whose name is the prefix plus six random characters. While
 * alive, the folder holds a marked lock file under an exclusive flock, and later runs remove only
 * folders whose lock carries the mark and can be taken. StagedTree is used in order: open, add for
 * each file, check, then commit. open finds the deepest existing folder of the root's path
 * (base_), clears leftovers and makes the staging folder with a tree mirror standing for base_.
 * add writes each file at its path relative to base_; check compares the mirror with what already
 * exists; commit syncs, then renames or rewrites each name into place. The destructor removes
 * whatever remains staged.
 */
#include "staging_folder.h"

#include "file_writer.h"
#include "native_names.h"
#include "qt_text.h"
#include "system_reason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The leading dot hides the folder. The six characters after the prefix are the XXXXXX that
// mkdtemp and QTemporaryDir replace.
constexpr std::string_view kPrefix = ".midp-export-";
constexpr std::size_t kRandomLength = 6;
constexpr const char* kLock = ".lock";
// Written into the lock once it is held: a folder of the prefix's name without it is not ours.
constexpr std::string_view kMark = "midp-designer staging folder\n";

// Case-sensitive and of exact length, so it is narrower than HasStagingPrefix.
bool IsStagingName(std::string_view name) {
    return name.size() == kPrefix.size() + kRandomLength && name.starts_with(kPrefix);
}

// The lock, held, with the mark in it; -1 where it cannot be made.
int MakeLock(const std::string& folder) {
    // O_EXCL and O_NOFOLLOW make this fail on any existing file or link of that name. The flock is
    // taken before the mark is written, so whoever finds the mark and can also take the lock knows
    // the run that wrote it has ended. The flock lasts until this descriptor is closed or the
    // process ends.
    const int lock = ::open((folder + '/' + kLock).c_str(),
                            O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0)
        return -1;
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 ||
        ::write(lock, kMark.data(), kMark.size()) != ssize_t(kMark.size())) {
        ::close(lock);
        return -1;
    }
    return lock;
}

// Whether the folder was left by a run of the program that has ended: its lock carries the mark
// and is free. A run holds its lock from before it writes the mark until it ends.
bool LeftBehind(int parent, const char* name) {
    // Neither the folder nor the lock is followed through a link. O_NONBLOCK keeps a FIFO named as
    // the lock from stalling the open, and the S_ISREG check then rejects it.
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    const int lock = ::openat(folder, kLock, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    ::close(folder);
    if (lock < 0)
        return false;
    bool left = false;
    struct stat found {};
    if (::fstat(lock, &found) == 0 && S_ISREG(found.st_mode) &&
        ::flock(lock, LOCK_EX | LOCK_NB) == 0) {
        // One byte more than the mark is read, so a file longer than the mark reads past it and
        // fails the length test.
        char read[kMark.size() + 1];
        const ssize_t length = ::read(lock, read, sizeof read);
        left = length == ssize_t(kMark.size()) && std::string_view(read, kMark.size()) == kMark;
    }
    ::close(lock);
    return left;
}

QString Shown(const std::string& path) {
    return FromNativeName(path);
}

QString CannotWrite(const std::string& path, int error) {
    return QCoreApplication::translate("StagingFolder", "无法写入“%1”：%2。")
        .arg(Shown(path), ToQString(SystemReason(error)));
}

// The names in a folder, read at once so that the folder is closed again before any of them
// is moved.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    // The listing closes on every return. A folder that cannot be opened yields no names.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    return names;
}

std::string Normal(const std::string& path) {
    std::error_code ignored;
    // Errors are ignored. Trailing slashes are trimmed except for "/", so, from /home, "a/b/../c/"
    // becomes "/home/a/c".
    std::string normal = fs::absolute(path, ignored).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

// Reads exactly st_size bytes, retrying on EINTR. A read of 0 before that size is reached counts
// as failure, while an empty file reads as true.
bool ReadFile(const std::string& path, std::string& bytes) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat found {};
    bool read = ::fstat(file, &found) == 0;
    if (read) {
        bytes.resize(static_cast<std::size_t>(found.st_size));
        std::size_t done = 0;
        while (read && done < bytes.size()) {
            const ssize_t got = ::read(file, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            read = got > 0;
            done += got > 0 ? std::size_t(got) : 0;
        }
    }
    ::close(file);
    return read;
}

} // namespace

bool HasStagingPrefix(const QString& name) {
    return name.startsWith(QLatin1String(kPrefix.data(), qsizetype(kPrefix.size())),
                           Qt::CaseInsensitive);
}

// The lock is made only if the folder was made. isValid needs both.
StagingFolder::StagingFolder(const QString& beside)
    : folder_(beside + QLatin1Char('/') + QLatin1String(kPrefix.data(), kPrefix.size()) +
              QStringLiteral("XXXXXX")) {
    if (folder_.isValid())
        lock_ = MakeLock(QFile::encodeName(folder_.path()).toStdString());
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
    // Hidden files are included, since outputs may begin with a dot; only the lock is removed from
    // the list.
    QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    names.removeAll(QLatin1String(kLock));
    return names;
}

void StagingFolder::ClearLeftBehind(const QString& folder) {
    ClearLeftBehindNative(QFile::encodeName(folder).toStdString());
}

// The parent is held open so that LeftBehind opens each entry relative to it.
void StagingFolder::ClearLeftBehindNative(const std::string& folder) {
    const int parent = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return;
    for (const std::string& name : Entries(folder))
        if (IsStagingName(name) && LeftBehind(parent, name.c_str())) {
            std::error_code ignored;
            fs::remove_all(fs::path(folder) / name, ignored);
        }
    ::close(parent);
}

StagedTree::StagedTree(const std::string& root) : root_(Normal(root)) {}

// Without a staging folder there is nothing to remove. After a commit, what remains is the emptied
// mirror and the lock; after a failure, every staged file goes with it.
StagedTree::~StagedTree() {
    if (staging_.empty())
        return;
    std::error_code ignored;
    fs::remove_all(staging_, ignored);
    if (lock_ >= 0)
        ::close(lock_);
}

// For example, with root /out/a/b where only /out exists, base_ becomes /out. If the deepest
// existing path is a file, the export is refused with ENOTDIR.
QString StagedTree::open() {
    std::error_code ignored;
    base_ = root_;
    while (!fs::exists(base_, ignored) && base_ != "/")
        base_ = fs::path(base_).parent_path().string();
    if (!fs::is_directory(base_, ignored))
        return QCoreApplication::translate("StagingFolder", "无法创建文件夹“%1”：%2。")
            .arg(Shown(root_), ToQString(SystemReason(ENOTDIR)));
    StagingFolder::ClearLeftBehindNative(base_);
    // A run whose root was still to be made staged beside it.
    if (const std::string parent = fs::path(root_).parent_path().string(); parent != base_)
        StagingFolder::ClearLeftBehindNative(parent);
    // With base_ "/", no slash is added, so the name does not begin "//".
    std::string name = base_ + (base_ == "/" ? "" : "/") + std::string(kPrefix) + "XXXXXX";
    if (!::mkdtemp(name.data()))
        return CannotWrite(base_, errno);
    staging_ = name;
    lock_ = MakeLock(staging_);
    if (lock_ < 0)
        return CannotWrite(staging_, errno);
    // The mirror is a subfolder so that the lock beside it is never among the names moved into
    // place.
    mirror_ = staging_ + "/tree";
    if (::mkdir(mirror_.c_str(), 0777) != 0)
        return CannotWrite(staging_, errno);
    return {};
}

QString StagedTree::add(const std::string& path, std::string_view bytes) {
    // With base_ /out, the path /out/a/b/x.png is staged as mirror/a/b/x.png. Errors name the path
    // as given, not the staged copy.
    const fs::path relative = fs::path(Normal(path)).lexically_relative(base_);
    const fs::path staged = fs::path(mirror_) / relative;
    std::error_code error;
    fs::create_directories(staged.parent_path(), error);
    if (error)
        return CannotWrite(path, error.value());
    const int file = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return CannotWrite(path, errno);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of 0 bytes would loop forever, so it is reported as ENOSPC.
            const int why = written == 0 ? ENOSPC : errno;
            ::close(file);
            return CannotWrite(path, why);
        }
        bytes.remove_prefix(std::size_t(written));
    }
    // One sync of the file system before the moves stands for a sync of each file.
    if (::close(file) != 0)
        return CannotWrite(path, errno);
    return {};
}

QString StagedTree::check() const {
    // Folder by folder, so that only one folder's names are held at a time.
    std::vector<std::string> folders{{}}; // relative to the mirror
    while (!folders.empty()) {
        const std::string relative = std::move(folders.back());
        folders.pop_back();
        const std::string staged = mirror_ + (relative.empty() ? "" : "/" + relative);
        const std::string place = base_ + (relative.empty() ? "" : "/" + relative);
        // Without write and search permission on the real folder, any staged name not already
        // present there would need a new entry, so the first such name is refused with EACCES.
        if (::access(place.c_str(), W_OK | X_OK) != 0)
            for (const std::string& name : Entries(staged))
                if (struct stat found{}; ::lstat((place + '/' + name).c_str(), &found) != 0)
                    return CannotWrite(place + '/' + name, EACCES);
        for (const std::string& name : Entries(staged)) {
            const std::string to = place + '/' + name;
            struct stat found {};
            struct stat mine {};
            // stat follows links on the target, so a link to a regular file passes. A missing
            // target is skipped, and its whole staged folder is moved in later without looking
            // deeper.
            if (::stat(to.c_str(), &found) != 0 || ::lstat((staged + '/' + name).c_str(), &mine))
                continue; // a dangling link names a new file
            if (S_ISDIR(mine.st_mode) && !S_ISDIR(found.st_mode))
                return CannotWrite(to, ENOTDIR);
            if (S_ISDIR(mine.st_mode))
                folders.push_back(relative.empty() ? name : relative + '/' + name);
            else if (S_ISDIR(found.st_mode))
                return CannotWrite(to, EISDIR);
            else if (!S_ISREG(found.st_mode))
                return QCoreApplication::translate("StagingFolder",
                                                   "无法写入“%1”：它不是普通文件。")
                    .arg(Shown(to));
        }
    }
    return {};
}

QString StagedTree::commit() {
    const int staging = ::open(staging_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The staged data is synced before any rename, so no name appears in place ahead of its bytes.
    // A failure here moves nothing.
    const bool synced = staging >= 0 && ::syncfs(staging) == 0;
    if (staging >= 0)
        ::close(staging);
    if (!synced)
        return CannotWrite(root_, errno);
    if (QString why = merge(mirror_, base_); !why.isEmpty())
        return why;
    // The moved names on disk too.
    const int base = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base >= 0) {
        ::syncfs(base);
        ::close(base);
    }
    return {};
}

// A staged folder whose target exists is merged into it name by name; one whose target is missing
// is renamed whole. A stop returns at once, and names already moved stay in place.
QString StagedTree::merge(const std::string& staged, const std::string& place) {
    for (const std::string& name : Entries(staged)) {
        const std::string from = staged + '/' + name;
        const std::string to = place + '/' + name;
        struct stat found {};
        struct stat mine {};
        if (::lstat(from.c_str(), &mine) != 0)
            return CannotWrite(to, errno);
        const bool there = ::lstat(to.c_str(), &found) == 0;
        if (S_ISDIR(mine.st_mode) && there) {
            if (QString why = merge(from, to); !why.isEmpty())
                return why;
            continue;
        }
        // A link, a second name or another owner would not survive a new file: written as
        // a save writes it, which keeps them.
        const bool inPlace =
            there && (S_ISLNK(found.st_mode) || found.st_nlink > 1 || found.st_uid != ::getuid());
        if (!inPlace) {
            // The staged file takes the mode of the file it replaces before the rename.
            if (there)
                ::chmod(from.c_str(), found.st_mode & 07777);
            if (::rename(from.c_str(), to.c_str()) == 0)
                continue;
            // Only permission, read-only and busy failures on an existing target fall back to
            // rewriting it in place; any other failure stops the merge.
            if (!there || !(errno == EACCES || errno == EPERM || errno == EROFS || errno == EBUSY))
                return CannotWrite(to, errno);
        }
        std::string bytes;
        if (!ReadFile(from, bytes))
            return CannotWrite(to, errno);
        if (const WriteResult written = WriteFileReplacing(to, bytes); !written.ok)
            return written.error ? CannotWrite(to, written.error)
                                 : QCoreApplication::translate("StagingFolder", "无法写入“%1”：%2")
                                       .arg(Shown(to), ToQString(written.message));
    }
    return {};
}

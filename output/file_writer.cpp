#include "file_writer.h"

#include "file_identity.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WriteFunction gWrite = nullptr;
bool gUnnamedTemporaries = true;

// A save that was killed leaves its file under this prefix; the next save in that folder clears
// it. A save under way holds a lock on its file, so it is never taken for a leftover.
constexpr std::string_view kTemporaryPrefix = ".midp-save-";
constexpr std::size_t kTemporaryDigits = 16;

SyncFunction gSync = nullptr;

ssize_t CallWrite(int fd, const void* data, std::size_t size) {
    return gWrite ? gWrite(fd, data, size) : ::write(fd, data, size);
}

int CallSync(int fd) {
    return gSync ? gSync(fd) : ::fsync(fd);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// The system's text for an error, without trailing blanks, line breaks and full stops.
std::string Reason(int error) {
    std::string text = std::strerror(error);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '.'))
        text.pop_back();
    return text;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code ignored;
    const auto absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.lexically_normal().string();
}

WriteResult CannotCreate(const std::string& path, const std::string& reason) {
    return {false, "Cannot create file \"" + AbsolutePath(path) + "\". " + reason + "."};
}

WriteResult CannotCreate(const std::string& path, int error) {
    WriteResult result = CannotCreate(path, Reason(error));
    result.error = error;
    return result;
}

// With the system's reason, so that a full disk or the file-size limit is named.
WriteResult StreamWriteError(int error) {
    return {false, "Stream write error. " + Reason(error) + ".", error};
}

// A plain write would block on a pipe or send the text to a device; neither is a save.
WriteResult NotAFile(const std::string& path, mode_t mode) {
    if (S_ISDIR(mode))
        return CannotCreate(path, EISDIR);
    if (S_ISLNK(mode))
        return CannotCreate(path, ELOOP);
    return CannotCreate(path, S_ISFIFO(mode)   ? "Is a named pipe"
                              : S_ISSOCK(mode) ? "Is a socket"
                                               : "Is a device");
}

struct Place {
    std::string folder;
    std::string name;
};

Place Split(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string TemporaryName() {
    static std::mt19937_64 random{std::random_device{}()};
    std::string name(kTemporaryPrefix);
    std::uint64_t value = random();
    for (std::size_t i = 0; i < kTemporaryDigits; ++i, value >>= 4)
        name += "0123456789abcdef"[value & 15];
    return name;
}

bool IsTemporaryName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + kTemporaryDigits &&
           name.starts_with(kTemporaryPrefix) &&
           name.find_first_not_of("0123456789abcdef", kTemporaryPrefix.size()) ==
               std::string_view::npos;
}

void ClearLeftovers(int folder) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listing), ::closedir);
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        FileDescriptor file;
        for (const int access : {O_RDONLY, O_WRONLY}) {
            if (!file.valid())
                file.reset(::openat(folder, entry->d_name,
                                    access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        }
        struct stat opened {};
        struct stat named {};
        if (file.valid() && ::fstat(file.get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlinkat(folder, entry->d_name, 0);
    }
}

// The new file that takes the old one's place once it is complete. Unnamed where the file
// system allows, so that a save killed halfway leaves nothing; named otherwise.
class Temporary {
public:
    explicit Temporary(int folder) : folder_(folder) {
        if (gUnnamedTemporaries) {
            file_.reset(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
            if (file_.valid() || (errno != EOPNOTSUPP && errno != EISDIR)) {
                Lock();
                return;
            }
        }
        for (int attempt = 0; attempt < 100 && !file_.valid(); ++attempt) {
            std::string name = TemporaryName();
            file_.reset(::openat(folder, name.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (file_.valid())
                name_ = std::move(name);
            else if (errno != EEXIST)
                return;
        }
        Lock();
    }
    ~Temporary() {
        if (!name_.empty())
            ::unlinkat(folder_, name_.c_str(), 0);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int fd() const { return file_.get(); }
    bool valid() const { return file_.valid(); }

    // Puts the file in place of name in one step; errno tells why not.
    bool Replace(const std::string& name) {
        for (int attempt = 0; attempt < 100 && name_.empty(); ++attempt) {
            std::string linked = TemporaryName();
            if (LinkIn(linked))
                name_ = std::move(linked);
            else if (errno != EEXIST)
                return false;
        }
        if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0)
            return false;
        name_.clear();
        return true;
    }

private:
    void Lock() {
        if (file_.valid())
            ::flock(file_.get(), LOCK_EX | LOCK_NB);
    }
    // Through /proc any user may link the file in; without /proc, older kernels allow the
    // second form to privileged processes only.
    bool LinkIn(const std::string& name) const {
        const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
        return ::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
               ::linkat(file_.get(), "", folder_, name.c_str(), AT_EMPTY_PATH) == 0;
    }

    int folder_;
    FileDescriptor file_;
    std::string name_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = CallWrite(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = ENOSPC;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The replacement survives a power loss only once the folder's new entry is on disk as well.
bool SyncFolder(int folder) {
    const FileDescriptor listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return !listing.valid() || CallSync(listing.get()) == 0 || errno == EINVAL;
}

struct Target {
    std::string path; // as chosen, for the messages
    FileDescriptor folder;
    std::string name;
    FileDescriptor existing; // open for writing when the file is there
    struct stat old {};
};

// Writes the file itself, keeping it with all its names. The new bytes go over the old ones
// before the length is cut, so that an end at any moment leaves no empty file: at worst the new
// bytes followed by the old file's tail.
WriteResult WriteInPlace(int file, std::string_view bytes) {
    if (::lseek(file, 0, SEEK_SET) != 0 || !WriteAll(file, bytes) ||
        ::ftruncate(file, static_cast<off_t>(bytes.size())) != 0 || CallSync(file) != 0)
        return StreamWriteError(errno);
    return {true, {}};
}

bool IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
}

bool TakeOwnerAndMode(int file, const struct stat& old) {
    struct stat made {};
    if (::fstat(file, &made) != 0)
        return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(file, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(file, old.st_mode & 07777) == 0;
}

} // namespace

struct StagedFile::State {
    Target target;
    std::unique_ptr<Temporary> temporary;
    // The bytes for a write in place at the commit, where a new file cannot stand in for the
    // old one.
    std::string inPlace;
    bool writesInPlace = false;
    bool synced = true; // the temporary's bytes are on disk
};

StagedFile::StagedFile() = default;
StagedFile::~StagedFile() = default;
StagedFile::StagedFile(StagedFile&&) noexcept = default;
StagedFile& StagedFile::operator=(StagedFile&&) noexcept = default;

WriteResult StagedFile::stage(const std::string& path, std::string_view bytes) {
    return stage(path, bytes, true);
}

WriteResult StagedFile::stageUnsynced(const std::string& path, std::string_view bytes) {
    return stage(path, bytes, false);
}

WriteResult StagedFile::stage(const std::string& path, std::string_view bytes, bool synced) {
    state_.reset();
    if (path.empty())
        return CannotCreate(path, ENOENT);
    const std::string file = FollowLinks(path);
    if (file.empty())
        return CannotCreate(path, errno);
    const Place place = Split(file);
    if (place.name.empty())
        return CannotCreate(path, EISDIR);
    auto state = std::make_unique<State>();
    Target& target = state->target;
    target.path = path;
    target.name = place.name;
    target.folder.reset(::open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!target.folder.valid())
        return CannotCreate(path, errno);
    const int folder = target.folder.get();
    const auto waitForCommit = [&] {
        // The write at the commit must not fail for want of space or past the file-size limit
        // once other files are replaced: both are settled now, the length kept as it is.
        if (rlimit limit{}; ::getrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                            limit.rlim_cur != RLIM_INFINITY && bytes.size() > limit.rlim_cur)
            return StreamWriteError(EFBIG);
        if (::fallocate(target.existing.get(), FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS && bytes.size() > 0)
            return StreamWriteError(errno);
        state->inPlace.assign(bytes);
        state->writesInPlace = true;
        state_ = std::move(state);
        return WriteResult{true, {}};
    };

    if (::fstatat(folder, place.name.c_str(), &target.old, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(target.old.st_mode))
            return NotAFile(path, target.old.st_mode);
        // Opening for writing is the plain write's own test of permission. It never blocks,
        // not even on a pipe that took the file's place since.
        target.existing.reset(::openat(folder, place.name.c_str(),
                                       O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
        if (!target.existing.valid() || ::fstat(target.existing.get(), &target.old) != 0)
            return CannotCreate(path, errno);
        if (!S_ISREG(target.old.st_mode))
            return NotAFile(path, target.old.st_mode);
        // A new file would leave the other names showing the old text.
        if (target.old.st_nlink > 1)
            return waitForCommit();
    } else if (errno != ENOENT) {
        return CannotCreate(path, errno);
    }
    ClearLeftovers(folder);

    // Where the folder takes no new file or the new one cannot look like the old one, an
    // existing file is written in place, as a plain write would; a new file cannot be made.
    const auto refused = [&](int error) {
        if (target.existing.valid() && IsRefusal(error))
            return waitForCommit();
        return CannotCreate(path, error);
    };
    state->temporary = std::make_unique<Temporary>(folder);
    Temporary& temporary = *state->temporary;
    if (!temporary.valid())
        return refused(errno);
    if (target.existing.valid() && !TakeOwnerAndMode(temporary.fd(), target.old))
        return refused(errno);
    if (!WriteAll(temporary.fd(), bytes) || (synced && CallSync(temporary.fd()) != 0))
        return StreamWriteError(errno);
    // Started now, the writes of several files reach the disk together; sync() waits for them.
    if (!synced)
        ::sync_file_range(temporary.fd(), 0, 0, SYNC_FILE_RANGE_WRITE);
    state->synced = synced;
    // The folder may still refuse the new name at the commit; then the file is written in place.
    if (target.existing.valid())
        state->inPlace.assign(bytes);
    state_ = std::move(state);
    return {true, {}};
}

WriteResult StagedFile::sync() {
    if (!state_)
        return CannotCreate({}, ENOENT);
    if (!state_->synced) {
        if (CallSync(state_->temporary->fd()) != 0)
            return StreamWriteError(errno);
        state_->synced = true;
    }
    return {true, {}};
}

WriteResult StagedFile::commit() {
    return commitUnsynced(nullptr);
}

WriteResult StagedFile::commitUnsynced(int* folder) {
    if (!state_)
        return CannotCreate({}, ENOENT);
    if (WriteResult synced = sync(); !synced.ok)
        return synced;
    const std::unique_ptr<State> state = std::move(state_);
    Target& target = state->target;
    if (state->writesInPlace)
        return WriteInPlace(target.existing.get(), state->inPlace);
    if (!state->temporary->Replace(target.name)) {
        const int error = errno;
        if (target.existing.valid() && IsRefusal(error))
            return WriteInPlace(target.existing.get(), state->inPlace);
        return CannotCreate(target.path, error);
    }
    if (folder) {
        *folder = target.folder.get();
        target.folder.release();
    } else if (!SyncFolder(target.folder.get())) {
        return StreamWriteError(errno);
    }
    return {true, {}};
}

WrittenFiles WriteFilesReplacing(const std::vector<FileToWrite>& files) {
    std::vector<StagedFile> staged(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (WriteResult result = staged[i].stageUnsynced(files[i].path, files[i].bytes); !result.ok)
            return {std::move(result), i};
    for (std::size_t i = 0; i < files.size(); ++i)
        if (WriteResult result = staged[i].sync(); !result.ok)
            return {std::move(result), i};
    // Each folder once, by its identity, with the last file that took an entry in it.
    struct Folder {
        FileDescriptor descriptor;
        dev_t device = 0;
        ino_t inode = 0;
        std::size_t file = 0;
    };
    std::vector<Folder> folders;
    // The names in place so far are synced even when a later one fails.
    const auto syncFolders = [&folders]() -> WrittenFiles {
        for (const Folder& folder : folders)
            if (!SyncFolder(folder.descriptor.get()))
                return {StreamWriteError(errno), folder.file};
        return {{true, {}}, 0};
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        int folder = -1;
        WriteResult result = staged[i].commitUnsynced(&folder);
        FileDescriptor owned(folder);
        if (!result.ok) {
            syncFolders();
            return {std::move(result), i};
        }
        struct stat found {};
        if (!owned.valid() || ::fstat(owned.get(), &found) != 0)
            continue;
        auto same = std::find_if(folders.begin(), folders.end(), [&](const Folder& known) {
            return known.device == found.st_dev && known.inode == found.st_ino;
        });
        if (same == folders.end()) {
            folders.push_back({FileDescriptor(owned.release()), found.st_dev, found.st_ino, i});
        } else {
            same->file = i;
        }
    }
    return syncFolders();
}

void SetWriteFunctionForTesting(WriteFunction write) {
    gWrite = write;
}

void SetSyncFunctionForTesting(SyncFunction sync) {
    gSync = sync;
}

void UseUnnamedTemporaryFilesForTesting(bool use) {
    gUnnamedTemporaries = use;
}

void IgnoreFileSizeLimitSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

WriteResult WriteFileReplacing(const std::string& path, std::string_view bytes) {
    StagedFile file;
    if (WriteResult staged = file.stage(path, bytes); !staged.ok)
        return staged;
    return file.commit();
}

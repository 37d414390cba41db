#include "file_writer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WriteFunction gWrite = nullptr;

ssize_t CallWrite(int fd, const void* data, std::size_t size) {
    return gWrite ? gWrite(fd, data, size) : ::write(fd, data, size);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failure of close (a full disk on some file systems) is seen.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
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

WriteResult CannotCreate(const std::string& path, int error) {
    return {false, "Cannot create file \"" + AbsolutePath(path) + "\". " + Reason(error) + "."};
}

WriteResult StreamWriteError() {
    return {false, "Stream write error."};
}

std::string TemporaryName(const std::string& path) {
    static std::mt19937_64 random{std::random_device{}()};
    return path + ".tmp-" + std::to_string(random() % 1000000000);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = CallWrite(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

void SetWriteFunctionForTesting(WriteFunction write) {
    gWrite = write;
}

WriteResult WriteFileReplacing(const std::string& path, std::string_view bytes) {
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode))
        return CannotCreate(path, EISDIR);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return CannotCreate(path, errno);
    }
    if (fd < 0)
        return CannotCreate(path, EEXIST);

    FileDescriptor file(fd);
    if (exists)
        ::fchmod(file.get(), target.st_mode & 07777);
    const bool written = WriteAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close();
    if (!written) {
        ::unlink(temporary.c_str());
        return StreamWriteError();
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return CannotCreate(path, error);
    }
    return {true, {}};
}

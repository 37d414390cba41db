#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Why a save failed, in the words the error box shows.
struct WriteResult {
    bool ok = false;
    std::string message;
    int error = 0; // the system's error where it gave one, for messages in other words
};

// Saves bytes as the file that path names, following symbolic links. Where it can, the bytes go
// to a new file beside it that replaces the old one only when all of them are on disk, so a
// failed save leaves an existing file as it was. Where a new file could not stand in for the old
// one (hard links, an owner the process cannot give it, a folder that takes no new files) the
// file is written in place, as a plain write would. Fails where a plain write would fail, and
// on named pipes and devices.
WriteResult WriteFileReplacing(const std::string& path, std::string_view bytes);

struct FileToWrite {
    std::string path;
    std::string_view bytes;
};
struct WrittenFiles {
    WriteResult result;
    std::size_t failed = 0; // the file that result tells of, when it failed
};

// The same save in two steps, so that several files are complete before any of them is
// replaced: stage() writes the new file beside the old one, commit() puts it in its place. A
// staged file never committed leaves nothing behind. Where the file must be written in place,
// stage() only checks that it can be, and commit() writes it.
class StagedFile {
public:
    StagedFile();
    ~StagedFile();
    StagedFile(StagedFile&&) noexcept;
    StagedFile& operator=(StagedFile&&) noexcept;

    WriteResult stage(const std::string& path, std::string_view bytes);
    WriteResult commit();

private:
    friend WrittenFiles WriteFilesReplacing(const std::vector<FileToWrite>& files);
    // stage() whose sync waits for sync(): the bytes are only sent to the disk.
    WriteResult stageUnsynced(const std::string& path, std::string_view bytes);
    WriteResult sync();
    // commit() that leaves the folder's sync to the caller, handing over the folder's
    // descriptor where the file took a new entry in it.
    WriteResult commitUnsynced(int* folder);
    WriteResult stage(const std::string& path, std::string_view bytes, bool synced);

    struct State;
    std::unique_ptr<State> state_;
};

// Saves the files as StagedFile saves each, every one staged before any is committed. Their
// syncs are shared: each file's bytes go to the disk as it is staged and are waited for once
// all are, and each folder is synced once after its last new entry. A sync for each file and
// another for each rename had the file system commit its journal twice a file.
WrittenFiles WriteFilesReplacing(const std::vector<FileToWrite>& files);

// A write past the file-size limit (ulimit -f) then fails like a full disk instead of the
// kernel ending the process. The program calls this once at start.
void IgnoreFileSizeLimitSignal();

// Test seam: the write(2) that WriteFileReplacing calls; nullptr restores the real one.
using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);
void SetWriteFunctionForTesting(WriteFunction write);
// Test seam: the fsync(2) of every save, of files and folders; nullptr restores the real one.
using SyncFunction = int (*)(int fd);
void SetSyncFunctionForTesting(SyncFunction sync);

// Test seam: false makes every save use the named temporary file of file systems without
// unnamed ones; true restores the default.
void UseUnnamedTemporaryFilesForTesting(bool use);

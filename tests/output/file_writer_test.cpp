/*
 * Tests the file writer: WriteFileReplacing, WriteFilesReplacing for several files that are all
 * written or none, and StagedFile, which writes first and replaces on commit. A save must leave
 * either the old bytes or the new ones. It may do that with a complete new file that takes the
 * target's place, or by writing the file itself in place when a second hard link, a locked folder
 * or a foreign owner calls for that. Seams for write(2), fsync and the kind of temporary file
 * inject a full disk and counted or failing syncs, and TearDown resets them. Saves that need an
 * unprivileged user or a file-size limit run in a forked child through SaveInChild. The
 * table-driven cases record the folder before the save and the report, owner, mode, inode and
 * listing it must leave.
 */
#include "child_save.h"
#include "failing_write.h"
#include "file_writer.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <random>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets or clears the immutable attribute (chattr +i), where root and the file system allow it.
bool SetImmutable(const fs::path& path, bool immutable) {
    // A read-only open also works on a folder, which is what the immutable cases pass in.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The flags are read first so that only the immutable bit changes; false from either ioctl
    // means the attribute is not supported or not permitted, and callers skip on that.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The syncs of the saves while CountingSync is the seam: of files and of folders.
struct Syncs {
    int files = 0;
    int folders = 0;
    // Compared with the file count after it is incremented, so 2 fails the second file sync of the
    // save.
    int failAt = 0; // the file sync that fails with EIO, counting from 1; 0 for none
};
Syncs gSyncs;

int CountingSync(int fd) {
    struct stat info {};
    // fstat tells a folder's sync from a file's; folder syncs are counted but never fail.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ++gSyncs.folders;
    } else if (++gSyncs.files == gSyncs.failAt) {
        // The failing sync returns -1 with EIO without calling fsync, as a disk error would.
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

class FileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps runs at the same time apart, and remove_all clears what
        // an earlier crash left.
        dir_ = fs::temp_directory_path() / ("file_writer_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Seams are reset first so a failing write or sync set by one test never reaches the next.
        SetWriteFunctionForTesting(nullptr);
        SetSyncFunctionForTesting(nullptr);
        UseUnnamedTemporaryFilesForTesting(true);
        // The immutable bit and owner permissions are restored before remove_all, which cannot
        // delete inside a folder that is immutable or not writable.
        SetImmutable(dir_, false);
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::size_t Entries() const {
        // Counts only the folder's own entries, so a temporary file left beside the target raises
        // the count above one.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }
    // Every name under the folder, sorted, with what it is where that is not a plain file.
    std::string Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
            std::string name = entry.path().lexically_relative(dir_).string();
            struct stat info {};
            ::lstat(entry.path().c_str(), &info);
            if (S_ISLNK(info.st_mode))
                name += " -> " + fs::read_symlink(entry.path()).string();
            else if (S_ISDIR(info.st_mode))
                name += "/";
            else if (S_ISFIFO(info.st_mode))
                name += " (pipe)";
            else if (info.st_nlink > 1)
                name += " (" + std::to_string(info.st_nlink) + " links)";
            names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        std::string listing;
        for (const std::string& name : names)
            listing += (listing.empty() ? "" : ", ") + name;
        return listing;
    }
    fs::path dir_;
};

TEST_F(FileWriterTest, WritesExactlyTheBytesAndReplacesAnOldFile) {
    const fs::path target = dir_ / "ui.txt";
    Write(target, "old contents that are longer");
    // The explicit length keeps the NUL and the 'z' after it; CR, LF and high bytes check that
    // nothing is converted, and the longer old contents check that no old tail is left.
    const std::string bytes("a\r\n\xBB\xE6\r\n\0z", 9);
    ASSERT_TRUE(WriteFileReplacing(target.string(), bytes).ok);
    EXPECT_EQ(Read(target), bytes);
    EXPECT_EQ(Entries(), 1u) << "no temporary file left behind";
}

TEST_F(FileWriterTest, EmptyTextGivesAnEmptyFile) {
    const fs::path target = dir_ / "empty.txt";
    ASSERT_TRUE(WriteFileReplacing(target.string(), "").ok);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(FileWriterTest, MissingFolderIsCannotCreateWithTheFullPath) {
    const fs::path target = dir_ / "no such folder" / "ui.txt";
    const WriteResult result = WriteFileReplacing(target.string(), "x");
    EXPECT_FALSE(result.ok);
    // Failures to create read Cannot create file "<path>". followed by the system's error text.
    EXPECT_EQ(result.message,
              "Cannot create file \"" + target.string() + "\". No such file or directory.");
}

TEST_F(FileWriterTest, RelativeNamesAreReportedWithTheirFullPath) {
    const fs::path old = fs::current_path();
    fs::current_path(dir_);
    const WriteResult result = WriteFileReplacing("missing/ui.txt", "x");
    // The working folder is restored right away, so a failing check does not leave other tests in
    // dir_.
    fs::current_path(old);
    // The relative name is reported as a full path built from the working folder at the time of
    // the call.
    EXPECT_EQ(result.message, "Cannot create file \"" + (dir_ / "missing/ui.txt").string() +
                                  "\". No such file or directory.");
}

TEST_F(FileWriterTest, FolderWithoutWritePermissionLeavesTheOldFile) {
    const fs::path target = dir_ / "ui.txt";
    Write(target, "kept");
    // Read and search but no write on the folder, so nobody cannot create the temporary file
    // there.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    // Root writes anywhere: try as an unprivileged user in a child process.
    const std::string report = SaveInChild(target, "new", Saver::Nobody);
    EXPECT_EQ(report, "failed:Cannot create file \"" + target.string() + "\". Permission denied.");
    EXPECT_EQ(Read(target), "kept");
}

TEST_F(FileWriterTest, AFolderAsTargetCannotBeCreated) {
    const fs::path target = dir_ / "sub";
    fs::create_directory(target);
    const WriteResult result = WriteFileReplacing(target.string(), "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Cannot create file \"" + target.string() + "\". Is a directory.");
}

TEST_F(FileWriterTest, AWriteThatFailsMidwayLeavesTheOldFileByteIdentical) {
    const fs::path target = dir_ / "ui.java";
    const std::string old("old\r\n\xBB\xE6", 7);
    Write(target, old);
    // Three bytes reach the temporary file before ENOSPC; the target is never touched, and the
    // partial temporary file must be gone afterwards.
    gFailingWriteBudget = 3;
    SetWriteFunctionForTesting(FailingWrite);
    const WriteResult result = WriteFileReplacing(target.string(), std::string(100, 'n'));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Stream write error. No space left on device.");
    EXPECT_EQ(Read(target), old);
    EXPECT_EQ(Entries(), 1u) << "the partial temporary file is removed";
}

// A file with a second name is written in place; an end before the new bytes are all there
// must not leave it empty under both names.
TEST_F(FileWriterTest, AnInPlaceWriteThatFailsNeverLeavesTheFileEmpty) {
    const fs::path target = dir_ / "a.midplayout";
    const std::string old(64, 'o');
    Write(target, old);
    fs::create_hard_link(target, dir_ / "b.midplayout");
    // Budget 0 fails before any byte and budget 10 after ten, so the file then holds ten 'n' and
    // 54 'o': bytes are overwritten in place and the 64-byte length is not cut early.
    for (const int budget : {0, 10}) {
        gFailingWriteBudget = budget;
        SetWriteFunctionForTesting(FailingWrite);
        const WriteResult result = WriteFileReplacing(target.string(), std::string(100, 'n'));
        // The real write is set back before the checks and before the last save below, which must
        // succeed.
        SetWriteFunctionForTesting(nullptr);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, "Stream write error. No space left on device.");
        EXPECT_EQ(Read(target), std::string(std::size_t(budget), 'n') + old.substr(budget))
            << "the new bytes stand over the old ones, the length is kept";
        EXPECT_EQ(Read(dir_ / "b.midplayout"), Read(target));
    }
    // Once every byte is written, the length is cut to the new five bytes, as both names show.
    ASSERT_TRUE(WriteFileReplacing(target.string(), "short").ok);
    EXPECT_EQ(Read(dir_ / "b.midplayout"), "short") << "the length is cut once all is written";
}

TEST_F(FileWriterTest, AStagedFileReplacesNothingUntilItsCommit) {
    const fs::path kept = dir_ / "ui.txt";
    const fs::path linked = dir_ / "linked.txt";
    Write(kept, "old");
    Write(linked, "old link");
    fs::create_hard_link(linked, dir_ / "second.txt");
    {
        StagedFile text;
        StagedFile fresh;
        StagedFile inPlace;
        // stage writes the bytes but puts nothing in place: the listing shows neither made.txt nor
        // any temporary file, and the in-place file still reads its old text.
        ASSERT_TRUE(text.stage(kept.string(), "new").ok);
        ASSERT_TRUE(fresh.stage((dir_ / "made.txt").string(), "made").ok);
        ASSERT_TRUE(inPlace.stage(linked.string(), "new link").ok);
        EXPECT_EQ(Read(kept), "old");
        EXPECT_EQ(Read(linked), "old link");
        EXPECT_EQ(Listing(), "linked.txt (2 links), second.txt (2 links), ui.txt");
        ASSERT_TRUE(text.commit().ok);
        // Committing the file with two names writes through both of them, as second.txt shows.
        ASSERT_TRUE(inPlace.commit().ok);
        EXPECT_EQ(Read(kept), "new");
        EXPECT_EQ(Read(dir_ / "second.txt"), "new link");
        // fresh goes uncommitted
    }
    // Destroying the uncommitted StagedFile leaves no made.txt and no temporary file.
    EXPECT_EQ(Listing(), "linked.txt (2 links), second.txt (2 links), ui.txt")
        << "an uncommitted file leaves nothing";
}

TEST_F(FileWriterTest, FilesWrittenTogetherSyncEachFileAndEachFolderOnce) {
    fs::create_directory(dir_ / "sub");
    Write(dir_ / "old.txt", "old");
    Write(dir_ / "linked.txt", "old link");
    fs::create_hard_link(dir_ / "linked.txt", dir_ / "second.txt");
    gSyncs = {};
    SetSyncFunctionForTesting(CountingSync);
    // Five files in two folders, one of them with a second name, so it is written in place.
    const WrittenFiles written = WriteFilesReplacing({{(dir_ / "a.txt").string(), "a"},
                                                      {(dir_ / "old.txt").string(), "new"},
                                                      {(dir_ / "sub/b.txt").string(), "b"},
                                                      {(dir_ / "linked.txt").string(), "new link"},
                                                      {(dir_ / "c.txt").string(), "c"}});
    ASSERT_TRUE(written.result.ok) << written.result.message;
    EXPECT_EQ(Read(dir_ / "a.txt") + Read(dir_ / "old.txt") + Read(dir_ / "sub/b.txt") +
                  Read(dir_ / "second.txt") + Read(dir_ / "c.txt"),
              "anewbnew linkc");
    EXPECT_EQ(Listing(),
              "a.txt, c.txt, linked.txt (2 links), old.txt, second.txt (2 links), sub/, sub/b.txt");
    // Every file, the one written in place among them; each folder that took a new entry once.
    EXPECT_EQ(gSyncs.files, 5);
    EXPECT_EQ(gSyncs.folders, 2);
}

TEST_F(FileWriterTest, FilesWrittenTogetherAreAllOrNone) {
    Write(dir_ / "old.txt", "old");
    fs::create_directory(dir_ / "taken");
    const std::vector<FileToWrite> files{{(dir_ / "old.txt").string(), "new"},
                                         {(dir_ / "new.txt").string(), "new"},
                                         {(dir_ / "taken").string(), "x"}};
    // The third target is a folder and cannot be created; failed is its zero-based index, 2, and
    // none of the files before it may change.
    const WrittenFiles refused = WriteFilesReplacing(files);
    EXPECT_FALSE(refused.result.ok);
    EXPECT_EQ(refused.failed, 2u);
    // A file whose bytes cannot be had on disk stops them all too, before any is in place.
    gSyncs = {0, 0, 2};
    SetSyncFunctionForTesting(CountingSync);
    const WrittenFiles unsynced = WriteFilesReplacing({files[0], files[1]});
    EXPECT_FALSE(unsynced.result.ok);
    EXPECT_EQ(unsynced.result.error, EIO);
    EXPECT_EQ(unsynced.failed, 1u);
    EXPECT_EQ(Read(dir_ / "old.txt"), "old");
    // After both refusals old.txt still holds "old" and new.txt was never created.
    EXPECT_EQ(Listing(), "old.txt, taken/");
}

TEST_F(FileWriterTest, AReplacedFileKeepsItsPermissions) {
    const fs::path target = dir_ / "ui.txt";
    Write(target, "x");
    // Mode 0640 on the old file must carry over to its replacement.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileReplacing(target.string(), "y").ok);
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// What a save must leave: the file's bytes, owner and mode, the folder's listing, the message.
enum class Inode { Any, Same, New };

// One save case: the folder to lay out, what to save and as whom, and what must be found
// afterwards.
struct SaveCase {
    const char* name;
    std::function<void(const fs::path& dir)> lay; // the folder before the save
    std::string chosen;                           // the name given to the writer
    Saver saver = Saver::Root;
    rlim_t sizeLimit = RLIM_INFINITY;
    std::string bytes = "new text\r\n";
    // Compared after %T is replaced; empty means the report must be "ok:".
    std::string message = {}; // empty when saved; %T stands for the chosen name's full path
    // Read and stat'd after the save; empty makes the check lstat the chosen name, used where the
    // link cannot be followed.
    std::string file;         // what the chosen name leads to; empty: the link itself
    // Also used where the old bytes must survive a failed save.
    std::optional<std::string> content = "new text\r\n"; // none for what cannot be read
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0644;
    Inode inode = Inode::Any; // Same: written in place; New: replaced by a complete new file
    std::string listing;
};

// GoogleTest prints a parameter that fails with this, giving the case's name rather than its
// bytes.
void PrintTo(const SaveCase& saveCase, std::ostream* out) {
    *out << saveCase.name;
}

constexpr uid_t kNobody = 65534;
// An owner that is neither root nor nobody, used for files whose owner the saver cannot give.
constexpr uid_t kOther = 1234;

void Lay(const fs::path& file, const std::string& bytes, mode_t mode, uid_t owner = 0,
         gid_t group = 0) {
    std::ofstream(file, std::ios::binary) << bytes;
    // Ownership is set before the mode, as root, which the tests run as.
    ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
}

// 251 + 4 = 255 bytes, the longest single name common Linux file systems accept.
const std::string kLongestName = std::string(251, 'n') + ".txt";
// Each character takes three bytes in UTF-8, so 80 of them plus ".txt" make a 244-byte name.
const std::string kChineseName = [] {
    std::string name;
    for (int i = 0; i < 80; ++i)
        name += "界";
    return name + ".txt";
}();

// Unset fields take the defaults: saved by root with no size limit, the new text expected, and the
// file owned by root with mode 0644.
std::vector<SaveCase> SaveCases() {
    return {
        {.name = "SymbolicLinkStaysAndItsFileIsReplaced",
         .lay =
             [](const fs::path& dir) {
                 fs::create_directory(dir / "sub");
                 Lay(dir / "sub/real.txt", "old", 0640);
                 // A relative link target is resolved from the link's folder, so ui.txt leads to
                 // sub/real.txt; the link itself must stay a link.
                 fs::create_symlink("sub/real.txt", dir / "ui.txt");
             },
         .chosen = "ui.txt",
         .file = "sub/real.txt",
         .mode = 0640,
         .inode = Inode::New,
         .listing = "sub/, sub/real.txt, ui.txt -> sub/real.txt"},
        {.name = "DanglingSymbolicLinkCreatesItsFile",
         .lay = [](const fs::path& dir) { fs::create_symlink("made.txt", dir / "ui.txt"); },
         .chosen = "ui.txt",
         .file = "made.txt",
         .listing = "made.txt, ui.txt -> made.txt"},
        {.name = "SymbolicLinkLoopFailsAndStays",
         .lay = [](const fs::path& dir) { fs::create_symlink("ui.txt", dir / "ui.txt"); },
         .chosen = "ui.txt",
         .message = "Cannot create file \"%T\". Too many levels of symbolic links.",
         .file = "",
         .content = std::nullopt,
         .mode = 0777,
         .listing = "ui.txt -> ui.txt"},
        {.name = "HardLinksAllShowTheNewText",
         .lay =
             [](const fs::path& dir) {
                 Lay(dir / "a.txt", "old", 0600);
                 fs::create_hard_link(dir / "a.txt", dir / "b.txt");
             },
         .chosen = "a.txt",
         .file = "b.txt",
         .mode = 0600,
         .inode = Inode::Same,
         .listing = "a.txt (2 links), b.txt (2 links)"},
        // Written in place, and so past the limit before a byte of it changes.
        {.name = "HardLinkPastTheFileSizeLimitKeepsItsText",
         .lay =
             [](const fs::path& dir) {
                 Lay(dir / "a.txt", "old", 0600);
                 fs::create_hard_link(dir / "a.txt", dir / "b.txt");
             },
         .chosen = "a.txt",
         .sizeLimit = 4096,
         .bytes = std::string(65536, 'x'),
         .message = "Stream write error. File too large.",
         .file = "b.txt",
         .content = "old",
         .mode = 0600,
         .inode = Inode::Same,
         .listing = "a.txt (2 links), b.txt (2 links)"},
        {.name = "ReadOnlyFileFailsAsAPlainWriteDoes",
         .lay =
             [](const fs::path& dir) {
                 // Everyone may write in the folder, so it is only the file's own 0444 that makes
                 // nobody's save fail.
                 fs::permissions(dir, fs::perms::all);
                 Lay(dir / "ui.txt", "old", 0444, kNobody, kNobody);
             },
         .chosen = "ui.txt",
         .saver = Saver::Nobody,
         .message = "Cannot create file \"%T\". Permission denied.",
         .file = "ui.txt",
         .content = "old",
         .uid = kNobody,
         .gid = kNobody,
         .mode = 0444,
         .inode = Inode::Same,
         .listing = "ui.txt"},
        {.name = "ReadOnlyFileIsReplacedByRootKeepingItsMode",
         .lay = [](const fs::path& dir) { Lay(dir / "ui.txt", "old", 0444); },
         .chosen = "ui.txt",
         .file = "ui.txt",
         .mode = 0444,
         .inode = Inode::New,
         .listing = "ui.txt"},
        {.name = "OwnFileOfAnUnprivilegedUserIsReplaced",
         .lay =
             [](const fs::path& dir) {
                 fs::permissions(dir, fs::perms::all);
                 // Nobody owns the file and may write in the folder, so the file is replaced by a
                 // new one with the owner and mode kept.
                 Lay(dir / "ui.txt", "old", 0600, kNobody, kNobody);
             },
         .chosen = "ui.txt",
         .saver = Saver::Nobody,
         .file = "ui.txt",
         .uid = kNobody,
         .gid = kNobody,
         .mode = 0600,
         .inode = Inode::New,
         .listing = "ui.txt"},
        {.name = "ReadOnlyFolderWithAWritableFileIsWrittenInPlace",
         .lay =
             [](const fs::path& dir) {
                 Lay(dir / "ui.txt", "old", 0644, kNobody, kNobody);
                 // The folder is root's and only readable to others, so nobody cannot add the
                 // temporary file and the writable file is written in place.
                 fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
             },
         .chosen = "ui.txt",
         .saver = Saver::Nobody,
         .file = "ui.txt",
         .uid = kNobody,
         .gid = kNobody,
         .inode = Inode::Same,
         .listing = "ui.txt"},
        {.name = "ImmutableFolderWithAWritableFileIsWrittenInPlace",
         .lay =
             [](const fs::path& dir) {
                 Lay(dir / "ui.txt", "old", 0644);
                 // GTEST_SKIP here only leaves the lambda; the test body checks IsSkipped after
                 // calling it.
                 if (!SetImmutable(dir, true))
                     GTEST_SKIP() << "the immutable attribute cannot be set here (needs root "
                                     "and a file system that has it)";
             },
         .chosen = "ui.txt",
         .file = "ui.txt",
         .inode = Inode::Same,
         .listing = "ui.txt"},
        {.name = "ForeignOwnerIsGivenBackTheReplacement",
         .lay = [](const fs::path& dir) { Lay(dir / "ui.txt", "old", 0640, kOther, kOther); },
         .chosen = "ui.txt",
         .file = "ui.txt",
         .uid = kOther,
         .gid = kOther,
         .mode = 0640,
         .inode = Inode::New,
         .listing = "ui.txt"},
        {.name = "ForeignOwnerThatCannotBeGivenIsWrittenInPlace",
         .lay =
             [](const fs::path& dir) {
                 fs::permissions(dir, fs::perms::all);
                 // Nobody may write this file but could not give a new one to kOther, so the file
                 // is written in place to keep its owner.
                 Lay(dir / "ui.txt", "old", 0666, kOther, kOther);
             },
         .chosen = "ui.txt",
         .saver = Saver::Nobody,
         .file = "ui.txt",
         .uid = kOther,
         .gid = kOther,
         .mode = 0666,
         .inode = Inode::Same,
         .listing = "ui.txt"},
        {.name = "NamedPipeIsRefusedWithoutBlocking",
         .lay =
             [](const fs::path& dir) {
                 // Opening a pipe for writing would block until a reader comes, so the writer must
                 // refuse it; chmod sets the exact mode the case expects.
                 ASSERT_EQ(::mkfifo((dir / "ui.txt").c_str(), 0600), 0);
                 ASSERT_EQ(::chmod((dir / "ui.txt").c_str(), 0644), 0);
             },
         .chosen = "ui.txt",
         .message = "Cannot create file \"%T\". Is a named pipe.",
         .file = "ui.txt",
         .content = std::nullopt,
         .inode = Inode::Same,
         .listing = "ui.txt (pipe)"},
        {.name = "LinkToADeviceIsRefused",
         .lay = [](const fs::path& dir) { fs::create_symlink("/dev/null", dir / "ui.txt"); },
         .chosen = "ui.txt",
         .message = "Cannot create file \"%T\". Is a device.",
         .file = "ui.txt",
         .content = std::nullopt,
         .mode = 0666,
         .inode = Inode::Same,
         .listing = "ui.txt -> /dev/null"},
        {.name = "FileSizeLimitFailsAndKeepsTheOldFile",
         .lay = [](const fs::path& dir) { Lay(dir / "ui.txt", "old", 0644); },
         .chosen = "ui.txt",
         .sizeLimit = 4096,
         .bytes = std::string(65536, 'x'),
         .message = "Stream write error. File too large.",
         .file = "ui.txt",
         .content = "old",
         .inode = Inode::Same,
         .listing = "ui.txt"},
        {.name = "NameOf255BytesReplacesTheOldFile",
         .lay = [](const fs::path& dir) { Lay(dir / kLongestName, "old", 0644); },
         .chosen = kLongestName,
         .file = kLongestName,
         .inode = Inode::New,
         .listing = kLongestName},
        {.name = "NameOf80ChineseCharactersIsCreated",
         .lay = [](const fs::path&) {},
         .chosen = kChineseName,
         .file = kChineseName,
         .listing = kChineseName},
    };
}

class SaveCaseTest : public FileWriterTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveCaseTest, DoesWhatAPlainWriteWouldAndKeepsTheRest) {
    const SaveCase& saveCase = GetParam();
    // A lay that fails an ASSERT or skips only returns from its own lambda, so the result is
    // checked before going on.
    saveCase.lay(dir_);
    if (IsSkipped() || HasFatalFailure())
        return;
    const fs::path chosen = dir_ / saveCase.chosen;
    const fs::path file = dir_ / saveCase.file;
    struct stat before {};
    // stat follows links; before is used only for the inode comparison, which asserts that the
    // file existed.
    const bool existed = ::stat(file.c_str(), &before) == 0;

    const std::string report =
        SaveInChild(chosen, saveCase.bytes, saveCase.saver, saveCase.sizeLimit);
    // The immutable bit is cleared right after the save so the checks and TearDown can work in the
    // folder.
    SetImmutable(dir_, false);

    std::string message = saveCase.message;
    // %T becomes the full path of the chosen name, as the writer reports it.
    if (const auto at = message.find("%T"); at != std::string::npos)
        message.replace(at, 2, chosen.string());
    EXPECT_EQ(report, (message.empty() ? "ok:" : "failed:") + message);
    struct stat after {};
    if (saveCase.file.empty()) {
        // A link that loops cannot be followed, so the link itself is checked; mode 0777 is the
        // link's own.
        ASSERT_EQ(::lstat(chosen.c_str(), &after), 0);
    } else {
        ASSERT_EQ(::stat(file.c_str(), &after), 0) << file;
    }
    if (saveCase.content) {
        EXPECT_EQ(Read(file), *saveCase.content);
    }
    EXPECT_EQ(after.st_uid, saveCase.uid);
    EXPECT_EQ(after.st_gid, saveCase.gid);
    // The low twelve bits hold the permission bits and the set-id and sticky bits; a failure
    // prints them in octal.
    EXPECT_EQ(after.st_mode & 07777, saveCase.mode) << std::oct << (after.st_mode & 07777);
    if (saveCase.inode != Inode::Any) {
        ASSERT_TRUE(existed);
        if (saveCase.inode == Inode::Same)
            EXPECT_EQ(after.st_ino, before.st_ino) << "the file itself is written";
        else
            EXPECT_NE(after.st_ino, before.st_ino) << "a complete new file replaces it";
    }
    EXPECT_EQ(Listing(), saveCase.listing);
}

// Each case runs under its own name, so a failure names the situation.
INSTANTIATE_TEST_SUITE_P(Saves, SaveCaseTest, ::testing::ValuesIn(SaveCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileWriterTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileAndNothingElse) {
    const fs::path target = dir_ / "ui.txt";
    std::vector<std::string> versions;
    // Each version is a little over 256 KiB, so most kills land in the middle of a write, and each
    // ends in its own letter.
    for (const char fill : {'a', 'b', 'c', 'd'})
        versions.push_back(std::string(1 << 18, fill) + " version " + fill + "\r\n");
    // Printed so that a failing run's kill moments can be replayed.
    const unsigned start = std::random_device{}();
    SCOPED_TRACE("random start value " + std::to_string(start));
    std::mt19937 random(start);
    // Both temporary file kinds are tested, since a killed save leaves different traces with each.
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporary files" : "named temporary files");
        UseUnnamedTemporaryFilesForTesting(unnamed);
        Write(target, versions[0]);
        for (int round = 0; round < 10; ++round) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The child saves in a loop and never returns, so no test code runs in it;
                // starting at 1 makes its first save differ from the version on disk.
                for (std::size_t i = 1;; ++i)
                    WriteFileReplacing(target.string(), versions[i % versions.size()]);
            }
            ::usleep(1000 + random() % 20000);
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            const std::string now = Read(target);
            EXPECT_TRUE(std::find(versions.begin(), versions.end(), now) != versions.end())
                << "round " << round << ": " << now.size() << " bytes, not one whole version";
            // The target plus at most one temporary file from the save just killed; a stale one
            // from an earlier round must have been cleared.
            EXPECT_LE(Entries(), 2u) << "round " << round
                                     << ": only the save just killed may leave a file, and the "
                                        "next save clears it";
        }
        // One last complete save must leave only ui.txt, holding the whole of version b.
        ASSERT_TRUE(WriteFileReplacing(target.string(), versions[1]).ok);
        EXPECT_EQ(Listing(), "ui.txt");
        EXPECT_EQ(Read(target), versions[1]);
    }
}

} // namespace

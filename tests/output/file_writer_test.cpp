#include "failing_write.h"
#include "file_writer.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("file_writer_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        SetWriteFunctionForTesting(nullptr);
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
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }
    fs::path dir_;
};

TEST_F(FileWriterTest, WritesExactlyTheBytesAndReplacesAnOldFile) {
    const fs::path target = dir_ / "ui.txt";
    Write(target, "old contents that are longer");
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
    EXPECT_EQ(result.message,
              "Cannot create file \"" + target.string() + "\". No such file or directory.");
}

TEST_F(FileWriterTest, RelativeNamesAreReportedWithTheirFullPath) {
    const fs::path old = fs::current_path();
    fs::current_path(dir_);
    const WriteResult result = WriteFileReplacing("missing/ui.txt", "x");
    fs::current_path(old);
    EXPECT_EQ(result.message, "Cannot create file \"" + (dir_ / "missing/ui.txt").string() +
                                  "\". No such file or directory.");
}

TEST_F(FileWriterTest, FolderWithoutWritePermissionLeavesTheOldFile) {
    const fs::path target = dir_ / "ui.txt";
    Write(target, "kept");
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    // Root writes anywhere: try as an unprivileged user in a child process.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const WriteResult result = WriteFileReplacing(target.string(), "new");
        const std::string report = (result.ok ? "ok:" : "failed:") + result.message;
        (void)!::write(pipeFds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::permissions(dir_, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child could not drop to nobody";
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
    gFailingWriteBudget = 3;
    SetWriteFunctionForTesting(FailingWrite);
    const WriteResult result = WriteFileReplacing(target.string(), std::string(100, 'n'));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Stream write error.");
    EXPECT_EQ(Read(target), old);
    EXPECT_EQ(Entries(), 1u) << "the partial temporary file is removed";
}

TEST_F(FileWriterTest, AReplacedFileKeepsItsPermissions) {
    const fs::path target = dir_ / "ui.txt";
    Write(target, "x");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileReplacing(target.string(), "y").ok);
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace

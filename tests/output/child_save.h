#pragma once

#include "file_writer.h"

#include <filesystem>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Who saves: the tests run as root, who may write anything, so permission cases save as nobody.
enum class Saver { Root, Nobody };

// Saves in a forked child, as the program would (umask 022, the file-size signal ignored) and
// under a file-size limit where one is given. Gives "ok:" or "failed:" with the message, or
// how the child ended when it did not report.
inline std::string SaveInChild(const std::filesystem::path& target, const std::string& bytes,
                               Saver saver, rlim_t sizeLimit = RLIM_INFINITY) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no child";
    if (child == 0) {
        ::close(pipeFds[0]);
        ::umask(022);
        IgnoreFileSizeLimitSignal();
        if (saver == Saver::Nobody && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const rlimit limit{sizeLimit, sizeLimit};
        if (sizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        const WriteResult result = WriteFileReplacing(target.string(), bytes);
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
    if (WIFSIGNALED(status))
        return "child ended by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) == 2)
        return "child could not drop to nobody";
    if (WEXITSTATUS(status) == 3)
        return "child could not set the file-size limit";
    return report;
}

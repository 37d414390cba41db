#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The ways a file the program reads can fail to open.
enum class Unreadable { Folder, Missing, NoPermission, NameTooLong, TooManyOpenFiles };

// Makes folder/name fail to open in the given way and gives its path; name too long for the
// system where that is the case.
inline std::filesystem::path MakeUnreadable(Unreadable kind, const std::filesystem::path& folder,
                                            const std::string& name) {
    const std::filesystem::path path =
        folder / (kind == Unreadable::NameTooLong ? std::string(300, 'n') + name : name);
    switch (kind) {
    case Unreadable::Folder:
        std::filesystem::create_directory(path);
        break;
    case Unreadable::Missing:
    case Unreadable::NameTooLong:
        break;
    case Unreadable::NoPermission:
    case Unreadable::TooManyOpenFiles:
        std::ofstream(path) << "{}";
        std::filesystem::permissions(path, kind == Unreadable::NoPermission
                                               ? std::filesystem::perms::none
                                               : std::filesystem::perms::owner_all);
        break;
    }
    return path;
}

// Runs read in a forked child in the state the case needs (as nobody, since root reads anything;
// with no descriptors left to open) and gives what it returned, or how the child ended.
inline std::string ReadInChild(Unreadable kind, const std::function<std::string()>& read) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no child";
    if (child == 0) {
        ::close(pipeFds[0]);
        if (kind == Unreadable::NoPermission && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const rlimit none{0, 0};
        if (kind == Unreadable::TooManyOpenFiles && ::setrlimit(RLIMIT_NOFILE, &none) != 0)
            ::_exit(3);
        const std::string report = read();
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
        return "child could not take its descriptors";
    return report;
}

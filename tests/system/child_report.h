#pragma once

#include <functional>
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs work in a forked child and gives the text it returned, or how the child ended. The tests
// run as root, who may read and write anything, so asNobody drops the child to nobody first;
// prepare then puts the child in the state the case needs and returns false when it cannot, told
// as prepareFailure.
inline std::string ReportFromChild(bool asNobody, const std::function<bool()>& prepare,
                                   const std::string& prepareFailure,
                                   const std::function<std::string()>& work) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no child";
    if (child == 0) {
        ::close(pipeFds[0]);
        if (asNobody && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        if (!prepare())
            ::_exit(3);
        const std::string report = work();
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
        return "child could not " + prepareFailure;
    return report;
}

#pragma once

#include "child_report.h"
#include "file_writer.h"

#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

// Who saves: the tests run as root, who may write anything, so permission cases save as nobody.
enum class Saver { Root, Nobody };

// Saves in a forked child, as the program would (umask 022, the file-size signal ignored) and
// under a file-size limit where one is given. Gives "ok:" or "failed:" with the message, or
// how the child ended when it did not report.
inline std::string SaveInChild(const std::filesystem::path& target, const std::string& bytes,
                               Saver saver, rlim_t sizeLimit = RLIM_INFINITY) {
    return ReportFromChild(
        saver == Saver::Nobody,
        [sizeLimit] {
            ::umask(022);
            IgnoreFileSizeLimitSignal();
            const rlimit limit{sizeLimit, sizeLimit};
            return sizeLimit == RLIM_INFINITY || ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        "set the file-size limit",
        [&] {
            const WriteResult result = WriteFileReplacing(target.string(), bytes);
            return (result.ok ? "ok:" : "failed:") + result.message;
        });
}

/*
 * Resolves a path through symbolic links by hand, then identifies what a write to it would touch.
 * That is the file's device and inode where stat finds it, and otherwise its folder's device and
 * inode together with the final name. FollowLinks joins a relative link target to the link's own
 * folder before the next readlink.
 */
#include "file_identity.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        // readlink fails for a non-link or a missing path, which is then returned as is; a target
        // that fills PATH_MAX may be cut short, so it is not followed.
        if (length < 0 || length == PATH_MAX)
            return path; // not a link or not there: opening it gives the reason
        target.resize(static_cast<std::size_t>(length));
        const auto slash = path.rfind('/');
        path = target.front() == '/' || slash == std::string::npos
                   ? target
                   : path.substr(0, slash + 1) + target;
    }
    // Forty links in a row without reaching a non-link count as a loop.
    errno = ELOOP;
    return {};
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    const std::string file = FollowLinks(path);
    if (file.empty())
        return std::nullopt;
    struct stat found {};
    if (::stat(file.c_str(), &found) == 0)
        return FileIdentity{found.st_dev, found.st_ino, {}};
    const auto slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? "/"
                                                          : file.substr(0, slash);
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    if (name.empty() || ::stat(folder.c_str(), &found) != 0)
        return std::nullopt;
    return FileIdentity{found.st_dev, found.st_ino, name};
}

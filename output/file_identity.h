#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

// The name that path leads to through symbolic links, so that a link stays a link and a
// dangling one names the file a write would create. Empty, with errno set, for a loop.
std::string FollowLinks(std::string path);

// What a write to a path would change: the file itself where it is there, else the folder that
// would receive it and the name it would get there. Two paths of one identity name one file
// however they are spelled (links, "..", "./").
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name; // empty for an existing file
    bool operator==(const FileIdentity&) const = default;
};

// Nothing where neither the file nor its folder can be reached.
std::optional<FileIdentity> IdentityOf(const std::string& path);

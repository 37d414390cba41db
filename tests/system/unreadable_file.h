#pragma once

#include "child_report.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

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
    return ReportFromChild(
        kind == Unreadable::NoPermission,
        [kind] {
            const rlimit none{0, 0};
            return kind != Unreadable::TooManyOpenFiles || ::setrlimit(RLIMIT_NOFILE, &none) == 0;
        },
        "take its descriptors", read);
}

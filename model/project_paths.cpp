/*
 * Converts picture paths between the absolute form and the form a project stores, normalising
 * lexically and writing generic "/" separators.
 */
#include "project_paths.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string ResolvePictureFile(std::string_view folder, std::string_view file) {
    const fs::path stored{std::string(file)};
    if (stored.is_absolute() || folder.empty())
        return stored.lexically_normal().generic_string();
    return (fs::path(std::string(folder)) / stored).lexically_normal().generic_string();
}

std::string StoredPictureFile(std::string_view folder, std::string_view absolutePath) {
    const fs::path picture = fs::path(std::string(absolutePath)).lexically_normal();
    if (folder.empty() || !picture.is_absolute())
        return picture.generic_string();
    const fs::path base = fs::path(std::string(folder)).lexically_normal();
    auto p = picture.begin();
    auto b = base.begin();
    // Past the root: a first component in common keeps the pair movable together.
    if (++p == picture.end() || ++b == base.end() || *p != *b)
        return picture.generic_string();
    // lexically_relative returns an empty path when no relative form exists, and the absolute path
    // is then kept.
    const fs::path relative = picture.lexically_relative(base);
    return relative.empty() ? picture.generic_string() : relative.generic_string();
}

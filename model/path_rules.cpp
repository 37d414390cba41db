/*
 * Splits paths on '/' alone to find the file name and its extension, which keeps its dot.
 */
#include "path_rules.h"

namespace paths {

bool IsPathDelimiter(char c) {
    return c == '/';
}

static std::string_view::size_type NameStart(std::string_view path) {
    for (auto i = path.size(); i > 0; --i) {
        if (IsPathDelimiter(path[i - 1]))
            return i;
    }
    return 0;
}

std::string_view FileNamePart(std::string_view path) {
    return path.substr(NameStart(path));
}

// A dot before the last '/' does not count: "dir.x/file" has no extension.
std::string_view Extension(std::string_view path) {
    const auto start = NameStart(path);
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || dot < start)
        return {};
    return path.substr(dot);
}

// Example: "a/b.png" with ".jpg" gives "a/b.jpg"; without an extension, the new one is appended.
std::string ReplaceExtension(std::string_view path, std::string_view newExtension) {
    std::string result(path.substr(0, path.size() - Extension(path).size()));
    result += newExtension;
    return result;
}

} // namespace paths

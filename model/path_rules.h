#pragma once

#include <string>
#include <string_view>

// Path splitting for the names the user chooses. Linux knows only "/"; a Windows build would
// add "\" and the drive ":" in IsPathDelimiter and nowhere else.
namespace paths {

bool IsPathDelimiter(char c);

// Everything after the last delimiter, or the whole path.
std::string_view FileNamePart(std::string_view path);

// From the last "." after the last delimiter to the end, dot included; empty when there is none.
std::string_view Extension(std::string_view path);

// The path without its extension, followed by newExtension.
std::string ReplaceExtension(std::string_view path, std::string_view newExtension);

} // namespace paths

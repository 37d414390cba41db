#pragma once

#include <string>
#include <string_view>

// Where a picture that a project records as file lies; folder is the project file's folder.
std::string ResolvePictureFile(std::string_view folder, std::string_view file);

// How a project in folder records the picture at absolutePath: relative with "/" separators, or
// absolute when the two share nothing but the root (another disk, mount or user).
std::string StoredPictureFile(std::string_view folder, std::string_view absolutePath);

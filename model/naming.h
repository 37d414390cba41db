#pragma once

#include <string>
#include <string_view>
#include <vector>

// Joins a duplicate stem and its tag in a UI name; the loading code cuts UI names at it.
inline constexpr std::string_view kNameMarker = "_Tolvenar";

// The part of the file name before the first occurrence of its extension; empty without one.
std::string FileStem(std::string_view path);

// Pieces between separators; empty pieces are dropped except the last one, which is always kept.
std::vector<std::string> SplitByText(std::string_view text, std::string_view separator);

// UI name of a new import. controlUiNames are the UI names of the window's picture controls in
// their order: the screen area's (always empty) first, the placed images, the new one (still
// empty) last.
std::string NewUiName(std::string_view path, int tag,
                      const std::vector<std::string>& controlUiNames);

// The file stem that the generated loading code uses for a picture.
std::string StemFromUiName(std::string_view uiName);

std::string ComponentName(int tag);

// Removes leading and trailing blanks and control characters.
std::string Trim(std::string_view text);

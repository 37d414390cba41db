/*
 * Derives picture names from file paths: file stems, UI names that add the marker and tag on a
 * clash, the stem that loading code uses, component names, and trimming.
 */
#include "naming.h"

#include "path_rules.h"

std::string FileStem(std::string_view path) {
    const auto extension = paths::Extension(path);
    if (extension.empty())
        return {};
    const auto name = paths::FileNamePart(path);
    // The extension lies inside the name, so the search always succeeds.
    return std::string(name.substr(0, name.find(extension)));
}

// Example: "a_Tolvenar3" gives "a" and "3"; "_Tolvenar3" gives only "3". An empty text gives one
// empty piece, so front() on the result is always valid.
std::vector<std::string> SplitByText(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::string_view rest = text;
    if (!separator.empty()) {
        for (auto at = rest.find(separator); at != std::string_view::npos;
             at = rest.find(separator)) {
            if (at > 0)
                pieces.emplace_back(rest.substr(0, at));
            rest.remove_prefix(at + separator.size());
        }
    }
    pieces.emplace_back(rest);
    return pieces;
}

std::string NewUiName(std::string_view path, int tag,
                      const std::vector<std::string>& controlUiNames) {
    const std::string stem = FileStem(path);
    for (const auto& name : controlUiNames) {
        if (name == stem)
            return stem + std::string(kNameMarker) + std::to_string(tag);
    }
    return stem;
}

std::string StemFromUiName(std::string_view uiName) {
    if (!uiName.empty() && kNameMarker.find(uiName) != std::string_view::npos)
        return std::string(uiName);
    return SplitByText(uiName, kNameMarker).front();
}

std::string ComponentName(int tag) {
    return "gameImg_" + std::to_string(tag);
}

// Only bytes up to 0x20 are dropped, so UTF-8 bytes of non-ASCII characters at the ends stay.
std::string Trim(std::string_view text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

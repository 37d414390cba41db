#include "handset_catalog.h"

#include "builtin_handsets.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string SizeWord(const PixelSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::vector<std::string> Words(std::string_view search) {
    // "×" typed for the sizes reads as "x".
    std::string text(search);
    for (std::size_t at; (at = text.find("\xC3\x97")) != std::string::npos;)
        text.replace(at, 2, "x");
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (c == ' ' || c == '\t') {
            if (!word.empty())
                words.push_back(Lower(word));
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

const std::optional<PixelSize>& SizeOf(const Handset& handset, ProjectTarget::Size size) {
    switch (size) {
    case ProjectTarget::Size::Canvas:
        return handset.canvas;
    case ProjectTarget::Size::Screen:
        return handset.screen;
    case ProjectTarget::Size::FullCanvas:
        break;
    }
    return handset.fullCanvas;
}

} // namespace

std::vector<Handset> HandsetCatalog(const std::vector<Handset>& others,
                                    const std::vector<PixelSize>& ownSizes) {
    std::vector<Handset> catalog = BuiltinHandsets();
    catalog.insert(catalog.end(), others.begin(), others.end());
    std::set<std::string> ids;
    for (const Handset& handset : catalog)
        ids.insert(handset.id);
    for (const PixelSize& size : ownSizes) {
        Handset own;
        own.id = SizeWord(size);
        if (size.width <= 0 || size.height <= 0 || !ids.insert(own.id).second)
            continue;
        own.screen = own.canvas = own.fullCanvas = size;
        catalog.push_back(std::move(own));
    }
    return catalog;
}

bool HandsetMatches(const Handset& handset, std::string_view search) {
    std::vector<std::string> names{Lower(handset.id)};
    for (const std::string& alias : handset.aliases)
        names.push_back(Lower(alias));
    std::vector<std::string> sizes;
    for (const auto* size : {&handset.screen, &handset.canvas, &handset.fullCanvas})
        if (*size)
            sizes.push_back(SizeWord(**size));
    for (const std::string& word : Words(search)) {
        const auto holds = [&word](const std::string& text) {
            return text.find(word) != std::string::npos;
        };
        if (std::none_of(names.begin(), names.end(), holds) &&
            std::none_of(sizes.begin(), sizes.end(), holds))
            return false;
    }
    return true;
}

std::optional<ProjectTarget> TargetOfHandset(const Handset& handset,
                                             ProjectTarget::Size preferred) {
    using Size = ProjectTarget::Size;
    for (const Size size : {preferred, Size::FullCanvas, Size::Canvas, Size::Screen}) {
        const std::optional<PixelSize>& pixels = SizeOf(handset, size);
        if (!pixels || pixels->width <= 0 || pixels->height <= 0)
            continue;
        ProjectTarget target;
        target.id = handset.id;
        target.width = pixels->width;
        target.height = pixels->height;
        target.size = size;
        target.jarBytes = handset.jarBytes;
        target.heapBytes = handset.heapBytes;
        return target;
    }
    return std::nullopt;
}

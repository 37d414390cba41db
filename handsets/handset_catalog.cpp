/*
 * Builds the list of phones a user picks from, and searches it. HandsetCatalog appends the given
 * phones to the built-in ones and then adds one phone for each valid own size not already used as
 * an id. A search lowers a phone's id, aliases and sizes into a tab-separated key and needs every
 * search word as a substring of it. HandsetMatches builds that key on each call, while
 * HandsetSearch builds all keys once into one string with start offsets. TargetOfHandset turns a
 * phone into a project target from its first usable size.
 */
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
    // Each pass replaces the two-byte sequence with one byte, so the loop ends. For example,
    // "176×208" becomes "176x208", which is the form SizeWord writes.
    for (std::size_t at; (at = text.find("\xC3\x97")) != std::string::npos;)
        text.replace(at, 2, "x");
    std::vector<std::string> words;
    std::string word;
    // The appended space flushes the last word. Only spaces and tabs split words, so "176x208"
    // stays one word. A blank search gives no words, and all_of over no words is true, so it
    // matches every phone.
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

// A phone's names and sizes in lower case, each followed by a tab: no word of a search holds a
// tab, so that no word matches across two of them.
std::string SearchKey(const Handset& handset) {
    std::string key = Lower(handset.id) + '\t';
    for (const std::string& alias : handset.aliases)
        key += Lower(alias) + '\t';
    for (const auto* size : {&handset.screen, &handset.canvas, &handset.fullCanvas})
        if (*size)
            key += SizeWord(**size) + '\t';
    return key;
}

// Plain substring finds, so "nok" matches an id such as "nokia/6600" once lowered.
bool MatchesAll(std::string_view key, const std::vector<std::string>& words) {
    return std::all_of(words.begin(), words.end(), [key](const std::string& word) {
        return key.find(word) != std::string_view::npos;
    });
}

// FullCanvas, and any value outside the enum, fall through to fullCanvas.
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

// Only own sizes are checked against existing ids; duplicates between the built-in and given
// phones are kept. A size with a side of 0 or less is skipped before it is inserted into ids. A
// size whose word, such as "240x320", is already an id is skipped, and two equal own sizes give
// one phone.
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
    return MatchesAll(SearchKey(handset), Words(search));
}

// starts_ holds one offset more than the number of phones, so key i spans starts_[i] to
// starts_[i+1]. For example, keys of 10 and 7 bytes give {0, 10, 17}. A default-built search has
// no offsets and matches nothing.
HandsetSearch::HandsetSearch(const std::vector<Handset>& catalog) {
    starts_.reserve(catalog.size() + 1);
    for (const Handset& handset : catalog) {
        starts_.push_back(text_.size());
        text_ += SearchKey(handset);
    }
    starts_.push_back(text_.size());
}

// The scan continues past limit, so total counts every match; a limit of 0 returns only the count.
std::vector<std::size_t> HandsetSearch::matches(std::string_view search, std::size_t limit,
                                                std::size_t& total) const {
    const std::vector<std::string> words = Words(search);
    std::vector<std::size_t> found;
    total = 0;
    for (std::size_t i = 0; i + 1 < starts_.size(); ++i) {
        const std::string_view key(text_.data() + starts_[i], starts_[i + 1] - starts_[i]);
        if (!MatchesAll(key, words))
            continue;
        if (found.size() < limit)
            found.push_back(i);
        ++total;
    }
    return found;
}

std::optional<ProjectTarget> TargetOfHandset(const Handset& handset,
                                             ProjectTarget::Size preferred) {
    using Size = ProjectTarget::Size;
    // preferred is tried first, then the fixed order; a repeat of preferred only costs one more
    // check. A size with a side of 0 or less counts as absent.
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
        target.keys = handset.keys;
        return target;
    }
    return std::nullopt;
}

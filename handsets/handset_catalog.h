#pragma once

#include "handset.h"
#include "project_document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every phone the 机型 dock offers: the built-in ones, then the others given (an imported
// database, the user's own phones), then the user's own sizes and the 手机屏幕 sizes, each size a
// phone of its own named after it (a size already listed before is left out).
std::vector<Handset> HandsetCatalog(const std::vector<Handset>& others,
                                    const std::vector<PixelSize>& ownSizes);

// Whether a search matches the phone: every word is part of its identifier, of one of its other
// names (ignoring case) or of one of its sizes written WxH (x or ×). An empty search matches
// every phone.
bool HandsetMatches(const Handset& handset, std::string_view search);

// A catalog made ready for searching as HandsetMatches does: each phone's names and sizes put in
// lower case once, in one block, so that a search of a million phones is one pass of finds.
class HandsetSearch {
public:
    HandsetSearch() = default;
    explicit HandsetSearch(const std::vector<Handset>& catalog);
    // The catalog's index of each phone the search matches, in order, at most limit of them;
    // total is how many match in all.
    std::vector<std::size_t> matches(std::string_view search, std::size_t limit,
                                     std::size_t& total) const;

private:
    std::string text_;
    std::vector<std::size_t> starts_; // where each phone's key starts, and the end
};

// The phone as a target of the project: the size chosen when it has one, else its full canvas,
// canvas or screen, the first it has; none when it has no size at all.
std::optional<ProjectTarget> TargetOfHandset(const Handset& handset, ProjectTarget::Size preferred);

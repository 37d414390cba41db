/*
 * Holds the layout's pictures in stacking order, bottom first, as owned pointers, and applies
 * every edit to them. Edits that a saved layout would show go through changed(), which counts a
 * revision and calls the change listener. Selection edits all funnel into replaceSelection, which
 * keeps each picture's selected_ flag, selection_ and selectedImage_ in step and tells the
 * observer, but leaves the revision alone. The observer hears of moves, flag changes and restacks,
 * and of a removal before the picture is destroyed.
 */
#include "layout_state.h"

#include "layout_observer.h"
#include "naming.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Sizes are never negative, so C++'s division, which truncates, rounds the halves down.
int CentredStart(int screen, int picture) {
    // Example: screen 800, picture 101 gives 400 - 50 = 350.
    return screen / 2 - picture / 2;
}

} // namespace

// The tag comes from loadedCount_ before it is raised, so the first import gets tag 0. A path
// without an extension has an empty stem, which matches the empty first entry, so its name is
// always the marker and the tag.
PlacedImage& LayoutState::importImage(const std::string& path, int width, int height) {
    // The walk sees the screen area first (its UI name is always empty), then every picture,
    // the new one last with its name still empty.
    std::vector<std::string> names;
    names.reserve(images_.size() + 2);
    names.emplace_back();
    for (const auto& placed : images_)
        names.push_back(placed->hint_);
    names.emplace_back();
    const int tag = loadedCount_;
    auto& image = append(
        std::make_unique<PlacedImage>(tag, NewUiName(path, tag, names), width, height, path));
    ++loadedCount_;
    setSelected(&image);
    changed();
    return image;
}

// Every new picture takes a fresh id here; ids are never reused while nextId_ only grows.
PlacedImage& LayoutState::append(std::unique_ptr<PlacedImage> image) {
    image->id_ = nextId_++;
    return *images_.emplace_back(std::move(image));
}

// Unlike restoreImage, this keeps the picture's earlier id and raises nextId_ past it, so a later
// import cannot take that id again.
PlacedImage& LayoutState::reviveImage(std::uint64_t id, const std::string& path, int tag,
                                      std::string hint, int left, int top, int width, int height) {
    auto& image = *images_.emplace_back(
        std::make_unique<PlacedImage>(tag, std::move(hint), width, height, path));
    image.id_ = id;
    nextId_ = std::max(nextId_, id + 1);
    image.left_ = left;
    image.top_ = top;
    changed();
    return image;
}

void LayoutState::setPlacing(PlacedImage& image, PicturePlacing placing) {
    if (image.placing_ == placing)
        return;
    image.placing_ = std::move(placing);
    changed();
}

void LayoutState::setHint(PlacedImage& image, std::string hint) {
    if (hint == image.hint_)
        return;
    image.hint_ = std::move(hint);
    changed();
}

// A picture missing from bottomFirst ranks as rank.size(), after every named one. These unnamed
// pictures tie, so stable_sort keeps their order. Example: images [1,2,3], bottomFirst {3,1}:
// ranks 1, 2, 0 give [3,1,2]. When the order already fits, nothing is told or counted.
void LayoutState::arrange(const std::vector<std::uint64_t>& bottomFirst) {
    std::unordered_map<std::uint64_t, std::size_t> rank;
    rank.reserve(bottomFirst.size());
    for (std::size_t i = 0; i < bottomFirst.size(); ++i)
        rank.emplace(bottomFirst[i], i);
    const auto rankOf = [&rank](const std::unique_ptr<PlacedImage>& image) {
        const auto found = rank.find(image->id_);
        return found == rank.end() ? rank.size() : found->second;
    };
    const auto inOrder = [&rankOf](const auto& a, const auto& b) { return rankOf(a) < rankOf(b); };
    if (std::is_sorted(images_.begin(), images_.end(), inOrder))
        return;
    std::stable_sort(images_.begin(), images_.end(), inOrder);
    if (observer_)
        observer_->picturesRestacked();
    changed();
}

PlacedImage* LayoutState::find(std::uint64_t id) const {
    for (const auto& image : images_)
        if (image->id_ == id)
            return image.get();
    return nullptr;
}

void LayoutState::select(PlacedImage* image) {
    setSelected(image);
}

void LayoutState::setSelected(PlacedImage* image) {
    if (image)
        replaceSelection({image});
    else
        replaceSelection({});
}

// A selection equal to the current one returns before the observer is told. Flags are cleared
// before being set, so a picture in both the old and new selection ends up selected. Selection
// changes do not raise the revision.
void LayoutState::replaceSelection(std::vector<PlacedImage*> images) {
    if (images == selection_)
        return;
    for (PlacedImage* image : selection_)
        image->selected_ = false;
    selection_ = std::move(images);
    for (PlacedImage* image : selection_)
        image->selected_ = true;
    selectedImage_ = selection_.empty() ? nullptr : selection_.back();
    if (observer_)
        observer_->selectionChanged();
}

// Example: {A, B, A} walked from the end keeps A, then B, and reversed gives [B, A], so A is the
// primary. Null entries are dropped.
void LayoutState::setSelection(const std::vector<PlacedImage*>& images) {
    // Walked from the end, so that a repeated picture keeps its last place.
    std::vector<PlacedImage*> picked;
    picked.reserve(images.size());
    std::unordered_map<const PlacedImage*, bool> seen;
    seen.reserve(images.size());
    for (auto it = images.rbegin(); it != images.rend(); ++it)
        if (*it && seen.emplace(*it, true).second)
            picked.push_back(*it);
    std::reverse(picked.begin(), picked.end());
    replaceSelection(std::move(picked));
}

void LayoutState::addToSelection(PlacedImage* image) {
    if (!image)
        return;
    std::vector<PlacedImage*> picked = selection_;
    std::erase(picked, image);
    picked.push_back(image);
    replaceSelection(std::move(picked));
}

// Taking out the primary makes the last remaining picked picture the new primary, through
// replaceSelection's back().
void LayoutState::toggleSelected(PlacedImage* image) {
    if (!image)
        return;
    if (!image->selected_) {
        addToSelection(image);
        return;
    }
    std::vector<PlacedImage*> picked = selection_;
    std::erase(picked, image);
    replaceSelection(std::move(picked));
}

// With no primary, the list stays bottom first, so the topmost picture ends last and becomes the
// primary.
void LayoutState::selectAll() {
    std::vector<PlacedImage*> picked;
    picked.reserve(images_.size());
    for (const auto& image : images_)
        if (image.get() != selectedImage_)
            picked.push_back(image.get());
    if (selectedImage_)
        picked.push_back(selectedImage_);
    replaceSelection(std::move(picked));
}

std::vector<PlacedImage*> LayoutState::selectionBottomFirst() const {
    std::vector<PlacedImage*> picked;
    picked.reserve(selection_.size());
    for (const auto& image : images_)
        if (image->selected_)
            picked.push_back(image.get());
    return picked;
}

void LayoutState::setHidden(PlacedImage& image, bool hidden) {
    if (image.hidden_ == hidden)
        return;
    image.hidden_ = hidden;
    if (observer_)
        observer_->pictureFlagsChanged(image);
    changed();
}

void LayoutState::setLocked(PlacedImage& image, bool locked) {
    if (image.locked_ == locked)
        return;
    image.locked_ = locked;
    if (observer_)
        observer_->pictureFlagsChanged(image);
    changed();
}

void LayoutState::setGridSize(int size) {
    if (size == gridSize_)
        return;
    gridSize_ = size;
    changed();
}

// The revision goes up before the listener runs, so the listener already sees the new count.
void LayoutState::changed() {
    ++revision_;
    if (changeListener_)
        changeListener_();
}

PlacedImage& LayoutState::restoreImage(const std::string& path, int tag, std::string hint, int left,
                                       int top, int width, int height) {
    auto& image = append(std::make_unique<PlacedImage>(tag, std::move(hint), width, height, path));
    image.left_ = left;
    image.top_ = top;
    changed();
    return image;
}

// The selection is emptied first, so the removals below do not rebuild it one picture at a time.
// Each removal also calls changed(), and one more call follows the counter reset.
void LayoutState::clear() {
    setSelected(nullptr);
    while (!images_.empty())
        removeImage(images_.back().get());
    loadedCount_ = 0;
    changed();
}

// Does not call changed(): a reread size is not counted as a revision.
void LayoutState::resizeImage(PlacedImage& image, int width, int height) {
    image.width_ = width;
    image.height_ = height;
}

void LayoutState::showFile(PlacedImage& image, std::string path, int width, int height) {
    image.path_ = std::move(path);
    image.width_ = width;
    image.height_ = height;
    changed();
}

// The observer is told even when the position is unchanged, but the revision rises only on a real
// move.
void LayoutState::moveImage(PlacedImage& image, int left, int top) {
    const bool moved = image.left_ != left || image.top_ != top;
    image.left_ = left;
    image.top_ = top;
    if (observer_)
        observer_->pictureMoved(image);
    if (moved)
        changed();
}

void LayoutState::centreHorizontally(PlacedImage& image) {
    moveImage(image, CentredStart(screenWidth_, image.width_), image.top_);
}

void LayoutState::centreVertically(PlacedImage& image) {
    moveImage(image, image.left_, CentredStart(screenHeight_, image.height_));
}

void LayoutState::renameImage(PlacedImage& image, std::string_view text) {
    std::string hint = Trim(text);
    if (hint == image.hint_)
        return;
    image.hint_ = std::move(hint);
    changed();
}

// The selection is updated before the observer hears of the removal. If the picture was the
// primary, the picture picked before it becomes the primary, or none if it was the only one.
void LayoutState::removeImage(const PlacedImage* image) {
    const auto found = std::find_if(images_.begin(), images_.end(),
                                    [image](const auto& placed) { return placed.get() == image; });
    if (found == images_.end())
        return;
    if ((*found)->selected_) {
        std::vector<PlacedImage*> picked = selection_;
        std::erase(picked, image);
        replaceSelection(std::move(picked));
    }
    if (observer_)
        observer_->pictureRemoved(**found);
    images_.erase(found);
    changed();
}

// Place is clamped to the top index: with 3 pictures, place 9 becomes 2. After the erase there are
// n-1 entries, so inserting at n-1 is the end.
void LayoutState::restackImage(const PlacedImage* image, std::size_t place) {
    const auto found = std::find_if(images_.begin(), images_.end(),
                                    [image](const auto& placed) { return placed.get() == image; });
    if (found == images_.end())
        return;
    const auto from = static_cast<std::size_t>(found - images_.begin());
    place = std::min(place, images_.size() - 1);
    if (place == from)
        return;
    std::unique_ptr<PlacedImage> moving = std::move(*found);
    images_.erase(found);
    images_.insert(images_.begin() + static_cast<std::ptrdiff_t>(place), std::move(moving));
    if (observer_)
        observer_->picturesRestacked();
    changed();
}

void LayoutState::setScreenSize(int width, int height) {
    if (width == screenWidth_ && height == screenHeight_)
        return;
    screenWidth_ = width;
    screenHeight_ = height;
    changed();
}

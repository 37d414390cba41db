/*
 * Snapshots a layout's pictures and settings as plain records, computes the difference between two
 * snapshots, merges successive differences and plays one back onto a live layout in either
 * direction. RecordLayout reads a LayoutState into a LayoutRecord. LayoutChange::Between turns two
 * records into per-picture entries, each with an optional before and after, plus a stacking order
 * pair kept only when it differs and the scalar settings of both sides. append folds a later
 * change into an earlier one. apply then sets the layout to the chosen side: first its pictures,
 * then their order, then the screen, loaded count, grid and selection.
 */
#include "layout_history.h"

#include "layout_state.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Lists the picture ids in stacking order, so that Between can tell whether the stacking changed.
std::vector<std::uint64_t> Order(const LayoutRecord& record) {
    std::vector<std::uint64_t> order;
    order.reserve(record.pictures.size());
    for (const PictureRecord& picture : record.pictures)
        order.push_back(picture.id);
    return order;
}

} // namespace

// Width and height are left out of the comparison, so two records that differ only in size count
// as the same placement.
bool PictureRecord::samePlacement(const PictureRecord& other) const {
    return id == other.id && tag == other.tag && left == other.left && top == other.top &&
           hint == other.hint && path == other.path && placing == other.placing &&
           hidden == other.hidden && locked == other.locked;
}

// Pictures are compared pairwise by position, so the same pictures in another order make the
// records unequal.
bool LayoutRecord::operator==(const LayoutRecord& other) const {
    if (screenWidth != other.screenWidth || screenHeight != other.screenHeight ||
        loadedCount != other.loadedCount || selected != other.selected ||
        selection != other.selection || grid != other.grid ||
        pictures.size() != other.pictures.size())
        return false;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (!pictures[i].samePlacement(other.pictures[i]))
            return false;
    return true;
}

// selected is 0 when no picture is selected, and apply reads 0 as no selection.
LayoutRecord RecordLayout(const LayoutState& layout) {
    LayoutRecord record;
    record.pictures.reserve(layout.images().size());
    for (const auto& image : layout.images())
        record.pictures.push_back({image->Id(), image->Path(), image->Hint(), image->Tag(),
                                   image->Left(), image->Top(), image->Width(), image->Height(),
                                   image->Placing(), image->Hidden(), image->Locked()});
    record.screenWidth = layout.screenWidth();
    record.screenHeight = layout.screenHeight();
    record.loadedCount = layout.loadedCount();
    record.selected = layout.selectedImage() ? layout.selectedImage()->Id() : 0;
    record.selection.reserve(layout.selection().size());
    for (const PlacedImage* image : layout.selection())
        record.selection.push_back(image->Id());
    record.grid = layout.gridSize();
    return record;
}

// Both sides' scalars are kept whole, selection included, so apply can restore either side without
// the records.
LayoutChange LayoutChange::Between(const LayoutRecord& before, const LayoutRecord& after) {
    LayoutChange change;
    change.before_ = {before.screenWidth, before.screenHeight, before.loadedCount,
                      before.selected,    before.selection,    before.grid};
    change.after_ = {after.screenWidth, after.screenHeight, after.loadedCount,
                     after.selected,    after.selection,    after.grid};

    // Most steps keep the pictures and their order: compare them side by side.
    const bool sameOrder =
        before.pictures.size() == after.pictures.size() &&
        std::equal(before.pictures.begin(), before.pictures.end(), after.pictures.begin(),
                   [](const PictureRecord& a, const PictureRecord& b) { return a.id == b.id; });
    // On the fast path no entry is made for an unchanged picture, and no order is stored.
    if (sameOrder) {
        for (std::size_t i = 0; i < after.pictures.size(); ++i)
            if (!before.pictures[i].samePlacement(after.pictures[i]))
                change.entries_.push_back(
                    {after.pictures[i].id, before.pictures[i], after.pictures[i]});
        return change;
    }

    // Holds pointers into before.pictures, and each matched id is erased. Whatever is left after
    // the loop was removed. For example, before [1,2,3] and after [3,1,4] gives an added 4, a
    // compared 3 and 1, and a removed 2; the orders differ, so both are kept.
    std::unordered_map<std::uint64_t, const PictureRecord*> earlier;
    earlier.reserve(before.pictures.size());
    for (const PictureRecord& picture : before.pictures)
        earlier.emplace(picture.id, &picture);
    for (const PictureRecord& picture : after.pictures) {
        const auto found = earlier.find(picture.id);
        if (found == earlier.end()) {
            change.entries_.push_back({picture.id, std::nullopt, picture});
            continue;
        }
        if (!found->second->samePlacement(picture))
            change.entries_.push_back({picture.id, *found->second, picture});
        earlier.erase(found);
    }
    // Removed pictures are listed after the added and changed ones, in their old stacking order.
    for (const PictureRecord& picture : before.pictures)
        if (earlier.count(picture.id))
            change.entries_.push_back({picture.id, picture, std::nullopt});

    std::vector<std::uint64_t> orderBefore = Order(before);
    std::vector<std::uint64_t> orderAfter = Order(after);
    if (orderBefore != orderAfter) {
        change.orderBefore_ = std::move(orderBefore);
        change.orderAfter_ = std::move(orderAfter);
    }
    return change;
}

// Neither selected nor selection is compared, so a step that only changes the selection counts as
// empty.
bool LayoutChange::empty() const {
    return entries_.empty() && !orderBefore_ && before_.screenWidth == after_.screenWidth &&
           before_.screenHeight == after_.screenHeight &&
           before_.loadedCount == after_.loadedCount && before_.grid == after_.grid;
}

// Returns the ids the change adds or removes, the entries that lack one side.
std::vector<std::uint64_t> LayoutChange::comingAndGoing() const {
    std::vector<std::uint64_t> ids;
    for (const Entry& entry : entries_)
        if (!entry.before || !entry.after)
            ids.push_back(entry.id);
    return ids;
}

// For an id already listed, the earliest before is kept and the later after is taken. For example,
// a move from 10 to 20 followed by a move back to 10 leaves before and after equal, and the erase
// below drops that entry.
void LayoutChange::append(const LayoutChange& later) {
    for (const Entry& next : later.entries_) {
        const auto found =
            std::find_if(entries_.begin(), entries_.end(),
                         [&next](const Entry& entry) { return entry.id == next.id; });
        if (found == entries_.end())
            entries_.push_back(next);
        else
            found->after = next.after;
    }
    // A side without its own order saw the stacking unchanged, so the other side's holds.
    if (later.orderBefore_) {
        // The earliest stacking is kept, and the later change's final stacking becomes the new
        // end.
        if (!orderBefore_)
            orderBefore_ = later.orderBefore_;
        orderAfter_ = later.orderAfter_;
    }
    after_ = later.after_;
    // What came back to where it began is no change.
    std::erase_if(entries_, [](const Entry& entry) {
        // An entry with a before stays only if its after is gone or placed differently. An entry
        // without a before stays only if it has an after, so a picture added and then removed
        // leaves nothing.
        return entry.before ? entry.after && entry.before->samePlacement(*entry.after)
                            : !entry.after;
    });
    // When the merged stacking ends where it began, no order is stored, and empty() can see the
    // change as none.
    if (orderBefore_ && *orderBefore_ == *orderAfter_) {
        orderBefore_.reset();
        orderAfter_.reset();
    }
}

void LayoutChange::apply(LayoutState& layout, Side side, const Target& target) const {
    const bool toBefore = side == Side::Before;
    // A step of a few pictures looks them up one by one; a large one indexes the layout once.
    constexpr std::size_t kIndexFrom = 16;
    std::unordered_map<std::uint64_t, PlacedImage*> present;
    // With 16 or more entries the ids are indexed once, instead of a find for each entry.
    if (entries_.size() >= kIndexFrom) {
        present.reserve(layout.images().size());
        for (const auto& image : layout.images())
            present.emplace(image->Id(), image.get());
    }
    const auto lookUp = [&](std::uint64_t id) -> PlacedImage* {
        if (entries_.size() < kIndexFrom)
            return layout.find(id);
        const auto found = present.find(id);
        return found == present.end() ? nullptr : found->second;
    };

    for (const Entry& entry : entries_) {
        const std::optional<PictureRecord>& wanted = toBefore ? entry.before : entry.after;
        PlacedImage* image = lookUp(entry.id);
        if (!wanted) {
            if (image) {
                // The removing callback runs before removeImage, while the picture is still in the
                // layout.
                if (target.removing)
                    target.removing(*image);
                layout.removeImage(image);
            }
            continue;
        }
        // A picture missing from the layout is revived under its recorded id, so later entries and
        // selections can find it by that id.
        if (!image) {
            PlacedImage& revived =
                layout.reviveImage(wanted->id, wanted->path, wanted->tag, wanted->hint,
                                   wanted->left, wanted->top, wanted->width, wanted->height);
            layout.setPlacing(revived, wanted->placing);
            layout.setHidden(revived, wanted->hidden);
            layout.setLocked(revived, wanted->locked);
            if (target.revived)
                target.revived(revived);
            continue;
        }
        layout.setHint(*image, wanted->hint);
        layout.setPlacing(*image, wanted->placing);
        layout.setHidden(*image, wanted->hidden);
        layout.setLocked(*image, wanted->locked);
        // moveImage is called only when the position actually differs.
        if (image->Left() != wanted->left || image->Top() != wanted->top)
            layout.moveImage(*image, wanted->left, wanted->top);
    }
    // The stacking order is applied after every entry, so revived pictures are already present and
    // removed ones already gone.
    if (const auto& order = toBefore ? orderBefore_ : orderAfter_)
        layout.arrange(*order);

    const Scalars& scalars = toBefore ? before_ : after_;
    layout.setScreenSize(scalars.screenWidth, scalars.screenHeight);
    layout.setLoadedCount(scalars.loadedCount);
    layout.setGridSize(scalars.grid);
    // A record older than the selection of several holds the selected picture alone.
    if (scalars.selection.empty()) {
        layout.select(scalars.selected ? layout.find(scalars.selected) : nullptr);
        return;
    }
    std::vector<PlacedImage*> selection;
    selection.reserve(scalars.selection.size());
    // A single selected id is looked up directly. For several ids the layout is indexed once, and
    // ids that are not found are skipped.
    if (scalars.selection.size() == 1) {
        selection.push_back(layout.find(scalars.selection.front()));
    } else {
        std::unordered_map<std::uint64_t, PlacedImage*> byId;
        byId.reserve(layout.images().size());
        for (const auto& image : layout.images())
            byId.emplace(image->Id(), image.get());
        for (const std::uint64_t id : scalars.selection)
            if (const auto found = byId.find(id); found != byId.end())
                selection.push_back(found->second);
    }
    layout.setSelection(selection);
}

// The document's verbs on the selection of several pictures: each one step of the history.
#include "layout_document.h"

#include "qt_text.h"

#include <QCoreApplication>

namespace {

// Steps' names used in more than one place, one for a picture and one for several.
constexpr const char* kMoveOne = QT_TRANSLATE_NOOP("LayoutDocument", "移动 %1");
// Each One form takes the picture's subject as %1 and each Many form takes the count, as
// selectionStepName fills them.
constexpr const char* kMoveMany = QT_TRANSLATE_NOOP("LayoutDocument", "移动 %1 张图片");
constexpr const char* kHideOne = QT_TRANSLATE_NOOP("LayoutDocument", "隐藏 %1");
constexpr const char* kHideMany = QT_TRANSLATE_NOOP("LayoutDocument", "隐藏 %1 张图片");
constexpr const char* kShowOne = QT_TRANSLATE_NOOP("LayoutDocument", "显示 %1");
constexpr const char* kShowMany = QT_TRANSLATE_NOOP("LayoutDocument", "显示 %1 张图片");
constexpr const char* kLockOne = QT_TRANSLATE_NOOP("LayoutDocument", "锁定 %1");
constexpr const char* kLockMany = QT_TRANSLATE_NOOP("LayoutDocument", "锁定 %1 张图片");
constexpr const char* kUnlockOne = QT_TRANSLATE_NOOP("LayoutDocument", "解锁 %1");
constexpr const char* kUnlockMany = QT_TRANSLATE_NOOP("LayoutDocument", "解锁 %1 张图片");

PictureBox BoxOf(const PlacedImage& image) {
    return {image.Left(), image.Top(), image.Width(), image.Height()};
}

// The boxes keep the order of images, so the places that AlignedPlaces or DistributedPlaces derive
// from them line up index for index with the pictures that placeAll moves.
std::vector<PictureBox> BoxesOf(const std::vector<PlacedImage*>& images) {
    std::vector<PictureBox> boxes;
    boxes.reserve(images.size());
    for (const PlacedImage* image : images)
        boxes.push_back(BoxOf(*image));
    return boxes;
}

// The value is a long long, so the message shows the sum that fell out of range rather than a
// wrapped int.
QString OutOfRange(const PlacedImage& image, long long value) {
    return QCoreApplication::translate(
               "LayoutDocument",
               "未移动：图片“%1”的坐标将成为 %2，超出 -32768..32767（输出的 short 范围）。")
        .arg(StepSubject(image), QString::number(value));
}

// Why moving every picture by dx, dy cannot be done, or nothing.
QString RefusedShift(const std::vector<std::pair<PlacedImage*, PicturePlace>>& from, long long dx,
                     long long dy) {
    // Sums are made in long long, so a place near the int limit plus a large offset is refused
    // rather than overflowing. Any one coordinate out of range refuses the whole move, and nothing
    // is moved.
    for (const auto& [image, place] : from)
        for (const long long value : {place.x + dx, place.y + dy})
            if (!LayoutState::InPositionRange(value))
                return OutOfRange(*image, value);
    return {};
}

// Records each picture's place before a change. A drag offsets from these start places and a
// cancel returns to them.
std::vector<std::pair<PlacedImage*, PicturePlace>>
PlacesOf(const std::vector<PlacedImage*>& images) {
    std::vector<std::pair<PlacedImage*, PicturePlace>> places;
    places.reserve(images.size());
    for (PlacedImage* image : images)
        places.emplace_back(image, PicturePlace{image->Left(), image->Top()});
    return places;
}

} // namespace

// Keeps the bottom-first order and drops locked pictures. Moving, aligning and distributing act
// only on the unlocked part of the selection, while hiding and locking act on all of it.
std::vector<PlacedImage*> LayoutDocument::movableSelection() const {
    std::vector<PlacedImage*> movable = layout_.selectionBottomFirst();
    std::erase_if(movable, [](const PlacedImage* image) { return image->Locked(); });
    return movable;
}

StepName LayoutDocument::selectionStepName(const char* one, const char* many,
                                           const std::vector<PlacedImage*>& images) const {
    // A single picture names the step by its subject; any other count, zero included, names it by
    // the number.
    if (images.size() == 1)
        return StepName("LayoutDocument", one, {StepSubject(*images.front())});
    return StepName("LayoutDocument", many, {QString::number(images.size())});
}

// places[i] is the target of images[i], so places must be at least as long as images. Every target
// is checked before the step opens, so a refused move leaves no step in the history. Pictures
// already at their target are skipped. picturePlaced is emitted once, and only if the primary
// selected picture actually moved.
QString LayoutDocument::placeAll(const std::vector<PlacedImage*>& images,
                                 const std::vector<PicturePlace>& places, const StepName& name,
                                 StepRun run, std::uint64_t subject) {
    for (std::size_t i = 0; i < images.size(); ++i)
        for (const int value : {places[i].x, places[i].y})
            if (!LayoutState::InPositionRange(value))
                return OutOfRange(*images[i], value);
    const StepScope step(this, name, run, subject);
    PlacedImage* primary = layout_.selectedImage();
    bool primaryMoved = false;
    for (std::size_t i = 0; i < images.size(); ++i) {
        PlacedImage& image = *images[i];
        if (image.Left() == places[i].x && image.Top() == places[i].y)
            continue;
        layout_.moveImage(image, places[i].x, places[i].y);
        primaryMoved = primaryMoved || &image == primary;
    }
    if (primaryMoved)
        emit picturePlaced(primary);
    return {};
}

QString LayoutDocument::moveSelection(int dx, int dy) {
    const std::vector<PlacedImage*> movable = movableSelection();
    if (movable.empty() || (dx == 0 && dy == 0))
        return {};
    // The check runs before any new place is computed, so the int sums below cannot overflow.
    if (QString why = RefusedShift(PlacesOf(movable), dx, dy); !why.isEmpty())
        return why;
    std::vector<PicturePlace> places;
    places.reserve(movable.size());
    for (const PlacedImage* image : movable)
        places.push_back({image->Left() + dx, image->Top() + dy});
    const PlacedImage* primary = layout_.selectedImage();
    // The run kind and the primary picture's id, or 0 with no primary, go to the step along with
    // its name.
    return placeAll(movable, places, selectionStepName(kMoveOne, kMoveMany, movable),
                    StepRun::Nudge, primary ? primary->Id() : 0);
}

// A second begin while a drag is under way is ignored, so the start places are not taken again
// mid-drag. The step stays open until commitSelectionDrag or cancelSelectionDrag ends it.
void LayoutDocument::beginSelectionDrag() {
    if (drag_)
        return;
    const std::vector<PlacedImage*> movable = movableSelection();
    beginStep(selectionStepName(kMoveOne, kMoveMany, movable));
    drag_ = Drag{PlacesOf(movable)};
}

// dx and dy are the offset from the drag's start, not from the last update. For example, a picture
// starting at x 10 goes to 15 for an update of 5, then to 18 for an update of 8, not to 23. A
// refused update leaves the pictures where the last accepted one put them.
QString LayoutDocument::updateSelectionDrag(int dx, int dy) {
    if (!drag_)
        return {};
    if (QString why = RefusedShift(drag_->start, dx, dy); !why.isEmpty())
        return why;
    PlacedImage* primary = layout_.selectedImage();
    bool primaryMoved = false;
    for (const auto& [image, place] : drag_->start) {
        if (image->Left() == place.x + dx && image->Top() == place.y + dy)
            continue;
        layout_.moveImage(*image, place.x + dx, place.y + dy);
        primaryMoved = primaryMoved || image == primary;
    }
    if (primaryMoved)
        emit picturePlaced(primary);
    return {};
}

void LayoutDocument::commitSelectionDrag() {
    if (!drag_)
        return;
    // The drag is cleared before the step ends, so anything the step's end triggers sees no drag
    // under way.
    drag_.reset();
    endStep();
}

void LayoutDocument::cancelSelectionDrag() {
    if (!drag_)
        return;
    // An offset of zero puts every picture back at its start place within the still-open step,
    // which then ends.
    updateSelectionDrag(0, 0);
    drag_.reset();
    endStep();
}

QString LayoutDocument::alignSelection(AlignEdge edge) {
    const std::vector<PlacedImage*> movable = movableSelection();
    if (movable.empty())
        return {};
    const std::vector<PictureBox> boxes = BoxesOf(movable);
    // A lone picture aligns to the screen, from 0,0 to the screen's width and height. Several
    // pictures align to the bounds of their own boxes.
    const PictureBox bounds = movable.size() == 1
                                  ? PictureBox{0, 0, layout_.screenWidth(), layout_.screenHeight()}
                                  : BoundsOf(boxes);
    return placeAll(movable, AlignedPlaces(boxes, edge, bounds),
                    selectionStepName(QT_TRANSLATE_NOOP("LayoutDocument", "对齐 %1"),
                                      QT_TRANSLATE_NOOP("LayoutDocument", "对齐 %1 张图片"),
                                      movable));
}

QString LayoutDocument::distributeSelection(ArrangeAxis axis) {
    const std::vector<PlacedImage*> movable = movableSelection();
    // With fewer than three movable pictures nothing is distributed and no step is recorded.
    if (movable.size() < 3)
        return {};
    return placeAll(
        movable, DistributedPlaces(BoxesOf(movable), axis),
        axis == ArrangeAxis::Horizontal
            ? selectionStepName(QT_TRANSLATE_NOOP("LayoutDocument", "水平分布 %1"),
                                QT_TRANSLATE_NOOP("LayoutDocument", "水平分布 %1 张图片"), movable)
            : selectionStepName(QT_TRANSLATE_NOOP("LayoutDocument", "垂直分布 %1"),
                                QT_TRANSLATE_NOOP("LayoutDocument", "垂直分布 %1 张图片"),
                                movable));
}

void LayoutDocument::removeSelection() {
    const std::vector<PlacedImage*> selected = layout_.selectionBottomFirst();
    if (selected.empty())
        return;
    {
        // The inner block ends the step before watchPictureFiles runs.
        const StepScope step(
            this,
            selectionStepName(QT_TRANSLATE_NOOP("LayoutDocument", "删除 %1"),
                              QT_TRANSLATE_NOOP("LayoutDocument", "删除 %1 张图片"), selected));
        // Top first, so that each removal takes the end of the list.
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            layout_.removeImage(*it);
    }
    watchPictureFiles();
}

void LayoutDocument::setSelectionHidden(bool hidden) {
    const std::vector<PlacedImage*> selected = layout_.selectionBottomFirst();
    if (selected.empty())
        return;
    // Every selected picture is set, including locked ones. Unlike setPictureHidden, the step is
    // recorded even when each picture already has that state.
    const StepScope step(this, hidden ? selectionStepName(kHideOne, kHideMany, selected)
                                      : selectionStepName(kShowOne, kShowMany, selected));
    for (PlacedImage* image : selected)
        layout_.setHidden(*image, hidden);
}

void LayoutDocument::setSelectionLocked(bool locked) {
    const std::vector<PlacedImage*> selected = layout_.selectionBottomFirst();
    if (selected.empty())
        return;
    const StepScope step(this, locked ? selectionStepName(kLockOne, kLockMany, selected)
                                      : selectionStepName(kUnlockOne, kUnlockMany, selected));
    for (PlacedImage* image : selected)
        layout_.setLocked(*image, locked);
}

void LayoutDocument::setPictureHidden(PlacedImage* image, bool hidden) {
    // A null picture, or one already in that state, records no step.
    if (!image || image->Hidden() == hidden)
        return;
    const StepScope step(
        this, StepName("LayoutDocument", hidden ? kHideOne : kShowOne, {StepSubject(*image)}));
    layout_.setHidden(*image, hidden);
}

void LayoutDocument::setPictureLocked(PlacedImage* image, bool locked) {
    if (!image || image->Locked() == locked)
        return;
    const StepScope step(
        this, StepName("LayoutDocument", locked ? kLockOne : kUnlockOne, {StepSubject(*image)}));
    layout_.setLocked(*image, locked);
}

int LayoutDocument::hiddenCount() const {
    int count = 0;
    for (const auto& image : layout_.images())
        count += image->Hidden() ? 1 : 0;
    return count;
}

bool LayoutDocument::setGridSize(int size) {
    // Sizes outside kMinGrid..kMaxGrid are refused with false. An unchanged size returns true
    // without recording a step.
    if (size < LayoutState::kMinGrid || size > LayoutState::kMaxGrid)
        return false;
    if (size != layout_.gridSize()) {
        const StepScope step(this, StepName("LayoutDocument",
                                            QT_TRANSLATE_NOOP("LayoutDocument", "网格 %1"),
                                            {QString::number(size)}));
        layout_.setGridSize(size);
    }
    return true;
}

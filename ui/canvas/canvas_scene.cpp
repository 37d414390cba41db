/*
 * Keeps a QGraphicsScene in step with one LayoutDocument, with one CanvasPictureItem per placed
 * picture and the document's screen area painted as the background. setDocument wires the
 * document's picture, selection, screen and grid signals to handlers that add, move, remove,
 * restack or hide only the items they name. rebuild recreates every item from the layout's image
 * list. Each item is found two ways, by record pointer in items_ and by picture id in byId_, so
 * both maps must change together. Scene bounds and the hidden count are recomputed at most once
 * per event-loop turn, through zero-delay timers guarded by pending flags, and hit tests walk the
 * layout's images rather than any scene index.
 */
#include "canvas_scene.h"

#include "canvas_picture_item.h"
#include "canvas_selection.h"
#include "layout_document.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {

// Room around the screen and the pictures, so that an edge can be placed away from the view's.
constexpr int kBoundsMargin = 64;

// Grey that shows wherever the screen area has no pixels, such as the bounds margin and areas off
// the screen.
const QColor kBackdrop(0x80, 0x80, 0x80);

} // namespace

CanvasScene::CanvasScene(QObject* parent) : QGraphicsScene(parent) {
    // The pictures move in whole runs at a time; a tree of a thousand moving items costs more
    // to keep than a scan, which the scene never needs: the canvas hits pictures itself.
    setItemIndexMethod(NoIndex);
}

// Detaching cuts every connection to the document, so no signal reaches a scene being destroyed;
// the rebuild it runs also deletes every item.
CanvasScene::~CanvasScene() {
    setDocument(nullptr);
}

// The same document again returns at once and keeps the items. Otherwise the old document's and
// its picture store's connections are cut before the new ones are made, and rebuild runs even for
// null, so that the scene empties.
void CanvasScene::setDocument(LayoutDocument* document) {
    if (document == document_)
        return;
    if (document_) {
        disconnect(document_, nullptr, this, nullptr);
        disconnect(&document_->pictures(), nullptr, this, nullptr);
    }
    document_ = document;
    if (document_) {
        connect(document_, &LayoutDocument::pictureAdded, this, &CanvasScene::add);
        connect(document_, &LayoutDocument::pictureMoved, this, &CanvasScene::moved);
        connect(document_, &LayoutDocument::pictureRemoved, this, &CanvasScene::removed);
        connect(document_, &LayoutDocument::picturesRestacked, this, &CanvasScene::restack);
        // A reread can change the size, so the item first follows the record; the update then
        // repaints pixels that changed in place.
        connect(document_, &LayoutDocument::pictureReread, this, [this](PlacedImage* image) {
            moved(image);
            if (CanvasPictureItem* item = itemOf(image))
                item->update(); // new pixels at the same place
        });
        connect(document_, &LayoutDocument::selectionChanged, this, &CanvasScene::selectionShown);
        connect(document_, &LayoutDocument::replaced, this, &CanvasScene::rebuild);
        // The screen's pixels may change anywhere, so the whole background is repainted. The
        // bounds are updated at once rather than later, because the screen's size feeds them.
        connect(document_, &LayoutDocument::screenChanged, this, [this] {
            invalidate(sceneRect(), BackgroundLayer);
            updateBounds();
            emit screenShown();
        });
        // Counted again when a flag changes, not at every change: a drag of a thousand pictures
        // makes a thousand changes a step.
        connect(document_, &LayoutDocument::pictureFlagsChanged, this, &CanvasScene::countHidden);
        // A removal may take away a hidden picture, so the count is checked again, deferred so
        // that removing many pictures counts only once.
        connect(document_, &LayoutDocument::pictureRemoved, this,
                [this](const PlacedImage*) { countHiddenLater(); });
        connect(document_, &LayoutDocument::gridChanged, this, &CanvasScene::screenShown);
        // update takes item coordinates, which are the picture's own pixel coordinates, so only
        // the changed region's bounds repaint. An id with no item is ignored.
        connect(&document_->pictures(), &PictureStore::frameChanged, this,
                [this](std::uint64_t id, const QRegion& changed) {
                    if (const auto found = byId_.find(id); found != byId_.end())
                        found->second->update(changed.boundingRect());
                });
    }
    rebuild();
}

// Deleting an item also takes it out of the scene; the maps are cleared afterwards because their
// pointers would dangle. Bounds and count run now rather than later, so the view has a complete
// scene before the signals go out.
void CanvasScene::rebuild() {
    for (const auto& [image, item] : items_)
        delete item;
    items_.clear();
    byId_.clear();
    if (document_)
        for (const auto& image : document_->layout().images())
            add(image.get());
    restack();
    updateBounds();
    countHidden();
    invalidate(sceneRect(), BackgroundLayer);
    emit screenShown();
    emit selectionShown();
}

// A record that already has an item is ignored, so a repeated pictureAdded makes no second item.
// document_ must be set.
void CanvasScene::add(PlacedImage* image) {
    if (items_.count(image))
        return;
    auto* item = new CanvasPictureItem(document_->pictures(), *image);
    item->setVisible(!canvas_selection::IsHidden(*image));
    // Over every picture before it, as an import or a revival stacks it.
    item->setZValue(double(items_.size()));
    addItem(item);
    items_[image] = item;
    byId_[image->Id()] = item;
    boundsLater();
    countHiddenLater();
}

void CanvasScene::moved(const PlacedImage* image) {
    // Its old and new places are repainted by the move itself.
    if (CanvasPictureItem* item = itemOf(image))
        item->followRecord();
    boundsLater();
}

// byId_ is erased while image can still give its id, and before the item is deleted. The hidden
// count is checked again by the separate lambda connected to the same signal.
void CanvasScene::removed(const PlacedImage* image) {
    const auto found = items_.find(image);
    if (found == items_.end())
        return;
    byId_.erase(image->Id());
    delete found->second;
    items_.erase(found);
    boundsLater();
}

// z follows the layout's order, bottom first, from 0. A record with no item is skipped without
// using up a number.
void CanvasScene::restack() {
    if (!document_)
        return;
    double z = 0;
    for (const auto& image : document_->layout().images())
        if (CanvasPictureItem* item = itemOf(image.get()))
            item->setZValue(z++);
}

// Walks the layout rather than the items, so every record counts. It also brings each item's
// visibility in line with its flag and touches only the items that differ. The signal fires only
// when the total changes.
void CanvasScene::countHidden() {
    if (!document_)
        return;
    int hidden = 0;
    for (const auto& image : document_->layout().images()) {
        const bool isHidden = canvas_selection::IsHidden(*image);
        hidden += isHidden;
        // An item whose visibility equals its hidden flag disagrees with the record.
        if (CanvasPictureItem* item = itemOf(image.get()); item && item->isVisible() == isHidden)
            item->setVisible(!isHidden);
    }
    if (hidden != hidden_) {
        hidden_ = hidden;
        emit hiddenCountChanged(hidden_);
    }
}

// While a count is queued, further calls return. The flag is cleared before counting, so a change
// made during the count queues a new one.
void CanvasScene::countHiddenLater() {
    if (countPending_)
        return;
    countPending_ = true;
    QTimer::singleShot(0, this, [this] {
        countPending_ = false;
        countHidden();
    });
}

int CanvasScene::hiddenCount() const {
    return hidden_;
}

CanvasPictureItem* CanvasScene::itemOf(const PlacedImage* image) const {
    const auto found = items_.find(image);
    return found == items_.end() ? nullptr : found->second;
}

QRect CanvasScene::screenRect() const {
    if (!document_)
        return {};
    return QRect(0, 0, document_->layout().screenWidth(), document_->layout().screenHeight());
}

// Scans top to bottom, in reverse layout order, so the first hit is the topmost. The point is
// floored to a pixel, so x 10.9 hits column 10. A picture with no width or no height is taken
// within reach of its top-left on both axes; reach is 0.5 at zoom 8, for example.
PlacedImage* CanvasScene::pictureAt(QPointF at, double reach) const {
    if (!document_)
        return nullptr;
    const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
    const auto& images = document_->layout().images();
    for (auto image = images.rbegin(); image != images.rend(); ++image) {
        const PlacedImage& picture = **image;
        if (canvas_selection::IsHidden(picture) || canvas_selection::IsLocked(picture))
            continue;
        const QRect area(picture.Left(), picture.Top(), picture.Width(), picture.Height());
        if (area.isEmpty()
                ? std::abs(at.x() - area.left()) <= reach && std::abs(at.y() - area.top()) <= reach
                : area.contains(pixel))
            return image->get();
    }
    return nullptr;
}

// Goes bottom first in layout order. A picture with no width or height counts when its place lies
// inside the band; any other picture counts when it overlaps the band.
std::vector<PlacedImage*> CanvasScene::picturesTouching(const QRectF& band) const {
    std::vector<PlacedImage*> touched;
    if (!document_)
        return touched;
    for (const auto& image : document_->layout().images()) {
        const PlacedImage& picture = *image;
        if (canvas_selection::IsHidden(picture) || canvas_selection::IsLocked(picture))
            continue;
        const QRectF area(picture.Left(), picture.Top(), picture.Width(), picture.Height());
        if (area.isEmpty() ? band.contains(area.topLeft()) : band.intersects(area))
            touched.push_back(image.get());
    }
    return touched;
}

std::vector<const CanvasPictureItem*> CanvasScene::shownItems() const {
    std::vector<const CanvasPictureItem*> shown;
    if (!document_)
        return shown;
    for (const auto& image : document_->layout().images())
        if (const CanvasPictureItem* item = itemOf(image.get()); item && item->isVisible())
            shown.push_back(item);
    return shown;
}

// Releasing the hold queues a recompute, so the bounds can shrink back to fit.
void CanvasScene::holdBounds(bool held) {
    boundsHeld_ = held;
    if (!held)
        boundsLater();
}

// Coalesces bounds updates the same way as countHiddenLater: one queued update per event-loop
// turn.
void CanvasScene::boundsLater() {
    if (boundsPending_)
        return;
    boundsPending_ = true;
    QTimer::singleShot(0, this, [this] {
        boundsPending_ = false;
        updateBounds();
    });
}

// The bounds are the screen united with every item's area, hidden items included (an empty area
// adds nothing), plus 64 on each side. A 1920x1080 screen with everything on it gives -64,-64
// 2048x1208. While the hold is on, the current rect is only extended, and setSceneRect runs only
// on a real change.
void CanvasScene::updateBounds() {
    QRect bounds = screenRect();
    for (const auto& [image, item] : items_)
        bounds |= item->area();
    bounds.adjust(-kBoundsMargin, -kBoundsMargin, kBoundsMargin, kBoundsMargin);
    const QRectF wanted = boundsHeld_ ? sceneRect() | QRectF(bounds) : QRectF(bounds);
    if (wanted != sceneRect())
        setSceneRect(wanted);
}

// rect is in scene coordinates, which are the screen area's pixel coordinates, so the exposed part
// is drawn at its own place. Anything outside the screen area stays backdrop grey.
void CanvasScene::drawBackground(QPainter* painter, const QRectF& rect) {
    painter->fillRect(rect, kBackdrop);
    if (!document_)
        return;
    // The document's own screen area: the snapshot copies the same pixels.
    const QImage& area = document_->screenArea();
    const QRect part = rect.toAlignedRect() & area.rect();
    if (!part.isEmpty())
        painter->drawImage(part.topLeft(), area, part);
}

/*
 * Shows a CanvasScene zoomed with unsmoothed pixels and turns the mouse and keys into edits of the
 * document's selection. A press picks; a drag moves the movable selection through the document's
 * begin, update and commit-or-cancel drag calls; a press on empty space draws a band that
 * reselects as it grows. mode_ carries each gesture from press through moves to release, Escape or
 * loss of focus, and each way of ending resets it. Snap targets are gathered once in startDrag and
 * used at every step. The overlays are dimming off the screen, grid, outlines, crosses for 0x0
 * pictures, guides and band; drawForeground paints them in view pixels, and each change repaints
 * only the strip it touches.
 */
#include "canvas_view.h"

#include "canvas_picture_item.h"
#include "canvas_scene.h"
#include "canvas_selection.h"
#include "canvas_zoom.h"
#include "layout_document.h"
#include "message_box.h"
#include "qt_text.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// How far a snap acts and a 0x0 picture's cross reaches, in pixels of the view.
constexpr double kReachPixels = 4.0;
// Below this spacing in pixels of the view the grid would be a grey wash.
constexpr double kDensestGrid = 3.0;

// Translucent, so pictures off the screen stay visible under the dimming.
const QColor kDimming(0x80, 0x80, 0x80, 0xa0);
const QColor kGridLine(0xc8, 0xc8, 0xd8);
const QColor kGuide(0xff, 0x00, 0xff);
const QColor kOutline(0, 120, 215);
const QColor kBandFill(0, 120, 215, 0x30);

// Rounds toward negative infinity, so -0.5 becomes -1, where a plain cast would give 0.
QPoint Floor(QPointF point) {
    return QPoint(int(std::floor(point.x())), int(std::floor(point.y())));
}

// Dashes of two colours, which show on any picture.
void DrawOutline(QPainter* painter, const QRect& rect) {
    // Both passes draw the same rectangle; the second is white and shifted along the dash pattern,
    // so the colours alternate.
    QPen pen(kOutline, 1, Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    pen.setColor(Qt::white);
    pen.setDashOffset(4);
    painter->setPen(pen);
    painter->drawRect(rect);
}

} // namespace

// NoAnchor leaves setZoom to place the scene point itself. StrongFocus lets the arrow keys arrive,
// and mouse tracking delivers moves with no button held.
CanvasView::CanvasView(QWidget* parent) : QGraphicsView(parent), scene_(new CanvasScene(this)) {
    setObjectName(QStringLiteral("canvasView"));
    setScene(scene_);
    // Pixels stay pixels: no smoothing at any zoom.
    setRenderHints({});
    setOptimizationFlags(DontAdjustForAntialiasing);
    setViewportUpdateMode(SmartViewportUpdate);
    setTransformationAnchor(NoAnchor);
    setResizeAnchor(AnchorViewCenter);
    setDragMode(NoDrag);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(scene_, &CanvasScene::selectionShown, this, &CanvasView::outlineSelection);
    connect(scene_, &CanvasScene::screenShown, viewport(), [this] { viewport()->update(); });
}

// A drag in progress is committed to the old document before the switch. The gesture state is then
// dropped, so no pointer into the old document survives.
void CanvasView::setDocument(LayoutDocument* document) {
    if (document == scene_->document())
        return;
    if (mode_ == Mode::Dragging)
        endDrag(true);
    mode_ = Mode::None;
    pressed_ = nullptr;
    outlined_.clear();
    scene_->setDocument(document);
    viewport()->update();
}

LayoutDocument* CanvasView::document() const {
    return scene_->document();
}

int CanvasView::gridSize() const {
    const LayoutDocument* document = scene_->document();
    return document ? document->layout().gridSize() : LayoutState::kDefaultGrid;
}

void CanvasView::setGridShown(bool shown) {
    gridShown_ = shown;
    viewport()->update();
}

// Four view pixels in screen pixels: 1 at 4x, 0.25 at 16x, 8 at 50%.
double CanvasView::reach() const {
    return kReachPixels / zoom_;
}

void CanvasView::setZoom(double zoom) {
    setZoom(zoom, viewport()->rect().center());
}

// The zoom is clamped to the list's ends. held is the scene point under anchor before scaling;
// after scaling, the scroll bars move by how far it drifted, rounded. Going from 2x to 4x with the
// view scrolled to 0, a point 100 px from the left lands at 200, and the bar moves by 100. Scroll
// bars stop at their ends, so near an edge the point can drift.
void CanvasView::setZoom(double zoom, QPoint anchor) {
    const double clamped = std::clamp(zoom, CanvasZooms().front(), CanvasZooms().back());
    const QPointF held = viewportTransform().inverted().map(QPointF(anchor));
    zoom_ = clamped;
    setTransform(QTransform::fromScale(zoom_, zoom_));
    // The scene point that was under the anchor goes back under it, as far as scrolling can.
    const QPointF now = viewportTransform().map(held);
    const QPointF off = now - QPointF(anchor);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::lround(off.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(off.y())));
    viewport()->update();
    emit zoomChanged(zoom_);
}

void CanvasView::zoomBy(int direction) {
    setZoom(NextCanvasZoom(zoom_, direction));
}

// The centring comes after the zoom, because the zoom changes how large the scene is in the view.
void CanvasView::zoomToFit() {
    const QRect screen = scene_->screenRect();
    setZoom(FittingCanvasZoom(screen.size(), viewport()->size()));
    centerOn(QRectF(screen).center());
}

QPoint CanvasView::screenPixelAt(QPoint viewportPoint) const {
    // The centre of the view's pixel, so that a zoom's pixel boundary never rounds the wrong way.
    return Floor(viewportTransform().inverted().map(QPointF(viewportPoint) + QPointF(0.5, 0.5)));
}

// Maps both corners, the far one just past the last pixel, so a 1x1 picture at 8x gives an 8x8
// rect. toRect rounds each edge.
QRect CanvasView::viewportArea(const QRect& area) const {
    const QTransform transform = viewportTransform();
    const QPointF topLeft = transform.map(QPointF(area.topLeft()));
    const QPointF bottomRight =
        transform.map(QPointF(area.left() + area.width(), area.top() + area.height()));
    return QRectF(topLeft, bottomRight).toRect();
}

// Without Ctrl the wheel scrolls as usual. With Ctrl, each event steps one zoom level in the
// wheel's direction, whatever the size of the delta, and keeps the point under the pointer. A
// purely horizontal delta does nothing but is still accepted.
void CanvasView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta != 0)
        setZoom(NextCanvasZoom(zoom_, delta > 0 ? 1 : -1), event->position().toPoint());
    event->accept();
}

// A press during another gesture is swallowed, so that only one gesture runs at a time. The hit
// leaves out hidden and locked pictures, so a press on a locked picture starts a band.
void CanvasView::mousePressEvent(QMouseEvent* event) {
    LayoutDocument* document = scene_->document();
    if (!document || mode_ != Mode::None) {
        event->accept();
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPointF scenePoint = viewportTransform().inverted().map(QPointF(at));
    PlacedImage* hit = scene_->pictureAt(scenePoint, reach());
    std::vector<PlacedImage*> selection = canvas_selection::Selected(*document);
    const bool selected = canvas_selection::IsSelected(*document, hit);
    if (event->button() == Qt::RightButton) {
        // The menu acts on what was clicked.
        if (hit && !selected)
            canvas_selection::Select(*document, {hit}, hit);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    pressedAt_ = at;
    grabbedAt_ = scenePoint;
    if (!hit) {
        // Saved so that Escape can put back the selection as it was before the band.
        selectionBeforeBand_ = selection;
        primaryBeforeBand_ = canvas_selection::Primary(*document);
        // With Shift or Ctrl the band adds to the selection; alone it starts a new one.
        const bool adds = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
        bandBase_ = adds ? selection : std::vector<PlacedImage*>{};
        if (!adds && !selection.empty())
            canvas_selection::Select(*document, {}, nullptr);
        mode_ = Mode::Band;
        band_ = QRect(at, at);
        event->accept();
        return;
    }
    // Ctrl toggles the hit and starts no drag. On removal the last remaining picture becomes the
    // primary; on addition the hit does.
    if (modifiers & Qt::ControlModifier) {
        if (selected)
            selection.erase(std::find(selection.begin(), selection.end(), hit));
        else
            selection.push_back(hit);
        canvas_selection::Select(*document, selection,
                                 selected ? (selection.empty() ? nullptr : selection.back()) : hit);
        event->accept();
        return;
    }
    // Shift adds but never removes, and unlike Ctrl it goes on to Pressed, so the larger selection
    // can be dragged at once.
    if (modifiers & Qt::ShiftModifier) {
        if (!selected)
            selection.push_back(hit);
        canvas_selection::Select(*document, selection, hit);
    } else if (selected) {
        // A press on a picture of the selection drags them all; it becomes the primary one.
        canvas_selection::Select(*document, selection, hit);
    } else {
        canvas_selection::Select(*document, {hit}, hit);
    }
    // Nothing moves until the pointer passes the drag distance.
    pressed_ = hit;
    mode_ = Mode::Pressed;
    event->accept();
}

// A double click is handled as a fresh press.
void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    switch (mode_) {
    case Mode::Pressed:
        // Under startDragDistance (Manhattan length) from the press nothing moves, so the jitter
        // of a click is no drag. Past it, the same event already moves the pictures, unless
        // startDrag found nothing movable and fell back to None.
        if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            break;
        startDrag();
        if (mode_ == Mode::Dragging)
            dragTo(viewportTransform().inverted().map(QPointF(at)), event->modifiers());
        break;
    case Mode::Dragging:
        dragTo(viewportTransform().inverted().map(QPointF(at)), event->modifiers());
        break;
    case Mode::Band:
        bandTo(at);
        break;
    case Mode::None:
        break;
    }
    event->accept();
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button ends a gesture. A press that never became a drag returns to None and
    // keeps the selection the click made.
    if (event->button() == Qt::LeftButton) {
        if (mode_ == Mode::Dragging)
            endDrag(true);
        else if (mode_ == Mode::Band)
            endBand(true);
        mode_ = Mode::None;
        pressed_ = nullptr;
    }
    event->accept();
}

void CanvasView::focusOutEvent(QFocusEvent* event) {
    // A message box or another window took the keys: what was dragged stays where it is.
    if (mode_ == Mode::Dragging && QApplication::mouseButtons() == Qt::NoButton)
        endDrag(true);
    QGraphicsView::focusOutEvent(event);
}

void CanvasView::startDrag() {
    LayoutDocument* document = scene_->document();
    origins_.clear();
    // The unlocked pictures of the selection; the locked ones stay where they are.
    const std::vector<PlacedImage*> moving = document->movableSelection();
    // origins_ holds each moving picture's place at the start. dragTo always measures from these
    // and never adds up steps.
    for (PlacedImage* image : moving)
        origins_.push_back({image, QPoint(image->Left(), image->Top())});
    if (origins_.empty()) {
        mode_ = Mode::None;
        return;
    }
    // The bounds of the moving pictures, 0x0 ones counting by their place.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const PlacedImage* image : moving) {
        left = std::min(left, image->Left());
        top = std::min(top, image->Top());
        right = std::max(right, image->Left() + image->Width());
        bottom = std::max(bottom, image->Top() + image->Height());
    }
    // For example, pictures at (10,10) 5x5 and (30,0) 0x0 give the rect 10,0 20x15.
    draggedBounds_ = QRect(left, top, right - left, bottom - top);
    // The targets are the screen and every shown picture that stays, whether unselected or locked;
    // hidden pictures are left out.
    std::vector<QRect> still{scene_->screenRect()};
    for (const CanvasPictureItem* item : scene_->shownItems())
        if (!item->image().Selected() || item->image().Locked())
            still.push_back(item->area());
    snapTargets_ = SnapTargets(still);
    // The bounds are held so that growing the scene does not scroll the view in the middle of a
    // drag. The document's drag begins only after the targets are taken from the places not yet
    // moved.
    scene_->holdBounds(true);
    document->beginSelectionDrag();
    mode_ = Mode::Dragging;
}

void CanvasView::dragTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers) {
    LayoutDocument* document = scene_->document();
    // The offset is the whole-pixel difference between the pointer now and at the press, so motion
    // inside one pixel moves nothing. With Shift the larger axis wins, and a tie goes to x.
    QPoint offset = Floor(scenePoint) - Floor(grabbedAt_);
    const bool oneAxis = modifiers & Qt::ShiftModifier;
    const bool alongX = std::abs(offset.x()) >= std::abs(offset.y());
    if (oneAxis)
        offset = alongX ? QPoint(offset.x(), 0) : QPoint(0, offset.y());
    // The guides of the previous step are kept so that updateGuides can erase them.
    const CanvasSnap before = snap_;
    snap_ = CanvasSnap{};
    // Alt turns snapping off for this step only. The snap tests the bounds already moved by
    // offset, then adds its own shift.
    if (!(modifiers & Qt::AltModifier) && (snapToGrid_ || snapToPictures_)) {
        snap_ = snapTargets_.snap(draggedBounds_.translated(offset), reach(),
                                  snapToGrid_ ? gridSize() : 0, snapToPictures_);
        if (oneAxis) {
            // Held to one axis: the other stays where it started.
            if (alongX) {
                snap_.shift.setY(0);
                snap_.guideY.reset();
            } else {
                snap_.shift.setX(0);
                snap_.guideX.reset();
            }
        }
        offset += snap_.shift;
    }
    // Every position stays a Java short: the whole selection stops where the first one would
    // leave the range.
    int lowX = INT_MIN, highX = INT_MAX, lowY = INT_MIN, highY = INT_MAX;
    for (const Origin& origin : origins_) {
        lowX = std::max(lowX, LayoutState::kMinPosition - origin.at.x());
        highX = std::min(highX, LayoutState::kMaxPosition - origin.at.x());
        lowY = std::max(lowY, LayoutState::kMinPosition - origin.at.y());
        highY = std::min(highY, LayoutState::kMaxPosition - origin.at.y());
    }
    offset = QPoint(std::clamp(offset.x(), lowX, highX), std::clamp(offset.y(), lowY, highY));
    // The document gets the total offset from the origins at every step, not the change since the
    // last one.
    document->updateSelectionDrag(offset.x(), offset.y());
    updateGuides(before);
}

// Clears the guides and releases the bounds before committing or cancelling; keep false has the
// document put the pictures back.
void CanvasView::endDrag(bool keep) {
    LayoutDocument* document = scene_->document();
    origins_.clear();
    const CanvasSnap before = snap_;
    snap_ = CanvasSnap{};
    updateGuides(before);
    mode_ = Mode::None;
    pressed_ = nullptr;
    scene_->holdBounds(false);
    if (keep)
        document->commitSelectionDrag();
    else
        document->cancelSelectionDrag();
}

// Repaints a strip 5 pixels wide around each old and new guide, across the full height or width of
// the view, mapped with the current transform.
void CanvasView::updateGuides(const CanvasSnap& before) {
    const QTransform transform = viewportTransform();
    const QRect all = viewport()->rect();
    for (const CanvasSnap* snap : {&before, static_cast<const CanvasSnap*>(&snap_)}) {
        if (snap->guideX) {
            const int x = int(std::lround(transform.map(QPointF(*snap->guideX, 0)).x()));
            viewport()->update(QRect(x - 2, all.top(), 5, all.height()));
        }
        if (snap->guideY) {
            const int y = int(std::lround(transform.map(QPointF(0, *snap->guideY)).y()));
            viewport()->update(QRect(all.left(), y - 2, all.width(), 5));
        }
    }
}

void CanvasView::bandTo(QPoint viewportPoint) {
    LayoutDocument* document = scene_->document();
    const QRect before = band_;
    // band_ is in view pixels, normalized so that dragging up or to the left works.
    band_ = QRect(pressedAt_, viewportPoint).normalized();
    // What the band's fill gained or lost and both outlines: the inside that both cover stays.
    QRegion changed = QRegion(before).xored(QRegion(band_));
    for (const QRect& edge : {before, band_})
        changed +=
            QRegion(edge.adjusted(-1, -1, 1, 1)).subtracted(QRegion(edge.adjusted(1, 1, -1, -1)));
    viewport()->update(changed);
    const QRectF sceneBand = viewportTransform().inverted().mapRect(QRectF(band_));
    const std::vector<PlacedImage*> touched = scene_->picturesTouching(sceneBand);
    // The selection is the base followed by each touched picture not already in it, in layout
    // order. If it equals the current selection, nothing is sent. The topmost touched picture
    // becomes the primary, or else the last of the selection.
    std::vector<PlacedImage*> selection = bandBase_;
    for (PlacedImage* image : touched)
        if (std::find(selection.begin(), selection.end(), image) == selection.end())
            selection.push_back(image);
    if (selection == canvas_selection::Selected(*document))
        return;
    canvas_selection::Select(*document, selection,
                             touched.empty() ? (selection.empty() ? nullptr : selection.back())
                                             : touched.back());
}

void CanvasView::endBand(bool keep) {
    LayoutDocument* document = scene_->document();
    // Repaints the last band with 2 pixels to spare, to erase it. Only keep false restores the
    // selection saved at the press, since the band has already selected as it went.
    viewport()->update(band_.adjusted(-2, -2, 2, 2));
    band_ = QRect();
    mode_ = Mode::None;
    if (!keep)
        canvas_selection::Select(*document, selectionBeforeBand_, primaryBeforeBand_);
}

// Leaves hidden pictures out but keeps locked ones. The primary stays as it was; if there is none,
// Select takes the last picture.
void CanvasView::selectAll() {
    LayoutDocument* document = scene_->document();
    std::vector<PlacedImage*> all;
    for (const auto& image : document->layout().images())
        if (!canvas_selection::IsHidden(*image))
            all.push_back(image.get());
    canvas_selection::Select(*document, all, canvas_selection::Primary(*document));
}

void CanvasView::nudge(int dx, int dy) {
    // A move past the range of a short moves nothing and says why.
    if (const QString refused = scene_->document()->moveSelection(dx, dy); !refused.isEmpty())
        ShowMessage(this, refused);
}

void CanvasView::keyPressEvent(QKeyEvent* event) {
    LayoutDocument* document = scene_->document();
    if (!document) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // The keypad flag is dropped, so the keypad's arrows nudge too.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Escape cancels the gesture in progress, or clears the selection when there is none.
    if (event->key() == Qt::Key_Escape) {
        if (mode_ == Mode::Dragging)
            endDrag(false);
        else if (mode_ == Mode::Band)
            endBand(false);
        else
            canvas_selection::Select(*document, {}, nullptr);
        mode_ = Mode::None;
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    // Arrow keys move by 1, or by 10 with Shift, only when no gesture runs. Any other modifier
    // gives 0 and leaves the keys to QGraphicsView for scrolling.
    const int by = modifiers == Qt::ShiftModifier ? 10 : modifiers == Qt::NoModifier ? 1 : 0;
    if (by != 0 && mode_ == Mode::None) {
        switch (event->key()) {
        case Qt::Key_Left:
            nudge(-by, 0);
            event->accept();
            return;
        case Qt::Key_Right:
            nudge(by, 0);
            event->accept();
            return;
        case Qt::Key_Up:
            nudge(0, -by);
            event->accept();
            return;
        case Qt::Key_Down:
            nudge(0, by);
            event->accept();
            return;
        default:
            break;
        }
    }
    QGraphicsView::keyPressEvent(event);
}

void CanvasView::contextMenuEvent(QContextMenuEvent* event) {
    // The list is asked for at each opening. A null entry becomes a separator, and an empty list
    // shows no menu. The menu borrows the actions and does not own them.
    const QList<QAction*> actions = contextActions_ ? contextActions_() : QList<QAction*>();
    if (actions.isEmpty())
        return;
    QMenu menu(this);
    for (QAction* action : actions) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    menu.exec(event->globalPos());
}

void CanvasView::outlineSelection() {
    LayoutDocument* document = scene_->document();
    // Compares the new selection with outlined_ and repaints only the pictures that entered or
    // left it. Each repaint covers the picture's view rect plus 2 pixels, for the outline drawn
    // just outside it.
    std::unordered_set<const PlacedImage*> now;
    if (document)
        for (const PlacedImage* image : canvas_selection::Selected(*document))
            now.insert(image);
    std::vector<const PlacedImage*> changed;
    for (const PlacedImage* image : now)
        if (!outlined_.count(image))
            changed.push_back(image);
    for (const PlacedImage* image : outlined_)
        if (!now.count(image))
            changed.push_back(image);
    outlined_ = std::move(now);
    // Many at once (select all): one repaint of the view costs less than many small ones.
    if (changed.size() > 64) {
        viewport()->update();
        return;
    }
    for (const PlacedImage* image : changed) {
        // A removed picture has no item any more; its area was repainted when it went.
        if (const CanvasPictureItem* item = scene_->itemOf(image))
            viewport()->update(viewportArea(item->area()).adjusted(-2, -2, 2, 2));
    }
}

void CanvasView::drawForeground(QPainter* painter, const QRectF& rect) {
    LayoutDocument* document = scene_->document();
    if (!document)
        return;
    const QRect screen = scene_->screenRect();
    // rect arrives in scene coordinates, and the dimming is filled there. The painter is then
    // reset, so the lines stay one view pixel wide at any zoom.
    const QRect exposed = rect.toAlignedRect();
    // Pictures outside the screen, dimmed: the game does not show them.
    for (const QRect& part : QRegion(exposed).subtracted(QRegion(screen)))
        painter->fillRect(part, kDimming);
    // The rest in pixels of the view, whatever the zoom.
    painter->save();
    painter->resetTransform();
    const QTransform transform = viewportTransform();
    // Grown by 2 so that outlines just outside an exposed picture are included.
    const QRect exposedView = transform.mapRect(rect).toAlignedRect().adjusted(-2, -2, 2, 2);
    const int grid = gridSize();
    // grid times zoom is the spacing in view pixels: grid 8 at 25% gives 2, under 3, so no grid is
    // drawn.
    if (gridShown_ && grid * zoom_ >= kDensestGrid) {
        // Opaque lines of whole pixels of the view: a translucent line is blended span by span,
        // and Qt hands the spans of each vertical line to its thread pool; two dozen such lines
        // took 13 ms of a 16x paint of a 1920x1080 view, opaque ones take none to speak of.
        painter->setPen(QPen(kGridLine, 1));
        // Over the screen only: positions off it are the game's business, not the grid's.
        const QRect onScreen = exposed & screen;
        const QRect view = viewportArea(screen) & exposedView;
        if (!onScreen.isEmpty() && !view.isEmpty()) {
            // The first multiple of the grid at or after the exposed edge: left 13 on grid 8 gives
            // 16. The loops run to one past the far edge, so the screen's right and bottom edges
            // get lines.
            const int firstX = int(std::ceil(double(onScreen.left()) / grid)) * grid;
            const int firstY = int(std::ceil(double(onScreen.top()) / grid)) * grid;
            for (int x = firstX; x <= onScreen.left() + onScreen.width(); x += grid) {
                const int at = int(std::lround(transform.map(QPointF(x, 0)).x()));
                painter->drawLine(at, view.top(), at, view.bottom());
            }
            for (int y = firstY; y <= onScreen.top() + onScreen.height(); y += grid) {
                const int at = int(std::lround(transform.map(QPointF(0, y)).y()));
                painter->drawLine(view.left(), at, view.right(), at);
            }
        }
    }
    for (const PlacedImage* image : canvas_selection::Selected(*document)) {
        const CanvasPictureItem* item = scene_->itemOf(image);
        if (!item || !item->isVisible())
            continue;
        const QRect area = viewportArea(item->area());
        if (!area.adjusted(-2, -2, 2, 2).intersects(exposedView))
            continue;
        // Just outside the picture's pixels.
        DrawOutline(painter, QRect(area.topLeft() - QPoint(1, 1), area.size()));
    }
    // Each shown picture with no width or no height gets a cross, with arms as long as the reach
    // within which pictureAt takes it; the cross is blue when the picture is selected.
    for (const auto& image : document->layout().images()) {
        if (image->Width() != 0 && image->Height() != 0)
            continue;
        const CanvasPictureItem* item = scene_->itemOf(image.get());
        if (!item || !item->isVisible())
            continue;
        const QPoint at = transform.map(QPointF(image->Left(), image->Top())).toPoint();
        if (!exposedView.contains(at))
            continue;
        const int arm = int(kReachPixels);
        painter->setPen(
            QPen(canvas_selection::IsSelected(*document, image.get()) ? kOutline : Qt::black, 1));
        painter->drawLine(at - QPoint(arm, arm), at + QPoint(arm, arm));
        painter->drawLine(at + QPoint(-arm, arm), at + QPoint(arm, -arm));
    }
    // The guides run across the whole view, not only the exposed part.
    const QRect all = viewport()->rect();
    painter->setPen(QPen(kGuide, 1));
    if (snap_.guideX) {
        const int x = int(std::lround(transform.map(QPointF(*snap_.guideX, 0)).x()));
        painter->drawLine(x, all.top(), x, all.bottom());
    }
    if (snap_.guideY) {
        const int y = int(std::lround(transform.map(QPointF(0, *snap_.guideY)).y()));
        painter->drawLine(all.left(), y, all.right(), y);
    }
    if (mode_ == Mode::Band && !band_.isEmpty()) {
        painter->setPen(QPen(kOutline, 1));
        painter->setBrush(kBandFill);
        // A 1-pixel pen covers one pixel past the rect's right and bottom, hence the -1, so the
        // band ends under the pointer.
        painter->drawRect(band_.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

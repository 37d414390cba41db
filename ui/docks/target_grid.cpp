/*
 * Draws each target's screen as a tile in a grid that wraps to the widget's width, with the
 * current layout placed on that target. Setting targets, document, zoom or renderer, and every
 * document signal, only marks tiles stale and starts the single-shot frame timer, so a burst of
 * changes ends in one drawStale. drawStale recomputes each stale tile's off-screen names and
 * outlines and drops its picture. paintEvent then renders just the exposed part of each fresh tile
 * through renderer_ and stamps it with a paint counter. dropUnshown trims the pictures of tiles
 * not painted this time to kHeldBytes. arrange and heightForWidth walk the tiles the same way, and
 * arrangedWidth_ = -1 forces arrange to lay them out again.
 */
#include "target_grid.h"

#include "layout_document.h"
#include "qt_text.h"
#include "target_render.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace {

constexpr int kGap = 12; // between tiles and around them

// The identifier, two spaces, then width×height, as in "id  176×208"; tileSize measures this same
// text, so it sets a tile's least width.
QString TargetLabel(const ProjectTarget& target) {
    return ToQString(target.id) + QStringLiteral("  ") + QString::number(target.width) + U(u8"×") +
           QString::number(target.height);
}

// Both the line and its separator pass through translate, so a language change gives the new text
// the next time tiles are painted.
QString OffScreenText(const QStringList& names) {
    return QCoreApplication::translate("TargetGrid", "超出屏幕：%1")
        .arg(names.join(QCoreApplication::translate("TargetGrid", "，")));
}

QString NoMemoryText() {
    return QCoreApplication::translate("TargetGrid", "内存不足，无法绘制这个机型的屏幕");
}

} // namespace

// The single-shot timer at kFrameMs turns any number of stale marks within one interval into a
// single drawStale; height-for-width makes layouts ask heightForWidth for the wrapped height.
TargetGrid::TargetGrid(QWidget* parent) : QWidget(parent), renderer_(RenderTargetPart) {
    setObjectName(QStringLiteral("targetGrid"));
    frameTimer_ = new QTimer(this);
    frameTimer_->setSingleShot(true);
    frameTimer_->setInterval(kFrameMs);
    connect(frameTimer_, &QTimer::timeout, this, &TargetGrid::drawStale);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TargetGrid::setTargets(const std::vector<ProjectTarget>& targets) {
    // The dock shows the project again after every change; the tiles stay while the targets do.
    if (std::equal(
            targets.begin(), targets.end(), tiles_.begin(), tiles_.end(),
            [](const ProjectTarget& target, const Tile& tile) { return target == tile.target; }))
        return;
    // Any difference, a changed count included, rebuilds every tile from scratch: the old pictures
    // and boxes are lost, so the layout is redone and every tile is redrawn.
    std::vector<Tile> tiles;
    tiles.reserve(targets.size());
    for (const ProjectTarget& target : targets) {
        Tile tile;
        tile.target = target;
        tiles.push_back(std::move(tile));
    }
    tiles_ = std::move(tiles);
    arrangedWidth_ = -1;
    allStale();
}

void TargetGrid::setDocument(LayoutDocument* document) {
    if (document_ == document)
        return;
    // The old screen's connections go first; otherwise its changes would still mark these tiles
    // stale after another screen is shown.
    if (document_)
        disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    if (document_) {
        // A move changes what every target shows but those that give the picture a place of
        // its own; any other change may change all of them.
        connect(document_, &LayoutDocument::pictureMoved, this, &TargetGrid::pictureMoved);
        for (const auto signal :
             {&LayoutDocument::changed, &LayoutDocument::replaced, &LayoutDocument::screenChanged,
              &LayoutDocument::picturesRestacked})
            connect(document_, signal, this, &TargetGrid::allStale);
        connect(document_, &LayoutDocument::pictureAdded, this, &TargetGrid::allStale);
        connect(document_, &LayoutDocument::pictureReread, this, &TargetGrid::allStale);
        connect(document_, &LayoutDocument::pictureRemoved, this, &TargetGrid::allStale);
    }
    // Also runs when the document becomes null, so the tiles lose their off-screen lists and
    // pictures.
    allStale();
}

void TargetGrid::setZoom(int zoom) {
    // Out-of-range values are clamped, not refused: 0 becomes 1 and 7 becomes 4; the same zoom
    // again changes nothing.
    zoom = std::clamp(zoom, 1, 4);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    // Tile sizes scale with zoom, so the boxes must be laid out again even at the same width.
    arrangedWidth_ = -1;
    allStale();
}

void TargetGrid::setPartRenderer(PartRenderer renderer) {
    // No comparison with the old renderer: every call redraws all tiles.
    renderer_ = std::move(renderer);
    allStale();
}

void TargetGrid::setChosen(const QString& id) {
    if (chosen_ == id)
        return;
    chosen_ = id;
    // Only the frame's colour depends on the choice, so a repaint is enough and no part is drawn
    // again.
    update();
}

void TargetGrid::pictureMoved(const PlacedImage* image) {
    bool any = false;
    // A tile is skipped when the moved picture has an override for that target's id, since its
    // place there does not follow the move; a null picture marks every tile.
    for (Tile& tile : tiles_) {
        if (image && image->Placing().overrides.count(tile.target.id))
            continue;
        tile.stale = true;
        any = true;
    }
    // An active timer is left running: starting it again would restart the interval, and a steady
    // stream of moves could keep drawing off.
    if (any && !frameTimer_->isActive())
        frameTimer_->start();
}

void TargetGrid::allStale() {
    for (Tile& tile : tiles_)
        tile.stale = true;
    // As in pictureMoved, a running timer is not restarted, so the draw comes at most one interval
    // after the first change.
    if (!frameTimer_->isActive())
        frameTimer_->start();
}

bool TargetGrid::redrawPending() const {
    return frameTimer_->isActive();
}

void TargetGrid::redrawNow() {
    // Stopping the timer keeps it from firing a second, empty drawStale afterwards.
    frameTimer_->stop();
    drawStale();
}

void TargetGrid::drawStale() {
    bool sizes = false;
    for (Tile& tile : tiles_) {
        if (!tile.stale)
            continue;
        tile.stale = false;
        // The label line count is taken before the lists are cleared. If a picture leaves the
        // screen, offScreen goes from empty to one name, labelLines goes from 1 to 2 and the tile
        // grows by a text line, so every box must move.
        const int lines = labelLines(tile);
        tile.offScreen.clear();
        tile.outlines.clear();
        // The parts are drawn again as they are painted, only those in view.
        tile.image = {};
        tile.part = {};
        tile.failed = false;
        if (document_) {
            const LayoutState& layout = document_->layout();
            const TargetPlacement placement =
                PlaceLayoutOnTarget(layout, document_->pictures(), tile.target);
            // placement.offScreen holds indices into layout.images(); each index is shown by that
            // picture's Hint.
            for (const std::size_t index : placement.offScreen)
                tile.offScreen << ToQString(layout.images()[index]->Hint());
            tile.outlines = OffScreenParts(layout, document_->pictures(), tile.target, placement);
        }
        sizes = sizes || labelLines(tile) != lines;
    }
    if (sizes)
        arrangedWidth_ = -1;
    // arrange lays out again only when the width changed or a size change reset arrangedWidth_;
    // update then paints the fresh tiles.
    arrange();
    update();
}

void TargetGrid::drawPart(Tile& tile, QRect wanted) {
    tile.image = {};
    tile.part = {};
    tile.failed = false;
    if (!document_)
        return;
    const QRect screen(0, 0, tile.target.width, tile.target.height);
    // The wanted pixels grow by kMarginPixels on each side and are clipped to the screen. On a
    // 176×208 screen, wanted (0,0) to (49,49) becomes (-128,-128) to (177,177), which is clipped
    // to 176×178.
    const QRect part =
        wanted.adjusted(-kMarginPixels, -kMarginPixels, kMarginPixels, kMarginPixels) & screen;
    const LayoutState& layout = document_->layout();
    tile.image = renderer_(layout, document_->pictures(), tile.target,
                           PlaceLayoutOnTarget(layout, document_->pictures(), tile.target), part);
    // Failure is judged only by the result: a null picture, or one whose size is not the part's. A
    // failed tile keeps no picture, and paintEvent does not try it again until drawStale clears
    // failed.
    tile.failed = tile.image.isNull() || tile.image.size() != part.size();
    if (tile.failed)
        tile.image = {};
    else
        tile.part = part;
}

// Only pictures of tiles not stamped with this paint's counter count against kHeldBytes. For
// example, with three such pictures of 16 MiB each, 48 MiB are held; the oldest is dropped, which
// leaves 32 MiB, and the loop stops.
void TargetGrid::dropUnshown(std::uint64_t painted) {
    // The least lately painted go first; what this paint drew stays whatever it costs.
    std::vector<Tile*> held;
    std::int64_t bytes = 0;
    for (Tile& tile : tiles_)
        if (!tile.image.isNull() && tile.used != painted) {
            held.push_back(&tile);
            bytes += tile.image.sizeInBytes();
        }
    std::sort(held.begin(), held.end(),
              [](const Tile* a, const Tile* b) { return a->used < b->used; });
    for (Tile* tile : held) {
        if (bytes <= kHeldBytes)
            break;
        bytes -= tile->image.sizeInBytes();
        tile->image = {};
        tile->part = {};
    }
}

std::int64_t TargetGrid::heldBytes() const {
    // Counts every tile, those in view too; a null picture adds 0.
    std::int64_t bytes = 0;
    for (const Tile& tile : tiles_)
        bytes += tile.image.sizeInBytes();
    return bytes;
}

QString TargetGrid::tileProblem(int target) const {
    // at() throws for an index outside the tiles.
    return tiles_.at(std::size_t(target)).failed ? NoMemoryText() : QString();
}

QString TargetGrid::tileText(int target) const {
    const Tile& tile = tiles_.at(std::size_t(target));
    // The tooltip text: unlike the painted line, the off-screen names are not elided here.
    QString text = TargetLabel(tile.target);
    if (!tile.offScreen.isEmpty())
        text += QLatin1Char('\n') + OffScreenText(tile.offScreen);
    if (tile.failed)
        text += QLatin1Char('\n') + NoMemoryText();
    return text;
}

QRect TargetGrid::screenBox(const Tile& tile) const {
    // The screen sits at the box's top-left, and its labels stand under it.
    return QRect(tile.box.topLeft(), QSize(tile.target.width * zoom_, tile.target.height * zoom_));
}

QSize TargetGrid::tileSize(const Tile& tile, const QFontMetrics& metrics) const {
    // The width is the larger of the zoomed screen and the label. The height adds a line height +
    // 2 for each label line, plus 4: a 176×208 target at zoom 2, with a 16-pixel font and one
    // line, is 416 + 18 + 4 = 438 high.
    return QSize(
        std::max(tile.target.width * zoom_, metrics.horizontalAdvance(TargetLabel(tile.target))),
        tile.target.height * zoom_ + labelLines(tile) * (metrics.height() + 2) + 4);
}

int TargetGrid::labelLines(const Tile& tile) const {
    return tile.offScreen.isEmpty() ? 1 : 2;
}

// Greedy rows: a tile wraps only when it is not first in its row (x > kGap), so a tile wider than
// the widget still stands alone in its row. At width 400 with 176-wide tiles, the first goes at x
// 12 and the second at 200 (200 + 176 ≤ 388); the third would end at 564, so it wraps.
void TargetGrid::arrange() {
    if (arrangedWidth_ == width())
        return;
    arrangedWidth_ = width();
    const QFontMetrics metrics(font());
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (Tile& tile : tiles_) {
        const QSize size = tileSize(tile, metrics);
        const int w = size.width();
        const int h = size.height();
        if (x > kGap && x + w > width() - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        tile.box = QRect(x, y, w, h);
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    // The number of rows may have changed, so the parent layout has to ask heightForWidth again.
    updateGeometry();
}

// Repeats arrange's walk without storing boxes; the two must wrap alike, or the scroll area's
// height would not match the tiles.
int TargetGrid::heightForWidth(int width) const {
    const QFontMetrics metrics(font());
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const Tile& tile : tiles_) {
        const QSize size = tileSize(tile, metrics);
        const int w = size.width();
        const int h = size.height();
        if (x > kGap && x + w > width - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    return y + rowHeight + kGap;
}

QSize TargetGrid::sizeHint() const {
    // Narrow enough for the dock to come up beside the form on a 1366-pixel screen; wider
    // tiles wrap or scroll.
    constexpr int kWidth = 280;
    return QSize(kWidth, heightForWidth(kWidth));
}

QSize TargetGrid::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const Tile& tile : tiles_)
        widest = std::max(widest, tileSize(tile, metrics).width());
    // The height is left at 0 because heightForWidth gives it.
    return QSize(widest + 2 * kGap, 0);
}

void TargetGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // arrange returns at once when the width is unchanged.
    arrange();
}

void TargetGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    const QFontMetrics metrics(font());
    // Each paint gets a new number; tiles stamped with it count as in view for dropUnshown.
    const std::uint64_t painted = ++paints_;
    for (Tile& tile : tiles_) {
        if (!tile.box.intersects(event->rect()))
            continue;
        const QRect screen = screenBox(tile);
        const QRect exposed = event->rect() & screen;
        // A stale tile is not drawn here: it waits for drawStale, which the frame timer brings.
        if (!exposed.isEmpty() && !tile.stale) {
            // The screen pixels under the exposed part, rounded outwards.
            const QPoint from = exposed.topLeft() - screen.topLeft();
            const QPoint to = exposed.bottomRight() - screen.topLeft();
            // Integer division turns zoomed pixels back into screen pixels. At zoom 3, exposed
            // (10,10) to (29,29) gives screen pixels (3,3) to (9,9), whose zoomed span 9 to 29
            // covers the exposed area.
            const QRect wanted(QPoint(from.x() / zoom_, from.y() / zoom_),
                               QPoint(to.x() / zoom_, to.y() / zoom_));
            // A part already held that covers the wanted pixels is painted again as it is; a
            // failed tile is not retried.
            if (!tile.part.contains(wanted) && !tile.failed)
                drawPart(tile, wanted);
            tile.used = painted;
        }
        if (!tile.image.isNull()) {
            // The part may cover only some of the screen, so the rest shows as white under it.
            painter.fillRect(screen, Qt::white);
            // Each pixel as a zoom x zoom square: no smoothing, so the pixels a porter counts
            // stay sharp.
            painter.drawImage(
                QRect(screen.topLeft() + tile.part.topLeft() * zoom_, tile.part.size() * zoom_),
                tile.image);
            for (const QRect& part : tile.outlines)
                OutlineOffScreen(
                    painter, QRect(screen.topLeft() + part.topLeft() * zoom_, part.size() * zoom_));
        } else {
            // No picture: grey with the message when drawing failed, plain white when there is no
            // document or nothing drawn yet.
            painter.fillRect(screen, tile.failed ? QColor(0xee, 0xee, 0xee) : QColor(Qt::white));
            if (tile.failed) {
                painter.setPen(QColor(200, 0, 0));
                painter.drawText(screen.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                                 NoMemoryText());
            }
        }
        // Identifiers are compared in UTF-8; the chosen tile gets a 3-pixel frame in the highlight
        // colour.
        painter.setPen(tile.target.id == ToUtf8(chosen_) ? QPen(palette().highlight(), 3)
                                                         : QPen(Qt::gray));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(screen.adjusted(-1, -1, 0, 0));
        painter.setPen(palette().windowText().color());
        // The first label's baseline is 2 pixels below the screen's last row.
        int y = screen.bottom() + 2 + metrics.ascent();
        painter.drawText(QPoint(tile.box.left(), y), TargetLabel(tile.target));
        if (!tile.offScreen.isEmpty()) {
            y += metrics.height();
            painter.setPen(QColor(200, 0, 0));
            // On the baseline, unclipped: Chinese fallback glyphs stand taller than the font.
            // The whole list shows in the tooltip.
            painter.drawText(QPoint(tile.box.left(), y),
                             metrics.elidedText(OffScreenText(tile.offScreen), Qt::ElideRight,
                                                tile.box.width()));
        }
    }
    // Runs after the loop, so every picture drawn or used in this paint already carries its stamp
    // and is kept.
    dropUnshown(painted);
}

void TargetGrid::retranslate() {
    // The tiles' texts are made as they are painted; their labels may take other widths.
    arrangedWidth_ = -1;
    arrange();
    update();
}

void TargetGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool TargetGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Passing the tile's box makes the tip go away once the pointer leaves that tile; over a
        // gap any tip is hidden and the event still counts as handled.
        if (const int at = targetAt(help->pos()); at >= 0)
            QToolTip::showText(help->globalPos(), tileText(at), this, tiles_[std::size_t(at)].box);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

QImage TargetGrid::tileImage(int target) {
    // grab paints the widget, so a part not yet drawn is drawn for it; the result is the zoomed
    // screen with its outlines, without the frame or labels.
    return grab(screenBox(tiles_.at(std::size_t(target))))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QStringList TargetGrid::offScreenNames(int target) const {
    return tiles_.at(std::size_t(target)).offScreen;
}

int TargetGrid::targetAt(QPoint point) const {
    // Boxes do not overlap, so the first that holds the point is the only one.
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        if (tiles_[i].box.contains(point))
            return static_cast<int>(i);
    return -1;
}

void TargetGrid::mousePressEvent(QMouseEvent* event) {
    // Only the identifier is sent; the receiver decides what choosing means.
    if (const int at = targetAt(event->position().toPoint()); at >= 0)
        emit targetClicked(ToQString(tiles_[std::size_t(at)].target.id));
}

void TargetGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const int at = targetAt(event->position().toPoint()); at >= 0)
        emit targetDoubleClicked(ToQString(tiles_[std::size_t(at)].target.id));
}

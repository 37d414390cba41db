#include "target_grid.h"

#include "layout_document.h"
#include "qt_text.h"
#include "target_render.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kGap = 12; // between tiles and around them

QString TargetLabel(const ProjectTarget& target) {
    return ToQString(target.id) + QStringLiteral("  ") + QString::number(target.width) + U(u8"×") +
           QString::number(target.height);
}

} // namespace

TargetGrid::TargetGrid(QWidget* parent) : QWidget(parent) {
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
    if (std::equal(targets.begin(), targets.end(), tiles_.begin(), tiles_.end(),
                   [](const ProjectTarget& target, const Tile& tile) {
                       return target == tile.target;
                   }))
        return;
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
    allStale();
}

void TargetGrid::setZoom(int zoom) {
    zoom = std::clamp(zoom, 1, 4);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    arrangedWidth_ = -1;
    allStale();
}

void TargetGrid::setChosen(const QString& id) {
    if (chosen_ == id)
        return;
    chosen_ = id;
    update();
}

void TargetGrid::pictureMoved(const PlacedImage* image) {
    bool any = false;
    for (Tile& tile : tiles_) {
        if (image && image->Placing().overrides.count(tile.target.id))
            continue;
        tile.stale = true;
        any = true;
    }
    if (any && !frameTimer_->isActive())
        frameTimer_->start();
}

void TargetGrid::allStale() {
    for (Tile& tile : tiles_)
        tile.stale = true;
    if (!frameTimer_->isActive())
        frameTimer_->start();
}

bool TargetGrid::redrawPending() const {
    return frameTimer_->isActive();
}

void TargetGrid::redrawNow() {
    frameTimer_->stop();
    drawStale();
}

void TargetGrid::drawStale() {
    bool sizes = false;
    for (Tile& tile : tiles_) {
        if (!tile.stale)
            continue;
        tile.stale = false;
        const int lines = labelLines(tile);
        tile.offScreen.clear();
        if (!document_) {
            tile.image = {};
        } else {
            const LayoutState& layout = document_->layout();
            const TargetPlacement placement = PlaceLayoutOnTarget(layout, tile.target);
            for (const std::size_t index : placement.offScreen)
                tile.offScreen << ToQString(layout.images()[index]->Hint());
            tile.image = RenderTarget(layout, document_->pictures(), tile.target, placement, zoom_);
        }
        sizes = sizes || labelLines(tile) != lines;
    }
    if (sizes)
        arrangedWidth_ = -1;
    arrange();
    update();
}

int TargetGrid::labelLines(const Tile& tile) const {
    return tile.offScreen.isEmpty() ? 1 : 2;
}

void TargetGrid::arrange() {
    if (arrangedWidth_ == width())
        return;
    arrangedWidth_ = width();
    const QFontMetrics metrics(font());
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (Tile& tile : tiles_) {
        const int w = std::max(tile.target.width * zoom_,
                               metrics.horizontalAdvance(TargetLabel(tile.target)));
        const int h = tile.target.height * zoom_ + labelLines(tile) * (metrics.height() + 2) + 4;
        if (x > kGap && x + w > width() - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        tile.box = QRect(x, y, w, h);
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    updateGeometry();
}

int TargetGrid::heightForWidth(int width) const {
    const QFontMetrics metrics(font());
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const Tile& tile : tiles_) {
        const int w = std::max(tile.target.width * zoom_,
                               metrics.horizontalAdvance(TargetLabel(tile.target)));
        const int h = tile.target.height * zoom_ + labelLines(tile) * (metrics.height() + 2) + 4;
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
    return QSize(400, heightForWidth(400));
}

void TargetGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void TargetGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    const QFontMetrics metrics(font());
    for (const Tile& tile : tiles_) {
        if (!tile.box.intersects(event->rect()))
            continue;
        const QRect screen(tile.box.topLeft(),
                           QSize(tile.target.width * zoom_, tile.target.height * zoom_));
        if (!tile.image.isNull())
            painter.drawImage(screen.topLeft(), tile.image);
        else
            painter.fillRect(screen, Qt::white);
        painter.setPen(tile.target.id == ToUtf8(chosen_) ? QPen(palette().highlight(), 3)
                                                         : QPen(Qt::gray));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(screen.adjusted(-1, -1, 0, 0));
        painter.setPen(palette().windowText().color());
        int y = screen.bottom() + 2 + metrics.ascent();
        painter.drawText(QPoint(tile.box.left(), y), TargetLabel(tile.target));
        if (!tile.offScreen.isEmpty()) {
            y += metrics.height();
            painter.setPen(QColor(200, 0, 0));
            // On the baseline, unclipped: Chinese fallback glyphs stand taller than the font.
            painter.drawText(QPoint(tile.box.left(), y),
                             metrics.elidedText(U(u8"超出屏幕：") + tile.offScreen.join(U(u8"，")),
                                                Qt::ElideRight, tile.box.width()));
        }
    }
}

QImage TargetGrid::tileImage(int target) const {
    return tiles_.at(std::size_t(target)).image;
}

QStringList TargetGrid::offScreenNames(int target) const {
    return tiles_.at(std::size_t(target)).offScreen;
}

int TargetGrid::targetAt(QPoint point) const {
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        if (tiles_[i].box.contains(point))
            return static_cast<int>(i);
    return -1;
}

void TargetGrid::mousePressEvent(QMouseEvent* event) {
    if (const int at = targetAt(event->position().toPoint()); at >= 0)
        emit targetClicked(ToQString(tiles_[std::size_t(at)].target.id));
}

void TargetGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const int at = targetAt(event->position().toPoint()); at >= 0)
        emit targetDoubleClicked(ToQString(tiles_[std::size_t(at)].target.id));
}

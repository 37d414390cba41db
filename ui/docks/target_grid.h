#pragma once

#include "project_document.h"
#include "target_render.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class LayoutDocument;
class LayoutState;
class PictureStore;
class PlacedImage;
class QTimer;

// Every target's screen side by side, wrapping to the width it is given, each drawn with the
// layout at its place on that target, its identifier and size under it, and the pictures off
// its screen outlined in red and named. Changes are gathered and drawn at most once a frame,
// each target only when what it shows changed. Only the parts in view are drawn, at one pixel a
// pixel and enlarged as they are painted; parts out of view are kept up to kHeldBytes, so that
// a hundred 4096x4096 targets cost what the view shows. A tile that cannot be drawn says so.
class TargetGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameMs = 16;
    // What the tiles out of view may keep of their drawn parts.
    static constexpr std::int64_t kHeldBytes = 32 << 20;
    // Around the part in view, what is drawn with it, in screen pixels: a little scrolling
    // needs no drawing.
    static constexpr int kMarginPixels = 128;
    using PartRenderer = std::function<QImage(const LayoutState&, const PictureStore&,
                                              const ProjectTarget&, const TargetPlacement&, QRect)>;

    explicit TargetGrid(QWidget* parent = nullptr);

    void setTargets(const std::vector<ProjectTarget>& targets);
    void setDocument(LayoutDocument* document);
    // 1 to 4: each screen pixel as zoom x zoom pixels.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    void setChosen(const QString& id);
    const QString& chosen() const { return chosen_; }

    // How the parts of the screens are drawn: RenderTargetPart unless told otherwise.
    void setPartRenderer(PartRenderer renderer);

    // Draws now what is waiting for the next frame.
    void redrawNow();
    // What a target's tile shows, painted as it is in view: its screen and the pictures off it.
    QImage tileImage(int target);
    QStringList offScreenNames(int target) const;
    // Why the tile shows no screen; empty when it does.
    QString tileProblem(int target) const;
    // The bytes of the drawn parts kept.
    std::int64_t heldBytes() const;
    // The text under a tile, whole: its identifier and size, and the pictures off its screen.
    QString tileText(int target) const;
    bool redrawPending() const;
    // The target whose tile holds a point of the widget; -1 when none does.
    int targetAt(QPoint point) const;

    QSize sizeHint() const override;
    // As wide as the widest tile: a tile is never cut, the view scrolls sideways instead.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void targetClicked(const QString& id);
    void targetDoubleClicked(const QString& id);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void retranslate();
    struct Tile {
        ProjectTarget target;
        QImage image;                // part of the screen, one pixel a pixel
        QRect part;                  // which part image holds, in screen pixels
        std::vector<QRect> outlines; // the parts on the screen of the pictures off it
        QStringList offScreen;
        bool stale = true;
        bool failed = false;    // the part in view could not be drawn
        std::uint64_t used = 0; // when it was last painted
        QRect box;              // where the tile with its labels stands
    };
    QRect screenBox(const Tile& tile) const;
    QSize tileSize(const Tile& tile, const QFontMetrics& metrics) const;
    void drawPart(Tile& tile, QRect wanted);
    void dropUnshown(std::uint64_t painted);
    void pictureMoved(const PlacedImage* image);
    void allStale();
    void drawStale();
    void arrange();
    int labelLines(const Tile& tile) const;

    QPointer<LayoutDocument> document_;
    std::vector<Tile> tiles_;
    QTimer* frameTimer_;
    int zoom_ = 1;
    QString chosen_;
    int arrangedWidth_ = -1;
    PartRenderer renderer_;
    std::uint64_t paints_ = 0;
};

#pragma once

#include "canvas_snap.h"

#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

class CanvasScene;
class LayoutDocument;
class PlacedImage;
class QAction;

// The canvas: the scene at a zoom, with the pointer and the keys that select, drag, band and
// nudge the document's pictures, and what it draws over them and never into any output (the
// dimming outside the screen, the grid, the selection's outline, 0x0 pictures' crosses, the
// snap guides and the band).
class CanvasView : public QGraphicsView {
    Q_OBJECT

public:
    explicit CanvasView(QWidget* parent = nullptr);

    CanvasScene* canvasScene() const { return scene_; }
    void setDocument(LayoutDocument* document);
    LayoutDocument* document() const;

    double zoom() const { return zoom_; }
    // At the view's centre; anchor (viewport coordinates): that point of the scene stays there.
    void setZoom(double zoom);
    void setZoom(double zoom, QPoint anchor);
    void zoomBy(int direction);
    void zoomToFit();

    void setGridShown(bool shown);
    bool gridShown() const { return gridShown_; }
    void setSnapToGrid(bool on) { snapToGrid_ = on; }
    void setSnapToPictures(bool on) { snapToPictures_ = on; }
    // The screen's grid size.
    int gridSize() const;

    // The screen pixel under a point of the viewport, at any zoom.
    QPoint screenPixelAt(QPoint viewportPoint) const;
    bool dragging() const { return mode_ == Mode::Dragging; }
    // Guide lines of the snap that holds now, in scene coordinates.
    const CanvasSnap& heldSnap() const { return snap_; }

    // The actions of the context menu when it opens, in order; null ones are separators.
    void setContextActionsSource(std::function<QList<QAction*>()> source) {
        contextActions_ = std::move(source);
    }

signals:
    void zoomChanged(double zoom);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Mode { None, Pressed, Dragging, Band };

    void startDrag();
    void dragTo(QPointF scenePoint, Qt::KeyboardModifiers modifiers);
    void endDrag(bool keep);
    void bandTo(QPoint viewportPoint);
    void endBand(bool keep);
    void nudge(int dx, int dy);
    void selectAll();
    void outlineSelection();
    // The viewport rectangle that outlines a scene area, and what its repaint must cover.
    QRect viewportArea(const QRect& area) const;
    void updateGuides(const CanvasSnap& before);
    // 4 pixels of the view in screen pixels: how far snapping and a 0x0 picture's cross reach.
    double reach() const;

    CanvasScene* scene_;
    double zoom_ = 1.0;
    bool gridShown_ = false;
    bool snapToGrid_ = false;
    bool snapToPictures_ = false;
    std::function<QList<QAction*>()> contextActions_;

    Mode mode_ = Mode::None;
    QPoint pressedAt_;  // viewport
    QPointF grabbedAt_; // scene
    PlacedImage* pressed_ = nullptr;
    struct Origin {
        PlacedImage* image;
        QPoint at;
    };
    std::vector<Origin> origins_; // where the dragged pictures started
    QRect draggedBounds_;         // their bounds at the start
    SnapTargets snapTargets_;
    CanvasSnap snap_;
    QRect band_;                                    // viewport
    std::vector<PlacedImage*> selectionBeforeBand_; // put back by Esc
    std::vector<PlacedImage*> bandBase_;            // what the band adds to
    PlacedImage* primaryBeforeBand_ = nullptr;
    std::unordered_set<const PlacedImage*> outlined_;
};

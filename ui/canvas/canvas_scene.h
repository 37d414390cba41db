#pragma once

#include "layout_document.h"

#include <QGraphicsScene>
#include <QPointer>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CanvasPictureItem;
class PlacedImage;

// The canvas's scene over one document: the screen area as its background and one item per
// placed picture, stacked as the pictures are. Like a map scene, it follows the document's
// signals and changes only the items they name, so that the view repaints only what changed.
class CanvasScene : public QGraphicsScene {
    Q_OBJECT

public:
    explicit CanvasScene(QObject* parent = nullptr);
    ~CanvasScene() override;

    // The document shown; none empties the scene.
    void setDocument(LayoutDocument* document);
    LayoutDocument* document() const { return document_; }

    CanvasPictureItem* itemOf(const PlacedImage* image) const;
    QRect screenRect() const;
    // The topmost picture under at that the pointer takes: shown and not locked. A 0x0 picture
    // is hit within reach of its place.
    PlacedImage* pictureAt(QPointF at, double reach) const;
    // The pictures the pointer takes that a band touches, bottom first.
    std::vector<PlacedImage*> picturesTouching(const QRectF& band) const;
    // The pictures that are shown, for the overlays: bottom first.
    std::vector<const CanvasPictureItem*> shownItems() const;
    int hiddenCount() const;
    // While held, the scene's bounds only grow, so that a drag does not move the view.
    void holdBounds(bool held);

signals:
    // The document's selection changed; the view outlines the new one.
    void selectionShown();
    void hiddenCountChanged(int count);
    // The screen's size or texts, or another document.
    void screenShown();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void rebuild();
    void add(PlacedImage* image);
    void moved(const PlacedImage* image);
    void removed(const PlacedImage* image);
    void restack();
    void updateBounds();
    void boundsLater();
    void countHidden();
    void countHiddenLater();

    QPointer<LayoutDocument> document_;
    std::unordered_map<const PlacedImage*, CanvasPictureItem*> items_; // owned by the scene
    std::unordered_map<std::uint64_t, CanvasPictureItem*> byId_;
    bool boundsHeld_ = false;
    bool boundsPending_ = false;
    bool countPending_ = false;
    int hidden_ = 0;
};

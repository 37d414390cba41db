#pragma once

#include <QObject>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

class LayoutDocument;
class PictureControl;
class PictureEvents;
class PlacedImage;
class QTimer;
class QWidget;

// One picture widget per placed picture of the document, kept in step with it: made when a
// picture comes, moved with its record, destroyed when it goes. The widgets belong to the
// surface, their Qt parent; their pixels stay the document's.
class PictureLayer : public QObject {
    Q_OBJECT

public:
    // New widgets go just under lowestControl, the lowest widget over the pictures, which puts
    // each over every earlier picture.
    PictureLayer(QWidget* surface, QWidget* lowestControl, PictureEvents* events,
                 LayoutDocument& document);
    // The widgets go with the layer: another screen's layer takes the surface.
    ~PictureLayer() override;

    PictureControl* controlOf(const PlacedImage* image) const;
    // Moves that waited for the end of the event loop's turn are made now.
    void catchUp();
    // This many moves in one turn of the event loop follow at once; the rest follow together.
    static constexpr int kMovesAtOnce = 64;
    // Outlines the selected picture, on the window only.
    void setSelectionOutlined(bool outlined);

private:
    void add(PlacedImage* image);
    void moved(const PlacedImage* image);
    void removed(const PlacedImage* image);
    void restacked();
    void reread(PlacedImage* image);
    void outlineSelection();

    QWidget* surface_;
    QWidget* lowestControl_;
    PictureEvents* events_;
    LayoutDocument& document_;
    std::unordered_map<const PlacedImage*, PictureControl*> controls_; // owned by surface_
    std::unordered_map<std::uint64_t, PictureControl*> byId_;
    bool selectionOutlined_ = false;
    int movesThisTurn_ = 0;
    QTimer* turnEnd_;
    std::unordered_set<PictureControl*> waiting_; // moved, to follow at the turn's end
    PictureControl* outlined_ = nullptr;
};

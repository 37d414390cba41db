#pragma once

#include "anchors.h"
#include "lazy_dock.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class LayoutDocument;
class PlacedImage;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QToolBar;
class QAction;

// 图层: one row a picture, topmost first, with whether it is shown and locked, its thumbnail, UI
// name, position, size and anchors, and whether some target gives it a position or a file of its
// own; the name and the position can be typed in place, the anchors chosen from a list, and a
// click on the eye or the lock turns it over. The rows selected are the document's selection,
// both ways. 0x0 pictures are listed too.
class LayersDock : public LazyDock {
    Q_OBJECT

public:
    enum Column {
        kShown,
        kLocked,
        kThumbnail,
        kName,
        kX,
        kY,
        kSize,
        kAnchorX,
        kAnchorY,
        kOwnOnTargets,
        kColumns
    };

    explicit LayersDock(QWidget* parent);

    // The document whose pictures the dock lists and edits; none empties it.
    void setDocument(LayoutDocument* document);
    // Brings the rows in line with the layout, touching only what changed.
    void refresh();
    // The picture of a row, or none.
    PlacedImage* pictureAt(int row) const;
    int rowOf(const PlacedImage* image) const;
    // The window's stacking commands, shown as buttons above the list: they are enabled and
    // disabled with the commands themselves.
    void setStackingActions(const QList<QAction*>& actions);

    Part<QTableWidget> table{this};
    Part<QToolBar> stackingBar{this};

protected:
    QWidget* makeContents() override;
    void fillContents() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void itemEdited(QTableWidgetItem* item);
    // Many changes in a row, a drag's moves, make one refresh, and only while it is shown.
    void refreshLater();
    // The rows the user selected become the document's selection, the current row's picture
    // the primary one.
    void rowsSelected();
    // The table's selection as the document's; touched only where they differ.
    void showSelection();
    // A click on the eye or the lock of a row: one step, the selection as it was.
    bool toggleFlag(int row, int column);

    // What each row shows, so that a refresh touches only the rows whose picture changed.
    struct Row {
        std::uint64_t id = 0; // 0: to be filled
        std::string hint;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        PictureAnchors anchors;
        QString ownOnTargets;
        bool hidden = false;
        bool locked = false;
    };

    QPointer<LayoutDocument> document_;
    QTimer* refreshTimer_;
    QList<QAction*> stackingActions_; // the bar's, kept for a bar not made yet
    std::vector<Row> rows_;
    bool refreshing_ = false;
};

#pragma once

#include <QDockWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class LayoutState;
class PictureLayer;
class PlacedImage;
class QTableWidget;
class QTableWidgetItem;

// 图层: one row a picture, topmost first, with its thumbnail, UI name, position and size; the
// name and the position can be typed in place. 0x0 pictures are listed too.
class LayersDock : public QDockWidget {
    Q_OBJECT

public:
    enum Column { kThumbnail, kName, kX, kY, kSize, kColumns };

    LayersDock(QWidget* parent, const LayoutState& layout, PictureLayer& pictures);

    // Brings the rows in line with the layout, touching only what changed.
    void refresh();
    // The picture of a row, or none.
    PlacedImage* pictureAt(int row) const;
    int rowOf(const PlacedImage* image) const;

    QTableWidget* table;

    std::function<void(PlacedImage&)> selected;
    std::function<void(PlacedImage&, const QString& name)> renamed;
    std::function<void(PlacedImage&, int left, int top)> moved;

private:
    void itemEdited(QTableWidgetItem* item);

    // What each row shows, so that a refresh touches only the rows whose picture changed.
    struct Row {
        std::uint64_t id = 0; // 0: to be filled
        std::string hint;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    const LayoutState& layout_;
    PictureLayer& pictures_;
    std::vector<Row> rows_;
    bool refreshing_ = false;
};

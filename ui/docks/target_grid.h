#pragma once

#include "project_document.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

class LayoutDocument;
class PlacedImage;
class QTimer;

// Every target's screen side by side, wrapping to the width it is given, each drawn with the
// layout at its place on that target, its identifier and size under it, and the pictures off
// its screen outlined in red and named. Changes are gathered and drawn at most once a frame,
// each target only when what it shows changed.
class TargetGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameMs = 16;

    explicit TargetGrid(QWidget* parent = nullptr);

    void setTargets(const std::vector<ProjectTarget>& targets);
    void setDocument(LayoutDocument* document);
    // 1 to 4: each screen pixel as zoom x zoom pixels.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    void setChosen(const QString& id);
    const QString& chosen() const { return chosen_; }

    // Draws now what is waiting for the next frame.
    void redrawNow();
    // What a target's tile shows, as last drawn: its screen and the pictures off it.
    QImage tileImage(int target) const;
    QStringList offScreenNames(int target) const;
    bool redrawPending() const;
    // The target whose tile holds a point of the widget; -1 when none does.
    int targetAt(QPoint point) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void targetClicked(const QString& id);
    void targetDoubleClicked(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Tile {
        ProjectTarget target;
        QImage image; // at the zoom
        QStringList offScreen;
        bool stale = true;
        QRect box; // where the tile with its labels stands
    };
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
};

#pragma once

#include <QDockWidget>
#include <QList>
#include <QPointer>
#include <optional>

class CanvasView;
class LayoutDocument;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolBar;

// 画布: a second view of the shown screen, zoomed, beside the form or floating on its own
// (a second monitor), where it can be maximised. Its tool bar holds the zoom and counts the
// hidden pictures.
class CanvasDock : public QDockWidget {
    Q_OBJECT

public:
    explicit CanvasDock(QWidget* parent);

    // The document the window shows: a screen or a target's view of it; none empties it.
    void setDocument(LayoutDocument* document);
    // The context menu shows that menu's actions, those listed left out.
    void setContextMenu(QMenu* menu, QList<QAction*> leftOut);
    // The screen pixel under the pointer while it is over the canvas; none elsewhere.
    std::optional<QPoint> pointerPixel() const;

    CanvasView* view;
    QToolBar* toolBar;
    QComboBox* zoomBox;
    QLabel* hiddenLabel;
    // 视图 → 显示网格, 吸附到网格, 吸附到图片.
    QAction* showGridAction;
    QAction* snapToGridAction;
    QAction* snapToPicturesAction;
    // Ctrl+=, Ctrl+-, Ctrl+0 (100%), Ctrl+9 (the screen fits).
    QAction* zoomInAction;
    QAction* zoomOutAction;
    QAction* actualSizeAction;
    QAction* fitAction;
    QAction* floatAction;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The dock's captions in the language of the moment, the hidden pictures' count among them.
    void retranslate();
    void showZoom(double zoom);
    void showHidden(int count);
    void floatingChanged(bool floating);
    QList<QAction*> contextActions() const;

    QPointer<QMenu> contextMenu_;
    QList<QAction*> leftOut_;
};

#pragma once

#include <QScrollBar>

// The window's horizontal slider: a desktop scroll bar. Keys and clicks move it as a scroll bar
// does on the desktop (Right and Down increase, a click on the track steps by one toward the
// click), whatever the style or the platform theme would do instead, and it shows when it has
// the keyboard focus. Positions still change through setValue, so the change handler runs
// nested inside whoever set them.
class Slider : public QScrollBar {
    Q_OBJECT

public:
    explicit Slider(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

#include <QWidget>

// Over the pictures, in the window only: the edge of the target screen that the window shows,
// and the screen area outside it dimmed, so that a picture reaching past a small target's screen
// shows where that screen ends. It takes no pointer input, and no output draws it: the snapshot
// and the texts come from the document.
class TargetEdge : public QWidget {
    Q_OBJECT

public:
    // area: the whole phone screen area, in the surface's coordinates, from its top-left corner.
    TargetEdge(QWidget* surface, QSize area);

    // Shows the edge of a target screen of this size at the area's corner; an empty size hides it.
    void showEdge(QSize screen);
    QSize screenShown() const { return screen_; }

    // The edge's two lines: dark just outside the target's screen, light outside that, so that
    // the edge shows on any picture.
    static constexpr QRgb kInnerLine = 0xff000000;
    static constexpr QRgb kOuterLine = 0xffffffff;
    // How much of what lies outside the target's screen shows through.
    static constexpr int kDimAlpha = 112;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize area_;
    QSize screen_;
};

/*
 * A widget over the screen area that dims everything outside the target screen and draws a
 * two-line edge at its right and bottom.
 */
#include "target_edge.h"

#include <QPainter>
#include <QRegion>

namespace {
// Both lines lie outside the target's screen, which keeps its own pixels as the outputs have them.
constexpr int kLines = 2;
} // namespace

TargetEdge::TargetEdge(QWidget* surface, QSize area) : QWidget(surface), area_(area) {
    setObjectName(QStringLiteral("targetEdge"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The extra kLines keeps the lines visible even when the target fills the whole area.
    setGeometry(0, 0, area.width() + kLines, area.height() + kLines);
    hide();
}

void TargetEdge::showEdge(QSize screen) {
    screen_ = screen;
    setVisible(!screen.isEmpty());
    update();
}

void TargetEdge::paintEvent(QPaintEvent*) {
    if (screen_.isEmpty())
        return;
    QPainter painter(this);
    const QRect target(QPoint(0, 0), screen_);
    // For example, an area of 480x800 and a target of 320x480 leave an L-shaped region, dimmed
    // rectangle by rectangle.
    const QRegion outside = QRegion(QRect(QPoint(0, 0), area_)).subtracted(target);
    for (const QRect& part : outside)
        painter.fillRect(part, QColor(0, 0, 0, kDimAlpha));
    const int w = screen_.width();
    const int h = screen_.height();
    const QColor lines[] = {QColor::fromRgb(kInnerLine), QColor::fromRgb(kOuterLine)};
    for (int i = 0; i < kLines; ++i) {
        // Line i runs at column w+i and row h+i and is one longer each time, so the lines meet at
        // the corner. With w=320, the inner line is at x=320 and the outer at x=321.
        painter.fillRect(QRect(w + i, 0, 1, h + i + 1), lines[i]);
        painter.fillRect(QRect(0, h + i, w + i + 1, 1), lines[i]);
    }
}

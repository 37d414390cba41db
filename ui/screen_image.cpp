#include "screen_image.h"

#include <QPaintEvent>
#include <QPainter>

ScreenImage::ScreenImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenImage::ensureBitmap() {
    if (!bitmap_.isNull())
        return;
    bitmap_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
}

void ScreenImage::drawFrame(int width, int height) {
    ensureBitmap();
    update();
    if (width <= 0 || height <= 0)
        return;
    QPainter painter(&bitmap_);
    // A dashed pen wider than one pixel draws solid; centred on the outline, two of its three
    // pixels fall inside the area on every side.
    QPen pen(QColor(255, 0, 0));
    pen.setWidth(3);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, width - 1, height - 1);
}

void ScreenImage::drawText(int y, const QString& text) {
    ensureBitmap();
    QPainter painter(&bitmap_);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const QRect box(0, y, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(box, Qt::white);
    painter.setPen(palette().color(QPalette::WindowText));
    // On the window font's baseline: a box layout would push Chinese fallback glyphs down.
    painter.drawText(QPoint(0, y + metrics.ascent()), text);
    update();
}

void ScreenImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    if (!bitmap_.isNull())
        painter.drawImage(area.topLeft(), bitmap_, area);
}

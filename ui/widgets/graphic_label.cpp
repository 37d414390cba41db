#include "graphic_label.h"

#include <QPainter>

void GraphicLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& line : text().split(QLatin1Char('\n'))) {
        painter.drawText(QPoint(0, baseline), line);
        baseline += metrics.height();
    }
}

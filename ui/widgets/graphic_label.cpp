#include "graphic_label.h"

#include <QEvent>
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

void GraphicLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLabel::changeEvent(event);
}

void GraphicLabel::retranslate() {
    // A text shown as it is stays; so does what setText alone gave the label.
    if (caption_.translated())
        SetCaption(this, caption_);
}

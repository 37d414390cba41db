#include "screen_image.h"

#include "layout_document.h"
#include "screen_renderer.h"

#include <QPaintEvent>
#include <QPainter>

ScreenImage::ScreenImage(QWidget* parent, const LayoutDocument& document)
    : QWidget(parent), document_(document) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenImage::paintEvent(QPaintEvent* event) {
    const QSize size(document_.layout().screenWidth(), document_.layout().screenHeight());
    const bool texts = document_.screenTexts();
    if (area_.isNull() || size != areaSize_ || texts != areaTexts_) {
        area_ = ScreenRenderer::ScreenArea(size.width(), size.height(), texts);
        areaSize_ = size;
        areaTexts_ = texts;
    }
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, Qt::white);
    if (!area_.isNull())
        painter.drawImage(exposed.topLeft(), area_, exposed);
}

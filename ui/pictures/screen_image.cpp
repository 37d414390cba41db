/*
 * Paints the document's screen area unscaled from the widget's corner over white.
 */
#include "screen_image.h"

#include "layout_document.h"

#include <QPaintEvent>
#include <QPainter>

ScreenImage::ScreenImage(QWidget* parent, const LayoutDocument& document)
    : QWidget(parent), document_(&document) {
    // Painting is opaque because every exposed pixel is filled first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenImage::setDocument(const LayoutDocument& document) {
    document_ = &document;
    update();
}

void ScreenImage::paintEvent(QPaintEvent* event) {
    // The document's own: the snapshot copies the same pixels.
    const QImage& area = document_->screenArea();
    QPainter painter(this);
    const QRect exposed = event->rect();
    // White shows wherever the area is null or smaller than the exposed part.
    painter.fillRect(exposed, Qt::white);
    if (!area.isNull())
        painter.drawImage(exposed.topLeft(), area, exposed);
}

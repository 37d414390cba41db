#include "canvas_picture_item.h"

#include "picture_store.h"
#include "placed_image.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

CanvasPictureItem::CanvasPictureItem(const PictureStore& pictures, const PlacedImage& image)
    : pictures_(pictures), image_(image) {
    // Only the part in view is drawn: at 16x a large picture is mostly outside it.
    setFlag(ItemUsesExtendedStyleOption);
    followRecord();
}

QRect CanvasPictureItem::area() const {
    return QRect(QPoint(image_.Left(), image_.Top()), size_);
}

void CanvasPictureItem::followRecord() {
    const QSize size(image_.Width(), image_.Height());
    if (size != size_) {
        prepareGeometryChange();
        size_ = size;
    }
    setPos(image_.Left(), image_.Top());
}

QRectF CanvasPictureItem::boundingRect() const {
    return QRectF(QPointF(0, 0), QSizeF(size_))
        .adjusted(-kOverlayMargin, -kOverlayMargin, kOverlayMargin, kOverlayMargin);
}

void CanvasPictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const ShownPicture* shown = pictures_.find(image_.Id());
    if (!shown)
        return;
    const QImage& pixels = shown->image();
    if (pixels.isNull())
        return;
    const QRect part = option->exposedRect.toAlignedRect() & pixels.rect();
    if (part.isEmpty())
        return;
    // Enlarged, a straight-alpha picture takes Qt's generic blending, converted at every device
    // pixel and handed to Qt's thread pool; premultiplied first, only the part in view (at 16x
    // a 1920x1080 view shows 120x68 screen pixels), it takes Qt's scaled blend on this thread.
    if (pixels.format() == QImage::Format_ARGB32 && !painter->worldTransform().isIdentity() &&
        painter->worldTransform().m11() != 1.0)
        painter->drawImage(part.topLeft(),
                           pixels.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    else
        painter->drawImage(part.topLeft(), pixels, part);
}

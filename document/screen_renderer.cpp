#include "screen_renderer.h"

#include "layout_state.h"
#include "maker_settings.h"
#include "picture_store.h"
#include "qt_text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <vector>

namespace {

// The four lines keep to the top rows of the area whatever the font: the last starts at 80,
// and a line of the 11-pixel font takes 12. Kept to them, texts that opaque pictures cover
// there cannot show, and need no font.
constexpr int kTextRows = 100;

void DrawFrame(QPainter& painter, int width, int height) {
    // A dashed pen wider than one pixel draws solid; centred on the outline, two of its three
    // pixels fall inside the area on every side.
    QPen pen(QColor(255, 0, 0));
    pen.setWidth(3);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, width - 1, height - 1);
}

// Each line with its top-left corner at (0, y), black on an opaque white background.
void DrawLine(QPainter& painter, int y, const QString& text) {
    const QFont font = QGuiApplication::font();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QRect box(0, y, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(box, Qt::white);
    painter.setPen(QColor(0, 0, 0));
    // On the font's baseline: a box layout would push Chinese fallback glyphs down.
    painter.drawText(QPoint(0, y + metrics.ascent()), text);
}

void DrawScreenArea(QPainter& painter, int width, int height, bool screenTexts) {
    DrawFrame(painter, width, height);
    if (!screenTexts)
        return;
    painter.save();
    painter.setClipRect(ScreenRenderer::TextsBand(width, height), Qt::IntersectClip);
    // The screen area's texts are part of the snapshot: the same in every language.
    DrawLine(painter, 0, U(u8"这里是手机屏幕最大尺寸，请不要超过 ")); // untranslated: snapshot
    DrawLine(painter, 40,
             U(u8"手机屏幕最大宽度 ") // untranslated: snapshot
                 + QString::number(width) + QStringLiteral(" pixels "));
    DrawLine(painter, 60,
             U(u8"手机屏幕最大高度 ") // untranslated: snapshot
                 + QString::number(height) + QStringLiteral(" pixels "));
    DrawLine(painter, 80,
             U(u8"由") + QLatin1String(maker::kWebAddress) + U(u8"制作")); // untranslated: snapshot
    painter.restore();
}

// The part of a straight-alpha picture with its colours premultiplied, row by row. Drawn as
// it is, such a picture goes through Qt's generic blending, which hands its rows to Qt's thread
// pool: waking the threads cost a 20-picture 800x600 snapshot 3 ms of its 3.2. Qt blends the
// same premultiplied values either way, so the pixels do not change.
QImage Premultiplied(const QImage& pixels, QRect part) {
    // Where every pixel is opaque its values are premultiplied already: the picture's own rows
    // are drawn, read where they are.
    bool opaque = true;
    for (int y = 0; y < part.height() && opaque; ++y) {
        const auto* from =
            reinterpret_cast<const QRgb*>(pixels.constScanLine(part.top() + y)) + part.left();
        for (int x = 0; x < part.width(); ++x)
            opaque = opaque && qAlpha(from[x]) == 255;
    }
    if (opaque)
        return QImage(pixels.constScanLine(part.top()) + std::size_t(part.left()) * 4, part.width(),
                      part.height(), pixels.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    QImage premultiplied(part.size(), QImage::Format_ARGB32_Premultiplied);
    if (premultiplied.isNull())
        return premultiplied;
    for (int y = 0; y < part.height(); ++y) {
        const auto* from =
            reinterpret_cast<const QRgb*>(pixels.constScanLine(part.top() + y)) + part.left();
        auto* to = reinterpret_cast<QRgb*>(premultiplied.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            to[x] = qPremultiply(from[x]);
    }
    return premultiplied;
}

} // namespace

ScreenRenderer::ScreenRenderer(const LayoutState& layout, const PictureStore& pictures,
                               bool screenTexts)
    : layout_(layout), pictures_(pictures), screenTexts_(screenTexts) {}

ScreenRenderer::ScreenRenderer(const LayoutState& layout, const PictureStore& pictures,
                               const QImage& area)
    : layout_(layout), pictures_(pictures), screenTexts_(false), area_(&area) {}

QImage ScreenRenderer::ScreenArea(int width, int height, bool screenTexts) {
    if (width <= 0 || height <= 0)
        return {};
    QImage area(width, height, QImage::Format_RGB32);
    if (area.isNull())
        return area;
    area.fill(Qt::white);
    QPainter painter(&area);
    DrawScreenArea(painter, width, height, screenTexts);
    return area;
}

QRect ScreenRenderer::TextsBand(int width, int height) {
    return QRect(0, 0, width, height) & QRect(0, 0, width, kTextRows);
}

template <typename Visit> void ScreenRenderer::visitPictures(QRect shown, Visit&& visit) const {
    for (const auto& image : layout_.images()) {
        const ShownPicture* picture = pictures_.find(image->Id());
        if (!picture)
            continue;
        const QImage& pixels = picture->image();
        if (pixels.isNull())
            continue;
        // Only what the screen shows: a picture may be far larger than the screen.
        const QPoint at(image->Left(), image->Top());
        const QRect part = QRect(at, pixels.size()) & shown;
        if (part.isEmpty())
            continue;
        if (!visit(pixels, at, part))
            return;
    }
}

bool ScreenRenderer::hidesTexts(QRect area) const {
    const QRect band = TextsBand(layout_.screenWidth(), layout_.screenHeight()) & area;
    if (band.isEmpty())
        return true;
    // A flag for each pixel of the band, set once an opaque picture pixel lies over it: any
    // picture's, as one that is opaque there replaces whatever lies below it.
    std::vector<unsigned char> covered(std::size_t(band.width()) * std::size_t(band.height()));
    std::size_t open = covered.size();
    visitPictures(band, [&](const QImage& pixels, QPoint at, QRect part) {
        const bool opaque = !pixels.hasAlphaChannel();
        // Other formats with alpha are left to the texts.
        if (!opaque && pixels.format() != QImage::Format_ARGB32 &&
            pixels.format() != QImage::Format_ARGB32_Premultiplied)
            return true;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            unsigned char* flags = covered.data() +
                                   std::size_t(y - band.top()) * std::size_t(band.width()) +
                                   std::size_t(part.left() - band.left());
            const auto* from =
                opaque ? nullptr
                       : reinterpret_cast<const QRgb*>(pixels.constScanLine(y - at.y())) +
                             (part.left() - at.x());
            for (int x = 0; x < part.width(); ++x)
                if (!flags[x] && (opaque || qAlpha(from[x]) == 255)) {
                    flags[x] = 1;
                    --open;
                }
        }
        return open > 0;
    });
    return open == 0;
}

QImage ScreenRenderer::snapshot() const {
    return snapshot(QRect(0, 0, layout_.screenWidth(), layout_.screenHeight()));
}

QImage ScreenRenderer::snapshot(QRect area) const {
    if (area.isEmpty())
        return {};
    QImage shot(area.size(), QImage::Format_RGB32);
    if (shot.isNull())
        return shot;
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.translate(-area.topLeft());
    const QRect screen(0, 0, layout_.screenWidth(), layout_.screenHeight());
    const QRect shown = screen & area;
    if (shown.isEmpty())
        return shot;
    painter.setClipRect(shown);
    if (area_ && area_->size() == screen.size())
        painter.drawImage(shown.topLeft(), *area_, shown);
    else
        DrawScreenArea(painter, screen.width(), screen.height(),
                       screenTexts_ && !hidesTexts(shown));
    visitPictures(shown, [&painter](const QImage& pixels, QPoint at, QRect part) {
        if (pixels.format() == QImage::Format_ARGB32)
            painter.drawImage(part.topLeft(), Premultiplied(pixels, part.translated(-at)));
        else
            painter.drawImage(part.topLeft(), pixels, part.translated(-at));
        return true;
    });
    return shot;
}

/*
 * Places a layout's pictures on a target's screen and draws that screen. PlaceLayoutOnTarget
 * computes each picture's place and which pictures lie off the screen. RenderTargetPart and
 * RenderTarget take that placement and draw the pictures in layout order over white. RenderTarget
 * then enlarges the result and outlines in red what shows of each off-screen picture. A placement
 * belongs to the layout it was made from, and drawing uses only the indexes that both still share.
 */
#include "target_render.h"

#include "layout_state.h"
#include "picture_store.h"
#include "project_document.h"
#include "target_pictures.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

// 64 bits: a far-off place plus the size must not wrap around into the screen.
bool Inside(PicturePlace place, int width, int height, int screenWidth, int screenHeight) {
    // For example, x = 2147483600 with a width of 100 would overflow an int sum, but here it
    // simply exceeds the screen.
    const std::int64_t left = place.x;
    const std::int64_t top = place.y;
    // A 0x0 picture at (W, H) still counts as inside, since only its point is compared.
    return left >= 0 && top >= 0 && left + width <= screenWidth && top + height <= screenHeight;
}

// The part of the picture's rectangle on the screen, in 64 bits for the same reason.
QRect PartOnScreen(PicturePlace place, int width, int height, const QRect& screen) {
    // For example, place (-10, 5) with a 30x20 picture on a 100x100 screen gives left 0, top 5,
    // right 20 and bottom 25, so the rectangle (0, 5, 20, 20).
    const std::int64_t left = std::max<std::int64_t>(place.x, 0);
    const std::int64_t top = std::max<std::int64_t>(place.y, 0);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t(place.x) + width, screen.width());
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t(place.y) + height, screen.height());
    // No overlap at all gives an empty rectangle, which callers skip.
    if (right <= left || bottom <= top)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// Each pixel as a zoom x zoom square, exactly: a smoothing or rounding scaler would blur the
// pixels a porter counts.
QImage Enlarged(const QImage& image, int zoom) {
    // When the allocation fails, Qt returns a null image, which is passed back for the caller to
    // test.
    QImage large(image.width() * zoom, image.height() * zoom, image.format());
    if (large.isNull())
        return large;
    // The pixels are read as QRgb, 4 bytes each, which holds for the RGB32 images that
    // RenderTargetPart makes.
    const auto rowBytes = static_cast<std::size_t>(large.width()) * sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(large.scanLine(y * zoom));
        // With zoom 3, source pixel (x, y) fills columns 3x to 3x+2 of row 3y; the loop below then
        // copies that row to rows 3y+1 and 3y+2.
        for (int x = 0; x < image.width(); ++x)
            std::fill_n(row + static_cast<std::ptrdiff_t>(x) * zoom, zoom, from[x]);
        for (int copy = 1; copy < zoom; ++copy)
            std::memcpy(large.scanLine(y * zoom + copy), row, rowBytes);
    }
    return large;
}

} // namespace

TargetPlacement PlaceLayoutOnTarget(const LayoutState& layout, const ProjectTarget& target) {
    TargetPlacement placement;
    const LayoutState::Images& images = layout.images();
    placement.places.reserve(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const PlacedImage& image = *images[i];
        // Without the store, each picture is placed and measured by its size in the layout,
        // whatever file the target gives it.
        const PicturePlace place =
            PlaceOnTarget(image.Placing(), target.id, {image.Left(), image.Top()},
                          layout.screenWidth(), layout.screenHeight(), target.width, target.height);
        placement.places.push_back(place);
        if (!Inside(place, image.Width(), image.Height(), target.width, target.height))
            placement.offScreen.push_back(i);
    }
    return placement;
}

TargetPlacement PlaceLayoutOnTarget(const LayoutState& layout, const PictureStore& pictures,
                                    const ProjectTarget& target) {
    TargetPlacement placement;
    const LayoutState::Images& images = layout.images();
    placement.places.reserve(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const PlacedImage& image = *images[i];
        // An own file that could not be read is 0x0 here, so it is judged by its point alone.
        const PictureSize size = PictureOnTarget(pictures, image, target.id).size;
        const PicturePlace place = PlaceImageOnTarget(layout, pictures, image, target);
        placement.places.push_back(place);
        if (!Inside(place, size.width, size.height, target.width, target.height))
            placement.offScreen.push_back(i);
    }
    return placement;
}

void OutlineOffScreen(QPainter& painter, const QRect& box) {
    const QColor colour(255, 0, 0);
    // QRect's bottom() and right() are the last row and column inside box, so all four strips lie
    // within it.
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
}

QImage RenderTargetPart(const LayoutState& layout, const PictureStore& pictures,
                        const ProjectTarget& target, const TargetPlacement& placement, QRect part) {
    if (target.width <= 0 || target.height <= 0)
        return {};
    const QRect screenRect(0, 0, target.width, target.height);
    // From here on part lies inside the screen, so the image is never larger than the screen.
    part &= screenRect;
    if (part.isEmpty())
        return {};
    QImage screen(part.size(), QImage::Format_RGB32);
    if (screen.isNull())
        return screen;
    screen.fill(Qt::white);
    const LayoutState::Images& images = layout.images();
    // A placement made before the layout changed covers the pictures it knew.
    const std::size_t count = std::min(images.size(), placement.places.size());
    QPainter painter(&screen);
    // The translation lets pictures be drawn in screen coordinates while only part's pixels land
    // in the image.
    painter.translate(-part.topLeft());
    for (std::size_t i = 0; i < count; ++i) {
        const ShownPicture* picture = PictureOnTarget(pictures, *images[i], target.id).shown;
        // A picture with no decoded pixels, such as an unread file from the target, draws nothing
        // and leaves the white showing.
        if (!picture || picture->image().isNull())
            continue;
        const QImage& pixels = picture->image();
        // Only what the part shows: a picture may be far larger than the screen.
        const PicturePlace at = placement.places[i];
        const QRect drawn = PartOnScreen(at, pixels.width(), pixels.height(), screenRect) & part;
        if (!drawn.isEmpty())
            painter.drawImage(drawn.topLeft(), pixels, drawn.translated(-at.x, -at.y));
    }
    return screen;
}

namespace {

// pictures, when given, tell the size each picture has there.
std::vector<QRect> OffScreenPartsOf(const LayoutState& layout, const PictureStore* pictures,
                                    const ProjectTarget& target,
                                    const TargetPlacement& placement) {
    std::vector<QRect> parts;
    const LayoutState::Images& images = layout.images();
    const QRect screen(0, 0, target.width, target.height);
    for (const std::size_t i : placement.offScreen) {
        // Indexes past either list, from a placement older than the layout, are skipped.
        if (i >= images.size() || i >= placement.places.size())
            continue;
        const PictureSize size = pictures
                                     ? PictureOnTarget(*pictures, *images[i], target.id).size
                                     : PictureSize{images[i]->Width(), images[i]->Height()};
        const QRect part = PartOnScreen(placement.places[i], size.width, size.height, screen);
        // A picture wholly off the screen has no part to outline and is left out.
        if (!part.isEmpty())
            parts.push_back(part);
    }
    return parts;
}

} // namespace

std::vector<QRect> OffScreenParts(const LayoutState& layout, const ProjectTarget& target,
                                  const TargetPlacement& placement) {
    return OffScreenPartsOf(layout, nullptr, target, placement);
}

std::vector<QRect> OffScreenParts(const LayoutState& layout, const PictureStore& pictures,
                                  const ProjectTarget& target, const TargetPlacement& placement) {
    return OffScreenPartsOf(layout, &pictures, target, placement);
}

QImage RenderTarget(const LayoutState& layout, const PictureStore& pictures,
                    const ProjectTarget& target, const TargetPlacement& placement, int zoom) {
    // A zoom outside 1 to 4 is brought to the nearest end, so 0 draws at 1 and 9 draws at 4.
    zoom = std::clamp(zoom, 1, 4);
    // At 4 bytes a pixel, keeping each side times zoom under INT_MAX / 4 keeps a row's byte count
    // within an int.
    if (target.width <= 0 || target.height <= 0 ||
        static_cast<std::int64_t>(target.width) * zoom > INT_MAX / 4 ||
        static_cast<std::int64_t>(target.height) * zoom > INT_MAX / 4)
        return {};
    const QImage screen = RenderTargetPart(layout, pictures, target, placement,
                                           QRect(0, 0, target.width, target.height));
    if (screen.isNull())
        return screen;
    // At zoom 1 the screen is used as it is, with no enlarging.
    QImage zoomed = zoom == 1 ? screen : Enlarged(screen, zoom);
    if (zoomed.isNull())
        return zoomed;
    // After enlarging, so that the outline stays one pixel of the shown image wide.
    QPainter painter(&zoomed);
    for (const QRect& part : OffScreenParts(layout, pictures, target, placement))
        OutlineOffScreen(painter, QRect(part.x() * zoom, part.y() * zoom, part.width() * zoom,
                                        part.height() * zoom));
    return zoomed;
}

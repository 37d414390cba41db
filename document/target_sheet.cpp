/*
 * Lays a set of screens out on paged sheets, one row per screen with a tile for each target, and
 * draws those pages. The constructor does all the measuring: it breaks each screen's row into
 * lines of tiles no wider than a page and stacks the lines into pages no taller than one. When a
 * tile, a line or the page count does not fit, it records a problem instead. page then draws one
 * page from that plan, rendering each tile again. RenderTargetSheet is the shortcut for a single
 * image.
 */
#include "target_sheet.h"

#include "layout_state.h"
#include "project_document.h"
#include "qt_text.h"
#include "target_render.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdint>

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 16;    // between rows and between tiles
constexpr int kTextGap = 4; // between a row's name, its tiles and their labels

// What a picture is called in a report: its UI name, or its file's name when it has none.
QString PictureName(const PlacedImage& image) {
    if (!image.Hint().empty())
        return ToQString(image.Hint());
    const std::string& path = image.Path();
    // With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name;
    // a/b.png gives b.png.
    return ToQString(path.substr(path.rfind('/') + 1));
}

QString Caption(const ProjectTarget& target) {
    // For example, a 176 by 208 target with id X reads X, two spaces, then 176×208.
    return ToQString(target.id) + QStringLiteral("  ") + QString::number(target.width) +
           QChar(0x00d7) + QString::number(target.height);
}

// The names after the lead, broken between names to fit width; a name wider than that alone is
// cut short.
QStringList OffScreenLines(const QStringList& names, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line = U(u8"超出屏幕："); // untranslated: drawn into the sheet, a generated file
    bool first = true;
    for (const QString& name : names) {
        const QString longer = first ? line + name : line + QStringLiteral(", ") + name;
        // The first name always joins the lead even when it is too wide, so no line is left
        // without a name; the elision below cuts it to fit.
        if (first || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            // The comma goes on the line being broken, and the next line starts with the name
            // alone.
            lines << line + QLatin1Char(',');
            line = name;
        }
        first = false;
    }
    lines << line;
    for (QString& each : lines)
        each = metrics.elidedText(each, Qt::ElideRight, width);
    return lines;
}

// On the font's baseline: a box layout would push Chinese fallback glyphs down.
void DrawLine(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& text) {
    // y is the top of the line; the text sits on the baseline, ascent pixels below it.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

QStringList OffLinesOf(const LayoutState& layout, const TargetPlacement& placement,
                       const QFontMetrics& metrics, int width) {
    if (placement.offScreen.empty())
        return {};
    QStringList names;
    for (const std::size_t i : placement.offScreen)
        names << PictureName(*layout.images()[i]);
    QStringList lines = OffScreenLines(names, metrics, width);
    // Past kSheetMaxOffLines the lines are cut. The last kept line ends with an ellipsis and is
    // elided from the left, so that marker survives.
    if (lines.size() > kSheetMaxOffLines) {
        lines.resize(kSheetMaxOffLines);
        lines.back() =
            metrics.elidedText(lines.back() + QStringLiteral(" …"), Qt::ElideLeft, width);
    }
    return lines;
}

} // namespace

TargetSheet::TargetSheet(const std::vector<SheetScreen>& screens,
                         const std::vector<ProjectTarget>& targets)
    : screens_(screens), targets_(targets) {
    // With no screens or targets the sheet has no pages, only the problem.
    if (screens.empty() || targets.empty()) {
        problem_ = QCoreApplication::translate("TargetSheet", "没有屏幕或目标机型");
        return;
    }
    const QFontMetrics metrics(QGuiApplication::font());
    lineHeight_ = metrics.height();
    labelled_ = screens.size() > 1;
    for (const ProjectTarget& target : targets)
        columns_.push_back(std::max(target.width, metrics.horizontalAdvance(Caption(target))));

    // Each row in lines of tiles as wide as a page takes.
    for (std::size_t r = 0; r < screens.size(); ++r) {
        // A line starts with both margins counted in its width. It records the screen, the first
        // and one-past-last target, the tallest screen and the most off-screen text lines.
        Line line{r, 0, 0, 0, 0, 2 * kMargin};
        for (std::size_t t = 0; t < targets.size(); ++t) {
            const int added = columns_[t] + (line.first == t ? 0 : kGap);
            // The first tile of a line never breaks it, so only a line holding a single tile can
            // be wider than a page; the check after the loop catches that line.
            if (line.first != t && line.width + added > kSheetPageSide) {
                lines_.push_back(line);
                line = {r, t, t, 0, 0, 2 * kMargin};
            }
            line.width += columns_[t] + (line.first == t ? 0 : kGap);
            line.last = t + 1;
            line.tallest = std::max(line.tallest, targets[t].height);
            const TargetPlacement placement =
                PlaceLayoutOnTarget(*screens[r].layout, *screens[r].pictures, targets[t]);
            // The line keeps the most off-screen text lines that any of its tiles needs, so every
            // tile's text area is given that much room.
            line.offLines = std::max(
                line.offLines,
                int(OffLinesOf(*screens[r].layout, placement, metrics, columns_[t]).size()));
        }
        lines_.push_back(line);
    }
    if (const auto wide =
            std::max_element(lines_.begin(), lines_.end(),
                             [](const Line& a, const Line& b) { return a.width < b.width; });
        wide->width > kSheetPageSide) {
        // The over-wide line holds one target, the one named, and its width less the margins is
        // that target's column.
        problem_ =
            QCoreApplication::translate(
                "TargetSheet", "机型“%1”的一列宽 %2 像素，放不进一页（每页最多 8192×8192 像素）")
                .arg(ToQString(targets[wide->first].id),
                     QString::number(wide->width - 2 * kMargin));
        return;
    }
    // The lines fill pages from the top.
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        // first marks a line that begins a screen's row, the only place within a page where a name
        // is drawn.
        const bool first = l == 0 || lines_[l - 1].screen != lines_[l].screen;
        if (!pages_.empty()) {
            Page& page = pages_.back();
            const int added = kGap + height(lines_[l], first);
            // An added line costs the gap plus its height, and it joins the current page while the
            // page stays within the page side.
            if (page.height + added <= kSheetPageSide) {
                page.items.push_back({l, first});
                page.height += added;
                page.width = std::max(page.width, lines_[l].width);
                continue;
            }
        }
        // A new page starts with the margins and, when screens are labelled, the screen's name, so
        // a row continued onto another page names its screen again.
        const int alone = 2 * kMargin + height(lines_[l], labelled_);
        if (alone > kSheetPageSide) {
            problem_ =
                QCoreApplication::translate(
                    "TargetSheet",
                    "屏幕“%1”的一行机型高 %2 像素，放不进一页（每页最多 8192×8192 像素）")
                    .arg(screens[lines_[l].screen].name, QString::number(alone - 2 * kMargin));
            return;
        }
        pages_.push_back({{{l, labelled_}}, lines_[l].width, alone});
    }
    // Too many pages empties the page list, so only the problem remains.
    if (pages_.size() > std::size_t(kSheetMaxPages)) {
        problem_ =
            QCoreApplication::translate(
                "TargetSheet", "机型总览图要 %1 页，超过 100 页的上限（每页最多 8192×8192 像素）")
                .arg(QString::number(pages_.size()));
        pages_.clear();
    }
}

int TargetSheet::height(const Line& line, bool named) const {
    // For example, with a line height of 16, a tallest screen of 208 and two off-screen lines, a
    // named line is 16 + 4 + 208 + 4 + 16 × 3 = 280.
    return (named && labelled_ ? lineHeight_ + kTextGap : 0) + line.tallest + kTextGap +
           lineHeight_ * (1 + line.offLines);
}

QImage TargetSheet::page(int index) const {
    if (index < 0 || index >= pageCount())
        return {};
    const Page& page = pages_[std::size_t(index)];
    // The constructor sized the page; a null image from a failed allocation is handed back as it
    // is.
    QImage sheet(page.width, page.height, QImage::Format_RGB32);
    if (sheet.isNull())
        return sheet;
    sheet.fill(Qt::white);
    const QFont font = QGuiApplication::font();
    const QFontMetrics metrics(font);
    QPainter painter(&sheet);
    painter.setFont(font);
    int y = kMargin;
    for (const Item& item : page.items) {
        const Line& line = lines_[item.line];
        const SheetScreen& screen = screens_[line.screen];
        painter.setPen(Qt::black);
        if (item.named && labelled_) {
            DrawLine(painter, metrics, kMargin, y,
                     metrics.elidedText(screen.name, Qt::ElideRight, sheet.width() - 2 * kMargin));
            y += lineHeight_ + kTextGap;
        }
        int x = kMargin;
        for (std::size_t t = line.first; t < line.last; ++t) {
            const ProjectTarget& target = targets_[t];
            // Each tile is placed and rendered again here at zoom 1, since the constructor keeps
            // no placements.
            const TargetPlacement placement =
                PlaceLayoutOnTarget(*screen.layout, *screen.pictures, target);
            const QImage shown =
                RenderTarget(*screen.layout, *screen.pictures, target, placement, 1);
            // A tile that cannot be rendered makes the whole page fail.
            if (shown.isNull())
                return {};
            painter.drawImage(x, y, shown);
            painter.setPen(QColor(160, 160, 160));
            // A grey frame one pixel outside the tile, drawn in the room the margin and the gap
            // leave.
            painter.drawRect(x - 1, y - 1, target.width + 1, target.height + 1);
            painter.setPen(Qt::black);
            int textY = y + line.tallest + kTextGap;
            DrawLine(painter, metrics, x, textY, Caption(target));
            for (const QString& off : OffLinesOf(*screen.layout, placement, metrics, columns_[t]))
                DrawLine(painter, metrics, x, textY += lineHeight_, off);
            x += columns_[t] + kGap;
        }
        // The name's height was already added above, so the line's height is taken as unnamed.
        y += height(line, false) + kGap;
    }
    return sheet;
}

QImage RenderTargetSheet(const std::vector<SheetScreen>& screens,
                         const std::vector<ProjectTarget>& targets) {
    const TargetSheet sheet(screens, targets);
    // Only a sheet with no problem and exactly one page yields an image; more pages or a problem
    // give a null one.
    return sheet.problem().isEmpty() && sheet.pageCount() == 1 ? sheet.page(0) : QImage();
}

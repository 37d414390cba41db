#include "target_sheet.h"

#include "layout_state.h"
#include "project_document.h"
#include "qt_text.h"
#include "target_render.h"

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
    return ToQString(path.substr(path.rfind('/') + 1));
}

QString Caption(const ProjectTarget& target) {
    return ToQString(target.id) + QStringLiteral("  ") + QString::number(target.width) +
           QChar(0x00d7) + QString::number(target.height);
}

// The names after the lead, broken between names to fit width; a name wider than that alone is
// cut short.
QStringList OffScreenLines(const QStringList& names, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line = U(u8"超出屏幕：");
    bool first = true;
    for (const QString& name : names) {
        const QString longer = first ? line + name : line + QStringLiteral(", ") + name;
        if (first || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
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
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

struct Tile {
    TargetPlacement placement;
    QStringList offLines;
};

} // namespace

QImage RenderTargetSheet(const std::vector<SheetScreen>& screens,
                         const std::vector<ProjectTarget>& targets) {
    if (screens.empty() || targets.empty())
        return {};
    const QFont font = QGuiApplication::font();
    const QFontMetrics metrics(font);
    const int line = metrics.height();
    const bool labelled = screens.size() > 1;

    std::vector<int> columns; // each target's column width
    int tallest = 0;
    for (const ProjectTarget& target : targets) {
        columns.push_back(std::max(target.width, metrics.horizontalAdvance(Caption(target))));
        tallest = std::max(tallest, target.height);
    }
    std::int64_t width = 2 * kMargin + kGap * std::int64_t(targets.size() - 1);
    for (const int column : columns)
        width += column;

    // Every tile's placement first: the rows' heights depend on their off-screen lines.
    std::vector<std::vector<Tile>> rows(screens.size());
    std::vector<int> rowHeights;
    std::int64_t height = 2 * kMargin + kGap * std::int64_t(screens.size() - 1);
    for (std::size_t r = 0; r < screens.size(); ++r) {
        qsizetype mostLines = 0;
        for (std::size_t t = 0; t < targets.size(); ++t) {
            Tile tile{PlaceLayoutOnTarget(*screens[r].layout, targets[t]), {}};
            if (!tile.placement.offScreen.empty()) {
                QStringList names;
                for (const std::size_t i : tile.placement.offScreen)
                    names << PictureName(*screens[r].layout->images()[i]);
                tile.offLines = OffScreenLines(names, metrics, columns[t]);
            }
            mostLines = std::max(mostLines, tile.offLines.size());
            rows[r].push_back(std::move(tile));
        }
        const int rowHeight = (labelled ? line + kTextGap : 0) + tallest + kTextGap +
                              line * (1 + static_cast<int>(mostLines));
        rowHeights.push_back(rowHeight);
        height += rowHeight;
    }
    if (width > 32767 || height > 32767) // QImage's and QPainter's coordinates
        return {};
    QImage sheet(int(width), int(height), QImage::Format_RGB32);
    if (sheet.isNull())
        return sheet;
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(font);
    int y = kMargin;
    for (std::size_t r = 0; r < screens.size(); ++r) {
        painter.setPen(Qt::black);
        if (labelled) {
            DrawLine(
                painter, metrics, kMargin, y,
                metrics.elidedText(screens[r].name, Qt::ElideRight, sheet.width() - 2 * kMargin));
            y += line + kTextGap;
        }
        int x = kMargin;
        for (std::size_t t = 0; t < targets.size(); ++t) {
            const ProjectTarget& target = targets[t];
            const QImage shown = RenderTarget(*screens[r].layout, *screens[r].pictures, target,
                                              rows[r][t].placement, 1);
            if (shown.isNull())
                return {};
            painter.drawImage(x, y, shown);
            painter.setPen(QColor(160, 160, 160));
            painter.drawRect(x - 1, y - 1, target.width + 1, target.height + 1);
            painter.setPen(Qt::black);
            int textY = y + tallest + kTextGap;
            DrawLine(painter, metrics, x, textY, Caption(target));
            for (const QString& off : rows[r][t].offLines)
                DrawLine(painter, metrics, x, textY += line, off);
            x += columns[t] + kGap;
        }
        y += rowHeights[r] - (labelled ? line + kTextGap : 0) + kGap;
    }
    return sheet;
}

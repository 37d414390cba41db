#include "start_style.h"

#include "deferred_icon.h"

#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QPointer>
#include <QStyleOption>
#include <optional>
#include <qdrawutil.h>

namespace {

// Where Fusion keeps its group box frame: a picture of nine parts, corners of 6 pixels.
const char* const kGroupBoxFrame = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr int kGroupBoxCorner = 6;
// Fusion's space between a group box's top and its frame, below the title's line if any.
constexpr int kGroupBoxTopMargin = 3;

} // namespace

StartStyle::StartStyle(QStyle* base) : QProxyStyle(base) {}

QIcon StartStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const {
    const bool overflow = standardIcon == SP_ToolBarHorizontalExtensionButton ||
                          standardIcon == SP_ToolBarVerticalExtensionButton;
    // Only a plain option can be kept for later; a tool bar gives one, a menu bar none.
    if (!overflow || (option && option->type != QStyleOption::SO_Default))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    std::optional<QStyleOption> kept;
    if (option)
        kept = *option;
    return DeferredIcon([base = QPointer<QStyle>(baseStyle()), standardIcon, kept,
                         owner = QPointer<const QWidget>(widget)] {
        return base ? base->standardIcon(standardIcon, kept ? &*kept : nullptr, owner.data())
                    : QIcon();
    });
}

void StartStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox && drawFusionGroupBoxFrame(option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool StartStyle::drawFusionGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const {
    if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return false;
    if (!groupBoxFrameRead_) {
        groupBoxFrameRead_ = true;
        // Named as a PNG, the reader takes its built-in PNG reader without asking the plug-ins.
        QImageReader reader{QString::fromLatin1(kGroupBoxFrame)};
        reader.setAutoDetectImageFormat(false);
        reader.setFormat("png");
        groupBoxFrame_ = QPixmap::fromImage(reader.read());
    }
    if (groupBoxFrame_.isNull())
        return false;
    // A group box with a title or a check box has its frame below that line.
    int top = kGroupBoxTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                        option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0),
                      QMargins(kGroupBoxCorner, kGroupBoxCorner, kGroupBoxCorner, kGroupBoxCorner),
                      groupBoxFrame_);
    return true;
}

void UseDesignerStyle() {
    if (!qobject_cast<StartStyle*>(QApplication::style()))
        QApplication::setStyle(new StartStyle);
}

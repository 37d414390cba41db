#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The window's style: the platform's own, drawn the same, without what would make its start
// read every image-format plug-in Qt has. Qt's reader asks each plug-in before its built-in PNG
// reader whenever a PNG of its resources is read by name, and two such reads came at start:
// the overflow buttons' icon, which a menu bar or a tool bar makes hidden, and Fusion's group
// box frame. The icon is made when first drawn; the frame's picture is read as the PNG it is.
class StartStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit StartStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    // Fusion's group box frame, as Fusion draws it; false where this style cannot.
    bool drawFusionGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const;

    mutable QPixmap groupBoxFrame_;
    mutable bool groupBoxFrameRead_ = false;
};

// Makes StartStyle the application's style, over the style it would have had; before the
// window is made, so that its menu bar is made with it.
void UseDesignerStyle();

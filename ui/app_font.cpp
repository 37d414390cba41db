/*
 * Sets the application's default font to Noto Sans CJK SC at 11 pixels, with a sans-serif
 * fallback.
 */
#include "app_font.h"

#include <QApplication>
#include <QFont>

void UseDesignerFont() {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    QApplication::setFont(font);
}

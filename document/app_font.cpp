#include "app_font.h"

#include <QFont>
#include <QGuiApplication>

void UseDesignerFont() {
    // Latin text from a face whose line height fits the designed 13-pixel labels; Chinese
    // from the CJK face.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    QGuiApplication::setFont(font);
}

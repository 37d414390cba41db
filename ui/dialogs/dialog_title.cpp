/*
 * Keeps one shared title string. Each DialogTitle sets it and its destructor puts back the title
 * it replaced.
 */
#include "dialog_title.h"

namespace {
QString& Current() {
    static QString title;
    return title;
}
} // namespace

DialogTitle::DialogTitle(const QString& title) : outer_(Current()) {
    Current() = title;
}

DialogTitle::~DialogTitle() {
    Current() = outer_;
}

QString DialogTitle::current() {
    return Current();
}

// For example, "&Save As…" becomes "Save As".
QString TitleOfCaption(QString caption) {
    caption.remove(QChar(u'…'));
    caption.remove(QLatin1Char('&'));
    return caption.trimmed();
}

#include "captions.h"

#include <QLabel>
#include <algorithm>

static const char* const kDesignedWidth = "designedWidth";

int InkWidth(const QLabel* label) {
    int widest = 0;
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1].isSpace())
            --end;
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line.left(end)));
    }
    return widest;
}

void SetCaption(QLabel* label, const QString& caption) {
    if (!label->property(kDesignedWidth).isValid())
        label->setProperty(kDesignedWidth, label->width());
    label->setText(caption);
    const int designed = label->property(kDesignedWidth).toInt();
    label->resize(std::max(designed, InkWidth(label)), label->height());
}

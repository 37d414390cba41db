/*
 * Makes label captions that can be rebuilt after a language change, and sizes labels to them. A
 * Caption holds either a plain text or a context, a marked literal and up to three values, and
 * text() translates on each call. SetCaption records a label's designed width on first use and
 * never lets the label go narrower than that width.
 */
#include "captions.h"

#include "graphic_label.h"

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <cstring>

// Dynamic property holding the width a label had before its first caption.
static const char* const kDesignedWidth = "designedWidth";

Caption::Caption(const char* context, const char* source, QStringList values)
    : context_(context), source_(source), values_(std::move(values)) {
    Q_ASSERT(values_.size() <= 3);
}

QString Caption::text() const {
    if (!source_)
        return text_;
    // Translated on every call, so the same Caption gives the current language's text after a
    // switch.
    const QString pattern = QCoreApplication::translate(context_, source_);
    // Qt's several-value arg replaces in one pass, so a value holding "%2" stays as it is.
    switch (values_.size()) {
    case 0:
        return pattern;
    case 1:
        return pattern.arg(values_[0]);
    case 2:
        return pattern.arg(values_[0], values_[1]);
    default:
        return pattern.arg(values_[0], values_[1], values_[2]);
    }
}

bool operator==(const Caption& a, const Caption& b) {
    // A plain caption equals only a plain caption with the same text, never a translated one.
    if (!a.source_ || !b.source_)
        return !a.source_ && !b.source_ && a.text_ == b.text_;
    // strcmp compares the literals' characters, so equal literals at different addresses still
    // match.
    return std::strcmp(a.context_, b.context_) == 0 && std::strcmp(a.source_, b.source_) == 0 &&
           a.values_ == b.values_;
}

int InkWidth(const QLabel* label) {
    int widest = 0;
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        qsizetype end = line.size();
        // For "ab  " only "ab" is measured, so blanks padding a caption never widen its label.
        while (end > 0 && line[end - 1].isSpace())
            --end;
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line.left(end)));
    }
    return widest;
}

void SetCaption(QLabel* label, const Caption& caption) {
    // Recorded once, before any text is set, so every later caption is measured against the
    // geometry width rather than a width an earlier caption forced.
    if (!label->property(kDesignedWidth).isValid())
        label->setProperty(kDesignedWidth, label->width());
    if (auto* graphic = qobject_cast<GraphicLabel*>(label))
        graphic->keepCaption(caption);
    label->setText(caption.text());
    const int designed = label->property(kDesignedWidth).toInt();
    // With a designed width of 95, a caption measuring 120 makes the label 120 wide, and a later
    // one measuring 80 brings it back to 95.
    label->resize(std::max(designed, InkWidth(label)), label->height());
}

Caption CaptionOf(const QLabel* label) {
    if (const auto* graphic = qobject_cast<const GraphicLabel*>(label))
        return graphic->keptCaption();
    return label->text();
}

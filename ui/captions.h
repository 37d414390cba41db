#pragma once

#include <QString>

class QLabel;

// Literal UI texts are UTF-8; ui/ converts every one of them explicitly.
inline QString U(const char8_t* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// Sets a label's caption and widens the label when the caption needs more than its designed
// width, as a self-sizing label would.
void SetCaption(QLabel* label, const QString& caption);

// The width a label's text covers, trailing blanks left out.
int InkWidth(const QLabel* label);

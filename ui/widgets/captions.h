#pragma once

#include "qt_text.h"

#include <QString>

class QLabel;

// Sets a label's caption and widens the label when the caption needs more than its designed
// width, as a self-sizing label would.
void SetCaption(QLabel* label, const QString& caption);

// The width a label's text covers, trailing blanks left out.
int InkWidth(const QLabel* label);

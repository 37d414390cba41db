#pragma once

#include "qt_text.h"

#include <QString>
#include <QStringList>

class QLabel;

// A caption as the window makes it: a text marked for translation and the values shown in it,
// so that it can be made again when the language changes; or a text shown as it is.
class Caption {
public:
    Caption() = default;
    Caption(QString text) : text_(std::move(text)) {} // NOLINT: every plain text is a caption
    // source is the marked literal; values replace %1, %2, %3 in one pass.
    Caption(const char* context, const char* source, QStringList values = {});

    // In the language of now.
    QString text() const;
    bool translated() const { return source_ != nullptr; }
    friend bool operator==(const Caption& a, const Caption& b);

private:
    const char* context_ = nullptr; // nullptr: text_ as it is
    const char* source_ = nullptr;
    QStringList values_;
    QString text_;
};

// Sets a label's caption and widens the label when the caption needs more than its designed
// width, as a self-sizing label would. A GraphicLabel keeps the caption and makes it again in the
// new language when the language changes.
void SetCaption(QLabel* label, const Caption& caption);

// What SetCaption last gave a GraphicLabel; for any other label, its text.
Caption CaptionOf(const QLabel* label);

// The width a label's text covers, trailing blanks left out.
int InkWidth(const QLabel* label);

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

enum class MessageIcon { None, Error };

// A modal box with one OK button and the title of the command that shows it (DialogTitle),
// centred on the screen; its text wraps at half the screen's width.
void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::None);

// The same box with details below its text: a 详细信息 button shows them in a scrolling field
// of a few lines, so that a long report never makes the box taller than its text.
void ShowMessageWithDetails(QWidget* parent, const QString& text, const QString& details,
                            MessageIcon icon = MessageIcon::None);

// Test seam: while set, the handler receives every message instead of a box being shown.
using MessageHandler = std::function<void(const QString& text, MessageIcon icon)>;
void SetMessageHandlerForTesting(MessageHandler handler);
// Test seam: while a message handler is set, this one receives the details of each message that
// has them, after the message handler.
using DetailsHandler = std::function<void(const QString& details)>;
void SetDetailsHandlerForTesting(DetailsHandler handler);

// A modal question with one button per answer and the command's title; Return presses the
// focused button, or the default one while none has the focus. Returns the index of the button
// chosen, or escapeAnswer when the box is closed without one.
int AskQuestion(QWidget* parent, const QString& text, const QStringList& answers, int defaultAnswer,
                int escapeAnswer);

// Test seam: while set, the handler answers every question instead of a box being shown.
using QuestionHandler = std::function<int(const QString& text, const QStringList& answers,
                                          int defaultAnswer, int escapeAnswer)>;
void SetQuestionHandlerForTesting(QuestionHandler handler);

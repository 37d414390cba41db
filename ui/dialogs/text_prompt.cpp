/*
 * Asks for one line of text through QInputDialog, unless a test handler held in a function-local
 * static answers instead.
 */
#include "text_prompt.h"

#include "dialog_title.h"

#include <QInputDialog>

namespace {
TextPromptHandler& Handler() {
    static TextPromptHandler handler;
    return handler;
}
} // namespace

std::optional<QString> AskText(QWidget* parent, const QString& label, const QString& text) {
    if (Handler())
        return Handler()(label, text);
    bool accepted = false;
    const QString answer = QInputDialog::getText(parent, DialogTitle::current(), label,
                                                 QLineEdit::Normal, text, &accepted);
    // Cancelling yields nullopt, while accepting an empty field yields an empty string.
    if (!accepted)
        return std::nullopt;
    return answer;
}

void SetTextPromptForTesting(TextPromptHandler handler) {
    Handler() = std::move(handler);
}

#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// A modal box asking for one line of text, label above a field holding text, with the
// command's title (DialogTitle); none when it is cancelled.
std::optional<QString> AskText(QWidget* parent, const QString& label, const QString& text);

// Test seam: while set, the handler answers every such question instead of a box being shown.
using TextPromptHandler =
    std::function<std::optional<QString>(const QString& label, const QString& text)>;
void SetTextPromptForTesting(TextPromptHandler handler);

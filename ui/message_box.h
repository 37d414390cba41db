#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class MessageIcon { None, Error };

// A modal box with one OK button and the application's empty title, centred on the screen; its
// text wraps at half the screen's width.
void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::None);

// Test seam: while set, the handler receives every message instead of a box being shown.
using MessageHandler = std::function<void(const QString& text, MessageIcon icon)>;
void SetMessageHandlerForTesting(MessageHandler handler);

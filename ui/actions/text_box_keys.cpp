/*
 * Recognises text-entry widgets. Through one application-wide event filter, it accepts the
 * ShortcutOverride for any listed action's key aimed at such a widget, so Qt delivers the key to
 * the widget as an ordinary key press instead of firing the action. Other events, other widgets
 * and unlisted keys pass through unchanged.
 */
#include "text_box_keys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool IsTextBox(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

TextBoxKeys::TextBoxKeys(QObject* parent, QList<QAction*> actions)
    : QObject(parent), actions_(std::move(actions)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TextBoxKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
        !IsTextBox(static_cast<QWidget*>(watched)))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Only an exact match counts, checked against every shortcut of every listed action. Returning
    // true also ends the event's filtering here.
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : actions_)
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
                // Accepted, the override makes the key a key press of the box.
                key->accept();
                return true;
            }
    return false;
}

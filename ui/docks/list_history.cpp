#include "list_history.h"

#include "qt_text.h"

#include <QAction>
#include <QToolButton>
#include <QUndoStack>

namespace {

// The text of a history action: the verb, then the step it takes back or again.
QString StepText(const QString& verb, const QString& step) {
    return step.isEmpty() ? verb : verb + QLatin1Char(' ') + step;
}

} // namespace

void ShowListHistory(const QUndoStack* history, QAction* undo, QAction* redo) {
    undo->setEnabled(history && history->canUndo());
    redo->setEnabled(history && history->canRedo());
    undo->setText(StepText(U(u8"撤销"), history ? history->undoText() : QString()));
    redo->setText(StepText(U(u8"重做"), history ? history->redoText() : QString()));
}

QToolButton* HistoryButton(QAction* action, const QString& verb, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(verb);
    QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->text());
    };
    QObject::connect(action, &QAction::changed, button, follow);
    follow();
    return button;
}

/*
 * Builds the undo and redo controls that list docks share: a pair of actions that act on whichever
 * history a callback returns, tool buttons that mirror those actions, and the row that holds them.
 * MakeListHistoryActions comes first, because HistoryButton and MakeListHistoryRow both take its
 * actions. ShowListHistory then sets the actions' enabled state and text, and each button follows
 * those through the action's changed signal.
 */
#include "list_history.h"

#include "qt_text.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

namespace {

// The text of a history action: the verb, then the step it takes back or again.
QString StepText(const QString& verb, const QString& step) {
    // With no step, the text is the bare verb with no trailing space; with a step such as "Move",
    // it becomes the verb, a space, then "Move".
    return step.isEmpty() ? verb : verb + QLatin1Char(' ') + step;
}

} // namespace

void ShowListHistory(const QUndoStack* history, QAction* undo, QAction* redo) {
    undo->setEnabled(history && history->canUndo());
    redo->setEnabled(history && history->canRedo());
    // With no history both texts fall back to the bare verb, and both actions are disabled.
    undo->setText(StepText(U(u8"撤销"), history ? history->undoText() : QString()));
    redo->setText(StepText(U(u8"重做"), history ? history->redoText() : QString()));
}

QToolButton* HistoryButton(QAction* action, const QString& verb, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(verb);
    QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
    // The button copies the action's state, and its tip carries the full text, so the button's own
    // text never grows.
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->text());
    };
    QObject::connect(action, &QAction::changed, button, follow);
    // Run once now, so a button made after the action last changed still starts in line with it.
    follow();
    return button;
}

ListHistoryActions MakeListHistoryActions(QObject* owner,
                                          const std::function<QUndoStack*()>& history,
                                          const std::function<void()>& before) {
    ListHistoryActions actions;
    actions.undo = new QAction(U(u8"撤销"), owner);
    actions.redo = new QAction(U(u8"重做"), owner);
    // The history is asked for again on each trigger, so the actions follow a project set after
    // they were made; before runs even when there is no history.
    QObject::connect(actions.undo, &QAction::triggered, owner, [history, before] {
        before();
        if (QUndoStack* steps = history())
            steps->undo();
    });
    QObject::connect(actions.redo, &QAction::triggered, owner, [history, before] {
        before();
        if (QUndoStack* steps = history())
            steps->redo();
    });
    return actions;
}

ListHistoryRow MakeListHistoryRow(QWidget* parent, QPushButton* remove,
                                  const ListHistoryActions& actions) {
    ListHistoryRow row;
    row.layout = new QHBoxLayout;
    row.undoButton = HistoryButton(actions.undo, U(u8"撤销"), parent);
    row.redoButton = HistoryButton(actions.redo, U(u8"重做"), parent);
    row.layout->addWidget(remove);
    row.layout->addStretch(1);
    row.layout->addWidget(row.undoButton);
    row.layout->addWidget(row.redoButton);
    return row;
}

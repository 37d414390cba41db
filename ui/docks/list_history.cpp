#include "list_history.h"

#include "qt_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

namespace {

QString UndoVerb() {
    return QCoreApplication::translate("ListHistory", "撤销");
}

QString RedoVerb() {
    return QCoreApplication::translate("ListHistory", "重做");
}

// The text of a history action: the verb, then the step it takes back or again.
QString UndoText(const QString& step) {
    return step.isEmpty() ? UndoVerb()
                          : QCoreApplication::translate("ListHistory", "撤销 %1").arg(step);
}

QString RedoText(const QString& step) {
    return step.isEmpty() ? RedoVerb()
                          : QCoreApplication::translate("ListHistory", "重做 %1").arg(step);
}

} // namespace

void ShowListHistory(const QUndoStack* history, QAction* undo, QAction* redo) {
    undo->setEnabled(history && history->canUndo());
    redo->setEnabled(history && history->canRedo());
    undo->setText(UndoText(history ? history->undoText() : QString()));
    redo->setText(RedoText(history ? history->redoText() : QString()));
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

ListHistoryActions MakeListHistoryActions(QObject* owner,
                                          const std::function<QUndoStack*()>& history,
                                          const std::function<void()>& before) {
    ListHistoryActions actions;
    actions.undo = new QAction(UndoVerb(), owner);
    actions.redo = new QAction(RedoVerb(), owner);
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
    row.undoButton = HistoryButton(actions.undo, UndoVerb(), parent);
    row.redoButton = HistoryButton(actions.redo, RedoVerb(), parent);
    row.layout->addWidget(remove);
    row.layout->addStretch(1);
    row.layout->addWidget(row.undoButton);
    row.layout->addWidget(row.redoButton);
    return row;
}

void RetranslateListHistoryRow(QToolButton* undoButton, QToolButton* redoButton) {
    undoButton->setText(UndoVerb());
    redoButton->setText(RedoVerb());
}

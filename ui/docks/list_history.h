#pragma once

#include <functional>

class QAction;
class QHBoxLayout;
class QObject;
class QPushButton;
class QString;
class QToolButton;
class QUndoStack;
class QWidget;

// The project's list history (its screens and its targets) on a dock's pair of actions: each
// enabled when there is a step to take, and named after it. No history: both disabled.
void ShowListHistory(const QUndoStack* history, QAction* undo, QAction* redo);

// A button for a history action that keeps to its verb however long the step's name, so that
// the dock keeps its width; the whole text shows in its tip.
QToolButton* HistoryButton(QAction* action, const QString& verb, QWidget* parent);

// A list dock's 撤销 and 重做 of the project's list history, owned by owner, which has them
// before its buttons are made. An action calls before (the dock clears its message), then takes
// the step on the history that history gives, if any.
struct ListHistoryActions {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
};
ListHistoryActions MakeListHistoryActions(QObject* owner,
                                          const std::function<QUndoStack*()>& history,
                                          const std::function<void()>& before);

// The row that ends a list dock's buttons: remove first, then the buttons of the history's
// actions.
struct ListHistoryRow {
    QHBoxLayout* layout = nullptr;
    QToolButton* undoButton = nullptr;
    QToolButton* redoButton = nullptr;
};
ListHistoryRow MakeListHistoryRow(QWidget* parent, QPushButton* remove,
                                  const ListHistoryActions& actions);

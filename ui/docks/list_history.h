#pragma once

class QAction;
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

#pragma once

class QAction;
class QUndoStack;

// The project's list history (its screens and its targets) on a dock's pair of actions: each
// enabled when there is a step to take, and named after it. No history: both disabled.
void ShowListHistory(const QUndoStack* history, QAction* undo, QAction* redo);

#include "list_history.h"

#include "qt_text.h"

#include <QAction>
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

#pragma once

#include <QString>
#include <QUndoCommand>
#include <vector>

class QUndoStack;

// The name of a step as the history shows it. A name made from a marked text keeps the source
// text and its arguments, so that a change of language shows the steps already made in the new
// language; a name given as a QString is shown as it is.
class StepName {
public:
    StepName() = default;
    StepName(QString fixed); // NOLINT(google-explicit-constructor): a text already shown
    // source is marked with QT_TRANSLATE_NOOP(context, …); %1 … %9 take the arguments.
    StepName(const char* context, const char* source, std::vector<StepName> args = {});

    // In the language installed now.
    QString shown() const;

private:
    const char* context_ = nullptr;
    const char* source_ = nullptr;
    QString fixed_;
    std::vector<StepName> args_;
};

// A step of a history whose name follows the language.
class NamedStep : public QUndoCommand {
public:
    explicit NamedStep(StepName name) : name_(std::move(name)) { setText(name_.shown()); }
    // A step that holds what has a history of its own names that again too.
    virtual void retranslate() { setText(name_.shown()); }

private:
    StepName name_;
};

// Names every step of the history again in the language installed now. QUndoStack sends no
// signal for it: whoever shows its undo and redo texts reads them again.
void RetranslateSteps(QUndoStack& history);

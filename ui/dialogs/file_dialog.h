#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// A file dialog that keeps its file name, filter and filter entry between uses. The filter is
// written as "description|pattern|description|pattern"; FilterIndex counts from 1.
class FileDialog {
public:
    enum class Mode { Open, OpenMany, Save, Folder };

    explicit FileDialog(Mode mode) : mode_(mode) {}

    // Shows the dialog; false when the user cancels. On acceptance FileName holds the choice.
    bool Execute(QWidget* parent);

    QString FileName;
    QStringList FileNames; // OpenMany: every file chosen, in the order listed
    QString Filter;
    int FilterIndex = 1;

    // Test seam: while set, Execute asks the script instead of showing a dialog.
    using Script = std::function<bool(FileDialog& dialog)>;
    static void SetScriptForTesting(Script script);

private:
    Mode mode_;
};

// Qt's name filters for a filter written as "description|pattern|...".
QStringList NameFilters(const QString& filter);

/*
 * Runs an open or save file dialog, or hands the request to a test script when one is set. The
 * chosen file and its 1-based filter index are written back into FileName and FilterIndex.
 */
#include "file_dialog.h"

#include <QFileDialog>
#include <algorithm>

namespace {
// Shared by every FileDialog; while it is empty, the real dialog is shown.
FileDialog::Script& CurrentScript() {
    static FileDialog::Script script;
    return script;
}
} // namespace

void FileDialog::SetScriptForTesting(Script script) {
    CurrentScript() = std::move(script);
}

// Parts alternate name and pattern, so "Pictures|*.png|All" gives "Pictures (*.png)" and "All"; an
// unpaired last part stays as it is.
QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        if (i + 1 < parts.size())
            filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
        else
            filters << parts[i];
    }
    return filters;
}

bool FileDialog::Execute(QWidget* parent) {
    if (CurrentScript())
        return CurrentScript()(*this);

    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QString());
    if (mode_ == Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    }
    // No check that the file or its folder exists, as the command reports that itself.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFilters(Filter);
    dialog.setNameFilters(filters);
    // An index outside 1..filters.size() leaves Qt's default filter selected.
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    // An unlisted filter makes indexOf return -1, so the index falls back to 1.
    FilterIndex = std::max(1, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1);
    return true;
}

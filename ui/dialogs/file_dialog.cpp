#include "file_dialog.h"

#include "dialog_title.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <algorithm>
#include <memory>

namespace {
FileDialog::Script& CurrentScript() {
    static FileDialog::Script script;
    return script;
}

// QFileDialog keeps its list's selection in step with a typed name only while the name field has
// the keyboard focus: without it, it leaves the rows selected for earlier states of the name and
// replaces the name with that of a row it selects, and it judges the Open button and Return by the
// selected rows before the name. Keys reach the field without the focus when the window system
// hands them to the dialog under the pointer while another window is the active one. For such an
// edit the stale rows are cleared, and the dialog's own handling of the new name runs with the
// selection's signals held back, as it would run with the focus.
void KeepSelectionWithTypedName(QFileDialog& dialog) {
    auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QItemSelectionModel* selection = list ? list->selectionModel() : nullptr;
    if (!nameEdit || !selection)
        return;
    auto heldBack = std::make_shared<bool>(false);
    // textEdited comes before textChanged, to which the dialog's own handlers are connected.
    QObject::connect(nameEdit, &QLineEdit::textEdited, &dialog, [=] {
        if (nameEdit->hasFocus() || *heldBack)
            return;
        selection->clearSelection();
        selection->blockSignals(true);
        *heldBack = true;
    });
    QObject::connect(nameEdit, &QLineEdit::textChanged, &dialog, [=, &dialog] {
        if (!*heldBack)
            return;
        selection->blockSignals(false);
        *heldBack = false;
        for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
            if (view->selectionModel() == selection)
                view->viewport()->update();
    });
}
} // namespace

void FileDialog::SetScriptForTesting(Script script) {
    CurrentScript() = std::move(script);
}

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
    if (CurrentScript()) {
        const bool accepted = CurrentScript()(*this);
        // A script answers several files one to a line.
        if (accepted && mode_ == Mode::OpenMany)
            FileNames = FileName.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return accepted;
    }

    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(DialogTitle::current());
    if (mode_ == Mode::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (!FileName.isEmpty())
            dialog.setDirectory(FileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        FileName = dialog.selectedFiles().constFirst();
        return true;
    }
    if (mode_ == Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    }
    // No check that the file or its folder exists, as the command reports that itself.
    dialog.setFileMode(mode_ == Mode::OpenMany ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
    const QStringList filters = NameFilters(Filter);
    dialog.setNameFilters(filters);
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    KeepSelectionWithTypedName(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    FileNames = dialog.selectedFiles();
    FilterIndex = std::max(1, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1);
    return true;
}

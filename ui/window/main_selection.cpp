// The 编辑 menu's commands on the selected pictures: delete, align, distribute, hide and lock.
// Each is one verb of the document, and so one step of the shown screen's history.
#include "Main.h"

#include "message_box.h"
#include "target_view.h"

#include <QAction>
#include <QMenu>

void TForm1::removeSelected() {
    btn_removeImgClick();
}

void TForm1::alignSelected(AlignEdge edge) {
    if (const QString why = document_->alignSelection(edge); !why.isEmpty())
        ShowMessage(this, why);
}

void TForm1::distributeSelected(ArrangeAxis axis) {
    if (const QString why = document_->distributeSelection(axis); !why.isEmpty())
        ShowMessage(this, why);
}

void TForm1::hideSelected(bool hidden) {
    document_->setSelectionHidden(hidden);
    enableSelectionCommands();
}

void TForm1::lockSelected(bool locked) {
    document_->setSelectionLocked(locked);
    enableSelectionCommands();
}

void TForm1::enableSelectionCommands() {
    const EditActions& edit = editActions;
    if (!edit.copy)
        return; // the menus are not made yet
    const std::vector<PlacedImage*>& selection = layout().selection();
    const PlacedImage* primary = layout().selectedImage();
    const bool any = !selection.empty();
    // Adding and removing pictures belong to the design screen; a target passes hiding and
    // locking on to it.
    const bool design = !targetView_;
    for (QAction* action : {edit.copy, edit.hide, edit.lock})
        action->setEnabled(any);
    for (QAction* action : {edit.cut, edit.duplicate, edit.remove})
        action->setEnabled(any && design);
    edit.paste->setEnabled(design);
    const std::size_t movable = any ? document_->movableSelection().size() : 0;
    for (QAction* action : edit.align)
        action->setEnabled(movable > 0);
    edit.alignMenu->menuAction()->setEnabled(movable > 0);
    edit.distributeHorizontally->setEnabled(movable >= 3);
    edit.distributeVertically->setEnabled(movable >= 3);
    edit.hide->setChecked(primary && primary->Hidden());
    edit.lock->setChecked(primary && primary->Locked());
}

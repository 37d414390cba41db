// The game's screens in the window: switching the window, its picture widgets, the docks and
// the 编辑 menu from one screen's document to another's.
#include "Main.h"

#include "budget_dock.h"
#include "layers_dock.h"
#include "picture_layer.h"
#include "qt_text.h"
#include "screen_image.h"
#include "screens_dock.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>

void TForm1::bindHistory() {
    if (boundHistory_) {
        disconnect(boundHistory_, nullptr, undoAction, nullptr);
        disconnect(boundHistory_, nullptr, redoAction, nullptr);
    }
    QUndoStack* history = document_->history();
    boundHistory_ = history;
    const auto undoText = [](const QString& text) {
        return text.isEmpty() ? U(u8"撤销") : U(u8"撤销 ") + text;
    };
    const auto redoText = [](const QString& text) {
        return text.isEmpty() ? U(u8"重做") : U(u8"重做 ") + text;
    };
    connect(history, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    connect(history, &QUndoStack::undoTextChanged, undoAction,
            [this, undoText](const QString& text) { undoAction->setText(undoText(text)); });
    connect(history, &QUndoStack::redoTextChanged, redoAction,
            [this, redoText](const QString& text) { redoAction->setText(redoText(text)); });
    undoAction->setEnabled(history->canUndo());
    redoAction->setEnabled(history->canRedo());
    undoAction->setText(undoText(history->undoText()));
    redoAction->setText(redoText(history->redoText()));
}

void TForm1::showScreen(LayoutDocument* screen) {
    if (!screen || screen == document_)
        return;
    // A press whose release would land on the other screen ends here.
    dragging_ = false;
    endDragStep();
    if (project_->indexOf(document_) >= 0)
        screenViews_[document_] = {viewState(false), Memo1->toPlainText(),
                                   txt_GameCanvasCode->toPlainText()};
    else
        screenViews_.erase(document_); // removed: kept by the list's history, shown anew

    disconnect(document_, nullptr, this, nullptr);
    document_->setView(nullptr);
    pictures_.reset();
    document_ = screen;
    document_->setView(this);
    screenImg->setDocument(*document_);
    pictures_ = std::make_unique<PictureLayer>(content_, Button1, this, *document_);
    pictures_->setSelectionOutlined(precisePlacement_);
    connectDocument();
    bindHistory();
    budgetDock->setDocument(document_);
    layersDock->setDocument(document_);

    if (const auto view = screenViews_.find(document_); view != screenViews_.end()) {
        showViewState(*view->second.controls, true);
        Memo1->setPlainText(view->second.coordinates);
        txt_GameCanvasCode->setPlainText(view->second.code);
        screenImg->update();
        updateTitle();
    } else {
        layoutReplaced();
    }
    markHandsetSize();
}

void TForm1::goToScreen(int step) {
    const int next = project_->currentIndex() + step;
    if (next >= 0 && next < project_->count())
        project_->setCurrent(next);
}

void TForm1::showScreensDockIfNeeded() {
    // Shown when a project comes to have several screens; once closed, the menu brings it.
    if (project_->count() >= 2 && shownScreenCount_ < 2) {
        screensDock->show();
        screensDock->raise();
    }
    shownScreenCount_ = project_->count();
    nextScreenAction->setEnabled(project_->count() >= 2);
    previousScreenAction->setEnabled(project_->count() >= 2);
}

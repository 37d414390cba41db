// The game's screens in the window: switching the window, its picture widgets, the docks and
// the 编辑 menu from one screen's document to another's.
#include "Main.h"

#include "budget_dock.h"
#include "canvas_dock.h"
#include "layers_dock.h"
#include "picture_layer.h"
#include "qt_text.h"
#include "screen_image.h"
#include "screens_dock.h"
#include "target_edge.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QUndoStack>

void TForm1::bindHistory() {
    if (boundHistory_) {
        disconnect(boundHistory_, nullptr, undoAction, nullptr);
        disconnect(boundHistory_, nullptr, redoAction, nullptr);
    }
    QUndoStack* history = historyDocument()->history();
    boundHistory_ = history;
    connect(history, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    connect(history, &QUndoStack::undoTextChanged, undoAction, [this] { showHistoryTexts(); });
    connect(history, &QUndoStack::redoTextChanged, redoAction, [this] { showHistoryTexts(); });
    undoAction->setEnabled(history->canUndo());
    redoAction->setEnabled(history->canRedo());
    showHistoryTexts();
}

void TForm1::showHistoryTexts() {
    if (!boundHistory_)
        return;
    // The step's name as it was made; the verb in the language of now.
    const QString undo = boundHistory_->undoText();
    const QString redo = boundHistory_->redoText();
    undoAction->setText(undo.isEmpty() ? tr("撤销") : tr("撤销 %1").arg(undo));
    redoAction->setText(redo.isEmpty() ? tr("重做") : tr("重做 %1").arg(redo));
}

void TForm1::showScreen(LayoutDocument* screen) {
    if (!screen || screen == document_)
        return;
    // A press whose release would land on the other screen ends here: a picture's drag, and a
    // slider's arrow that would go on repeating into the other screen's picture.
    dragging_ = false;
    endDragStep();
    for (QScrollBar* slider : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4}) {
        // A slider that is not pressed takes a release as nothing.
        const QPoint global = QCursor::pos();
        QMouseEvent release(QEvent::MouseButtonRelease, slider->mapFromGlobal(global), global,
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &release);
    }
    // Kept for a removed screen too: undoing the removal shows it as it was left.
    screenViews_[document_] = {document_, viewState(false), Memo1->toPlainText(),
                               txt_GameCanvasCode->toPlainText(),
                               QSize(layout().screenWidth(), layout().screenHeight())};

    disconnect(document_, nullptr, this, nullptr);
    document_->setView(nullptr);
    pictures_.reset();
    document_ = screen;
    document_->setView(this);
    screenImg->setDocument(*document_);
    pictures_ = std::make_unique<PictureLayer>(content_, targetEdge, this, *document_);
    pictures_->setSelectionOutlined(precisePlacement_);
    connectDocument();
    bindHistory();
    budgetDock->setDocument(document_);
    layersDock->setDocument(document_);
    canvasDock->setDocument(document_);

    auto view = screenViews_.find(document_);
    // Another document at the address of one that is gone has no view of its own.
    if (view != screenViews_.end() && view->second.document != document_) {
        screenViews_.erase(view);
        view = screenViews_.end();
    }
    if (view != screenViews_.end() && view->second.stale) {
        const ScreenView left = std::move(view->second);
        screenViews_.erase(view);
        layoutReplaced();
        if (left.screen == QSize(layout().screenWidth(), layout().screenHeight()))
            showSizeControls(*left.controls);
        if (PlacedImage* selected = document_->layout().selectedImage())
            selectWithoutMoving(*selected);
    } else if (view != screenViews_.end()) {
        showViewState(*view->second.controls, true);
        Memo1->setPlainText(view->second.coordinates);
        txt_GameCanvasCode->setPlainText(view->second.code);
        screenImg->update();
        updateTitle();
    } else {
        layoutReplaced();
        if (PlacedImage* selected = document_->layout().selectedImage())
            selectWithoutMoving(*selected);
    }
    markHandsetSize();
    enableSelectionCommands();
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

// The layout's history: every user action that changes the layout is one step, undone and
// redone from the 编辑 menu.
#include "Main.h"

#include "captions.h"
#include "import_job.h"
#include "qt_text.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUndoStack>

StepScope::StepScope(TForm1* form, const QString& text, StepRun run, std::uint64_t subject)
    : form_(form) {
    form->beginStep(text, run, subject);
}

StepScope::~StepScope() {
    if (form_)
        form_->endStep();
}

namespace {

// Enough for any session's second thoughts; the oldest steps, and the removed pictures only
// they could bring back, go beyond it.
constexpr int kHistoryLimit = 200;

} // namespace

void TForm1::createHistory() {
    history->setUndoLimit(kHistoryLimit);
    undoAction = new QAction(U(u8"撤销"), this);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoAction->setEnabled(false);
    redoAction = new QAction(U(u8"重做"), this);
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction->setEnabled(false);
    connect(undoAction, &QAction::triggered, this, &TForm1::undoTriggered);
    connect(redoAction, &QAction::triggered, this, &TForm1::redoTriggered);
    connect(history, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    connect(history, &QUndoStack::undoTextChanged, undoAction, [this](const QString& text) {
        undoAction->setText(text.isEmpty() ? U(u8"撤销") : U(u8"撤销 ") + text);
    });
    connect(history, &QUndoStack::redoTextChanged, redoAction, [this](const QString& text) {
        redoAction->setText(text.isEmpty() ? U(u8"重做") : U(u8"重做 ") + text);
    });
    connect(history, &QUndoStack::indexChanged, this, [this] { layoutChanged(); });
    connect(history, &QUndoStack::cleanChanged, this, [this] { updateTitle(); });

    QAction* first = editMenu->actions().value(0);
    editMenu->insertAction(first, undoAction);
    editMenu->insertAction(first, redoAction);
    editMenu->insertSeparator(first);
}

void TForm1::endDragStep() {
    if (!dragStep_)
        return;
    dragStep_ = false;
    endStep();
}

void TForm1::beginStep(const QString& text, StepRun run, std::uint64_t subject) {
    // A press whose release never reached a picture cannot hold the history open.
    if (dragStep_ && QGuiApplication::mouseButtons() == Qt::NoButton)
        endDragStep();
    if (step_.depth++ > 0)
        return;
    step_.text = text;
    step_.controls = controlsView(true);
    // Nothing changed since the last step ended: its record serves, and a run may go on.
    const PlacedImage* selected = layout_.selectedImage();
    const bool follows = lastStepEnd_ && layout_.revision() == lastEndRevision_ &&
                         lastStepEnd_->selected == (selected ? selected->Id() : 0) &&
                         lastControlsEnd_ == step_.controls;
    step_.before =
        follows ? lastStepEnd_ : std::make_shared<const LayoutRecord>(RecordLayout(layout_));
    step_.run = {run, subject, follows};
    step_.revision = layout_.revision();
    step_.savedInside = false;
}

void TForm1::renameStep(const QString& text) {
    if (step_.depth > 0)
        step_.text = text;
}

void TForm1::endStep() {
    if (step_.depth == 0 || --step_.depth > 0)
        return;
    auto after = std::make_shared<const LayoutRecord>(RecordLayout(layout_));
    const ControlsView controls = controlsView(false);
    auto* step = new LayoutStep(*this, step_.text, LayoutChange::Between(*step_.before, *after),
                                step_.controls, controls, step_.run);
    step_.before.reset();
    // Saved while the step was open: the file holds the state after it, if nothing changed
    // since the save; otherwise no state of the history is the saved one.
    const bool savedInside = step_.savedInside;
    const bool changedSinceSave = layout_.revision() != step_.revision;
    if (step->empty()) {
        delete step;
        pictures_->sweepRemoved();
        if (savedInside && changedSinceSave)
            history->resetClean();
        updateTitle(); // moves that came back to their start marked it
        return;
    }
    const int index = history->index();
    history->push(step);
    pictures_->sweepRemoved(); // removed pictures that no step can bring back
    if (savedInside) {
        if (changedSinceSave)
            history->resetClean();
        else
            history->setClean();
    }
    updateTitle();
    // A run that came back to where it began is dropped: the step before it does not follow.
    if (history->index() < index) {
        lastStepEnd_.reset();
        return;
    }
    lastStepEnd_ = std::move(after);
    lastEndRevision_ = layout_.revision();
    lastControlsEnd_ = controls;
}

void TForm1::undoTriggered() {
    // A press whose release never came cannot hold the history for ever.
    if (dragStep_ && QGuiApplication::mouseButtons() == Qt::NoButton) {
        dragging_ = false;
        endDragStep();
    }
    if (step_.depth > 0 || !history->canUndo())
        return;
    history->undo();
    lastStepEnd_.reset();
}

void TForm1::redoTriggered() {
    if (step_.depth > 0 || !history->canRedo())
        return;
    history->redo();
    lastStepEnd_.reset();
}

std::size_t TForm1::keptPictures() const {
    return pictures_->keptCount();
}

void TForm1::holdPictures(const std::vector<std::uint64_t>& ids, bool hold) {
    for (const std::uint64_t id : ids)
        pictures_->hold(id, hold);
}

ControlsView TForm1::controlsView(bool noted) const {
    ControlsView view;
    view.sliders = noted ? notedSliders_
                         : std::array<int, 4>{ScrollBar1->value(), ScrollBar2->value(),
                                              ScrollBar3->value(), ScrollBar4->value()};
    view.captions = {Label1->text(), Label2->text(), Label3->text(),
                     Label4->text(), Label6->text(), Label7->text()};
    view.name = Edit1->text();
    view.screenTexts = screenTextsShown_;
    return view;
}

void TForm1::noteSliders() {
    notedSliders_ = {ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value(),
                     ScrollBar4->value()};
}

void TForm1::showControlsView(const ControlsView& controls, bool redrawScreen) {
    QScrollBar* const sliders[] = {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4};
    for (std::size_t i = 0; i < std::size(sliders); ++i) {
        // The layout is already as the step left it; the change handlers would move it.
        const QSignalBlocker blocker(sliders[i]);
        sliders[i]->setValue(controls.sliders[i]);
    }
    noteSliders();
    QLabel* const labels[] = {Label1, Label2, Label3, Label4, Label6, Label7};
    // Most steps change one or two of them; measuring a caption's ink is not free.
    for (std::size_t i = 0; i < std::size(labels); ++i)
        if (labels[i]->text() != controls.captions[i])
            SetCaption(labels[i], controls.captions[i]);
    if (Edit1->text() != controls.name)
        Edit1->setText(controls.name);
    if (redrawScreen) {
        DrawScreenFrame();
        if (controls.screenTexts)
            DrawScreenTexts();
    }
}

void TForm1::applyStep(const LayoutChange& change, LayoutChange::Side side,
                       const ControlsView& controls) {
    applyingStep_ = true;
    dragging_ = false;
    const bool texts = screenTextsShown_;
    const int width = layout_.screenWidth();
    const int height = layout_.screenHeight();
    change.apply(layout_, side,
                 {[this](const PlacedImage& image) { rereads_.erase(&image); },
                  [this](PlacedImage& image) {
                      // The kept picture may have been read again since the step was recorded.
                      if (const PictureControl* control = pictures_->revive(image);
                          control && control->size() != QSize(image.Width(), image.Height()))
                          layout_.resizeImage(image, control->width(), control->height());
                  }});
    showControlsView(controls, texts != controls.screenTexts || width != layout_.screenWidth() ||
                                   height != layout_.screenHeight());
    applyingStep_ = false;
    // Watching resolves every picture's path: only when pictures came or went.
    if (!change.comingAndGoing().empty())
        watchPictureFiles();
}

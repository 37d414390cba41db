// The document's history: every user action that changes the layout is one step, undone and
// redone as a whole.
#include "layout_document.h"

#include <QUndoStack>

namespace {

bool SameSelection(const std::vector<std::uint64_t>& ids, const std::vector<PlacedImage*>& images) {
    if (ids.size() != images.size())
        return false;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != images[i]->Id())
            return false;
    return true;
}

} // namespace

StepScope::StepScope(LayoutDocument* document, const StepName& name, StepRun run,
                     std::uint64_t subject)
    : document_(document) {
    document->beginStep(name, run, subject);
}

StepScope::~StepScope() {
    if (document_)
        document_->endStep();
}

StepSide LayoutDocument::stepSide(bool atStepStart) const {
    return {screenTexts_, view_ ? view_->viewState(atStepStart) : nullptr};
}

void LayoutDocument::beginStep(const StepName& name, StepRun run, std::uint64_t subject) {
    if (view_)
        view_->stepOpening();
    if (step_.depth++ > 0)
        return;
    step_.name = name;
    step_.side = stepSide(true);
    // Nothing changed since the last step ended: its record serves, and a run may go on.
    const PlacedImage* selected = layout_.selectedImage();
    const bool follows = lastStepEnd_ && layout_.revision() == lastEndRevision_ &&
                         lastStepEnd_->selected == (selected ? selected->Id() : 0) &&
                         SameSelection(lastStepEnd_->selection, layout_.selection()) &&
                         lastSideEnd_.screenTexts == step_.side.screenTexts &&
                         SameView(lastSideEnd_.view, step_.side.view);
    step_.before =
        follows ? lastStepEnd_ : std::make_shared<const LayoutRecord>(RecordLayout(layout_));
    step_.run = {run, subject, follows};
    step_.revision = layout_.revision();
    step_.savedInside = false;
    emit stepBegun(name, run, subject);
}

void LayoutDocument::renameStep(const StepName& name) {
    if (step_.depth > 0)
        step_.name = name;
}

void LayoutDocument::endStep() {
    if (step_.depth == 0 || --step_.depth > 0)
        return;
    // Told once the step is recorded, whichever way it ends.
    struct Ended {
        LayoutDocument* document;
        ~Ended() { emit document->stepEnded(); }
    } ended{this};
    auto after = std::make_shared<const LayoutRecord>(RecordLayout(layout_));
    const StepSide side = stepSide(false);
    auto* step = new LayoutStep(*this, step_.name, LayoutChange::Between(*step_.before, *after),
                                step_.side, side, step_.run);
    step_.before.reset();
    // Saved while the step was open: the file holds the state after it, if nothing changed
    // since the save; otherwise no state of the history is the saved one.
    const bool savedInside = step_.savedInside;
    const bool changedSinceSave = layout_.revision() != step_.revision;
    if (step->empty()) {
        delete step;
        pictures_.sweepRemoved();
        if (savedInside && changedSinceSave)
            history_->resetClean();
        updateModified(); // moves that came back to their start marked it
        return;
    }
    const int index = history_->index();
    history_->push(step);
    pictures_.sweepRemoved(); // removed pictures that no step can bring back
    if (savedInside) {
        if (changedSinceSave)
            history_->resetClean();
        else
            history_->setClean();
    }
    updateModified();
    // A run that came back to where it began is dropped: the step before it does not follow.
    if (history_->index() < index) {
        lastStepEnd_.reset();
        return;
    }
    lastStepEnd_ = std::move(after);
    lastEndRevision_ = layout_.revision();
    lastSideEnd_ = side;
}

void LayoutDocument::retranslateHistory() {
    RetranslateSteps(*history_);
}

void LayoutDocument::undo() {
    if (step_.depth > 0 || !history_->canUndo())
        return;
    history_->undo();
    lastStepEnd_.reset();
}

void LayoutDocument::redo() {
    if (step_.depth > 0 || !history_->canRedo())
        return;
    history_->redo();
    lastStepEnd_.reset();
}

void LayoutDocument::holdPictures(const std::vector<std::uint64_t>& ids, bool hold) {
    for (const std::uint64_t id : ids)
        pictures_.hold(id, hold);
}

void LayoutDocument::applyStep(const LayoutChange& change, LayoutChange::Side side,
                               const StepSide& state) {
    applyingStep_ = true;
    const bool texts = screenTexts_;
    const int width = layout_.screenWidth();
    const int height = layout_.screenHeight();
    change.apply(layout_, side, {{}, [this](PlacedImage& image) {
                                     // The kept picture may have been read again since the step was
                                     // recorded.
                                     const QSize size = pictures_.revive(image.Id());
                                     if (size != QSize(image.Width(), image.Height()))
                                         layout_.resizeImage(image, size.width(), size.height());
                                     emit pictureAdded(&image);
                                 }});
    screenTexts_ = state.screenTexts;
    const bool screenMoved =
        texts != screenTexts_ || width != layout_.screenWidth() || height != layout_.screenHeight();
    if (view_ && state.view)
        view_->showViewState(*state.view, screenMoved);
    if (screenMoved)
        emit screenChanged();
    applyingStep_ = false;
    // Watching resolves every picture's path: only when pictures came or went.
    if (!change.comingAndGoing().empty())
        watchPictureFiles();
}

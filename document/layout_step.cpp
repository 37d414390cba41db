/*
 * Records one change to a layout as a step of a Qt undo stack. Undo and redo hand the change and
 * the view state of that side back to the StepTarget to apply. While a step lives, its target
 * holds the pictures the change adds or removes. Steps of one run on one subject merge into one.
 */
#include "layout_step.h"

#include "placed_image.h"
#include "qt_text.h"

// Two missing view states are the same, and one missing one differs from any present one.
bool SameView(const ViewStatePtr& a, const ViewStatePtr& b) {
    if (!a || !b)
        return !a && !b;
    return a == b || a->sameAs(*b);
}

LayoutStep::LayoutStep(StepTarget& target, StepName name, LayoutChange change, StepSide before,
                       StepSide after, Run run)
    : NamedStep(std::move(name)), target_(target), change_(std::move(change)),
      before_(std::move(before)), after_(std::move(after)), run_(run) {
    // Held so that removed pictures stay decoded for as long as this step can bring them back;
    // released by the destructor.
    target_.holdPictures(change_.comingAndGoing(), true);
}

LayoutStep::~LayoutStep() {
    target_.holdPictures(change_.comingAndGoing(), false);
}

void LayoutStep::undo() {
    target_.applyStep(change_, LayoutChange::Side::Before, before_);
    done_ = false;
}

void LayoutStep::redo() {
    if (done_)
        return; // pushed once it had happened
    target_.applyStep(change_, LayoutChange::Side::After, after_);
    done_ = true;
}

int LayoutStep::id() const {
    // QUndoStack merges only steps whose ids match and are not -1, so steps outside a run never
    // merge.
    return run_.kind == StepRun::None ? -1 : static_cast<int>(run_.kind);
}

bool LayoutStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const LayoutStep*>(other);
    if (next->run_.kind != run_.kind || next->run_.subject != run_.subject || !next->run_.follows)
        return false;
    const std::vector<std::uint64_t> before = change_.comingAndGoing();
    change_.append(next->change_);
    // The new set is held before the old one is released, so a picture in both is never let go in
    // between.
    target_.holdPictures(change_.comingAndGoing(), true);
    target_.holdPictures(before, false);
    after_ = next->after_;
    // A run that ends where it began is no step; the stack drops it.
    setObsolete(empty());
    return true;
}

QString StepSubject(const PlacedImage& image) {
    return ToQString(image.Hint().empty() ? image.Name() : image.Hint());
}

/*
 * Keeps a second LayoutDocument in step with a design screen, laid out at one target's size.
 * rebuild loads the whole design into the view through portedScreen, and follow updates it picture
 * by picture while sameShape says the picture lists still match. Edits made in the view go back as
 * one design step. viewStepBegun opens the step, viewChanged copies places, anchors, names, hidden
 * and locked back, and viewStepEnded closes it, taking back and rebuilding what could not be
 * passed on. passing_ and following_ stop each direction echoing into the other, and designIds_
 * and viewIds_ pair pictures by index.
 */
#include "target_view.h"

#include "project_paths.h"
#include "qt_text.h"
#include "target_pictures.h"

#include <QUndoStack>

namespace {

// Both the places written into the view (portedScreen) and the places compared against it (follow,
// viewChanged) come from here, so they are clamped alike.
PicturePlace PlaceOn(const PlacedImage& image, const LayoutDocument& design,
                     const ProjectTarget& target) {
    const PicturePlace place =
        PlaceImageOnTarget(design.layout(), design.pictures(), image, target);
    return {LayoutState::ClampPosition(place.x), LayoutState::ClampPosition(place.y)};
}

} // namespace

// The view is built once before any signal is connected. A rename of the screen or its classes
// only updates those two, without a rebuild.
TargetView::TargetView(LayoutDocument& design, ProjectTarget target, QObject* parent)
    : QObject(parent), design_(&design), target_(std::move(target)),
      view_(std::make_unique<LayoutDocument>()) {
    view_->setInteractive(true);
    rebuild();
    connect(design_, &LayoutDocument::changed, this, &TargetView::follow);
    connect(design_, &LayoutDocument::replaced, this, &TargetView::rebuild);
    connect(design_, &LayoutDocument::pictureReread, this, &TargetView::rebuild);
    connect(design_, &LayoutDocument::namesChanged, this, [this] {
        view_->setScreenName(design_->screenName());
        view_->setClasses(design_->classes());
    });
    connect(view_.get(), &LayoutDocument::stepBegun, this, &TargetView::viewStepBegun);
    connect(view_.get(), &LayoutDocument::changed, this, &TargetView::viewChanged);
    connect(view_.get(), &LayoutDocument::stepEnded, this, &TargetView::viewStepEnded);
}

// Closes a design step the view left open, so the design's history is not left mid-step. design_
// is a QPointer, so this is skipped once the design is gone. Disconnecting keeps view_'s signals
// from reaching this object while its members are destroyed.
TargetView::~TargetView() {
    if (design_ && design_->stepOpen() && passing_)
        design_->endStep();
    disconnect(view_.get(), nullptr, this, nullptr);
}

void TargetView::setTarget(const ProjectTarget& target) {
    // An unchanged target keeps the view as it is; any other change rebuilds it, since its size
    // and every place may differ.
    if (target == target_)
        return;
    target_ = target;
    rebuild();
}

// Relies on the design document's pictures being in the same order as layout.images(), since index
// i addresses both.
OpenedProject TargetView::portedScreen() const {
    OpenedProject screen;
    screen.path = design_->path();
    screen.document = design_->projectDocument(std::string());
    screen.document.screenWidth = target_.width;
    screen.document.screenHeight = target_.height;
    const LayoutState& layout = design_->layout();
    for (std::size_t i = 0; i < layout.images().size(); ++i) {
        const PlacedImage& image = *layout.images()[i];
        const PicturePlace place = PlaceOn(image, *design_, target_);
        screen.document.pictures[i].x = place.x;
        screen.document.pictures[i].y = place.y;
        // The file the target gives it, which the view draws and measures.
        const TargetPicture there = PictureOnTarget(design_->pictures(), image, target_.id);
        screen.document.pictures[i].file = there.path;
        // A picture with nothing shown on the target still takes a slot, so screen.pictures stays
        // index-aligned with the document.
        screen.pictures.push_back(there.shown ? there.shown->copy() : ShownPicture{});
    }
    screen.variants = design_->pictures().variantCopies();
    return screen;
}

// False when the counts differ, when the view's size is not the target's, when an id differs from
// those recorded at the last rebuild, or when a picture's file on the target resolves to another
// path than the view shows. For example, adding a picture to the design changes the count, so
// follow rebuilds.
bool TargetView::sameShape() const {
    const auto& designImages = design_->layout().images();
    const auto& viewImages = view_->layout().images();
    if (designImages.size() != viewImages.size() ||
        view_->layout().screenWidth() != target_.width ||
        view_->layout().screenHeight() != target_.height)
        return false;
    for (std::size_t i = 0; i < designImages.size(); ++i)
        if (designImages[i]->Id() != designIds_[i] || viewImages[i]->Id() != viewIds_[i] ||
            ResolvePictureFile(
                {}, PictureOnTarget(design_->pictures(), *designImages[i], target_.id).path) !=
                viewImages[i]->Path())
            return false;
    return true;
}

void TargetView::rebuild() {
    if (!design_)
        return;
    // Showing another layout would drop the step the view has open, and the design screen's
    // step with it.
    if (passing_) {
        rebuildPending_ = true;
        return;
    }
    rebuildPending_ = false;
    // following_ makes the view's own step and change signals from show() ignored, so nothing is
    // passed back to the design.
    following_ = true;
    view_->show(portedScreen());
    view_->setScreenName(design_->screenName());
    view_->setClasses(design_->classes());
    view_->setBudget(design_->budget());
    following_ = false;
    designIds_.clear();
    viewIds_.clear();
    for (const auto& image : design_->layout().images())
        designIds_.push_back(image->Id());
    for (const auto& image : view_->layout().images())
        viewIds_.push_back(image->Id());
}

// Ignored while passing_, because then the design's change came from the view itself.
void TargetView::follow() {
    if (passing_ || !design_)
        return;
    if (rebuildPending_ || !sameShape()) {
        rebuild();
        emit followed();
        return;
    }
    following_ = true;
    const LayoutState& design = design_->layout();
    LayoutState& view = view_->layout();
    for (std::size_t i = 0; i < design.images().size(); ++i) {
        const PlacedImage& source = *design.images()[i];
        PlacedImage& shown = *view.images()[i];
        const PicturePlace place = PlaceOn(source, *design_, target_);
        // Only values that differ are set, so an unmoved picture is not moved again.
        if (place.x != shown.Left() || place.y != shown.Top())
            view.moveImage(shown, place.x, place.y);
        if (source.Hint() != shown.Hint())
            view.renameImage(shown, source.Hint());
        view.setPlacing(shown, source.Placing());
        view.setHidden(shown, source.Hidden());
        view.setLocked(shown, source.Locked());
    }
    view.setGridSize(design.gridSize());
    view_->setScreenTexts(design_->screenTexts());
    view_->setClasses(design_->classes());
    following_ = false;
    emit followed();
}

void TargetView::viewStepBegun(const StepName& name, StepRun run, std::uint64_t subject) {
    if (following_ || !design_)
        return;
    refusedInStep_ = false;
    // The subject is the design screen's picture, so that a run of moves stays one step there.
    std::uint64_t designSubject = 0;
    for (std::size_t i = 0; i < viewIds_.size(); ++i)
        if (viewIds_[i] == subject)
            designSubject = designIds_[i];
    // Kept so viewChanged can tell a picture put back where the step found it.
    placingsAtStart_.clear();
    placingsAtStart_.reserve(designIds_.size());
    for (const auto& image : design_->layout().images())
        placingsAtStart_.push_back(image->Placing());
    passing_ = true;
    design_->beginStep(StepName("TargetView", QT_TRANSLATE_NOOP("TargetView", "%1（%2）"),
                                {name, ToQString(target_.id)}),
                       run, designSubject);
}

void TargetView::viewChanged() {
    if (following_ || !passing_ || !design_)
        return;
    // The refusal is acted on in viewStepEnded, after the step is closed.
    if (!sameShape()) {
        refusedInStep_ = true;
        return;
    }
    LayoutState& design = design_->layout();
    LayoutState& view = view_->layout();
    for (std::size_t i = 0; i < design.images().size(); ++i) {
        PlacedImage& source = *design.images()[i];
        PlacedImage& shown = *view.images()[i];
        if (shown.Placing().anchors != source.Placing().anchors) {
            // Anchors chosen on the target are the picture's own; the view shows where they put
            // it, which is no move of its own.
            PicturePlacing placing = source.Placing();
            placing.anchors = shown.Placing().anchors;
            design.setPlacing(source, std::move(placing));
            const PicturePlace anchored = PlaceOn(source, *design_, target_);
            // The move is made under following_ so viewChanged does not read it as a drag.
            following_ = true;
            view.moveImage(shown, anchored.x, anchored.y);
            following_ = false;
        }
        const PicturePlace place = PlaceOn(source, *design_, target_);
        if (place.x != shown.Left() || place.y != shown.Top()) {
            PicturePlacing placing = source.Placing();
            placing.overrides[target_.id] = {shown.Left(), shown.Top()};
            // Back where the step found it: the placing it had then, not a position of its own
            // that merely repeats it (a drag put back by Esc, say).
            if (i < placingsAtStart_.size()) {
                PicturePlacing before = placingsAtStart_[i];
                before.anchors = source.Placing().anchors;
                design.setPlacing(source, before);
                const PicturePlace back = PlaceOn(source, *design_, target_);
                if (back.x != shown.Left() || back.y != shown.Top())
                    design.setPlacing(source, std::move(placing));
            } else {
                design.setPlacing(source, std::move(placing));
            }
        }
        if (source.Hint() != shown.Hint())
            design.renameImage(source, shown.Hint());
        // Hidden and locked are copied every time, changed or not.
        design.setHidden(source, shown.Hidden());
        design.setLocked(source, shown.Locked());
    }
    design.setGridSize(view.gridSize());
}

void TargetView::viewStepEnded() {
    if (!passing_ || !design_)
        return;
    // The design step is closed before passing_ is cleared, so follow below is not ignored.
    design_->endStep();
    passing_ = false;
    if (refusedInStep_) {
        // The view's own step is undone under following_, so its changes are not passed on again.
        following_ = true;
        view_->undo();
        following_ = false;
        refusedInStep_ = false;
        rebuild();
        emit refused(tr("在机型“%1”的屏幕上只能移动和重命名图片；添加、删除、叠放图片和改变屏幕尺寸"
                        "请回到设计屏幕。")
                         .arg(ToQString(target_.id)));
    }
    // The design screen's history is the only one: the view keeps nothing to undo.
    view_->history()->clear();
    // Applies a rebuild deferred during the step, and anything the design did meanwhile.
    follow();
}

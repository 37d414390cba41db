#pragma once

#include "layout_history.h"
#include "step_name.h"

#include <QString>
#include <cstdint>
#include <memory>

// What a view of the document shows beside the layout (its sliders, captions, the text being
// typed), recorded with each step so that undo puts the view back as it was. The view defines
// it; the document only keeps it and compares it.
class ViewState {
public:
    virtual ~ViewState() = default;
    virtual bool sameAs(const ViewState& other) const = 0;
};

using ViewStatePtr = std::shared_ptr<const ViewState>;

// Both absent, or both present and the same.
bool SameView(const ViewStatePtr& a, const ViewStatePtr& b);

// Steps of one kind on one subject that follow each other with nothing between become one.
enum class StepRun { None, SliderX, SliderY, ScreenWidth, ScreenHeight, Nudge, PointerMove };

// One side of a step beside the pictures: whether the screen area's texts are drawn, and the
// view.
struct StepSide {
    bool screenTexts = false;
    ViewStatePtr view;
};

// What puts the document on one side of a step.
class StepTarget {
public:
    virtual void applyStep(const LayoutChange& change, LayoutChange::Side side,
                           const StepSide& state) = 0;
    // A step that may bring these pictures back holds their decoded pictures while it lives.
    virtual void holdPictures(const std::vector<std::uint64_t>& ids, bool hold) = 0;

protected:
    ~StepTarget() = default;
};

// One step of the layout's history. It is pushed after it happened, so its first redo does
// nothing.
class LayoutStep : public NamedStep {
public:
    struct Run {
        StepRun kind = StepRun::None;
        std::uint64_t subject = 0;
        bool follows = false; // nothing happened since the step before ended
    };

    LayoutStep(StepTarget& target, StepName name, LayoutChange change, StepSide before,
               StepSide after, Run run);
    ~LayoutStep() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

    // Changes nothing that a saved layout or the snapshot would show: a selection alone is
    // no step.
    bool empty() const { return change_.empty() && before_.screenTexts == after_.screenTexts; }

private:
    StepTarget& target_;
    LayoutChange change_;
    StepSide before_;
    StepSide after_;
    Run run_;
    bool done_ = true;
};

class PlacedImage;

// How a step names the picture it acts on: its UI name, or its field name when it has none.
QString StepSubject(const PlacedImage& image);

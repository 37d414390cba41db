#pragma once

#include "layout_history.h"

#include <QString>
#include <QUndoCommand>
#include <array>
#include <cstdint>

// What the window's controls show of the layout beside the pictures: the four sliders, the
// captions that follow them, the name box, and whether the screen area's texts are drawn.
struct ControlsView {
    std::array<int, 4> sliders{};    // ScrollBar1 to ScrollBar4
    std::array<QString, 6> captions; // Label1 to Label4, Label6, Label7
    QString name;                    // Edit1, typed text included
    bool screenTexts = false;

    bool operator==(const ControlsView&) const = default;
};

// Steps of one kind on one subject that follow each other with nothing between become one.
enum class StepRun { None, SliderX, SliderY, ScreenWidth, ScreenHeight, Nudge, PointerMove };

// What puts the window on one side of a step.
class StepTarget {
public:
    virtual void applyStep(const LayoutChange& change, LayoutChange::Side side,
                           const ControlsView& controls) = 0;
    // A step that may bring these pictures back holds their decoded pictures while it lives.
    virtual void holdPictures(const std::vector<std::uint64_t>& ids, bool hold) = 0;

protected:
    ~StepTarget() = default;
};

// One step of the layout's history. It is pushed after it happened, so its first redo does
// nothing.
class LayoutStep : public QUndoCommand {
public:
    struct Run {
        StepRun kind = StepRun::None;
        std::uint64_t subject = 0;
        bool follows = false; // nothing happened since the step before ended
    };

    LayoutStep(StepTarget& target, const QString& text, LayoutChange change, ControlsView before,
               ControlsView after, Run run);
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
    ControlsView before_;
    ControlsView after_;
    Run run_;
    bool done_ = true;
};

class PlacedImage;

// How a step names the picture it acts on: its UI name, or its field name when it has none.
QString StepSubject(const PlacedImage& image);

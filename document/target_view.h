#pragma once

#include "layout_document.h"
#include "project_document.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

// A screen of the game as one of its targets shows it: a document of its own, which the window
// can show as it shows any screen, holding the design screen's layout at the target's size with
// every picture at its place there. What is done to it goes to the design screen as one step of
// the design screen's history each: a picture moved is given that place on the target, a picture
// renamed is renamed. Other changes (adding, removing, restacking pictures, the screen's size)
// belong to the design screen and are taken back here. The view follows the design screen's
// every change, its undo and redo too.
class TargetView : public QObject {
    Q_OBJECT

public:
    TargetView(LayoutDocument& design, ProjectTarget target, QObject* parent = nullptr);
    ~TargetView() override;

    LayoutDocument* document() const { return view_.get(); }
    LayoutDocument* design() const { return design_; }
    const ProjectTarget& target() const { return target_; }
    // The target changed in the project (its size, say): the view takes it.
    void setTarget(const ProjectTarget& target);

signals:
    // The view's pictures were put where the design screen now says, without a step of its own.
    void followed();
    // A change the view cannot pass on was taken back, and why.
    void refused(const QString& why);

private:
    OpenedProject portedScreen() const;
    bool sameShape() const;
    void rebuild();
    void follow();
    void viewStepBegun(const StepName& name, StepRun run, std::uint64_t subject);
    void viewChanged();
    void viewStepEnded();

    QPointer<LayoutDocument> design_;
    ProjectTarget target_;
    std::unique_ptr<LayoutDocument> view_;
    // The pictures of both, in order, as the view was last built: a change of either list is
    // no move.
    std::vector<std::uint64_t> designIds_;
    std::vector<std::uint64_t> viewIds_;
    // The design screen's placings when the view's step began, in order.
    std::vector<PicturePlacing> placingsAtStart_;
    bool passing_ = false;   // the design screen is being changed from the view
    bool following_ = false; // the view is being changed from the design screen
    bool refusedInStep_ = false;
    // The design screen was replaced or read again while a step of the view was open: the view
    // is built again once the step has ended.
    bool rebuildPending_ = false;
};

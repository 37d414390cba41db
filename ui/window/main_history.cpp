// The window's part of the history: what a step records of the controls beside the layout,
// putting it back, and undo and redo from the 编辑 menu.
#include "Main.h"

#include "captions.h"
#include "screen_image.h"
#include "target_view.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUndoStack>

namespace {

// What the window's controls show of the layout beside the pictures: the four sliders, the
// captions that follow them and the name box.
struct ControlsView final : ViewState {
    std::array<int, 4> sliders{};    // ScrollBar1 to ScrollBar4
    std::array<Caption, 6> captions; // Label1 to Label4, Label6, Label7
    QString name;                    // Edit1, typed text included

    bool sameAs(const ViewState& other) const override {
        const auto* controls = dynamic_cast<const ControlsView*>(&other);
        return controls && sliders == controls->sliders && captions == controls->captions &&
               name == controls->name;
    }
};

} // namespace

ViewStatePtr TForm1::viewState(bool atStepStart) const {
    auto view = std::make_shared<ControlsView>();
    // A slider's change handler runs once the value has already changed: at a step's start the
    // sliders count as the window last saw them.
    view->sliders = atStepStart ? notedSliders_
                                : std::array<int, 4>{ScrollBar1->value(), ScrollBar2->value(),
                                                     ScrollBar3->value(), ScrollBar4->value()};
    view->captions = {CaptionOf(Label1), CaptionOf(Label2), CaptionOf(Label3),
                      CaptionOf(Label4), CaptionOf(Label6), CaptionOf(Label7)};
    view->name = Edit1->text();
    return view;
}

void TForm1::showViewState(const ViewState& state, bool screenChanged) {
    const auto& controls = static_cast<const ControlsView&>(state);
    dragging_ = false;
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
        if (CaptionOf(labels[i]) != controls.captions[i])
            SetCaption(labels[i], controls.captions[i]);
    if (Edit1->text() != controls.name)
        Edit1->setText(controls.name);
    if (screenChanged)
        screenImg->resize(layout().screenWidth(), layout().screenHeight());
}

void TForm1::stepOpening() {
    // A press whose release never reached a picture cannot hold the history open.
    if (dragStep_ && QGuiApplication::mouseButtons() == Qt::NoButton)
        endDragStep();
}

void TForm1::endDragStep() {
    if (!dragStep_)
        return;
    dragStep_ = false;
    document_->endStep();
}

void TForm1::noteSliders() {
    notedSliders_ = {ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value(),
                     ScrollBar4->value()};
}

void TForm1::undoTriggered() {
    // A press whose release never came cannot hold the history for ever.
    if (dragStep_ && QGuiApplication::mouseButtons() == Qt::NoButton) {
        dragging_ = false;
        endDragStep();
    }
    forgetDesignControls();
    historyDocument()->undo();
}

void TForm1::redoTriggered() {
    forgetDesignControls();
    historyDocument()->redo();
}

void TForm1::forgetDesignControls() {
    // The design screen's controls, kept as the window left it, would not show where its undo
    // or redo on a target put its pictures: it is shown afresh when the window returns, with the
    // screen size's sliders and captions as they were left where that size still holds.
    if (!targetView_)
        return;
    if (const auto view = screenViews_.find(targetView_->design()); view != screenViews_.end())
        view->second.stale = true;
}

void TForm1::showSizeControls(const ViewState& state) {
    const auto& controls = static_cast<const ControlsView&>(state);
    for (std::size_t i = 0; i < 2; ++i) {
        QScrollBar* slider = i == 0 ? ScrollBar1 : ScrollBar2;
        // The layout has that size already; the change handlers would set it again.
        const QSignalBlocker blocker(slider);
        slider->setValue(controls.sliders[i]);
        QLabel* label = i == 0 ? Label1 : Label2;
        if (CaptionOf(label) != controls.captions[i])
            SetCaption(label, controls.captions[i]);
    }
    noteSliders();
}

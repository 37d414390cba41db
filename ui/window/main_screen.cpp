// The phone screen area: its drawing and the size sliders.
#include "Main.h"

#include "captions.h"
#include "screen_image.h"
#include "start_state.h"

#include <QLabel>
#include <QScrollBar>

// Resizes the picture widget to the layout's current screen size and has the document draw without
// the size texts; the repaint comes later through update().
void TForm1::DrawScreenFrame() {
    screenImg->resize(layout().screenWidth(), layout().screenHeight());
    document_->setScreenTexts(false);
    screenImg->update();
}

void TForm1::DrawScreenTexts() {
    // The texts name the screen's size; the document draws them with it.
    document_->setScreenTexts(true);
    screenImg->update();
}

void TForm1::FormShow() {
    DrawScreenFrame();
    DrawScreenTexts();
}

// The width change runs inside a StepScope named for the width, and the layout takes both sliders'
// values, so the height is passed through unchanged as its slider shows it.
void TForm1::ScrollBar1Change() {
    const StepScope step(document_, tr("屏幕宽度"), StepRun::ScreenWidth);
    content_->repaint();
    SetCaption(Label1, WidthCaption(ScrollBar1->value()));
    document_->layout().setScreenSize(ScrollBar1->value(), ScrollBar2->value());
    DrawScreenFrame();
    DrawScreenTexts();
}

void TForm1::ScrollBar2Change() {
    const StepScope step(document_, tr("屏幕高度"), StepRun::ScreenHeight);
    content_->repaint();
    SetCaption(Label2, HeightCaption(ScrollBar2->value()));
    document_->layout().setScreenSize(ScrollBar1->value(), ScrollBar2->value());
    DrawScreenFrame();
}

// Applies both sliders at once as one step named 屏幕尺寸; applyHandsetSize calls this after setting
// both sliders.
void TForm1::Button1Click() {
    const StepScope step(document_, tr("屏幕尺寸"));
    content_->repaint();
    document_->layout().setScreenSize(ScrollBar1->value(), ScrollBar2->value());
    DrawScreenFrame();
}

// The phone screen area: its drawing and the size sliders.
#include "Main.h"

#include "captions.h"
#include "maker_settings.h"
#include "screen_image.h"

#include <QLabel>
#include <QScrollBar>

// Resizes the screen image to the layout's size and draws the frame. It clears screenTextsShown_
// because it does not draw the texts; a caller that wants them calls DrawScreenTexts afterwards,
// as FormShow and ScrollBar1Change do.
void TForm1::DrawScreenFrame() {
    screenImg->resize(layout_.screenWidth(), layout_.screenHeight());
    screenImg->drawFrame(layout_.screenWidth(), layout_.screenHeight());
    screenTextsShown_ = false;
}

// The texts are drawn at heights 0, 40, 60 and 80 and read their numbers from layout_, so the
// layout must already hold the new size when this runs.
void TForm1::DrawScreenTexts() {
    screenImg->drawText(0, U(u8"这里是手机屏幕最大尺寸，请不要超过 "));
    screenImg->drawText(40, U(u8"手机屏幕最大宽度 ") + QString::number(layout_.screenWidth()) +
                                QStringLiteral(" pixels "));
    screenImg->drawText(60, U(u8"手机屏幕最大高度 ") + QString::number(layout_.screenHeight()) +
                                QStringLiteral(" pixels "));
    screenImg->drawText(80, U(u8"由") + QLatin1String(maker::kWebAddress) + U(u8"制作"));
    screenTextsShown_ = true;
}

void TForm1::FormShow() {
    DrawScreenFrame();
    DrawScreenTexts();
}

void TForm1::ScrollBar1Change() {
    const StepScope step(this, U(u8"屏幕宽度"), StepRun::ScreenWidth);
    content_->repaint();
    SetCaption(Label1, U(u8"屏幕宽度 ") + QString::number(ScrollBar1->value()) +
                           QStringLiteral(" pixels "));
    // The layout takes both sliders, not just the one that moved, and must be updated before
    // DrawScreenFrame reads the size back.
    layout_.setScreenSize(ScrollBar1->value(), ScrollBar2->value());
    DrawScreenFrame();
    DrawScreenTexts();
}

void TForm1::ScrollBar2Change() {
    const StepScope step(this, U(u8"屏幕高度"), StepRun::ScreenHeight);
    content_->repaint();
    SetCaption(Label2, U(u8"屏幕高度 ") + QString::number(ScrollBar2->value()) +
                           QStringLiteral(" pixels "));
    layout_.setScreenSize(ScrollBar1->value(), ScrollBar2->value());
    // Only the frame is redrawn here, so after a height change screenTextsShown_ stays false.
    DrawScreenFrame();
}

// Applies both slider values without touching Label1 or Label2; applyHandsetSize sets the sliders
// and then calls this.
void TForm1::Button1Click() {
    const StepScope step(this, U(u8"屏幕尺寸"));
    content_->repaint();
    layout_.setScreenSize(ScrollBar1->value(), ScrollBar2->value());
    DrawScreenFrame();
}

// The pointer position line, the two link labels and the update notes.
#include "Main.h"

#include "canvas_dock.h"
#include "captions.h"
#include "desktop.h"
#include "maker_settings.h"
#include "message_box.h"
#include "start_state.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <utility>

namespace {

// Marks a label as a link under the pointer with red text, a pointing-hand cursor and an
// underline; LightDown undoes each of these, turning the text blue and also clearing bold, italic
// and strike-out.
void LightUp(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

void LightDown(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    label->setCursor(Qt::ArrowCursor);
    QFont font = label->font();
    font.setUnderline(false);
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    label->setFont(font);
}

} // namespace

// Runs on each timer tick, and also from showTarget right after the view changes, so the line
// names the new target without waiting for a tick.
void TForm1::Timer1Timer() {
    // Over the canvas, the screen pixel under the pointer at the canvas's zoom.
    const std::optional<QPoint> onCanvas = canvasDock->pointerPixel();
    // Off the canvas, the position is relative to the content widget; the pointer may lie outside
    // it, which gives negative or oversized numbers.
    const QPoint pointer = onCanvas ? *onCanvas : content_->mapFromGlobal(QCursor::pos());
    pointerX_ = pointer.x();
    pointerY_ = pointer.y();
    // On a target the line names it in place of the blanks that end it.
    const QString target = shownTarget();
    const QString x = QString::number(pointerX_);
    const QString y = QString::number(pointerY_);
    // For example, a pointer at 10,20 with no target gives 鼠标位置 ：10:20 followed by the blanks; on
    // a target the blanks give way to its id in brackets.
    const Caption caption = target.isEmpty()
                                ? FormCaption(QT_TR_NOOP("鼠标位置 ：%1:%2           "), {x, y})
                                : FormCaption(QT_TR_NOOP("鼠标位置 ：%1:%2（%3）"), {x, y, target});
    // The label is set only when the caption differs, so a pointer that has not moved does not
    // rewrite it on every tick.
    if (CaptionOf(Label5) != caption)
        SetCaption(Label5, caption);
}

void TForm1::Label9MouseEnter() {
    LightUp(Label9);
}
void TForm1::Label9MouseLeave() {
    LightDown(Label9);
}
void TForm1::Label10MouseEnter() {
    LightUp(Label10);
}
void TForm1::Label10MouseLeave() {
    LightDown(Label10);
}

void TForm1::Label9Click() {
    OpenWithDesktop(QLatin1String(maker::kWebPage));
}

void TForm1::Button10Click() {
    ShowMessage(this, tr("欢迎使用此软件. 更新内容: 1.添加移除图片功能 2. "
                         "自动生成游戏界面代码，保存后可利用WTK打包生成界面 "
                         "3.修复图片X移动范围BUG "));
}

// Routes the two link labels' events to their handlers; every event, handled or not, still goes on
// to the base filter.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label9 || watched == Label10) {
        const bool first = watched == Label9;
        switch (event->type()) {
        case QEvent::Enter:
            first ? Label9MouseEnter() : Label10MouseEnter();
            break;
        case QEvent::Leave:
            first ? Label9MouseLeave() : Label10MouseLeave();
            break;
        case QEvent::MouseButtonDblClick:
            // The second press of a double click is no new click.
            linkDoubleClicked_ = true;
            break;
        case QEvent::MouseButtonRelease:
            // std::exchange clears the flag as it reads it, so only the release that follows a
            // double click is skipped.
            if (std::exchange(linkDoubleClicked_, false))
                break;
            // A release counts as a click only for the left button and only inside the label, so a
            // press dragged off the label and released elsewhere opens nothing.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                static_cast<QLabel*>(watched)->rect().contains(
                    static_cast<QMouseEvent*>(event)->position().toPoint()))
                Label9Click();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Selection, dragging and the position panel.
//
// Setting a slider's value runs its change handler at once, nested inside the handler that set
// it, and that handler writes both slider values into the selected picture. The order of the
// steps below therefore decides where a picture ends up; none of them may be reordered, and
// the sliders' signals are never blocked.
#include "Main.h"

#include "captions.h"
#include "designer_settings.h"
#include "message_box.h"
#include "picture_layer.h"
#include "qt_text.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

void TForm1::SyncPositionSliders() {
    const PlacedImage* selected = document_->layout().selectedImage();
    if (!selected)
        return;
    ScrollBar3->setValue(selected->Left());
    // Read only now: the X slider's change handler may have rewritten Top.
    if (document_->layout().selectedImage())
        ScrollBar4->setValue(document_->layout().selectedImage()->Top());
}

void TForm1::imgMouseDown(PlacedImage& image) {
    // From the press to the release, the jump of the slider rule included, is one step.
    endDragStep();
    dragStep_ = true;
    document_->beginStep(tr("移动 %1").arg(StepSubject(image)));
    dragging_ = true;
    if (precisePlacement_) {
        // Selected where it is: the sliders show it without writing it back.
        selectWithoutMoving(image);
        return;
    }
    document_->layout().select(&image);
    ShowPositionLabels();
    SyncPositionSliders();
    RefreshSelectionInfo();
}

void TForm1::imgMouseMove(PlacedImage& image, int x, int y) {
    if (dragging_) {
        // Inside a press's step this joins it; a picture that follows the pointer after a
        // release that reached no picture makes a run of its own.
        const StepScope step(document_, tr("移动 %1").arg(StepSubject(image)), StepRun::PointerMove,
                             image.Id());
        if (precisePlacement_) {
            // The point it was grabbed at stays under the pointer, in both axes.
            document_->layout().moveImage(
                image, LayoutState::ClampPosition(image.Left() + x - grabbedAt_.x()),
                LayoutState::ClampPosition(image.Top() + y - grabbedAt_.y()));
            selectWithoutMoving(image);
            return;
        }
        document_->layout().moveImage(image, image.Left() + x, image.Top() + y);
        ShowPositionLabels();
        SyncPositionSliders();
    }
    RefreshSelectionInfo();
}

void TForm1::pressedAt(PlacedImage&, QPoint at) {
    grabbedAt_ = at;
}

void TForm1::setPrecisePlacement(bool on) {
    precisePlacement_ = on;
    pictures_->setSelectionOutlined(on);
    DesignerSettings().setValue(QStringLiteral("precisePlacement"), on);
}

void TForm1::ImgMouseUp(PlacedImage& image) {
    if (precisePlacement_) {
        dragging_ = false;
        if (layout().selectedImage() == &image)
            selectWithoutMoving(image);
        endDragStep();
        return;
    }
    dragging_ = false;
    ShowPositionLabels();
    SyncPositionSliders();
    RefreshSelectionInfo();
    endDragStep();
}

void TForm1::pointerReleased() {
    // A release over no picture, or one another button made, still ends the press's step.
    endDragStep();
}

void TForm1::ScrollBar3Change() {
    positionSliderChanged(ScrollBar3);
}

void TForm1::ScrollBar4Change() {
    positionSliderChanged(ScrollBar4);
}

void TForm1::positionSliderChanged(QScrollBar* changed) {
    PlacedImage* selected = document_->layout().selectedImage();
    if (!selected) {
        showNoSelection(changed);
        return;
    }
    const StepScope step(document_, tr("移动 %1").arg(StepSubject(*selected)),
                         changed == ScrollBar3 ? StepRun::SliderX : StepRun::SliderY,
                         selected->Id());
    SetCaption(Label3,
               QStringLiteral("X ") + QString::number(ScrollBar3->value()) + QStringLiteral("   "));
    SetCaption(Label4,
               QStringLiteral("Y ") + QString::number(ScrollBar4->value()) + QStringLiteral("   "));
    document_->layout().moveImage(*selected, ScrollBar3->value(), ScrollBar4->value());
}

void TForm1::showNoSelection(QScrollBar* pressed) {
    // A slider still held by the pointer would auto-repeat behind the modal box and open one
    // box after another: end its press first.
    if (pressed) {
        const QPoint global = QCursor::pos();
        QMouseEvent release(QEvent::MouseButtonRelease, pressed->mapFromGlobal(global), global,
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pressed, &release);
    }
    ShowMessage(this, tr("错误 : 未选定图片"));
}

void TForm1::Button4Click() {
    PlacedImage* selected = document_->layout().selectedImage();
    if (!selected) {
        showNoSelection();
        return;
    }
    const StepScope step(document_, tr("水平居中 %1").arg(StepSubject(*selected)));
    document_->layout().centreHorizontally(*selected);
    ShowPositionLabels();
    SyncPositionSliders();
}

void TForm1::Button7Click() {
    PlacedImage* selected = document_->layout().selectedImage();
    if (!selected) {
        showNoSelection();
        return;
    }
    const StepScope step(document_, tr("垂直居中 %1").arg(StepSubject(*selected)));
    document_->layout().centreVertically(*selected);
    ShowPositionLabels();
    SyncPositionSliders();
}

void TForm1::Button6Click() {
    // Without a selection there is nothing to rename, and nothing else changes.
    if (PlacedImage* selected = document_->layout().selectedImage()) {
        const StepScope step(document_, tr("重命名 %1").arg(StepSubject(*selected)));
        document_->layout().renameImage(*selected, ToUtf8(Edit1->text()));
    }
}

void TForm1::btn_removeImgClick() {
    if (layout().selection().size() > 1) {
        document_->removeSelection(); // one step for them all
        return;
    }
    if (const PlacedImage* selected = document_->layout().selectedImage()) {
        // Undo brings it back with its decoded picture, which the picture layer keeps.
        const StepScope step(document_, tr("删除 %1").arg(StepSubject(*selected)));
        document_->removePicture(selected); // the picture layer takes its widget away
    }
}

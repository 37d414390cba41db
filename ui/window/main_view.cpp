// The docks, the phone screen sizes of the 视图 menu, the stacking order, and selecting a
// picture without moving it.
#include "Main.h"

#include "budget_dock.h"
#include "captions.h"
#include "designer_settings.h"
#include "layers_dock.h"
#include "message_box.h"
#include "qt_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace {

struct Handset {
    int width;
    int height;
};

constexpr Handset kHandsets[] = {{128, 128}, {128, 160}, {176, 208}, {176, 220}, {208, 208},
                                 {240, 320}, {320, 240}, {352, 416}, {360, 640}};

QString SizeText(int width, int height) {
    return QString::number(width) + QStringLiteral("×") + QString::number(height);
}

} // namespace

void TForm1::createDocks() {
    // Hidden until asked for, so that the window keeps its designed size.
    budgetDock = new BudgetDock(this);
    addDockWidget(Qt::RightDockWidgetArea, budgetDock);
    budgetDock->hide();
    budgetDock->setDocument(document_);
    layersDock = new LayersDock(this);
    addDockWidget(Qt::LeftDockWidgetArea, layersDock);
    layersDock->hide();
    layersDock->setDocument(document_);
    restoreState(DesignerSettings().value(QStringLiteral("windowState")).toByteArray());
}

void TForm1::restackSelected(int step) {
    if (const PlacedImage* selected = layout().selectedImage())
        document_->restackPicture(selected, step);
}

void TForm1::saveDockState() {
    DesignerSettings().setValue(QStringLiteral("windowState"), saveState());
}

void TForm1::rebuildHandsetMenu() {
    handsetMenu->clear();
    const auto add = [this](int width, int height) {
        QAction* action =
            handsetMenu->addAction(SizeText(width, height), this,
                                   [this, width, height] { applyHandsetSize(width, height); });
        action->setCheckable(true);
        // The screen it gives: the sliders stop at 800 and 600.
        action->setData(QSize(std::min(width, LayoutState::kMaxScreenWidth),
                              std::min(height, LayoutState::kMaxScreenHeight)));
    };
    for (const Handset& handset : kHandsets)
        add(handset.width, handset.height);
    const QStringList saved = savedHandsetSizes();
    if (!saved.isEmpty())
        handsetMenu->addSeparator();
    for (const QString& size : saved) {
        const QStringList parts = size.split(QLatin1Char('x'));
        add(parts.value(0).toInt(), parts.value(1).toInt());
    }
    handsetMenu->addSeparator();
    handsetMenu->addAction(U(u8"添加当前尺寸"), this, &TForm1::addCurrentHandsetSize);
    markHandsetSize();
}

void TForm1::markHandsetSize() {
    const QSize current(layout().screenWidth(), layout().screenHeight());
    for (QAction* action : handsetMenu->actions())
        if (action->isCheckable())
            action->setChecked(action->data().toSize() == current);
}

QStringList TForm1::savedHandsetSizes() const {
    QStringList sizes;
    // Only sizes the sliders can show; a hand-edited settings file may hold anything.
    for (const QString& size :
         DesignerSettings().value(QStringLiteral("handsetSizes")).toStringList()) {
        const QStringList parts = size.split(QLatin1Char('x'));
        bool wide = false;
        bool high = false;
        const int width = parts.value(0).toInt(&wide);
        const int height = parts.value(1).toInt(&high);
        if (parts.size() == 2 && wide && high && width >= 0 && width <= 800 && height >= 0 &&
            height <= 600)
            sizes << size;
    }
    return sizes;
}

void TForm1::addCurrentHandsetSize() {
    const QString size = QString::number(document_->layout().screenWidth()) + QLatin1Char('x') +
                         QString::number(document_->layout().screenHeight());
    QStringList sizes = savedHandsetSizes();
    const bool listed =
        std::any_of(kHandsets, kHandsets + std::size(kHandsets), [this](const Handset& handset) {
            return handset.width == layout().screenWidth() &&
                   handset.height == layout().screenHeight();
        });
    if (listed || sizes.contains(size)) {
        ShowMessage(this, U(u8"手机屏幕 ") +
                              SizeText(layout().screenWidth(), layout().screenHeight()) +
                              U(u8" 已在列表中。"));
        return;
    }
    sizes << size;
    DesignerSettings().setValue(QStringLiteral("handsetSizes"), sizes);
    rebuildHandsetMenu();
}

void TForm1::applyHandsetSize(int width, int height) {
    const StepScope step(document_, U(u8"屏幕尺寸"));
    ScrollBar1->setValue(width);
    ScrollBar2->setValue(height);
    Button1Click();
}

void TForm1::selectWithoutMoving(PlacedImage& image) {
    document_->layout().select(&image);
    {
        // The sliders show the picture; their change handlers would move it.
        const QSignalBlocker x(ScrollBar3);
        const QSignalBlocker y(ScrollBar4);
        ScrollBar3->setValue(image.Left());
        ScrollBar4->setValue(image.Top());
    }
    noteSliders();
    ShowPositionLabels();
    RefreshSelectionInfo();
}

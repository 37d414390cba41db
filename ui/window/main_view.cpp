// The docks, the phone screen sizes of the 视图 menu, the stacking order, and selecting a
// picture without moving it.
#include "Main.h"

#include "budget_dock.h"
#include "canvas_dock.h"
#include "captions.h"
#include "designer_settings.h"
#include "dialog_title.h"
#include "handset_catalog.h"
#include "layers_dock.h"
#include "message_box.h"
#include "qt_text.h"
#include "screens_dock.h"
#include "targets_dock.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace {

// The sizes of 手机屏幕.
constexpr PixelSize kHandsets[] = {{128, 128}, {128, 160}, {176, 208}, {176, 220}, {208, 208},
                                   {240, 320}, {320, 240}, {352, 416}, {360, 640}};

QString SizeText(int width, int height) {
    return QString::number(width) + QStringLiteral("×") + QString::number(height);
}

} // namespace

void TForm1::createDocks() {
    // Hidden until asked for, so that the window keeps its designed size. Both stand as tabs
    // of one column right of the content: shown together they take one dock's width, and the
    // window grows by it where the screen has room (a 1366-pixel screen has 388 beside the
    // content), so the code box and the position panel stay in view.
    budgetDock = new BudgetDock(this);
    addDockWidget(Qt::RightDockWidgetArea, budgetDock);
    budgetDock->hide();
    budgetDock->setDocument(document_);
    budgetDock->setProject(project_);
    layersDock = new LayersDock(this);
    addDockWidget(Qt::RightDockWidgetArea, layersDock);
    tabifyDockWidget(budgetDock, layersDock);
    layersDock->hide();
    layersDock->setDocument(document_);
    screensDock = new ScreensDock(this);
    addDockWidget(Qt::RightDockWidgetArea, screensDock);
    tabifyDockWidget(layersDock, screensDock);
    screensDock->hide();
    screensDock->setProject(project_);
    targetsDock = new TargetsDock(this);
    addDockWidget(Qt::RightDockWidgetArea, targetsDock);
    tabifyDockWidget(screensDock, targetsDock);
    targetsDock->hide();
    targetsDock->setProject(project_);
    targetsDock->setPictureReader(readerWithProgress(QT_TR_NOOP("正在读取图片…")));
    canvasDock = new CanvasDock(this);
    addDockWidget(Qt::RightDockWidgetArea, canvasDock);
    tabifyDockWidget(targetsDock, canvasDock);
    canvasDock->hide();
    canvasDock->setDocument(document_);
    // The database is read when the dock is first shown, not at every start.
    connect(targetsDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refreshHandsetCatalog();
    });
    connect(targetsDock, &TargetsDock::showTargetRequested, this, [this](const QString& id) {
        const DialogTitle title(tr("显示机型"));
        showTarget(id);
    });
    connect(targetsDock, &TargetsDock::ownHandsetRequested, this, [this] {
        const DialogTitle title(tr("添加我的机型"));
        addOwnHandsetTriggered();
    });
    connect(targetsDock, &TargetsDock::pictureRequested, this, [this](int index) {
        const LayoutState::Images& images = layout().images();
        if (index >= 0 && std::size_t(index) < images.size())
            document_->activatePicture(images[std::size_t(index)].get());
    });
    for (QDockWidget* dock :
         {static_cast<QDockWidget*>(budgetDock), static_cast<QDockWidget*>(layersDock),
          static_cast<QDockWidget*>(screensDock), static_cast<QDockWidget*>(targetsDock),
          static_cast<QDockWidget*>(canvasDock)}) {
        connect(dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            if (visible)
                QTimer::singleShot(0, this, [this] {
                    if (screen())
                        makeRoomForDocks(screen()->availableGeometry());
                });
        });
        // Asked for from the menu, a dock comes to the front of its tabs.
        connect(dock->toggleViewAction(), &QAction::triggered, dock, [dock](bool shown) {
            if (shown)
                dock->raise();
        });
    }
    QSettings settings = DesignerSettings();
    placeKept_ = restoreGeometry(settings.value(QStringLiteral("windowGeometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("windowState")).toByteArray());
}

void TForm1::makeRoomForDocks(const QRect& room) {
    if (isMaximized() || isFullScreen())
        return;
    // What the docks take now beside the whole content, which then needs no scroll bar.
    const int docks = width() - centralWidget()->width();
    const int frame = frameGeometry().width() - width();
    const int wanted = std::min(content_->width() + docks, room.width() - frame);
    if (wanted <= width())
        return;
    resize(wanted, height());
    // Kept on the screen: moved left as far as the growth needs.
    if (frameGeometry().right() > room.right())
        move(std::max(room.left(), room.right() - frameGeometry().width() + 1), y());
}

bool TForm1::placeForFirstStart(const QRect& available) {
    if (placeKept_)
        return false;
    // The form in full: the designed content below the menu bar, and the docks' column with
    // the separator that a dock area keeps beside the central widget.
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const QSize client(content_->width() + separator + kDockColumnWidth,
                       content_->height() + menuBar()->sizeHint().height());
    // Before the window is shown its frame is not known: that of the designed outer size 994x734
    // around its 978x696 client area.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(16, 38);
    if (client.width() + frame.width() > available.width() ||
        client.height() + frame.height() > available.height()) {
        // Kept as designed for when the window system takes the maximised state back.
        setWindowState(windowState() | Qt::WindowMaximized);
        return true;
    }
    resize(client);
    const QPoint designed = available.topLeft() + QPoint(21, 0);
    move(std::min(designed.x(), available.right() + 1 - client.width() - frame.width()),
         designed.y());
    return true;
}

void TForm1::restackSelected(int step) {
    if (const PlacedImage* selected = layout().selectedImage())
        document_->restackPicture(selected, step);
}

void TForm1::saveDockState() {
    QSettings settings = DesignerSettings();
    // Only what changed: any value set rewrites the file with two disk syncs (its lock and the
    // file), which at the exit the user waits for.
    const std::pair<QString, QByteArray> values[] = {
        {QStringLiteral("windowGeometry"), saveGeometry()},
        {QStringLiteral("windowState"), saveState()}};
    for (const auto& [key, value] : values)
        if (settings.value(key).toByteArray() != value)
            settings.setValue(key, value);
}

void TForm1::refreshHandsetCatalog() {
    std::vector<PixelSize> sizes;
    for (const QString& size : savedHandsetSizes()) {
        const QStringList parts = size.split(QLatin1Char('x'));
        sizes.push_back({parts.value(0).toInt(), parts.value(1).toInt()});
    }
    sizes.insert(sizes.end(), std::begin(kHandsets), std::end(kHandsets));
    std::vector<Handset> phones = importedHandsetsRead();
    targetsDock->setDatabase(phones);
    const std::vector<Handset> own = ownHandsets();
    phones.insert(phones.end(), own.begin(), own.end());
    targetsDock->setCatalog(HandsetCatalog(phones, sizes));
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
    for (const PixelSize& handset : kHandsets)
        add(handset.width, handset.height);
    const QStringList saved = savedHandsetSizes();
    if (!saved.isEmpty())
        handsetMenu->addSeparator();
    for (const QString& size : saved) {
        const QStringList parts = size.split(QLatin1Char('x'));
        add(parts.value(0).toInt(), parts.value(1).toInt());
    }
    handsetMenu->addSeparator();
    handsetMenu->addAction(tr("添加当前尺寸"), this, [this] {
        const DialogTitle title(tr("添加当前尺寸"));
        addCurrentHandsetSize();
    });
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
        std::any_of(kHandsets, kHandsets + std::size(kHandsets), [this](const PixelSize& handset) {
            return handset.width == layout().screenWidth() &&
                   handset.height == layout().screenHeight();
        });
    if (listed || sizes.contains(size)) {
        ShowMessage(this, tr("手机屏幕 %1 已在列表中。")
                              .arg(SizeText(layout().screenWidth(), layout().screenHeight())));
        return;
    }
    sizes << size;
    DesignerSettings().setValue(QStringLiteral("handsetSizes"), sizes);
    rebuildHandsetMenu();
}

void TForm1::applyHandsetSize(int width, int height) {
    const StepScope step(document_, tr("屏幕尺寸"));
    ScrollBar1->setValue(width);
    ScrollBar2->setValue(height);
    Button1Click();
}

void TForm1::selectWithoutMoving(PlacedImage& image) {
    // Shown as the primary picture; the others selected with it stay so.
    if (!image.Selected())
        document_->layout().select(&image);
    else if (layout().selectedImage() != &image)
        document_->layout().addToSelection(&image);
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

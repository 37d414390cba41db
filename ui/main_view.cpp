// The 视图 menu: phone screen sizes, and the dock with the budget and the checks.
#include "Main.h"

#include "budget_dock.h"
#include "captions.h"
#include "designer_settings.h"
#include "layers_dock.h"
#include "qt_text.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// A preset phone screen size offered in the 手机屏幕 menu.
struct Handset {
    int width;
    int height;
};

// Nine presets, shown in this order and always listed before any saved sizes.
constexpr Handset kHandsets[] = {{128, 128}, {128, 160}, {176, 208}, {176, 220}, {208, 208},
                                 {240, 320}, {320, 240}, {352, 416}, {360, 640}};

// For example, 240 and 320 give "240×320" with a multiplication sign. Saved sizes use a plain 'x',
// so this text is never parsed back.
QString SizeText(int width, int height) {
    return QString::number(width) + QStringLiteral("×") + QString::number(height);
}

} // namespace

// restoreState runs last, so the docks it may show or place already exist. LayersDock takes
// layout_ and *pictures_, so both must be set up before this is called.
void TForm1::createViewMenu() {
    viewMenu = menuBar()->addMenu(U(u8"视图"));
    handsetMenu = viewMenu->addMenu(U(u8"手机屏幕"));
    rebuildHandsetMenu();

    budgetDock = new BudgetDock(this);
    addDockWidget(Qt::RightDockWidgetArea, budgetDock);
    // Hidden until asked for, so that the window keeps its designed size.
    budgetDock->hide();
    viewMenu->addAction(budgetDock->toggleViewAction());
    reportTimer_ = new QTimer(this);
    reportTimer_->setSingleShot(true);
    reportTimer_->setInterval(0); // a drag's many moves make one refresh
    connect(reportTimer_, &QTimer::timeout, this, &TForm1::refreshReport);
    // refreshReport skips hidden docks, so a dock that becomes visible has to catch up here.
    connect(budgetDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refreshReport();
    });
    budgetDock->budgetChanged = [this] {
        budgetChanged_ = true;
        lastStepEnd_.reset(); // a slider run does not go on across it
        layoutChanged();
    };
    // An index the layout no longer has is ignored rather than dereferenced.
    budgetDock->pictureActivated = [this](std::size_t index) {
        if (index < layout_.images().size())
            selectWithoutMoving(*layout_.images()[index]);
    };

    layersDock = new LayersDock(this, layout_, *pictures_);
    addDockWidget(Qt::LeftDockWidgetArea, layersDock);
    layersDock->hide();
    viewMenu->addAction(layersDock->toggleViewAction());
    connect(layersDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refreshReport();
    });
    layersDock->selected = [this](PlacedImage& image) { selectWithoutMoving(image); };
    // The selection info is refreshed only when the renamed picture is the selected one.
    layersDock->renamed = [this](PlacedImage& image, const QString& name) {
        const StepScope step(this, U(u8"重命名 ") + StepSubject(image));
        layout_.renameImage(image, ToUtf8(name));
        if (layout_.selectedImage() == &image)
            RefreshSelectionInfo();
    };
    layersDock->moved = [this](PlacedImage& image, int left, int top) {
        const StepScope step(this, U(u8"移动 ") + StepSubject(image));
        layout_.moveImage(image, left, top);
        // Reselecting brings the position sliders and labels in line with the new left and top.
        if (layout_.selectedImage() == &image)
            selectWithoutMoving(image);
    };

    editMenu = menuBar()->addMenu(U(u8"编辑"));
    struct Restack {
        const char8_t* caption;
        QList<QKeySequence> keys;
        int step; // +1 up, -1 down, +2 top, -2 bottom
    };
    const Restack restacks[] = {
        {u8"上移一层", {QKeySequence(Qt::CTRL | Qt::Key_BracketRight)}, 1},
        {u8"下移一层", {QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)}, -1},
        // One sequence each: the shifted bracket matches it too, and a second entry for the
        // same key would make Qt call the shortcut ambiguous and run neither.
        {u8"置于顶层", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight)}, 2},
        {u8"置于底层", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft)}, -2},
    };
    for (const Restack& restack : restacks) {
        QAction* action = editMenu->addAction(U(restack.caption));
        action->setShortcuts(restack.keys);
        const int step = restack.step;
        // With no selection the action does nothing and no step is opened. The step takes its name
        // from the action's caption and the selected picture.
        connect(action, &QAction::triggered, this, [this, step, action] {
            if (const PlacedImage* selected = layout_.selectedImage()) {
                const StepScope scope(this,
                                      action->text() + QLatin1Char(' ') + StepSubject(*selected));
                restackSelected(step);
            }
        });
    }
    // The menu bar moved the window's menus: 编辑 stands after 文件.
    menuBar()->insertMenu(viewMenu->menuAction(), editMenu);

    QSettings settings = DesignerSettings();
    restoreState(settings.value(QStringLiteral("windowState")).toByteArray());
}

// Finds the selected picture by a linear pointer comparison; if it is not in images, nothing
// happens. For example, with 3 images and the selection at 1, step 2 gives place 2, and step -1
// gives 0. With the selection already at 2, step 1 leaves place at 2. An unknown step also keeps
// place == at, and restackImage is still called.
void TForm1::restackSelected(int step) {
    const PlacedImage* selected = layout_.selectedImage();
    if (!selected)
        return;
    const auto& images = layout_.images();
    std::size_t at = 0;
    while (at < images.size() && images[at].get() != selected)
        ++at;
    if (at == images.size())
        return;
    std::size_t place = at;
    if (step == 1 && at + 1 < images.size())
        place = at + 1;
    else if (step == -1 && at > 0)
        place = at - 1;
    else if (step == 2)
        place = images.size() - 1;
    else if (step == -2)
        place = 0;
    layout_.restackImage(selected, place);
}

void TForm1::saveDockState() {
    // Uses the same key that createViewMenu restores from.
    DesignerSettings().setValue(QStringLiteral("windowState"), saveState());
}

void TForm1::refreshReport() {
    // Hidden docks are not refreshed; the visibilityChanged handlers refresh them when they are
    // shown.
    if (budgetDock->isVisible())
        budgetDock->refresh(layout_, facts_);
    if (layersDock->isVisible())
        layersDock->refresh();
}

void TForm1::rebuildHandsetMenu() {
    // Rebuilt from scratch each time, so calling this after a size is added never duplicates
    // entries. A separator comes before the saved sizes only when there are some, and one always
    // comes before 添加当前尺寸.
    handsetMenu->clear();
    for (const Handset& handset : kHandsets)
        handsetMenu->addAction(SizeText(handset.width, handset.height), this, [this, handset] {
            applyHandsetSize(handset.width, handset.height);
        });
    const QStringList saved = savedHandsetSizes();
    if (!saved.isEmpty())
        handsetMenu->addSeparator();
    for (const QString& size : saved) {
        // The entries were already checked by savedHandsetSizes, so each one splits into exactly
        // two numbers.
        const QStringList parts = size.split(QLatin1Char('x'));
        const int width = parts.value(0).toInt();
        const int height = parts.value(1).toInt();
        handsetMenu->addAction(SizeText(width, height), this,
                               [this, width, height] { applyHandsetSize(width, height); });
    }
    handsetMenu->addSeparator();
    handsetMenu->addAction(U(u8"添加当前尺寸"), this, &TForm1::addCurrentHandsetSize);
}

QStringList TForm1::savedHandsetSizes() const {
    QStringList sizes;
    // Only sizes the sliders can show; a hand-edited settings file may hold anything.
    for (const QString& size :
         DesignerSettings().value(QStringLiteral("handsetSizes")).toStringList()) {
        const QStringList parts = size.split(QLatin1Char('x'));
        bool wide = false;
        bool high = false;
        // For example, "240x320" passes. "240x320x1" fails on the part count, "abcx320" fails
        // toInt, and "900x100" fails the 800 limit.
        const int width = parts.value(0).toInt(&wide);
        const int height = parts.value(1).toInt(&high);
        if (parts.size() == 2 && wide && high && width >= 0 && width <= 800 && height >= 0 &&
            height <= 600)
            sizes << size;
    }
    return sizes;
}

void TForm1::addCurrentHandsetSize() {
    const QString size = QString::number(layout_.screenWidth()) + QLatin1Char('x') +
                         QString::number(layout_.screenHeight());
    // The list starts from the filtered sizes, so writing it back also drops any stored entries
    // that failed the check. An exact duplicate string leaves the settings untouched.
    QStringList sizes = savedHandsetSizes();
    if (sizes.contains(size))
        return;
    sizes << size;
    DesignerSettings().setValue(QStringLiteral("handsetSizes"), sizes);
    rebuildHandsetMenu();
}

void TForm1::applyHandsetSize(int width, int height) {
    const StepScope step(this, U(u8"屏幕尺寸"));
    // QScrollBar::setValue clamps to the slider's range, and Button1Click reads the sliders back,
    // so the clamped value is the one that reaches the layout.
    ScrollBar1->setValue(width);
    ScrollBar2->setValue(height);
    Button1Click();
}

// The inner block ends the blockers before noteSliders runs, so only the two setValue calls are
// silenced.
void TForm1::selectWithoutMoving(PlacedImage& image) {
    layout_.select(&image);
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

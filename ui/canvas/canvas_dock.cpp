/*
 * Builds the canvas dock: a toolbar above a CanvasView, with a zoom box, zoom shortcuts, a
 * hidden-picture count, grid and snap toggles kept in the settings, and a float toggle. The view's
 * zoom and hidden-count signals flow back into the toolbar, and signal blockers keep those updates
 * from looping. The window hands over a menu whose actions are filtered afresh each time the view
 * asks for them. Captions are set in retranslate, at construction and after each language change.
 */
#include "canvas_dock.h"

#include "canvas_scene.h"
#include "canvas_view.h"
#include "canvas_zoom.h"
#include "designer_settings.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The toggle starts from the stored value, or from start if nothing is stored. It is connected
// only after that, so loading writes nothing back; each later toggle stores the new state.
QAction* AddToggle(QObject* parent, const QString& key, bool start) {
    auto* action = new QAction(parent);
    action->setCheckable(true);
    action->setChecked(DesignerSettings().value(key, start).toBool());
    QObject::connect(action, &QAction::toggled, parent,
                     [key](bool on) { DesignerSettings().setValue(key, on); });
    return action;
}

} // namespace

CanvasDock::CanvasDock(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("canvasDock"));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolBar = new QToolBar(body);
    toolBar->setObjectName(QStringLiteral("canvasToolBar"));
    view = new CanvasView(body);
    column->addWidget(toolBar);
    column->addWidget(view, 1);
    setWidget(body);

    zoomBox = new QComboBox(toolBar);
    zoomBox->setObjectName(QStringLiteral("canvasZoom"));
    for (const double zoom : CanvasZooms())
        zoomBox->addItem(QString::number(CanvasZoomPercent(zoom)) + QLatin1Char('%'), zoom);
    // The box never takes focus, so choosing a zoom leaves the keyboard focus where it was.
    zoomBox->setFocusPolicy(Qt::NoFocus);
    zoomBox->setCurrentIndex(zoomBox->findData(view->zoom()));
    toolBar->addWidget(zoomBox);
    connect(zoomBox, &QComboBox::activated, this,
            [this](int index) { view->setZoom(zoomBox->itemData(index).toDouble()); });
    connect(view, &CanvasView::zoomChanged, this, &CanvasDock::showZoom);

    const auto addZoom = [this](QList<QKeySequence> keys, auto handler) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        // Only while the keys are the canvas's: the window's own controls keep theirs.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    // Zoom in has two keys, Ctrl+= and Ctrl+Plus.
    zoomInAction =
        addZoom({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                [this] { view->zoomBy(1); });
    zoomOutAction = addZoom({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { view->zoomBy(-1); });
    actualSizeAction =
        addZoom({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { view->setZoom(1.0); });
    fitAction = addZoom({QKeySequence(Qt::CTRL | Qt::Key_9)}, [this] { view->zoomToFit(); });
    // Actual size is not on the toolbar, but its Ctrl+0 key still works through addAction.
    toolBar->addAction(zoomOutAction);
    toolBar->addAction(zoomInAction);
    toolBar->addAction(fitAction);
    toolBar->addSeparator();
    hiddenLabel = new QLabel(toolBar);
    hiddenLabel->setObjectName(QStringLiteral("canvasHidden"));
    toolBar->addWidget(hiddenLabel);
    connect(view->canvasScene(), &CanvasScene::hiddenCountChanged, this, &CanvasDock::showHidden);

    showGridAction = AddToggle(this, QStringLiteral("canvasGrid"), false);
    snapToGridAction = AddToggle(this, QStringLiteral("canvasSnapToGrid"), false);
    snapToPicturesAction = AddToggle(this, QStringLiteral("canvasSnapToPictures"), false);
    // The view receives the restored states first; the connections that follow forward every later
    // toggle.
    view->setGridShown(showGridAction->isChecked());
    view->setSnapToGrid(snapToGridAction->isChecked());
    view->setSnapToPictures(snapToPicturesAction->isChecked());
    connect(showGridAction, &QAction::toggled, view, &CanvasView::setGridShown);
    connect(snapToGridAction, &QAction::toggled, view, &CanvasView::setSnapToGrid);
    connect(snapToPicturesAction, &QAction::toggled, view, &CanvasView::setSnapToPictures);

    floatAction = new QAction(this);
    floatAction->setCheckable(true);
    toolBar->addSeparator();
    toolBar->addAction(floatAction);
    // setFloating is called only when the requested state differs from the dock's current one.
    connect(floatAction, &QAction::toggled, this, [this](bool on) {
        if (on != isFloating())
            setFloating(on);
    });
    connect(this, &QDockWidget::topLevelChanged, this, &CanvasDock::floatingChanged);
    // retranslate runs last, because it uses every action and the hidden label.
    retranslate();
}

void CanvasDock::retranslate() {
    setWindowTitle(tr("画布"));
    zoomInAction->setText(tr("放大"));
    zoomOutAction->setText(tr("缩小"));
    actualSizeAction->setText(tr("实际大小"));
    fitAction->setText(tr("适合窗口"));
    showGridAction->setText(tr("显示网格"));
    snapToGridAction->setText(tr("吸附到网格"));
    snapToPicturesAction->setText(tr("吸附到图片"));
    floatAction->setText(tr("独立窗口"));
    // The count is shown again so that its text is in the new language.
    showHidden(view->canvasScene()->hiddenCount());
}

void CanvasDock::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}

void CanvasDock::setDocument(LayoutDocument* document) {
    view->setDocument(document);
}

void CanvasDock::setContextMenu(QMenu* menu, QList<QAction*> leftOut) {
    contextMenu_ = menu;
    leftOut_ = std::move(leftOut);
    view->setContextActionsSource([this] { return contextActions(); });
}

// Visible actions are gathered in menu order, with separators as nullptr and left-out actions
// skipped. A separator is added only after a real action, and trailing ones are trimmed. For
// example, [sep, A, sep, undo, sep, B, sep] with undo left out gives [A, nullptr, B].
QList<QAction*> CanvasDock::contextActions() const {
    QList<QAction*> actions;
    if (!contextMenu_)
        return actions;
    // What the menu holds when it opens: whatever commands it has then.
    for (QAction* action : contextMenu_->actions()) {
        if (leftOut_.contains(action) || !action->isVisible())
            continue;
        if (action->isSeparator()) {
            if (!actions.isEmpty() && actions.back())
                actions << nullptr;
            continue;
        }
        actions << action;
    }
    while (!actions.isEmpty() && !actions.back())
        actions.removeLast();
    return actions;
}

std::optional<QPoint> CanvasDock::pointerPixel() const {
    // Returns nullopt while the dock is hidden, without a document, or with the cursor outside the
    // viewport.
    if (!isVisible() || !view->document())
        return std::nullopt;
    QWidget* viewport = view->viewport();
    const QPoint at = viewport->mapFromGlobal(QCursor::pos());
    if (!viewport->rect().contains(at))
        return std::nullopt;
    return view->screenPixelAt(at);
}

void CanvasDock::showZoom(double zoom) {
    // The box's signals are blocked while it mirrors the view's zoom.
    const QSignalBlocker blocker(zoomBox);
    zoomBox->setCurrentIndex(zoomBox->findData(zoom));
}

void CanvasDock::showHidden(int count) {
    hiddenLabel->setText(tr("隐藏的图片：%1").arg(count));
}

void CanvasDock::floatingChanged(bool floating) {
    {
        // The blocker stops the toggled handler from calling setFloating in response to this
        // update.
        const QSignalBlocker blocker(floatAction);
        floatAction->setChecked(floating);
    }
    if (!floating) {
        // Once docked again, the dock's default title bar comes back.
        setTitleBarWidget(nullptr);
        return;
    }
    // The window system's title bar stands for the dock's own.
    setTitleBarWidget(new QWidget(this));
    // A window of its own, with the window system's frame: it can be maximised on another
    // monitor. 独立窗口 docks it again.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    show();
}

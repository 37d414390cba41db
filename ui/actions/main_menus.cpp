// Every menu and action of the window, made here in the order in which they are shown: 文件,
// 编辑, 视图, 工具, and the keyboard moves, which are in no menu.
#include "Main.h"

#include "budget_dock.h"
#include "canvas_dock.h"
#include "captions.h"
#include "designer_settings.h"
#include "dialog_title.h"
#include "layers_dock.h"
#include "screens_dock.h"
#include "targets_dock.h"
#include "text_box_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace {

QString ProjectFilter() {
    return U(u8"MIDP 屏幕布局 (*.midplayout)|*.midplayout");
}

struct Restack {
    const char8_t* caption;
    QKeySequence key;
    int step; // +1 up, -1 down, +2 top, -2 bottom
};

struct Align {
    const char8_t* caption;
    AlignEdge edge;
};

struct Nudge {
    Qt::Key key;
    int dx;
    int dy;
};

// A command of a menu whose dialogs and messages carry its caption as their title.
template <typename Handler>
QAction* AddCommand(QMenu* menu, const QString& caption, const QKeySequence& key, QObject* context,
                    Handler handler) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, context, [caption, handler] {
        const DialogTitle title(TitleOfCaption(caption));
        handler();
    });
    return action;
}

} // namespace

void TForm1::createMenus() {
    QMenuBar* bar = menuBar();

    fileMenu = bar->addMenu(U(u8"文件"));
    newLayoutAction = AddCommand(fileMenu, U(u8"新建布局"), QKeySequence(Qt::CTRL | Qt::Key_N),
                                 this, [this] { newLayoutTriggered(); });
    openLayoutAction = AddCommand(fileMenu, U(u8"打开布局…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                                  this, [this] { openLayoutTriggered(); });
    saveLayoutAction = AddCommand(fileMenu, U(u8"保存布局"), QKeySequence(Qt::CTRL | Qt::Key_S),
                                  this, [this] { saveLayoutTriggered(); });
    saveLayoutAsAction =
        AddCommand(fileMenu, U(u8"布局另存为…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                   this, [this] { saveLayoutAsTriggered(); });
    importPicturesAction =
        AddCommand(fileMenu, U(u8"导入图片…"), QKeySequence(Qt::CTRL | Qt::Key_I), this,
                   [this] { importPicturesTriggered(); });
    fileMenu->addSeparator();
    recentMenu = fileMenu->addMenu(U(u8"最近打开的布局"));
    fileMenu->addSeparator();
    // Closing asks about unsaved changes under the window's own title (closeEvent).
    quitAction = fileMenu->addAction(U(u8"退出"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                                     [this] { close(); });
    for (QAction* action :
         {newLayoutAction, openLayoutAction, saveLayoutAction, saveLayoutAsAction, quitAction})
        action->setShortcutContext(Qt::WindowShortcut);
    LayoutOpenDialog.Filter = ProjectFilter();
    LayoutSaveDialog.Filter = ProjectFilter();
    ImportDialog.Filter = U(u8"所有图片|*.png *.jpg *.jpeg *.gif *.bmp *.ico *.wmf *.emf|"
                            u8"*.png|*.png|*.jpg|*.jpg|*.gif|*.gif|*.bmp|*.bmp");
    rebuildRecentMenu();

    editMenu = bar->addMenu(U(u8"编辑"));
    undoAction = AddCommand(editMenu, U(u8"撤销"), QKeySequence(Qt::CTRL | Qt::Key_Z), this,
                            [this] { undoTriggered(); });
    undoAction->setEnabled(false);
    redoAction =
        AddCommand(editMenu, U(u8"重做"), QKeySequence(), this, [this] { redoTriggered(); });
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction->setEnabled(false);
    bindHistory();
    editMenu->addSeparator();
    EditActions& edit = editActions;
    edit.copy = AddCommand(editMenu, U(u8"复制"), QKeySequence(Qt::CTRL | Qt::Key_C), this,
                           [this] { copySelected(); });
    edit.cut = AddCommand(editMenu, U(u8"剪切"), QKeySequence(Qt::CTRL | Qt::Key_X), this,
                          [this] { cutSelected(); });
    edit.paste = AddCommand(editMenu, U(u8"粘贴"), QKeySequence(Qt::CTRL | Qt::Key_V), this,
                            [this] { pasteTriggered(); });
    edit.duplicate = AddCommand(editMenu, U(u8"创建副本"), QKeySequence(Qt::CTRL | Qt::Key_D), this,
                                [this] { duplicateSelected(); });
    edit.remove = AddCommand(editMenu, U(u8"删除"), QKeySequence(Qt::Key_Delete), this,
                             [this] { removeSelected(); });
    editMenu->addSeparator();
    const Restack restacks[] = {
        {u8"上移一层", QKeySequence(Qt::CTRL | Qt::Key_BracketRight), 1},
        {u8"下移一层", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), -1},
        // One sequence each: the shifted bracket matches it too, and a second entry for the
        // same key would make Qt call the shortcut ambiguous and run neither.
        {u8"置于顶层", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight), 2},
        {u8"置于底层", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft), -2},
    };
    for (const Restack& restack : restacks) {
        QAction* action = editMenu->addAction(U(restack.caption));
        restackActions << action;
        action->setShortcut(restack.key);
        const int step = restack.step;
        connect(action, &QAction::triggered, this, [this, step, action] {
            if (const PlacedImage* selected = layout().selectedImage()) {
                const StepScope scope(document_,
                                      action->text() + QLatin1Char(' ') + StepSubject(*selected));
                restackSelected(step);
            }
        });
    }
    layersDock->setStackingActions(restackActions);
    edit.restack = restackActions;

    editMenu->addSeparator();
    edit.alignMenu = editMenu->addMenu(U(u8"对齐"));
    const Align aligns[] = {
        {u8"左对齐", AlignEdge::Left},
        {u8"水平居中", AlignEdge::HorizontalCentre},
        {u8"右对齐", AlignEdge::Right},
        {u8"顶端对齐", AlignEdge::Top},
        {u8"垂直居中", AlignEdge::VerticalCentre},
        {u8"底端对齐", AlignEdge::Bottom},
    };
    for (const Align& align : aligns) {
        const AlignEdge edge = align.edge;
        edit.align << AddCommand(edit.alignMenu, U(align.caption), QKeySequence(), this,
                                 [this, edge] { alignSelected(edge); });
    }
    edit.distributeHorizontally =
        AddCommand(editMenu, U(u8"水平分布"), QKeySequence(), this,
                   [this] { distributeSelected(ArrangeAxis::Horizontal); });
    edit.distributeVertically = AddCommand(editMenu, U(u8"垂直分布"), QKeySequence(), this,
                                           [this] { distributeSelected(ArrangeAxis::Vertical); });
    editMenu->addSeparator();
    edit.hide = AddCommand(editMenu, U(u8"隐藏"), QKeySequence(Qt::CTRL | Qt::Key_H), this,
                           [this] { hideSelected(editActions.hide->isChecked()); });
    edit.lock = AddCommand(editMenu, U(u8"锁定"), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                           [this] { lockSelected(editActions.lock->isChecked()); });
    for (QAction* flag : {edit.hide, edit.lock})
        flag->setCheckable(true);
    new TextBoxKeys(
        this, {edit.copy, edit.cut, edit.paste, edit.duplicate, edit.remove, edit.hide, edit.lock});
    enableSelectionCommands();

    editMenu->addSeparator();
    precisePlacementAction = editMenu->addAction(U(u8"精确放置"));
    precisePlacementAction->setCheckable(true);
    connect(precisePlacementAction, &QAction::toggled, this, &TForm1::setPrecisePlacement);
    precisePlacementAction->setChecked(
        DesignerSettings().value(QStringLiteral("precisePlacement"), false).toBool());

    viewMenu = bar->addMenu(U(u8"视图"));
    handsetMenu = viewMenu->addMenu(U(u8"手机屏幕"));
    rebuildHandsetMenu();
    viewMenu->addAction(budgetDock->toggleViewAction());
    viewMenu->addAction(layersDock->toggleViewAction());
    viewMenu->addAction(screensDock->toggleViewAction());
    viewMenu->addAction(targetsDock->toggleViewAction());
    viewMenu->addAction(canvasDock->toggleViewAction());
    viewMenu->addActions({canvasDock->showGridAction, canvasDock->snapToGridAction,
                          canvasDock->snapToPicturesAction});
    canvasDock->setContextMenu(editMenu, {undoAction, redoAction, precisePlacementAction});
    viewMenu->addSeparator();
    nextScreenAction =
        viewMenu->addAction(U(u8"下一个屏幕"), QKeySequence(Qt::CTRL | Qt::Key_PageDown), this,
                            [this] { goToScreen(1); });
    previousScreenAction =
        viewMenu->addAction(U(u8"上一个屏幕"), QKeySequence(Qt::CTRL | Qt::Key_PageUp), this,
                            [this] { goToScreen(-1); });
    for (QAction* action : {nextScreenAction, previousScreenAction})
        action->setShortcutContext(Qt::WindowShortcut);

    toolsMenu = bar->addMenu(U(u8"工具"));
    AddCommand(toolsMenu, U(u8"导出精灵条…"), QKeySequence(), this,
               [this] { exportSpriteStripTriggered(); });
    AddCommand(toolsMenu, U(u8"导出优化图片…"), QKeySequence(), this,
               [this] { exportJarPicturesTriggered(); });
    AddCommand(toolsMenu, U(u8"导入机型库…"), QKeySequence(), this,
               [this] { importDeviceDatabaseTriggered(); });
    AddCommand(toolsMenu, U(u8"导出多机型源代码…"), QKeySequence(), this,
               [this] { exportPortedJavaTriggered(); });
    AddCommand(toolsMenu, U(u8"生成 MIDlet…"), QKeySequence(), this,
               [this] { buildMidletTriggered(); });
    FolderDialog.FileName = QString();
    PortedJavaDialog.Filter = QStringLiteral("*.java|*.java");

    // Ctrl+arrow moves the selected picture by 1 pixel, Ctrl+Shift+arrow by 10. As shortcuts
    // they come before the focused control, so that a slider does not take them as its own;
    // a text box keeps them for its own cursor.
    const Nudge nudges[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    for (const Nudge& nudge : nudges) {
        for (const int by : {1, 10}) {
            const QKeyCombination key =
                by == 1 ? Qt::CTRL | nudge.key : Qt::CTRL | Qt::SHIFT | nudge.key;
            auto* action = new QAction(this);
            action->setShortcut(QKeySequence(key));
            addAction(action);
            connect(action, &QAction::triggered, this, [this, action, key, nudge, by] {
                if (QWidget* focus = QApplication::focusWidget(); IsTextBox(focus)) {
                    // A key the box did not claim as its own still goes to it, not to the
                    // shortcut again.
                    action->setEnabled(false);
                    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
                    QCoreApplication::sendEvent(focus, &press);
                    action->setEnabled(true);
                    return;
                }
                nudgeSelected(nudge.dx * by, nudge.dy * by);
            });
        }
    }
    setAcceptDrops(true);
}

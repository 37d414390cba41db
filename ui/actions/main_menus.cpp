// Every menu and action of the window, made here in the order in which they are shown: 文件,
// 编辑, 视图, 工具, and the keyboard moves, which are in no menu.
#include "Main.h"

#include "budget_dock.h"
#include "canvas_dock.h"
#include "captions.h"
#include "designer_settings.h"
#include "dialog_title.h"
#include "language_menu.h"
#include "layers_dock.h"
#include "screens_dock.h"
#include "targets_dock.h"
#include "text_box_keys.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace {

// The menus' texts, translated in one context.
QString MenuText(const char* source) {
    // Every caption and filter goes through the one "MainMenus" context, the same context named in
    // each QT_TRANSLATE_NOOP marker. That way the marked source strings are the keys looked up
    // here.
    return QCoreApplication::translate("MainMenus", source);
}

// The source of a menu's or an action's caption, kept on it for the language's changes.
constexpr const char* kCaptionSource = "midpCaptionSource";

// A menu's caption is shown through its menuAction, so for a QMenu the source and the text go on
// that action. Storing the untranslated source is what lets retranslateMenus find the item and
// translate it again later.
template <typename Captioned> Captioned* Captioned_(Captioned* item, const char* source) {
    QAction* action = nullptr;
    if constexpr (std::is_same_v<Captioned, QMenu>)
        action = item->menuAction();
    else
        action = item;
    action->setProperty(kCaptionSource, QByteArray(source));
    action->setText(MenuText(source));
    return item;
}

QMenu* AddMenu(QMenuBar* bar, const char* source) {
    return Captioned_(bar->addMenu(QString()), source);
}

QMenu* AddMenu(QMenu* menu, const char* source) {
    return Captioned_(menu->addMenu(QString()), source);
}

QAction* AddAction(QMenu* menu, const char* source) {
    return Captioned_(menu->addAction(QString()), source);
}

QString ProjectFilter() {
    // The filter goes through translation too, so its description can be localised.
    // retranslateMenus therefore assigns it again after each language change.
    return MenuText(QT_TRANSLATE_NOOP("MainMenus", "MIDP 屏幕布局 (*.midplayout)|*.midplayout"));
}

QString ImportFilter() {
    return MenuText(QT_TRANSLATE_NOOP("MainMenus", "所有图片|*.png *.jpg *.jpeg *.gif *.bmp *.ico "
                                                   "*.wmf *.emf|*.png|*.png|*.jpg|*.jpg|*.gif|"
                                                   "*.gif|*.bmp|*.bmp"));
}

struct Restack {
    const char* caption;
    QKeySequence key;
    int step; // +1 up, -1 down, +2 top, -2 bottom
};

struct Align {
    const char* caption;
    AlignEdge edge;
};

struct Nudge {
    Qt::Key key;
    int dx;
    int dy;
};

// A command of a menu whose dialogs and messages carry its caption, as shown then, as their
// title.
template <typename Handler>
QAction* AddCommand(QMenu* menu, const char* caption, const QKeySequence& key, QObject* context,
                    Handler handler) {
    // The title is read from action->text() when the command fires, so it is the caption in the
    // current language. The DialogTitle object lives until handler returns.
    QAction* action = AddAction(menu, caption);
    action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, context, [action, handler] {
        const DialogTitle title(TitleOfCaption(action->text()));
        handler();
    });
    return action;
}

} // namespace

void TForm1::createMenus() {
    QMenuBar* bar = menuBar();

    fileMenu = AddMenu(bar, QT_TRANSLATE_NOOP("MainMenus", "文件"));
    newLayoutAction =
        AddCommand(fileMenu, QT_TRANSLATE_NOOP("MainMenus", "新建布局"),
                   QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { newLayoutTriggered(); });
    openLayoutAction =
        AddCommand(fileMenu, QT_TRANSLATE_NOOP("MainMenus", "打开布局…"),
                   QKeySequence(Qt::CTRL | Qt::Key_O), this, [this] { openLayoutTriggered(); });
    saveLayoutAction =
        AddCommand(fileMenu, QT_TRANSLATE_NOOP("MainMenus", "保存布局"),
                   QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { saveLayoutTriggered(); });
    saveLayoutAsAction = AddCommand(fileMenu, QT_TRANSLATE_NOOP("MainMenus", "布局另存为…"),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                                    [this] { saveLayoutAsTriggered(); });
    importPicturesAction =
        AddCommand(fileMenu, QT_TRANSLATE_NOOP("MainMenus", "导入图片…"),
                   QKeySequence(Qt::CTRL | Qt::Key_I), this, [this] { importPicturesTriggered(); });
    fileMenu->addSeparator();
    recentMenu = AddMenu(fileMenu, QT_TRANSLATE_NOOP("MainMenus", "最近打开的布局"));
    fileMenu->addSeparator();
    // Closing asks about unsaved changes under the window's own title (closeEvent).
    quitAction = AddAction(fileMenu, QT_TRANSLATE_NOOP("MainMenus", "退出"));
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitAction, &QAction::triggered, this, [this] { close(); });
    // These file and quit keys are set to the window's shortcut scope explicitly; the
    // screen-switching keys below get the same treatment.
    for (QAction* action :
         {newLayoutAction, openLayoutAction, saveLayoutAction, saveLayoutAsAction, quitAction})
        action->setShortcutContext(Qt::WindowShortcut);
    // The filters are assigned here once and again in retranslateMenus, because they are
    // translated strings.
    LayoutOpenDialog.Filter = ProjectFilter();
    LayoutSaveDialog.Filter = ProjectFilter();
    ImportDialog.Filter = ImportFilter();
    rebuildRecentMenu();

    editMenu = AddMenu(bar, QT_TRANSLATE_NOOP("MainMenus", "编辑"));
    undoAction = AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "撤销"),
                            QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] { undoTriggered(); });
    // Undo and redo both start disabled, before bindHistory is called.
    undoAction->setEnabled(false);
    redoAction = AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "重做"), QKeySequence(), this,
                            [this] { redoTriggered(); });
    // Redo takes two keys, so it is given an empty sequence through AddCommand and its real keys
    // here.
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction->setEnabled(false);
    bindHistory();
    editMenu->addSeparator();
    // The edit commands are stored in editActions, the one set that the canvas context menu and
    // the layers dock also show.
    EditActions& edit = editActions;
    edit.copy = AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "复制"),
                           QKeySequence(Qt::CTRL | Qt::Key_C), this, [this] { copySelected(); });
    edit.cut = AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "剪切"),
                          QKeySequence(Qt::CTRL | Qt::Key_X), this, [this] { cutSelected(); });
    edit.paste = AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "粘贴"),
                            QKeySequence(Qt::CTRL | Qt::Key_V), this, [this] { pasteTriggered(); });
    edit.duplicate =
        AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "创建副本"),
                   QKeySequence(Qt::CTRL | Qt::Key_D), this, [this] { duplicateSelected(); });
    edit.remove = AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "删除"),
                             QKeySequence(Qt::Key_Delete), this, [this] { removeSelected(); });
    editMenu->addSeparator();
    // The step is handed to restackSelected as it stands: ±1 moves one layer, ±2 goes to the top
    // or the bottom.
    const Restack restacks[] = {
        {QT_TRANSLATE_NOOP("MainMenus", "上移一层"), QKeySequence(Qt::CTRL | Qt::Key_BracketRight),
         1},
        {QT_TRANSLATE_NOOP("MainMenus", "下移一层"), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft),
         -1},
        // One sequence each: the shifted bracket matches it too, and a second entry for the
        // same key would make Qt call the shortcut ambiguous and run neither.
        {QT_TRANSLATE_NOOP("MainMenus", "置于顶层"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight), 2},
        {QT_TRANSLATE_NOOP("MainMenus", "置于底层"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft), -2},
    };
    for (const Restack& restack : restacks) {
        QAction* action = AddAction(editMenu, restack.caption);
        restackActions << action;
        action->setShortcut(restack.key);
        // The step is copied out of the local array so that the lambda holds a value that outlives
        // createMenus.
        const int step = restack.step;
        // This is not an AddCommand. With no selected picture it does nothing. Otherwise it opens
        // a StepScope on document_ named by the caption plus the picture's subject, for example
        // "上移一层 " followed by StepSubject, before restacking.
        connect(action, &QAction::triggered, this, [this, step, action] {
            if (const PlacedImage* selected = layout().selectedImage()) {
                const StepScope scope(document_,
                                      action->text() + QLatin1Char(' ') + StepSubject(*selected));
                restackSelected(step);
            }
        });
    }
    // The same four actions go to the layers dock and into editActions, so keys, captions and
    // enabled state are shared.
    layersDock->setStackingActions(restackActions);
    edit.restack = restackActions;

    editMenu->addSeparator();
    edit.alignMenu = AddMenu(editMenu, QT_TRANSLATE_NOOP("MainMenus", "对齐"));
    // The order must match AlignEdge, because edit.align is documented as being in that order.
    const Align aligns[] = {
        {QT_TRANSLATE_NOOP("MainMenus", "左对齐"), AlignEdge::Left},
        {QT_TRANSLATE_NOOP("MainMenus", "水平居中"), AlignEdge::HorizontalCentre},
        {QT_TRANSLATE_NOOP("MainMenus", "右对齐"), AlignEdge::Right},
        {QT_TRANSLATE_NOOP("MainMenus", "顶端对齐"), AlignEdge::Top},
        {QT_TRANSLATE_NOOP("MainMenus", "垂直居中"), AlignEdge::VerticalCentre},
        {QT_TRANSLATE_NOOP("MainMenus", "底端对齐"), AlignEdge::Bottom},
    };
    for (const Align& align : aligns) {
        // The edge is copied for the same reason as the restack step: aligns is a local array.
        const AlignEdge edge = align.edge;
        edit.align << AddCommand(edit.alignMenu, align.caption, QKeySequence(), this,
                                 [this, edge] { alignSelected(edge); });
    }
    edit.distributeHorizontally =
        AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "水平分布"), QKeySequence(), this,
                   [this] { distributeSelected(ArrangeAxis::Horizontal); });
    edit.distributeVertically =
        AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "垂直分布"), QKeySequence(), this,
                   [this] { distributeSelected(ArrangeAxis::Vertical); });
    editMenu->addSeparator();
    edit.hide = AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "隐藏"),
                           QKeySequence(Qt::CTRL | Qt::Key_H), this,
                           [this] { hideSelected(editActions.hide->isChecked()); });
    edit.lock = AddCommand(editMenu, QT_TRANSLATE_NOOP("MainMenus", "锁定"),
                           QKeySequence(Qt::CTRL | Qt::Key_L), this,
                           [this] { lockSelected(editActions.lock->isChecked()); });
    // The hide and lock commands become checkable right after creation, before they can first be
    // triggered.
    for (QAction* flag : {edit.hide, edit.lock})
        flag->setCheckable(true);
    // The key guard is parented to the window and covers only these seven commands. Undo, redo,
    // restack and align keys still fire inside text boxes.
    new TextBoxKeys(
        this, {edit.copy, edit.cut, edit.paste, edit.duplicate, edit.remove, edit.hide, edit.lock});
    // This runs only after every selection command exists.
    enableSelectionCommands();

    editMenu->addSeparator();
    precisePlacementAction = AddAction(editMenu, QT_TRANSLATE_NOOP("MainMenus", "精确放置"));
    precisePlacementAction->setCheckable(true);
    // The connection is made before the stored value is restored. A stored true therefore emits
    // toggled(true) and reaches setPrecisePlacement. A stored false matches the initial state,
    // emits nothing, and leaves it uncalled.
    connect(precisePlacementAction, &QAction::toggled, this, &TForm1::setPrecisePlacement);
    precisePlacementAction->setChecked(
        DesignerSettings().value(QStringLiteral("precisePlacement"), false).toBool());

    viewMenu = AddMenu(bar, QT_TRANSLATE_NOOP("MainMenus", "视图"));
    handsetMenu = AddMenu(viewMenu, QT_TRANSLATE_NOOP("MainMenus", "手机屏幕"));
    rebuildHandsetMenu();
    // The docks' own view toggles carry the docks' titles, so retranslateMenus skips them.
    viewMenu->addAction(budgetDock->toggleViewAction());
    viewMenu->addAction(layersDock->toggleViewAction());
    viewMenu->addAction(screensDock->toggleViewAction());
    viewMenu->addAction(targetsDock->toggleViewAction());
    viewMenu->addAction(canvasDock->toggleViewAction());
    viewMenu->addActions({canvasDock->showGridAction, canvasDock->snapToGridAction,
                          canvasDock->snapToPicturesAction});
    // The canvas context menu mirrors the edit menu, minus undo, redo and precise placement.
    canvasDock->setContextMenu(editMenu, {undoAction, redoAction, precisePlacementAction});
    viewMenu->addSeparator();
    nextScreenAction = AddAction(viewMenu, QT_TRANSLATE_NOOP("MainMenus", "下一个屏幕"));
    nextScreenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    // goToScreen gets a step of +1 for the next screen and −1 for the previous one.
    connect(nextScreenAction, &QAction::triggered, this, [this] { goToScreen(1); });
    previousScreenAction = AddAction(viewMenu, QT_TRANSLATE_NOOP("MainMenus", "上一个屏幕"));
    previousScreenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    connect(previousScreenAction, &QAction::triggered, this, [this] { goToScreen(-1); });
    for (QAction* action : {nextScreenAction, previousScreenAction})
        action->setShortcutContext(Qt::WindowShortcut);
    viewMenu->addSeparator();
    // LanguageMenu translates its own title. Its menuAction has no caption source, so
    // retranslateMenus leaves it alone.
    languageMenu = new LanguageMenu(viewMenu);
    viewMenu->addMenu(languageMenu);

    toolsMenu = AddMenu(bar, QT_TRANSLATE_NOOP("MainMenus", "工具"));
    // The tool commands are not stored, because nothing else refers to them.
    AddCommand(toolsMenu, QT_TRANSLATE_NOOP("MainMenus", "导出精灵条…"), QKeySequence(), this,
               [this] { exportSpriteStripTriggered(); });
    AddCommand(toolsMenu, QT_TRANSLATE_NOOP("MainMenus", "导出优化图片…"), QKeySequence(), this,
               [this] { exportJarPicturesTriggered(); });
    AddCommand(toolsMenu, QT_TRANSLATE_NOOP("MainMenus", "导入机型库…"), QKeySequence(), this,
               [this] { importDeviceDatabaseTriggered(); });
    AddCommand(toolsMenu, QT_TRANSLATE_NOOP("MainMenus", "导出多机型源代码…"), QKeySequence(), this,
               [this] { exportPortedJavaTriggered(); });
    AddCommand(toolsMenu, QT_TRANSLATE_NOOP("MainMenus", "生成 MIDlet…"), QKeySequence(), this,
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
            // The key is built from the table. For example, Key_Right with by 10 becomes
            // Ctrl+Shift+Right and moves the picture by dx 1×10 = 10, dy 0.
            const QKeyCombination key =
                by == 1 ? Qt::CTRL | nudge.key : Qt::CTRL | Qt::SHIFT | nudge.key;
            auto* action = new QAction(this);
            action->setShortcut(QKeySequence(key));
            // Each nudge action is added to the window itself, so its shortcut works without
            // appearing in any menu.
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

void TForm1::retranslateMenus() {
    // This walks every action under the window, docks included. Only actions made through
    // Captioned_ carry a caption source, so the dock toggles, nudges and language menu are
    // skipped.
    for (QAction* action : findChildren<QAction*>()) {
        const QByteArray source = action->property(kCaptionSource).toByteArray();
        if (!source.isEmpty())
            action->setText(MenuText(source.constData()));
    }
    LayoutOpenDialog.Filter = ProjectFilter();
    LayoutSaveDialog.Filter = ProjectFilter();
    ImportDialog.Filter = ImportFilter();
    // The recent-layout and handset menus are rebuilt rather than retranslated, because their
    // items are not made through Captioned_.
    rebuildRecentMenu();
    rebuildHandsetMenu();
}

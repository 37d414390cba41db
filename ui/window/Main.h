#pragma once

#include "edit_actions.h"
#include "file_dialog.h"
#include "game_project.h"
#include "gbk.h"
#include "handset.h"
#include "layout_document.h"
#include "midlet_dialog.h"
#include "picture_control.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>

class BudgetDock;
struct PasteOutcome;
class CanvasDock;
class LanguageMenu;
class LayersDock;
class PictureLayer;
class ScreensDock;
class TargetsDock;
class TargetEdge;
class TargetView;
class QAction;
class QDialog;
class QGroupBox;
class QMenu;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTimer;
class QUndoStack;
class ScreenImage;

// The designer's one window. Controls keep the names of the window's layout; each handler is
// named after its control and event. The layout and everything that belongs to it is the
// document's; the window shows it and turns the user's input into the document's verbs.
class TForm1 : public QMainWindow, public PictureEvents, private DocumentView {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The surface in whose unscrolled coordinates every control and picture stands.
    QWidget* content() const { return content_; }
    // The game's screens; the window shows the current one and its controls work on it.
    GameProject* project() const { return project_; }
    LayoutDocument* document() const { return document_; }
    const LayoutState& layout() const { return document_->layout(); }
    QUndoStack* history() const { return document_->history(); }
    bool isModified() const { return project_->isModified(); }
    const QString& projectPath() const { return project_->path(); }
    std::size_t keptPictures() const { return document_->keptPictures(); }
    PictureControl* controlOf(const PlacedImage* image) const;
    bool dragging() const { return dragging_; }

    // Controls, in creation order.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label5;
    ScreenImage* screenImg;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QPushButton* Button1;
    QScrollBar* ScrollBar1;
    QScrollBar* ScrollBar2;
    QPushButton* Button2;
    QPlainTextEdit* Memo1;
    QPushButton* Button3;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    QScrollBar* ScrollBar3;
    QLabel* Label4;
    QScrollBar* ScrollBar4;
    QPushButton* Button4;
    QPushButton* Button7;
    QPushButton* Button5;
    QLineEdit* Edit1;
    QPushButton* Button6;
    QPushButton* Button8;
    QPushButton* Button9;
    QPlainTextEdit* txt_GameCanvasCode;
    QPushButton* btn_removeImg;
    QPushButton* btn_SaveCode;
    QPushButton* Button10;
    // The edge of the target shown, over the pictures; hidden on the design screen.
    TargetEdge* targetEdge;

    FileDialog OpenDialog1{FileDialog::Mode::Open};
    FileDialog SaveDialog1{FileDialog::Mode::Save};
    QTimer* Timer1;

    // The menus and the actions that the window and its tests reach; all are made in one place
    // (actions/main_menus.cpp), in the order they are shown.
    QMenu* fileMenu;
    QAction* newLayoutAction;
    QAction* openLayoutAction;
    QAction* saveLayoutAction;
    QAction* saveLayoutAsAction;
    QAction* importPicturesAction;
    QMenu* recentMenu;
    QAction* quitAction;
    QMenu* editMenu;
    QAction* undoAction;
    QAction* redoAction;
    QMenu* viewMenu;
    QMenu* handsetMenu;
    QMenu* toolsMenu;
    // 视图 → 语言: English / 中文.
    LanguageMenu* languageMenu;
    BudgetDock* budgetDock;
    LayersDock* layersDock;
    ScreensDock* screensDock;
    TargetsDock* targetsDock;
    CanvasDock* canvasDock;
    // The phones the 机型 dock offers: built in, imported, the user's own sizes, 手机屏幕's.
    void refreshHandsetCatalog();
    // Shows the current screen on the project's target of that identifier, or on the design
    // screen for an empty one. A target larger than the screen area shows in the dock only.
    void showTarget(const QString& id);
    // The target the window shows; empty: the design screen.
    QString shownTarget() const;
    // The screen whose history 编辑's undo and redo take: the design screen, when a target
    // shows it.
    LayoutDocument* historyDocument() const;
    // 工具 → 导出多机型源代码…: the design screen's source for every target, for a preprocessor.
    void exportPortedJavaTriggered();
    FileDialog PortedJavaDialog{FileDialog::Mode::Save};
    QAction* nextScreenAction;
    QAction* previousScreenAction;
    // +1 the next screen, -1 the previous one; nothing past either end.
    void goToScreen(int step);

    void undoTriggered();
    void redoTriggered();
    // 上移一层, 下移一层, 置于顶层, 置于底层.
    QList<QAction*> restackActions;
    // 编辑's commands on the selected pictures, for every view that offers them.
    EditActions editActions;
    // Each works on every selected picture as one step of the shown screen. A move that the
    // document refuses (a place outside a Java short) moves nothing and shows why.
    void copySelected();
    void cutSelected();
    // The designer's pictures on the clipboard, or an image another program put there.
    void pasteTriggered();
    void duplicateSelected();
    void removeSelected();
    void alignSelected(AlignEdge edge);
    void distributeSelected(ArrangeAxis axis);
    void hideSelected(bool hidden);
    void lockSelected(bool locked);
    // An image from another program: saved as a PNG where the user says, then imported.
    void pasteImage(const QImage& image);
    FileDialog PasteDialog{FileDialog::Mode::Save};
    // Where a pasted image is first offered: the project's folder, else the last one chosen.
    QString pasteFolder() const;
    // The decoded pixels of a file that a screen of this window or of another window shows.
    std::optional<ShownPicture> sharedPicture(const QString& path) const;
    // +1 one place up, -1 one down, +2 to the top, -2 to the bottom.
    void restackSelected(int step);
    // Keeps the window's size and place and the docks' visibility and places for the next
    // start.
    void saveDockState();
    // The designed client width: the content in full, without scrolling sideways.
    static constexpr int kDesignedClientWidth = 978;
    // The column the docks take beside the form, at which each of them is usable.
    static constexpr int kDockColumnWidth = 320;
    // At a first start, with no size and place kept from before: the whole form and a dock
    // column beside it, on a screen with that much room, else maximised. False, changing
    // nothing, when the window took a kept size and place.
    bool placeForFirstStart(const QRect& available);
    // Grows the window by what the shown docks take beside the whole form, as far as the room
    // on the screen allows; run when a dock is shown.
    void makeRoomForDocks(const QRect& room);
    // Several imports at once, files dropped on the window, keyboard moves.
    FileDialog ImportDialog{FileDialog::Mode::OpenMany};
    void importPicturesTriggered();
    // Imports each file as 导入图片 would and puts it with its top-left corner at, exactly.
    void dropFiles(const QStringList& files, QPoint at);
    // Moves the selected picture by exactly dx, dy.
    void nudgeSelected(int dx, int dy);
    // The import of 导入图片 after its dialog; the new picture, or none when the window went.
    // With unreadable, a file that cannot be read is added there instead of being told.
    // Nothing, with a message unless unreadable is given, once the layout holds all the pictures
    // it may.
    PlacedImage* importFile(const QString& path, QStringList* unreadable = nullptr);
    bool layoutFull() const;
    void showLayoutFull();

    // 工具 → 生成 MIDlet…: the saved game as a MIDlet suite, its JAR's size for the budget.
    void buildMidletTriggered();
    MidletChoice midletChoice_; // as last chosen, for the next build
    // 工具: sprite strips and JAR-ready pictures.
    FileDialog FolderDialog{FileDialog::Mode::Folder};
    void exportSpriteStripTriggered();
    void exportJarPicturesTriggered();
    // Test seam: receives the report instead of it being shown modally.
    std::function<void(QDialog& report)> jarReportShown;
    FileDialog LayoutOpenDialog{FileDialog::Mode::Open};
    FileDialog LayoutSaveDialog{FileDialog::Mode::Save};

    // Start-up and shared steps.
    void FormCreate();
    void FormShow();
    void ShowPositionLabels();
    void RefreshSelectionInfo();
    void SyncPositionSliders();
    void DrawScreenFrame();
    void DrawScreenTexts();

    // Phone screen area.
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Button1Click();

    // Import, selection and the position panel.
    void Button5Click();
    void imgMouseDown(PlacedImage& image) override;
    void imgMouseMove(PlacedImage& image, int x, int y) override;
    void ImgMouseUp(PlacedImage& image) override;
    void pointerReleased() override;
    void pressedAt(PlacedImage& image, QPoint at) override;
    // 编辑 → 精确放置: a press selects without moving, a drag keeps the grab point under the
    // pointer, and the selected picture is outlined. Off, every control is as designed.
    QAction* precisePlacementAction;
    void setPrecisePlacement(bool on);
    void ScrollBar3Change();
    void ScrollBar4Change();
    void Button4Click();
    void Button7Click();
    void Button6Click();
    void btn_removeImgClick();

    // Outputs.
    void Button2Click();
    void Button9Click();
    void Button3Click();
    void btn_SaveCodeClick();
    void Button8Click();
    void SaveScreenPicture(int left, int top, int right, int bottom);

    // Status line, links and notes.
    void Timer1Timer();
    void Label9MouseEnter();
    void Label9MouseLeave();
    void Label10MouseEnter();
    void Label10MouseLeave();
    void Label9Click();
    void Button10Click();

    // Layout projects.
    void newLayoutTriggered();
    void openLayoutTriggered();
    bool saveLayoutTriggered();
    bool saveLayoutAsTriggered();
    // Opens a project file, its pictures read again; a refused file changes nothing. Pictures
    // that cannot be read stay as 0x0 placeholders, listed in one message.
    bool openProject(const QString& path);
    bool saveProject(const QString& path);
    // After a crash or a kill: offers the layout that the ended program left behind.
    void offerRecovery();
    // Asks 保存 / 不保存 / 取消 when the layout has unsaved changes; false: stay as it is.
    bool maybeSaveChanges();
    QStringList recentProjects() const;

    // A phone screen size applied as 确定屏幕分辨率 applies the sliders.
    void applyHandsetSize(int width, int height);
    QStringList savedHandsetSizes() const;
    void addCurrentHandsetSize();
    // Selects a picture and shows it in the position panel without the sliders moving it.
    void selectWithoutMoving(PlacedImage& image);

    // The three outputs as their buttons save them, without dialogs.
    GbkResult coordinateFile() const { return document_->coordinateFile(); }
    GbkResult javaFile() { return document_->javaFile(); }
    QImage screenShot() const { return document_->snapshot(); }

protected:
    void showEvent(QShowEvent* event) override;
    // A change of language retranslates the menus (and the window's own texts).
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // DocumentView: what a step records of the window beside the layout.
    ViewStatePtr viewState(bool atStepStart) const override;
    void showViewState(const ViewState& state, bool screenChanged) override;
    void stepOpening() override;

    // The form's own texts in the language of now: the buttons, the group box, the title and
    // the undo and redo captions. The labels make their captions again themselves.
    void retranslate();
    void createControls();
    void connectHandlers();
    void createDocks();
    void createMenus();
    // Every menu's and action's caption in the language now installed, the dialogs' filters, and
    // the menus made from lists (actions/main_menus.cpp).
    void retranslateMenus();
    void connectDocument();
    void connectProject();
    // Binds the window, its picture widgets, the docks and the 编辑 menu to another screen, and
    // shows the controls as that screen last left them.
    void showScreen(LayoutDocument* screen);
    void bindHistory();
    void showHistoryTexts();
    void showScreensDockIfNeeded();
    void positionSliderChanged(QScrollBar* changed);
    void showNoSelection(QScrollBar* pressed = nullptr);
    void saveTextBox(QPlainTextEdit* box, const QString& filter, const char* extension);
    void noteSliders();
    void endDragStep();
    void updateTitle();
    void rememberRecent(const QString& path);
    void rebuildRecentMenu();
    void rebuildHandsetMenu();
    // Checks the 手机屏幕 entry of the size in use.
    void markHandsetSize();

    void layoutReplaced();
    // The files of a several-file import or a drop that could not be read, in one message.
    void showUnreadable(const QStringList& files);
    // One message for the pictures of an opened layout that show as placeholders, and why.
    void showPlaceholders(const ProjectRead& opened);
    // The controls as a fresh window shows them, for a new layout.
    void showStartUpControls();
    // caption: a text marked with QT_TR_NOOP, shown in the language of the read's time.
    PictureFileReader readerWithProgress(const char* caption);
    // Before an undo or redo of the design screen's history while a target shows it.
    void forgetDesignControls();
    // What only the design screen can do (import, remove, restack, its size) is disabled while a
    // target shows, rather than refused once done.
    void enableDesignCommands();
    // The selection commands enabled for what is selected, 隐藏 and 锁定 checked for the
    // primary picture.
    void enableSelectionCommands();
    // The screen size's sliders and captions of a view kept by viewState.
    void showSizeControls(const ViewState& state);
    // The pictures pasted shown in the position panel, or why none were.
    void showPasted(const PasteOutcome& outcome);

    // What the window's controls showed of a screen when it was left, to show it again.
    struct ScreenView {
        QPointer<LayoutDocument> document; // null once it is gone
        ViewStatePtr controls;
        QString coordinates; // Memo1
        QString code;        // txt_GameCanvasCode
        QSize screen;        // the layout's screen size then
        // An undo or redo changed the screen elsewhere: only its size controls still hold, and
        // only while the size is the same.
        bool stale = false;
    };
    GameProject* project_;
    LayoutDocument* document_; // the current screen
    std::map<const LayoutDocument*, ScreenView> screenViews_;
    QPointer<QUndoStack> boundHistory_; // the history the 编辑 menu undoes
    int shownScreenCount_ = 1;
    QScrollArea* scrollArea_;
    QWidget* content_;
    std::unique_ptr<PictureLayer> pictures_;
    std::unique_ptr<TargetView> targetView_; // the target shown, if one is
    bool dragging_ = false;
    bool dragStep_ = false; // a press on a picture opened a step, its release ends it
    bool shown_ = false;
    bool linkDoubleClicked_ = false;
    int pointerX_ = 0;
    int pointerY_ = 0;
    std::array<int, 4> notedSliders_{};
    bool precisePlacement_ = false;
    QPoint grabbedAt_; // where the pressed picture was grabbed, in its own coordinates

public:
    // 工具 → 导入机型库…
    // Imports a device database folder, tells what came of it and, once it is read, keeps the
    // folder in the settings.
    void importDeviceDatabaseTriggered();
    // The handsets of the database in the settings' folder: read once and kept, read again when
    // the folder changes; none without a folder or when the folder is refused.
    std::vector<Handset> importedHandsets();
    // The same without waiting: what was read so far, and a read of the kept folder started on
    // the pool when it is not read yet, after which the 机型 dock is refreshed.
    std::vector<Handset> importedHandsetsRead();
    // 添加我的机型…: a phone the user describes, kept in the settings (one of the same name
    // replaced) and offered by the 机型 dock.
    void addOwnHandsetTriggered();
    void addOwnHandset(const Handset& handset);
    std::vector<Handset> ownHandsets() const;
    // Test seam: answers instead of the dialog being shown; none cancels.
    std::function<std::optional<Handset>()> ownHandsetAsked;

private:
    bool placeKept_ = false; // the window took its size and place from the settings
    QString importedFolder_; // the folder importedHandsets_ was read from; empty: none yet
    std::vector<Handset> importedHandsets_;
    QString readingFolder_; // the folder read on the pool now; empty: none
};

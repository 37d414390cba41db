#pragma once

#include "code_generator.h"
#include "file_dialog.h"
#include "gbk.h"
#include "layout_state.h"
#include "layout_step.h"
#include "picture_control.h"
#include "picture_facts.h"
#include "picture_layer.h"
#include "project_document.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class BudgetDock;
class LayersDock;
class PictureReadJob;
class PictureWatch;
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
class RecoveryStore;
class ScreenImage;

// The designer's one window. Controls keep the names of the window's layout; each handler is
// named after its control and event.
class TForm1 : public QMainWindow, public PictureEvents, public StepTarget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The surface in whose unscrolled coordinates every control and picture stands.
    QWidget* content() const { return content_; }
    const LayoutState& layout() const { return layout_; }
    PictureControl* controlOf(const PlacedImage* image) const;
    // Removed pictures kept decoded for undo.
    std::size_t keptPictures() const;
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

    FileDialog OpenDialog1{FileDialog::Mode::Open};
    FileDialog SaveDialog1{FileDialog::Mode::Save};
    QTimer* Timer1;

    // The menu bar's 文件 menu and the layout project it works on.
    QMenu* fileMenu;
    QAction* newLayoutAction;
    QAction* openLayoutAction;
    QAction* saveLayoutAction;
    QAction* saveLayoutAsAction;
    QMenu* recentMenu;
    QAction* quitAction;
    // 视图: phone screens and the budget dock.
    QMenu* viewMenu;
    QMenu* handsetMenu;
    BudgetDock* budgetDock;
    LayersDock* layersDock;
    // 编辑: undo and redo, and the stacking order of the selected picture.
    QMenu* editMenu;
    QUndoStack* history;
    QAction* undoAction;
    QAction* redoAction;
    void undoTriggered();
    void redoTriggered();
    // Each user action that changes the layout is one step of the history. The outermost
    // begin opens it, nested ones join it; the matching end records what changed.
    void beginStep(const QString& text, StepRun run = StepRun::None, std::uint64_t subject = 0);
    void endStep();
    void renameStep(const QString& text);
    void applyStep(const LayoutChange& change, LayoutChange::Side side,
                   const ControlsView& controls) override;
    void holdPictures(const std::vector<std::uint64_t>& ids, bool hold) override;
    // +1 one place up, -1 one down, +2 to the top, -2 to the bottom.
    void restackSelected(int step);
    // Keeps the docks' visibility and places for the next start.
    void saveDockState();
    // Several imports at once, files dropped on the window, keyboard moves.
    QAction* importPicturesAction;
    FileDialog ImportDialog{FileDialog::Mode::OpenMany};
    void importPicturesTriggered();
    // Imports each file as 导入图片 would and puts it with its top-left corner at, exactly.
    void dropFiles(const QStringList& files, QPoint at);
    // Moves the selected picture by exactly dx, dy.
    void nudgeSelected(int dx, int dy);
    // The import of 导入图片 after its dialog; the new picture, or none when the window went.
    PlacedImage* importFile(const QString& path);

    // 工具: sprite strips and JAR-ready pictures.
    QMenu* toolsMenu;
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
    const QString& projectPath() const { return projectPath_; }
    bool isModified() const;
    QStringList recentProjects() const;

    // A phone screen size applied as 确定屏幕分辨率 applies the sliders.
    void applyHandsetSize(int width, int height);
    QStringList savedHandsetSizes() const;
    void addCurrentHandsetSize();
    // Selects a picture and shows it in the position panel without the sliders moving it.
    void selectWithoutMoving(PlacedImage& image);

    // The three outputs as their buttons save them, without dialogs.
    GbkResult coordinateFile() const;
    GbkResult javaFile();
    QImage screenShot() const;

    // A project's document with its pictures read, for the window or for an export.
    struct OpenedProject {
        QString path;
        ProjectDocument document;
        std::vector<ShownPicture> pictures;
        QStringList unreadable; // the files of pictures that could not be read
    };
    void showProject(OpenedProject opened);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void positionSliderChanged(QScrollBar* changed);
    void showNoSelection(QScrollBar* pressed = nullptr);
    void saveTextBox(QPlainTextEdit* box, const QString& filter, const char* extension);
    void createMenus();
    void createHistory();
    // With noted, the sliders as the window last saw them: a slider's change handler runs
    // once the value has already changed.
    ControlsView controlsView(bool noted) const;
    void showControlsView(const ControlsView& controls, bool redrawScreen);
    void noteSliders();
    void endDragStep();
    void layoutChanged();
    void updateTitle();
    void rememberRecent(const QString& path);
    void rebuildRecentMenu();
    void markSaved();
    bool writeRecovery();
    void watchPictureFiles();
    void pictureFileChanged(const QString& path);
    void createViewMenu();
    void createToolsMenu();
    void createPlacement();
    void rebuildHandsetMenu();
    void refreshReport();
    ProjectDocument currentDocument(const std::string& folder) const;

    QScrollArea* scrollArea_;
    QWidget* content_;
    LayoutState layout_;
    GameCanvasGenerator generator_;
    std::unique_ptr<PictureLayer> pictures_;
    bool dragging_ = false;
    bool shown_ = false;
    bool linkDoubleClicked_ = false;
    int pointerX_ = 0;
    int pointerY_ = 0;
    bool screenTextsShown_ = false;

    QString projectPath_;
    struct OpenStep {
        int depth = 0;
        QString text;
        std::shared_ptr<const LayoutRecord> before;
        ControlsView controls;
        LayoutStep::Run run;
        unsigned long revision = 0; // at its start, or at a save made while it was open
        bool savedInside = false;
    };
    OpenStep step_;
    bool applyingStep_ = false;
    bool dragStep_ = false; // opened by a press on a picture, ended by its release
    // Where the last recorded step left the layout, while nothing has happened since.
    std::shared_ptr<const LayoutRecord> lastStepEnd_;
    unsigned long lastEndRevision_ = 0;
    ControlsView lastControlsEnd_;
    std::array<int, 4> notedSliders_{};
    bool unsavedRecovery_ = false; // restored from a recovery file: unsaved until saved
    std::unique_ptr<RecoveryStore> recovery_;
    QTimer* recoveryTimer_;
    PictureWatch* pictureWatch_;
    std::map<const PlacedImage*, std::unique_ptr<PictureReadJob>> rereads_;
    QSet<QString> reportedBroken_;
    bool budgetChanged_ = false; // the budget is saved with the layout
    PictureFactsCache facts_;
    QTimer* reportTimer_;
};

// Opens a step of the window's history for its lifetime; safe when the window goes first.
class StepScope {
public:
    StepScope(TForm1* form, const QString& text, StepRun run = StepRun::None,
              std::uint64_t subject = 0);
    ~StepScope();
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    QPointer<TForm1> form_;
};

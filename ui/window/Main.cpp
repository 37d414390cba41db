/*
 * Builds and wires the main window. The constructor puts a fixed-size content widget into a scroll
 * area and lays labels, sliders, buttons, memos and the screen image out at their designed
 * geometry. The target edge and picture layer are stacked over them, then controls, project and
 * document are connected before start-up settings run and captions are set. Order matters: the
 * edge is stacked under Button1, the picture layer needs the edge, and slider start values are set
 * before any handler is connected. The destructor takes the document from the docks and cuts every
 * connection before the picture layer and project go.
 */
#include "Main.h"

#include "budget_dock.h"
#include "canvas_dock.h"
#include "captions.h"
#include "dialog_title.h"
#include "graphic_label.h"
#include "layers_dock.h"
#include "maker_settings.h"
#include "message_box.h"
#include "naming.h"
#include "picture_layer.h"
#include "picture_reads.h"
#include "pointer_router.h"
#include "qt_text.h"
#include "screen_image.h"
#include "screens_dock.h"
#include "slider.h"
#include "start_state.h"
#include "target_edge.h"
#include "target_view.h"
#include "targets_dock.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// The designed client area reaches x = 1015 (Label10) and y = 705 (Button3).
constexpr QSize kContentSize(1015, 705);
// The designed outer size 994x734 less a usual frame and title bar.
constexpr QSize kClientSize(TForm1::kDesignedClientWidth, 696);

// Geometry is set before SetCaption, whose first call records the current width as the label's
// designed width.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const Caption& caption) {
    auto* label = new GraphicLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetCaption(label, caption);
    return label;
}

// Captioned by TForm1::retranslate.
QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // A button that is not auto-default does not become the default button when it takes the
    // focus.
    button->setAutoDefault(false);
    return button;
}

QScrollBar* MakeSlider(QWidget* parent, const char* name, QRect geometry, int maximum, int start) {
    auto* slider = new Slider(parent);
    slider->setObjectName(QLatin1String(name));
    slider->setGeometry(geometry);
    // Range, steps and start value are all set before connectHandlers, so this setValue runs no
    // change handler; single and page steps of 1 make each key press or track click move the value
    // by one.
    slider->setRange(0, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setValue(start);
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, QRect geometry) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setGeometry(geometry);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the memo instead of typing a tab, so the focus order set below runs through it.
    memo->setTabChangesFocus(true);
    return memo;
}

void SetLinkColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    // GraphicLabel paints its lines with WindowText, so this colours the caption.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    move(21, 0);
    // The client size is smaller than kContentSize, so the scroll area scrolls to reach the rest
    // of the content.
    resize(kClientSize);
    project_ = new GameProject(this);
    document_ = project_->current();
    document_->setView(this);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Not resizable: the content keeps its fixed size whatever the window's size.
    scrollArea_->setWidgetResizable(false);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("client"));
    content_->setFixedSize(kContentSize);
    content_->setAutoFillBackground(true);
    content_->setBackgroundRole(QPalette::Button);
    scrollArea_->setWidget(content_);
    setCentralWidget(scrollArea_);

    // Every control must exist by here: the target edge is stacked under Button1 and the picture
    // layer is given the edge.
    createControls();
    // Over every picture and under every windowed control.
    targetEdge = new TargetEdge(content_,
                                QSize(LayoutState::kMaxScreenWidth, LayoutState::kMaxScreenHeight));
    targetEdge->stackUnder(Button1);
    pictures_ = std::make_unique<PictureLayer>(content_, targetEdge, this, *document_);
    connectHandlers();
    new PointerRouter(content_, this);
    createDocks();
    createMenus();
    connectProject();
    connectDocument();
    // Sets the layout's screen to its largest size; the history is cleared only after this.
    FormCreate();
    document_->history()->clear(); // what start-up drew is no step
    // Records the sliders' start values as the values the first step starts from.
    noteSliders();
    // The project becomes interactive only once start-up is done.
    project_->setInteractive(true);
    // Captions the buttons, which MakeButton leaves blank.
    retranslate();
}

TForm1::~TForm1() {
    // The document goes while the window and its views are whole; none of them hears it go.
    budgetDock->setDocument(nullptr);
    layersDock->setDocument(nullptr);
    canvasDock->setDocument(nullptr);
    screensDock->setProject(nullptr);
    targetsDock->setProject(nullptr);
    // With these connections cut, a signal sent while the project or document is torn down reaches
    // no slot of this window.
    disconnect(project_, nullptr, this, nullptr);
    disconnect(document_, nullptr, this, nullptr);
    document_->setView(nullptr);
    // The picture layer was given *document_, and goes before project_ is deleted.
    pictures_.reset();
    delete project_;
}

void TForm1::createControls() {
    QWidget* c = content_;
    Label1 = MakeLabel(c, "Label1", {16, 608, 95, 13}, StartWidthCaption());
    Label2 = MakeLabel(c, "Label2", {16, 656, 95, 13}, StartHeightCaption());
    // The trailing blanks are left out by InkWidth, so they never widen the label past its
    // designed 87 pixels.
    Label5 =
        MakeLabel(c, "Label5", {600, 640, 87, 13}, FormCaption(QT_TR_NOOP("鼠标位置 ：        ")));
    screenImg = new ScreenImage(c, *document_);
    screenImg->setObjectName(QStringLiteral("screenImg"));
    // The 800x600 screen area sits at the content's top-left corner.
    screenImg->setGeometry(0, 0, 800, 600);
    Label6 = MakeLabel(c, "Label6", {800, 640, 99, 13}, StartLoadedCaption());
    Label7 = MakeLabel(c, "Label7", {800, 664, 96, 13}, StartIndexCaption());
    Label9 =
        MakeLabel(c, "Label9", {808, 499, 157, 13},
                  FormCaption(QT_TR_NOOP("由%1出品      "), {QLatin1String(maker::kWebAddress)}));
    Label10 = MakeLabel(c, "Label10", {808, 519, 207, 26},
                        FormCaption(QT_TR_NOOP("欢迎提出意见\nEmail: %1                    "),
                                    {QLatin1String(maker::kEmail)}));
    for (QLabel* link : {Label9, Label10}) {
        SetLinkColour(link, QColor(0, 0, 255));
        // The window filters the events of both link labels.
        link->installEventFilter(this);
    }
    // A plain caption: it is not translated and stays as it is on a language change.
    Label11 = MakeLabel(c, "Label11", {816, 40, 70, 13}, QStringLiteral("GameCanvas  "));

    Button1 = MakeButton(c, "Button1", {216, 616, 185, 25});
    // The width slider runs 0 to 800 and the height slider 0 to 600, matching the 800x600 screen
    // area; the X and Y sliders below use the same ranges.
    ScrollBar1 = MakeSlider(c, "ScrollBar1", {16, 624, 185, 17}, 800, kStartWidthSlider);
    ScrollBar2 = MakeSlider(c, "ScrollBar2", {16, 672, 185, 17}, 600, kStartHeightSlider);
    Button2 = MakeButton(c, "Button2", {216, 648, 185, 25});
    Memo1 = MakeMemo(c, "Memo1", {408, 608, 185, 89});
    Button3 = MakeButton(c, "Button3", {216, 680, 185, 25});

    GroupBox2 = new QGroupBox(c);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(816, 360, 161, 137);
    // Geometry from here on is relative to the group box.
    Label3 = MakeLabel(GroupBox2, "Label3", {7, 16, 13, 13}, QStringLiteral("X  "));
    ScrollBar3 = MakeSlider(GroupBox2, "ScrollBar3", {3, 32, 146, 17}, 800, 0);
    Label4 = MakeLabel(GroupBox2, "Label4", {9, 56, 19, 13}, QStringLiteral("Y    "));
    ScrollBar4 = MakeSlider(GroupBox2, "ScrollBar4", {3, 72, 146, 17}, 600, 0);
    Button4 = MakeButton(GroupBox2, "Button4", {2, 104, 75, 25});
    Button7 = MakeButton(GroupBox2, "Button7", {81, 104, 75, 25});

    Button5 = MakeButton(c, "Button5", {600, 664, 89, 25});
    Edit1 = new QLineEdit(c);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(816, 608, 161, 21);
    Button6 = MakeButton(c, "Button6", {816, 576, 161, 25});
    Button8 = MakeButton(c, "Button8", {600, 608, 185, 25});
    Button9 = MakeButton(c, "Button9", {816, 8, 161, 25});
    txt_GameCanvasCode = MakeMemo(c, "txt_GameCanvasCode", {816, 56, 161, 265});
    btn_removeImg = MakeButton(c, "btn_removeImg", {696, 664, 97, 25});
    btn_SaveCode = MakeButton(c, "btn_SaveCode", {816, 328, 161, 25});
    Button10 = MakeButton(c, "Button10", {815, 545, 162, 25});

    QWidget* focusOrder[] = {Button1,
                             ScrollBar1,
                             ScrollBar2,
                             Button2,
                             Memo1,
                             Button3,
                             GroupBox2,
                             ScrollBar3,
                             ScrollBar4,
                             Button4,
                             Button7,
                             Button5,
                             Edit1,
                             Button6,
                             Button8,
                             Button9,
                             txt_GameCanvasCode,
                             btn_removeImg,
                             btn_SaveCode,
                             Button10};
    // Chains neighbours: 20 widgets give 19 calls, Button1 to ScrollBar1 first and btn_SaveCode to
    // Button10 last.
    for (std::size_t i = 1; i < std::size(focusOrder); ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Not started here; showEvent starts it on the first show.
    Timer1->setInterval(10);
}

void TForm1::connectHandlers() {
    // Each slider's handler is connected before its noteSliders connection, so Qt runs the handler
    // first.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm1::ScrollBar4Change);
    // After each handler: the value that the next step starts from.
    for (QScrollBar* slider : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4})
        connect(slider, &QScrollBar::valueChanged, this, &TForm1::noteSliders);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(btn_removeImg, &QPushButton::clicked, this, &TForm1::btn_removeImgClick);
    connect(btn_SaveCode, &QPushButton::clicked, this, &TForm1::btn_SaveCodeClick);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::connectProject() {
    connect(project_, &GameProject::modifiedChanged, this, &TForm1::updateTitle);
    connect(project_, &GameProject::pathChanged, this, &TForm1::updateTitle);
    connect(project_, &GameProject::currentChanged, this, [this](LayoutDocument* current) {
        // Another screen shows on the same target.
        const QString target = shownTarget();
        showScreen(current);
        if (!target.isEmpty())
            showTarget(target);
    });
    connect(project_, &GameProject::targetsChanged, this, [this] {
        // Nothing to do when no target view is open.
        if (!targetView_)
            return;
        // The open view's target is looked up by id in the changed list; when it is gone the view
        // gets an empty id, otherwise it is shown again from the new data.
        const ProjectTarget* target = project_->target(targetView_->target().id);
        if (!target)
            showTarget(QString());
        else
            showTarget(ToQString(target->id));
    });
    connect(project_, &GameProject::screensChanged, this, [this] {
        updateTitle();
        showScreensDockIfNeeded();
    });
    connect(project_, &GameProject::pictureUnreadable, this, [this](const QString& path) {
        // The title object stays alive across the ShowMessage call below.
        const DialogTitle title(tr("图片文件已改变"));
        ShowMessage(this, tr("图片文件已改变，但无法识别，仍显示原来的图片：%1").arg(path));
    });
    connect(project_, &GameProject::pictureOverCap, this, [this](const QString& path) {
        const DialogTitle title(tr("图片文件已改变"));
        ShowMessage(this,
                    tr("%1：图片文件已改变，仍显示原来的图片：%2").arg(DecodedCapPassed(), path));
    });
    connect(project_, &GameProject::recoveryUnwritable, this, [this](const QString& folder) {
        const DialogTitle title(tr("自动恢复"));
        ShowMessage(this, tr("无法写入恢复文件夹，自动恢复已停止：%1\n"
                             "程序意外结束时，未保存的修改将无法恢复。")
                              .arg(folder));
    });
    connect(project_, &GameProject::recoveryRefused, this, [this](const QString& why) {
        ShowMessage(this,
                    tr("恢复文件未更新：%1。\n程序意外结束时，只能恢复到此前的状态。").arg(why));
    });
}

void TForm1::connectDocument() {
    // A screen change only repaints the screen image.
    connect(document_, &LayoutDocument::screenChanged, this, [this] { screenImg->update(); });
    connect(document_, &LayoutDocument::replaced, this, &TForm1::layoutReplaced);
    connect(document_, &LayoutDocument::changed, this, &TForm1::markHandsetSize);
    // Not on every change: a drag's moves leave the commands as they are.
    connect(document_, &LayoutDocument::selectionChanged, this, &TForm1::enableSelectionCommands);
    // Connected after layoutReplaced, so on a replacement the layout is handled first and the
    // commands are enabled afterwards.
    connect(document_, &LayoutDocument::replaced, this, &TForm1::enableSelectionCommands);
    connect(document_, &LayoutDocument::pictureFlagsChanged, this,
            &TForm1::enableSelectionCommands);
    // What the docks do shows in the position panel as a selection there would.
    connect(document_, &LayoutDocument::pictureActivated, this,
            [this](PlacedImage* image) { selectWithoutMoving(*image); });
    connect(document_, &LayoutDocument::pictureRenamed, this, [this](PlacedImage* image) {
        // A rename refreshes the shown info only when the renamed picture is the selected one.
        if (layout().selectedImage() == image)
            RefreshSelectionInfo();
    });
    connect(document_, &LayoutDocument::picturePlaced, this, [this](PlacedImage* image) {
        // Likewise a placement is shown again through selectWithoutMoving only for the selected
        // picture.
        if (layout().selectedImage() == image)
            selectWithoutMoving(*image);
    });
}

void TForm1::showStartUpControls() {
    QScrollBar* const sliders[] = {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4};
    const int starts[] = {kStartWidthSlider, kStartHeightSlider, 0, 0};
    for (std::size_t i = 0; i < std::size(sliders); ++i) {
        // The layout is already the new one; the change handlers would move it.
        const QSignalBlocker blocker(sliders[i]);
        sliders[i]->setValue(starts[i]);
    }
    // Blocking also skipped the noteSliders connections, so the start values are noted here by
    // hand.
    noteSliders();
    // Every label goes back to its start caption, and the X and Y labels lose any position they
    // showed.
    SetCaption(Label1, StartWidthCaption());
    SetCaption(Label2, StartHeightCaption());
    SetCaption(Label3, QStringLiteral("X  "));
    SetCaption(Label4, QStringLiteral("Y    "));
    SetCaption(Label6, StartLoadedCaption());
    SetCaption(Label7, StartIndexCaption());
    Edit1->clear();
}

void TForm1::FormCreate() {
    dragging_ = false;
    // Start-up has no selection.
    document_->layout().select(nullptr);
    // The screen starts at LayoutState's largest size.
    document_->layout().setScreenSize(LayoutState::kMaxScreenWidth, LayoutState::kMaxScreenHeight);
    // Pairs of description and pattern separated by "|", one pair for each of four picture
    // formats.
    OpenDialog1.Filter = QStringLiteral("*.png|*.png|*.jpg|*.jpg|*.gif|*.gif|*.bmp|*.bmp");
    OpenDialog1.FilterIndex = 1;
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later shows, as after the window is hidden and shown again, skip start-up; FormShow runs and
    // the timer starts on the first show only.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
    Timer1->start();
}

PictureControl* TForm1::controlOf(const PlacedImage* image) const {
    return pictures_->controlOf(image);
}

void TForm1::ShowPositionLabels() {
    const PlacedImage* selected = document_->layout().selectedImage();
    // Without a selection the labels keep what they showed.
    if (!selected)
        return;
    // A picture at Left 120 reads "X 120   "; InkWidth does not measure the trailing blanks.
    SetCaption(Label3,
               QStringLiteral("X ") + QString::number(selected->Left()) + QStringLiteral("   "));
    SetCaption(Label4,
               QStringLiteral("Y ") + QString::number(selected->Top()) + QStringLiteral("   "));
}

void TForm1::RefreshSelectionInfo() {
    const PlacedImage* selected = document_->layout().selectedImage();
    if (!selected)
        return;
    // The loaded count and the selected picture's tag replace the start captions.
    SetCaption(Label6, LoadedCaption(document_->layout().loadedCount()));
    SetCaption(Label7, IndexCaption(selected->Tag()));
    // The hint is trimmed before it is shown.
    Edit1->setText(ToQString(Trim(selected->Hint())));
}

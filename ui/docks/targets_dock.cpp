/*
 * Shows and edits a project's targets in four tabs: the grid of screens side by side, the target
 * table with a handset search to add from, the current screen's pictures placed on the chosen
 * target, and the checks. Edits go to the project, through setTargets with an undo text, or to the
 * current screen's placing and picture files. The project's signals then bring refresh, which
 * fills the tabs again from the project. While the dock fills its tables itself, showing_ is set,
 * so the edit and selection handlers ignore what that filling causes. The contents are made
 * lazily: before that only chosen_ is kept, and fillContents fills everything once.
 * GameProject::changed goes through refreshTimer_, so a burst of changes costs one refresh.
 */
#include "targets_dock.h"

#include "builtin_handsets.h"
#include "game_project.h"
#include "handset_catalog.h"
#include "handset_values.h"
#include "layout_document.h"
#include "list_history.h"
#include "picture_reads.h"
#include "preprocessor_symbols.h"
#include "qt_text.h"
#include "target_checks.h"
#include "target_grid.h"
#include "target_pictures.h"
#include "target_render.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <optional>

namespace {

constexpr int kRefreshMs = 100;

QString SizeText(int width, int height) {
    return QString::number(width) + U(u8"×") + QString::number(height);
}

// An unknown size shows as "-".
QString SizeText(const std::optional<PixelSize>& size) {
    return size ? SizeText(size->width, size->height) : QStringLiteral("-");
}

QString UsedSizeText(ProjectTarget::Size size) {
    // FullCanvas, and any value not named in the switch, falls through to the last return.
    switch (size) {
    case ProjectTarget::Size::Canvas:
        return U(u8"画布");
    case ProjectTarget::Size::Screen:
        return U(u8"屏幕");
    case ProjectTarget::Size::FullCanvas:
        break;
    }
    return U(u8"全屏画布");
}

QString BytesText(const std::optional<std::uint64_t>& bytes) {
    return bytes ? QString::number(*bytes) : QStringLiteral("-");
}

QString AnchorText(const PictureAnchors& anchors) {
    // Each axis's value indexes a four-word table; value n names the nth word.
    static const char8_t* across[] = {u8"左", u8"居中", u8"右", u8"按比例"};
    static const char8_t* down[] = {u8"上", u8"居中", u8"下", u8"按比例"};
    return U(u8"锚点 ") + U(across[int(anchors.x)]) + QStringLiteral("/") + U(down[int(anchors.y)]);
}

QTableWidgetItem* Cell(const QString& text, bool editable = false) {
    // Read-only unless asked otherwise; only the symbol and X/Y cells are made editable.
    auto* item = new QTableWidgetItem(text);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QTableWidget* Table(QWidget* parent, const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

bool IsHistoryKey(const QKeyEvent* key) {
    // Ctrl+Y counts as redo even where the platform's redo key is another.
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

// The tiles side by side scroll sideways with Shift and the wheel, and with the wheel alone
// when there is nothing to scroll down to: a row of wide tiles is otherwise out of reach of
// the wheel.
class TileScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void wheelEvent(QWheelEvent* event) override {
        const QPoint delta = event->angleDelta();
        // Sideways either with Shift or when there is no vertical room. A wheel event that is
        // already sideways, or has no vertical turn, goes through unchanged.
        const bool sideways = (event->modifiers() & Qt::ShiftModifier) ||
                              verticalScrollBar()->maximum() == verticalScrollBar()->minimum();
        if (!sideways || delta.x() != 0 || delta.y() == 0) {
            QScrollArea::wheelEvent(event);
            return;
        }
        // The vertical turn is moved onto x, pixel delta included, and Shift is taken off before
        // the event goes to the horizontal scroll bar.
        QWheelEvent turned(event->position(), event->globalPosition(),
                           QPoint(event->pixelDelta().y(), 0), QPoint(delta.y(), 0),
                           event->buttons(), event->modifiers() & ~Qt::ShiftModifier,
                           event->phase(), event->inverted(), event->source());
        QCoreApplication::sendEvent(horizontalScrollBar(), &turned);
        // The scroll bar's acceptance is passed back, so an event it ignored can still go to the
        // parent.
        event->setAccepted(turned.isAccepted());
    }
};

} // namespace

TargetsDock::TargetsDock(QWidget* parent) : LazyDock(U(u8"机型"), parent) {
    setObjectName(QStringLiteral("targetsDock"));
    toggleViewAction()->setText(U(u8"目标机型"));
    // The list's history keys work before the dock is first shown, as its menu of verbs does.
    const ListHistoryActions history = MakeListHistoryActions(
        this, [this] { return project_ ? project_->screenHistory() : nullptr; },
        [this] { say({}); });
    undoAction = history.undo;
    redoAction = history.redo;
    // With no project yet, this leaves both actions disabled.
    showHistory();
    pictureFileDialog.Filter = U(u8"所有图片|*.png *.jpg *.jpeg *.gif *.bmp *.ico *.wmf *.emf|"
                                 u8"所有文件|*");
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(kRefreshMs);
    // Single-shot, so refreshLater calls within kRefreshMs give one refresh.
    connect(refreshTimer_, &QTimer::timeout, this, &TargetsDock::refresh);
}

QWidget* TargetsDock::makeContents() {
    // The tab order matters: showChecks renames tab 3, which must be the checks tab.
    auto* tabPages = new QTabWidget(this);
    tabs = tabPages;

    auto* side = new QWidget(tabPages);
    auto* sideLayout = new QVBoxLayout(side);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(new QLabel(U(u8"放大"), side));
    auto* zoom = new QSpinBox(side);
    zoom->setRange(1, 4);
    zoom->setSuffix(U(u8"×"));
    zoomRow->addWidget(zoom);
    zoomRow->addStretch();
    sideLayout->addLayout(zoomRow);
    zoomBox = zoom;
    auto* scroll = new TileScroll(side);
    scroll->setWidgetResizable(true);
    auto* tiles = new TargetGrid(scroll);
    scroll->setWidget(tiles);
    sideLayout->addWidget(scroll, 1);
    gridScroll = scroll;
    grid = tiles;
    tabPages->addTab(side, U(u8"并排"));

    auto* chosen = new QWidget(tabPages);
    auto* chosenLayout = new QVBoxLayout(chosen);
    QTableWidget* targets = Table(chosen, {U(u8"机型"), U(u8"尺寸"), U(u8"用的尺寸"),
                                           U(u8"预处理符号"), U(u8"JAR 上限"), U(u8"堆")});
    targetTable = targets;
    chosenLayout->addWidget(targets, 2);
    // Two short rows rather than one long one: the dock stays usable at kNarrowWidth.
    auto* viewButtons = new QHBoxLayout;
    auto* show = new QPushButton(U(u8"在窗口中显示"), chosen);
    auto* design = new QPushButton(U(u8"设计屏幕"), chosen);
    viewButtons->addWidget(show);
    viewButtons->addWidget(design);
    viewButtons->addStretch(1);
    chosenLayout->addLayout(viewButtons);
    showButton = show;
    designButton = design;
    auto* remove = new QPushButton(U(u8"删除"), chosen);
    removeButton = remove;
    const ListHistoryRow listButtons =
        MakeListHistoryRow(chosen, remove, ListHistoryActions{undoAction, redoAction});
    undoButton = listButtons.undoButton;
    redoButton = listButtons.redoButton;
    chosenLayout->addLayout(listButtons.layout);
    auto* said = new QLabel(chosen);
    said->setStyleSheet(QStringLiteral("color: red"));
    said->setWordWrap(true);
    said->hide();
    chosenLayout->addWidget(said);
    message = said;
    auto* search = new QLineEdit(chosen);
    search->setPlaceholderText(U(u8"搜索机型名或尺寸，如 Nokia 176x208"));
    search->setClearButtonEnabled(true);
    chosenLayout->addWidget(search);
    searchEdit = search;
    auto* handsets = new QListWidget(chosen);
    handsets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chosenLayout->addWidget(handsets, 3);
    handsetList = handsets;
    auto* addRow = new QHBoxLayout;
    auto* size = new QComboBox(chosen);
    // addChosenHandsets casts this list's index straight to ProjectTarget::Size, so the items must
    // stay in the enum's order.
    size->addItems({U(u8"全屏画布"), U(u8"画布"), U(u8"屏幕")});
    addRow->addWidget(size);
    sizeChoice = size;
    auto* add = new QPushButton(U(u8"添加为目标机型"), chosen);
    addRow->addWidget(add);
    addRow->addStretch(1);
    chosenLayout->addLayout(addRow);
    addButton = add;
    auto* ownRow = new QHBoxLayout;
    auto* own = new QPushButton(U(u8"添加我的机型…"), chosen);
    ownRow->addWidget(own);
    ownRow->addStretch(1);
    chosenLayout->addLayout(ownRow);
    ownHandsetButton = own;
    tabPages->addTab(chosen, U(u8"目标"));

    auto* places = new QWidget(tabPages);
    auto* placesLayout = new QVBoxLayout(places);
    auto* placeTargetRow = new QHBoxLayout;
    placeTargetRow->addWidget(new QLabel(U(u8"机型"), places));
    auto* placeChoice = new QComboBox(places);
    placeChoice->setObjectName(QStringLiteral("placeTarget"));
    // A long identifier does not widen the dock; the list opens as wide as it needs.
    placeChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    placeChoice->setMinimumContentsLength(12);
    placeChoice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    placeTargetRow->addWidget(placeChoice, 1);
    placesLayout->addLayout(placeTargetRow);
    placeTarget = placeChoice;
    QTableWidget* placeRows = Table(places, {U(u8"图片"), QStringLiteral("X"), QStringLiteral("Y"),
                                             U(u8"来自"), U(u8"图片文件")});
    placesLayout->addWidget(placeRows);
    placeTable = placeRows;
    auto* clearPlace = new QPushButton(U(u8"清除指定位置"), places);
    placesLayout->addWidget(clearPlace);
    clearPlaceButton = clearPlace;
    // A file made for the target's size, as per-size resource folders hold them.
    auto* fileRow = new QHBoxLayout;
    auto* pictureFile = new QPushButton(U(u8"指定图片文件…"), places);
    auto* clearPictureFile = new QPushButton(U(u8"清除指定图片"), places);
    fileRow->addWidget(pictureFile);
    fileRow->addWidget(clearPictureFile);
    placesLayout->addLayout(fileRow);
    pictureFileButton = pictureFile;
    clearPictureFileButton = clearPictureFile;
    tabPages->addTab(places, U(u8"位置"));

    QTableWidget* checkRows = Table(tabPages, {U(u8"机型"), U(u8"名称"), U(u8"原因")});
    checkRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabPages->addTab(checkRows, U(u8"检查"));
    checkTable = checkRows;
    // Coverage lines are only computed while the checks tab is shown, so showing it asks for a
    // refresh, but only when there is a database to cover.
    connect(tabPages, &QTabWidget::currentChanged, this, [this, tabPages, checkRows](int) {
        if (tabPages->currentWidget() == checkRows && !database_.empty())
            refreshLater();
    });

    connect(zoom, &QSpinBox::valueChanged, tiles, &TargetGrid::setZoom);
    connect(tiles, &TargetGrid::targetClicked, this, &TargetsDock::chooseTarget);
    connect(tiles, &TargetGrid::targetDoubleClicked, this, [this](const QString& id) {
        chooseTarget(id);
        emit showTargetRequested(id);
    });
    connect(search, &QLineEdit::textChanged, this, &TargetsDock::showHandsets);
    connect(handsets, &QListWidget::itemDoubleClicked, this, &TargetsDock::addChosenHandsets);
    connect(add, &QPushButton::clicked, this, &TargetsDock::addChosenHandsets);
    connect(remove, &QPushButton::clicked, this, &TargetsDock::removeChosenTarget);
    connect(own, &QPushButton::clicked, this, &TargetsDock::ownHandsetRequested);
    // Show asks for the chosen target's window; design asks with an empty identifier.
    connect(show, &QPushButton::clicked, this, [this] { emit showTargetRequested(chosen_); });
    connect(design, &QPushButton::clicked, this, [this] { emit showTargetRequested(QString()); });
    connect(targets, &QTableWidget::itemChanged, this, &TargetsDock::targetEdited);
    // Ignored while the dock fills the table, so selecting a row from code does not choose again.
    connect(targets, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!showing_ && project_ && row >= 0 && row < int(project_->targets().size()))
            chooseTarget(ToQString(project_->targets()[std::size_t(row)].id));
    });
    connect(placeRows, &QTableWidget::itemChanged, this, &TargetsDock::placeEdited);
    // activated comes only from the user, unlike currentIndexChanged, which showPlaceTargets would
    // set off.
    connect(placeChoice, &QComboBox::activated, this,
            [this, placeChoice](int index) { chooseTarget(placeChoice->itemText(index)); });
    connect(checkRows, &QTableWidget::cellDoubleClicked, this, &TargetsDock::checkActivated);
    // A list that is not editable takes any key as the start of an entry's name.
    for (QComboBox* box : {size, placeChoice})
        box->installEventFilter(this);
    connect(clearPlace, &QPushButton::clicked, this, &TargetsDock::clearChosenPlace);
    connect(pictureFile, &QPushButton::clicked, this, &TargetsDock::choosePictureFile);
    connect(clearPictureFile, &QPushButton::clicked, this, &TargetsDock::clearChosenPictureFiles);
    return tabPages;
}

void TargetsDock::fillContents() {
    // The document is set before refresh, so showTargets's setTargets draws the tiles with the
    // current screen.
    grid->setDocument(screen_);
    showHandsets();
    refresh();
}

void TargetsDock::setProject(GameProject* project) {
    if (project_) {
        // Connections to both the old project and its history are removed, so an old stack cannot
        // change these actions.
        disconnect(project_, nullptr, this, nullptr);
        disconnect(project_->screenHistory(), nullptr, this, nullptr);
    }
    project_ = project;
    if (project_) {
        QUndoStack* history = project_->screenHistory();
        for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
            connect(history, signal, this, &TargetsDock::showHistory);
        for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
            connect(history, signal, this, &TargetsDock::showHistory);
        connect(project_, &GameProject::targetsChanged, this, &TargetsDock::refresh);
        connect(project_, &GameProject::currentChanged, this, &TargetsDock::currentScreenChanged);
        connect(project_, &GameProject::changed, this, &TargetsDock::refreshLater);
    }
    // Takes the new project's current screen and refreshes everything; a null project empties the
    // tabs.
    currentScreenChanged();
    showHistory();
}

void TargetsDock::showHistory() {
    ShowListHistory(project_ ? project_->screenHistory() : nullptr, undoAction, redoAction);
}

bool TargetsDock::event(QEvent* event) {
    // Inside the dock the history keys are the list's, not the window's: the dock claims them
    // before the window's shortcuts see them, unless the focused field keeps them for its text.
    if (event->type() == QEvent::ShortcutOverride && IsHistoryKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return LazyDock::event(event);
}

void TargetsDock::keyPressEvent(QKeyEvent* event) {
    if (!IsHistoryKey(event)) {
        QDockWidget::keyPressEvent(event);
        return;
    }
    // Undo goes to undoAction; any other history key is a redo. The key is taken even when the
    // action is disabled, so the window never acts on it.
    QAction* action = event->matches(QKeySequence::Undo) ? undoAction : redoAction;
    if (action->isEnabled())
        action->trigger();
    event->accept();
}

bool TargetsDock::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && IsHistoryKey(static_cast<QKeyEvent*>(event))) {
        // The combo boxes pass history keys here, so they drive the list's history instead of
        // searching their items.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

void TargetsDock::setCatalog(std::vector<Handset> catalog) {
    // The search is rebuilt over the moved catalogue, and listed_ holds indices into catalog_, so
    // the list is filled again at once.
    catalog_ = std::move(catalog);
    search_ = HandsetSearch(catalog_);
    showHandsets();
}

QString TargetsDock::chosenTarget() const {
    return chosen_;
}

void TargetsDock::chooseTarget(const QString& id) {
    // An identifier that is not one of the project's targets, or no project, leaves nothing
    // chosen.
    chosen_ = project_ && project_->target(ToUtf8(id)) ? id : QString();
    if (!contentsMade())
        return;
    grid->setChosen(chosen_);
    // selectRow would otherwise set off currentCellChanged, and with it another chooseTarget.
    showing_ = true;
    showPlaceTargets();
    for (int row = 0; row < targetTable->rowCount(); ++row)
        if (targetTable->item(row, kId)->text() == chosen_)
            targetTable->selectRow(row);
    showing_ = false;
    showPlaces();
}

void TargetsDock::showPlaceTargets() {
    const std::vector<ProjectTarget> none;
    const std::vector<ProjectTarget>& targets = project_ ? project_->targets() : none;
    QStringList ids;
    for (const ProjectTarget& target : targets)
        ids << ToQString(target.id);
    QStringList listed;
    for (int i = 0; i < placeTarget->count(); ++i)
        listed << placeTarget->itemText(i);
    // The items are replaced only when the identifiers differ, so an unchanged list keeps its
    // state; indexOf gives -1 for no choice, which shows the placeholder.
    if (listed != ids) {
        placeTarget->clear();
        placeTarget->addItems(ids);
    }
    placeTarget->setCurrentIndex(static_cast<int>(ids.indexOf(chosen_)));
    placeTarget->setEnabled(!ids.isEmpty());
    placeTarget->setPlaceholderText(U(u8"没有目标机型"));
}

void TargetsDock::checkActivated(int row) {
    // Rows past checks_ are the "more" line and the coverage lines, which lead nowhere.
    if (!project_ || row < 0 || row >= int(checks_.size()))
        return;
    const TargetCheckItem item = checks_[std::size_t(row)];
    const QString target = ToQString(item.target);
    const ProjectTarget* shown = project_->target(item.target);
    if (!shown)
        return;
    // The picture of that name, on the current screen first; one off the target's screen
    // before one that is not, as the checks mostly name those.
    int screenIndex = -1;
    int pictureIndex = -1;
    bool offScreen = false;
    const int current = project_->currentIndex();
    for (int n = 0; n < project_->count() && !offScreen; ++n) {
        // The screens are searched starting from the current one and wrapping: with three screens
        // and screen 1 current, the order is 1, 2, 0.
        const int i = (current + n) % project_->count();
        const LayoutState& layout = project_->screen(i)->layout();
        const TargetPlacement placement =
            PlaceLayoutOnTarget(layout, project_->screen(i)->pictures(), *shown);
        for (std::size_t p = 0; p < layout.images().size(); ++p) {
            if (layout.images()[p]->Hint() != item.name)
                continue;
            // binary_search relies on placement.offScreen being in ascending order.
            const bool off =
                std::binary_search(placement.offScreen.begin(), placement.offScreen.end(), p);
            // The first match is kept unless a later one is off the screen; the first off-screen
            // match ends both loops.
            if (screenIndex < 0 || (off && !offScreen)) {
                screenIndex = i;
                pictureIndex = static_cast<int>(p);
                offScreen = off;
            }
            if (offScreen)
                break;
        }
    }
    // The screen is switched before the target is chosen and the requests go out.
    if (screenIndex >= 0 && screenIndex != current)
        project_->setCurrent(screenIndex);
    chooseTarget(target);
    emit showTargetRequested(target);
    if (pictureIndex >= 0)
        emit pictureRequested(pictureIndex);
}

void TargetsDock::currentScreenChanged() {
    screen_ = project_ ? project_->current() : nullptr;
    if (contentsMade())
        grid->setDocument(screen_);
    refresh();
}

void TargetsDock::refreshLater() {
    // A running timer is not restarted, so the refresh comes at most kRefreshMs after the first
    // change.
    if (!refreshTimer_->isActive())
        refreshTimer_->start();
}

void TargetsDock::refresh() {
    // A refresh called directly also cancels the pending one, which would only repeat it.
    refreshTimer_->stop();
    // currentScreenChanged sets screen_ to the current screen and calls refresh again, which then
    // gets past this test.
    if (project_ && screen_ != project_->current()) {
        currentScreenChanged();
        return;
    }
    // Before the first show only the choice is kept; the show fills the tabs.
    if (contentsMade())
        showTargets();
    // A chosen target that is gone falls back to the first target, or to none.
    if (!project_ || !project_->target(ToUtf8(chosen_)))
        chosen_ = project_ && !project_->targets().empty()
                      ? ToQString(project_->targets().front().id)
                      : QString();
    if (!contentsMade())
        return;
    grid->setChosen(chosen_);
    showing_ = true;
    showPlaceTargets();
    showing_ = false;
    showPlaces();
    showChecks();
}

void TargetsDock::showHandsets() {
    // A list of a million rows takes seconds to fill: past this many, typing narrows it down.
    constexpr std::size_t kListedAtMost = 2000;
    if (!contentsMade())
        return;
    handsetList->clear();
    std::size_t total = 0;
    // total gets every match; listed_ keeps at most kListedAtMost indices into catalog_.
    listed_ = search_.matches(ToUtf8(searchEdit->text()), kListedAtMost, total);
    for (const std::size_t i : listed_) {
        const Handset& handset = catalog_[i];
        const std::string note = FromVariablesNote(handset.fromVariables);
        handsetList->addItem(
            ToQString(handset.id) + QStringLiteral("    ") + U(u8"全屏 ") +
            SizeText(handset.fullCanvas) + U(u8"  画布 ") + SizeText(handset.canvas) +
            U(u8"  屏幕 ") + SizeText(handset.screen) +
            (note.empty() ? QString() : U(u8"  （") + ToQString(note) + U(u8"）")));
    }
    if (total > listed_.size()) {
        auto* more = new QListWidgetItem(U(u8"…还有 ") + QString::number(total - listed_.size()) +
                                         U(u8" 个机型，输入更多字词可缩小范围"));
        // No flags, so the line cannot be selected, and addChosenHandsets only sees rows that have
        // an entry in listed_.
        more->setFlags(Qt::NoItemFlags);
        handsetList->addItem(more);
    }
}

void TargetsDock::showTargets() {
    // setItem sets off itemChanged, which targetEdited ignores while this is set.
    showing_ = true;
    const std::vector<ProjectTarget> none;
    const std::vector<ProjectTarget>& targets = project_ ? project_->targets() : none;
    targetTable->setRowCount(static_cast<int>(targets.size()));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const ProjectTarget& target = targets[i];
        const int row = static_cast<int>(i);
        targetTable->setItem(row, kId, Cell(ToQString(target.id)));
        targetTable->setItem(row, kSize, Cell(SizeText(target.width, target.height)));
        targetTable->setItem(row, kUsedSize, Cell(UsedSizeText(target.size)));
        // An empty symbol shows the default one, so the cell always shows the symbol in use.
        targetTable->setItem(
            row, kSymbol,
            Cell(ToQString(target.symbol.empty() ? DefaultTargetSymbol(target) : target.symbol),
                 true));
        targetTable->setItem(row, kJar, Cell(BytesText(target.jarBytes)));
        targetTable->setItem(row, kHeap, Cell(BytesText(target.heapBytes)));
        if (ToQString(target.id) == chosen_)
            targetTable->selectRow(row);
    }
    // setTargets returns early when the targets are unchanged, so refilling the table does not
    // redraw the tiles.
    grid->setTargets(targets);
    removeButton->setEnabled(!targets.empty());
    showButton->setEnabled(!targets.empty());
    showing_ = false;
}

void TargetsDock::showPlaces() {
    showing_ = true;
    const ProjectTarget* target = project_ ? project_->target(ToUtf8(chosen_)) : nullptr;
    const LayoutState* layout = screen_ ? &screen_->layout() : nullptr;
    const int rows = target && layout ? static_cast<int>(layout->images().size()) : 0;
    placeTable->setRowCount(rows);
    // Each row keeps its picture's id, so an edit finds the picture by id even if the layout
    // changed after the table was filled.
    placeIds_.assign(std::size_t(rows), 0);
    for (int row = 0; row < rows; ++row) {
        const PlacedImage& image = *layout->images()[std::size_t(row)];
        placeIds_[std::size_t(row)] = image.Id();
        // X and Y are where the picture ends up on the target, whether from its own place or from
        // its anchors.
        const PicturePlace place = PlaceImageOnTarget(*layout, screen_->pictures(), image, *target);
        const bool own = image.Placing().overrides.count(target->id) > 0;
        placeTable->setItem(row, kPicture, Cell(ToQString(image.Hint())));
        placeTable->setItem(row, kX, Cell(QString::number(place.x), true));
        placeTable->setItem(row, kY, Cell(QString::number(place.y), true));
        placeTable->setItem(row, kFrom,
                            Cell(own ? U(u8"指定位置") : AnchorText(image.Placing().anchors)));
        const std::string* file = image.Placing().fileOn(target->id);
        QTableWidgetItem* fileCell =
            Cell(file ? QFileInfo(ToQString(*file)).fileName() : QString());
        if (file) {
            fileCell->setToolTip(ToQString(*file));
            // A file the target cannot show turns red, and its tip gives the reason in place of
            // the path.
            if (const QString why = UnshownOnTarget(screen_->pictures(), image, target->id);
                !why.isEmpty()) {
                fileCell->setForeground(Qt::red);
                fileCell->setToolTip(why);
            }
        }
        placeTable->setItem(row, kFile, fileCell);
    }
    clearPlaceButton->setEnabled(rows > 0);
    pictureFileButton->setEnabled(rows > 0);
    clearPictureFileButton->setEnabled(rows > 0);
    showing_ = false;
}

void TargetsDock::showChecks() {
    std::vector<const LayoutDocument*> screens;
    if (project_)
        for (int i = 0; i < project_->count(); ++i)
            screens.push_back(project_->screen(i));
    // The table holds a bounded number of rows; --check lists every one. The check rows come
    // first, so a row below checks_.size() is the check a double-click goes to.
    struct Row {
        QString target, name, reason;
    };
    std::vector<Row> rows;
    // checks_ only gets the items that become rows, so checks_[i] is the check on table row i.
    checks_.clear();
    std::size_t problems = 0;
    std::size_t left = 0;
    std::optional<Row> coverage; // the last line, kept whatever goes before it
    // Once kMaxCheckRows rows are kept, later rows are only counted: with a limit of 3 and 5
    // problems, 3 rows are shown and a line tells of 2 more.
    const auto keep = [&rows, &left](Row row) {
        if (rows.size() < kMaxCheckRows)
            rows.push_back(std::move(row));
        else
            ++left;
    };
    // Made once and kept for every later call.
    static const std::vector<Handset> builtin = BuiltinHandsets();
    const KnownHandsets known{&database_, &builtin};
    if (project_) {
        EachOpenTargetCheck(
            screens, project_->targets(), facts_, known, [&](const TargetCheckItem& item) {
                ++problems;
                if (rows.size() < kMaxCheckRows)
                    checks_.push_back(item);
                keep({ToQString(item.target), ToQString(item.name), ToQString(item.reason)});
            });
        // What each phone of the database gets, while it is looked at.
        if (!database_.empty() && tabs->currentWidget() == checkTable)
            EachOpenCoverageLine(screens, project_->targets(), facts_, known, database_,
                                 [&](const std::string& line) {
                                     // A coverage line is tab-separated cells; missing cells read
                                     // as empty.
                                     const QStringList cells = ToQString(line).split(u'\t');
                                     Row row{cells.value(0), cells.value(1), cells.value(2)};
                                     // The line whose first cell is "fits" is held back and put
                                     // last, after the "more" line, so the limit never drops it.
                                     if (row.target == QLatin1String("fits"))
                                         coverage = std::move(row);
                                     else
                                         keep(std::move(row));
                                 });
    }
    if (left > 0)
        rows.push_back({QString(), QString(),
                        U(u8"…还有 ") + QString::number(left) + U(u8" 行，--check 列出全部")});
    if (coverage)
        rows.push_back(std::move(*coverage));
    checkTable->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        checkTable->setItem(row, kCheckTarget, Cell(rows[i].target));
        checkTable->setItem(row, kCheckName, Cell(rows[i].name));
        // A reason is often wider than the dock: the cell's tip holds it whole.
        QTableWidgetItem* reason = Cell(rows[i].reason);
        reason->setToolTip(reason->text());
        checkTable->setItem(row, kCheckReason, reason);
    }
    // The count covers every problem, those beyond the shown rows too.
    tabs->setTabText(3, problems == 0
                            ? U(u8"检查")
                            : U(u8"检查 (") + QString::number(problems) + QStringLiteral(")"));
}

void TargetsDock::setDatabase(std::vector<Handset> handsets) {
    database_ = std::move(handsets);
    // The database is used only by the checks, so they are refreshed later, not at once.
    refreshLater();
}

void TargetsDock::say(const QString& text) {
    if (!contentsMade())
        return; // nothing was said yet
    message->setText(text);
    message->setVisible(!text.isEmpty());
}

void TargetsDock::addChosenHandsets() {
    if (!project_)
        return;
    // The index maps to the size by the order of the items in sizeChoice.
    const auto size = static_cast<ProjectTarget::Size>(sizeChoice->currentIndex());
    std::vector<ProjectTarget> targets = project_->targets();
    QString problem;
    QString last;
    for (const QModelIndex& index : handsetList->selectionModel()->selectedRows()) {
        // Only listed rows can be selected, so each row has its catalogue index in listed_.
        const Handset& handset = catalog_.at(listed_.at(std::size_t(index.row())));
        const std::optional<ProjectTarget> target = TargetOfHandset(handset, size);
        // A handset without a known size is reported, but the other selected handsets are still
        // added; when several fail, only the last one is named.
        if (!target) {
            problem = U(u8"机型“") + ToQString(handset.id) +
                      U(u8"”没有已知的屏幕尺寸，不能作为目标机型。");
            continue;
        }
        // A handset that is already a target is skipped without a word.
        if (project_->target(target->id))
            continue;
        targets.push_back(*target);
        last = ToQString(target->id);
    }
    // A refusal from the project replaces the size message; an empty result clears the message.
    if (const QString refused = project_->setTargets(std::move(targets), U(u8"添加目标机型"));
        !refused.isEmpty())
        problem = refused;
    say(problem);
    // The last handset added becomes the chosen target.
    if (!last.isEmpty())
        chooseTarget(last);
}

void TargetsDock::removeChosenTarget() {
    if (!project_ || chosen_.isEmpty())
        return;
    std::vector<ProjectTarget> targets = project_->targets();
    std::erase_if(targets, [this](const ProjectTarget& t) { return ToQString(t.id) == chosen_; });
    // The empty text from a successful setTargets clears the message.
    say(project_->setTargets(std::move(targets), U(u8"删除目标机型 ") + chosen_));
}

void TargetsDock::targetEdited(QTableWidgetItem* item) {
    // Only the symbol column is editable; other columns, and changes made by the dock itself, are
    // ignored.
    if (showing_ || !project_ || item->column() != kSymbol)
        return;
    std::vector<ProjectTarget> targets = project_->targets();
    if (item->row() >= int(targets.size()))
        return;
    ProjectTarget& target = targets[std::size_t(item->row())];
    const QString symbol = item->text().trimmed();
    if (!symbol.isEmpty() && !IsPreprocessorSymbol(ToUtf8(symbol))) {
        say(U(u8"“") + symbol +
            U(u8"”不是预处理符号：以字母开头，其后只能有字母、数字和 _ - + . \ / ; :，"
              u8"也不能是 true 或 false。"));
        // Filling the table again puts back the symbol in use in place of the refused text.
        showTargets();
        return;
    }
    // Typing the default symbol, or clearing the cell, stores an empty symbol, so the target keeps
    // following its default.
    target.symbol = symbol.isEmpty() || ToUtf8(symbol) == DefaultTargetSymbol(target)
                        ? std::string()
                        : ToUtf8(symbol);
    say(project_->setTargets(std::move(targets), U(u8"修改预处理符号")));
    showTargets();
}

void TargetsDock::placeEdited(QTableWidgetItem* item) {
    if (showing_ || !screen_ || !project_ || (item->column() != kX && item->column() != kY))
        return;
    const ProjectTarget* target = project_->target(ToUtf8(chosen_));
    const LayoutState& layout = screen_->layout();
    // The row's picture, which may have gone since the table was filled.
    PlacedImage* image = item->row() < int(placeIds_.size())
                             ? layout.find(placeIds_[std::size_t(item->row())])
                             : nullptr;
    if (!target || !image)
        return;
    bool number = false;
    const int value = item->text().trimmed().toInt(&number);
    // ClampPosition leaves values inside its range unchanged, so a value it changes is out of
    // range and refused.
    if (!number || value != LayoutState::ClampPosition(value)) {
        say(U(u8"位置要是 -32768 到 32767 的整数。"));
        showPlaces();
        return;
    }
    PicturePlacing placing = image->Placing();
    // The override starts from the picture's current place on the target, so editing X also fixes
    // Y where it now is.
    PicturePlace place = PlaceImageOnTarget(layout, screen_->pictures(), *image, *target);
    (item->column() == kX ? place.x : place.y) = value;
    placing.overrides[target->id] = place;
    say({});
    screen_->setPicturePlacing(image, std::move(placing));
    showPlaces();
}

void TargetsDock::clearChosenPlace() {
    if (!screen_ || chosen_.isEmpty())
        return;
    const std::string id = ToUtf8(chosen_);
    const LayoutState& layout = screen_->layout();
    for (const QModelIndex& index : placeTable->selectionModel()->selectedRows()) {
        PlacedImage* image = index.row() < int(placeIds_.size())
                                 ? layout.find(placeIds_[std::size_t(index.row())])
                                 : nullptr;
        if (!image)
            continue;
        PicturePlacing placing = image->Placing();
        // erase returns 0 when the picture had no place of its own there, and then the screen is
        // not told.
        if (placing.overrides.erase(id))
            screen_->setPicturePlacing(image, std::move(placing));
    }
    showPlaces();
}

PlacedImage* TargetsDock::placeRowPicture(int row) const {
    if (!screen_ || row < 0 || row >= int(placeIds_.size()))
        return nullptr;
    return screen_->layout().find(placeIds_[std::size_t(row)]);
}

void TargetsDock::choosePictureFile() {
    const ProjectTarget* target = project_ ? project_->target(ToUtf8(chosen_)) : nullptr;
    // The row's picture, which may have gone while the dialog was open: looked up after it.
    const int row = placeTable->currentRow();
    // The row is checked before the dialog opens, so no file is asked for when there is no
    // picture.
    if (!target || !placeRowPicture(row)) {
        say(U(u8"请先在表中选定一张图片。"));
        return;
    }
    const std::string id = target->id;
    // Kept so that a change of screen while the dialog was open can be detected afterwards.
    const QPointer<LayoutDocument> screen = screen_;
    if (!pictureFileDialog.Execute(this) || pictureFileDialog.FileName.isEmpty())
        return;
    const QString path = QFileInfo(pictureFileDialog.FileName).absoluteFilePath();
    std::optional<std::vector<ShownPicture>> read = pictureReader_({path});
    // The picture is looked up again after the dialog; if it or the screen has gone, the file is
    // dropped without a word.
    PlacedImage* image = placeRowPicture(row);
    if (!read || read->empty() || !screen || screen != screen_ || !image)
        return;
    ShownPicture picture = std::move(read->front());
    if (!picture.ok) {
        say(U(u8"图片文件缺失或无法识别：") + path);
        return;
    }
    // A picture over the decoded cap is refused with the path, and the picture keeps its file.
    if (screen_->passesDecodedCap(picture, ToUtf8(path))) {
        say(DecodedCapPassed() + U(u8"，未指定：") + path);
        return;
    }
    say({});
    screen_->setPictureFileOnTarget(image, id, path, std::move(picture));
    showPlaces();
}

void TargetsDock::clearChosenPictureFiles() {
    if (!screen_ || chosen_.isEmpty())
        return;
    const std::string id = ToUtf8(chosen_);
    for (const QModelIndex& index : placeTable->selectionModel()->selectedRows())
        if (PlacedImage* image = placeRowPicture(index.row()); image && image->Placing().fileOn(id))
            screen_->setPictureFileOnTarget(image, id, QString());
    showPlaces();
}

/*
 * Shows a dock with two tabs. The budget page compares the game's JAR size and each screen's heap
 * with a chosen class of phones, and the checks page lists problems found in the pictures. The
 * contents are made lazily, and refreshes are queued through a zero-interval single-shot timer
 * that runs only while the dock is visible. Each refresh recomputes totals with ComputeGameBudget
 * over every screen of the document's project, or over the document alone. Choosing a phone class
 * writes it to the document and to every other screen, while settingBudget_ marks updates that
 * only show a stored budget so they are not written back.
 */
#include "budget_dock.h"

#include "captions.h"
#include "game_checks.h"
#include "game_project.h"
#include "layout_checks.h"
#include "layout_document.h"
#include "layout_report.h"
#include "qt_text.h"
#include "target_checks.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr std::uint64_t kKiB = 1024;

// One decimal, in units of 1024 bytes: 1536 bytes give "1.5 KB".
QString Kilobytes(std::uint64_t bytes) {
    return QString::number(static_cast<double>(bytes) / kKiB, 'f', 1) + QStringLiteral(" KB");
}

// Read-only tables that select whole rows, size their columns to the contents and stretch the last
// column.
QTableWidget* MakeTable(QWidget* parent, const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Sets a cell's text, making the cell only once: a drag refreshes the dock at every step.
void SetCell(QTableWidget* table, int row, int column, const QString& text) {
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem(text);
        table->setItem(row, column, item);
        return;
    }
    // Unchanged text is left alone, so a refresh does not change every cell again.
    if (item->text() != text)
        item->setText(text);
}

// The picture's hint names it when present; otherwise its file name without the folder.
QString PictureLabel(const PlacedImage& image) {
    return image.Hint().empty() ? QFileInfo(ToQString(image.Path())).fileName()
                                : ToQString(image.Hint());
}

} // namespace

BudgetDock::BudgetDock(QWidget* parent) : LazyDock(U(u8"资源预算"), parent) {
    setObjectName(QStringLiteral("budgetDock"));
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0); // a drag's many moves make one refresh
    connect(refreshTimer_, &QTimer::timeout, this, &BudgetDock::refresh);
    // Refreshes queued through refreshLater are skipped while the dock is hidden, so showing the
    // dock refreshes directly to catch up.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refresh();
    });
}

// Builds both tabs once, when first needed, and connects their widgets; the returned tab widget
// becomes the dock's contents.
QWidget* BudgetDock::makeContents() {
    auto* tabPages = new QTabWidget(this);
    tabs = tabPages;

    auto* budgetPage = new QWidget(tabPages);
    auto* column = new QVBoxLayout(budgetPage);
    auto* form = new QFormLayout;
    auto* choice = new QComboBox(budgetPage);
    for (const BudgetClass& standard : StandardBudgetClasses())
        choice->addItem(ToQString(standard.label), ToQString(standard.id));
    // The custom entry comes last, after every standard class, with kCustomBudgetId as its data.
    choice->addItem(U(u8"自定义"), ToQString(kCustomBudgetId));
    form->addRow(U(u8"手机类别"), choice);
    budgetChoice = choice;
    auto* jarBox = new QSpinBox(budgetPage);
    auto* heapBox = new QSpinBox(budgetPage);
    for (QSpinBox* box : {jarBox, heapBox}) {
        // Limits range from 1 KB to 1<<20 KB, that is 1 GiB, the same cap that showCustomLimits
        // applies.
        box->setRange(1, 1 << 20);
        box->setSuffix(QStringLiteral(" KB"));
        box->setValue(1024);
    }
    form->addRow(U(u8"JAR 上限"), jarBox);
    form->addRow(U(u8"堆上限"), heapBox);
    customJar = jarBox;
    customHeap = heapBox;
    column->addLayout(form);
    jarBar = new QProgressBar(budgetPage);
    heapBar = new QProgressBar(budgetPage);
    column->addWidget(new QLabel(QStringLiteral("JAR"), budgetPage));
    column->addWidget(jarBar);
    column->addWidget(new QLabel(U(u8"堆（32 位）"), budgetPage));
    column->addWidget(heapBar);
    totals = new QLabel(budgetPage);
    totals->setWordWrap(true);
    column->addWidget(totals);
    builtJars = new QLabel(budgetPage);
    builtJars->setObjectName(QStringLiteral("builtJars"));
    builtJars->setWordWrap(true);
    builtJars->hide();
    column->addWidget(builtJars);
    costs = MakeTable(budgetPage, {U(u8"图片"), U(u8"文件"), U(u8"堆 16 位"), U(u8"堆 32 位"),
                                   QStringLiteral("PNG")});
    column->addWidget(costs, 1);
    files = MakeTable(budgetPage, {U(u8"游戏的文件"), U(u8"文件"), U(u8"图片数"), U(u8"屏幕")});
    files->hide();
    column->addWidget(files, 1);
    tabPages->addTab(budgetPage, U(u8"预算"));

    QTableWidget* checkTable = MakeTable(tabPages, {U(u8"图片"), U(u8"问题")});
    checks = checkTable;
    tabPages->addTab(checkTable, U(u8"检查"));

    connect(choice, &QComboBox::currentIndexChanged, this, &BudgetDock::budgetEdited);
    // While settingBudget_ is set the box is only showing stored bytes rounded down to whole KB,
    // so the exact byte value is kept; a user's edit stores kilobytes times 1024.
    connect(jarBox, &QSpinBox::valueChanged, this, [this](int kilobytes) {
        if (!settingBudget_)
            customJarBytes_ = static_cast<std::uint64_t>(kilobytes) * kKiB;
        budgetEdited();
    });
    connect(heapBox, &QSpinBox::valueChanged, this, [this](int kilobytes) {
        if (!settingBudget_)
            customHeapBytes_ = static_cast<std::uint64_t>(kilobytes) * kKiB;
        budgetEdited();
    });
    connect(checkTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // Rows map to checkPictures_, which refresh fills in the same order as the rows of the
        // checks table.
        if (!document_ || row < 0 || static_cast<std::size_t>(row) >= checkPictures_.size())
            return;
        const CheckTarget target = checkPictures_[static_cast<std::size_t>(row)];
        // A row of another screen shows that screen first; the window binds the dock to it.
        if (target.screen >= 0 && project_ && target.screen < project_->count())
            project_->setCurrent(target.screen);
        // Rows that name only a screen, shown as （类名）, stop once that screen is current.
        if (!target.hasPicture || !document_)
            return;
        const auto& images = document_->layout().images();
        // An index beyond the current document's images, for example after the layout changed
        // since the last refresh, is ignored.
        if (target.picture < images.size())
            document_->activatePicture(images[target.picture].get());
    });
    return tabPages;
}

void BudgetDock::fillContents() {
    // The flag stops the boxes' valueChanged handlers from replacing the exact custom bytes with
    // the rounded KB values they are given.
    settingBudget_ = true;
    showCustomLimits();
    settingBudget_ = false;
    // With no document, budgetEdited only enables or disables the custom boxes and returns.
    if (document_)
        showBudget(document_->budget());
    else
        budgetEdited();
}

void BudgetDock::setDocument(LayoutDocument* document) {
    // All connections from the previous document to this dock are dropped before it is rebound.
    if (document_)
        disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    if (!document_)
        return;
    connect(document_, &LayoutDocument::changed, this, &BudgetDock::refreshLater);
    connect(document_, &LayoutDocument::pictureReread, this, &BudgetDock::refreshLater);
    // A replaced document may carry another budget, so its choice is shown again before the
    // refresh.
    connect(document_, &LayoutDocument::replaced, this, [this] {
        showBudget(document_->budget());
        refreshLater();
    });
    showBudget(document_->budget());
    refreshLater();
}

void BudgetDock::setProject(GameProject* project) {
    if (project_)
        disconnect(project_, nullptr, this, nullptr);
    project_ = project;
    if (!project_)
        return;
    connect(project_, &GameProject::changed, this, &BudgetDock::refreshLater);
    connect(project_, &GameProject::screensChanged, this, &BudgetDock::refreshLater);
    connect(project_, &GameProject::builtJarsChanged, this, &BudgetDock::refreshLater);
    connect(project_, &GameProject::targetsChanged, this, &BudgetDock::refreshLater);
    refreshLater();
}

// Starts the timer only while the dock is visible and no refresh is already queued, so the many
// changes of a drag within one pass of the event loop make one refresh.
void BudgetDock::refreshLater() {
    if (isVisible() && !refreshTimer_->isActive())
        refreshTimer_->start();
}

void BudgetDock::budgetEdited() {
    // The custom boxes are editable only while the custom class is chosen.
    const bool custom = budgetChoice->currentData().toString() == ToQString(kCustomBudgetId);
    customJar->setEnabled(custom);
    customHeap->setEnabled(custom);
    // While only a stored budget is being shown, or with no document, nothing is written back.
    if (settingBudget_ || !document_)
        return;
    const BudgetClass chosen = budget();
    document_->setBudget(chosen);
    // One game, one class of phones: every screen is judged by it.
    if (project_)
        for (int i = 0; i < project_->count(); ++i)
            if (LayoutDocument* screen = project_->screen(i);
                screen != document_ &&
                (screen->budget().id != chosen.id || screen->budget().jarLimit != chosen.jarLimit ||
                 screen->budget().heapLimit != chosen.heapLimit))
                screen->setBudget(chosen);
}

// A standard id resolves through StandardBudgetClass; any other id, meaning the custom entry, uses
// the stored custom bytes.
BudgetClass BudgetDock::budget() const {
    const std::string id = ToUtf8(budgetChoice->currentData().toString());
    if (auto standard = StandardBudgetClass(id))
        return *standard;
    return CustomBudgetClass(customJarBytes_, customHeapBytes_);
}

void BudgetDock::showBudget(const BudgetClass& budget) {
    // Custom limits are remembered even before the contents exist, so fillContents can show them
    // later.
    if (budget.id == kCustomBudgetId) {
        customJarBytes_ = budget.jarLimit;
        customHeapBytes_ = budget.heapLimit;
    }
    if (!contentsMade())
        return; // made, the contents show the document's budget and the custom limits
    settingBudget_ = true;
    const int index = budgetChoice->findData(ToQString(budget.id));
    // An id not found in the list falls back to the first entry.
    budgetChoice->setCurrentIndex(index < 0 ? 0 : index);
    if (budget.id == kCustomBudgetId)
        showCustomLimits();
    budgetEdited(); // the boxes' state only: what is shown is the document's already
    settingBudget_ = false;
}

void BudgetDock::showCustomLimits() {
    // Bytes become whole KB, rounded down and capped at 1<<20: 65536 bytes show as 64 KB, while
    // 1000 bytes give 0, which the box raises to its minimum of 1.
    customJar->setValue(static_cast<int>(std::min<std::uint64_t>(customJarBytes_ / kKiB, 1 << 20)));
    customHeap->setValue(
        static_cast<int>(std::min<std::uint64_t>(customHeapBytes_ / kKiB, 1 << 20)));
}

void BudgetDock::showBar(QProgressBar* bar, std::uint64_t total, std::uint64_t limit, bool over) {
    // Per mille of the limit, so that any size fits the bar's int range.
    const double share = limit ? static_cast<double>(total) / static_cast<double>(limit) : 1.0;
    bar->setRange(0, 1000);
    // 48 KB of a 64 KB limit gives 750; a total past the limit fills the bar, and a zero limit
    // shows it full.
    bar->setValue(static_cast<int>(std::min(share, 1.0) * 1000));
    bar->setFormat(Kilobytes(total) + QStringLiteral(" / ") + Kilobytes(limit));
    // The over property is set together with the red chunk, so the state can be read back from the
    // bar.
    bar->setProperty("over", over);
    bar->setStyleSheet(over ? QStringLiteral("QProgressBar::chunk { background: #d02020; }")
                            : QString());
}

void BudgetDock::showBuiltJars(const std::vector<LayoutDocument*>& screens, std::uint64_t estimate,
                               const BudgetClass& chosen) {
    // Hidden when there is no project or when the project records no built JARs.
    if (!project_ || project_->builtJars().empty()) {
        builtJars->hide();
        return;
    }
    std::vector<const LayoutDocument*> open(screens.begin(), screens.end());
    const std::vector<ProjectTarget>& targets = project_->targets();
    std::vector<std::uint64_t> estimates;
    QStringList lines{U(u8"上次生成的 JAR：")};
    bool anyOver = false;
    for (const BuiltJar& jar : project_->builtJars()) {
        // A design-screen JAR is judged by the chosen class's limit and the game's JAR estimate; a
        // target's JAR is judged by that target's jarBytes and its own estimate.
        std::uint64_t expected = estimate;
        std::optional<std::uint64_t> limit = chosen.jarLimit;
        QString what = U(u8"设计屏幕");
        if (!jar.target.empty()) {
            const auto target =
                std::find_if(targets.begin(), targets.end(),
                             [&](const ProjectTarget& t) { return t.id == jar.target; });
            if (target == targets.end())
                continue; // taken away since
            // Per-target estimates are computed at most once per call, and only when some JAR
            // names a target.
            if (estimates.empty())
                estimates = OpenTargetJarEstimates(open, targets, facts_);
            // The estimate is looked up by the target's position in targets.
            expected = estimates[std::size_t(target - targets.begin())];
            limit = target->jarBytes;
            what = ToQString(jar.target);
        }
        // A target with no known limit never counts as over, and its line says that the limit is
        // unknown.
        const bool over = limit && jar.bytes > *limit;
        anyOver = anyOver || over;
        lines << what + U(u8"：实际 ") + Kilobytes(jar.bytes) +
                     (limit ? U(u8" / ") + Kilobytes(*limit) : U(u8"（上限未知）")) +
                     U(u8"，估计 ") + Kilobytes(expected) + (over ? U(u8"（超出）") : QString());
    }
    builtJars->setText(lines.join(QLatin1Char('\n')));
    // The tooltip shows the path of the first built JAR.
    builtJars->setToolTip(project_->builtJars().front().path);
    builtJars->setProperty("over", anyOver);
    builtJars->show();
}

void BudgetDock::refresh() {
    // Before the first show there is nothing to fill; the show refreshes.
    if (!document_ || !contentsMade())
        return;
    const LayoutState& layout = document_->layout();
    // The game's screens, the document among them; a document of no game is one alone.
    std::vector<LayoutDocument*> screens;
    // The whole project counts only when the document is one of its screens.
    if (project_ && project_->indexOf(document_) >= 0)
        for (int i = 0; i < project_->count(); ++i)
            screens.push_back(project_->screen(i));
    else
        screens.push_back(document_);
    // A game means more than one screen; a project of one screen is shown like a lone document.
    const bool game = screens.size() > 1;
    std::size_t shown = 0;
    std::vector<std::vector<BudgetPicture>> pictures;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        // shown keeps the document's position among the screens, so its own totals can be picked
        // out of gameTotals.
        if (screens[i] == document_)
            shown = i;
        pictures.push_back(BudgetPicturesOf(screens[i]->layout(), facts_));
    }
    const GameBudgetTotals gameTotals = ComputeGameBudget(pictures);
    const BudgetTotals& budgetTotals = gameTotals.screens[shown];
    const BudgetClass chosen = document_->budget();
    const BudgetVerdict verdict = JudgeGameBudget(gameTotals, chosen);
    // The JAR bar uses the whole game's size, since each file is packed once, while the heap bar
    // uses only this screen's 32-bit heap.
    showBar(jarBar, gameTotals.jarBytes, chosen.jarLimit, verdict.jarOver);
    showBar(heapBar, budgetTotals.heap32, chosen.heapLimit, budgetTotals.heap32 > chosen.heapLimit);
    QString text = U(u8"合计：JAR ") + Kilobytes(budgetTotals.jarBytes) + U(u8"，堆 16 位 ") +
                   Kilobytes(budgetTotals.heap16) + U(u8"，堆 32 位 ") +
                   Kilobytes(budgetTotals.heap32);
    if (game) {
        text = U(u8"游戏合计：JAR ") + Kilobytes(gameTotals.jarBytes) + U(u8"（") +
               QString::number(gameTotals.files.size()) + U(u8" 个文件，每个只打包一次）\n") +
               U(u8"本屏幕：堆 16 位 ") + Kilobytes(budgetTotals.heap16) + U(u8"，堆 32 位 ") +
               Kilobytes(budgetTotals.heap32) + U(u8"\n各屏幕的堆（32 位）：");
        QStringList heaps;
        for (std::size_t i = 0; i < screens.size(); ++i)
            heaps << screens[i]->screenName() + QLatin1Char(' ') +
                         Kilobytes(gameTotals.screens[i].heap32) +
                         (gameTotals.screens[i].heap32 > chosen.heapLimit ? U(u8"（超出）")
                                                                          : QString());
        text += heaps.join(U(u8"，"));
    }
    totals->setText(text);
    showBuiltJars(screens, gameTotals.jarBytes, chosen);

    const auto& images = layout.images();
    // One row per image of the current document, matched by index with the rows of the shown
    // screen's budget.
    costs->setRowCount(static_cast<int>(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const BudgetRow& row = budgetTotals.rows[i];
        const int r = static_cast<int>(i);
        const QStringList cells{PictureLabel(*images[i]), Kilobytes(row.fileBytes),
                                Kilobytes(row.heap16), Kilobytes(row.heap32),
                                row.isPng ? U(u8"是") : U(u8"否")};
        for (int c = 0; c < cells.size(); ++c)
            SetCell(costs, r, c, cells.at(c));
    }
    // The table of files appears only for a game, and its row count drops to 0 otherwise.
    files->setVisible(game);
    files->setRowCount(game ? static_cast<int>(gameTotals.files.size()) : 0);
    for (std::size_t i = 0; game && i < gameTotals.files.size(); ++i) {
        const GameFileCost& file = gameTotals.files[i];
        QStringList names;
        // Each file lists the names of the screens that use it, found by their index in screens.
        for (const std::size_t screen : file.screens)
            names << screens[screen]->screenName();
        const QStringList cells{QFileInfo(ToQString(file.filePath)).fileName(),
                                Kilobytes(file.fileBytes), QString::number(file.pictures),
                                names.join(U(u8"，"))};
        for (int c = 0; c < cells.size(); ++c)
            SetCell(files, static_cast<int>(i), c, cells.at(c));
        // The tooltip keeps the full path, which the cell trims to the file name.
        files->item(static_cast<int>(i), 0)->setToolTip(ToQString(file.filePath));
    }

    // The checks of every screen, each row naming its screen when there are several.
    checkPictures_.clear();
    QStringList picturesColumn;
    QStringList reasons;
    QStringList screenNames;
    if (game) {
        std::vector<CheckedScreen> checked;
        for (LayoutDocument* screen : screens)
            checked.push_back({ToUtf8(screen->screenName()), screen->classes(),
                               CheckedPicturesOf(screen->layout(), facts_),
                               screen->layout().screenWidth(), screen->layout().screenHeight()});
        // For a game all screens are checked together, and each item keeps its screen index and,
        // where it concerns a picture, that picture's index.
        for (const GameCheckItem& item : CheckGame(checked)) {
            const LayoutDocument& screen = *screens[item.screen];
            checkPictures_.push_back({static_cast<int>(item.screen), item.picture.value_or(0),
                                      item.picture.has_value()});
            screenNames << screen.screenName();
            picturesColumn << (item.picture ? PictureLabel(*screen.layout().images()[*item.picture])
                                            : U(u8"（类名）"));
            reasons << ToQString(item.reason);
        }
    } else {
        // A lone screen records -1 as its screen, so a double-click never switches screens.
        for (const CheckItem& item : CheckLayout(CheckedPicturesOf(layout, facts_),
                                                 layout.screenWidth(), layout.screenHeight())) {
            checkPictures_.push_back({-1, item.picture, true});
            picturesColumn << PictureLabel(*images[item.picture]);
            reasons << ToQString(item.reason);
        }
    }
    const int columns = game ? 3 : 2;
    // When the table switches between the game and single-screen layouts, the rows are dropped
    // first, so SetCell does not reuse cells made for the other columns.
    if (checks->columnCount() != columns) {
        checks->setRowCount(0);
        checks->setColumnCount(columns);
        checks->setHorizontalHeaderLabels(game ? QStringList{U(u8"屏幕"), U(u8"图片"), U(u8"问题")}
                                               : QStringList{U(u8"图片"), U(u8"问题")});
    }
    checks->setRowCount(static_cast<int>(reasons.size()));
    for (int r = 0; r < reasons.size(); ++r) {
        int c = 0;
        if (game)
            SetCell(checks, r, c++, screenNames.at(r));
        SetCell(checks, r, c++, picturesColumn.at(r));
        SetCell(checks, r, c, reasons.at(r));
        // The column is narrower than most reasons.
        checks->item(r, c)->setToolTip(reasons.at(r));
    }
    // Tab 1 is the checks page, and its caption carries the number of problems, for example 检查
    // (3).
    tabs->setTabText(1, reasons.isEmpty()
                            ? U(u8"检查")
                            : U(u8"检查 (") + QString::number(reasons.size()) + QLatin1Char(')'));
}

#include "budget_dock.h"

#include "captions.h"
#include "layout_checks.h"
#include "layout_document.h"
#include "layout_report.h"
#include "qt_text.h"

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

namespace {

constexpr std::uint64_t kKiB = 1024;

QString Kilobytes(std::uint64_t bytes) {
    return QString::number(static_cast<double>(bytes) / kKiB, 'f', 1) + QStringLiteral(" KB");
}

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
    if (item->text() != text)
        item->setText(text);
}

QString PictureLabel(const PlacedImage& image) {
    return image.Hint().empty() ? QFileInfo(ToQString(image.Path())).fileName()
                                : ToQString(image.Hint());
}

} // namespace

BudgetDock::BudgetDock(QWidget* parent) : QDockWidget(U(u8"资源预算"), parent) {
    setObjectName(QStringLiteral("budgetDock"));
    tabs = new QTabWidget(this);

    auto* budgetPage = new QWidget(tabs);
    auto* column = new QVBoxLayout(budgetPage);
    auto* form = new QFormLayout;
    budgetChoice = new QComboBox(budgetPage);
    for (const BudgetClass& standard : StandardBudgetClasses())
        budgetChoice->addItem(ToQString(standard.label), ToQString(standard.id));
    budgetChoice->addItem(U(u8"自定义"), ToQString(kCustomBudgetId));
    form->addRow(U(u8"手机类别"), budgetChoice);
    customJar = new QSpinBox(budgetPage);
    customHeap = new QSpinBox(budgetPage);
    for (QSpinBox* box : {customJar, customHeap}) {
        box->setRange(1, 1 << 20);
        box->setSuffix(QStringLiteral(" KB"));
        box->setValue(1024);
    }
    form->addRow(U(u8"JAR 上限"), customJar);
    form->addRow(U(u8"堆上限"), customHeap);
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
    costs = MakeTable(budgetPage, {U(u8"图片"), U(u8"文件"), U(u8"堆 16 位"), U(u8"堆 32 位"),
                                   QStringLiteral("PNG")});
    column->addWidget(costs, 1);
    tabs->addTab(budgetPage, U(u8"预算"));

    checks = MakeTable(tabs, {U(u8"图片"), U(u8"问题")});
    tabs->addTab(checks, U(u8"检查"));
    setWidget(tabs);

    connect(budgetChoice, &QComboBox::currentIndexChanged, this, &BudgetDock::budgetEdited);
    connect(customJar, &QSpinBox::valueChanged, this, [this](int kilobytes) {
        if (!settingBudget_)
            customJarBytes_ = static_cast<std::uint64_t>(kilobytes) * kKiB;
        budgetEdited();
    });
    connect(customHeap, &QSpinBox::valueChanged, this, [this](int kilobytes) {
        if (!settingBudget_)
            customHeapBytes_ = static_cast<std::uint64_t>(kilobytes) * kKiB;
        budgetEdited();
    });
    connect(checks, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (!document_ || row < 0 || static_cast<std::size_t>(row) >= checkPictures_.size())
            return;
        const std::size_t picture = checkPictures_[static_cast<std::size_t>(row)];
        const auto& images = document_->layout().images();
        if (picture < images.size())
            document_->activatePicture(images[picture].get());
    });
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0); // a drag's many moves make one refresh
    connect(refreshTimer_, &QTimer::timeout, this, &BudgetDock::refresh);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refresh();
    });
    budgetEdited();
}

void BudgetDock::setDocument(LayoutDocument* document) {
    if (document_)
        disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    if (!document_)
        return;
    connect(document_, &LayoutDocument::changed, this, &BudgetDock::refreshLater);
    connect(document_, &LayoutDocument::pictureReread, this, &BudgetDock::refreshLater);
    connect(document_, &LayoutDocument::replaced, this, [this] {
        showBudget(document_->budget());
        refreshLater();
    });
    showBudget(document_->budget());
    refreshLater();
}

void BudgetDock::refreshLater() {
    if (isVisible() && !refreshTimer_->isActive())
        refreshTimer_->start();
}

void BudgetDock::budgetEdited() {
    const bool custom = budgetChoice->currentData().toString() == ToQString(kCustomBudgetId);
    customJar->setEnabled(custom);
    customHeap->setEnabled(custom);
    if (!settingBudget_ && document_)
        document_->setBudget(budget());
}

BudgetClass BudgetDock::budget() const {
    const std::string id = ToUtf8(budgetChoice->currentData().toString());
    if (auto standard = StandardBudgetClass(id))
        return *standard;
    return CustomBudgetClass(customJarBytes_, customHeapBytes_);
}

void BudgetDock::showBudget(const BudgetClass& budget) {
    settingBudget_ = true;
    const int index = budgetChoice->findData(ToQString(budget.id));
    budgetChoice->setCurrentIndex(index < 0 ? 0 : index);
    if (budget.id == kCustomBudgetId) {
        customJarBytes_ = budget.jarLimit;
        customHeapBytes_ = budget.heapLimit;
        customJar->setValue(
            static_cast<int>(std::min<std::uint64_t>(budget.jarLimit / kKiB, 1 << 20)));
        customHeap->setValue(
            static_cast<int>(std::min<std::uint64_t>(budget.heapLimit / kKiB, 1 << 20)));
    }
    budgetEdited(); // the boxes' state only: what is shown is the document's already
    settingBudget_ = false;
}

void BudgetDock::showBar(QProgressBar* bar, std::uint64_t total, std::uint64_t limit, bool over) {
    // Per mille of the limit, so that any size fits the bar's int range.
    const double share = limit ? static_cast<double>(total) / static_cast<double>(limit) : 1.0;
    bar->setRange(0, 1000);
    bar->setValue(static_cast<int>(std::min(share, 1.0) * 1000));
    bar->setFormat(Kilobytes(total) + QStringLiteral(" / ") + Kilobytes(limit));
    bar->setProperty("over", over);
    bar->setStyleSheet(over ? QStringLiteral("QProgressBar::chunk { background: #d02020; }")
                            : QString());
}

void BudgetDock::refresh() {
    if (!document_)
        return;
    const LayoutState& layout = document_->layout();
    const BudgetTotals budgetTotals = ComputeBudget(BudgetPicturesOf(layout, facts_));
    const BudgetClass chosen = document_->budget();
    const BudgetVerdict verdict = JudgeBudget(budgetTotals, chosen);
    showBar(jarBar, budgetTotals.jarBytes, chosen.jarLimit, verdict.jarOver);
    showBar(heapBar, budgetTotals.heap32, chosen.heapLimit, verdict.heapOver);
    totals->setText(U(u8"合计：JAR ") + Kilobytes(budgetTotals.jarBytes) + U(u8"，堆 16 位 ") +
                    Kilobytes(budgetTotals.heap16) + U(u8"，堆 32 位 ") +
                    Kilobytes(budgetTotals.heap32));

    const auto& images = layout.images();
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

    const std::vector<CheckItem> items =
        CheckLayout(CheckedPicturesOf(layout, facts_), layout.screenWidth(), layout.screenHeight());
    checks->setRowCount(static_cast<int>(items.size()));
    checkPictures_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int r = static_cast<int>(i);
        checkPictures_.push_back(items[i].picture);
        SetCell(checks, r, 0, PictureLabel(*images[items[i].picture]));
        SetCell(checks, r, 1, ToQString(items[i].reason));
        // The column is narrower than most reasons.
        checks->item(r, 1)->setToolTip(checks->item(r, 1)->text());
    }
    tabs->setTabText(1, items.empty()
                            ? U(u8"检查")
                            : U(u8"检查 (") + QString::number(items.size()) + QLatin1Char(')'));
}

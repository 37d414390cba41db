#pragma once

#include "budget.h"
#include "picture_facts.h"

#include <QDockWidget>
#include <QPointer>
#include <vector>

class LayoutDocument;
class QComboBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QTableWidgetItem;
class QTimer;

// 资源预算: what each picture costs the JAR and the heap against a class of phones, and, on
// its second tab 检查, what in the layout will not compile or will not load.
class BudgetDock : public QDockWidget {
    Q_OBJECT

public:
    explicit BudgetDock(QWidget* parent);

    // The document whose budget and checks the dock shows; its budget choice is the
    // document's.
    void setDocument(LayoutDocument* document);
    void refresh();
    // What the controls choose.
    BudgetClass budget() const;

    QTabWidget* tabs;
    QComboBox* budgetChoice;
    QSpinBox* customJar;  // KB
    QSpinBox* customHeap; // KB
    QTableWidget* costs;
    QProgressBar* jarBar;
    QProgressBar* heapBar;
    QLabel* totals;
    QTableWidget* checks;

private:
    void showBar(QProgressBar* bar, std::uint64_t total, std::uint64_t limit, bool over);
    void budgetEdited();
    // Shows a budget in the controls without it counting as the user's choice.
    void showBudget(const BudgetClass& budget);
    void refreshLater();

    QPointer<LayoutDocument> document_;
    PictureFactsCache facts_;
    QTimer* refreshTimer_;
    std::vector<std::size_t> checkPictures_; // the picture of each check row
    bool settingBudget_ = false;
    // The custom limits as a project gave them, to the byte; the boxes show them in KB.
    std::uint64_t customJarBytes_ = 1024 * 1024;
    std::uint64_t customHeapBytes_ = 1024 * 1024;
};

#pragma once

#include "budget.h"

#include <QDockWidget>
#include <functional>
#include <vector>

class LayoutState;
class PictureFactsCache;
class QComboBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class QTableWidget;
class QTabWidget;

// 资源预算: what each picture costs the JAR and the heap against a class of phones, and, on
// its second tab 检查, what in the layout will not compile or will not load.
class BudgetDock : public QDockWidget {
    Q_OBJECT

public:
    explicit BudgetDock(QWidget* parent);

    void refresh(const LayoutState& layout, PictureFactsCache& facts);
    void setBudget(const BudgetClass& budget);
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

    // The user chose another budget.
    std::function<void()> budgetChanged;
    // A check's row was double-clicked: the picture's index in the layout.
    std::function<void(std::size_t picture)> pictureActivated;

private:
    void showBar(QProgressBar* bar, std::uint64_t total, std::uint64_t limit, bool over);
    void budgetEdited();

    std::vector<std::size_t> checkPictures_; // the picture of each check row
    bool settingBudget_ = false;
    // The custom limits as a project gave them, to the byte; the boxes show them in KB.
    std::uint64_t customJarBytes_ = 1024 * 1024;
    std::uint64_t customHeapBytes_ = 1024 * 1024;
};

#pragma once

#include "budget.h"
#include "lazy_dock.h"
#include "picture_facts.h"

#include <QPointer>
#include <vector>

class GameProject;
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
class BudgetDock : public LazyDock {
    Q_OBJECT

public:
    explicit BudgetDock(QWidget* parent);

    // The document whose budget and checks the dock shows; its budget choice is the
    // document's.
    void setDocument(LayoutDocument* document);
    // The game the document is a screen of: the JAR holds each of its files once, and the
    // checks cover all its screens. The budget chosen is the game's.
    void setProject(GameProject* project);
    void refresh();
    // What the controls choose.
    BudgetClass budget() const;

    Part<QTabWidget> tabs{this};
    Part<QComboBox> budgetChoice{this};
    Part<QSpinBox> customJar{this};  // KB
    Part<QSpinBox> customHeap{this}; // KB
    Part<QTableWidget> costs{this};
    Part<QProgressBar> jarBar{this};
    Part<QProgressBar> heapBar{this};
    Part<QLabel> totals{this};
    // The JARs the last build wrote against their estimates; hidden before.
    Part<QLabel> builtJars{this};
    Part<QTableWidget> files{this}; // each picture file of the game once; shown for several screens
    Part<QTableWidget> checks{this};

protected:
    QWidget* makeContents() override;
    void fillContents() override;

private:
    void showBar(QProgressBar* bar, std::uint64_t total, std::uint64_t limit, bool over);
    void budgetEdited();
    // Shows a budget in the controls without it counting as the user's choice.
    void showBudget(const BudgetClass& budget);
    void showBuiltJars(const std::vector<LayoutDocument*>& screens, std::uint64_t estimate,
                       const BudgetClass& chosen);
    void showCustomLimits();
    void refreshLater();

    QPointer<LayoutDocument> document_;
    QPointer<GameProject> project_;
    PictureFactsCache facts_;
    QTimer* refreshTimer_;
    struct CheckTarget {
        int screen; // -1: the document's own
        std::size_t picture;
        bool hasPicture;
    };
    std::vector<CheckTarget> checkPictures_; // what each check row is about
    bool settingBudget_ = false;
    // The custom limits as a project gave them, to the byte; the boxes show them in KB.
    std::uint64_t customJarBytes_ = 1024 * 1024;
    std::uint64_t customHeapBytes_ = 1024 * 1024;
};

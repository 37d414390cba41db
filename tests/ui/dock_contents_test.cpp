// The docks' contents are made when a dock is first shown, not with the window, and show then
// what the window told the dock before.
#include "ui_test_support.h"

#include "app_font.h"
#include "budget_dock.h"
#include "handset.h"
#include "handset_catalog.h"
#include "layers_dock.h"
#include "screens_dock.h"
#include "target_grid.h"
#include "targets_dock.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// Two pictures, a custom budget and two targets, the second chosen nowhere yet.
struct DockSession : Session {
    DockSession() {
        WriteFile(dir, QStringLiteral("hero.png"), PictureBytes("png", {10, 12}, Qt::red));
        WriteFile(dir, QStringLiteral("button.png"), PictureBytes("png", {20, 10}, Qt::green));
        const QString project = WriteFile(dir, QStringLiteral("game.midplayout"), R"({
            "format": "midp-screen-layout", "version": 1,
            "screen": {"width": 240, "height": 320},
            "budget": {"class": "custom", "jar": 307200, "heap": 716800},
            "targets": [{"id": "Acme/Small", "width": 128, "height": 160},
                        {"id": "Acme/Tablet", "width": 1024, "height": 768}],
            "pictures": [{"file": "hero.png", "name": "hero", "x": 100, "y": 200},
                         {"file": "button.png", "name": "button", "x": 220, "y": 300}]})");
        if (!f.openProject(project))
            qFatal("project not opened");
    }
    QList<QDockWidget*> docks() const {
        return {f.budgetDock, f.layersDock, f.screensDock, f.targetsDock};
    }
};

// What a dock holds, found without reaching its parts (which would make them).
int TablesIn(const QDockWidget* dock) {
    return int(dock->findChildren<QTableWidget*>().size() +
               dock->findChildren<QListWidget*>().size());
}

} // namespace

class DockContentsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void aHiddenDockHoldsNothingUntilItIsShown();
    void aDockAskedToShowWithItsWindowHiddenIsMade();
    void theFirstShowFillsTheDockFromTheDocument();
};

void DockContentsTest::aHiddenDockHoldsNothingUntilItIsShown() {
    DockSession s;
    // The window is shown, a project is open and every dock has been told of it.
    QVERIFY(s.f.isVisible());
    for (QDockWidget* dock : s.docks()) {
        QVERIFY2(!dock->widget(), qPrintable(dock->objectName()));
        QCOMPARE(TablesIn(dock), 0);
    }
    for (QDockWidget* dock : s.docks()) {
        dock->toggleViewAction()->trigger();
        QVERIFY(dock->isVisible());
        QVERIFY2(dock->widget(), qPrintable(dock->objectName()));
        QVERIFY(dock->widget()->isVisible());
        QVERIFY(TablesIn(dock) > 0);
    }
}

void DockContentsTest::aDockAskedToShowWithItsWindowHiddenIsMade() {
    ScriptedDialogs dialogs;
    TForm1 form;
    QVERIFY(!form.budgetDock->widget());
    form.budgetDock->show();
    QVERIFY(form.budgetDock->widget());
    QVERIFY(!form.layersDock->widget());
    // A part reached from outside is there, shown or not.
    QCOMPARE(form.layersDock->table->rowCount(), 0);
    QVERIFY(form.layersDock->widget());

    // The phones offered before the contents are made are listed in them.
    TargetsDock alone(nullptr);
    Handset phone;
    phone.id = "Nokia/6600";
    phone.screen = PixelSize{176, 208};
    alone.setCatalog({phone});
    QVERIFY(!alone.widget());
    QCOMPARE(alone.handsetList->count(), 1);
    QVERIFY(alone.handsetList->item(0)->text().startsWith(QStringLiteral("Nokia/6600")));
}

void DockContentsTest::theFirstShowFillsTheDockFromTheDocument() {
    DockSession s;
    // Told while hidden: a choice, a target added, a picture moved.
    TargetsDock& targets = *s.f.targetsDock;
    targets.chooseTarget(QStringLiteral("Acme/Tablet"));
    std::vector<ProjectTarget> kept = s.f.project()->targets();
    ProjectTarget wide;
    wide.id = "Acme/Wide";
    wide.width = 320;
    wide.height = 240;
    kept.push_back(wide);
    QVERIFY(s.f.project()->setTargets(kept, QStringLiteral("add")).isEmpty());
    s.f.document()->placePicture(s.f.layout().images()[0].get(), 7, 9);
    QVERIFY(!targets.widget());
    QCOMPARE(targets.chosenTarget(), QStringLiteral("Acme/Tablet"));

    targets.toggleViewAction()->trigger();
    QCOMPARE(targets.targetTable->rowCount(), 3);
    QCOMPARE(targets.targetTable->currentRow(), 1);
    QCOMPARE(targets.grid->chosen(), QStringLiteral("Acme/Tablet"));
    QCOMPARE(targets.placeTarget->currentText(), QStringLiteral("Acme/Tablet"));
    QCOMPARE(targets.placeTable->rowCount(), 2);

    s.f.layersDock->toggleViewAction()->trigger();
    QTableWidget* layers = s.f.layersDock->table;
    QCOMPARE(layers->rowCount(), 2);
    // Topmost first: the hero, moved before the show, is the lower one.
    QCOMPARE(layers->item(1, LayersDock::kX)->text(), QStringLiteral("7"));
    QCOMPARE(layers->item(1, LayersDock::kName)->text(), QStringLiteral("hero"));

    BudgetDock& budget = *s.f.budgetDock;
    budget.toggleViewAction()->trigger();
    QCOMPARE(budget.budgetChoice->currentData().toString(), QStringLiteral("custom"));
    QCOMPARE(budget.customJar->value(), 300);
    QCOMPARE(budget.customHeap->value(), 700);
    QVERIFY(budget.customJar->isEnabled());
    QCOMPARE(budget.costs->rowCount(), 2);

    // A second screen shows the screens dock for the first time.
    ScreensDock& screens = *s.f.screensDock;
    QVERIFY(!screens.widget());
    QVERIFY(s.f.project()->addScreen().isEmpty());
    QVERIFY(screens.isVisible());
    QCOMPARE(screens.list->count(), 2);
    QCOMPARE(screens.list->currentRow(), s.f.project()->currentIndex());
    QCOMPARE(screens.classEdit->text(), ToQString(s.f.project()->current()->classes().className));
}

QTEST_MAIN(DockContentsTest)
#include "dock_contents_test.moc"

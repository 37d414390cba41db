// The game's targets through the window: the 机型 dock side by side, a target shown in the
// window with moves that become the target's own places, and the way back to the design screen.
#include "ui_test_support.h"

#include "app_font.h"
#include "target_grid.h"
#include "targets_dock.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

namespace {

// A 240x320 design screen with a hero (10x12) anchored to the centre and the bottom at 100,200
// and a button (20x10) at 220,300 that stays at the top left; targets of 128x160 and 1024x768.
struct TargetSession : Session {
    TargetSession() {
        WriteFile(dir, QStringLiteral("hero.png"), PictureBytes("png", {10, 12}, Qt::red));
        WriteFile(dir, QStringLiteral("button.png"), PictureBytes("png", {20, 10}, Qt::green));
        const QString project = WriteFile(dir, QStringLiteral("game.midplayout"), R"({
            "format": "midp-screen-layout", "version": 1,
            "screen": {"width": 240, "height": 320},
            "targets": [{"id": "Acme/Small", "width": 128, "height": 160},
                        {"id": "Acme/Tablet", "width": 1024, "height": 768}],
            "pictures": [{"file": "hero.png", "name": "hero", "x": 100, "y": 200,
                          "anchor": {"x": "centre", "y": "bottom"}},
                         {"file": "button.png", "name": "button", "x": 220, "y": 300}]})");
        if (!f.openProject(project))
            qFatal("project not opened");
    }
    QPoint at(std::size_t index) const {
        const PlacedImage& image = *f.layout().images().at(index);
        return {image.Left(), image.Top()};
    }
    LayoutDocument& design() const { return *f.project()->current(); }
    std::optional<PicturePlace> own(std::size_t index) const {
        const auto& overrides = design().layout().images().at(index)->Placing().overrides;
        const auto found = overrides.find("Acme/Small");
        return found == overrides.end() ? std::nullopt : std::optional(found->second);
    }
};

} // namespace

class TargetsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void theDockShowsEveryTargetAndFollowsChanges();
    void aTargetShownInTheWindowTakesItsMoves();
    void anUndoOnTheTargetLeavesTheDesignScreensControlsTrue();
    void screensComeAndGoWhileATargetShows();
    void aTargetLargerThanTheScreenAreaShowsInTheDockOnly();
    void targetsAreChosenFromTheHandsets();
    void thePortedSourceIsSavedFromTheToolsMenu();
    void ownHandsetsAreKeptAndOffered();
    void theChecksFollowADatabaseAndKeepTheirRowsBounded();
};

void TargetsWindowTest::theDockShowsEveryTargetAndFollowsChanges() {
    TargetSession s;
    TargetsDock& dock = *s.f.targetsDock;
    dock.toggleViewAction()->trigger();
    QVERIFY(dock.isVisible());
    dock.grid->redrawNow();
    // Centre: 64 - (120 - 100) = 44; bottom: 160 - (320 - 200) = 40.
    QImage small = dock.grid->tileImage(0);
    QCOMPARE(small.size(), QSize(128, 160));
    QCOMPARE(small.pixelColor(46, 44), QColor(Qt::red));
    QCOMPARE(dock.grid->offScreenNames(0), QStringList{QStringLiteral("button")});
    QVERIFY(dock.grid->offScreenNames(1).isEmpty());
    // The dock showing the project again draws nothing again.
    dock.refresh();
    QVERIFY(!dock.grid->redrawPending());

    // A move on the design screen waits for the next frame, then shows.
    s.design().placePicture(s.design().layout().images()[0].get(), 120, 200);
    QVERIFY(dock.grid->redrawPending());
    QTRY_COMPARE(dock.grid->tileImage(0).pixelColor(66, 44), QColor(Qt::red));

    dock.zoomBox->setValue(3);
    dock.grid->redrawNow();
    QCOMPARE(dock.grid->tileImage(0).size(), QSize(384, 480));

    // The checks name the button off the small screen.
    dock.refresh();
    bool named = false;
    for (int row = 0; row < dock.checkTable->rowCount(); ++row)
        named = named || (dock.checkTable->item(row, 0)->text() == QStringLiteral("Acme/Small") &&
                          dock.checkTable->item(row, 1)->text() == QStringLiteral("button"));
    QVERIFY(named);

    // A place typed in the table is the target's own, one step of the screen.
    dock.chooseTarget(QStringLiteral("Acme/Small"));
    const int steps = s.design().history()->count();
    dock.placeTable->item(1, TargetsDock::kX)->setText(QStringLiteral("100"));
    QCOMPARE(s.own(1), std::optional(PicturePlace{100, 300}));
    QCOMPARE(s.design().history()->count(), steps + 1);
    dock.placeTable->selectRow(1);
    dock.clearPlaceButton->click();
    QVERIFY(!s.own(1));

    // A row whose picture went before the table was shown again changes nothing.
    {
        const StepScope step(&s.design(), QStringLiteral("remove"));
        s.design().removePicture(s.design().layout().images()[0].get());
    }
    const int afterRemove = s.design().history()->count();
    dock.placeTable->item(0, TargetsDock::kX)->setText(QStringLiteral("7"));
    QVERIFY(!s.own(0));
    QCOMPARE(s.design().history()->count(), afterRemove);
}

void TargetsWindowTest::aTargetShownInTheWindowTakesItsMoves() {
    TargetSession s;
    LayoutDocument* design = &s.design();
    s.f.showTarget(QStringLiteral("Acme/Small"));
    QCOMPARE(s.f.shownTarget(), QStringLiteral("Acme/Small"));
    QCOMPARE(s.f.layout().screenWidth(), 128);
    QCOMPARE(s.f.layout().screenHeight(), 160);
    QCOMPARE(s.at(0), QPoint(44, 40));
    QVERIFY(s.f.windowTitle().contains(QStringLiteral("Acme/Small")));
    s.f.Timer1Timer();
    QVERIFY(s.f.Label5->text().contains(QStringLiteral("Acme/Small")));
    // The buttons' outputs are the target's.
    QVERIFY(s.f.javaFile().bytes.find("short[] heroPos = {44,40};") != std::string::npos);

    // A nudge moves the hero on the target only, as one step of the design screen's history.
    s.f.document()->activatePicture(s.f.layout().images()[0].get());
    s.f.nudgeSelected(1, 0);
    QCOMPARE(s.at(0), QPoint(45, 40));
    QCOMPARE(s.own(0), std::optional(PicturePlace{45, 40}));
    QCOMPARE(QPoint(design->layout().images()[0]->Left(), design->layout().images()[0]->Top()),
             QPoint(100, 200));
    QVERIFY(s.f.undoAction->isEnabled());
    s.f.undoAction->trigger();
    QVERIFY(!s.own(0));
    QCOMPARE(s.at(0), QPoint(44, 40));
    s.f.redoAction->trigger();
    QCOMPARE(s.at(0), QPoint(45, 40));
    QVERIFY(s.f.isModified());

    // Removing a picture is the design screen's: taken back with a word.
    s.shown.dialogs.messages.clear();
    s.f.btn_removeImgClick();
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
    QCOMPARE(design->layout().images().size(), std::size_t(2));
    QCOMPARE(s.shown.dialogs.messages.size(), 1);

    // 设计屏幕 returns.
    s.f.targetsDock->designButton->click();
    QVERIFY(s.f.shownTarget().isEmpty());
    QCOMPARE(s.f.document(), design);
    QCOMPARE(s.f.layout().screenWidth(), 240);
    QCOMPARE(s.at(0), QPoint(100, 200));
    QVERIFY(!s.f.windowTitle().contains(QStringLiteral("Acme/Small")));
}

void TargetsWindowTest::anUndoOnTheTargetLeavesTheDesignScreensControlsTrue() {
    TargetSession s;
    s.f.document()->activatePicture(s.f.layout().images()[0].get());
    s.f.nudgeSelected(10, 0);
    QCOMPARE(s.at(0), QPoint(110, 200));
    QCOMPARE(s.f.ScrollBar3->value(), 110);
    // The nudge taken back while the target shows moves the design screen's hero back.
    s.f.showTarget(QStringLiteral("Acme/Small"));
    s.f.undoAction->trigger();
    s.f.targetsDock->designButton->click();
    QCOMPARE(s.at(0), QPoint(100, 200));
    QCOMPARE(s.f.ScrollBar3->value(), 100);
    QCOMPARE(s.f.Label3->text(), QStringLiteral("X 100   "));
    // The Y slider writes both sliders into the hero: X stays where the hero is.
    s.f.ScrollBar4->setValue(201);
    QCOMPARE(s.at(0), QPoint(100, 201));
}

void TargetsWindowTest::screensComeAndGoWhileATargetShows() {
    TargetSession s;
    GameProject& project = *s.f.project();
    project.duplicateScreen(0);
    QCOMPARE(project.currentIndex(), 1);
    LayoutDocument* copy = project.current();
    s.f.showTarget(QStringLiteral("Acme/Small"));
    s.f.document()->activatePicture(s.f.layout().images()[0].get());
    s.f.nudgeSelected(1, 0);
    QCOMPARE(copy->layout().images()[0]->Placing().overrides.at("Acme/Small"),
             (PicturePlace{45, 40}));

    // The screen shown goes: the window shows the other screen on the same target.
    QVERIFY(project.removeScreen(1));
    QCOMPARE(s.f.shownTarget(), QStringLiteral("Acme/Small"));
    QCOMPARE(s.at(0), QPoint(44, 40));
    QVERIFY(!s.f.undoAction->isEnabled());
    // Its removal taken back, it shows on the target again with its own history.
    project.screenHistory()->undo();
    QCOMPARE(project.current(), copy);
    QCOMPARE(s.f.shownTarget(), QStringLiteral("Acme/Small"));
    QCOMPARE(s.at(0), QPoint(45, 40));
    QVERIFY(s.f.undoAction->isEnabled());
    s.f.undoAction->trigger();
    QCOMPARE(s.at(0), QPoint(44, 40));
    // Another screen, then the target taken away: the design screen of the screen shown.
    project.setCurrent(0);
    QCOMPARE(s.f.shownTarget(), QStringLiteral("Acme/Small"));
    QCOMPARE(project.setTargets({}, QStringLiteral("none")), QString());
    QVERIFY(s.f.shownTarget().isEmpty());
    QCOMPARE(s.f.document(), project.current());
    QCOMPARE(s.at(0), QPoint(100, 200));
}

void TargetsWindowTest::aTargetLargerThanTheScreenAreaShowsInTheDockOnly() {
    TargetSession s;
    s.shown.dialogs.messages.clear();
    s.f.showTarget(QStringLiteral("Acme/Tablet"));
    QVERIFY(s.f.shownTarget().isEmpty());
    QCOMPARE(s.f.layout().screenWidth(), 240);
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
    QVERIFY(s.shown.dialogs.messages.front().contains(QStringLiteral("1024")));
}

void TargetsWindowTest::targetsAreChosenFromTheHandsets() {
    TargetSession s;
    TargetsDock& dock = *s.f.targetsDock;
    dock.toggleViewAction()->trigger();
    dock.searchEdit->setText(QStringLiteral("nokia 208x208"));
    QVERIFY(dock.handsetList->count() >= 1);
    for (int row = 0; row < dock.handsetList->count(); ++row)
        QVERIFY(dock.handsetList->item(row)->text().contains(QStringLiteral("208")));
    dock.handsetList->setCurrentRow(0);
    const QString chosen = dock.handsetList->item(0)->text().section(QLatin1Char(' '), 0, 0);
    dock.addButton->click();
    QCOMPARE(s.f.project()->targets().size(), std::size_t(3));
    QCOMPARE(QString::fromStdString(s.f.project()->targets().back().id), chosen);
    QCOMPARE(dock.targetTable->rowCount(), 3);
    // The symbol is typed in the table; a word that is none is refused.
    dock.targetTable->item(2, TargetsDock::kSymbol)->setText(QStringLiteral("BIG_SCREEN"));
    QCOMPARE(s.f.project()->targets().back().symbol, std::string("BIG_SCREEN"));
    dock.targetTable->item(2, TargetsDock::kSymbol)->setText(QStringLiteral("2 words"));
    QCOMPARE(s.f.project()->targets().back().symbol, std::string("BIG_SCREEN"));
    QVERIFY(!dock.message->isHidden());
    QVERIFY(dock.message->text().contains(QStringLiteral("2 words")));
    // Antenna's symbols, not Java's names.
    dock.targetTable->item(2, TargetsDock::kSymbol)->setText(QStringLiteral("_S208"));
    QCOMPARE(s.f.project()->targets().back().symbol, std::string("BIG_SCREEN"));
    dock.targetTable->item(2, TargetsDock::kSymbol)->setText(QStringLiteral("SE-K800i"));
    QCOMPARE(s.f.project()->targets().back().symbol, std::string("SE-K800i"));
    s.f.project()->screenHistory()->undo();
    // Each is a step of the project's own list.
    s.f.project()->screenHistory()->undo();
    QVERIFY(s.f.project()->targets().back().symbol.empty());
    s.f.project()->screenHistory()->undo();
    QCOMPARE(s.f.project()->targets().size(), std::size_t(2));
}

void TargetsWindowTest::thePortedSourceIsSavedFromTheToolsMenu() {
    TargetSession s;
    // Shown on a target, the source is still the design screen's with every target's branch.
    s.f.showTarget(QStringLiteral("Acme/Small"));
    const QString path = s.dir.filePath(QStringLiteral("Ported"));
    s.shown.dialogs.reply(QStringLiteral("Antenna"));
    s.shown.dialogs.answer(path);
    s.f.exportPortedJavaTriggered();
    QFile file(path + QStringLiteral(".java"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray java = file.readAll();
    QVERIFY(java.contains("//#ifdef SCREEN_128x160\r\n//# short[] heroPos = {44,40};\r\n"));
    QVERIFY(java.contains("//#else\r\nshort[] heroPos = {100,200};\r\n"));
    QVERIFY(java.contains("g.drawImage(hero, heroPos[0], heroPos[1], 0);"));

    // Cancelled, nothing is asked for a file.
    s.shown.dialogs.reply(QStringLiteral("取消"));
    const int named = int(s.shown.dialogs.proposedNames.size());
    s.f.exportPortedJavaTriggered();
    QCOMPARE(s.shown.dialogs.proposedNames.size(), named);
}

void TargetsWindowTest::ownHandsetsAreKeptAndOffered() {
    {
        TargetSession s;
        Handset proto;
        proto.id = "Studio/Proto";
        proto.fullCanvas = PixelSize{200, 150};
        s.f.ownHandsetAsked = [&proto] { return std::optional(proto); };
        s.f.targetsDock->toggleViewAction()->trigger();
        s.f.targetsDock->ownHandsetButton->click();
        proto.heapBytes = 1024; // the same name again replaces it
        s.f.targetsDock->ownHandsetButton->click();
        s.f.ownHandsetAsked = [] { return std::optional<Handset>(); }; // cancelled
        s.f.targetsDock->ownHandsetButton->click();
        s.f.targetsDock->searchEdit->setText(QStringLiteral("studio/proto"));
        QCOMPARE(s.f.targetsDock->handsetList->count(), 1);
        QVERIFY(s.f.targetsDock->handsetList->item(0)->text().contains(QStringLiteral("200")));
    }
    // Kept for the next window.
    TargetSession next;
    const std::vector<Handset> own = next.f.ownHandsets();
    QCOMPARE(own.size(), std::size_t(1));
    QCOMPARE(own.front().id, std::string("Studio/Proto"));
    QCOMPARE(own.front().heapBytes, std::optional<std::uint64_t>(1024));
}

void TargetsWindowTest::theChecksFollowADatabaseAndKeepTheirRowsBounded() {
    TargetSession s;
    TargetsDock& dock = *s.f.targetsDock;
    // Acme/Small takes its own branch, where the button stands off its 128x160; X/Big takes
    // the tablet's, where both pictures stand on its canvas.
    Handset small{"Acme/Small", {}, PixelSize{128, 160}, PixelSize{128, 140}, PixelSize{128, 160}};
    Handset big{"X/Big", {}, PixelSize{1024, 768}, PixelSize{1024, 700}, PixelSize{1024, 768}};
    dock.setDatabase({small, big});
    dock.tabs->setCurrentWidget(dock.checkTable);
    dock.refresh();
    QStringList rows;
    for (int row = 0; row < dock.checkTable->rowCount(); ++row)
        rows << dock.checkTable->item(row, 0)->text() + QLatin1Char('|') +
                    dock.checkTable->item(row, 1)->text();
    QVERIFY2(rows.contains(U(u8"分支|Acme/Small")), qPrintable(rows.join(u' ')));
    QVERIFY2(rows.contains(QStringLiteral("Acme/Small|Acme/Small")), qPrintable(rows.join(u' ')));
    QCOMPARE(rows.back(), QStringLiteral("fits|1"));
    QCOMPARE(dock.checkTable->item(dock.checkTable->rowCount() - 1, 2)->text(),
             QStringLiteral("2"));
    // The database's lines are no problems: the tab counts the button off the small screen.
    QCOMPARE(dock.tabs->tabText(3), U(u8"检查 (1)"));

    // 1,200 narrow targets, the button off each: the table keeps 1,000 rows and says the rest.
    dock.setDatabase({});
    std::vector<ProjectTarget> targets;
    for (int t = 0; t < 1200; ++t)
        targets.push_back({"N/" + std::to_string(t), 128, 160 + t});
    s.f.project()->setTargets(targets, QStringLiteral("many"));
    dock.refresh();
    QCOMPARE(dock.checkTable->rowCount(), 1001);
    QVERIFY(dock.checkTable->item(1000, 2)->text().contains(QStringLiteral("200")));
    QCOMPARE(dock.tabs->tabText(3), U(u8"检查 (1200)"));
    // With the database again, its coverage line still ends the table.
    dock.setDatabase({small, big});
    dock.refresh();
    QCOMPARE(dock.checkTable->rowCount(), 1002);
    QCOMPARE(dock.checkTable->item(1001, 0)->text(), QStringLiteral("fits"));
    QCOMPARE(dock.checkTable->item(1001, 2)->text(), QStringLiteral("2"));
}

QTEST_MAIN(TargetsWindowTest)
#include "targets_window_test.moc"

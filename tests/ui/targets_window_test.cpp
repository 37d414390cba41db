// The game's targets through the window: the 机型 dock side by side, a target shown in the
// window with moves that become the target's own places, and the way back to the design screen.
#include "ui_test_support.h"

#include "app_font.h"
#include "layers_dock.h"
#include "picture_reads.h"
#include "target_edge.h"
#include "target_grid.h"
#include "targets_dock.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QUndoStack>
#include <QWheelEvent>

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

// The tooltip a widget shows for a point, as a resting mouse asks for it.
QString TipAt(QWidget* widget, QPoint point) {
    QHelpEvent help(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QCoreApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// One notch of the wheel down, over the middle of the widget.
void WheelDown(QWidget* widget, Qt::KeyboardModifiers modifiers) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
}

std::vector<ProjectTarget> SquareTargets(int count, int side) {
    std::vector<ProjectTarget> targets;
    for (int i = 0; i < count; ++i) {
        ProjectTarget target;
        target.id = "Big/" + std::to_string(i);
        target.width = side;
        target.height = side;
        targets.push_back(target);
    }
    return targets;
}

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
    void everyDockFitsANarrowColumn();
    void theDockTakesBackItsTargetsItself();
    void thePlacesTabNamesAndChoosesItsTarget();
    void wideTilesScrollSideways();
    void offScreenNamesShowWholeInATip();
    void aCheckRowShowsItsPictureOnItsTarget();
    void tilesKeepOnlyWhatIsInView();
    void aTileThatCannotBeDrawnSaysSo();
    void theChecksFollowADatabaseAndKeepTheirRowsBounded();
    void aTargetShownHasItsEdgeInTheWindowOnly();
    void whatOnlyTheDesignScreenDoesIsDisabledOnATarget();
    void theCaptionsComeBackAsTheDesignScreenLeftThem_data();
    void theCaptionsComeBackAsTheDesignScreenLeftThem();
    void thePortedSourceNamesItsScreenAndProposesItsClassFile();
    void aTargetGivesAPictureAFileOfItsOwn();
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

void TargetsWindowTest::everyDockFitsANarrowColumn() {
    TargetSession s;
    // With a step to take back, whose name the history buttons could show.
    s.f.project()->setTargets({}, QStringLiteral("a step with a name far longer than any dock"));
    QStringList wide;
    for (QDockWidget* dock : s.f.findChildren<QDockWidget*>()) {
        dock->show();
        // Usable that wide, and asking for no more when it is first shown.
        for (const QSize size : {dock->minimumSizeHint(), dock->sizeHint()})
            if (size.width() > TargetsDock::kNarrowWidth)
                wide << dock->windowTitle() + QStringLiteral(": ") + QString::number(size.width());
    }
    QVERIFY2(wide.isEmpty(), qPrintable(wide.join(QStringLiteral(", "))));
    // At that width no button of the 机型 dock's tabs is cut at the right.
    TargetsDock& dock = *s.f.targetsDock;
    dock.setFloating(true);
    dock.resize(TargetsDock::kNarrowWidth, 700);
    for (int tab = 0; tab < dock.tabs->count(); ++tab) {
        dock.tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        QWidget* page = dock.tabs->currentWidget();
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(page))
                continue;
            const QRect box(button->mapTo(page, QPoint(0, 0)), button->size());
            QVERIFY2(page->rect().contains(box),
                     qPrintable(button->text() + QStringLiteral(" ") +
                                QString::number(box.right()) + QStringLiteral(" > ") +
                                QString::number(page->width())));
            QVERIFY2(button->width() >= button->minimumSizeHint().width(),
                     qPrintable(button->text()));
        }
    }
}

void TargetsWindowTest::theDockTakesBackItsTargetsItself() {
    TargetSession s;
    TargetsDock& dock = *s.f.targetsDock;
    dock.toggleViewAction()->trigger();
    s.f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.f));
    QVERIFY(!dock.undoAction->isEnabled());
    const int designSteps = s.design().history()->count();
    dock.chooseTarget(QStringLiteral("Acme/Small"));
    dock.removeButton->click();
    QCOMPARE(s.f.project()->targets().size(), std::size_t(1));
    QCOMPARE(dock.undoAction->text(), QStringLiteral("撤销 删除目标机型 Acme/Small"));
    dock.undoButton->click();
    QCOMPARE(s.f.project()->targets().size(), std::size_t(2));
    QVERIFY(dock.redoAction->isEnabled());
    dock.redoButton->click();
    QCOMPARE(s.f.project()->targets().size(), std::size_t(1));

    // Ctrl+Z with the focus in the dock is the dock's, and so are both redo keys.
    dock.tabs->setCurrentIndex(1);
    dock.targetTable->setFocus();
    QVERIFY(dock.targetTable->hasFocus());
    QTest::keyClick(dock.targetTable, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.f.project()->targets().size(), std::size_t(2));
    QTest::keyClick(dock.targetTable, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.f.project()->targets().size(), std::size_t(1));
    dock.sizeChoice->setFocus();
    QTest::keyClick(dock.sizeChoice, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.f.project()->targets().size(), std::size_t(2));
    QTest::keyClick(dock.sizeChoice, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(s.f.project()->targets().size(), std::size_t(1));
    QCOMPARE(s.design().history()->count(), designSteps);

    // Outside the dock Ctrl+Z is the window's again: the screen's step, not the list's.
    s.design().placePicture(s.design().layout().images()[0].get(), 7, 8);
    s.f.Button1->setFocus();
    QTest::keyClick(s.f.Button1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.at(0), QPoint(100, 200));
    QCOMPARE(s.f.project()->targets().size(), std::size_t(1));
}

void TargetsWindowTest::thePlacesTabNamesAndChoosesItsTarget() {
    TargetSession s;
    TargetsDock& dock = *s.f.targetsDock;
    dock.toggleViewAction()->trigger();
    dock.tabs->setCurrentIndex(2);
    QComboBox* chooser = dock.placeTarget;
    QCOMPARE(chooser->count(), 2);
    QCOMPARE(chooser->currentText(), QStringLiteral("Acme/Small"));
    dock.refresh();
    // Hero on the small target: 44,40 by its anchors.
    QCOMPARE(dock.placeTable->item(0, TargetsDock::kX)->text(), QStringLiteral("44"));
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(dock.chosenTarget(), QStringLiteral("Acme/Tablet"));
    QCOMPARE(chooser->currentText(), QStringLiteral("Acme/Tablet"));
    // On 1024x768: 512 - (120 - 100) = 492 across, 768 - (320 - 200) = 648 down.
    QCOMPARE(dock.placeTable->item(0, TargetsDock::kX)->text(), QStringLiteral("492"));
    QCOMPARE(dock.placeTable->item(0, TargetsDock::kY)->text(), QStringLiteral("648"));
    // Chosen elsewhere, the tab names it too.
    dock.chooseTarget(QStringLiteral("Acme/Small"));
    QCOMPARE(chooser->currentText(), QStringLiteral("Acme/Small"));
    s.f.project()->setTargets({}, QStringLiteral("none"));
    QCOMPARE(chooser->count(), 0);
    QVERIFY(!chooser->isEnabled());
}

void TargetsWindowTest::wideTilesScrollSideways() {
    TargetSession s;
    TargetsDock& dock = *s.f.targetsDock;
    dock.setFloating(true);
    dock.resize(TargetsDock::kNarrowWidth, 600);
    dock.show();
    dock.zoomBox->setValue(2);
    dock.grid->redrawNow();
    QApplication::processEvents();
    QScrollBar* across = dock.gridScroll->horizontalScrollBar();
    QScrollBar* down = dock.gridScroll->verticalScrollBar();
    // The 1024-pixel tile at 2x is not cut: the view scrolls to its right edge.
    QVERIFY(dock.grid->width() >= 2048);
    QVERIFY(across->maximum() > 0);
    QVERIFY(down->maximum() > 0);
    WheelDown(dock.gridScroll->viewport(), Qt::ShiftModifier);
    QVERIFY(across->value() > 0);
    QCOMPARE(down->value(), 0);
    WheelDown(dock.gridScroll->viewport(), Qt::NoModifier);
    QVERIFY(down->value() > 0);

    // A single row with nothing below: the plain wheel goes sideways.
    ProjectTarget wide;
    wide.id = "Acme/Strip";
    wide.width = 1000;
    wide.height = 40;
    s.f.project()->setTargets({wide}, QStringLiteral("strip"));
    dock.zoomBox->setValue(1);
    dock.grid->redrawNow();
    QApplication::processEvents();
    QCOMPARE(down->maximum(), 0);
    across->setValue(0);
    WheelDown(dock.gridScroll->viewport(), Qt::NoModifier);
    QVERIFY(across->value() > 0);
}

void TargetsWindowTest::offScreenNamesShowWholeInATip() {
    TargetSession s;
    TargetsDock& dock = *s.f.targetsDock;
    dock.toggleViewAction()->trigger();
    // A long name that no tile's width holds.
    s.design().renamePicture(s.design().layout().images()[1].get(),
                             QStringLiteral("a_button_with_a_name_far_longer_than_any_tile"));
    dock.grid->redrawNow();
    const QRect first = dock.grid->rect().intersected(QRect(12, 12, 128, 200));
    const QString tip = TipAt(dock.grid, first.center());
    QVERIFY2(
        tip.contains(QStringLiteral("超出屏幕：a_button_with_a_name_far_longer_than_any_tile")),
        qPrintable(tip));
    QVERIFY(tip.contains(QStringLiteral("Acme/Small")));
}

void TargetsWindowTest::aCheckRowShowsItsPictureOnItsTarget() {
    TargetSession s;
    TargetsDock& dock = *s.f.targetsDock;
    dock.toggleViewAction()->trigger();
    dock.tabs->setCurrentIndex(3);
    dock.refresh();
    int row = -1;
    for (int r = 0; r < dock.checkTable->rowCount(); ++r)
        if (dock.checkTable->item(r, TargetsDock::kCheckTarget)->text() ==
                QStringLiteral("Acme/Small") &&
            dock.checkTable->item(r, TargetsDock::kCheckName)->text() == QStringLiteral("button"))
            row = r;
    QVERIFY(row >= 0);
    QApplication::processEvents();
    const QRect reason = dock.checkTable->visualRect(
        dock.checkTable->model()->index(row, TargetsDock::kCheckReason));
    const QString whole = dock.checkTable->item(row, TargetsDock::kCheckReason)->text();
    QCOMPARE(TipAt(dock.checkTable->viewport(), reason.center()), whole);

    s.design().activatePicture(s.design().layout().images()[0].get());
    const QRect name =
        dock.checkTable->visualRect(dock.checkTable->model()->index(row, TargetsDock::kCheckName));
    QTest::mouseClick(dock.checkTable->viewport(), Qt::LeftButton, {}, name.center());
    QTest::mouseDClick(dock.checkTable->viewport(), Qt::LeftButton, {}, name.center());
    QCOMPARE(s.f.shownTarget(), QStringLiteral("Acme/Small"));
    QVERIFY(s.f.layout().selectedImage());
    QCOMPARE(s.f.layout().selectedImage()->Hint(), std::string("button"));
    QCOMPARE(dock.chosenTarget(), QStringLiteral("Acme/Small"));
}

void TargetsWindowTest::tilesKeepOnlyWhatIsInView() {
    TargetSession s;
    TargetsDock& dock = *s.f.targetsDock;
    dock.setFloating(true);
    dock.resize(TargetsDock::kNarrowWidth, 600);
    dock.show();
    // A hundred screens of 4096x4096 at 2x: 6.4 GB if each were kept whole at the zoom.
    s.f.project()->setTargets(SquareTargets(100, 4096), QStringLiteral("big"));
    dock.zoomBox->setValue(2);
    dock.grid->redrawNow();
    QWidget* view = dock.gridScroll->viewport();
    const QImage top = view->grab().toImage();
    QVERIFY(dock.grid->heldBytes() > 0);
    QVERIFY2(dock.grid->heldBytes() <= 16 << 20,
             qPrintable(QString::number(dock.grid->heldBytes())));
    // The button stays at 220,300 on every target: 440,600 at 2x, inside the first tile.
    QApplication::processEvents();
    dock.gridScroll->horizontalScrollBar()->setValue(440 + 12 - 20);
    dock.gridScroll->verticalScrollBar()->setValue(600 + 12 - 20);
    QApplication::processEvents();
    QCOMPARE(view->grab().toImage().pixelColor(20 + 4, 20 + 4), QColor(Qt::green));
    // Far down, another tile is drawn as it comes into view, and the memory stays bounded.
    QScrollBar* down = dock.gridScroll->verticalScrollBar();
    for (int step = 1; step <= 8; ++step) {
        down->setValue(down->maximum() * step / 8);
        QApplication::processEvents();
        view->grab();
        QVERIFY2(dock.grid->heldBytes() <= TargetGrid::kHeldBytes + (16 << 20),
                 qPrintable(QString::number(dock.grid->heldBytes())));
    }
    QVERIFY(top != view->grab().toImage());
}

void TargetsWindowTest::aTileThatCannotBeDrawnSaysSo() {
    TargetSession s;
    TargetsDock& dock = *s.f.targetsDock;
    dock.toggleViewAction()->trigger();
    // As when the memory for a part runs out.
    dock.grid->setPartRenderer([](const LayoutState&, const PictureStore&, const ProjectTarget&,
                                  const TargetPlacement&, QRect) { return QImage(); });
    dock.grid->redrawNow();
    const QImage shown = dock.grid->tileImage(0);
    QVERIFY(!dock.grid->tileProblem(0).isEmpty());
    QVERIFY(shown.pixelColor(2, 2) != QColor(Qt::white));
    const QString tip = TipAt(dock.grid, QPoint(20, 20));
    QVERIFY2(tip.contains(dock.grid->tileProblem(0)), qPrintable(tip));
    // Drawn again when it can be.
    dock.grid->setPartRenderer(RenderTargetPart);
    dock.grid->redrawNow();
    QVERIFY(dock.grid->tileImage(0).pixelColor(46, 44) == QColor(Qt::red));
    QVERIFY(dock.grid->tileProblem(0).isEmpty());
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

void TargetsWindowTest::aTargetShownHasItsEdgeInTheWindowOnly() {
    TargetSession s;
    // The button (20x10) stays at 220,300: past the 128x160 screen's edge.
    s.f.showTarget(QStringLiteral("Acme/Small"));
    QCOMPARE(s.at(1), QPoint(220, 300));
    const QImage window = GrabContent(s.f, QRect(0, 0, 800, 600));
    // Inside the edge the window shows what the snapshot saves, untouched.
    const QImage snapshot = s.f.screenShot().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(snapshot.size(), QSize(128, 160));
    QCOMPARE(window.copy(0, 0, 128, 160), snapshot);
    // The edge, a dark line and a light one just outside the screen, right and below.
    for (const QPoint at : {QPoint(128, 0), QPoint(128, 80), QPoint(128, 160), QPoint(60, 160)})
        QCOMPARE(window.pixel(at), TargetEdge::kInnerLine);
    for (const QPoint at : {QPoint(129, 0), QPoint(129, 161), QPoint(60, 161)})
        QCOMPARE(window.pixel(at), TargetEdge::kOuterLine);
    // Outside it, the button shows dimmed, and so does the window's face.
    const QColor button = window.pixelColor(225, 305);
    QVERIFY2(button.green() < 200 && button.green() > 60 && button.red() == 0,
             qPrintable(button.name()));
    const QColor face = s.f.content()->palette().color(QPalette::Button);
    QVERIFY(window.pixelColor(700, 500).lightness() < face.lightness() - 30);
    // It takes no pointer: the button is still what lies under it.
    QCOMPARE(s.f.content()->childAt(225, 305), s.f.controlOf(s.f.layout().images()[1].get()));

    // On the design screen nothing is drawn over the pictures.
    s.f.targetsDock->designButton->click();
    const QImage design = GrabContent(s.f, QRect(0, 0, 800, 600));
    QCOMPARE(design.copy(0, 0, 240, 320), s.f.screenShot().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(design.pixelColor(700, 500), face);
}

void TargetsWindowTest::whatOnlyTheDesignScreenDoesIsDisabledOnATarget() {
    TargetSession s;
    s.f.document()->activatePicture(s.f.layout().images()[0].get());
    QWidget* const controls[] = {s.f.Button1, s.f.ScrollBar1, s.f.ScrollBar2, s.f.Button5,
                                 s.f.btn_removeImg};
    QList<QAction*> actions = s.f.restackActions;
    actions << s.f.importPicturesAction << s.f.handsetMenu->menuAction();
    QCOMPARE(actions.size(), 6);
    for (const bool onTarget : {true, false}) {
        s.f.showTarget(onTarget ? QStringLiteral("Acme/Small") : QString());
        for (QWidget* control : controls)
            QVERIFY2(control->isEnabled() == !onTarget, qPrintable(control->objectName()));
        for (QAction* action : actions)
            QVERIFY2(action->isEnabled() == !onTarget, qPrintable(action->text()));
    }
    // What the target takes stays open there: moving, naming, the outputs.
    s.f.showTarget(QStringLiteral("Acme/Small"));
    for (QWidget* control :
         {static_cast<QWidget*>(s.f.ScrollBar3), static_cast<QWidget*>(s.f.Button6),
          static_cast<QWidget*>(s.f.Button9), static_cast<QWidget*>(s.f.Button8)})
        QVERIFY(control->isEnabled());
}

void TargetsWindowTest::theCaptionsComeBackAsTheDesignScreenLeftThem_data() {
    QTest::addColumn<int>("undos");
    QTest::addColumn<int>("redos");
    QTest::newRow("straight back") << 0 << 0;
    QTest::newRow("after an undo on the target") << 1 << 0;
    QTest::newRow("after an undo and a redo there") << 1 << 1;
}

void TargetsWindowTest::theCaptionsComeBackAsTheDesignScreenLeftThem() {
    QFETCH(int, undos);
    QFETCH(int, redos);
    TargetSession s;
    s.f.document()->activatePicture(s.f.layout().images()[0].get());
    s.f.nudgeSelected(10, 0);
    const QStringList left = {s.f.Label1->text(), s.f.Label2->text()};
    QCOMPARE(left.front(), U(u8"屏幕宽  240  pixels "));
    const int sliders[] = {s.f.ScrollBar1->value(), s.f.ScrollBar2->value()};
    s.f.showTarget(QStringLiteral("Acme/Small"));
    QVERIFY(s.f.Label1->text().contains(QStringLiteral("128")));
    for (int i = 0; i < undos; ++i)
        s.f.undoAction->trigger();
    for (int i = 0; i < redos; ++i)
        s.f.redoAction->trigger();
    s.f.targetsDock->designButton->click();
    QCOMPARE((QStringList{s.f.Label1->text(), s.f.Label2->text()}), left);
    QCOMPARE(s.f.ScrollBar1->value(), sliders[0]);
    QCOMPARE(s.f.ScrollBar2->value(), sliders[1]);
    QCOMPARE(s.at(0), QPoint(undos > redos ? 100 : 110, 200));
}

void TargetsWindowTest::thePortedSourceNamesItsScreenAndProposesItsClassFile() {
    TargetSession s;
    QCOMPARE(s.f.project()->renameScreen(0, QStringLiteral("title")), QString());
    JavaClassNames names;
    names.package = "game.screens";
    names.className = "TitleCanvas";
    QCOMPARE(s.f.project()->setClasses(0, names), QString());
    s.f.showTarget(QStringLiteral("Acme/Small"));
    QAction* command = nullptr;
    for (QAction* action : s.f.toolsMenu->actions())
        if (action->text() == U(u8"导出多机型源代码…"))
            command = action;
    QVERIFY(command);
    s.shown.dialogs.reply(QStringLiteral("J2ME Polish"));
    s.shown.dialogs.answer(std::nullopt);
    command->trigger();
    QCOMPARE(s.shown.dialogs.questions.size(), 1);
    QVERIFY(s.shown.dialogs.questions.front().contains(U(u8"“title”")));
    QVERIFY(s.shown.dialogs.questions.front().contains(QStringLiteral("game.screens.TitleCanvas")));
    // The project's folder, and the class's file name that javac wants.
    QCOMPARE(s.shown.dialogs.proposedNames.back(),
             s.dir.filePath(QStringLiteral("TitleCanvas.java")));
    QCOMPARE(s.shown.dialogs.titles, QStringList(2, U(u8"导出多机型源代码")));
    // A folder chosen is kept for the next time.
    const QString elsewhere = s.dir.filePath(QStringLiteral("src"));
    QVERIFY(QDir().mkpath(elsewhere));
    s.shown.dialogs.reply(QStringLiteral("Antenna"));
    s.shown.dialogs.answer(elsewhere + QStringLiteral("/Other.java"));
    command->trigger();
    QVERIFY(QFile::exists(elsewhere + QStringLiteral("/Other.java")));
    s.shown.dialogs.reply(QStringLiteral("Antenna"));
    s.shown.dialogs.answer(std::nullopt);
    command->trigger();
    QCOMPARE(s.shown.dialogs.proposedNames.back(), elsewhere + QStringLiteral("/TitleCanvas.java"));
}

void TargetsWindowTest::aTargetGivesAPictureAFileOfItsOwn() {
    TargetSession s;
    // A blue 30x40 hero made for the small screen.
    const QString own =
        WriteFile(s.dir, QStringLiteral("hero_small.png"), PictureBytes("png", {30, 40}, Qt::blue));
    TargetsDock& dock = *s.f.targetsDock;
    dock.toggleViewAction()->trigger();
    dock.chooseTarget(QStringLiteral("Acme/Small"));
    dock.refresh();
    const auto fileOn = [&s] {
        const std::string* file = s.design().layout().images()[0]->Placing().fileOn("Acme/Small");
        return file ? QString::fromStdString(*file) : QString();
    };
    const int steps = s.design().history()->count();
    dock.placeTable->setCurrentCell(0, TargetsDock::kPicture);
    s.shown.dialogs.answer(own);
    dock.pictureFileButton->click();
    QCOMPARE(fileOn(), own);
    QCOMPARE(s.design().history()->count(), steps + 1);
    QCOMPARE(dock.placeTable->item(0, TargetsDock::kFile)->text(),
             QStringLiteral("hero_small.png"));
    // Its own size places it: its centre and its bottom edge where the design's hero had them,
    // 64 - (120 - 105) = 49 less 15, 160 - (320 - 212) = 52 less 40.
    QCOMPARE(dock.placeTable->item(0, TargetsDock::kX)->text(), QStringLiteral("34"));
    QCOMPARE(dock.placeTable->item(0, TargetsDock::kY)->text(), QStringLiteral("12"));
    dock.grid->redrawNow();
    QCOMPARE(dock.grid->tileImage(0).pixelColor(35, 13), QColor(Qt::blue));
    QCOMPARE(dock.grid->tileImage(0).pixelColor(63, 51), QColor(Qt::blue));
    // The other target keeps the design's file: at 512 - 20, 768 - 120.
    QCOMPARE(dock.grid->tileImage(1).pixelColor(493, 649), QColor(Qt::red));

    // The layers dock marks the hero, in a column after the others.
    LayersDock& layers = *s.f.layersDock;
    layers.toggleViewAction()->trigger();
    layers.refresh();
    const int heroRow = layers.rowOf(s.f.layout().images()[0].get());
    QCOMPARE(layers.table->item(heroRow, LayersDock::kOwnOnTargets)->text(), U(u8"图片"));
    QCOMPARE(
        layers.table->item(layers.rowOf(s.f.layout().images()[1].get()), LayersDock::kOwnOnTargets)
            ->text(),
        QString());

    // Shown in the window, the target draws its own file at its own size.
    s.f.showTarget(QStringLiteral("Acme/Small"));
    const PlacedImage& shown = *s.f.layout().images()[0];
    QCOMPARE(QSize(shown.Width(), shown.Height()), QSize(30, 40));
    QCOMPARE(s.at(0), QPoint(34, 12));
    QCOMPARE(s.f.screenShot().pixelColor(35, 13), QColor(Qt::blue));
    // A move there is the target's own place, and the file stays.
    s.f.document()->activatePicture(s.f.layout().images()[0].get());
    s.f.nudgeSelected(1, 0);
    QCOMPARE(s.own(0), std::optional(PicturePlace{35, 12}));
    QCOMPARE(fileOn(), own);
    s.f.targetsDock->designButton->click();

    // Saved beside the project, relative to it, and read again.
    const QString saved = s.dir.filePath(QStringLiteral("game.midplayout"));
    QVERIFY(s.f.project()->save(saved).isEmpty());
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("hero_small.png"));

    // Undone, it is the design's file again; redone, its own.
    s.f.undoAction->trigger(); // the move
    s.f.undoAction->trigger(); // the file
    QCOMPARE(fileOn(), QString());
    s.f.redoAction->trigger();
    QCOMPARE(fileOn(), own);
    // 清除指定图片 is one step too.
    dock.refresh();
    dock.placeTable->selectRow(0);
    const int beforeClear = s.design().history()->index();
    dock.clearPictureFileButton->click();
    QCOMPARE(fileOn(), QString());
    QCOMPARE(s.design().history()->index(), beforeClear + 1);

    // A file that cannot be read is not taken.
    const QString broken = WriteFile(s.dir, QStringLiteral("broken.png"), "not a picture");
    dock.placeTable->setCurrentCell(0, TargetsDock::kPicture);
    s.shown.dialogs.answer(broken);
    dock.pictureFileButton->click();
    QCOMPARE(fileOn(), QString());
    QVERIFY(dock.message->text().contains(QStringLiteral("broken.png")));

    // Nor one whose pixels would take the layout past its decoded cap.
    const QString big =
        WriteFile(s.dir, QStringLiteral("hero_big.png"), PictureBytes("png", {30, 40}, Qt::red));
    SetLayoutDecodedLimitForTesting(s.design().decodedTotal({}) + 30 * 40 * 4 - 1);
    s.shown.dialogs.answer(big);
    dock.pictureFileButton->click();
    SetLayoutDecodedLimitForTesting(0);
    QCOMPARE(fileOn(), QString());
    QVERIFY2(dock.message->text().contains(U(u8"上限")), qPrintable(dock.message->text()));
}

QTEST_MAIN(TargetsWindowTest)
#include "targets_window_test.moc"

// The docks in English and back: each dock, shown, takes English at once, titles, tabs, headers,
// buttons and the rows made from the game, and stays usable 320 pixels wide; switched back, it
// shows byte for byte what it showed in Chinese.
#include "interface_language.h"
#include "language_support.h"
#include "ui_test_support.h"

#include "app_font.h"
#include "budget_dock.h"
#include "handset.h"
#include "layers_dock.h"
#include "screens_dock.h"
#include "targets_dock.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

namespace {

// Two screens sharing a picture, two targets, a picture off the small target's screen and one
// off every screen: every table of every dock has rows, and the checks have something to say.
struct GameSession : Session {
    // Writes two pictures beside a version 2 project and opens it. bg sits on both screens. hero
    // at (200, 280) runs past the 128 by 160 target. far at x 1000 lies outside every 240 wide
    // screen. If the project fails to open, qFatal stops the whole run rather than failing one
    // test.
    GameSession() {
        WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {20, 20}, Qt::red));
        WriteFile(dir, QStringLiteral("hero.png"), PictureBytes("png", {16, 16}, Qt::blue));
        const QString project = WriteFile(dir, QStringLiteral("game.midplayout"), R"({
            "format": "midp-screen-layout", "version": 2,
            "targets": [{"id": "Acme/Small", "width": 128, "height": 160},
                        {"id": "Acme/Wide", "width": 320, "height": 240, "size": "canvas"}],
            "screens": [{"name": "menu", "screen": {"width": 240, "height": 320},
                "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0},
                             {"file": "hero.png", "name": "hero", "x": 200, "y": 280},
                             {"file": "hero.png", "name": "far", "x": 1000, "y": 0}]},
                {"name": "play", "screen": {"width": 240, "height": 320},
                 "pictures": [{"file": "bg.png", "name": "back", "x": 0, "y": 0}]}]})");
        if (!f.openProject(project))
            qFatal("project not opened");
        // The catalog goes in after the project opens and before any dock is shown, so the targets
        // dock's catalog list must hold this one phone when its contents are first made.
        Handset phone;
        phone.id = "Nokia/6600";
        phone.screen = PixelSize{176, 208};
        f.targetsDock->setCatalog({phone});
    }
};

// Looks the dock up by object name among the form's children; a name that matches nothing gives
// null, which the caller checks before using it.
QDockWidget* DockNamed(TForm1& form, const QString& name) {
    return form.findChild<QDockWidget*>(name);
}

// Switching the language only posts LanguageChange events. Sending them at once and then
// processing what they queued lets every retranslation finish before the next text is read;
// otherwise the checks would still see the old language.
void Apply(InterfaceLanguage language) {
    ApplyInterfaceLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QApplication::processEvents();
}

// The dock's captions, leaving out what the game holds (names, rows).
QStringList Captions(TForm1& form, const QDockWidget* dock) {
    // Keeps only the lines tagged with '#' and this dock's object name, so captions of the menus
    // and of the other docks do not count for or against it.
    QStringList own;
    for (const QString& line : MenuAndDockCaptions(form))
        if (line.contains(QLatin1Char('#') + dock->objectName()))
            own << line;
    return own;
}

// What does not fit 320 pixels: the dock's own wishes, and the buttons of each page, which must
// stand inside it whole.
QStringList TooWide(QDockWidget* dock) {
    // The narrow width is taken from TargetsDock but applied to whichever dock is passed in.
    constexpr int kWidth = TargetsDock::kNarrowWidth;
    QStringList wide;
    // Both the smallest size and the preferred size the dock asks for must fit, and each one that
    // is wider adds its own line.
    for (const QSize size : {dock->minimumSizeHint(), dock->sizeHint()})
        if (size.width() > kWidth)
            wide << QStringLiteral("dock asks %1 px").arg(size.width());
    // Floating frees the dock from the main window's layout, so it can be set to exactly the
    // narrow width. A height of 700 keeps the height from squeezing the buttons, and processing
    // events applies the new size before anything is measured.
    dock->setFloating(true);
    dock->resize(kWidth, 700);
    QApplication::processEvents();
    QList<QWidget*> pages;
    // When the dock's content is not a tab widget, that one widget is the only page checked.
    auto* tabs = qobject_cast<QTabWidget*>(dock->widget());
    for (int tab = 0; tabs && tab < tabs->count(); ++tab)
        pages << tabs->widget(tab);
    if (!tabs)
        pages << dock->widget();
    for (int page = 0; page < pages.size(); ++page) {
        // Each tab is made current before measuring, so its page is laid out at the dock's width
        // rather than measured while hidden.
        if (tabs)
            tabs->setCurrentIndex(page);
        QApplication::processEvents();
        QWidget* shown = pages.at(page);
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            // A button hidden within its page is not measured.
            if (!button->isVisibleTo(shown))
                continue;
            // The button's box, in page coordinates, must lie inside the page, and the button must
            // be no narrower than its minimum size hint. For example, a button 80 wide starting at
            // 250 on a page 300 wide ends at 329 and is reported.
            const QRect box(button->mapTo(shown, QPoint(0, 0)), button->size());
            if (!shown->rect().contains(box) || button->width() < button->minimumSizeHint().width())
                wide << QStringLiteral("“%1” ends at %2 of %3, %4 px of %5")
                            .arg(button->text())
                            .arg(box.right())
                            .arg(shown->width())
                            .arg(button->width())
                            .arg(button->minimumSizeHint().width());
        }
    }
    // Tab 0 and the docked state are restored, so a later snapshot sees the same layout as the one
    // taken before the check.
    if (tabs)
        tabs->setCurrentIndex(0);
    dock->setFloating(false);
    QApplication::processEvents();
    return wide;
}

// Reports only the first index where the lists differ, then every line missing from either side in
// any position. A line repeated in one list and present once in the other shows up as neither lost
// nor new.
QString Differences(const QStringList& before, const QStringList& after) {
    QStringList lines;
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before.at(i) != after.at(i)) {
            lines << QStringLiteral("line %1 was: ").arg(i) + before.at(i)
                  << QStringLiteral("line %1 is:  ").arg(i) + after.at(i);
            break;
        }
    for (const QString& line : before)
        if (!after.contains(line))
            lines << QStringLiteral("lost: ") + line;
    for (const QString& line : after)
        if (!before.contains(line))
            lines << QStringLiteral("new:  ") + line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class DocksLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    // Every test function and data row ends back in Chinese, even after a failed check, so the
    // next one starts from the same language.
    void cleanup() { ApplyInterfaceLanguage(InterfaceLanguage::Chinese); }

    // One row per dock: its object name, its expected English title, and pieces that must each
    // appear inside some shown line. The rows are named in Chinese.
    void eachDockSwitchesAtOnceAndComesBack_data() {
        QTest::addColumn<QString>("dock");
        QTest::addColumn<QString>("title");
        // Pieces of lines the dock shows in English: captions, and rows made from the game.
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("图层") << QStringLiteral("layersDock") << QStringLiteral("Layers")
                              << QStringList{QStringLiteral("section: Name"),
                                             QStringLiteral("section: Across"),
                                             QStringLiteral("cell: Left"),
                                             QStringLiteral("cell: Top")};
        QTest::newRow("屏幕") << QStringLiteral("screensDock") << QStringLiteral("Screens")
                              << QStringList{QStringLiteral("text: Duplicate"),
                                             QStringLiteral("title: Java classes"),
                                             QStringLiteral("text: Package"),
                                             QStringLiteral("action: Undo")};
        QTest::newRow("机型") << QStringLiteral("targetsDock") << QStringLiteral("Targets")
                              << QStringList{QStringLiteral("tab: All"),
                                             QStringLiteral("tab: Pos"),
                                             QStringLiteral("tab: Check"),
                                             QStringLiteral("section: Symbol"),
                                             QStringLiteral("cell: Full canvas"),
                                             QStringLiteral("cell: Anchors left/top"),
                                             QStringLiteral("    full "),
                                             QStringLiteral("text: Set file…")};
        QTest::newRow("预算") << QStringLiteral("budgetDock") << QStringLiteral("Budget")
                              << QStringList{QStringLiteral("tab: Budget"),
                                             QStringLiteral("tab: Check"),
                                             QStringLiteral("section: Game file"),
                                             QStringLiteral("text: Heap limit"),
                                             QStringLiteral("Game total: JAR "),
                                             QStringLiteral("cell: Yes")};
    }

    // Shows the dock and snapshots its texts in Chinese. Then switches to English and checks the
    // title, the captions, the expected pieces and the narrow width. Finally switches back and
    // compares the texts with the snapshot.
    void eachDockSwitchesAtOnceAndComesBack() {
        QFETCH(QString, dock);
        QFETCH(QString, title);
        QFETCH(QStringList, shown);
        GameSession s;
        QDockWidget* shownDock = DockNamed(s.f, dock);
        QVERIFY(shownDock);
        // As 视图 shows it: in front of the docks it shares the column with.
        shownDock->toggleViewAction()->trigger();
        // The refreshes the show asked for, each on a timer of no delay.
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
        // Tabs visited stack their pages in another order; visited as the width check visits
        // them, so that the lists compare line for line.
        if (auto* tabs = qobject_cast<QTabWidget*>(shownDock->widget())) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                tabs->setCurrentIndex(tab);
            tabs->setCurrentIndex(0);
            QApplication::processEvents();
        }
        // This snapshot is the reference the texts must match exactly after the round trip, so it
        // is taken only after the tabs were visited.
        const QStringList chinese = ShownTexts(shownDock);
        QVERIFY(!chinese.isEmpty());

        Apply(InterfaceLanguage::English);
        QCOMPARE(shownDock->windowTitle(), title);
        // Every caption of this dock that still holds Chinese characters after the switch is
        // collected and printed on failure.
        QStringList left;
        for (const QString& caption : Captions(s.f, shownDock))
            if (HasChinese(caption))
                left << caption;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        const QStringList english = ShownTexts(shownDock);
        // A piece only needs to occur inside some line, so a prefix such as the budget total's
        // label is enough.
        for (const QString& piece : shown)
            QVERIFY2(std::any_of(english.begin(), english.end(),
                                 [&piece](const QString& line) { return line.contains(piece); }),
                     qPrintable(piece + QStringLiteral(" in\n") + english.join(QLatin1Char('\n'))));
        // The width check runs in English, so the English labels are the ones measured; it leaves
        // the tabs and the docking as they were.
        const QStringList wide = TooWide(shownDock);
        QVERIFY2(wide.isEmpty(), qPrintable(wide.join(QLatin1Char('\n'))));

        Apply(InterfaceLanguage::Chinese);
        const QStringList back = ShownTexts(shownDock);
        // The lists are compared whole, so order matters too; on failure, Differences explains
        // what changed.
        QVERIFY2(back == chinese, qPrintable(Differences(chinese, back)));
    }

    // A dock never shown makes its contents in the language of the moment it is first shown.
    void aDockFirstShownInEnglishIsMadeInEnglish() {
        GameSession s;
        Apply(InterfaceLanguage::English);
        TargetsDock& targets = *s.f.targetsDock;
        // The contents are not made yet. At this point only the dock's own view action and actions
        // that exist without its contents can be in English.
        QVERIFY(!targets.widget());
        QCOMPARE(targets.toggleViewAction()->text(), QStringLiteral("Targets"));
        QCOMPARE(s.f.screensDock->undoAction->text(), QStringLiteral("Undo"));
        // Showing the dock makes its contents, which take the language in force at that moment.
        targets.show();
        QApplication::processEvents();
        QCOMPARE(targets.tabs->tabText(0), QStringLiteral("All"));
        QCOMPARE(targets.addButton->text(), QStringLiteral("Add as target"));

        Apply(InterfaceLanguage::Chinese);
        // In Chinese the window title and the view action's text differ, so each is checked on its
        // own.
        QCOMPARE(targets.windowTitle(), QStringLiteral("机型"));
        QCOMPARE(targets.toggleViewAction()->text(), QStringLiteral("目标机型"));
        QCOMPARE(targets.tabs->tabText(0), QStringLiteral("并排"));
        QCOMPARE(targets.addButton->text(), QStringLiteral("添加为目标机型"));
    }
};

QTEST_MAIN(DocksLanguageTest)
#include "docks_language_test.moc"

// A game of several screens through the window: switching, each screen's history, the 屏幕
// dock, the game's budget, and the round trip through the file into a fresh window.
#include "ui_test_support.h"

#include "app_font.h"
#include "budget_dock.h"
#include "screens_dock.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

namespace {

struct Outputs {
    std::string text;
    std::string java;
    QImage shot;
    bool operator==(const Outputs& other) const = default;
};

Outputs OutputsOf(TForm1& form) {
    return {form.coordinateFile().bytes, form.javaFile().bytes, form.screenShot()};
}

void SetClasses(TForm1& form, const char* package, const char* className, const char* midlet) {
    ScreensDock& dock = *form.screensDock;
    dock.packageEdit->setText(QString::fromUtf8(package));
    dock.classEdit->setText(QString::fromUtf8(className));
    dock.midletEdit->setText(QString::fromUtf8(midlet));
    dock.applyClassesButton->click();
}

const PlacedImage* Named(const LayoutState& layout, const std::string& name) {
    for (const auto& image : layout.images())
        if (image->Hint() == name)
            return image.get();
    return nullptr;
}

// Three screens over one background: menu and shop of their own classes, play of the defaults,
// with a hero moved on play.
struct GameSession : Session {
    QString bg;
    QString hero;
    GameSession() {
        bg = WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {60, 40}, Qt::blue));
        hero = WriteFile(dir, QStringLiteral("hero.png"), PictureBytes("png", {10, 12}, Qt::red));
        Import(shown, bg);
        SetClasses(f, "game", "MenuCanvas", "game.GameMidlet");
        f.screensDock->addButton->click();
        Import(shown, bg);
        Import(shown, hero);
        f.nudgeSelected(7, 9);
        f.screensDock->addButton->click();
        Import(shown, bg);
        SetClasses(f, "game.shop", "ShopCanvas", "game.GameMidlet");
        GameProject& game = *f.project();
        for (const auto& [index, name] : {std::pair{0, "menu"}, {1, "play"}, {2, "shop"}})
            game.renameScreen(index, QString::fromUtf8(name));
    }
};

} // namespace

class ScreensWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void switchingKeepsEachScreenAsItWas();
    void undoWorksOnTheCurrentScreenOnly();
    void theGamesBudgetPacksAFileOnce();
    void roundTripIntoAFreshWindow();
    void aRemovedScreenComesBackAsItWasLeft();
    void aHeldSliderStaysWithItsScreen();
    void twoScreensOfOneClassOpenAndKeepTheirJava();
};

void ScreensWindowTest::switchingKeepsEachScreenAsItWas() {
    GameSession s;
    GameProject& game = *s.f.project();
    QCOMPARE(game.count(), 3);
    QVERIFY(s.f.screensDock->isVisible()); // shown once the game has two screens
    QCOMPARE(game.currentIndex(), 2);
    QVERIFY(s.f.windowTitle().contains(game.current()->screenName()));

    // The same file on three screens is one decoded picture.
    const auto pixels = [&game](int screen) {
        const LayoutDocument& document = *game.screen(screen);
        return document.pictures()
            .find(document.layout().images().front()->Id())
            ->image()
            .constBits();
    };
    QCOMPARE(pixels(0), pixels(1));
    QCOMPARE(pixels(2), pixels(1));

    // Back to play with the key: its hero is selected where it was, the panel shows it, and
    // nothing moved on the way.
    QTest::keyClick(&s.f, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(game.currentIndex(), 1);
    QCOMPARE(s.f.document(), game.screen(1));
    const PlacedImage* hero = s.f.layout().selectedImage();
    QVERIFY(hero);
    QCOMPARE(hero->Hint(), std::string("hero"));
    QCOMPARE(QPoint(hero->Left(), hero->Top()), QPoint(7, 9));
    QCOMPARE(s.f.ScrollBar3->value(), 7);
    QCOMPARE(s.f.ScrollBar4->value(), 9);
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("hero"));
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
    // Its pictures have widgets of their own; the other screens' have none.
    QVERIFY(s.f.controlOf(hero));
    QCOMPARE(s.f.content()->findChildren<PictureControl*>().size(), qsizetype(2));
    QCOMPARE(s.f.history()->count(), game.screen(1)->history()->count());

    // The menu screen, through the dock's list: its class names fill the fields.
    s.f.screensDock->list->setCurrentRow(0);
    QCOMPARE(game.currentIndex(), 0);
    QCOMPARE(s.f.screensDock->classEdit->text(), QStringLiteral("MenuCanvas"));
    QVERIFY(QString::fromStdString(s.f.document()->javaSource())
                .contains(QStringLiteral("public class MenuCanvas extends ")));
    QTest::keyClick(&s.f, Qt::Key_PageUp, Qt::ControlModifier); // nothing before the first
    QCOMPARE(game.currentIndex(), 0);
    QTest::keyClick(&s.f, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(&s.f, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(&s.f, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(game.currentIndex(), 2);
    QCOMPARE(s.f.screensDock->classEdit->text(), QStringLiteral("ShopCanvas"));

    // A class that another screen already is stays refused where it is typed.
    SetClasses(s.f, "game", "MenuCanvas", "game.GameMidlet");
    QVERIFY(!s.f.screensDock->classMessage->text().isEmpty());
    QCOMPARE(game.current()->classes().className, std::string("ShopCanvas"));
}

void ScreensWindowTest::undoWorksOnTheCurrentScreenOnly() {
    GameSession s;
    GameProject& game = *s.f.project();
    LayoutDocument* play = game.screen(1);
    const int playSteps = play->history()->count();
    // Shop's import goes; play keeps its pictures and its steps.
    QCOMPARE(s.f.layout().images().size(), std::size_t(1));
    s.f.undoAction->trigger();
    QCOMPARE(s.f.layout().images().size(), std::size_t(0));
    QCOMPARE(play->history()->count(), playSteps);
    QCOMPARE(play->layout().images().size(), std::size_t(2));
    QCOMPARE(s.f.undoAction->isEnabled(), s.f.history()->canUndo());

    // On play the menu's entry names play's last step, and undoes it there.
    game.setCurrent(1);
    QCOMPARE(s.f.undoAction->text(), QStringLiteral("撤销 ") + play->history()->undoText());
    s.f.undoAction->trigger();
    const PlacedImage* hero = Named(play->layout(), "hero");
    QVERIFY(hero);
    QCOMPARE(QPoint(hero->Left(), hero->Top()), QPoint(0, 0));
    QCOMPARE(s.f.ScrollBar3->value(), 0);
    QCOMPARE(game.screen(2)->layout().images().size(), std::size_t(0)); // shop as it was left

    // A removed screen comes back through the dock's own undo, with its pictures.
    s.f.screensDock->removeButton->click();
    QCOMPARE(game.count(), 2);
    QVERIFY(s.f.document() != play);
    s.f.screensDock->undoAction->trigger();
    QCOMPARE(game.count(), 3);
    QCOMPARE(s.f.document(), play);
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
    QCOMPARE(s.f.content()->findChildren<PictureControl*>().size(), qsizetype(2));
}

void ScreensWindowTest::theGamesBudgetPacksAFileOnce() {
    GameSession s;
    s.f.budgetDock->show();
    s.f.budgetDock->refresh();
    const qint64 bg = QFileInfo(s.bg).size();
    const qint64 hero = QFileInfo(s.hero).size();
    // bg shows on all three screens and is packed once; hero once.
    const QString jar = QString::number((bg + hero) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    QVERIFY2(s.f.budgetDock->jarBar->format().startsWith(jar),
             qPrintable(s.f.budgetDock->jarBar->format() + QStringLiteral(" / ") + jar));
    QCOMPARE(s.f.budgetDock->files->rowCount(), 2);
    QCOMPARE(s.f.budgetDock->files->item(0, 2)->text(), QStringLiteral("3"));
    // Each screen's heap is its own: shop loads bg alone, play bg and hero.
    const QString shopHeap = QString::number(60 * 40 * 4 / 1024.0, 'f', 1) + QStringLiteral(" KB");
    const QString playHeap =
        QString::number((60 * 40 + 10 * 12) * 4 / 1024.0, 'f', 1) + QStringLiteral(" KB");
    QVERIFY(s.f.budgetDock->heapBar->format().startsWith(shopHeap));
    const QString totals = s.f.budgetDock->totals->text();
    QVERIFY2(totals.contains(QStringLiteral("play ") + playHeap), qPrintable(totals));
    QVERIFY2(totals.contains(QStringLiteral("shop ") + shopHeap), qPrintable(totals));
    s.f.project()->setCurrent(1);
    s.f.budgetDock->refresh();
    QVERIFY(s.f.budgetDock->heapBar->format().startsWith(playHeap));
    QVERIFY(s.f.budgetDock->jarBar->format().startsWith(jar));
}

void ScreensWindowTest::roundTripIntoAFreshWindow() {
    GameSession s;
    GameProject& game = *s.f.project();
    std::vector<Outputs> before;
    for (int i = 0; i < game.count(); ++i) {
        game.setCurrent(i);
        before.push_back(OutputsOf(s.f));
    }
    const QString path = s.dir.filePath(QStringLiteral("game.midplayout"));
    QVERIFY(s.f.saveProject(path));
    QVERIFY(!s.f.isModified());

    // The next import on play, as the window that saved the game names it.
    game.setCurrent(1);
    Import(s.shown, s.hero);
    const std::string nextName = s.f.layout().images().back()->Hint();
    const int nextCount = s.f.layout().loadedCount();
    const QString nextCaption = s.f.Label6->text();
    QCOMPARE(s.f.layout().images().size(), std::size_t(3));

    ShownForm fresh;
    QVERIFY(fresh.form->openProject(path));
    GameProject& reopened = *fresh.form->project();
    QCOMPARE(reopened.count(), 3);
    QVERIFY(fresh.form->screensDock->isVisible());
    for (int i = 0; i < reopened.count(); ++i) {
        reopened.setCurrent(i);
        QCOMPARE(reopened.current()->screenName(), game.screen(i)->screenName());
        QVERIFY2(OutputsOf(*fresh.form) == before[std::size_t(i)], qPrintable(QString::number(i)));
        QCOMPARE(fresh.form->history()->count(), 0);
        QVERIFY(!fresh.form->undoAction->isEnabled());
    }
    // The next import on a screen is named as it would have been before the save.
    reopened.setCurrent(1);
    Import(fresh, s.hero);
    QCOMPARE(fresh.form->layout().images().size(), std::size_t(3));
    QCOMPARE(fresh.form->layout().images().back()->Hint(), nextName);
    QCOMPARE(fresh.form->layout().loadedCount(), nextCount);
    QCOMPARE(fresh.form->Label6->text(), nextCaption);
}

void ScreensWindowTest::aRemovedScreenComesBackAsItWasLeft() {
    GameSession s;
    GameProject& game = *s.f.project();
    game.setCurrent(1); // play, its hero selected at 7,9
    s.f.Memo1->setPlainText(QStringLiteral("play's text"));
    s.f.screensDock->removeButton->click();
    QVERIFY(s.f.document() != game.screen(1) || game.count() == 2);
    s.f.screensDock->undoAction->trigger();
    QCOMPARE(game.current()->screenName(), QStringLiteral("play"));
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("hero"));
    QCOMPARE(s.f.ScrollBar3->value(), 7);
    QCOMPARE(s.f.ScrollBar4->value(), 9);
    QCOMPARE(s.f.Memo1->toPlainText(), QStringLiteral("play's text"));
    // The slider moves the hero from where it is.
    s.f.ScrollBar3->setValue(8);
    const PlacedImage* hero = Named(s.f.layout(), "hero");
    QCOMPARE(QPoint(hero->Left(), hero->Top()), QPoint(8, 9));
}

void ScreensWindowTest::aHeldSliderStaysWithItsScreen() {
    GameSession s;
    GameProject& game = *s.f.project();
    game.setCurrent(1);
    LayoutDocument* shop = game.screen(2);
    shop->activatePicture(shop->layout().images().front().get());
    const int steps = shop->history()->count();
    const QPoint before(shop->layout().images().front()->Left(),
                        shop->layout().images().front()->Top());
    // The arrow held down repeats; the switch must end it before it reaches shop's picture.
    const QRect arrow = SliderPart(s.f.ScrollBar3, QStyle::SC_ScrollBarAddLine);
    QTest::mousePress(s.f.ScrollBar3, Qt::LeftButton, {}, arrow.center());
    QTest::keyClick(&s.f, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(game.currentIndex(), 2);
    QTest::qWait(700);
    QTest::mouseRelease(s.f.ScrollBar3, Qt::LeftButton, {}, arrow.center());
    QCOMPARE(
        QPoint(shop->layout().images().front()->Left(), shop->layout().images().front()->Top()),
        before);
    QCOMPARE(shop->history()->count(), steps);
}

QTEST_MAIN(ScreensWindowTest)
#include "screens_window_test.moc"

void ScreensWindowTest::twoScreensOfOneClassOpenAndKeepTheirJava() {
    Session s;
    const QString path = WriteFile(s.dir, QStringLiteral("two.midplayout"), R"({
        "format": "midp-screen-layout", "version": 2, "screens": [
            {"name": "a", "screen": {"width": 240, "height": 320}, "pictures": []},
            {"name": "b", "screen": {"width": 240, "height": 320}, "pictures": []}],
        "targets": [{"id": "A/1", "width": 176, "height": 208}]})");
    QVERIFY(s.f.openProject(path));
    GameProject& game = *s.f.project();
    QCOMPARE(game.count(), 2);
    s.f.budgetDock->show();
    s.f.budgetDock->refresh();
    QTableWidget& checks = *s.f.budgetDock->checks;
    QCOMPARE(checks.rowCount(), 1);
    QCOMPARE(checks.item(0, 0)->text(), QStringLiteral("b"));
    QVERIFY2(checks.item(0, 2)->text().contains(U(u8"与屏幕“a”是同一个 Java 类")),
             qPrintable(checks.item(0, 2)->text()));

    // Neither screen's source is written while they share the class.
    const QString java = s.dir.filePath(QStringLiteral("Out.java"));
    game.setCurrent(1);
    s.f.Button9->click();
    s.f.btn_SaveCode->click();
    s.f.exportPortedJavaTriggered();
    QCOMPARE(s.shown.dialogs.errorMessages.size(), 2);
    for (const QString& message : s.shown.dialogs.errorMessages)
        QVERIFY2(message.contains(U(u8"“a”和“b”")), qPrintable(message));
    QVERIFY(s.shown.dialogs.questions.isEmpty());
    QVERIFY(s.shown.dialogs.filters.isEmpty()); // no file dialog opened

    // The file is saved as it opened, and a class of its own mends it.
    QVERIFY(s.f.saveProject(path));
    SetClasses(s.f, "game", "OwnCanvas", "game.GameMidlet");
    s.f.Button9->click();
    s.shown.dialogs.answer(java);
    s.f.btn_SaveCode->click();
    QVERIFY(QFile::exists(java));
}

// 视图 → 语言: the switch at once, in a window with every dock open, and the choice kept.
#include "designer_settings.h"
#include "interface_language.h"
#include "language_menu.h"
#include "language_support.h"
#include "ui_test_support.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

// Chooses a language from the menu; Qt posts the change to every window, as the event loop
// delivers it at once.
void Choose(QAction* language) {
    language->trigger();
    // Delivers the posted LanguageChange events right away instead of waiting for the event loop,
    // so captions can be read on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

// Every test is expected to start in Chinese with no language kept. cleanup runs after each test
// function so that a test choosing English cannot change how the next one starts.
class LanguageSwitchTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        ApplyInterfaceLanguage(InterfaceLanguage::Chinese);
        // Removing the kept "interfaceLanguage" setting makes StartInterfaceLanguage(std::nullopt)
        // give Chinese again.
        DesignerSettings().remove(QStringLiteral("interfaceLanguage"));
    }

    // Takes a full capture in Chinese, switches to English and checks a sample of captions, then
    // switches back. The last capture must equal the first exactly, in content and order.
    void menusSwitchAtOnceAndComeBackByteForByte() {
        Session s;
        OpenEveryDock(s.f);
        const QStringList chinese = ShownTexts(&s.f);
        QCOMPARE(s.f.fileMenu->title(), QStringLiteral("文件"));
        QVERIFY(s.f.languageMenu->chineseAction->isChecked());

        Choose(s.f.languageMenu->englishAction);
        QCOMPARE(CurrentInterfaceLanguage(), InterfaceLanguage::English);
        const QStringList titles{s.f.fileMenu->title(), s.f.editMenu->title(),
                                 s.f.viewMenu->title(), s.f.toolsMenu->title(),
                                 s.f.languageMenu->title()};
        QCOMPARE(titles, (QStringList{QStringLiteral("File"), QStringLiteral("Edit"),
                                      QStringLiteral("View"), QStringLiteral("Tools"),
                                      QStringLiteral("Language")}));
        // The sample spans the menus, including a submenu's own menuAction and entries taken by
        // index from the action lists.
        const std::pair<QAction*, const char*> captions[] = {
            {s.f.newLayoutAction, "New Layout"},
            {s.f.saveLayoutAsAction, "Save Layout As…"},
            {s.f.recentMenu->menuAction(), "Recent Layouts"},
            {s.f.undoAction, "Undo"},
            {s.f.editActions.align.value(1), "Align Horizontal Centres"},
            {s.f.restackActions.value(2), "Bring to Front"},
            {s.f.nextScreenAction, "Next Screen"},
            {s.f.quitAction, "Quit"},
        };
        for (const auto& [action, english] : captions)
            QCOMPARE(action->text(), QString::fromUtf8(english));
        QVERIFY(s.f.languageMenu->englishAction->isChecked());
        QVERIFY(!s.f.languageMenu->chineseAction->isChecked());
        // Proves that the switch changed at least one shown string, not only the checked sample.
        QVERIFY(ShownTexts(&s.f) != chinese);

        Choose(s.f.languageMenu->chineseAction);
        QCOMPARE(CurrentInterfaceLanguage(), InterfaceLanguage::Chinese);
        QCOMPARE(ShownTexts(&s.f), chinese);
    }

    // Each dock says everything in English once English is chosen.
    void everyDockShowsEnglish() {
        Session s;
        OpenEveryDock(s.f);
        Choose(s.f.languageMenu->englishAction);
        QStringList left;
        // Any caption still holding a CJK character is printed and counted. The only exception is
        // a caption ending in the excluded action text.
        for (const QString& caption : MenuAndDockCaptions(s.f))
            if (HasChinese(caption) && !caption.endsWith(QStringLiteral("action: 中文")))
                left << caption;
        for (const QString& caption : left)
            qWarning().noquote() << caption;
        QVERIFY2(left.isEmpty(),
                 qPrintable(QStringLiteral("%1 captions still Chinese").arg(left.size())));
    }

    // A command's dialogs carry its caption in the language shown.
    void dialogsTakeTheCaptionShown() {
        Session s;
        Choose(s.f.languageMenu->englishAction);
        // Gives the next dialog an empty answer, so the import opens its dialog and the test reads
        // only the title it carries.
        s.shown.dialogs.answer(std::nullopt);
        s.f.importPicturesAction->trigger();
        QCOMPARE(s.shown.dialogs.titles.value(0), QStringLiteral("Import Pictures"));
    }

    // What the window saves is the same whatever it speaks.
    void windowOutputsTheSameInBothLanguages() {
        // Builds a two-picture layout with one picture renamed, then captures both output files
        // and a screenshot in Chinese. After switching to English, each must match byte for byte.
        Session s;
        s.import({60, 40}, "bg.png");
        s.f.Edit1->setText(QStringLiteral("bg"));
        s.f.Button6->click();
        s.import({20, 30}, "hero.png");
        const GbkResult text = s.f.coordinateFile();
        const GbkResult java = s.f.javaFile();
        const QImage shot = s.f.screenShot();
        QVERIFY(text.ok && java.ok && !shot.isNull());
        Choose(s.f.languageMenu->englishAction);
        QCOMPARE(s.f.coordinateFile().bytes, text.bytes);
        QCOMPARE(s.f.javaFile().bytes, java.bytes);
        QCOMPARE(s.f.screenShot(), shot);
    }

    void choiceKeptForTheNextStartUnlessGivenForTheRun() {
        // With no language kept, the start language is Chinese.
        QCOMPARE(StartInterfaceLanguage(std::nullopt), InterfaceLanguage::Chinese);
        {
            Session s;
            Choose(s.f.languageMenu->englishAction);
        }
        // Applying Chinese directly changes the shown language but not the kept one, as the next
        // check shows.
        ApplyInterfaceLanguage(InterfaceLanguage::Chinese);
        QCOMPARE(KeptInterfaceLanguage(), InterfaceLanguage::English);
        QCOMPARE(StartInterfaceLanguage(std::nullopt), InterfaceLanguage::English);
        // --lang is for one run: it wins and is not kept.
        QCOMPARE(StartInterfaceLanguage(InterfaceLanguage::Chinese), InterfaceLanguage::Chinese);
        QCOMPARE(KeptInterfaceLanguage(), InterfaceLanguage::English);

        // The next window starts as main starts it.
        ApplyInterfaceLanguage(StartInterfaceLanguage(std::nullopt));
        ShownForm next;
        QCOMPARE(next.form->fileMenu->title(), QStringLiteral("File"));
        QVERIFY(next.form->languageMenu->englishAction->isChecked());
        // Choosing from the menu both switches this window and keeps the choice for the next
        // start.
        Choose(next.form->languageMenu->chineseAction);
        QCOMPARE(KeptInterfaceLanguage(), InterfaceLanguage::Chinese);
        QCOMPARE(next.form->fileMenu->title(), QStringLiteral("文件"));
    }
};

QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"

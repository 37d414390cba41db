// 工具 → 生成 MIDlet… through the real window: its dialog scripted, the build real.
#include "ui_test_support.h"

#include "app_font.h"
#include "budget_dock.h"
#include "midlet_dialog.h"
#include "project_file.h"
#include "targets_dock.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

QAction* BuildAction(TForm1& form) {
    for (QAction* action : form.toolsMenu->actions())
        if (action->text() == U(u8"生成 MIDlet…"))
            return action;
    return nullptr;
}

// A saved game of one screen and one target whose JAR limit no JAR meets; keys as given.
QString WriteGame(const QTemporaryDir& dir, const char* keys = "{}") {
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {24, 16}, Qt::blue));
    return WriteFile(dir, QStringLiteral("racer.midplayout"),
                     QByteArray(R"({"format": "midp-screen-layout", "version": 1,
        "targets": [{"id": "Tiny/Jar", "width": 176, "height": 208, "jar": 100, "keys": )") +
                         keys + R"(}],
        "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0}]})");
}

// Answers the dialog as a person would; what it was shown with is kept.
struct DialogScript {
    explicit DialogScript(std::function<void(MidletChoice&)> answer) {
        SetMidletDialogScriptForTesting([this, answer](MidletChoice& choice) {
            ++asked;
            shownWith = choice;
            if (!answer)
                return false;
            answer(choice);
            return true;
        });
    }
    ~DialogScript() { SetMidletDialogScriptForTesting({}); }
    int asked = 0;
    MidletChoice shownWith;
};

} // namespace

class MidletWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void aBuildNamesItsJarAndTheBudgetShowsIt();
    void aCancelledBuildWritesNothing();
    void aFailedBuildSaysWhy();
    void theChecksTabNamesKeysOfOneCode();
};

void MidletWindowTest::aBuildNamesItsJarAndTheBudgetShowsIt() {
    Session s;
    QVERIFY(s.f.openProject(WriteGame(s.dir)));
    QAction* build = BuildAction(s.f);
    QVERIFY(build);
    const QString folder = s.dir.filePath(QStringLiteral("jars"));
    DialogScript script([&](MidletChoice& choice) {
        choice.info.name = "Racer";
        choice.info.vendor = "Acme";
        choice.everyTarget = true;
        choice.jar = folder;
    });
    s.shown.dialogs.reply(U(u8"保存并生成"));
    build->trigger();
    QCOMPARE(script.asked, 1);
    // Shown first with the defaults, the name the file's.
    QCOMPARE(script.shownWith.info, (MidletSuiteInfo{"racer", "Unknown", "1.0.0"}));
    QCOMPARE(script.shownWith.jar, s.dir.filePath(QStringLiteral("racer.jar")));
    // The values typed are the project's, saved before the build that reads the file.
    QCOMPARE(s.shown.dialogs.questions.size(), 1);
    QVERIFY(!s.f.project()->isModified());
    QCOMPARE(ReadProjectFile(s.f.projectPath()).project.suite,
             (MidletSuiteInfo{"Racer", "Acme", ""}));
    QVERIFY2(s.shown.dialogs.errorMessages.isEmpty(),
             qPrintable(s.shown.dialogs.errorMessages.join(QLatin1Char('\n'))));
    const QString jar = folder + QStringLiteral("/Tiny_Jar.jar");
    const QFileInfo written(jar);
    QVERIFY2(written.isFile(), qPrintable(s.shown.dialogs.messages.join(QLatin1Char('\n'))));
    QVERIFY(s.shown.dialogs.messages.last().contains(
                jar + U(u8"（") + QString::number(written.size()) + U(u8" 字节）")) ||
            s.shown.dialogs.details.join(QString()).contains(QString::number(written.size())));
    // The budget puts the real JAR beside the estimate, over the target's 100 bytes.
    s.f.budgetDock->show();
    s.f.budgetDock->refresh();
    QLabel* built = s.f.budgetDock->builtJars;
    QVERIFY(built->isVisibleTo(s.f.budgetDock));
    QVERIFY2(built->text().contains(QStringLiteral("Tiny/Jar")), qPrintable(built->text()));
    QVERIFY2(built->text().contains(U(u8"（超出）")), qPrintable(built->text()));
    QVERIFY(built->property("over").toBool());
    // The next build offers what this one chose.
    DialogScript again(nullptr);
    build->trigger();
    QCOMPARE(again.shownWith.jar, folder);
    QVERIFY(again.shownWith.everyTarget);
    QCOMPARE(again.shownWith.info, (MidletSuiteInfo{"Racer", "Acme", "1.0.0"}));
}

void MidletWindowTest::aCancelledBuildWritesNothing() {
    Session s;
    QVERIFY(s.f.openProject(WriteGame(s.dir)));
    const QString jar = s.dir.filePath(QStringLiteral("racer.jar"));
    DialogScript script([&](MidletChoice& choice) { choice.jar = jar; });
    // 取消 as soon as the progress dialog shows; the compiler takes longer than its patience.
    bool cancelled = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || !progress->isVisible() || cancelled)
            return;
        cancelled = true;
        if (auto* button = progress->findChild<QPushButton*>())
            QTest::mouseClick(button, Qt::LeftButton);
    });
    poll.start(20);
    BuildAction(s.f)->trigger();
    poll.stop();
    QVERIFY(cancelled);
    QCOMPARE(s.shown.dialogs.messages.last(), U(u8"已取消，没有写出任何文件。"));
    QVERIFY(!QFileInfo::exists(jar));
    QVERIFY(!QFileInfo::exists(s.dir.filePath(QStringLiteral("racer.jad"))));
    QVERIFY(s.f.project()->builtJars().empty());
}

void MidletWindowTest::aFailedBuildSaysWhy() {
    Session s;
    // Two keys of one code on the target: its switch cannot compile.
    QVERIFY(s.f.openProject(WriteGame(s.dir, R"({"KEY_LS": -1})")));
    DialogScript script([&](MidletChoice& choice) {
        choice.target = QStringLiteral("Tiny/Jar");
        choice.jar = s.dir.filePath(QStringLiteral("tiny.jar"));
    });
    BuildAction(s.f)->trigger();
    QCOMPARE(s.shown.dialogs.errorMessages.size(), 1);
    QVERIFY2(s.shown.dialogs.errorMessages.front().startsWith(U(u8"MIDlet 未生成：")),
             qPrintable(s.shown.dialogs.errorMessages.front()));
    QVERIFY(s.shown.dialogs.errorMessages.front().contains(QStringLiteral("Tiny/Jar")));
    QVERIFY(!QFileInfo::exists(s.dir.filePath(QStringLiteral("tiny.jar"))));

    // A project never saved is saved first, or not built at all.
    Session fresh;
    DialogScript never(nullptr);
    fresh.shown.dialogs.reply(U(u8"取消"));
    BuildAction(fresh.f)->trigger();
    QCOMPARE(fresh.shown.dialogs.questions.size(), 1);
    QCOMPARE(never.asked, 0);
}

void MidletWindowTest::theChecksTabNamesKeysOfOneCode() {
    Session s;
    QVERIFY(s.f.openProject(WriteGame(s.dir, R"({"KEY_OK": 53})")));
    s.f.targetsDock->show();
    s.f.targetsDock->refresh();
    QTableWidget* checks = s.f.targetsDock->checkTable;
    QStringList rows;
    for (int row = 0; row < checks->rowCount(); ++row)
        rows << checks->item(row, 0)->text() + QLatin1Char(' ') + checks->item(row, 1)->text();
    QVERIFY2(rows.contains(QStringLiteral("Tiny/Jar KEY_5,KEY_OK")), qPrintable(rows.join(u';')));
}

QTEST_MAIN(MidletWindowTest)
#include "midlet_window_test.moc"

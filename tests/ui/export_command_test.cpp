/*
 * Runs the designer's command line as a child process with an empty environment and checks what it
 * does: exports, checks and handset lists, matched against the files the window saves and against
 * positions worked out by hand. Helpers write projects as JSON into temporary folders and start
 * the program through env -i, or through a shell that applies a ulimit first. Each run's exit
 * code, stdout and stderr are gathered into a Run. Tree, NativeListing and similar helpers take a
 * snapshot of a folder before and after a run, so a failing run can be shown to leave everything
 * as it found it. Tests that start from the window drive a Session's widgets, save the project and
 * hand that file to the command line. The tests read exit code 0 as success, 1 as a fault in the
 * project or its files, 2 as a usage error, and -1 or -2 as a run that timed out or ended by a
 * signal.
 */
#include "ui_test_support.h"

#include "app_font.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the literal bytes "<missing>" when the file cannot be opened. So two reads of an absent
// file compare equal, and a before-and-after check on an output that never existed still holds. An
// empty file reads as an empty array, which stays distinct from a missing one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Outcome of one child process. exitCode keeps -1 when the process did not end within the wait and
// becomes -2 when it ended by a signal, so neither can be taken for the program's own 0, 1 or 2.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits for the process already started by the caller, then collects its result. Output is read
// only after the process has ended, so both streams are complete.
Run Finished(QProcess& process) {
    Run run;
    // Sixty seconds. On a timeout the Run comes back with -1 and empty output; the caller's
    // QProcess, when destroyed, kills the process that is still running.
    if (!process.waitForFinished(60000))
        return run;
    // After a crash or kill exitCode carries no meaning, so CrashExit is folded into -2 and only a
    // normal exit passes its own code through.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The program with no environment at all: no display, no home, no locale. fileBlocks limits
// the size of the files it writes, in 512-byte blocks (ulimit -f).
Run Designer(const QStringList& arguments, const QString& folder = QString(), int fileBlocks = 0) {
    QProcess process;
    // env -i starts the child with no variables at all, so the test's locale, display and home
    // cannot change what the program prints or where it writes. For the same reason, system error
    // texts come in the C locale, as systemReasonsComeInChinese expects.
    process.setProgram(QStringLiteral("/usr/bin/env"));
    QStringList command{QStringLiteral("-i")};
    // With a limit, env runs sh -c instead. The designer path that follows the script becomes $0
    // and the test's arguments become $1 onwards, so exec "$0" "$@" hands them over unchanged
    // after ulimit -f. For example, fileBlocks 20 caps each written file at 20 × 512 = 10240
    // bytes.
    if (fileBlocks > 0)
        command << QStringLiteral("/bin/sh") << QStringLiteral("-c")
                << QStringLiteral("ulimit -f %1 && exec \"$0\" \"$@\"").arg(fileBlocks);
    // The designer path sits between the optional shell prefix and the arguments. In both forms it
    // is the program that finally runs: env runs it directly, or the shell execs it as $0.
    process.setArguments(command + QStringList{QStringLiteral(MIDP_DESIGNER)} + arguments);
    // An empty folder keeps the test's own working directory. Relative paths among the arguments
    // resolve against whichever folder the child starts in.
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start();
    return Finished(process);
}

// A layout with a picture of every kind the export draws: a PNG with alpha over an opaque one,
// a renamed picture, one moved off the screen's corner, on a screen set with the sliders.
void MakeLayout(Session& s) {
    // bg.png comes through the session's own import helper. hero.png is written with chosen bytes,
    // translucent blue at alpha 128, so the export must draw it over bg rather than replace bg's
    // pixels.
    s.import({60, 40}, "bg.png");
    Import(s.shown, WriteFile(s.dir, QStringLiteral("hero.png"),
                              PictureBytes("png", {20, 30}, QColor(0, 0, 255, 128))));
    // ScrollBar3 and ScrollBar4 are set, and Edit1 with Button6 used, right after hero.png is
    // imported, in this order; failuresWriteNothing reuses the Edit1 and Button6 step to give a
    // name a non-GBK character.
    s.f.ScrollBar3->setValue(33);
    s.f.ScrollBar4->setValue(17);
    s.f.Edit1->setText(QStringLiteral("hero"));
    s.f.Button6->click();
    // A JPEG gives the layout a picture that is not a PNG, placed by the scroll bar values that
    // follow.
    Import(s.shown,
           WriteFile(s.dir, QStringLiteral("j.jpg"), PictureBytes("jpg", {9, 9}, Qt::green)));
    s.f.ScrollBar3->setValue(200);
    s.f.ScrollBar4->setValue(290);
    // As in wideAndTallScreenExportsAsTheWindowSaves, ScrollBar1 and ScrollBar2 followed by a
    // Button1 click set the size of the shot, here 208 by 300.
    s.f.ScrollBar1->setValue(208);
    s.f.ScrollBar2->setValue(300);
    s.f.Button1->click();
}

// The bytes of the three files the window wrote. jpg is empty unless the folder ended up with
// exactly one JPEG, which callers assert before comparing.
struct Saved {
    QByteArray txt;
    QByteArray java;
    QByteArray jpg;
};

// What the window's own buttons save.
Saved SaveThroughButtons(Session& s) {
    // A folder of its own under the session's directory. The *.jpg listing below can then only
    // find the window's snapshot, never a JPEG from the layout.
    const QString folder = s.dir.filePath(QStringLiteral("window"));
    QDir().mkpath(folder);
    // Clicks and dialogs.answer calls are interleaved exactly as written here. Each answer is a
    // path inside the folder made above.
    s.f.Button2->click();
    s.shown.dialogs.answer(folder + QStringLiteral("/ui.txt"));
    s.f.Button3->click();
    s.f.Button9->click();
    s.shown.dialogs.answer(folder + QStringLiteral("/GUICanvas.java"));
    s.f.btn_SaveCode->click();
    // The snapshot is answered with a name that has no extension and is then found by listing
    // *.jpg. The final file name is left to the window, and the test does not depend on it.
    s.shown.dialogs.answer(folder + QStringLiteral("/shot"));
    s.f.Button8->click();
    const QStringList jpegs = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    // Missing files read as "<missing>" through ReadAll. A save that did not happen therefore
    // shows as a mismatch in the comparing test and is not mistaken for an empty match.
    return {ReadAll(folder + QStringLiteral("/ui.txt")),
            ReadAll(folder + QStringLiteral("/GUICanvas.java")),
            jpegs.size() == 1 ? ReadAll(folder + QLatin1Char('/') + jpegs.first()) : QByteArray()};
}

// The answer is given before the action is triggered, and the path is returned for the command
// line. Saving again under the same name replaces the earlier project; failuresWriteNothing relies
// on this after it adds pictures.
QString SaveProject(Session& s, const QString& name = QStringLiteral("game.midplayout")) {
    const QString project = s.dir.filePath(name);
    s.shown.dialogs.answer(project);
    s.f.saveLayoutAsAction->trigger();
    return project;
}

// p.midplayout with one red 10x10 picture, bg.png, at 5,5.
QString OnePictureProject(const QTemporaryDir& dir) {
    // A version 1 project: one screen given directly under "screen", no targets, no sprites. Other
    // tests rely on its lone screen being named p, after the file, and on its text being short[]
    // bgPos = {5,5};.
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    return WriteFile(dir, QStringLiteral("p.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "bg.png", "name": "bg", "x": 5, "y": 5}]})");
}

} // namespace

// QtTest runs the private slots in the order they are declared, each as one test case; slots
// ending in _data supply the rows for the slot of the same name. initTestCase sets the designer's
// font first. The sheet sizes computed from QFontMetrics here only hold if the program draws its
// captions with a font of the same height.
class ExportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void exportWritesWhatTheWindowSaves();
    void aTargetsPositionsAreExported();
    void everyTargetIsExportedAsEachTargetAlone();
    void aSheetShowsEveryTargetOfTheScreens();
    void aPortedSourceServesEveryTarget();
    void aTargetsOwnFilesAreItsOutputs();
    void failuresWriteNothing_data();
    void failuresWriteNothing();
    void usage_data();
    void usage();
    void picturesAndSpritesForTheJar();
    void wideAndTallScreenExportsAsTheWindowSaves();
    void missingFoldersAreMadeAndGoAgainOnFailure();
    void checkListsEachFault();
    void checkPassesACleanProject();
    void checkSaysAMissingFileIsMissing();
    void spriteTickAndFirstFrame();
    void outputsOverwritingAnInputOrEachOtherAreRefused_data();
    void outputsOverwritingAnInputOrEachOtherAreRefused();
    void anExportThatFailsLateReplacesNoOutput();
    void stagingFoldersOfKilledRunsAreCleared();
    void namesWithLineBreaksStayOnOneLine();
    void aPictureThatCannotTakeItsPlaceReplacesNoText();
    void namesThatAreNoUtf8ReachTheFileSystemAsGiven();
    void everyScreenIsExportedAsEachScreenAlone();
    void aScreenIsChosenByName();
    void everyScreenExportWritesNothingOnAFault_data();
    void everyScreenExportWritesNothingOnAFault();
    void checkCoversEveryScreen();
    void twoScreensOfOneClassAreCheckedAndTheirJavaRefused();
    void invisibleCharactersNameNoFileOrFolder();
    void listsTheHandsetsOfADatabase();
    void checkFollowsEveryDeviceOfADatabase();
    void checkSaysWhatTheExportWouldRefuse();
    void checkNamesTheKeysOfOneCode();
    void checkPutsBuiltJarsBesideTheirEstimates();
    void listsTheBuiltInHandsets();
    void aDatabaseThatCannotBeReadIsRefused_data();
    void aDatabaseThatCannotBeReadIsRefused();
    void manyTargetsNeedFewOpenFiles();
    void aKilledTargetsExportLeavesNoEmptyFolder();
    void targetsWithoutAFolderOfTheirOwnAreRefused_data();
    void targetsWithoutAFolderOfTheirOwnAreRefused();
    void aTargetsExportKeepsLinksAndModes();
    void aSheetOfManyScreensTakesPages();
    void aSheetPastItsLimitsSaysWhich();
    void systemReasonsComeInChinese_data();
    void systemReasonsComeInChinese();
};

// One layout saved two ways: through the window's buttons, then through --export of the project
// the window itself saved. All three outputs must match byte for byte.
void ExportCommandTest::exportWritesWhatTheWindowSaves() {
    Session s;
    MakeLayout(s);
    // The window's files are saved before the project, so both saves describe the same state of
    // the session.
    const Saved window = SaveThroughButtons(s);
    QVERIFY(!window.jpg.isEmpty());
    const QString project = SaveProject(s);

    // out serves as the working directory and also holds the absolute --java and --jpg paths, so
    // the relative ui.txt lands beside them.
    const QString out = s.dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    // Relative paths are taken from where the command runs.
    const Run run = Designer({QStringLiteral("--export"), project, QStringLiteral("--txt"),
                              QStringLiteral("ui.txt"), QStringLiteral("--java"),
                              out + QStringLiteral("/GUICanvas.java"), QStringLiteral("--jpg"),
                              out + QStringLiteral("/shot.jpg")},
                             out);
    // Error output is compared before the exit code throughout the file, so a failing run shows
    // the program's own message and not just a number.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ReadAll(out + QStringLiteral("/ui.txt")), window.txt);
    QCOMPARE(ReadAll(out + QStringLiteral("/GUICanvas.java")), window.java);
    QVERIFY(ReadAll(out + QStringLiteral("/shot.jpg")) == window.jpg);
    // The names are taken as they stand: no extension rule applies.
    QVERIFY(QFile::exists(out + QStringLiteral("/shot.jpg")));
}

// Each row names a kind of fault that failuresWriteNothing sets up, and text the single error line
// must contain: a message start, a file name or part of a path.
void ExportCommandTest::failuresWriteNothing_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("said");
    QTest::newRow("bad project") << QStringLiteral("bad project") << U(u8"无法打开布局");
    QTest::newRow("missing picture")
        << QStringLiteral("missing picture") << QStringLiteral("gone.png");
    QTest::newRow("character outside GBK") << QStringLiteral("gbk") << U(u8"第 3 行的字符“😀”");
    QTest::newRow("unwritable output") << QStringLiteral("write") << QStringLiteral("no/such");
    QTest::newRow("sprite strip too large") << QStringLiteral("sprites") << U(u8"huge：");
}

// Every row asks for all outputs plus --pictures into out. Any file, folder or hidden staging
// entry left in out after the failure therefore shows that something was written.
void ExportCommandTest::failuresWriteNothing() {
    QFETCH(QString, fault);
    QFETCH(QString, said);
    Session s;
    MakeLayout(s);
    // The picture's name gets a character outside GBK, and the row expects the message to name
    // that character.
    if (fault == QLatin1String("gbk")) {
        s.f.Edit1->setText(U(u8"hero😀"));
        s.f.Button6->click();
    }
    QString project = SaveProject(s);
    if (fault == QLatin1String("bad project"))
        WriteFile(s.dir, QStringLiteral("game.midplayout"), QByteArray("{\"format\": 1"));
    // Only this row adds a GIF that LoopingGif builds and passes --sprites. The row expects the
    // refusal to name the picture huge.
    if (fault == QLatin1String("sprites")) {
        Import(s.shown, WriteFile(s.dir, QStringLiteral("huge.gif"), LoopingGif(1000, 1000, 70)));
        project = SaveProject(s);
    }
    // The picture goes into the saved project and only then is its file deleted, so the project
    // names a file that is no longer there.
    if (fault == QLatin1String("missing picture")) {
        s.import({2, 2}, "gone.png");
        project = SaveProject(s);
        QFile::remove(s.dir.filePath(QStringLiteral("gone.png")));
    }
    const QString out = s.dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    // Only the write row points the snapshot into a folder that does not exist. Its texts could
    // still be written into out, so the empty listing below shows that they were not left behind.
    const QString jpg = fault == QLatin1String("write") ? out + QStringLiteral("/no/such/shot.jpg")
                                                        : out + QStringLiteral("/shot.jpg");
    QStringList arguments{QStringLiteral("--export"),   project,
                          QStringLiteral("--txt"),      out + QStringLiteral("/ui.txt"),
                          QStringLiteral("--java"),     out + QStringLiteral("/GUICanvas.java"),
                          QStringLiteral("--jpg"),      jpg,
                          QStringLiteral("--pictures"), out};
    if (fault == QLatin1String("sprites"))
        arguments << QStringLiteral("--sprites") << out;
    const Run run = Designer(arguments);
    // Exit 1 is expected for every row, because each fault lies in the project, its files or a
    // target path, not in the arguments.
    QVERIFY2(run.exitCode == 1, run.err.constData());
    // Exactly one line on stderr: the failure's reason, with no help text or trace added.
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(QString::fromUtf8(run.err).contains(said), run.err.constData());
    // Hidden entries are listed too, so a staging folder left behind by the failure would fail the
    // test.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// Rows for argument parsing. Each gives a command line, the exit code expected (0 for help and
// version, 2 for every usage error) and a substring of the output.
void ExportCommandTest::usage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a part of stdout, or of stderr on failure
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << U(u8"--export 布局文件");
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                             << QStringLiteral("midp-designer ");
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--frobnicate")} << 2 << U(u8"未知的选项 --frobnicate");
    QTest::newRow("export without project")
        << QStringList{QStringLiteral("--export")} << 2 << U(u8"--export 需要一个布局文件");
    QTest::newRow("output without export")
        << QStringList{QStringLiteral("p.midplayout"), QStringLiteral("--txt"), QStringLiteral("a")}
        << 2 << U(u8"须与 --export 同用");
    QTest::newRow("output without name")
        << QStringList{QStringLiteral("--export"), QStringLiteral("p.midplayout"),
                       QStringLiteral("--jpg")}
        << 2 << U(u8"--jpg 后面需要文件名");
    QTest::newRow("export without any output")
        << QStringList{QStringLiteral("--export"), QStringLiteral("p.midplayout")} << 2
        << U(u8"--export 至少需要");
    QTest::newRow("sprite tick without sprites")
        << QStringList{QStringLiteral("--export"),      QStringLiteral("p.midplayout"),
                       QStringLiteral("--txt"),         QStringLiteral("a"),
                       QStringLiteral("--sprite-tick"), QStringLiteral("50")}
        << 2 << U(u8"--sprite-tick 须与 --sprites 同用");
    // 0 and 10001 lie just outside the accepted 1 to 10000 milliseconds, "5ms" carries a unit
    // suffix and the empty string has no number at all. Each row's name is built from the value so
    // QtTest can tell them apart.
    for (const char* bad : {"0", "10001", "5ms", ""})
        QTest::newRow(qPrintable(QStringLiteral("sprite tick of '%1'").arg(QLatin1String(bad))))
            << QStringList{QStringLiteral("--export"),      QStringLiteral("p.midplayout"),
                           QStringLiteral("--sprites"),     QStringLiteral("d"),
                           QStringLiteral("--sprite-tick"), QLatin1String(bad)}
            << 2 << U(u8"1 到 10000 之间的毫秒数");
    // A second bare argument after the project is refused rather than ignored.
    QTest::newRow("two projects") << QStringList{QStringLiteral("--export"), QStringLiteral("a"),
                                                 QStringLiteral("b")}
                                  << 2 << U(u8"只能给出一个布局文件");
    // Short names for the arguments repeated in the rows below; p is only ever passed as a name
    // here.
    const QString p = QStringLiteral("p.midplayout");
    const QString exportIt = QStringLiteral("--export");
    QTest::newRow("screen without export")
        << QStringList{p, QStringLiteral("--screen"), QStringLiteral("a")} << 2
        << U(u8"须与 --export 同用");
    QTest::newRow("screen without name")
        << QStringList{exportIt, p, QStringLiteral("--txt"), QStringLiteral("a"),
                       QStringLiteral("--screen")}
        << 2 << U(u8"--screen 后面需要屏幕名");
    QTest::newRow("target without export")
        << QStringList{p, QStringLiteral("--target"), QStringLiteral("a")} << 2
        << U(u8"须与 --export 同用");
    QTest::newRow("target without name")
        << QStringList{exportIt, p, QStringLiteral("--txt"), QStringLiteral("a"),
                       QStringLiteral("--target")}
        << 2 << U(u8"--target 后面需要机型名");
    // --target combined with a folder option for every screen is refused, as the message start
    // shows.
    QTest::newRow("target with the folders of every screen")
        << QStringList{exportIt,
                       p,
                       QStringLiteral("--java-dir"),
                       QStringLiteral("d"),
                       QStringLiteral("--target"),
                       QStringLiteral("a")}
        << 2 << U(u8"--target 只能与");
    // --sheet at the end of the line has no file name after it.
    QTest::newRow("sheet without name") << QStringList{exportIt, p, QStringLiteral("--sheet")} << 2
                                        << U(u8"--sheet 后面需要文件名");
    // --dialect only shapes the ported source, so giving it without --ported-java is a usage
    // error.
    QTest::newRow("dialect without ported source") << QStringList{exportIt,
                                                                  p,
                                                                  QStringLiteral("--java"),
                                                                  QStringLiteral("a"),
                                                                  QStringLiteral("--dialect"),
                                                                  QStringLiteral("antenna")}
                                                   << 2 << U(u8"--dialect 须与 --ported-java 同用");
    // Only polish and antenna are accepted as dialects.
    QTest::newRow("unknown dialect") << QStringList{exportIt,
                                                    p,
                                                    QStringLiteral("--ported-java"),
                                                    QStringLiteral("a"),
                                                    QStringLiteral("--dialect"),
                                                    QStringLiteral("cpp")}
                                     << 2 << U(u8"--dialect 只能是 polish 或 antenna");
    QTest::newRow("ported source of every screen") << QStringList{exportIt,
                                                                  p,
                                                                  QStringLiteral("--ported-java"),
                                                                  QStringLiteral("a"),
                                                                  QStringLiteral("--java-dir"),
                                                                  QStringLiteral("d")}
                                                   << 2 << U(u8"--ported-java 不能与");
    QTest::newRow("folder without name") << QStringList{exportIt, p, QStringLiteral("--java-dir")}
                                         << 2 << U(u8"--java-dir 后面需要文件夹名");
    // A single-file output cannot be mixed with the per-screen folder options; the full message
    // lists all six options.
    QTest::newRow("a file and the folders of every screen")
        << QStringList{exportIt,
                       p,
                       QStringLiteral("--txt-dir"),
                       QStringLiteral("d"),
                       QStringLiteral("--jpg"),
                       QStringLiteral("a.jpg")}
        << 2 << U(u8"--txt、--java、--jpg 不能与 --txt-dir、--java-dir、--jpg-dir 同用");
    QTest::newRow("a screen and the folders of every screen")
        << QStringList{exportIt,
                       p,
                       QStringLiteral("--screen"),
                       QStringLiteral("a"),
                       QStringLiteral("--java-dir"),
                       QStringLiteral("d")}
        << 2 << U(u8"--screen 不能与");
    // --check takes only a project, so adding --screen is refused.
    QTest::newRow("check of one screen")
        << QStringList{QStringLiteral("--check"), p, QStringLiteral("--screen"),
                       QStringLiteral("a")}
        << 2 << U(u8"--check 须单独使用");
    // The handset list may only be combined with --devices. The rows below try it together with a
    // check, with an export and with a bare project.
    const QString list = QStringLiteral("--list-handsets");
    const QString devices = QStringLiteral("--devices");
    // Two help rows check that the help text documents --devices for both the list and the check.
    QTest::newRow("help names the handset list")
        << QStringList{QStringLiteral("--help")} << 0 << U(u8"--list-handsets [--devices 文件夹]");
    QTest::newRow("devices without the list") << QStringList{devices, QStringLiteral("d")} << 2
                                              << U(u8"--devices 须与 --list-handsets 同用");
    QTest::newRow("devices of an export") << QStringList{exportIt, p, devices, QStringLiteral("d")}
                                          << 2 << U(u8"--devices 须与 --list-handsets 同用");
    QTest::newRow("help names the check's database")
        << QStringList{QStringLiteral("--help")} << 0 << U(u8"--check 布局文件 [--devices 文件夹]");
    QTest::newRow("devices without folder")
        << QStringList{list, devices} << 2 << U(u8"--devices 后面需要文件夹名");
    QTest::newRow("list with check") << QStringList{list, QStringLiteral("--check"), p} << 2
                                     << U(u8"--list-handsets 只能与 --devices 同用");
    QTest::newRow("list with export")
        << QStringList{exportIt, p, QStringLiteral("--txt"), QStringLiteral("a"), list} << 2
        << U(u8"--list-handsets 只能与 --devices 同用");
    QTest::newRow("list with a project")
        << QStringList{list, p} << 2 << U(u8"--list-handsets 只能与 --devices 同用");
}

// Runs one row with no working directory of its own and compares the exit code first.
void ExportCommandTest::usage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const Run run = Designer(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Success output is looked for on stdout, failure output on stderr.
    const QByteArray shown = exitCode == 0 ? run.out : run.err;
    QVERIFY2(QString::fromUtf8(shown).contains(output), shown.constData());
    // A successful help or version run must print nothing at all on stderr.
    if (exitCode == 0)
        QCOMPARE(run.err, QByteArray());
    // A usage error: its reason, the command's forms and a pointer to --help, not the whole help.
    if (exitCode == 2) {
        // At most six lines, counted by line breaks. The first must begin with the program name
        // and a colon, and the text must point to midp-designer --help.
        QVERIFY2(run.err.count('\n') <= 6, run.err.constData());
        QVERIFY(QString::fromUtf8(run.err).contains(QStringLiteral("midp-designer --help")));
        QVERIFY(run.err.startsWith("midp-designer: "));
    }
}

namespace {
// A 2x1 canvas and two 1x1 frames at its corner, blue for 100 ms and red for 300 ms.
QByteArray TwoFrameGif() {
    // Built piece by piece so the test controls each frame's delay and colour exactly, with no
    // encoder in between.
    QByteArray gif("GIF89a");
    gif += QByteArray("\x02\x00\x01\x00\x80\x00\x00", 7);
    gif += QByteArray("\xff\x00\x00\x00\x00\xff", 6); // red, blue
    gif += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    const char* delays[] = {"\x0a\x00", "\x1e\x00"};
    const char* pixels[] = {"\x4c\x01", "\x44\x01"}; // LZW: index 1, then index 0
    // Each pass appends one frame, taking its delay from delays and its image data from pixels at
    // the same index, so frame order here is the order in which the strip and the frame sequence
    // show them.
    for (int i = 0; i < 2; ++i) {
        gif += QByteArray("\x21\xf9\x04\x00", 4) + QByteArray(delays[i], 2) +
               QByteArray("\x00\x00", 2);
        gif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        gif += QByteArray("\x02\x02", 2) + QByteArray(pixels[i], 2) + QByteArray(1, '\0');
    }
    return gif + ";";
}
} // namespace

// A translucent PNG must reach the pictures folder unchanged, and the two-frame GIF must give a
// PNG there plus a strip and a Java snippet in the sprites folder. The third picture, named
// ../../escape, must produce no file anywhere.
void ExportCommandTest::picturesAndSpritesForTheJar() {
    QTemporaryDir dir;
    // (x * 40 + y) % 256 gives the pixels many alpha values, for example 11 * 40 + 8 = 448, which
    // becomes 192. Flattening, premultiplying or re-quantising the picture would change some pixel
    // and fail the comparison below.
    QImage alpha(12, 9, QImage::Format_ARGB32);
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.width(); ++x)
            alpha.setPixel(x, y, qRgba(x * 20, y * 25, 7, (x * 40 + y) % 256));
    alpha.save(dir.filePath(QStringLiteral("hero.png")));
    WriteFile(dir, QStringLiteral("walk.gif"), TwoFrameGif());
    // walk.gif is listed twice: once as walk, once under a name that tries to climb two folders
    // up.
    const QString project = WriteFile(dir, QStringLiteral("jar.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "hero.png", "name": "hero", "x": 0, "y": 0},
                     {"file": "walk.gif", "name": "walk", "x": 0, "y": 0},
                     {"file": "walk.gif", "name": "../../escape", "x": 0, "y": 0}]})");
    QDir(dir.path()).mkdir(QStringLiteral("jar"));
    QDir(dir.path()).mkdir(QStringLiteral("sprites"));
    const Run run = Designer({QStringLiteral("--export"), project, QStringLiteral("--pictures"),
                              dir.filePath(QStringLiteral("jar")), QStringLiteral("--sprites"),
                              dir.filePath(QStringLiteral("sprites"))});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // Exactly two files: hero.png unchanged, and the GIF as walk.png. The escaping entry adds
    // nothing.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("jar"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("hero.png"), QStringLiteral("walk.png")}));
    // A name that would climb out of the folder gets no file anywhere.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("sprites"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("walk_strip.png"), QStringLiteral("walk_strip.txt")}));
    // The first path is the temporary folder's parent, the second the folder itself; neither may
    // hold the escaping strip.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("../escape_strip.png"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("escape_strip.png"))));
    // Converted to ARGB32 before comparing, so only pixel values count and not the format Qt loads
    // the file in.
    QCOMPARE(
        QImage(dir.filePath(QStringLiteral("jar/hero.png"))).convertToFormat(QImage::Format_ARGB32),
        alpha);

    // Four pixels wide from a 2x1 canvas with two frames: the frames lie side by side, two pixels
    // each. Pixel 0 is the first frame's blue and pixel 2 the second frame's red.
    const QImage strip(dir.filePath(QStringLiteral("sprites/walk_strip.png")));
    QCOMPARE(strip.size(), QSize(4, 1));
    QCOMPARE(strip.pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(strip.pixel(2, 0), qRgb(255, 0, 0));
    const QByteArray snippet = ReadAll(dir.filePath(QStringLiteral("sprites/walk_strip.txt")));
    // The snippet uses CRLF line ends. The Sprite is built with a frame size of 2 by 1, the canvas
    // size, not the 1x1 of each frame's own picture.
    QVERIFY2(snippet.contains("Sprite walkSprite = new Sprite(walkStrip, 2, 1);\r\n"),
             snippet.constData());
    // With no --sprite-tick, the sequence holds one entry per 100 ms of each frame's delay: one
    // for the 100 ms blue frame, three for the 300 ms red one.
    QVERIFY(snippet.contains("setFrameSequence(new int[]{0,1,1,1});\r\n"));
    // The snippet loads the strip by its resource path, which has no file extension.
    QVERIFY(snippet.contains("Tools.createImage(\"/walk_strip\")"));
}

void ExportCommandTest::wideAndTallScreenExportsAsTheWindowSaves() {
    // Wider than 240 and taller than 320: the whole frame, as the window shows it.
    Session s;
    s.import({60, 40}, "bg.png");
    // ScrollBar1 and ScrollBar2, set to 320 and 480 and followed by Button1, give the 320x480 shot
    // checked below.
    s.f.ScrollBar1->setValue(320);
    s.f.ScrollBar2->setValue(480);
    s.f.Button1->click();
    const Saved window = SaveThroughButtons(s);
    const QString project = SaveProject(s);
    const QString jpg = s.dir.filePath(QStringLiteral("shot.jpg"));
    const Run run = Designer({QStringLiteral("--export"), project, QStringLiteral("--jpg"), jpg});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!window.jpg.isEmpty());
    // The command's snapshot of the saved project must equal the window's JPEG byte for byte, not
    // just in size.
    QVERIFY(ReadAll(jpg) == window.jpg);
    const QImage shot(jpg);
    QCOMPARE(shot.size(), QSize(320, 480));
    // Two rows above the bottom edge, the test expects strong red with little green. A shot
    // limited to the 240x320 area could not show that at this point.
    QVERIFY(qRed(shot.pixel(160, 478)) > 200 && qGreen(shot.pixel(160, 478)) < 60);
}

void ExportCommandTest::missingFoldersAreMadeAndGoAgainOnFailure() {
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("walk.gif"), TwoFrameGif());
    const QString project = WriteFile(dir, QStringLiteral("jar.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "walk.gif", "name": "walk", "x": 0, "y": 0}]})");
    // As a build script names them: folders that do not exist yet, with their parents.
    const QString jar = dir.filePath(QStringLiteral("build/res/jar"));
    const QString sprites = dir.filePath(QStringLiteral("build/res/sprites"));
    // Both folders and their parent build/res are made by the export itself.
    Run run = Designer({QStringLiteral("--export"), project, QStringLiteral("--pictures"), jar,
                        QStringLiteral("--sprites"), sprites});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QDir(jar).entryList(QDir::Files), QStringList{QStringLiteral("walk.png")});
    QCOMPARE(QDir(sprites).entryList(QDir::Files),
             (QStringList{QStringLiteral("walk_strip.png"), QStringLiteral("walk_strip.txt")}));

    // A strip that cannot be made fails the export: the folders it made go, those it found stay.
    WriteFile(dir, QStringLiteral("huge.gif"), LoopingGif(1000, 1000, 70));
    const QString failing = WriteFile(dir, QStringLiteral("huge.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "huge.gif", "name": "huge", "x": 0, "y": 0}]})");
    // This run makes build/new, build/new/jar and build/new/deeper/sprites itself, while build
    // already exists from the first run. After the failure the whole of build/new must be gone,
    // and build/res/jar from the first run must stay.
    run = Designer({QStringLiteral("--export"), failing, QStringLiteral("--pictures"),
                    dir.filePath(QStringLiteral("build/new/jar")), QStringLiteral("--sprites"),
                    dir.filePath(QStringLiteral("build/new/deeper/sprites"))});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(QString::fromUtf8(run.err).contains(U(u8"huge：")), run.err.constData());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("build/new"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("build/res/jar"))).isDir());

    // A name that is a file is no folder to make.
    WriteFile(dir, QStringLiteral("plain"), QByteArray("x"));
    // plain is a file, so plain/jar can never be made. The result is a fault exit of 1 with a
    // single line, not a usage error.
    run = Designer({QStringLiteral("--export"), project, QStringLiteral("--pictures"),
                    dir.filePath(QStringLiteral("plain/jar"))});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count('\n'), 1);
}

// --check prints one line per fault, in picture order, then the JAR and heap lines, all on stdout.
// Faults give exit 1 with stderr empty.
void ExportCommandTest::checkListsEachFault() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("other"));
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    WriteFile(dir, QStringLiteral("other/bg.png"), PictureBytes("png", {10, 10}, Qt::blue));
    WriteFile(dir, QStringLiteral("photo.jpg"), PictureBytes("jpg", {10, 10}, Qt::green));
    // A custom budget: a JAR limit of 100 bytes, which the picture files exceed, and a heap limit
    // of 1000000 bytes. Counting 400 bytes for each of the eight 10x10 pictures, as
    // checkCoversEveryScreen shows per picture, gives 3200 bytes, far below it.
    const QString project = WriteFile(dir, QStringLiteral("faults.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "budget": {"class": "custom", "jar": 100, "heap": 1000000},
        "pictures": [
            {"file": "bg.png", "name": "bg", "x": 0, "y": 0},
            {"file": "bg.png", "name": "1bg", "x": 0, "y": 0},
            {"file": "bg.png", "name": "int", "x": 0, "y": 0},
            {"file": "other/bg.png", "name": "bg", "x": 0, "y": 0},
            {"file": "bg.png", "name": "mainMid", "x": 0, "y": 0},
            {"file": "photo.jpg", "name": "photo", "x": 0, "y": 0},
            {"file": "bg.png", "name": "far", "x": 1000, "y": 0},
            {"file": "bg.png", "name": "", "x": 235, "y": 0}
        ]})");
    const Run run = Designer({QStringLiteral("--check"), project});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray());
    // Lines are split on LF with empty parts dropped, so the final newline adds no entry.
    const QStringList lines =
        QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Each fault on its picture's line: the UI name, or the file's name without one, a tab, the
    // reason.
    const QStringList expected{
        U(u8"1bg\tUI 名称“1bg”不是合法的 Java 标识符"),
        U(u8"int\tUI 名称“int”不是合法的 Java 标识符"),
        U(u8"bg\tUI 名称“bg”与第 1 张图片重名"),
        U(u8"bg\t加载的资源“/bg”与第 1 张图片相同"),
        U(u8"mainMid\t"),
        U(u8"photo\t图片文件不是 PNG"),
        U(u8"far\t图片完全在手机屏幕之外"),
        U(u8"bg.png\t图片有一部分在手机屏幕之外"),
        U(u8"JAR\t"),
        U(u8"堆\t"),
    };
    // Only each line's start is compared, so the wording after it may change. The second bg gets
    // two lines, one for the repeated name and one for loading /bg from a different file; the
    // nameless picture at x 235 runs to 245, past 240, and is reported under its file name.
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(expected.at(i)), qPrintable(lines.at(i)));
    // Entries 8 and 9 are the JAR and heap lines, in that order, checked for the over-limit mark.
    QVERIFY(lines.at(8).contains(U(u8"超出")));  // the JAR over its 100 bytes
    QVERIFY(!lines.at(9).contains(U(u8"超出"))); // the heap within its limit
}

void ExportCommandTest::checkPassesACleanProject() {
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    // _x1 and a Chinese name both pass as Java identifiers. The picture at 230,310 ends exactly at
    // 240,320 and so is not partly off the screen.
    const QString project = WriteFile(dir, QStringLiteral("clean.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "bg.png", "name": "bg", "x": 5, "y": 5},
                     {"file": "bg.png", "name": "_x1", "x": 230, "y": 310},
                     {"file": "bg.png", "name": "背景", "x": 0, "y": 0}]})");
    const Run run = Designer({QStringLiteral("--check"), project});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines =
        QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A project with no faults prints only two lines, the JAR line first and then the heap line.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("JAR\t")));

    // A project file that does not exist is a usage error for --check, exit 2 with a single line,
    // unlike faults found inside a readable project.
    const Run bad = Designer({QStringLiteral("--check"), dir.filePath(QStringLiteral("none"))});
    QCOMPARE(bad.exitCode, 2);
    QCOMPARE(bad.err.count('\n'), 1);
}

void ExportCommandTest::checkSaysAMissingFileIsMissing() {
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    const QString project = WriteFile(dir, QStringLiteral("gone.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "bg.png", "name": "bg", "x": 5, "y": 5},
                     {"file": "gone.png", "name": "gone", "x": 0, "y": 0}]})");
    const Run run = Designer({QStringLiteral("--check"), project});
    QCOMPARE(run.exitCode, 1);
    const QStringList lines =
        QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three lines: the missing picture's fault under its UI name, then JAR and heap.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), U(u8"gone\t图片文件缺失或无法识别"));
}

void ExportCommandTest::spriteTickAndFirstFrame() {
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("walk.gif"), TwoFrameGif());
    // a.gif is copied from the test fixtures; it is drawn as the picture named blink at 100,100.
    QFile::copy(QStringLiteral(MIDP_UI_FIXTURES "/anim.gif"),
                dir.filePath(QStringLiteral("a.gif")));
    const QString project = WriteFile(dir, QStringLiteral("walk.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "walk.gif", "name": "walk", "x": 0, "y": 0},
                     {"file": "a.gif", "name": "blink", "x": 100, "y": 100}]})");
    const QString sprites = dir.filePath(QStringLiteral("sprites"));
    const QString jpg = dir.filePath(QStringLiteral("shot.jpg"));
    // --sprite-tick 50 is given together with --jpg, so one run gives both the sequence and the
    // snapshot checked below.
    const Run run = Designer({QStringLiteral("--export"), project, QStringLiteral("--sprites"),
                              sprites, QStringLiteral("--sprite-tick"), QStringLiteral("50"),
                              QStringLiteral("--jpg"), jpg});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // 100 and 300 ms in ticks of 50.
    const QByteArray snippet = ReadAll(sprites + QStringLiteral("/walk_strip.txt"));
    // 100 / 50 = 2 entries for frame 0 and 300 / 50 = 6 for frame 1, eight in all.
    QVERIFY2(snippet.contains("setFrameSequence(new int[]{0,0,1,1,1,1,1,1});\r\n"),
             snippet.constData());
    // The snapshot of the command line shows an animation's first frame: red, not blue.
    const QImage shot(jpg);
    // Ten pixels into the blink picture on each axis, a point the test expects to be red.
    const QRgb pixel = shot.pixel(110, 110);
    QVERIFY2(qRed(pixel) > 200 && qBlue(pixel) < 60, qPrintable(QString::number(pixel, 16)));
}

// A project, its picture in a folder of its own, and every name by which a request may reach
// them again.
void ExportCommandTest::outputsOverwritingAnInputOrEachOtherAreRefused_data() {
    QTest::addColumn<QStringList>("outputs"); // relative to the project's folder
    QTest::addColumn<QString>("first");       // the two the message names
    QTest::addColumn<QString>("second");
    // Each row holds only the output options. The test adds --export p.midplayout and runs from
    // the project's folder, so every path in a row is relative to it.
    const auto row = [](const char* name, std::initializer_list<const char*> arguments,
                        const char* first, const char* second) {
        QStringList outputs;
        for (const char* argument : arguments)
            outputs << QString::fromUtf8(argument);
        QTest::newRow(name) << outputs << QString::fromUtf8(first) << QString::fromUtf8(second);
    };
    // Text output straight over the project; the message names the project on both sides.
    row("text over the project", {"--txt", "p.midplayout"}, "p.midplayout", "p.midplayout");
    // pics/../pics/bg.png resolves to the very picture the project loads.
    row("code over a picture, spelt with ..", {"--java", "pics/../pics/bg.png"}, "bg.png",
        "pics/bg.png");
    // link.jpg is a symbolic link to the project, made in the test, so writing the snapshot would
    // write through it into the layout.
    row("snapshot through a link to the project", {"--jpg", "link.jpg"}, "link.jpg",
        "p.midplayout");
    // ./X and X name the same new file, so two outputs would collide.
    row("two outputs, one file", {"--txt", "X", "--java", "./X"}, "./X", "X");
    // Neither file exists yet, but both spellings resolve to out/ui.txt.
    row("two outputs, one new file under two folders' names",
        {"--txt", "out/ui.txt", "--jpg", "pics/../out/ui.txt"}, "pics/../out/ui.txt", "out/ui.txt");
    // --pictures pics would write bg.png over pics/bg.png, the input it is copied from.
    row("a picture folder over the pictures", {"--txt", "out/ui.txt", "--pictures", "pics"},
        "pics/bg.png", "bg.png");
    // Names that differ only in case are refused even where the file system could hold both.
    row("two outputs that differ only in case", {"--txt", "out/UI.txt", "--jpg", "out/ui.txt"},
        "out/UI.txt", "out/ui.txt");
    // The same rule holds for folders that do not exist yet: new and NEW.
    row("two new folders that differ only in case", {"--txt", "new/ui.txt", "--java", "NEW/UI.TXT"},
        "new/ui.txt", "NEW/UI.TXT");
}

// Every row is a usage error, exit 2, found before anything is written. The project and the
// picture keep their bytes, the folder listings are unchanged, and out stays empty.
void ExportCommandTest::outputsOverwritingAnInputOrEachOtherAreRefused() {
    QFETCH(QStringList, outputs);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("pics"));
    QDir(dir.path()).mkpath(QStringLiteral("out"));
    const QByteArray picture = PictureBytes("png", {10, 10}, Qt::red);
    WriteFile(dir, QStringLiteral("pics/bg.png"), picture);
    const QByteArray layout = R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "pics/bg.png", "name": "bg", "x": 5, "y": 5}]})";
    WriteFile(dir, QStringLiteral("p.midplayout"), layout);
    // QFile::link makes a symbolic link on this platform, which the third row reaches through.
    QFile::link(dir.filePath(QStringLiteral("p.midplayout")),
                dir.filePath(QStringLiteral("link.jpg")));
    // The listing includes hidden entries so that a leftover staging folder would show up.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const Run run =
        Designer(QStringList{QStringLiteral("--export"), QStringLiteral("p.midplayout")} + outputs,
                 dir.path());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.count('\n'), 1);
    const QString said = QString::fromUtf8(run.err);
    // The single line must name both colliding paths as given on the command line or in the
    // project.
    QVERIFY2(said.contains(first) && said.contains(second), run.err.constData());
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("p.midplayout"))), layout);
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("pics/bg.png"))), picture);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QDir(dir.filePath(QStringLiteral("pics")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("bg.png")});
}

// The texts are small and the snapshot is not: under a file-size limit the snapshot fails after
// the texts were made, and none of the old outputs may have been replaced.
void ExportCommandTest::anExportThatFailsLateReplacesNoOutput() {
    QTemporaryDir dir;
    QImage noise(800, 600, QImage::Format_RGB32);
    std::uint32_t state = 1;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (state = state * 1664525u + 1013904223u) >> 8);
    noise.save(dir.filePath(QStringLiteral("noise.png")));
    const QString project = WriteFile(dir, QStringLiteral("big.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 800, "height": 600},
        "pictures": [{"file": "noise.png", "name": "noise", "x": 0, "y": 0}]})");
    const QStringList names{QStringLiteral("ui.txt"), QStringLiteral("GUICanvas.java"),
                            QStringLiteral("shot.jpg")};
    // Each output starts out as "old <name>", so any replacement can be seen.
    for (const QString& name : names)
        WriteFile(dir, name, "old " + name.toUtf8());
    const Run run =
        Designer({QStringLiteral("--export"), project, QStringLiteral("--txt"),
                  dir.filePath(names[0]), QStringLiteral("--java"), dir.filePath(names[1]),
                  QStringLiteral("--jpg"), dir.filePath(names[2])},
                 QString(), 20);
    QCOMPARE(run.exitCode, 1);
    // The system's reason passes through in English because the child has no locale.
    QVERIFY2(run.err.contains("File too large"), run.err.constData());
    // All three keep their old bytes, including the two texts that were finished before the
    // snapshot failed.
    for (const QString& name : names)
        QCOMPARE(ReadAll(dir.filePath(name)), "old " + name.toUtf8());
    // Files only, hidden ones included: noise.png, big.midplayout and the three old outputs make
    // five, so no temporary file was left beside them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);

    // Without the limit all three are written.
    QCOMPARE(Designer({QStringLiteral("--export"), project, QStringLiteral("--txt"),
                       dir.filePath(names[0]), QStringLiteral("--java"), dir.filePath(names[1]),
                       QStringLiteral("--jpg"), dir.filePath(names[2])})
                 .exitCode,
             0);
    for (const QString& name : names)
        QVERIFY(ReadAll(dir.filePath(name)) != "old " + name.toUtf8());
}

void ExportCommandTest::stagingFoldersOfKilledRunsAreCleared() {
    QTemporaryDir dir;
    const QString project = OnePictureProject(dir);
    const QString jar = dir.filePath(QStringLiteral("jar"));
    QDir().mkpath(jar);
    // Left by a killed run, its lock marked as the program marks it; and a folder of the same
    // form that the program did not make, an hour old: the user's, which stays.
    for (const char* left : {".midp-export-aaaaaa", ".midp-export-bbbbbb"}) {
        QDir(jar).mkpath(QString::fromLatin1(left));
        WriteFile(dir, QStringLiteral("jar/%1/bg.png").arg(QString::fromLatin1(left)), "part");
    }
    // Only aaaaaa gets the lock file with the marker text.
    WriteFile(dir, QStringLiteral("jar/.midp-export-aaaaaa/.lock"),
              "midp-designer staging folder\n");
    const QString unlocked = jar + QStringLiteral("/.midp-export-bbbbbb");
    // bbbbbb is dated an hour back and has no lock. It must stay even though it is old and matches
    // the form of the name.
    std::filesystem::last_write_time(unlocked.toStdString(),
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(1));
    // A run under way holds its lock: its folder stays.
    QDir(jar).mkpath(QStringLiteral(".midp-export-cccccc"));
    const QString held = WriteFile(dir, QStringLiteral("jar/.midp-export-cccccc/.lock"), {});
    // flock with LOCK_NB succeeds only when nobody else holds the lock. The test keeps it held for
    // the whole run and releases it only once the child has finished.
    const int lock = ::open(QFile::encodeName(held).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0);

    const Run run =
        Designer({QStringLiteral("--export"), project, QStringLiteral("--pictures"), jar});
    ::close(lock);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // aaaaaa is removed, bbbbbb and cccccc stay, and the export's own bg.png is in place.
    QCOMPARE(QDir(jar).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral(".midp-export-bbbbbb"),
                          QStringLiteral(".midp-export-cccccc"), QStringLiteral("bg.png")}));
    // The folder that was kept is kept as it was, partial file included.
    QCOMPARE(ReadAll(unlocked + QStringLiteral("/bg.png")), QByteArray("part"));
}

void ExportCommandTest::namesWithLineBreaksStayOnOneLine() {
    QTemporaryDir dir;
    // The JSON escape \n puts a real line break into the picture's file name.
    const QString project = WriteFile(dir, QStringLiteral("p.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "gone\nline.png", "name": "gone", "x": 5, "y": 5}]})");
    const Run run = Designer({QStringLiteral("--export"), project, QStringLiteral("--txt"),
                              dir.filePath(QStringLiteral("ui.txt"))});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count('\n'), 1);
    // The message shows the break as a backslash and n, so it stays on the one line checked above.
    QVERIFY2(run.err.contains("gone\\nline.png"), run.err.constData());
}

// A folder where a picture should go is found before the texts are put in place.
void ExportCommandTest::aPictureThatCannotTakeItsPlaceReplacesNoText() {
    QTemporaryDir dir;
    const QString project = OnePictureProject(dir);
    // A folder named bg.png takes the place where the exported picture has to go.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("jar/bg.png")));
    const QString txt = WriteFile(dir, QStringLiteral("ui.txt"), "old");
    const Run run = Designer({QStringLiteral("--export"), project, QStringLiteral("--txt"), txt,
                              QStringLiteral("--pictures"), dir.filePath(QStringLiteral("jar"))});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(QString::fromUtf8(run.err).contains(QStringLiteral("jar/bg.png")),
             run.err.constData());
    // The text output keeps its old bytes and the folder stays the only entry in jar.
    QCOMPARE(ReadAll(txt), QByteArray("old"));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("jar")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("bg.png")});
}

// The names of a folder, sorted, as the bytes the file system holds.
QList<QByteArray> NativeListing(const QByteArray& folder) {
    // Reads with opendir and readdir on the raw bytes, so names that are not valid in the local
    // encoding come back unchanged. A folder that cannot be opened gives an empty list.
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    // Sorted by byte value, for comparison with literal lists.
    std::sort(names.begin(), names.end());
    return names;
}

// A shell line, so that arguments can be bytes QProcess cannot pass: printf makes them.
Run DesignerLine(const QString& line, const QString& folder) {
    // The line is the sh -c script, and the designer path after it becomes $0, which each line
    // runs with exec "$0". Bytes that are not UTF-8 are made inside the shell by printf with octal
    // escapes, for example \351 for 0xe9, since QProcess takes its arguments as QString.
    QProcess process;
    process.setProgram(QStringLiteral("/usr/bin/env"));
    process.setArguments({QStringLiteral("-i"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                          line, QStringLiteral(MIDP_DESIGNER)});
    process.setWorkingDirectory(folder);
    process.start();
    return Finished(process);
}

void ExportCommandTest::namesThatAreNoUtf8ReachTheFileSystemAsGiven() {
    QTemporaryDir dir;
    // A folder and a project whose names are Latin-1, with the picture beside the project.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/caf\xe9";
    // Made with mkdir and open on the byte path, so Qt never re-encodes the Latin-1 name.
    QVERIFY(::mkdir(folder.constData(), 0755) == 0);
    const QByteArray picture = PictureBytes("png", {10, 10}, Qt::red);
    const QByteArray layout = R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "bg.png", "name": "bg", "x": 5, "y": 5}]})";
    // Each file is written through a raw descriptor that QFile takes over; AutoCloseHandle closes
    // it when the QFile goes out of scope.
    for (const auto& [name, bytes] : {std::pair{QByteArray("/bg.png"), picture},
                                      std::pair{QByteArray("/proj\xff.midplayout"), layout}}) {
        QFile file;
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0 && file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        file.write(bytes);
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));

    // A quoted command substitution, so the shell passes caf\351/proj\377.midplayout as one
    // argument. It is resolved from dir, the working directory of the run.
    const QString project = QStringLiteral("\"$(printf 'caf\\351/proj\\377.midplayout')\"");
    Run run = DesignerLine(QStringLiteral("exec \"$0\" --export ") + project +
                               QStringLiteral(" --txt \"$(printf 'out/ui\\377\\376.txt')\""
                                              " --pictures \"$(printf 'out/jar\\351')\""),
                           dir.path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QByteArray out = QFile::encodeName(dir.filePath(QStringLiteral("out")));
    // On disk the text keeps its 0xff 0xfe bytes and the pictures folder its 0xe9 byte, exactly as
    // the shell gave them.
    QCOMPARE(NativeListing(out), (QList<QByteArray>{"jar\xe9", "ui\xff\xfe.txt"}));
    QFile txt;
    const int fd =
        ::open(QFile::encodeName(dir.filePath(QStringLiteral("out/ui"))) + "\xff\xfe.txt",
               O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0 && txt.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    // The picture was found beside a project whose folder name is not UTF-8, and the text holds
    // its position.
    QCOMPARE(txt.readAll(), QByteArray("short[] bgPos = {5,5};\r\n"));
    QCOMPARE(NativeListing(out + "/jar\xe9"), QList<QByteArray>{"bg.png"});

    // A check of the same project must pass, so it also finds the picture by the raw name.
    run = DesignerLine(QStringLiteral("exec \"$0\" --check ") + project, dir.path());
    QVERIFY2(run.exitCode == 0, run.err.constData() + run.out);

    // A missing picture is named under the folder's own name, its odd byte shown as \xe9.
    QVERIFY(::unlink((folder + "/bg.png").constData()) == 0);
    run = DesignerLine(QStringLiteral("exec \"$0\" --export ") + project +
                           QStringLiteral(" --txt out/again.txt"),
                       dir.path());
    QCOMPARE(run.exitCode, 1);
    // The message must name the path as caf\xe9/bg.png and contain no /proc/ path at all.
    QVERIFY2(run.err.contains("caf\\xe9/bg.png") && !run.err.contains("/proc/"),
             run.err.constData());
}

namespace {

// game.midplayout: three screens that share bg.png (red, 10x10), the first with hero.png too; the
// first two have class names of their own, the third the default GUICanvas.
QString ThreeScreenProject(const QTemporaryDir& dir,
                           const QStringList& names = {U(u8"菜单"), U(u8"设置"), U(u8"关于")},
                           const QString& thirdPicture = QStringLiteral("bg")) {
    // other.png is only named when thirdPicture is "other".
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    WriteFile(dir, QStringLiteral("hero.png"), PictureBytes("png", {20, 30}, Qt::blue));
    WriteFile(dir, QStringLiteral("other.png"), PictureBytes("png", {10, 10}, Qt::green));
    // thirdPicture either names the third screen's picture, drawn from bg.png, or, as "other",
    // makes that picture bg drawn from other.png. The first two screens always load /bg from
    // bg.png.
    const bool other = thirdPicture == QLatin1String("other");
    // The three screen sizes are 240x320, 176x208 and 128x128. The third screen sets neither
    // package nor class, so it gets the default GUICanvas.
    const QString json = QStringLiteral(R"({"format": "midp-screen-layout", "version": 2,
        "screens": [
            {"name": "%1", "package": "game", "class": "MenuCanvas",
             "screen": {"width": 240, "height": 320},
             "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0},
                          {"file": "hero.png", "name": "hero", "x": 20, "y": 30}]},
            {"name": "%2", "package": "game.options", "class": "OptionsCanvas",
             "screen": {"width": 176, "height": 208},
             "pictures": [{"file": "bg.png", "name": "bg", "x": 5, "y": 5}]},
            {"name": "%3", "screen": {"width": 128, "height": 128},
             "pictures": [{"file": "%4", "name": "%5", "x": 1, "y": 2}]}]})")
                             .arg(names.at(0), names.at(1), names.at(2),
                                  other ? QStringLiteral("other.png") : QStringLiteral("bg.png"),
                                  other ? QStringLiteral("bg") : thirdPicture);
    return WriteFile(dir, QStringLiteral("game.midplayout"), json.toUtf8());
}

// Every file and folder under folder, hidden ones too, relative to it and sorted.
QStringList Tree(const QString& folder) {
    // QDir::System also lists broken symbolic links and special files. Paths are relative to
    // folder, and the folder itself is not listed.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

// Exports all three screens with one folder for every kind of output, then exports each screen
// alone and requires the same bytes.
void ExportCommandTest::everyScreenIsExportedAsEachScreenAlone() {
    QTemporaryDir dir;
    const QString project = ThreeScreenProject(dir);
    // One folder for all three kinds, made with the packages' folders.
    const Run run =
        Designer({QStringLiteral("--export"), QStringLiteral("game.midplayout"),
                  QStringLiteral("--java-dir"), QStringLiteral("out"), QStringLiteral("--txt-dir"),
                  QStringLiteral("out"), QStringLiteral("--jpg-dir"), QStringLiteral("out/"),
                  QStringLiteral("--pictures"), QStringLiteral("out/res")},
                 dir.path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QString out = dir.filePath(QStringLiteral("out"));
    // The picture all three show is in the JAR's folder once.
    QCOMPARE(
        Tree(out),
        Sorted({QStringLiteral("GUICanvas"), QStringLiteral("GUICanvas/GUICanvas.java"),
                QStringLiteral("game"), QStringLiteral("game/MenuCanvas.java"),
                QStringLiteral("game/options"), QStringLiteral("game/options/OptionsCanvas.java"),
                QStringLiteral("res"), QStringLiteral("res/bg.png"), QStringLiteral("res/hero.png"),
                U(u8"菜单.txt"), U(u8"菜单.jpg"), U(u8"设置.txt"), U(u8"设置.jpg"), U(u8"关于.txt"),
                U(u8"关于.jpg")}));
    // The shared picture in res is still the red source at pixel 3,3.
    QCOMPARE(QImage(out + QStringLiteral("/res/bg.png")).pixel(3, 3), qRgb(255, 0, 0));

    // Each screen is exported alone with --screen into single, overwriting the same three files on
    // every pass.
    const QString single = dir.filePath(QStringLiteral("single"));
    QVERIFY(QDir().mkpath(single));
    const struct {
        QString screen;
        QString java;
    } screens[] = {{U(u8"菜单"), QStringLiteral("game/MenuCanvas.java")},
                   {U(u8"设置"), QStringLiteral("game/options/OptionsCanvas.java")},
                   {U(u8"关于"), QStringLiteral("GUICanvas/GUICanvas.java")}};
    for (const auto& screen : screens) {
        const Run alone =
            Designer({QStringLiteral("--export"), project, QStringLiteral("--screen"),
                      screen.screen, QStringLiteral("--java"), single + QStringLiteral("/a.java"),
                      QStringLiteral("--txt"), single + QStringLiteral("/a.txt"),
                      QStringLiteral("--jpg"), single + QStringLiteral("/a.jpg")});
        QCOMPARE(alone.exitCode, 0);
        QCOMPARE(ReadAll(out + QLatin1Char('/') + screen.java),
                 ReadAll(single + QStringLiteral("/a.java")));
        QCOMPARE(ReadAll(out + QLatin1Char('/') + screen.screen + QStringLiteral(".txt")),
                 ReadAll(single + QStringLiteral("/a.txt")));
        QVERIFY2(ReadAll(out + QLatin1Char('/') + screen.screen + QStringLiteral(".jpg")) ==
                     ReadAll(single + QStringLiteral("/a.jpg")),
                 qPrintable(screen.screen));
    }
}

// Without --screen the first screen is chosen. The text gives each screen's positions, the Java
// its class line and the shot its screen size.
void ExportCommandTest::aScreenIsChosenByName() {
    QTemporaryDir dir;
    const QString project = ThreeScreenProject(dir);
    const QString txt = dir.filePath(QStringLiteral("ui.txt"));
    const QString java = dir.filePath(QStringLiteral("a.java"));
    const QString jpg = dir.filePath(QStringLiteral("shot.jpg"));
    const struct {
        QString screen; // empty: none given
        QByteArray txt;
        QByteArray javaClass;
        QSize shot;
    } cases[] = {
        {QString(),
         "short[] bgPos = {0,0};\r\nshort[] heroPos = {20,30};\r\n",
         "public class MenuCanvas extends",
         {240, 320}},
        {U(u8"设置"),
         "short[] bgPos = {5,5};\r\n",
         "public class OptionsCanvas extends",
         {176, 208}},
        {U(u8"关于"), "short[] bgPos = {1,2};\r\n", "public class GUICanvas extends", {128, 128}},
    };
    for (const auto& c : cases) {
        QStringList arguments{QStringLiteral("--export"), project, QStringLiteral("--txt"), txt,
                              QStringLiteral("--java"),   java,    QStringLiteral("--jpg"), jpg};
        if (!c.screen.isEmpty())
            arguments << QStringLiteral("--screen") << c.screen;
        const Run run = Designer(arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(ReadAll(txt), c.txt);
        QVERIFY2(ReadAll(java).contains(c.javaClass), qPrintable(c.screen));
        QCOMPARE(QImage(jpg).size(), c.shot);
    }

    // A name no screen has: one line that names it, and nothing written.
    QVERIFY(QFile::remove(txt));
    // 商店 names no screen, so the text file removed just before must not be created again.
    const Run unknown = Designer({QStringLiteral("--export"), project, QStringLiteral("--screen"),
                                  U(u8"商店"), QStringLiteral("--txt"), txt});
    QCOMPARE(unknown.exitCode, 1);
    QCOMPARE(unknown.err.count('\n'), 1);
    QVERIFY2(QString::fromUtf8(unknown.err).contains(U(u8"“商店”")), unknown.err.constData());
    QVERIFY(!QFile::exists(txt));

    // The lone screen of a version 1 project is named after the file.
    QTemporaryDir one;
    const QString lone = OnePictureProject(one);
    // The lone screen of p.midplayout is called p: --txt-dir gives p.txt, and --screen p selects
    // it.
    Run run = Designer({QStringLiteral("--export"), lone, QStringLiteral("--txt-dir"),
                        QStringLiteral("out"), QStringLiteral("--java-dir"), QStringLiteral("out")},
                       one.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Tree(one.filePath(QStringLiteral("out"))),
             Sorted({QStringLiteral("GUICanvas"), QStringLiteral("GUICanvas/GUICanvas.java"),
                     QStringLiteral("p.txt")}));
    run = Designer({QStringLiteral("--export"), lone, QStringLiteral("--screen"),
                    QStringLiteral("p"), QStringLiteral("--txt"), txt});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ReadAll(txt), QByteArray("short[] bgPos = {5,5};\r\n"));
}

// Rows of every-screen exports that must fail. Each gives the screen names, the third screen's
// picture, an extra fault set up on disk and texts the error line must contain.
void ExportCommandTest::everyScreenExportWritesNothingOnAFault_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("thirdPicture"); // its UI name, or "other": bg from other.png
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("said");
    const QStringList names{U(u8"菜单"), U(u8"设置"), U(u8"关于")};
    const QString bg = QStringLiteral("bg");
    // A slash or .. cannot be part of a per-screen file name.
    QTest::newRow("a screen named a/b") << QStringList{names[0], QStringLiteral("a/b"), names[2]}
                                        << bg << QString() << QStringList{U(u8"“a/b”")};
    QTest::newRow("a screen named ..") << QStringList{names[0], QStringLiteral(".."), names[2]}
                                       << bg << QString() << QStringList{U(u8"“..”")};
    // The last screen's picture is named bg😀, so the fault is found only at the last screen, after
    // the others could have been written.
    QTest::newRow("a character outside GBK in the last screen")
        << names << U(u8"bg😀") << QString() << QStringList{U(u8"“关于”"), U(u8"“😀”")};
    // other makes the third screen load /bg from other.png while the first loads it from bg.png.
    QTest::newRow("one resource from two files")
        << names << QStringLiteral("other") << QString()
        << QStringList{U(u8"“菜单”"), U(u8"“关于”"), QStringLiteral("/bg")};
    // Three screen names that differ only in case would give texts that clash where case is
    // ignored.
    QTest::newRow("screens that differ only in case")
        << QStringList{QStringLiteral("Menu"), QStringLiteral("menu"), QStringLiteral("MENU")} << bg
        << QString() << QStringList{U(u8"“Menu”"), U(u8"“menu”"), U(u8"大小写")};
    // A screen named like a staging folder is refused, so cleaning staging folders can never
    // remove a screen's output.
    QTest::newRow("a screen named as a staging folder")
        << QStringList{names[0], QStringLiteral(".midp-export-abcdef"), names[2]} << bg << QString()
        << QStringList{U(u8"“.midp-export-abcdef”")};
    // BG and bg would be two resources, /BG and /bg, that differ only in case.
    QTest::newRow("two resources that differ only in case")
        << names << QStringLiteral("BG") << QString()
        << QStringList{QStringLiteral("/bg"), QStringLiteral("/BG"), U(u8"大小写")};
    // A folder takes the place of the second screen's text.
    QTest::newRow("a folder where a text goes")
        << names << bg << QStringLiteral("folder") << QStringList{U(u8"设置.txt")};
    // A folder that permits no writing.
    QTest::newRow("a folder that takes no file")
        << names << bg << QStringLiteral("read-only") << QStringList{QStringLiteral("out")};
}

void ExportCommandTest::everyScreenExportWritesNothingOnAFault() {
    QFETCH(QStringList, names);
    QFETCH(QString, thirdPicture);
    QFETCH(QString, fault);
    QFETCH(QStringList, said);
    // Root ignores file modes, so this row cannot fail as meant and is skipped.
    if (fault == QLatin1String("read-only") && ::geteuid() == 0)
        QSKIP("root writes into any folder, so permissions cannot be tested as root");
    QTemporaryDir dir;
    ThreeScreenProject(dir, names, thirdPicture);
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    if (fault == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(out + QStringLiteral("/new/") + U(u8"设置.txt")));
    if (fault == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QStringList before = Tree(dir.path());
    // Folders that do not exist yet, made by the export, and gone again when it fails.
    const Run run = Designer({QStringLiteral("--export"), QStringLiteral("game.midplayout"),
                              QStringLiteral("--java-dir"), QStringLiteral("out/new/src"),
                              QStringLiteral("--txt-dir"), QStringLiteral("out/new"),
                              QStringLiteral("--jpg-dir"), QStringLiteral("out/new/doc"),
                              QStringLiteral("--pictures"), QStringLiteral("out/new/res")},
                             dir.path());
    // Permissions are restored before any assertion can end the test, so QTemporaryDir can still
    // delete the folder.
    QFile::setPermissions(out,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY2(run.exitCode == 1, run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
    for (const QString& words : said)
        QVERIFY2(QString::fromUtf8(run.err).contains(words), run.err.constData());
    // The whole temporary folder is unchanged, including every folder the run made and then
    // removed.
    QCOMPARE(Tree(dir.path()), before);
}

void ExportCommandTest::checkCoversEveryScreen() {
    QTemporaryDir dir;
    const QString bg =
        WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    const QString other =
        WriteFile(dir, QStringLiteral("other.png"), PictureBytes("png", {10, 10}, Qt::blue));
    // %3 lets the second screen gain or lose its two faulty pictures while the rest of the JSON
    // stays the same.
    const QString json = QStringLiteral(R"({"format": "midp-screen-layout", "version": 2,
        "screens": [
            {"name": "%1", "screen": {"width": 240, "height": 320},
             "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0}]},
            {"name": "%2", "package": "second", "class": "SecondCanvas",
             "screen": {"width": 240, "height": 320},
             "pictures": [{"file": "bg.png", "name": "back", "x": 0, "y": 0}%3]}]})");
    const QString faults = QStringLiteral(R"(,
        {"file": "other.png", "name": "bg", "x": 0, "y": 0},
        {"file": "bg.png", "name": "far", "x": 1000, "y": 0})");
    const QString project = WriteFile(dir, QStringLiteral("two.midplayout"),
                                      json.arg(U(u8"第一"), U(u8"第二"), faults).toUtf8());
    Run run = Designer({QStringLiteral("--check"), project});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 1);
    // The JAR holds each file once; each screen's heap counts its own pictures, 400 bytes each.
    const qint64 jar = QFileInfo(bg).size() + QFileInfo(other).size();
    // Lines name the screen, then the picture, then the reason. 第一 has one 10x10 picture, 10 × 10
    // × 4 = 400 bytes, and 第二 three, 1200 bytes; 65536 and 524288 are the limits applied when no
    // budget is given.
    QCOMPARE(QString::fromUtf8(run.out),
             U(u8"第二\tbg\t加载的资源“/bg”与屏幕“第一”的第 1 张图片相同，但图片文件不同\n"
               u8"第二\tfar\t图片完全在手机屏幕之外\n"
               u8"JAR\t") +
                 QString::number(jar) +
                 U(u8" / 65536 字节\n"
                   u8"堆\t第一\t400 / 524288 字节（32 位）\n"
                   u8"堆\t第二\t1200 / 524288 字节（32 位）\n"));

    // Without the faults the game passes, the shared file counted once.
    WriteFile(dir, QStringLiteral("two.midplayout"),
              json.arg(U(u8"第一"), U(u8"第二"), QString()).toUtf8());
    run = Designer({QStringLiteral("--check"), project});
    QCOMPARE(run.exitCode, 0);
    // Without other.png the JAR line counts only bg.png, once, although both screens draw it.
    QVERIFY2(run.out.contains("JAR\t" + QByteArray::number(QFileInfo(bg).size()) + " / "),
             run.out.constData());
}

void ExportCommandTest::twoScreensOfOneClassAreCheckedAndTheirJavaRefused() {
    QTemporaryDir dir;
    // a and b both leave package and class unset, so both become GUICanvas.GUICanvas; c has a
    // class of its own.
    const QString project = WriteFile(dir, QStringLiteral("two.midplayout"), R"({
        "format": "midp-screen-layout", "version": 2, "screens": [
            {"name": "a", "screen": {"width": 240, "height": 320}, "pictures": []},
            {"name": "b", "screen": {"width": 240, "height": 320}, "pictures": []},
            {"name": "c", "class": "OwnCanvas", "screen": {"width": 240, "height": 320},
             "pictures": []}],
        "targets": [{"id": "A/1", "width": 176, "height": 208}]})");
    const Run check = Designer({QStringLiteral("--check"), project});
    QCOMPARE(check.err, QByteArray());
    QCOMPARE(check.exitCode, 1);
    // The check reports b against a, the screen that came first.
    QVERIFY2(check.out.startsWith(U(u8"b\tGUICanvas.GUICanvas\t与屏幕“a”是同一个 Java 类 "
                                    u8"GUICanvas.GUICanvas\n")
                                      .toUtf8()),
             check.out.constData());

    const QString java = dir.filePath(QStringLiteral("out.java"));
    const QString txt = dir.filePath(QStringLiteral("out.txt"));
    const struct {
        QStringList arguments;
        bool written;
    } cases[] = {
        {{QStringLiteral("--java"), java}, false},
        {{QStringLiteral("--java"), java, QStringLiteral("--screen"), QStringLiteral("b")}, false},
        {{QStringLiteral("--ported-java"), java, QStringLiteral("--screen"), QStringLiteral("b")},
         false},
        {{QStringLiteral("--java-dir"), dir.filePath(QStringLiteral("src"))}, false},
        {{QStringLiteral("--targets-dir"), dir.filePath(QStringLiteral("targets"))}, false},
        // Only the Java of the two is refused.
        {{QStringLiteral("--java"), java, QStringLiteral("--screen"), QStringLiteral("c")}, true},
        {{QStringLiteral("--txt"), txt, QStringLiteral("--screen"), QStringLiteral("b")}, true},
    };
    // Each case takes its own snapshot first, so files written by an earlier accepted case do not
    // count.
    for (const auto& c : cases) {
        const QStringList before = Tree(dir.path());
        const Run run = Designer(QStringList{QStringLiteral("--export"), project} + c.arguments);
        const QString said = QString::fromUtf8(run.err);
        // Accepted cases remove their output again so the next snapshot starts from the same
        // folder.
        if (c.written) {
            QVERIFY2(run.exitCode == 0, run.err.constData());
            QVERIFY(QFile::remove(c.arguments.at(1)));
            continue;
        }
        QVERIFY2(run.exitCode == 1, qPrintable(c.arguments.join(QLatin1Char(' '))));
        // Refusals name both screens and the class, and leave the tree unchanged.
        QVERIFY2(said.contains(U(u8"“a”和“b”")) && said.contains(QStringLiteral("GUICanvas")),
                 run.err.constData());
        QCOMPARE(Tree(dir.path()), before);
    }
}

void ExportCommandTest::invisibleCharactersNameNoFileOrFolder() {
    QTemporaryDir dir;
    const QString json = QStringLiteral(R"({
        "format": "midp-screen-layout", "version": 2, "screens": [
            {"name": "%1", "screen": {"width": 240, "height": 320}, "pictures": []},
            {"name": "b", "class": "OwnCanvas", "screen": {"width": 240, "height": 320},
             "pictures": []}],
        "targets": [{"id": "%2", "width": 176, "height": 208}]})");
    const struct {
        QString screen;
        QString target;
        QString option;
    } cases[] = {
        {QStringLiteral("a\\u200bb"), QStringLiteral("A"), QStringLiteral("--txt-dir")},
        {QStringLiteral("a\\u2028b"), QStringLiteral("A"), QStringLiteral("--jpg-dir")},
        {QStringLiteral("a"), QStringLiteral("A\\u200b1"), QStringLiteral("--targets-dir")},
        {QStringLiteral("a"), QStringLiteral("A\\t1"), QStringLiteral("--targets-dir")},
    };
    // The same p.midplayout is rewritten for every case, so each snapshot includes the current
    // project.
    for (const auto& c : cases) {
        const QString project =
            WriteFile(dir, QStringLiteral("p.midplayout"), json.arg(c.screen, c.target).toUtf8());
        const QStringList before = Tree(dir.path());
        const Run run = Designer(
            {QStringLiteral("--export"), project, c.option, dir.filePath(QStringLiteral("out"))});
        QVERIFY2(run.exitCode == 1, qPrintable(c.screen + c.target));
        QVERIFY2(run.err.contains("U+"), run.err.constData());
        QCOMPARE(Tree(dir.path()), before);
    }
}

void ExportCommandTest::checkFollowsEveryDeviceOfADatabase() {
    // A screen's target before a canvas's: the built-in K800i has both, so its branch goes
    // first and the check has nothing to say of the targets; then each phone of the database
    // by the branch it takes.
    QTemporaryDir dir;
    // bg is 240x266, the size of the second target's canvas. It fits any canvas at least that big,
    // but neither 240x260 nor 176x208.
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {240, 266}, Qt::red));
    WriteFile(dir, QStringLiteral("hero.png"), PictureBytes("png", {16, 16}, Qt::blue));
    const QString project = WriteFile(dir, QStringLiteral("game.midplayout"), R"({
        "format": "midp-screen-layout", "version": 2,
        "targets": [{"id": "Motorola/V3x", "width": 240, "height": 320, "size": "screen"},
                    {"id": "Sony-Ericsson/K800i", "width": 240, "height": 266, "size": "canvas"}],
        "screens": [{"name": "menu", "screen": {"width": 240, "height": 320},
            "budget": {"class": "jar256k"},
            "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0},
                         {"file": "hero.png", "name": "hero", "x": 100, "y": 150,
                          "anchor": {"x": "centre", "y": "centre"}}]}]})");
    const QString devices = dir.filePath(QStringLiteral("db"));
    QVERIFY(QDir().mkpath(devices));
    // The first device lists two identifiers, so its branch covers two handsets. The next has only
    // a 240x260 canvas and the last only a 176x208 full canvas.
    WriteFile(dir, QStringLiteral("db/devices.xml"), R"(<devices>
        <device><identifier>Sony-Ericsson/K800i, Sony-Ericsson/K790i</identifier>
          <capability name="ScreenSize" value="240x320"/>
          <capability name="CanvasSize" value="240x266"/>
          <capability name="FullCanvasSize" value="240x320"/></device>
        <device><identifier>Acme/Bars</identifier>
          <capability name="ScreenSize" value="240x320"/>
          <capability name="CanvasSize" value="240x260"/></device>
        <device><identifier>Acme/Small</identifier>
          <capability name="ScreenSize" value="176x208"/>
          <capability name="FullCanvasSize" value="176x208"/></device>
        </devices>)");
    // groups.xml holds no groups but has to be present; aDatabaseThatCannotBeReadIsRefused shows
    // that a missing one is refused.
    WriteFile(dir, QStringLiteral("db/groups.xml"), "<groups/>");
    Run run = Designer({QStringLiteral("--check"), project, QStringLiteral("--devices"), devices});
    QCOMPARE(QString::fromUtf8(run.err), QString());
    QCOMPARE(run.exitCode, 0);
    // The output ends with a newline, so the last entry of the split is empty, matched by the
    // final QString() below.
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    // indexOf with a QRegularExpression matches whole entries, so coverage starts at the first
    // branch line and runs to the end.
    const QStringList coverage = lines.mid(lines.indexOf(QRegularExpression(U(u8"分支\t.*"))));
    QCOMPARE(coverage, (QStringList{U(u8"分支\tSony-Ericsson/K800i\t2 台机型"),
                                    U(u8"分支\tMotorola/V3x\t1 台机型"),
                                    U(u8"Motorola/V3x\tAcme/Bars\t图片“bg”超出画布 240×260"),
                                    U(u8"分支\t#else\t1 台机型"),
                                    U(u8"#else\tAcme/Small\t图片“bg”超出全屏画布 176×208"),
                                    QStringLiteral("fits\t2\t4"), QString()}));

    // A database that cannot be read: no check could be made.
    run = Designer({QStringLiteral("--check"), project, QStringLiteral("--devices"),
                    dir.filePath(QStringLiteral("none"))});
    // A database folder that does not exist is a usage error, exit 2, with nothing on stdout.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.out.isEmpty());

    // The ported source orders its branches by the same database: Acme/Bars, known only there,
    // has the 240x320 screen of the target before it.
    const QString bars = WriteFile(dir, QStringLiteral("bars.midplayout"), R"({
        "format": "midp-screen-layout", "version": 2,
        "targets": [{"id": "Motorola/V3x", "width": 240, "height": 320, "size": "screen"},
                    {"id": "Acme/Bars", "width": 240, "height": 260, "size": "canvas"}],
        "screens": [{"name": "menu", "screen": {"width": 240, "height": 320},
            "pictures": [{"file": "hero.png", "name": "hero", "x": 100, "y": 150}]}]})");
    const QString java = dir.filePath(QStringLiteral("Ported.java"));
    // Returns the first //#if line of the ported source up to its CR. On failure it returns the
    // exit code and stderr instead, so the QCOMPARE message shows why.
    const auto firstTest = [&](const QStringList& more) {
        const Run made = Designer(
            QStringList{QStringLiteral("--export"), bars, QStringLiteral("--ported-java"), java} +
            more);
        if (made.exitCode != 0)
            return QByteArray("exit ") + QByteArray::number(made.exitCode) + ": " + made.err;
        QFile file(java);
        file.open(QIODevice::ReadOnly);
        const QByteArray text = file.readAll();
        const qsizetype at = text.indexOf("//#if ");
        return text.mid(at, text.indexOf('\r', at) - at);
    };
    // Without the database the first branch tests the first target's 240x320 screen. With the
    // database, the 240x260 canvas of the second target comes first.
    QCOMPARE(firstTest({}),
             QByteArray("//#if polish.ScreenWidth == 240 && polish.ScreenHeight == 320"));
    QCOMPARE(firstTest({QStringLiteral("--devices"), devices}),
             QByteArray("//#if polish.CanvasWidth == 240 && polish.CanvasHeight == 260"));
}

void ExportCommandTest::checkSaysWhatTheExportWouldRefuse() {
    // A class name the file system cannot take, and a place past a short once anchored:
    // proportional across, 30000 * 400 / 240 = 50000 on the wide target.
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("p.png"), PictureBytes("png", {4, 4}, Qt::red));
    const QString json = QStringLiteral(R"({"format": "midp-screen-layout", "version": 2,
        "targets": [{"id": "Wide/One", "width": 400, "height": 320}],
        "screens": [{"name": "menu", "class": "%1", "screen": {"width": 240, "height": 320},
            "pictures": [{"file": "p.png", "name": "far", "x": %2, "y": 0,
                          "anchor": {"x": "proportional"}}]}]})");
    // 300 characters make a class name, and so a .java file name, longer than the 255 bytes most
    // file systems allow for a name.
    const QString longClass(300, QLatin1Char('A'));
    const struct {
        QString classes;
        int x;
        QString line;
    } cases[] = {
        {longClass, 0, QStringLiteral("GUICanvas.") + longClass + U(u8"\t类名太长")},
        {QStringLiteral("Menu"), 30000, U(u8"Wide/One\tfar\t坐标 50000 超出")},
    };
    for (const auto& c : cases) {
        // arg(c.classes) fills %1, then arg(c.x) fills the %2 that is left.
        const QString project = WriteFile(dir, QStringLiteral("game.midplayout"),
                                          json.arg(c.classes).arg(c.x).toUtf8());
        const Run run = Designer({QStringLiteral("--check"), project});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QString::fromUtf8(run.out).contains(c.line), run.out.constData());
        // The export does refuse it.
        const Run exported =
            Designer({QStringLiteral("--export"), project, QStringLiteral("--targets-dir"),
                      dir.filePath(QStringLiteral("out"))});
        // Each case the check reports must also make the export to --targets-dir fail.
        QCOMPARE(exported.exitCode, 1);
    }
}

void ExportCommandTest::checkNamesTheKeysOfOneCode() {
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("p.png"), PictureBytes("png", {4, 4}, Qt::red));
    const QString json = QStringLiteral(R"({"format": "midp-screen-layout", "version": 1,
        "targets": [{"id": "Own/Keys", "width": 240, "height": 320, "keys": %1}],
        "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "p.png", "name": "bg", "x": 0, "y": 0}]})");
    // 21 and 22 collide with no other key, so the check passes and mentions no key.
    const QString project =
        WriteFile(dir, QStringLiteral("game.midplayout"),
                  json.arg(QStringLiteral(R"({"KEY_LS": 21, "KEY_RS": 22})")).toUtf8());
    Run run = Designer({QStringLiteral("--check"), project});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.out.contains("KEY_"), run.out.constData());
    // With KEY_LS at -1 the check fails and names KEY_UP together with KEY_LS, the expected line
    // showing both at -1.
    WriteFile(dir, QStringLiteral("game.midplayout"),
              json.arg(QStringLiteral(R"({"KEY_LS": -1, "KEY_RS": 22})")).toUtf8());
    run = Designer({QStringLiteral("--check"), project});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(QString::fromUtf8(run.out).contains(
                 U(u8"Own/Keys\tKEY_UP,KEY_LS\t按键 KEY_UP、KEY_LS 的键值都是 -1")),
             run.out.constData());
}

void ExportCommandTest::checkPutsBuiltJarsBesideTheirEstimates() {
    QTemporaryDir dir;
    const QByteArray png = PictureBytes("png", {4, 4}, Qt::red);
    WriteFile(dir, QStringLiteral("p.png"), png);
    const QString project = WriteFile(dir, QStringLiteral("game.midplayout"),
                                      R"({"format": "midp-screen-layout", "version": 1,
        "targets": [{"id": "Big/Jar", "width": 240, "height": 320, "jar": 100000},
                    {"id": "Tiny/Jar", "width": 240, "height": 320, "jar": 100}],
        "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "p.png", "name": "bg", "x": 0, "y": 0}]})");
    // What a build wrote, as far as the check looks at it: the files' sizes.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("jars")));
    WriteFile(dir, QStringLiteral("game.jar"), QByteArray(1500, 'j'));
    WriteFile(dir, QStringLiteral("jars/Big_Jar.jar"), QByteArray(2000, 'j'));
    WriteFile(dir, QStringLiteral("jars/Tiny_Jar.jar"), QByteArray(150, 'j'));
    // The estimate is the size of p.png, the only resource, and it appears in every actual-JAR
    // line.
    const QString estimate = QString::number(png.size());
    // --jar compares one built JAR against the project's JAR limit.
    Run run = Designer({QStringLiteral("--check"), project, QStringLiteral("--jar"),
                        dir.filePath(QStringLiteral("game.jar"))});
    QCOMPARE(run.exitCode, 0);
    // Against the budget's JAR limit, 64 KB for the first class of phones.
    QVERIFY2(QString::fromUtf8(run.out).contains(U(u8"实际 JAR\t1500 / 65536 字节（估计 ") +
                                                 estimate + U(u8"）\n")),
             run.out.constData());
    // --jar-dir finds each target's JAR under its id with the slash turned into an underscore,
    // Big_Jar.jar and Tiny_Jar.jar.
    run = Designer({QStringLiteral("--check"), project, QStringLiteral("--jar-dir"),
                    dir.filePath(QStringLiteral("jars"))});
    QCOMPARE(run.exitCode, 1);
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(
        out.contains(U(u8"Big/Jar\t实际 JAR\t2000 / 100000 字节（估计 ") + estimate + U(u8"）\n")),
        run.out.constData());
    // 150 bytes against Tiny/Jar's 100 gets the over-limit mark and makes the check fail.
    QVERIFY2(out.contains(U(u8"Tiny/Jar\t实际 JAR\t150 / 100 字节（估计 ") + estimate +
                          U(u8"）\t超出\n")),
             run.out.constData());
    // A JAR named on the command line that does not exist is reported as a fault, exit 1, not as a
    // usage error.
    run = Designer({QStringLiteral("--check"), project, QStringLiteral("--jar"),
                    dir.filePath(QStringLiteral("none.jar"))});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(QString::fromUtf8(run.out).contains(U(u8"实际 JAR\t没有这个文件：")),
             run.out.constData());
}

void ExportCommandTest::listsTheHandsetsOfADatabase() {
    // tests/handsets/fixtures/lookup: values from the device, its vendor, its groups, then its
    // parent; an alias has a line of its own; a size known only by its width and height
    // variables is noted.
    Run run = Designer({QStringLiteral("--list-handsets"), QStringLiteral("--devices"),
                        QStringLiteral(MIDP_HANDSET_FIXTURES "/lookup")});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // Tab-separated columns with - for an unknown value. The whole text is compared, order
    // included.
    QCOMPARE(
        QString::fromUtf8(run.out),
        U(u8"Acme/Own\t128x128\t240x300\t-\t65536\t1048576\n"
          u8"Acme/Child\t1x1\t240x300\t-\t65536\t1048576\n"
          u8"Acme/Grandchild\t1x1\t240x300\t-\t102400\t1048576\n"
          u8"Acme/WideFirst\t1x1\t100x80\t-\t65536\t1048576\n"
          u8"Acme/TallFirst\t1x1\t240x300\t-\t65536\t1048576\n"
          u8"Acme/Blanked\t1x1\t100x80\t-\t65536\t1048576\tCanvasSize 为空，尺寸只来自宽高变量\n"
          u8"Acme/OwnBlank\t1x1\t100x80\t-\t65536\t1048576\tScreenSize 为空，尺寸只来自宽高变量\n"
          u8"Acme/Twin\t1x1\t-\t176x220\t65536\t-\n"
          u8"Acme/TwinB\t1x1\t-\t176x220\t65536\t-\n"
          u8"Acme/TwinC\t1x1\t-\t176x220\t65536\t-\n"
          u8"Acme/TwinChild\t1x1\t-\t176x220\t65536\t1048576\n"
          u8"Acme/Bare\t1x1\t-\t-\t65536\t1048576\n"
          u8"Other/Phone\t-\t176x208\t-\t1572864\t-\n"));

    // What the import noticed goes to stderr, a line each; the list is still made.
    QTemporaryDir dir;
    // ScreenSize "wide" cannot be read. Two warnings go to stderr, while the list still shows the
    // handset with every column -, and the exit is 0.
    WriteFile(dir, QStringLiteral("devices.xml"), R"(<devices><device>
        <identifier>A/Odd</identifier><capability name="ScreenSize" value="wide"/>
        </device></devices>)");
    WriteFile(dir, QStringLiteral("groups.xml"), "<groups/>");
    run = Designer({QStringLiteral("--list-handsets"), QStringLiteral("--devices"), dir.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("A/Odd\t-\t-\t-\t-\t-\n"));
    QCOMPARE(QString::fromUtf8(run.err),
             U(u8"midp-designer: 设备“A/Odd”的 ScreenSize 无法读取：“wide”，按未知处理\n"
               u8"midp-designer: 设备“A/Odd”没有已知的屏幕或画布尺寸，不能作为目标手机\n"));
}

void ExportCommandTest::listsTheBuiltInHandsets() {
    // The table the list is made from, without its source column.
    QFile tsv(QStringLiteral(MIDP_HANDSETS_TSV));
    QVERIFY(tsv.open(QIODevice::ReadOnly));
    // The table's first row is its header and is dropped before comparing.
    QList<QByteArray> rows = tsv.readAll().split('\n');
    rows.removeFirst();
    QByteArray expected;
    // Empty rows, such as the one after the final newline, are skipped. Only the first six columns
    // are kept, since the list leaves out the source column.
    for (const QByteArray& row : rows)
        if (!row.isEmpty())
            expected += row.split('\t').mid(0, 6).join('\t') + '\n';
    // Makes sure the table was read as expected before the program's output is compared with it.
    QVERIFY(expected.startsWith("Nokia/3100\t128x128\t128x96\t128x128\t65536\t215040\n"));
    const Run run = Designer({QStringLiteral("--list-handsets")});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
}

// Rows of database folders that cannot be read: an empty value leaves that file out, and said is
// the text after the folder's name in the message.
void ExportCommandTest::aDatabaseThatCannotBeReadIsRefused_data() {
    QTest::addColumn<QByteArray>("devices"); // empty: no devices.xml
    QTest::addColumn<QByteArray>("groups");  // empty: no groups.xml
    QTest::addColumn<QString>("said");
    const QByteArray devices = "<devices><device><identifier>A/B</identifier></device></devices>";
    QTest::newRow("broken devices") << QByteArray("<devices>\n<device>") << QByteArray("<groups/>")
                                    << U(u8"devices.xml 第 2 行第 9 列：");
    QTest::newRow("broken groups") << devices << QByteArray("<groups>\n\n  <group></groups>")
                                   << U(u8"groups.xml 第 3 行第 19 列：");
    QTest::newRow("missing groups") << devices << QByteArray() << U(u8"缺少 groups.xml");
    QTest::newRow("missing devices")
        << QByteArray() << QByteArray("<groups/>") << U(u8"缺少 devices.xml");
}

void ExportCommandTest::aDatabaseThatCannotBeReadIsRefused() {
    QFETCH(QByteArray, devices);
    QFETCH(QByteArray, groups);
    QFETCH(QString, said);
    QTemporaryDir dir;
    if (!devices.isEmpty())
        WriteFile(dir, QStringLiteral("devices.xml"), devices);
    if (!groups.isEmpty())
        WriteFile(dir, QStringLiteral("groups.xml"), groups);
    // For the list, an unreadable database is a failure, exit 1, with nothing on stdout and one
    // line on stderr.
    const Run run =
        Designer({QStringLiteral("--list-handsets"), QStringLiteral("--devices"), dir.path()});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err.count('\n'), 1);
    // The line starts with the program's name and then gives the folder's path in quotes.
    QVERIFY2(QString::fromUtf8(run.err).startsWith(U(u8"midp-designer: 无法打开设备库“") +
                                                   dir.path() + U(u8"”：") + said),
             run.err.constData());
}

void ExportCommandTest::aTargetsPositionsAreExported() {
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    WriteFile(dir, QStringLiteral("hero.png"), PictureBytes("png", {20, 30}, Qt::blue));
    // On a 240x320 design: bg anchored right and bottom, hero proportional across and given
    // its own place on the small Nokia.
    const QString project = WriteFile(dir, QStringLiteral("ported.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "targets": [{"id": "Nokia/6230i", "width": 208, "height": 208},
                    {"id": "Nokia/3100", "width": 128, "height": 128, "size": "screen"}],
        "pictures": [
          {"file": "bg.png", "name": "bg", "x": 230, "y": 310,
           "anchor": {"x": "right", "y": "bottom"}},
          {"file": "hero.png", "name": "hero", "x": 100, "y": 50,
           "anchor": {"x": "proportional"}, "overrides": {"Nokia/3100": {"x": -3, "y": 7}}}]})");
    const QString txt = dir.filePath(QStringLiteral("ui.txt"));
    const QString jpg = dir.filePath(QStringLiteral("shot.jpg"));
    // The last case leaves out --target and expects the design's own positions and size.
    const struct {
        QString target;
        QByteArray txt;
        QSize shot;
    } cases[] = {
        // Worked out by hand: 208 - (240 - 230) = 198, 208 - (320 - 310) = 198; hero
        // floor((2*100*208 + 240) / 480) = 87.
        {QStringLiteral("Nokia/6230i"),
         "short[] bgPos = {198,198};\r\nshort[] heroPos = {87,50};\r\n",
         {208, 208}},
        {QStringLiteral("Nokia/3100"),
         "short[] bgPos = {118,118};\r\nshort[] heroPos = {-3,7};\r\n",
         {128, 128}},
        {QString(), "short[] bgPos = {230,310};\r\nshort[] heroPos = {100,50};\r\n", {240, 320}},
    };
    for (const auto& c : cases) {
        QStringList arguments{QStringLiteral("--export"), project, QStringLiteral("--txt"), txt,
                              QStringLiteral("--jpg"),    jpg};
        if (!c.target.isEmpty())
            arguments << QStringLiteral("--target") << c.target;
        const Run run = Designer(arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(ReadAll(txt), c.txt);
        QCOMPARE(QImage(jpg).size(), c.shot);
    }
    // The check follows each picture to each target: only hero's own place on the small Nokia
    // leaves its screen.
    const Run check = Designer({QStringLiteral("--check"), project});
    QCOMPARE(check.exitCode, 1);
    const QList<QByteArray> lines = check.out.split('\n');
    QStringList targetLines;
    // Lines about targets start with the target's id. Only one such line is expected, for hero off
    // the small screen.
    for (const QByteArray& line : lines)
        if (line.startsWith("Nokia/"))
            targetLines << QString::fromUtf8(line);
    QCOMPARE(targetLines, QStringList{U(u8"Nokia/3100\thero\t图片有一部分在手机屏幕之外")});

    // A handset the project does not list: one line naming it, and nothing written.
    QVERIFY(QFile::remove(txt));
    // An id the project does not list gives one line naming it, and the text removed just before
    // is not written.
    const Run unknown = Designer({QStringLiteral("--export"), project, QStringLiteral("--target"),
                                  QStringLiteral("Nokia/7650"), QStringLiteral("--txt"), txt});
    QCOMPARE(unknown.exitCode, 1);
    QCOMPARE(unknown.err.count('\n'), 1);
    QVERIFY(unknown.err.contains("Nokia/7650"));
    QVERIFY(!QFile::exists(txt));
}

void ExportCommandTest::everyTargetIsExportedAsEachTargetAlone() {
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    // Two screens: menu with its own package and class, and play with the default class. Both are
    // shared by the real project and by the clash project below.
    const QByteArray screens = R"("screens": [
        {"name": "menu", "package": "game", "class": "MenuCanvas",
         "screen": {"width": 240, "height": 320},
         "pictures": [{"file": "bg.png", "name": "bg", "x": 230, "y": 0,
                       "anchor": {"x": "right"}}]},
        {"name": "play", "screen": {"width": 240, "height": 320},
         "pictures": [{"file": "bg.png", "name": "bg", "x": 100, "y": 160,
                       "anchor": {"x": "centre", "y": "proportional"}}]}])";
    const QString project = WriteFile(dir, QStringLiteral("game.midplayout"),
                                      R"({"format": "midp-screen-layout", "version": 2,
        "targets": [{"id": "Nokia/6230i", "width": 208, "height": 208},
                    {"id": "Sony Ericsson/K700", "width": 176, "height": 220},
                    {"id": "Big", "width": 352, "height": 416}], )" +
                                          screens + "}");
    const Run run = Designer({QStringLiteral("--export"), QStringLiteral("game.midplayout"),
                              QStringLiteral("--targets-dir"), QStringLiteral("ported")},
                             dir.path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QString out = dir.filePath(QStringLiteral("ported"));
    QStringList expected;
    // Target folders are named after the ids with the slash and the space turned into underscores.
    // The empty file part stands for the target folder itself.
    for (const char* folder : {"Nokia_6230i", "Sony_Ericsson_K700", "Big"})
        for (const char* file :
             {"", "/GUICanvas", "/GUICanvas/GUICanvas.java", "/game", "/game/MenuCanvas.java",
              "/menu.txt", "/menu.jpg", "/play.txt", "/play.jpg"})
            expected << QString::fromUtf8(folder) + QString::fromUtf8(file);
    // Every target gets both screens' texts and shots plus each screen's Java in its package
    // folder.
    QCOMPARE(Tree(out), Sorted(expected));

    // Each file is what --target gives for its screen; worked out by hand for one of them:
    // play's bg on the K700 is at 88 - (120 - 100) = 68 and floor((2*160*220 + 320) / 640) = 110.
    QCOMPARE(ReadAll(out + QStringLiteral("/Sony_Ericsson_K700/play.txt")),
             QByteArray("short[] bgPos = {68,110};\r\n"));
    const QString single = dir.filePath(QStringLiteral("single"));
    QVERIFY(QDir().mkpath(single));
    // Each screen is exported alone for the 176x220 target, and its three files must equal those
    // in Sony_Ericsson_K700.
    for (const char* screen : {"menu", "play"}) {
        const QString name = QString::fromUtf8(screen);
        const Run alone =
            Designer({QStringLiteral("--export"), project, QStringLiteral("--target"),
                      QStringLiteral("Sony Ericsson/K700"), QStringLiteral("--screen"), name,
                      QStringLiteral("--txt"), single + QStringLiteral("/t.txt"),
                      QStringLiteral("--java"), single + QStringLiteral("/s.java"),
                      QStringLiteral("--jpg"), single + QStringLiteral("/s.jpg")});
        QCOMPARE(alone.exitCode, 0);
        const QString folder = out + QStringLiteral("/Sony_Ericsson_K700/");
        QCOMPARE(ReadAll(folder + name + QStringLiteral(".txt")),
                 ReadAll(single + QStringLiteral("/t.txt")));
        QCOMPARE(ReadAll(folder + name + QStringLiteral(".jpg")),
                 ReadAll(single + QStringLiteral("/s.jpg")));
        QCOMPARE(ReadAll(folder + (name == QLatin1String("menu")
                                       ? QStringLiteral("game/MenuCanvas.java")
                                       : QStringLiteral("GUICanvas/GUICanvas.java"))),
                 ReadAll(single + QStringLiteral("/s.java")));
    }

    // Two targets that would share a folder: nothing written.
    WriteFile(dir, QStringLiteral("clash.midplayout"),
              R"({"format": "midp-screen-layout", "version": 2,
        "targets": [{"id": "A/B", "width": 128, "height": 128},
                    {"id": "A B", "width": 128, "height": 160}], )" +
                  screens + "}");
    // A/B and A B both become A_B. The run fails with one line and does not even create the clash
    // folder.
    const Run clash = Designer({QStringLiteral("--export"), QStringLiteral("clash.midplayout"),
                                QStringLiteral("--targets-dir"), QStringLiteral("clash")},
                               dir.path());
    QCOMPARE(clash.exitCode, 1);
    QCOMPARE(clash.err.count('\n'), 1);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("clash"))));
}

void ExportCommandTest::aSheetShowsEveryTargetOfTheScreens() {
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    // logo is 20x10 and green; only bg's red is looked for in the tiles below.
    WriteFile(dir, QStringLiteral("logo.png"), PictureBytes("png", {20, 10}, Qt::green));
    // logo, at 120 + 20 across, is off the 128-pixel screen only.
    const QByteArray screens = R"("screens": [
        {"name": "menu", "screen": {"width": 240, "height": 320},
         "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0},
                      {"file": "logo.png", "name": "logo", "x": 120, "y": 100}]},
        {"name": "play", "class": "PlayCanvas", "screen": {"width": 240, "height": 320},
         "pictures": [{"file": "bg.png", "name": "bg", "x": 5, "y": 5}]}])";
    const QString project = WriteFile(dir, QStringLiteral("game.midplayout"),
                                      R"({"format": "midp-screen-layout", "version": 2,
        "targets": [{"id": "Nokia/6230i", "width": 208, "height": 208},
                    {"id": "Sony/K700", "width": 176, "height": 220},
                    {"id": "Small", "width": 128, "height": 160}], )" +
                                          screens + "}");
    const QString sheet = dir.filePath(QStringLiteral("sheet.png"));
    // Taken after initTestCase has set the designer's font. The sizes below hold only if the
    // program's names and captions are this many pixels high.
    const int line = QFontMetrics(QGuiApplication::font()).height();
    // By hand: 8-pixel margins, tiles and rows 16 apart; each row its name, the tallest tile,
    // 4 pixels and its captions, menu's with one more line for logo.
    const struct {
        QString screen;
        QSize size;
        QPoint bg; // where bg is on the K700's tile
    } cases[] = {
        {QString(),
         {8 + 208 + 16 + 176 + 16 + 128 + 8,
          8 + (line + 4 + 220 + 4 + 2 * line) + 16 + (line + 4 + 220 + 4 + line) + 8},
         {8 + 208 + 16, 8 + line + 4}},
        {QStringLiteral("play"), {560, 8 + 220 + 4 + line + 8}, {8 + 208 + 16 + 5, 8 + 5}},
    };
    for (const auto& c : cases) {
        QStringList arguments{QStringLiteral("--export"), project, QStringLiteral("--sheet"),
                              sheet};
        if (!c.screen.isEmpty())
            arguments << QStringLiteral("--screen") << c.screen;
        const Run run = Designer(arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // Read explicitly as PNG, so the suffix alone does not decide the format.
        const QImage read(sheet, "PNG");
        QCOMPARE(read.size(), c.size);
        // bg is 10x10: +9,+9 is its last pixel, and +10,+10 is the white just past it.
        QCOMPARE(read.pixelColor(c.bg), QColor(Qt::red));
        QCOMPARE(read.pixelColor(c.bg + QPoint(9, 9)), QColor(Qt::red));
        QCOMPARE(read.pixelColor(c.bg + QPoint(10, 10)), QColor(Qt::white));
    }

    // Over the project: refused, and nothing written.
    const QByteArray before = ReadAll(project);
    const Run over =
        Designer({QStringLiteral("--export"), project, QStringLiteral("--sheet"), project});
    // Writing the sheet over the project is a usage error, exit 2, and leaves the project's bytes
    // as they were.
    QCOMPARE(over.exitCode, 2);
    QCOMPARE(over.err.count('\n'), 1);
    QCOMPARE(ReadAll(project), before);

    // A project without targets has nothing to show.
    const QString plain =
        WriteFile(dir, QStringLiteral("plain.midplayout"),
                  R"({"format": "midp-screen-layout", "version": 2, )" + screens + "}");
    const QString none = dir.filePath(QStringLiteral("none.png"));
    const Run refused =
        Designer({QStringLiteral("--export"), plain, QStringLiteral("--sheet"), none});
    // Without targets there is nothing for a sheet to show, so it fails with exit 1 and writes no
    // file.
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.err.count('\n'), 1);
    QVERIFY(refused.err.contains(U(u8"没有目标机型").toUtf8()));
    QVERIFY(!QFile::exists(none));
}

// Mostly of one colour: the JPEG's pixel near the colour at that point.
bool NearColour(const QImage& image, QPoint at, QColor colour) {
    // Each channel within 39 of the wanted value, which allows for JPEG's loss on a large flat
    // area.
    const QColor found = image.pixelColor(at);
    return std::abs(found.red() - colour.red()) < 40 &&
           std::abs(found.green() - colour.green()) < 40 &&
           std::abs(found.blue() - colour.blue()) < 40;
}

void ExportCommandTest::aTargetsOwnFilesAreItsOutputs() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pics")));
    WriteFile(dir, QStringLiteral("pics/bg.png"), PictureBytes("png", {240, 320}, Qt::red));
    WriteFile(dir, QStringLiteral("pics/bg_176x208.png"),
              PictureBytes("png", {176, 208}, Qt::green));
    // A centred full-screen background; Nokia/6600 gives it a file of its size, Other (of the
    // same size, so in the same branch) keeps the design's.
    const QByteArray head = R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "targets": [{"id": "Nokia/6600", "width": 176, "height": 208},
                    {"id": "Other", "width": 176, "height": 208}],
        "pictures": [{"file": "pics/bg.png", "name": "bg", "x": 0, "y": 0,
                      "anchor": {"x": "centre", "y": "centre"}, )";
    const QString project =
        WriteFile(dir, QStringLiteral("game.midplayout"),
                  head + R"("overrides": {"Nokia/6600": {"file": "pics/bg_176x208.png"}}}]})");
    const QString txt = dir.filePath(QStringLiteral("ui.txt"));
    const QString jpg = dir.filePath(QStringLiteral("shot.jpg"));
    const struct {
        QString target;
        QByteArray txt;
        QColor colour;
    } cases[] = {
        // Its own file fills the screen; the design's, centred, stands 32 and 56 off.
        {QStringLiteral("Nokia/6600"), "short[] bgPos = {0,0};\r\n", Qt::green},
        {QStringLiteral("Other"), "short[] bgPos = {-32,-56};\r\n", Qt::red},
    };
    // Centred, the design's 240x320 picture stands at (176 - 240) / 2 = -32 and (208 - 320) / 2 =
    // -56 on the 176x208 screen. The point 88,104 is the centre of the shot.
    for (const auto& c : cases) {
        const Run run =
            Designer({QStringLiteral("--export"), project, QStringLiteral("--target"), c.target,
                      QStringLiteral("--txt"), txt, QStringLiteral("--jpg"), jpg});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(ReadAll(txt), c.txt);
        const QImage shot(jpg);
        QCOMPARE(shot.size(), QSize(176, 208));
        QVERIFY2(NearColour(shot, {88, 104}, c.colour), qPrintable(c.target));
    }

    // The target's folder gets its own file under the picture's name, as the pictures folder
    // gets the design's; a target that gives none gets no picture.
    const Run all = Designer({QStringLiteral("--export"), QStringLiteral("game.midplayout"),
                              QStringLiteral("--targets-dir"), QStringLiteral("ported"),
                              QStringLiteral("--pictures"), QStringLiteral("res")},
                             dir.path());
    QCOMPARE(all.err, QByteArray());
    QCOMPARE(all.exitCode, 0);
    // The target's own file goes under the picture's name into its target folder and into a
    // subfolder of the pictures folder named after the target. The design's file goes into the
    // pictures folder itself.
    for (const auto& [file, size] : {std::pair{"ported/Nokia_6600/bg.png", QSize(176, 208)},
                                     std::pair{"res/bg.png", QSize(240, 320)},
                                     std::pair{"res/Nokia_6600/bg.png", QSize(176, 208)}})
        QCOMPARE(QImage(dir.filePath(QString::fromLatin1(file))).size(), size);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ported/Other/bg.png"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("res/Other"))));
    QVERIFY(NearColour(QImage(dir.filePath(QStringLiteral("ported/Nokia_6600/bg.png"))), {5, 5},
                       Qt::green));

    // The ported source loads the one resource in every branch: it is the source of a project
    // that gives the picture the place its own file takes there, byte for byte.
    const QString ported = dir.filePath(QStringLiteral("Ported.java"));
    const QString placed = dir.filePath(QStringLiteral("Placed.java"));
    const QString placedProject =
        WriteFile(dir, QStringLiteral("placed.midplayout"),
                  head + R"("overrides": {"Nokia/6600": {"x": 0, "y": 0}}}]})");
    // Both ported sources must succeed, and they must be identical: the own file's place, 0,0, is
    // written in the Nokia/6600 branch.
    QCOMPARE(
        Designer({QStringLiteral("--export"), project, QStringLiteral("--ported-java"), ported})
            .exitCode,
        0);
    QCOMPARE(Designer({QStringLiteral("--export"), placedProject, QStringLiteral("--ported-java"),
                       placed})
                 .exitCode,
             0);
    QVERIFY(ReadAll(ported).contains("short[] bgPos = {0,0};"));
    QCOMPARE(ReadAll(ported), ReadAll(placed));

    // The checks take each target's own file: Other alone is off its screen, and it takes the
    // branch that places Nokia/6600's file.
    const auto targetLines = [&] {
        const Run check = Designer({QStringLiteral("--check"), project});
        QStringList lines;
        for (const QByteArray& line : check.out.split('\n'))
            if (line.startsWith("Nokia/") || line.startsWith("Other"))
                lines << QString::fromUtf8(line).section(QLatin1Char('\t'), 0, 1);
        return lines;
    };
    // Two lines for Other and none for Nokia/6600: Other's own design picture is off its screen,
    // and it shares the branch that places the other target's file.
    QCOMPARE(targetLines(),
             (QStringList{QStringLiteral("Other\tbg"), QStringLiteral("Other\tbg")}));

    // Without its file the target misses the picture: the check says so, its export fails.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("pics/bg_176x208.png"))));
    QVERIFY(targetLines().contains(QStringLiteral("Nokia/6600\tbg")));
    QVERIFY(QFile::remove(txt));
    const Run missing = Designer({QStringLiteral("--export"), project, QStringLiteral("--target"),
                                  QStringLiteral("Nokia/6600"), QStringLiteral("--txt"), txt});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.err.contains("bg_176x208.png"));
    QVERIFY(!QFile::exists(txt));
    // The design screen's outputs need only the design's files.
    QCOMPARE(Designer({QStringLiteral("--export"), project, QStringLiteral("--txt"), txt}).exitCode,
             0);

    // A target's own file is an input: no output overwrites it.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("kept/Nokia_6600")));
    const QString kept = WriteFile(dir, QStringLiteral("kept/Nokia_6600/bg.png"),
                                   PictureBytes("png", {176, 208}, Qt::green));
    const QByteArray keptBytes = ReadAll(kept);
    const QString inPlace =
        WriteFile(dir, QStringLiteral("inplace.midplayout"),
                  head + R"("overrides": {"Nokia/6600": {"file": "kept/Nokia_6600/bg.png"}}}]})");
    // --pictures kept would write kept/Nokia_6600/bg.png, the target's own input. The result is a
    // usage error, exit 2, naming that path, and not even kept/bg.png is written.
    const Run over = Designer({QStringLiteral("--export"), inPlace, QStringLiteral("--pictures"),
                               dir.filePath(QStringLiteral("kept"))});
    QCOMPARE(over.exitCode, 2);
    QVERIFY(over.err.contains("kept/Nokia_6600/bg.png"));
    QCOMPARE(ReadAll(kept), keptBytes);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("kept/bg.png"))));
}

void ExportCommandTest::aPortedSourceServesEveryTarget() {
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    WriteFile(dir, QStringLiteral("hero.png"), PictureBytes("png", {20, 30}, Qt::blue));
    // menu on a 240x320 design: bg holds on to the bottom right corner, hero stays, and Twin,
    // of the 6230i's size, gives hero a place of its own that the shared branch cannot give.
    const QString project = WriteFile(dir, QStringLiteral("game.midplayout"), R"({
        "format": "midp-screen-layout", "version": 2,
        "targets": [{"id": "Nokia/6230i", "width": 208, "height": 208},
                    {"id": "Nokia/3100", "width": 128, "height": 128, "size": "screen",
                     "symbol": "S40"},
                    {"id": "Twin", "width": 208, "height": 208}],
        "screens": [
          {"name": "menu", "screen": {"width": 240, "height": 320}, "pictures": [
            {"file": "bg.png", "name": "bg", "x": 230, "y": 310,
             "anchor": {"x": "right", "y": "bottom"}},
            {"file": "hero.png", "name": "hero", "x": 100, "y": 50,
             "overrides": {"Twin": {"x": 1, "y": 2}}}]},
          {"name": "play", "package": "game", "class": "PlayCanvas",
           "screen": {"width": 240, "height": 320},
           "pictures": [{"file": "bg.png", "name": "ball", "x": 40, "y": 0,
                         "anchor": {"x": "proportional"}}]}]})");
    // java gets the screen's plain source in the same run; the ported source is checked against it
    // line by line.
    const QString java = dir.filePath(QStringLiteral("GUICanvas.java"));
    const QString ported = dir.filePath(QStringLiteral("Ported.java"));
    // By hand: bg at 208 - (240 - 230) = 198 and 128 - 10 = 118 on each axis; ball at
    // floor((2*40*208 + 240) / 480) = 35 and floor((2*40*128 + 240) / 480) = 21.
    const QByteArray menuPolish =
        "//#if polish.FullCanvasWidth == 208 && polish.FullCanvasHeight == 208\r\n"
        "//# short[] bgPos = {198,198};\r\n//# short[] heroPos = {100,50};\r\n"
        "//#elif polish.ScreenWidth == 128 && polish.ScreenHeight == 128\r\n"
        "//# short[] bgPos = {118,118};\r\n//# short[] heroPos = {100,50};\r\n"
        "//#else\r\nshort[] bgPos = {230,310};\r\nshort[] heroPos = {100,50};\r\n//#endif\r\n";
    const struct {
        QStringList options;
        QByteArray chain; // in place of the coordinate lines of the screen's own source
        QByteArray drawing;
    } cases[] = {
        {{},
         menuPolish,
         "g.drawImage(bg, bgPos[0], bgPos[1], 0);\r\n"
         "g.drawImage(hero, heroPos[0], heroPos[1], 0);\r\n"},
        {{QStringLiteral("--dialect"), QStringLiteral("polish")},
         menuPolish,
         "g.drawImage(bg, bgPos[0], bgPos[1], 0);\r\n"
         "g.drawImage(hero, heroPos[0], heroPos[1], 0);\r\n"},
        {{QStringLiteral("--dialect"), QStringLiteral("antenna")},
         "//#ifdef SCREEN_208x208\r\n"
         "//# short[] bgPos = {198,198};\r\n//# short[] heroPos = {100,50};\r\n"
         "//#elifdef S40\r\n"
         "//# short[] bgPos = {118,118};\r\n//# short[] heroPos = {100,50};\r\n"
         "//#else\r\nshort[] bgPos = {230,310};\r\nshort[] heroPos = {100,50};\r\n//#endif\r\n",
         "g.drawImage(bg, bgPos[0], bgPos[1], 0);\r\n"
         "g.drawImage(hero, heroPos[0], heroPos[1], 0);\r\n"},
        {{QStringLiteral("--screen"), QStringLiteral("play")},
         "//#if polish.FullCanvasWidth == 208 && polish.FullCanvasHeight == 208\r\n"
         "//# short[] ballPos = {35,0};\r\n"
         "//#elif polish.ScreenWidth == 128 && polish.ScreenHeight == 128\r\n"
         "//# short[] ballPos = {21,0};\r\n"
         "//#else\r\nshort[] ballPos = {40,0};\r\n//#endif\r\n",
         "g.drawImage(ball, ballPos[0], ballPos[1], 0);\r\n"},
    };
    // --java and --ported-java are written together, so the expected ported text is built from the
    // plain Java of the same run.
    for (const auto& c : cases) {
        const Run run =
            Designer(QStringList{QStringLiteral("--export"), project, QStringLiteral("--java"),
                                 java, QStringLiteral("--ported-java"), ported} +
                     c.options);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // The screen's own source, its coordinate lines and drawing lines replaced.
        const QList<QByteArray> lines = ReadAll(java).split('\n');
        QByteArray expected;
        bool chainWritten = false;
        bool drawingWritten = false;
        for (const QByteArray& line : lines.mid(0, lines.size() - 1)) {
            // All coordinate lines are replaced by the one chain at the place of the first, and
            // the same is done for the drawing lines.
            if (line.startsWith("short[] ")) {
                if (!chainWritten)
                    expected += c.chain;
                chainWritten = true;
            } else if (line.startsWith("g.drawImage(")) {
                if (!drawingWritten)
                    expected += c.drawing;
                drawingWritten = true;
            } else {
                expected += line + '\n';
            }
        }
        QVERIFY(chainWritten && drawingWritten);
        QCOMPARE(ReadAll(ported), expected);
    }
    // The last case exports play, whose class is PlayCanvas, so the ported file last written holds
    // that class.
    QVERIFY(ReadAll(ported).contains("public class PlayCanvas extends "));

    // Twin takes the 6230i's branch in both dialects, where hero is not at its own place.
    const Run check = Designer({QStringLiteral("--check"), project});
    QCOMPARE(check.exitCode, 1);
    QStringList twin;
    for (const QByteArray& line : check.out.split('\n'))
        if (line.startsWith("Twin\t"))
            twin << QString::fromUtf8(line);
    // Twin is the same size as the 208x208 target, so it takes that branch in both dialects and
    // gets hero at 100,50, not its own 1,2.
    QCOMPARE(twin, QStringList{U(u8"Twin\thero\t屏幕“menu”：在预处理源码（polish、antenna）中与"
                                 u8"机型“Nokia/6230i”共用一个分支，得到的坐标是 (100,50)，不是它"
                                 u8"自己的 (1,2)")});

    // Refused with one line and nothing written: a project without targets, a place a short
    // cannot hold (right-anchored at 32767: 352 - (240 - 32767) = 32879), and an output over
    // the project (a usage error).
    const QString plain = OnePictureProject(dir);
    const QString far = WriteFile(dir, QStringLiteral("far.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "targets": [{"id": "Big", "width": 352, "height": 416}],
        "pictures": [{"file": "bg.png", "name": "bg", "x": 32767, "y": 0,
                      "anchor": {"x": "right"}}]})");
    const struct {
        QString project;
        QString output;
        int exitCode;
        QString said;
    } refusals[] = {
        {plain, dir.filePath(QStringLiteral("none.java")), 1, U(u8"没有目标机型")},
        {far, dir.filePath(QStringLiteral("far.java")), 1, U(u8"“bg”在机型“Big”上的坐标 32879")},
        {project, project, 2, U(u8"会覆盖布局文件")},
    };
    for (const auto& r : refusals) {
        // Reads "<missing>" for outputs that do not exist, so the comparison after the run also
        // shows that none was created.
        const QByteArray before = ReadAll(r.output);
        const QString txt = dir.filePath(QStringLiteral("refused.txt"));
        const Run run = Designer({QStringLiteral("--export"), r.project, QStringLiteral("--txt"),
                                  txt, QStringLiteral("--ported-java"), r.output});
        QCOMPARE(run.exitCode, r.exitCode);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(QString::fromUtf8(run.err).contains(r.said), run.err.constData());
        QCOMPARE(ReadAll(r.output), before);
        QVERIFY(!QFile::exists(txt));
    }
}

namespace {

// The program in a shell that sets limit first (a ulimit command), with no environment.
QProcess* StartLimited(QProcess& process, const QString& limit, const QStringList& arguments,
                       const QString& folder) {
    // Returns the same process so Finished can be called on it directly; the caller owns the
    // QProcess and must keep it alive until the run ends.
    process.setProgram(QStringLiteral("/usr/bin/env"));
    process.setArguments(QStringList{QStringLiteral("-i"), QStringLiteral("/bin/sh"),
                                     QStringLiteral("-c"),
                                     limit + QStringLiteral(" && exec \"$0\" \"$@\""),
                                     QStringLiteral(MIDP_DESIGNER)} +
                         arguments);
    process.setWorkingDirectory(folder);
    process.start();
    return &process;
}

// game.midplayout: screens s0.. of one 10x10 picture each, and targets T0.. of small sizes.
QString ManyTargetsProject(const QTemporaryDir& dir, int targets, int screens) {
    // Target widths cycle from 64 to 68 with t % 5, all 80 high; T59 gets 64 + 4 = 68. Each screen
    // has a class of its own, C0, C1 and so on, so the Java files do not clash.
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    QByteArray json = R"({"format": "midp-screen-layout", "version": 2, "targets": [)";
    for (int t = 0; t < targets; ++t)
        json += (t ? ", " : "") + QByteArray(R"({"id": "Maker/T)") + QByteArray::number(t) +
                R"(", "width": )" + QByteArray::number(64 + t % 5) + R"(, "height": 80})";
    json += R"(], "screens": [)";
    for (int i = 0; i < screens; ++i)
        json += (i ? ", " : "") + QByteArray(R"({"name": "s)") + QByteArray::number(i) +
                R"(", "class": "C)" + QByteArray::number(i) +
                R"(", "screen": {"width": 128, "height": 160}, "pictures": [{"file": "bg.png",
                "name": "bg", "x": 3, "y": 4, "anchor": {"x": "right"}}]})";
    return WriteFile(dir, QStringLiteral("game.midplayout"), json + "]}");
}

// Counts files only, hidden ones too, in every subfolder; a folder that does not exist counts 0.
int FilesUnder(const QString& folder) {
    int count = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++count;
    return count;
}

// A folder that holds only empty folders is not itself empty, so only the innermost ones are
// listed. A folder that does not exist gives an empty list.
QStringList EmptyFolders(const QString& folder) {
    QStringList empty;
    for (QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString found = it.next();
        if (QDir(found).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            empty << found;
    }
    return empty;
}

} // namespace

// Each output is closed once written: 360 of them under a limit of 40 open files.
void ExportCommandTest::manyTargetsNeedFewOpenFiles() {
    QTemporaryDir dir;
    // 60 targets × 2 screens × 3 files (text, shot, Java) = 360 outputs.
    ManyTargetsProject(dir, 60, 2);
    QProcess process;
    const Run run =
        Finished(*StartLimited(process, QStringLiteral("ulimit -n 40"),
                               {QStringLiteral("--export"), QStringLiteral("game.midplayout"),
                                QStringLiteral("--targets-dir"), QStringLiteral("ported")},
                               dir.path()));
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QString out = dir.filePath(QStringLiteral("ported"));
    QCOMPARE(FilesUnder(out), 60 * 2 * 3);
    // The last target's text, worked out by hand: bg ends 115 from the right of 128, so it
    // starts at 68 - 115 - 10 on the 68-pixel screen.
    QCOMPARE(ReadAll(out + QStringLiteral("/Maker_T59/s1.txt")),
             QByteArray("short[] bgPos = {-57,4};\r\n"));
    // Only the project, its picture and ported are left in the working folder, with no staging
    // folder.
    QCOMPARE(
        Sorted(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)),
        Sorted({QStringLiteral("bg.png"), QStringLiteral("game.midplayout"),
                QStringLiteral("ported")}));
}

// Killed while its outputs are made, an export leaves no folder of them, empty or not; the next
// one clears what it staged and writes them all.
void ExportCommandTest::aKilledTargetsExportLeavesNoEmptyFolder() {
    QTemporaryDir dir;
    // 120 targets give enough outputs for the kill below to land while the run is still writing.
    ManyTargetsProject(dir, 120, 2);
    const QStringList arguments{QStringLiteral("--export"), QStringLiteral("game.midplayout"),
                                QStringLiteral("--targets-dir"), QStringLiteral("ported")};
    const QString out = dir.filePath(QStringLiteral("ported"));
    QProcess process;
    // true as the limit leaves the shell with no limit to set, so the program starts exactly as in
    // StartLimited's other use.
    StartLimited(process, QStringLiteral("true"), arguments, dir.path());
    QVERIFY(process.waitForStarted());
    // Killed once some outputs exist, wherever they are made.
    const auto begun = [&] {
        if (QFileInfo::exists(out))
            return true;
        for (const QString& name :
             QDir(dir.path())
                 .entryList({QStringLiteral(".midp-export-*")}, QDir::Dirs | QDir::Hidden))
            if (FilesUnder(dir.filePath(name)) > 20)
                return true;
        return false;
    };
    // Polls every millisecond. The loop also ends if the program finishes by itself first.
    while (process.state() == QProcess::Running && !begun())
        QTest::qWait(1);
    process.kill();
    QVERIFY(process.waitForFinished());
    // A kill ends the process by a signal, which QProcess reports as CrashExit.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // Whatever the killed run left of out holds no empty folder.
    QCOMPARE(EmptyFolders(out), QStringList());

    const Run again = Designer(arguments, dir.path());
    QCOMPARE(again.err, QByteArray());
    QCOMPARE(again.exitCode, 0);
    // 120 × 2 × 3 = 720 files, all of them written by the second run.
    QCOMPARE(FilesUnder(out), 120 * 2 * 3);
    QCOMPARE(QDir(dir.path())
                 .entryList({QStringLiteral(".midp-export-*")}, QDir::AllEntries | QDir::Hidden),
             QStringList());
    // No staging folder is left in the working folder, and no empty folder anywhere below it.
    QCOMPARE(EmptyFolders(dir.path()), QStringList());
}

void ExportCommandTest::targetsWithoutAFolderOfTheirOwnAreRefused_data() {
    QTest::addColumn<QByteArray>("targets");
    QTest::addColumn<QStringList>("said");
    // Folder names that differ only in case clash where case is ignored, so both ids are refused.
    QTest::newRow("identifiers that differ only in case")
        << QByteArray(R"({"id": "Nokia/6230i", "width": 208, "height": 208},
                         {"id": "NOKIA/6230I", "width": 128, "height": 128})")
        << QStringList{U(u8"“Nokia/6230i”"), U(u8"“NOKIA/6230I”"), U(u8"大小写")};
    // An id shaped like a staging folder would give a target folder that cleanup might take for
    // its own.
    QTest::newRow("an identifier of the staging folders' form")
        << QByteArray(R"({"id": ".midp-export-abcdef", "width": 208, "height": 208})")
        << QStringList{U(u8"“.midp-export-abcdef”")};
}

void ExportCommandTest::targetsWithoutAFolderOfTheirOwnAreRefused() {
    QFETCH(QByteArray, targets);
    QFETCH(QStringList, said);
    QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    WriteFile(dir, QStringLiteral("game.midplayout"),
              R"({"format": "midp-screen-layout", "version": 2, "targets": [)" + targets +
                  R"(], "screens": [{"name": "menu", "screen": {"width": 240, "height": 320},
                  "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0}]}]})");
    const QStringList before = Tree(dir.path());
    // --targets-dir . puts the target folders straight into the project's folder, where the
    // staging folders would be made too.
    const Run run = Designer({QStringLiteral("--export"), QStringLiteral("game.midplayout"),
                              QStringLiteral("--targets-dir"), QStringLiteral(".")},
                             dir.path());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count('\n'), 1);
    for (const QString& words : said)
        QVERIFY2(QString::fromUtf8(run.err).contains(words), run.err.constData());
    QCOMPARE(Tree(dir.path()), before);
}

void ExportCommandTest::systemReasonsComeInChinese_data() {
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("said");
    // 300 characters are more than the 255 bytes a name may take, so the system refuses with
    // ENAMETOOLONG.
    QTest::newRow("a name too long")
        << QStringList{QStringLiteral("--txt"), QString(300, QLatin1Char('a'))}
        << U(u8"文件名太长（File name too long）");
    // p.midplayout is a file, so treating it as a folder gives ENOTDIR.
    QTest::newRow("a file where a folder goes")
        << QStringList{QStringLiteral("--txt-dir"), QStringLiteral("p.midplayout/texts")}
        << U(u8"路径中有一项不是文件夹（Not a directory）");
}

void ExportCommandTest::systemReasonsComeInChinese() {
    QFETCH(QStringList, outputs);
    QFETCH(QString, said);
    QTemporaryDir dir;
    OnePictureProject(dir);
    const QStringList before = Tree(dir.path());
    const Run run =
        Designer(QStringList{QStringLiteral("--export"), QStringLiteral("p.midplayout")} + outputs,
                 dir.path());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count('\n'), 1);
    // The expected text holds the Chinese reason with the system's C-locale text in parentheses.
    QVERIFY2(QString::fromUtf8(run.err).contains(said), run.err.constData());
    QCOMPARE(Tree(dir.path()), before);
}

namespace {

// game.midplayout: count screens s0.. with bg.png (red, 10x10) at 3,4, and one target.
QString ManyScreensProject(const QTemporaryDir& dir, int count, int width, int height) {
    // All screens share the one picture at 3,4 and the single target T of the given size, with
    // classes C0, C1 and so on.
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {10, 10}, Qt::red));
    QByteArray json = R"({"format": "midp-screen-layout", "version": 2, "targets": [{"id": "T",
        "width": )" + QByteArray::number(width) +
                      R"(, "height": )" + QByteArray::number(height) + R"(}], "screens": [)";
    for (int i = 0; i < count; ++i)
        json += (i ? ", " : "") + QByteArray(R"({"name": "s)") + QByteArray::number(i) +
                R"(", "class": "C)" + QByteArray::number(i) +
                R"(", "screen": {"width": 240, "height": 320}, "pictures": [{"file": "bg.png",
                "name": "bg", "x": 3, "y": 4}]})";
    return WriteFile(dir, QStringLiteral("game.midplayout"), json + "]}");
}

} // namespace

// 90 screens of a 240x320 target are 34,000 pixels high: pages of at most 8,192, each row whole.
void ExportCommandTest::aSheetOfManyScreensTakesPages() {
    QTemporaryDir dir;
    const QString project = ManyScreensProject(dir, 90, 240, 320);
    const Run run = Designer({QStringLiteral("--export"), project, QStringLiteral("--sheet"),
                              dir.filePath(QStringLiteral("sheet.png"))});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const int line = QFontMetrics(QGuiApplication::font()).height();
    // One row: the name line, 4 pixels, the 320-high tile, 4 pixels and one caption line.
    const int row = line + 4 + 320 + 4 + line;
    // n rows take 16 + n × row + (n - 1) × 16 pixels, which fits in 8192 while n × (row + 16) ≤
    // 8192. If line were 17, row would be 362 and perPage 8192 / 378 = 21.
    const int perPage = (8192 - 2 * 8 + 16) / (row + 16);
    // Rounds up. With 21 rows per page that gives 5 pages, the last holding 90 - 84 = 6 rows.
    const int pages = (90 + perPage - 1) / perPage;
    QVERIFY(pages > 1);
    for (int page = 0; page < pages; ++page) {
        const QString name =
            page == 0 ? QStringLiteral("sheet.png") : QStringLiteral("sheet-%1.png").arg(page + 1);
        const QImage read(dir.filePath(name), "PNG");
        const int rows = page + 1 < pages ? perPage : 90 - perPage * (pages - 1);
        QCOMPARE(read.size(), QSize(8 + 240 + 8, 8 + rows * row + (rows - 1) * 16 + 8));
        // Each row's bg at 3,4 of its tile, under the screen's name.
        for (const int r : {0, rows - 1}) {
            // Row r starts at 8 + r × (row + 16). bg is one name line and 4 pixels below that,
            // plus its own y of 4.
            const QPoint bg(8 + 3, 8 + r * (row + 16) + line + 4 + 4);
            QCOMPARE(read.pixelColor(bg), QColor(Qt::red));
            QCOMPARE(read.pixelColor(bg + QPoint(9, 9)), QColor(Qt::red));
            QCOMPARE(read.pixelColor(bg + QPoint(10, 10)), QColor(Qt::white));
        }
    }
    // No page beyond the computed count was written.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("sheet-%1.png").arg(pages + 1))));
}

// 101 screens of a 4096-pixel target take a page each, one more than a sheet may have.
void ExportCommandTest::aSheetPastItsLimitsSaysWhich() {
    QTemporaryDir dir;
    // With 4096-high tiles a row is 2 × line + 8 + 4096 pixels. Two rows already exceed 8192
    // whatever the line height, 2 × 4104 = 8208, so each screen needs a page of its own: 101
    // against the limit of 100.
    const QString project = ManyScreensProject(dir, 101, 300, 4096);
    const QStringList before = Tree(dir.path());
    const Run run = Designer({QStringLiteral("--export"), project, QStringLiteral("--sheet"),
                              dir.filePath(QStringLiteral("sheet.png"))});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count('\n'), 1);
    for (const QString& words : {U(u8"101 页"), U(u8"100 页的上限"), U(u8"8192×8192")})
        QVERIFY2(QString::fromUtf8(run.err).contains(words), run.err.constData());
    // The refusal writes no page at all, and the folder stays as it was.
    QCOMPARE(Tree(dir.path()), before);
}

// Outputs written again keep what a save keeps: a link stays a link, a second name shows the new
// bytes, a mode stays.
void ExportCommandTest::aTargetsExportKeepsLinksAndModes() {
    QTemporaryDir dir;
    // Two targets and one screen: Maker_T0 gets s0.txt, s0.jpg and GUICanvas/C0.java.
    ManyTargetsProject(dir, 2, 1);
    const QStringList arguments{QStringLiteral("--export"), QStringLiteral("game.midplayout"),
                                QStringLiteral("--targets-dir"), QStringLiteral("ported")};
    QCOMPARE(Designer(arguments, dir.path()).exitCode, 0);
    const QString folder = dir.filePath(QStringLiteral("ported/Maker_T0/"));
    const QByteArray text = ReadAll(folder + QStringLiteral("s0.txt"));
    const QByteArray jpeg = ReadAll(folder + QStringLiteral("s0.jpg"));
    const QByteArray java = ReadAll(folder + QStringLiteral("GUICanvas/C0.java"));
    QVERIFY(QFile::remove(folder + QStringLiteral("s0.txt")));
    const QString elsewhere = WriteFile(dir, QStringLiteral("elsewhere.txt"), "old");
    // s0.txt becomes a symbolic link to elsewhere.txt, and the export must write through it.
    QVERIFY(QFile::link(elsewhere, folder + QStringLiteral("s0.txt")));
    WriteFile(dir, QStringLiteral("ported/Maker_T0/s0.jpg"), "old");
    const QString second = dir.filePath(QStringLiteral("second.jpg"));
    // A hard link: second.jpg and s0.jpg are one file under two names.
    QCOMPARE(::link(QFile::encodeName(folder + QStringLiteral("s0.jpg")).constData(),
                    QFile::encodeName(second).constData()),
             0);
    WriteFile(dir, QStringLiteral("ported/Maker_T0/GUICanvas/C0.java"), "old");
    // Mode 0600, which the rewritten file must keep.
    QVERIFY(QFile::setPermissions(folder + QStringLiteral("GUICanvas/C0.java"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    const Run run = Designer(arguments, dir.path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The link stays a link, and the new text lands in the file it points to.
    QVERIFY(QFileInfo(folder + QStringLiteral("s0.txt")).isSymLink());
    QCOMPARE(ReadAll(elsewhere), text);
    QCOMPARE(ReadAll(folder + QStringLiteral("s0.jpg")), jpeg);
    // second.jpg shows the new bytes too, so the file was written in place and not replaced by a
    // new file under the same name.
    QCOMPARE(ReadAll(second), jpeg);
    QCOMPARE(ReadAll(folder + QStringLiteral("GUICanvas/C0.java")), java);
    namespace fs = std::filesystem;
    QCOMPARE(
        fs::status(QFile::encodeName(folder + QStringLiteral("GUICanvas/C0.java")).toStdString())
            .permissions(),
        fs::perms::owner_read | fs::perms::owner_write);
}

// QTEST_MAIN builds the application object that the window sessions and QGuiApplication::font
// need, then runs the slots.
QTEST_MAIN(ExportCommandTest)
#include "export_command_test.moc"

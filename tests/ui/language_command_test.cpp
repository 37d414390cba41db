// --lang on the command line: the human sentences in the language asked for, and the outputs and
// the machine-read columns byte for byte the same in both languages.
#include "language_support.h"
#include "ui_test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Result of one run of the program. An exitCode of -1 means it did not finish within the wait, and
// -2 means it did not exit normally. The defaulted == compares the code and both streams byte for
// byte, which lets a run with --lang zh be checked against a run without it.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool operator==(const Run&) const = default;
};

// The program with no environment at all: no display, no home, no locale.
Run Designer(const QStringList& arguments) {
    QProcess process;
    // env -i clears the whole environment and then runs MIDP_DESIGNER, so the language can only
    // come from the arguments or the program's own default.
    process.setProgram(QStringLiteral("/usr/bin/env"));
    process.setArguments(QStringList{QStringLiteral("-i"), QStringLiteral(MIDP_DESIGNER)} +
                         arguments);
    process.start();
    Run run;
    // On a timeout the Run keeps exitCode -1 and empty streams, and every comparison against an
    // expected code then fails.
    if (!process.waitForFinished(60000))
        return run;
    // A crash reports -2 rather than QProcess's exit code, which keeps it apart from real codes
    // such as 0, 1 or 2.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Every file under folder, by its path there, with its bytes.
QMap<QString, QByteArray> Files(const QString& folder) {
    QMap<QString, QByteArray> files;
    // The walk is recursive. Keys are made relative to folder, so trees written under dir/zh and
    // dir/en give the same keys. Files that cannot be opened are left out.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

// The columns a script reads of --check's lines: every field but the last, the sentence.
QStringList MachineColumns(const QByteArray& report) {
    QStringList columns;
    // A report ending in '\n' leaves a trailing empty string. It stays as an empty column, the
    // same in both languages.
    for (const QString& line : QString::fromUtf8(report).split(QLatin1Char('\n'))) {
        QStringList fields = line.split(QLatin1Char('\t'));
        // The devices' totals are numbers alone.
        if (fields.size() > 1 && fields.front() != QLatin1String("fits"))
            fields.removeLast();
        columns << fields.join(QLatin1Char('\t'));
    }
    return columns;
}

// A game of two screens and two targets with a faulty picture name, an animated GIF and a
// picture off the screen: every kind of output, and a check with something to say.
QString TwoScreenGame(const QTemporaryDir& dir) {
    // bg is placed at 180,280 with a right/bottom anchor. photo sits at x 500, past the 240-wide
    // screen. hero is half transparent. The picture name "1hero" starts with a digit.
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {60, 40}, Qt::red));
    WriteFile(dir, QStringLiteral("hero.png"),
              PictureBytes("png", {20, 30}, QColor(0, 0, 255, 128)));
    WriteFile(dir, QStringLiteral("photo.jpg"), PictureBytes("jpg", {9, 9}, Qt::green));
    WriteFile(dir, QStringLiteral("spin.gif"), LoopingGif(2, 2, 2));
    // The second screen names a package and class of its own and reuses bg.png under another name.
    // The returned value is what the test uses as the layout path.
    return WriteFile(dir, QStringLiteral("game.midplayout"), R"({
        "format": "midp-screen-layout", "version": 2,
        "targets": [{"id": "Nokia/6230i", "width": 208, "height": 208},
                    {"id": "Nokia/3100", "width": 128, "height": 128, "size": "screen"}],
        "screens": [
          {"name": "menu", "screen": {"width": 240, "height": 320}, "pictures": [
            {"file": "bg.png", "name": "bg", "x": 180, "y": 280,
             "anchor": {"x": "right", "y": "bottom"}},
            {"file": "hero.png", "name": "1hero", "x": 100, "y": 50},
            {"file": "photo.jpg", "name": "photo", "x": 500, "y": 0},
            {"file": "spin.gif", "name": "spin", "x": 3, "y": 4}]},
          {"name": "play", "package": "game", "class": "PlayCanvas",
           "screen": {"width": 240, "height": 320},
           "pictures": [{"file": "bg.png", "name": "ball", "x": 40, "y": 0}]}]})");
}

} // namespace

class LanguageCommandTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs arguments with the exit code expected in every language: 2 for usage errors,
    // 0 for --help.
    void sentencesInTheLanguageAsked_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << 2;
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0;
        QTest::newRow("export without outputs")
            << QStringList{QStringLiteral("--export"), QStringLiteral("game.midplayout")} << 2;
        QTest::newRow("check without a layout") << QStringList{QStringLiteral("--check")} << 2;
    }

    void sentencesInTheLanguageAsked() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const Run plain = Designer(arguments);
        QCOMPARE(plain.exitCode, exitCode);
        // With no --lang at all the text is Chinese, so Chinese is the default.
        QVERIFY(HasChinese(QString::fromUtf8(plain.out + plain.err)));
        // Chinese asked for is Chinese by default, wherever --lang stands.
        QCOMPARE(Designer(QStringList{QStringLiteral("--lang"), QStringLiteral("zh")} + arguments),
                 plain);
        QCOMPARE(Designer(arguments + QStringList{QStringLiteral("--lang"), QStringLiteral("zh")}),
                 plain);

        const Run english =
            Designer(QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + arguments);
        QCOMPARE(english.exitCode, exitCode);
        // English must write to the same streams as Chinese, even though the words differ.
        QCOMPARE(english.out.isEmpty(), plain.out.isEmpty());
        QCOMPARE(english.err.isEmpty(), plain.err.isEmpty());
        const QString text = QString::fromUtf8(english.out + english.err);
        QVERIFY2(!HasChinese(text), qPrintable(text));
        // Both outputs are joined, so the program name may appear on either stream.
        QVERIFY2(text.contains(QLatin1String("midp-designer")), qPrintable(text));
    }

    // The rows cover an unknown word, the wrong case ("EN" is not "en"), a missing value and an
    // empty one.
    void aWordThatIsNoLanguageIsAUsageError_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("xx") << QStringList{QStringLiteral("--lang"), QStringLiteral("xx")};
        QTest::newRow("EN") << QStringList{QStringLiteral("--lang"), QStringLiteral("EN")};
        QTest::newRow("none") << QStringList{QStringLiteral("--lang")};
        QTest::newRow("empty") << QStringList{QStringLiteral("--lang"), QString()};
    }

    void aWordThatIsNoLanguageIsAUsageError() {
        QFETCH(QStringList, arguments);
        const Run run = Designer(arguments);
        QCOMPARE(run.exitCode, 2);
        // The rejected --lang leaves the default in force, so the message is expected in Chinese
        // and on stderr only.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("midp-designer: --lang 后面需要 en 或 zh\n"),
                 run.err.constData());
    }

    void outputsAreTheSameInBothLanguages() {
        QTemporaryDir dir;
        const QString project = TwoScreenGame(dir);
        QMap<QString, QByteArray> outputs[2];
        Run checks[2];
        const char* languages[] = {"zh", "en"};
        for (int i = 0; i < 2; ++i) {
            const QString lang = QString::fromLatin1(languages[i]);
            // Each language exports into its own folder, dir/zh or dir/en, so the two trees can be
            // compared path by path.
            const QString out = dir.filePath(lang);
            const QStringList prefix{QStringLiteral("--lang"), lang, QStringLiteral("--export"),
                                     project};
            // Five separate runs, each sharing the --lang and --export prefix, cover the
            // single-file, per-screen, per-target, one-target and midlet outputs.
            const QList<QStringList> exports{
                {QStringLiteral("--txt"), out + QStringLiteral("/one/ui.txt"),
                 QStringLiteral("--java"), out + QStringLiteral("/one/GUICanvas.java"),
                 QStringLiteral("--jpg"), out + QStringLiteral("/one/shot.jpg"),
                 QStringLiteral("--ported-java"), out + QStringLiteral("/one/Ported.java"),
                 QStringLiteral("--sprites"), out + QStringLiteral("/sprites")},
                {QStringLiteral("--txt-dir"), out + QStringLiteral("/all"),
                 QStringLiteral("--java-dir"), out + QStringLiteral("/all"),
                 QStringLiteral("--jpg-dir"), out + QStringLiteral("/all"),
                 QStringLiteral("--pictures"), out + QStringLiteral("/pictures")},
                {QStringLiteral("--targets-dir"), out + QStringLiteral("/targets")},
                {QStringLiteral("--target"), QStringLiteral("Nokia/3100"), QStringLiteral("--txt"),
                 out + QStringLiteral("/target/ui.txt"), QStringLiteral("--java"),
                 out + QStringLiteral("/target/GUICanvas.java")},
                {QStringLiteral("--midlet-dir"), out + QStringLiteral("/midlet")},
            };
            // The single-file options are given paths inside one and target, so those folders are
            // made before the runs.
            for (const char* folder : {"one", "target"})
                QVERIFY(QDir().mkpath(out + QLatin1Char('/') + QLatin1String(folder)));
            for (const QStringList& options : exports) {
                const Run run = Designer(prefix + options);
                // Stderr is shown if a run fails, so the failing export explains itself.
                QVERIFY2(run.exitCode == 0, run.err.constData());
            }
            outputs[i] = Files(out);
            // The check runs after the exports on the same layout, in the same language.
            checks[i] =
                Designer({QStringLiteral("--lang"), lang, QStringLiteral("--check"), project});
        }
        // A lower bound on the file count stops two empty or short trees from passing the
        // comparison below.
        QVERIFY(outputs[0].size() >= 12);
        // QMap keeps its keys sorted, so equal lists mean the same set of relative paths.
        QCOMPARE(outputs[1].keys(), outputs[0].keys());
        for (auto it = outputs[0].cbegin(); it != outputs[0].cend(); ++it)
            QVERIFY2(outputs[1].value(it.key()) == it.value(), qPrintable(it.key()));
        // Exit code 1 means the check found something to report in this layout.
        QCOMPARE(checks[0].exitCode, 1);
        QCOMPARE(checks[1].exitCode, checks[0].exitCode);
        QCOMPARE(MachineColumns(checks[1].out), MachineColumns(checks[0].out));
        // The digit-led name on screen menu must appear among the columns scripts read, once the
        // sentence is dropped.
        QVERIFY(MachineColumns(checks[0].out).contains(QStringLiteral("menu\t1hero")));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(LanguageCommandTest)
#include "language_command_test.moc"

/*
 * Drives the form's three save commands, text, code and snapshot, through a scripted file dialog
 * and checks which files they leave and the exact bytes in them. Each test builds a Session, fills
 * boxes or imports pictures, queues the path the dialog should answer with, then clicks the
 * command's button. The dialog stub records the names it proposed, its filters and the messages
 * shown, for comparison afterwards. Expected contents are GBK with CR LF line ends, given either
 * as literal bytes or as an iconv encoding of the golden Java fixture. One test swaps the write
 * function, and cleanup puts it back.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "failing_write.h"
#include "file_writer.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cerrno>
#include <iconv.h>
#include <unistd.h>

namespace {

// Answers "<missing>" when the file cannot be opened, so a missing file fails a byte comparison
// with a readable value and is not mistaken for an empty file.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// GBK bytes by iconv directly, as a second opinion on the program's encoder.
QByteArray Gbk(const QString& text) {
    QByteArray in = text.toUtf8();
    // Room for twice the UTF-8 length plus one: "绘制" is 6 UTF-8 bytes, so there are 13 bytes of
    // room for its 4 GBK bytes.
    QByteArray out(in.size() * 2 + 1, '\0');
    // CP936 is iconv's name for the GBK code page.
    iconv_t cd = iconv_open("CP936", "UTF-8");
    char* inPtr = in.data();
    size_t inLeft = static_cast<size_t>(in.size());
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    // iconv advances both pointers and counts down inLeft and outLeft as it converts, so after
    // this single call outLeft is the room left unused.
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // Cuts the buffer to what was written: with 13 bytes of room and 4 written, outLeft is 9 and 4
    // bytes remain.
    out.resize(out.size() - static_cast<qsizetype>(outLeft));
    return out;
}

// The generated code of the three pictures below, as the core tests hold it: UTF-8, CR LF.
QString GoldenJava() {
    // The path climbs from the MIDP_UI_FIXTURES folder to the core tests' output fixtures. If the
    // file cannot be opened, the placeholder makes the comparison fail instead of comparing empty
    // text.
    QFile file(QStringLiteral(MIDP_UI_FIXTURES "/../../output/fixtures/golden_GUICanvas.java"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing fixture>");
    return QString::fromUtf8(file.readAll());
}

} // namespace

// QtTest runs the private slots in declaration order, and each _data slot supplies the rows that
// its namesake runs once per row.
class SavingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    // failuresKeepTheOldFile installs FailingWrite and never resets it itself, so without this,
    // later tests would write through it.
    void cleanup() { SetWriteFunctionForTesting(nullptr); }
    void extensionRules_data();
    void extensionRules();
    void dialogKeepsTheNameAcrossCommands();
    void savedFilesAreExactlyTheBoxesInGbk();
    void editedAndEmptyBoxesAreSavedAsTheyStand();
    void characterOutsideGbkIsNamedAndNothingWritten();
    void failuresKeepTheOldFile_data();
    void failuresKeepTheOldFile();
};

// Each row gives a command, the name the dialog returns and the one file expected afterwards. Text
// and code drop the last extension of the file name, whatever its case, and add their own, so
// layout.txt.bak becomes layout.txt.txt and a dot in a folder name stays. A snapshot name ending
// in lower-case ".jpg" keeps it and gains another ".jpg". Any other snapshot name loses its
// extension and gains 效果图.jpg, so shot.JPG becomes shot效果图.jpg.
void SavingTest::extensionRules_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    auto row = [](const char* title, const char* command, const QString& chosen,
                  const QString& saved) {
        QTest::newRow(title) << QString::fromLatin1(command) << chosen << saved;
    };
    row("layout", "text", QStringLiteral("layout"), QStringLiteral("layout.txt"));
    row("layout.TXT", "text", QStringLiteral("layout.TXT"), QStringLiteral("layout.txt"));
    row("layout.txt", "text", QStringLiteral("layout.txt"), QStringLiteral("layout.txt"));
    row("a.b", "text", QStringLiteral("a.b"), QStringLiteral("a.txt"));
    row("folder with a dot", "text", QStringLiteral("rel.1/ui"), QStringLiteral("rel.1/ui.txt"));
    row("layout.txt.bak", "text", QStringLiteral("layout.txt.bak"),
        QStringLiteral("layout.txt.txt"));
    row("ui.java as text", "text", QStringLiteral("ui.java"), QStringLiteral("ui.txt"));
    row("ui.txt as code", "code", QStringLiteral("ui.txt"), QStringLiteral("ui.java"));
    row("shot", "snapshot", QStringLiteral("shot"), U(u8"shot效果图.jpg"));
    row("shot.png", "snapshot", QStringLiteral("shot.png"), U(u8"shot效果图.jpg"));
    row("shot.jpg", "snapshot", QStringLiteral("shot.jpg"), QStringLiteral("shot.jpg.jpg"));
    row("shot.JPG", "snapshot", QStringLiteral("shot.JPG"), U(u8"shot效果图.jpg"));
}

void SavingTest::extensionRules() {
    QFETCH(QString, command);
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    Session s;
    // The "folder with a dot" row saves into rel.1, which has to exist before the click.
    QDir(s.dir.path()).mkdir(QStringLiteral("rel.1"));
    s.f.Memo1->setPlainText(QStringLiteral("x"));
    s.f.txt_GameCanvasCode->setPlainText(QStringLiteral("y"));
    // Queues the path the scripted dialog returns the next time it opens.
    s.shown.dialogs.answer(s.dir.filePath(chosen));
    // Any command other than text or code takes the snapshot button, Button8.
    QPushButton* button = command == QLatin1String("text")   ? s.f.Button3
                          : command == QLatin1String("code") ? s.f.btn_SaveCode
                                                             : s.f.Button8;
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(QFile::exists(s.dir.filePath(saved)), qPrintable(saved));
    // Files in the folder and in rel.1 together must number one, so the command wrote only the
    // adjusted name and nothing under the name as typed. QDir::Files keeps the rel.1 folder itself
    // out of the count.
    QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size() +
                 QDir(s.dir.filePath(QStringLiteral("rel.1"))).entryList(QDir::Files).size(),
             1);
    QVERIFY(s.shown.dialogs.messages.isEmpty());
}

// The dialog proposes the last name saved by any command, with its extension as written: nothing
// on first use, then ui.txt, then ui.java after the code save, then the snapshot's name without
// .jpg. Each command brings its own filter. Cancelling, answered with nullopt, still records the
// proposal and the filter but writes nothing.
void SavingTest::dialogKeepsTheNameAcrossCommands() {
    Session s;
    const QString ui = s.dir.filePath(QStringLiteral("ui.txt"));
    s.shown.dialogs.answer(ui);
    QTest::mouseClick(s.f.Button3, Qt::LeftButton);
    s.shown.dialogs.answer(ui); // the user accepts what the dialog proposes
    QTest::mouseClick(s.f.btn_SaveCode, Qt::LeftButton);
    s.shown.dialogs.answer(s.dir.filePath(QStringLiteral("shot.png")));
    QTest::mouseClick(s.f.Button8, Qt::LeftButton);
    s.shown.dialogs.answer(std::nullopt);
    QTest::mouseClick(s.f.Button3, Qt::LeftButton);

    QCOMPARE(s.shown.dialogs.proposedNames,
             (QStringList{QString(), ui, s.dir.filePath(QStringLiteral("ui.java")),
                          s.dir.filePath(U(u8"shot效果图"))}));
    QCOMPARE(s.shown.dialogs.filters,
             (QStringList{QStringLiteral("*.txt|*.txt"), QStringLiteral("*.java|*.java"),
                          QStringLiteral("*.jpg"), QStringLiteral("*.txt|*.txt")}));
    QVERIFY(QFile::exists(ui));
    QVERIFY(QFile::exists(s.dir.filePath(QStringLiteral("ui.java"))));
    QVERIFY(QFile::exists(s.dir.filePath(U(u8"shot效果图.jpg"))));
}

// Three red 10x10 pictures are imported in order, and hero is moved by the scroll bars. The text
// save writes one line per picture in import order: the name followed by Pos and the position,
// with the non-ASCII name as GBK bytes.
void SavingTest::savedFilesAreExactlyTheBoxesInGbk() {
    Session s;
    for (const char8_t* name : {u8"bg.png", u8"背景.png", u8"hero.png"})
        Import(s.shown, WriteFile(s.dir, U(name), PictureBytes("png", {10, 10}, Qt::red)));
    s.f.ScrollBar3->setValue(12); // hero to (12, 0)
    s.f.ScrollBar4->setValue(-1); // clamped: no change
    s.f.ScrollBar4->setValue(34); // hero to (12, 34)
    QTest::mouseClick(s.f.Button2, Qt::LeftButton);
    QTest::mouseClick(s.f.Button9, Qt::LeftButton);

    // The answer names out/ui before out exists. The folder is made before the click, and .txt is
    // added to the name.
    s.shown.dialogs.answer(s.dir.filePath(QStringLiteral("out/ui")));
    QDir(s.dir.path()).mkdir(QStringLiteral("out"));
    QTest::mouseClick(s.f.Button3, Qt::LeftButton);
    const QByteArray expectedText = QByteArray("short[] bgPos = {0,0};\r\n"
                                               "short[] \xB1\xB3\xBE\xB0Pos = {0,0};\r\n"
                                               "short[] heroPos = {12,34};\r\n");
    QCOMPARE(ReadAll(s.dir.filePath(QStringLiteral("out/ui.txt"))), expectedText);

    // Answered with ui.txt, the code command writes ui.java beside it.
    s.shown.dialogs.answer(s.dir.filePath(QStringLiteral("out/ui.txt")));
    QTest::mouseClick(s.f.btn_SaveCode, Qt::LeftButton);
    const QByteArray saved = ReadAll(s.dir.filePath(QStringLiteral("out/ui.java")));
    // The golden file is UTF-8 with CR LF, so converting it to GBK gives the exact bytes expected,
    // line ends included.
    QCOMPARE(saved, Gbk(GoldenJava()));
    // 绘制 in GBK, no byte-order mark, the closing brace and two line ends.
    QVERIFY(saved.contains(QByteArray("    *\xBB\xE6\xD6\xC6\r\n")));
    QVERIFY(saved.startsWith("/*\r\n"));
    QVERIFY(saved.endsWith("}\r\n\r\n"));
}

// A newline in a box is written as CR LF, and no line end is added after the last line. The code
// box, never filled, saves as a file of zero bytes.
void SavingTest::editedAndEmptyBoxesAreSavedAsTheyStand() {
    Session s;
    s.f.Memo1->setPlainText(U(u8"edited\n第二行"));
    s.shown.dialogs.answer(s.dir.filePath(QStringLiteral("edited.txt")));
    QTest::mouseClick(s.f.Button3, Qt::LeftButton);
    QCOMPARE(ReadAll(s.dir.filePath(QStringLiteral("edited.txt"))),
             QByteArray("edited\r\n\xB5\xDA\xB6\xFE\xD0\xD0"));

    s.shown.dialogs.answer(s.dir.filePath(QStringLiteral("empty.java")));
    QTest::mouseClick(s.f.btn_SaveCode, Qt::LeftButton);
    QCOMPARE(QFileInfo(s.dir.filePath(QStringLiteral("empty.java"))).size(), 0);
    // A missing file would also report size 0, so its existence is checked separately.
    QVERIFY(QFileInfo::exists(s.dir.filePath(QStringLiteral("empty.java"))));
    QVERIFY(s.shown.dialogs.messages.isEmpty());
}

// 😀 lies outside GBK. The save shows exactly one error that names it and contains 2 set off by
// spaces; the emoji stands second on the second line. No file is made and the box keeps its text.
void SavingTest::characterOutsideGbkIsNamedAndNothingWritten() {
    Session s;
    const QString text = U(u8"ok\n坏😀");
    s.f.Memo1->setPlainText(text);
    s.shown.dialogs.answer(s.dir.filePath(QStringLiteral("bad.txt")));
    QTest::mouseClick(s.f.Button3, Qt::LeftButton);
    QCOMPARE(s.shown.dialogs.errorMessages.size(), 1);
    QVERIFY(s.shown.dialogs.errorMessages.first().contains(U(u8"😀")));
    QVERIFY(s.shown.dialogs.errorMessages.first().contains(QStringLiteral(" 2 ")));
    QVERIFY(!QFile::exists(s.dir.filePath(QStringLiteral("bad.txt"))));
    QCOMPARE(s.f.Memo1->toPlainText(), text);
}

// Three commands by three failures gives nine rows, titled "command, failure".
void SavingTest::failuresKeepTheOldFile_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("command");
    for (const char* command : {"text", "code", "snapshot"}) {
        for (const char* failure : {"missing folder", "write fails midway", "no permission"})
            QTest::newRow(qPrintable(
                QStringLiteral("%1, %2").arg(QLatin1String(command), QLatin1String(failure))))
                << QString::fromLatin1(failure) << QString::fromLatin1(command);
    }
}

// The file each command would write is first filled with old bytes. Whatever the failure, one
// error is shown, and the old file keeps its bytes and stays the only file in the folder, so no
// partial or side file remains. The target follows the extension rules: shot.jpg becomes
// shot.jpg.jpg, and ui.txt becomes ui.java for the code command.
void SavingTest::failuresKeepTheOldFile() {
    QFETCH(QString, failure);
    QFETCH(QString, command);
    Session s;
    s.f.Memo1->setPlainText(QStringLiteral("new text that is long enough to need several writes"));
    s.f.txt_GameCanvasCode->setPlainText(QStringLiteral("new code"));
    const bool snapshot = command == QLatin1String("snapshot");
    const QString chosen =
        s.dir.filePath(snapshot ? QStringLiteral("shot.jpg") : QStringLiteral("ui.txt"));
    const QString target = snapshot ? chosen + QStringLiteral(".jpg")
                           : command == QLatin1String("code")
                               ? s.dir.filePath(QStringLiteral("ui.java"))
                               : chosen;
    // The length 14 covers the whole literal: ten ASCII bytes, two high bytes and CR LF.
    const QByteArray old("old bytes \xB1\xB3\r\n", 14);
    WriteFile(s.dir, QFileInfo(target).fileName(), old);

    QString answer = chosen;
    QString reason;
    if (failure == QLatin1String("missing folder")) {
        // The answer points into nowhere, a folder that is never made, so creating the file fails
        // while the old file in the real folder goes untouched.
        answer = s.dir.filePath(QStringLiteral("nowhere/") + QFileInfo(chosen).fileName());
        reason = QStringLiteral("No such file or directory.");
    } else if (failure == QLatin1String("write fails midway")) {
        // FailingWrite replaces the real writer with this budget. The memo text set above is meant
        // to need several writes, so the failure strikes midway.
        gFailingWriteBudget = 5;
        SetWriteFunctionForTesting(FailingWrite);
        reason = QStringLiteral("Stream write error. No space left on device.");
    } else {
        if (::geteuid() == 0)
            QSKIP("root writes into any folder, so permissions cannot be tested as root");
        // The owner may list and enter the folder but cannot create files in it.
        QFile::setPermissions(s.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        reason = QStringLiteral("Permission denied.");
    }
    s.shown.dialogs.answer(answer);
    QPushButton* button = snapshot                           ? s.f.Button8
                          : command == QLatin1String("code") ? s.f.btn_SaveCode
                                                             : s.f.Button3;
    QTest::mouseClick(button, Qt::LeftButton);
    // Write permission comes back before any check, since a failing QCOMPARE returns at once and
    // would leave the folder unwritable for its removal and for the reads below.
    QFile::setPermissions(s.dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(s.shown.dialogs.errorMessages.size(), 1);
    QVERIFY2(s.shown.dialogs.errorMessages.first().endsWith(reason),
             qPrintable(s.shown.dialogs.errorMessages.first()));
    // Snapshot messages are checked only by their prefix. For text and code, messages other than
    // the midway write error are compared whole. For example, with the code command and the
    // missing folder, an answer of nowhere/ui.txt gives Cannot create file
    // "<folder>/nowhere/ui.java". followed by the reason.
    if (snapshot)
        QVERIFY(s.shown.dialogs.errorMessages.first().startsWith(U(u8"效果图未保存")));
    else if (!reason.startsWith(QLatin1String("Stream write error.")))
        QCOMPARE(s.shown.dialogs.errorMessages.first(),
                 QStringLiteral("Cannot create file \"") +
                     (command == QLatin1String("code")
                          ? QFileInfo(answer).path() + QStringLiteral("/ui.java")
                          : answer) +
                     QStringLiteral("\". ") + reason);
    QCOMPARE(ReadAll(target), old);
    QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files).size(), 1);
}

QTEST_MAIN(SavingTest)
#include "saving_test.moc"

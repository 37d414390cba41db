// The open dialog takes the name typed into it, a full path or a name relative to the folder it
// shows, whatever its list had selected and whether or not its window counts as the active one.
// With Qt's translation loaded as the program loads it, Qt's own texts in the dialogs are Chinese.
#include "file_dialog.h"
#include "message_box.h"
#include "qt_translation.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

namespace {

bool Touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// What a scripted use of the open dialog saw and did.
struct Outcome {
    bool found = false;
    bool listed = false;  // the shown folder was listed in time
    bool inState = false; // the dialog, or the other window, became active in time
    bool openEnabled = false;
    QString text; // the name field just before Return
    bool result = false;
    QString fileName;
};

// Runs the real open dialog on lastName, the name last chosen in the shown folder, and once that
// folder is listed enters pasted and then typed into its name field. With elsewhereActive another
// window of the program is active meanwhile, as when the window system hands the keys to the
// dialog under the pointer without activating it. Ends with Return, or with Cancel when cancel
// is set.
Outcome UseOpenDialog(const QString& shown, const QString& lastName, const QString& pasted,
                      const QString& typed, bool elsewhereActive, bool cancel) {
    FileDialog dialog(FileDialog::Mode::Open);
    dialog.Filter = QStringLiteral("*.png|*.png|*.jpg|*.jpg");
    dialog.FileName = shown + QLatin1Char('/') + lastName;
    Outcome outcome;
    QTimer::singleShot(0, [&] {
        auto* fileDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fileDialog)
            return;
        auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = fileDialog->findChild<QDialogButtonBox*>();
        auto* model = fileDialog->findChild<QFileSystemModel*>();
        if (!edit || !buttons || !model || !buttons->button(QDialogButtonBox::Open)) {
            fileDialog->reject();
            return;
        }
        outcome.found = true;
        // The shown folder lists a.png, b.png and sub.
        outcome.listed =
            QTest::qWaitFor([&] { return model->rowCount(model->index(shown)) >= 3; }, 2000);
        if (elsewhereActive) {
            auto* elsewhere = new QWidget(fileDialog, Qt::Window);
            elsewhere->show();
            elsewhere->activateWindow();
            outcome.inState =
                QTest::qWaitFor([&] { return QApplication::activeWindow() == elsewhere; }, 2000);
        } else {
            outcome.inState = QTest::qWaitFor([&] { return edit->hasFocus(); }, 2000);
        }
        edit->selectAll();
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QTest::keyClicks(edit, typed);
        // The dialog's model looks a typed folder up on a thread of its own; the button
        // follows once it has.
        outcome.openEnabled = QTest::qWaitFor(
            [&] { return buttons->button(QDialogButtonBox::Open)->isEnabled(); }, 2000);
        outcome.text = edit->text();
        if (cancel)
            buttons->button(QDialogButtonBox::Cancel)->click();
        else
            QTest::keyClick(edit, Qt::Key_Return);
        if (fileDialog->isVisible())
            fileDialog->reject();
    });
    outcome.result = dialog.Execute(nullptr);
    outcome.fileName = dialog.FileName;
    return outcome;
}

} // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openTakesTheEnteredName_data();
    void openTakesTheEnteredName();
    void qtTextsAreChinese_data();
    void qtTextsAreChinese();

private:
    QTemporaryDir dir_;
};

void FileDialogTest::initTestCase() {
    // Qt's file dialog keeps its history in the user's settings; tests keep theirs apart.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    const QString root = dir_.path();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/shown/sub")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/other")));
    QVERIFY(Touch(root + QStringLiteral("/shown/a.png")));
    QVERIFY(Touch(root + QStringLiteral("/shown/b.png")));
    QVERIFY(Touch(root + QStringLiteral("/shown/c.jpg")));
    QVERIFY(Touch(root + QStringLiteral("/other/o.png")));
}

// Names are written with <dir> for the test's folder; an empty expected name means the dialog
// is cancelled and keeps the name it had. The last name a.png is listed and so selected when the
// dialog opens; gone.png has gone since, so that nothing is selected. c.jpg is hidden by the
// first filter, *.png.
void FileDialogTest::openTakesTheEnteredName_data() {
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("elsewhereActive");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("expected");

    const QString listed = QStringLiteral("a.png");
    const QString gone = QStringLiteral("gone.png");
    const QString folder = QStringLiteral("<dir>/shown/");
    for (const bool elsewhere : {false, true}) {
        const char* state = elsewhere ? "another window active" : "dialog active";
        QTest::addRow("full path in the shown folder, typed, %s", state)
            << listed << QString() << QStringLiteral("<dir>/shown/b.png") << elsewhere << false
            << QStringLiteral("<dir>/shown/b.png");
        QTest::addRow("full path in the shown folder, folder pasted, %s", state)
            << listed << folder << QStringLiteral("b.png") << elsewhere << false
            << QStringLiteral("<dir>/shown/b.png");
        QTest::addRow("other extension than the filter's, typed, %s", state)
            << listed << QString() << QStringLiteral("<dir>/shown/c.jpg") << elsewhere << false
            << QStringLiteral("<dir>/shown/c.jpg");
        QTest::addRow("other extension, folder pasted, last name gone, %s", state)
            << gone << folder << QStringLiteral("c.jpg") << elsewhere << false
            << QStringLiteral("<dir>/shown/c.jpg");
        QTest::addRow("file that does not exist, folder pasted, last name gone, %s", state)
            << gone << folder << QStringLiteral("new.png") << elsewhere << false
            << QStringLiteral("<dir>/shown/new.png");
        QTest::addRow("relative name, %s", state)
            << listed << QString() << QStringLiteral("b.png") << elsewhere << false
            << QStringLiteral("<dir>/shown/b.png");
        QTest::addRow("full path in another folder, %s", state)
            << listed << QString() << QStringLiteral("<dir>/other/o.png") << elsewhere << false
            << QStringLiteral("<dir>/other/o.png");
        QTest::addRow("new name in another folder, starting with a file's name, %s", state)
            << listed << QString() << QStringLiteral("<dir>/other/o.png.old") << elsewhere << false
            << QStringLiteral("<dir>/other/o.png.old");
        QTest::addRow("cancel, %s", state)
            << listed << QString() << QStringLiteral("<dir>/shown/b.png") << elsewhere << true
            << QString();
    }
}

void FileDialogTest::openTakesTheEnteredName() {
    QFETCH(QString, lastName);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(bool, elsewhereActive);
    QFETCH(bool, cancel);
    QFETCH(QString, expected);
    const QString root = dir_.path();
    const QString marker = QStringLiteral("<dir>");
    const QString shown = root + QStringLiteral("/shown");

    const Outcome outcome = UseOpenDialog(shown, lastName, pasted.replace(marker, root),
                                          typed.replace(marker, root), elsewhereActive, cancel);
    QVERIFY(outcome.found);
    QVERIFY(outcome.listed);
    QVERIFY(outcome.inState);
    QCOMPARE(outcome.text, pasted + typed);
    QVERIFY2(outcome.openEnabled, qPrintable(outcome.text));
    if (expected.isEmpty()) {
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.fileName, shown + QLatin1Char('/') + lastName);
    } else {
        QVERIFY2(outcome.result, qPrintable(outcome.text));
        QCOMPARE(outcome.fileName, expected.replace(marker, root));
    }
}

// Each dialog's buttons, and the file dialogs' labels for the folder and the name.
void FileDialogTest::qtTextsAreChinese_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("labels");
    const QString cancel = QStringLiteral("取消");
    const QString lookIn = QStringLiteral("查找范围：");
    const QString fileName = QStringLiteral("文件名称(&N)：");
    QTest::newRow("message") << QStringLiteral("message") << QStringList{QStringLiteral("确定")}
                             << QStringList();
    QTest::newRow("open") << QStringLiteral("open")
                          << QStringList{QStringLiteral("打开(&O)"), cancel}
                          << QStringList{lookIn, fileName};
    QTest::newRow("open many") << QStringLiteral("open many")
                               << QStringList{QStringLiteral("打开(&O)"), cancel}
                               << QStringList{lookIn, fileName};
    QTest::newRow("save") << QStringLiteral("save")
                          << QStringList{QStringLiteral("保存(&S)"), cancel}
                          << QStringList{lookIn, fileName};
    QTest::newRow("folder") << QStringLiteral("folder")
                            << QStringList{QStringLiteral("选择(&C)"), cancel}
                            << QStringList{lookIn, QStringLiteral("目录：")};
}

void FileDialogTest::qtTextsAreChinese() {
    QFETCH(QString, shown);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, labels);
    if (!QFile::exists(QtTranslationFile()))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    // Deleting the translator takes it off the application again, for the other tests.
    const std::unique_ptr<QTranslator> translator(InstallQtTranslation(*qApp));
    QVERIFY(translator);

    bool found = false;
    QStringList shownButtons;
    QStringList shownLabels;
    // Looked for until the dialog is up: on a busy machine it may come after the first turn.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* row = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        if (!row)
            return;
        look.stop();
        found = true;
        for (QAbstractButton* button : row->buttons())
            shownButtons << button->text();
        for (const char* name : {"lookInLabel", "fileNameLabel"})
            if (auto* label = dialog->findChild<QLabel*>(QLatin1String(name)))
                shownLabels << label->text();
        dialog->reject();
    });
    look.start(10);
    const QString root = dir_.path();
    if (shown == QLatin1String("message")) {
        ShowMessage(nullptr, QStringLiteral("不可识别的图片"));
    } else {
        const FileDialog::Mode mode = shown == QLatin1String("open")   ? FileDialog::Mode::Open
                                      : shown == QLatin1String("save") ? FileDialog::Mode::Save
                                      : shown == QLatin1String("open many")
                                          ? FileDialog::Mode::OpenMany
                                          : FileDialog::Mode::Folder;
        FileDialog dialog(mode);
        dialog.Filter = QStringLiteral("*.png|*.png");
        dialog.FileName =
            mode == FileDialog::Mode::Folder ? root : root + QStringLiteral("/shown/a.png");
        QVERIFY(!dialog.Execute(nullptr));
    }
    QVERIFY(found);
    shownButtons.sort();
    buttons.sort();
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(shownLabels, labels);
}

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"

/*
 * Checks that the canvas dock, the MIDlet build dialog, the own-handset dialog and the wait and
 * message boxes show English captions while the interface is English, return to Chinese
 * afterwards, and cut no caption in English. The English guard switches the language and delivers
 * the LanguageChange events before any check. CanvasTexts, FormTexts, ButtonTexts and ComboTexts
 * read the shown texts in a fixed order, so they can be compared with expected lists. Modal
 * dialogs are inspected from inside their own event loop: the MIDlet dialog through a hook that
 * queues a look once it is shown, other boxes through a polling timer that reads the first modal
 * dialog and then closes it.
 */
#include "ui_test_support.h"

#include "canvas_dock.h"
#include "canvas_view.h"
#include "dialog_title.h"
#include "interface_language.h"
#include "language_support.h"
#include "message_box.h"
#include "midlet_dialog.h"
#include "own_handset_dialog.h"
#include "progress_wait.h"
#include "suite_progress.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace {

// English texts, written as plain literals.
QStringList Words(std::initializer_list<const char*> words) {
    QStringList list;
    for (const char* word : words)
        list << QString::fromUtf8(word);
    return list;
}

// The English interface while it lives, through the window's language switch; every widget has
// had its LanguageChange when the constructor and the destructor return.
class English {
public:
    English() {
        ApplyInterfaceLanguage(InterfaceLanguage::English);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~English() {
        // Restores Chinese even when a failed check returns early from the scope, since the
        // destructor still runs.
        ApplyInterfaceLanguage(InterfaceLanguage::Chinese);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Whether our translation is there to be installed.
    bool loaded() const {
        // Without the installed translation, translate gives back the source text, so a test stops
        // at this check instead of comparing Chinese texts with English lists.
        return QCoreApplication::translate("CanvasDock", "画布") == QLatin1String("Canvas");
    }
};

// Every caption of the widget and its visible children that is wider than its control, as
// "class 'text'": buttons whose text needs more than their width, labels on one line whose text
// is wider than their contents. The window's layouts size a dialog to its captions; a fixed
// width or a tool bar too narrow for its buttons cuts them.
QStringList CutCaptions(QWidget* root) {
    QStringList cut;
    const auto say = [&cut](QWidget* widget, const QString& text) {
        cut << QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" '") +
                   text + QLatin1Char('\'');
    };
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A button's size hint allows for its text, icon and margins, so a button narrower
            // than its hint is reported.
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
                say(button, button->text());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Plain one-line text width against the label's contents rectangle; word-wrapped
            // labels are left out because they wrap instead of cutting.
            if (!label->wordWrap() && !label->text().isEmpty() &&
                label->fontMetrics().horizontalAdvance(label->text()) >
                    label->contentsRect().width())
                say(label, label->text());
        }
    }
    // A tool bar that cannot hold its buttons moves them behind its extension arrow.
    for (QToolBar* bar : root->findChildren<QToolBar*>()) {
        if (!bar->isVisibleTo(root))
            continue;
        for (QAction* action : bar->actions()) {
            QWidget* shown = bar->widgetForAction(action);
            // An action whose widget is hidden inside a shown bar sits behind the extension arrow;
            // separators carry no caption and are skipped.
            if (shown && !action->isSeparator() && !shown->isVisibleTo(bar))
                say(bar, action->text());
        }
    }
    return cut;
}

// What the canvas dock says, in the order of its tool bar, menu toggles and title.
QStringList CanvasTexts(CanvasDock* dock) {
    // The title comes first and then again as the toggle action's text, which QDockWidget keeps
    // equal to its title.
    return {dock->windowTitle(),
            dock->toggleViewAction()->text(),
            dock->zoomOutAction->text(),
            dock->zoomInAction->text(),
            dock->fitAction->text(),
            dock->actualSizeAction->text(),
            dock->hiddenLabel->text(),
            dock->floatAction->text(),
            dock->showGridAction->text(),
            dock->snapToGridAction->text(),
            dock->snapToPicturesAction->text()};
}

// The label of each of the form's rows, then each field's hint.
QStringList FormTexts(QWidget* dialog) {
    QStringList texts;
    // Labels come in the row order of each form layout; a row without a QLabel in the label role
    // adds nothing.
    for (QFormLayout* form : dialog->findChildren<QFormLayout*>())
        for (int row = 0; row < form->rowCount(); ++row)
            if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole))
                if (auto* label = qobject_cast<QLabel*>(item->widget()))
                    texts << label->text();
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        if (!edit->placeholderText().isEmpty())
            texts << edit->placeholderText();
    return texts;
}

QStringList ButtonTexts(QWidget* dialog) {
    QStringList texts;
    // The texts of all buttons in the dialog's button boxes, in the order each box lists them.
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
    return texts;
}

QStringList ComboTexts(QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// What the MIDlet dialog shows once it is on the screen, a vendor of spaces only typed, which
// is refused under the fields; it is then cancelled.
struct MidletDialogSeen {
    QString title;
    QStringList form;
    QStringList buttons;
    QStringList targets;
    QString problem;
    QStringList cut;
};

MidletDialogSeen SeeMidletDialog(QAction* command) {
    MidletDialogSeen seen;
    // The hook runs when the dialog is shown; the single-shot timer defers the look until the
    // dialog's own event loop runs, where the fields can be typed into and the captions measured.
    SetMidletDialogShownForTesting([&seen](QWidget& dialog) {
        QTimer::singleShot(0, &dialog, [&seen, &dialog] {
            // A vendor of one space makes the dialog show its problem text, which is read below.
            dialog.findChild<QLineEdit*>(QStringLiteral("suiteVendor"))
                ->setText(QStringLiteral(" "));
            seen.title = dialog.windowTitle();
            seen.form = FormTexts(&dialog);
            seen.buttons = ButtonTexts(&dialog);
            seen.targets = ComboTexts(dialog.findChild<QComboBox*>(QStringLiteral("midletTarget")));
            seen.problem = dialog.findChild<QLabel*>(QStringLiteral("midletProblem"))->text();
            seen.cut = CutCaptions(&dialog);
            // Rejecting closes the dialog without building.
            static_cast<QDialog&>(dialog).reject();
        });
    });
    command->trigger();
    // The hook is cleared before returning because it refers to seen, a local that ends with this
    // call.
    SetMidletDialogShownForTesting({});
    return seen;
}

// A saved game of one screen and one target.
QString WriteGame(const QTemporaryDir& dir) {
    // The background picture is written next to the layout that names it; the one target,
    // Acme/Bars, appears in the MIDlet dialog's target list.
    WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", {24, 16}, Qt::blue));
    return WriteFile(dir, QStringLiteral("racer.midplayout"),
                     R"({"format": "midp-screen-layout", "version": 1,
        "targets": [{"id": "Acme/Bars", "width": 176, "height": 208}],
        "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0}]})");
}

// The button texts of the first modal box that shows while run runs; it is then closed, a
// progress dialog by its 取消, whose caption it then shows.
struct BoxSeen {
    QString label;
    QStringList buttons;
};

BoxSeen SeeModalBox(const std::function<void()>& run) {
    BoxSeen seen;
    QTimer look;
    // The timer also fires inside the modal loops that run starts, so each tick looks at the
    // active modal dialog; once buttons are recorded, later boxes are ignored.
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !seen.buttons.isEmpty())
            return;
        QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
        for (QPushButton* button : buttons)
            seen.buttons << button->text();
        // Sorted so the comparison does not depend on the order in which the buttons were created.
        seen.buttons.sort();
        if (auto* progress = qobject_cast<QProgressDialog*>(box)) {
            // The progress dialog's first push button is clicked to cancel it, and the label is
            // read after the click, so a caption changed by cancelling is the one recorded.
            buttons.constFirst()->click();
            seen.label = progress->labelText();
        } else {
            // Any other box is closed by its OK button, whether named through Qt's platform theme,
            // in plain English or in Chinese.
            for (QPushButton* button : buttons)
                if (button->text() == QCoreApplication::translate("QPlatformTheme", "OK") ||
                    button->text() == QStringLiteral("OK") || button->text() == U(u8"确定"))
                    button->click();
        }
    });
    // The look starts before run and stops after it returns, polling every 20 milliseconds.
    look.start(20);
    run();
    look.stop();
    return seen;
}

} // namespace

class DialogLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void canvasDockSpeaksEnglishAndChineseAgain_data();
    void canvasDockSpeaksEnglishAndChineseAgain();
    void midletDialogSpeaksTheLanguageOfItsOpening_data();
    void midletDialogSpeaksTheLanguageOfItsOpening();
    void ownHandsetDialogSwitchesWhileOpen();
    void waitsAndDetailsSpeakEnglish_data();
    void waitsAndDetailsSpeakEnglish();
};

void DialogLanguageTest::canvasDockSpeaksEnglishAndChineseAgain_data() {
    QTest::addColumn<bool>("floating");
    QTest::newRow("beside the form") << false;
    QTest::newRow("a window of its own") << true;
}

void DialogLanguageTest::canvasDockSpeaksEnglishAndChineseAgain() {
    QFETCH(bool, floating);
    Session s;
    CanvasDock* dock = s.f.canvasDock;
    dock->show();
    if (floating) {
        dock->setFloating(true);
        dock->resize(900, 700);
        dock->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(dock->window()));
    // One imported picture is hidden so the hidden-picture count reads 1 in both languages.
    s.import({8, 8});
    s.f.document()->setPictureHidden(s.f.layout().images().back().get(), true);
    QCoreApplication::processEvents();
    const QStringList chinese = CanvasTexts(dock);
    QCOMPARE(chinese,
             (QStringList{U(u8"画布"), U(u8"画布"), U(u8"缩小"), U(u8"放大"), U(u8"适合窗口"),
                          U(u8"实际大小"), U(u8"隐藏的图片：1"), U(u8"独立窗口"), U(u8"显示网格"),
                          U(u8"吸附到网格"), U(u8"吸附到图片")}));
    // The dock column is as wide as the tool bar asks in Chinese.
    const int chineseBar = dock->toolBar->sizeHint().width();
    {
        English english;
        QVERIFY(english.loaded());
        QCOMPARE(CanvasTexts(dock),
                 (Words({"Canvas", "Canvas", "Zoom Out", "Zoom In", "Fit", "Actual Size",
                         "Hidden: 1", "Float", "Show Grid", "Snap to Grid", "Snap to Pictures"})));
        QCOMPARE(dock->isFloating(), floating);
        // The tool bar holds its buttons in English wherever it holds them in Chinese.
        QVERIFY2(dock->toolBar->sizeHint().width() <= chineseBar,
                 qPrintable(QString::number(dock->toolBar->sizeHint().width())));
        if (floating) {
            QCoreApplication::processEvents();
            // Only the floating dock, a 900 by 700 window of its own, is checked for cut captions.
            QCOMPARE(CutCaptions(dock), QStringList());
        }
        // The count follows the pictures in the language of the moment.
        s.f.document()->setPictureHidden(s.f.layout().images().back().get(), false);
        QCoreApplication::processEvents();
        QCOMPARE(dock->hiddenLabel->text(), QString::fromUtf8("Hidden: 0"));
        // The picture is hidden again so that, back in Chinese, the count is 1 and the texts match
        // the list read before.
        s.f.document()->setPictureHidden(s.f.layout().images().back().get(), true);
        QCoreApplication::processEvents();
    }
    // Leaving the English scope brings every text back to the Chinese read at the start.
    QCOMPARE(CanvasTexts(dock), chinese);
}

void DialogLanguageTest::midletDialogSpeaksTheLanguageOfItsOpening_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("targets");
    // Only the start of the problem text is fixed; the test checks that some text follows it.
    QTest::addColumn<QString>("problemStart");
    QTest::newRow("Chinese") << false
                             << QStringList{U(u8"名称（MIDlet-Name）"),
                                            U(u8"厂商（MIDlet-Vendor）"),
                                            U(u8"版本（MIDlet-Version）"), U(u8"生成对象"),
                                            U(u8"JAR 文件")}
                             << QStringList{U(u8"生成"), U(u8"取消")}
                             << QStringList{U(u8"设计屏幕"), U(u8"机型 Acme/Bars"),
                                            U(u8"每个目标机型各一个 JAR")}
                             << U(u8"MIDlet-Vendor：");
    QTest::newRow("English") << true
                             << Words({"Name (MIDlet-Name)", "Vendor (MIDlet-Vendor)",
                                       "Version (MIDlet-Version)", "Build for", "JAR file"})
                             << Words({"Build", "Cancel"})
                             << Words({"Design screen", "Handset Acme/Bars",
                                       "One JAR per target handset"})
                             << QStringLiteral("MIDlet-Vendor: ");
}

void DialogLanguageTest::midletDialogSpeaksTheLanguageOfItsOpening() {
    QFETCH(bool, english);
    QFETCH(QStringList, form);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, targets);
    QFETCH(QString, problemStart);
    Session s;
    QVERIFY(s.f.openProject(WriteGame(s.dir)));
    QAction* command = nullptr;
    // The command is found by its Chinese menu text before any language switch.
    for (QAction* action : s.f.toolsMenu->actions())
        if (action->text() == U(u8"生成 MIDlet…"))
            command = action;
    QVERIFY(command);
    // English is active only for the English row, from here to the end of the function, so the
    // dialog opens in the row's language.
    std::optional<English> language;
    if (english)
        language.emplace();
    const MidletDialogSeen seen = SeeMidletDialog(command);
    // Titled by the command as the menu names it then.
    QCOMPARE(seen.title, TitleOfCaption(command->text()));
    QCOMPARE(HasChinese(seen.title), !english);
    QCOMPARE(seen.form, form);
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.targets, targets);
    QVERIFY2(seen.problem.startsWith(problemStart), qPrintable(seen.problem));
    QVERIFY2(seen.problem.size() > problemStart.size(), qPrintable(seen.problem));
    QCOMPARE(seen.cut, QStringList());
}

void DialogLanguageTest::ownHandsetDialogSwitchesWhileOpen() {
    OwnHandsetDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A phone without a name is refused, and says so.
    dialog.screenEdit->setText(QStringLiteral("176x220"));
    dialog.accept();
    QVERIFY(dialog.message->isVisible());
    const auto texts = [&dialog] {
        // Title, message, form labels, field hints and button texts, in that order; the expected
        // lists skip the first two, and the message is compared only with its own Chinese text at
        // the end.
        return QStringList{dialog.windowTitle(), dialog.message->text()} + FormTexts(&dialog) +
               ButtonTexts(&dialog);
    };
    const QStringList chinese = texts();
    QCOMPARE(chinese.mid(2),
             (QStringList{U(u8"机型名"), U(u8"屏幕"), U(u8"画布"), U(u8"全屏画布"), U(u8"JAR 上限"),
                          U(u8"堆"), U(u8"如 Studio/Proto"), U(u8"宽x高，如 176x220；不知道就空着"),
                          U(u8"宽x高"), U(u8"宽x高"), U(u8"如 64kb、1.5 MB，或字节数"),
                          U(u8"如 512kb"), U(u8"添加"), U(u8"取消")}));
    QCOMPARE(chinese.first(), U(u8"添加我的机型"));
    {
        English english;
        QVERIFY(english.loaded());
        const QStringList shown = texts();
        QCOMPARE(shown.first(), QStringLiteral("Add My Handset"));
        QCOMPARE(shown.mid(2),
                 (Words({"Name", "Screen", "Canvas", "Full canvas", "JAR limit", "Heap",
                         "e.g. Studio/Proto", "WxH, e.g. 176x220; empty if unknown", "WxH", "WxH",
                         "e.g. 64kb, 1.5 MB or bytes", "e.g. 512kb", "Add", "Cancel"})));
        // Events are processed so the layouts take their English sizes before the captions are
        // measured.
        QCoreApplication::processEvents();
        QCOMPARE(CutCaptions(&dialog), QStringList());
    }
    QCOMPARE(texts(), chinese);
}

void DialogLanguageTest::waitsAndDetailsSpeakEnglish_data() {
    // box picks the path inside the lambda; label stays empty for the message box, which is not a
    // progress dialog.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("a long wait") << 0 << QStringLiteral("Reading…") << Words({"Cancel"});
    QTest::newRow("a message with details") << 1 << QString() << Words({"Details…", "OK"});
    QTest::newRow("a MIDlet build, cancelled")
        << 2 << QString::fromUtf8("Cancelling…") << Words({"Cancel"});
}

void DialogLanguageTest::waitsAndDetailsSpeakEnglish() {
    QFETCH(int, box);
    QFETCH(QString, label);
    QFETCH(QStringList, buttons);
    English english;
    QVERIFY(english.loaded());
    const BoxSeen seen = SeeModalBox([box] {
        if (box == 0) {
            // Work that never finishes: only the dialog's 取消 ends the wait.
            QEventLoop loop;
            // The condition never reports done, so the wait can end only through cancel, and it is
            // expected to return false.
            QVERIFY(!WaitWithProgress(nullptr, QStringLiteral("Reading…"), 0, loop,
                                      [] { return false; }));
        } else if (box == 1) {
            // Closed by its OK button; its Details… button is recorded along with OK.
            ShowMessageWithDetails(nullptr, QStringLiteral("Read."), QStringLiteral("a\nb"));
        } else {
            // The compiler takes longer than the dialog's patience.
            const QTemporaryDir dir;
            // The build reads a game saved in a temporary folder that lives only inside this
            // branch.
            SuiteBuildRequest request{WriteGame(dir)};
            request.jar = dir.filePath(QStringLiteral("racer.jar"));
            QVERIFY(BuildSuiteWithProgress(nullptr, std::move(request)).cancelled);
        }
    });
    QCOMPARE(seen.label, label);
    QCOMPARE(seen.buttons, buttons);
}

QTEST_MAIN(DialogLanguageTest)
#include "dialog_language_test.moc"

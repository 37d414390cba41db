/*
 * Switches the running window from Chinese to English and back, and checks that every Chinese
 * caption of the form turns English, fits its control as designed, and comes back unchanged. A
 * scoped English object makes the switch. TextsOf snapshots the captions, control geometry, title
 * and undo text before it. CheckEnglishFits uses that snapshot to pick the Chinese captions and to
 * know where buttons and group boxes stood, and the whole snapshot is compared again after
 * switching back. Slider moves, undo, redo and showing a target are mixed in, to cover captions
 * made or put back while English shows.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "captions.h"
#include "interface_language.h"
#include "language_support.h"
#include "targets_dock.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The window in English for the object's lifetime, through the language switch; Qt tells every
// widget at once.
class English {
public:
    English() { Switch(InterfaceLanguage::English); }
    // Switches back to Chinese, whatever language was active before construction; the tests start
    // from Chinese.
    ~English() { Switch(InterfaceLanguage::Chinese); }
    English(const English&) = delete;
    English& operator=(const English&) = delete;

private:
    static void Switch(InterfaceLanguage language) {
        ApplyInterfaceLanguage(language);
        // Delivers the posted LanguageChange events at once, so the captions are already switched
        // when the constructor or destructor returns, without running the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

// Every caption the form shows, by control, with the control's place.
struct FormTexts {
    QMap<QString, QString> captions;
    QMap<QString, QRect> places;
    QString title;
    QString undo;

    // The defaulted equality compares all four members, so a changed caption, a moved control, a
    // changed title or a changed undo text each makes the snapshots differ.
    friend bool operator==(const FormTexts&, const FormTexts&) = default;
};

FormTexts TextsOf(TForm1& form) {
    FormTexts texts;
    for (QWidget* control : form.content()->findChildren<QWidget*>()) {
        QString caption;
        // Only labels, push buttons and group boxes are recorded; any other widget, such as a
        // scroll bar, is skipped.
        if (auto* label = qobject_cast<QLabel*>(control))
            caption = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(control))
            caption = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            caption = group->title();
        else
            continue;
        texts.captions[control->objectName()] = caption;
        texts.places[control->objectName()] = control->geometry();
    }
    texts.title = form.windowTitle();
    texts.undo = form.undoAction->text();
    return texts;
}

// The widths the form's labels were designed with; a caption may grow a label only beyond them.
const QMap<QString, int> kDesignedLabelWidths = {
    {QStringLiteral("Label1"), 95},  {QStringLiteral("Label2"), 95},
    {QStringLiteral("Label5"), 87},  {QStringLiteral("Label6"), 99},
    {QStringLiteral("Label7"), 96},  {QStringLiteral("Label9"), 157},
    {QStringLiteral("Label10"), 207}};

// Every translated caption in English, inside its control as designed.
void CheckEnglishFits(TForm1& form, const FormTexts& chinese, const QStringList& exempt = {}) {
    for (QWidget* control : form.content()->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Only controls whose Chinese caption holds Chinese characters are checked, so captions of
        // digits and Latin text alone are left out.
        if (!chinese.captions.contains(name) || !HasChinese(chinese.captions[name]))
            continue;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QVERIFY2(!HasChinese(label->text()),
                     qPrintable(name + QLatin1Char(' ') + label->text()));
            // An exempt label must still turn English but is not held to a designed width.
            if (exempt.contains(name))
                continue;
            QVERIFY2(kDesignedLabelWidths.contains(name), qPrintable(name));
            // Both the text's ink width and the label's own width are held to the designed width,
            // so an English caption may neither overflow nor widen a label. For Label9 the ink may
            // take up to 157 pixels, and the label must stay exactly 157 wide.
            QVERIFY2(InkWidth(label) <= kDesignedLabelWidths[name],
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3")
                                    .arg(name, label->text())
                                    .arg(InkWidth(label))));
            QCOMPARE(label->width(), kDesignedLabelWidths[name]);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QVERIFY2(!HasChinese(button->text()), qPrintable(name));
            // Strictly narrower than the button, and its geometry must match the Chinese snapshot
            // exactly.
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                     qPrintable(QStringLiteral("%1 \"%2\"").arg(name, button->text())));
            QCOMPARE(button->geometry(), chinese.places[name]);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            QVERIFY2(!HasChinese(group->title()), qPrintable(name));
            QVERIFY(group->fontMetrics().horizontalAdvance(group->title()) < group->width());
            QCOMPARE(group->geometry(), chinese.places[name]);
        }
    }
    QVERIFY2(!HasChinese(form.windowTitle()), qPrintable(form.windowTitle()));
    // Only the prefix is checked, since the undo text may carry more after it.
    QVERIFY2(form.undoAction->text().startsWith(QStringLiteral("Undo")),
             qPrintable(form.undoAction->text()));
}

} // namespace

class FormLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void theFormSpeaksEnglishAndComesBackByteForByte();
    void aShownTargetsCaptionsComeBack();
    void anUndoAfterTheSwitchShowsTheCaptionInEnglish();
};

void FormLanguageTest::theFormSpeaksEnglishAndComesBackByteForByte() {
    Session s;
    s.import({20, 10});
    // Both forms of the size captions: the start-up one and the slider's own.
    s.f.ScrollBar1->setValue(200);
    s.f.Timer1Timer();
    const FormTexts chinese = TextsOf(s.f);
    QCOMPARE(chinese.captions[QStringLiteral("Label1")], U(u8"屏幕宽度 200 pixels "));
    QCOMPARE(chinese.captions[QStringLiteral("Label2")], U(u8"屏幕高  320  pixels "));
    QCOMPARE(chinese.captions[QStringLiteral("Label6")], U(u8"已加载图片数 : 1 "));
    {
        const English english;
        CheckEnglishFits(s.f, chinese);
        // Returning here still runs the English destructor, so the window goes back to Chinese for
        // the next test.
        if (QTest::currentTestFailed())
            return;
        // The values stay in the captions that show them.
        QVERIFY(s.f.Label1->text().contains(QStringLiteral("200")));
        QVERIFY(s.f.Label2->text().contains(QStringLiteral("320")));
        QVERIFY(s.f.Label6->text().contains(QStringLiteral("1")));
        // A caption made while English shows, and one put back by an undo, are English too.
        s.f.ScrollBar2->setValue(300);
        QVERIFY2(!HasChinese(s.f.Label2->text()), qPrintable(s.f.Label2->text()));
        s.f.undoAction->trigger();
        // The undo moves the height from 300 back to 320, a caption put back by undo rather than
        // made by the slider.
        QCOMPARE(s.f.ScrollBar2->value(), 320);
        QVERIFY2(!HasChinese(s.f.Label2->text()), qPrintable(s.f.Label2->text()));
    }
    // After the switch back, captions, places, title and undo text must equal the first snapshot.
    QCOMPARE(TextsOf(s.f), chinese);
}

void FormLanguageTest::aShownTargetsCaptionsComeBack() {
    Session s;
    WriteFile(s.dir, QStringLiteral("p.png"), PictureBytes("png", {20, 10}, Qt::red));
    const QString project = WriteFile(s.dir, QStringLiteral("game.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1,
        "screen": {"width": 240, "height": 320},
        "targets": [{"id": "Acme/Small", "width": 128, "height": 160}],
        "pictures": [{"file": "p.png", "name": "hero", "x": 10, "y": 20}]})");
    QVERIFY(s.f.openProject(project));
    s.f.document()->activatePicture(s.f.layout().images()[0].get());
    s.f.showTarget(QStringLiteral("Acme/Small"));
    s.f.Timer1Timer();
    const FormTexts chinese = TextsOf(s.f);
    QVERIFY(chinese.captions[QStringLiteral("Label5")].contains(QStringLiteral("Acme/Small")));
    QVERIFY(chinese.captions[QStringLiteral("Label1")].contains(QStringLiteral("128")));
    QVERIFY(chinese.title.contains(QStringLiteral("Acme/Small")));
    {
        const English english;
        // The pointer line names the target, which is as long as its maker made it.
        CheckEnglishFits(s.f, chinese, {QStringLiteral("Label5")});
        QVERIFY(s.f.Label5->text().contains(QStringLiteral("Acme/Small")));
        QVERIFY(s.f.windowTitle().contains(QStringLiteral("Acme/Small")));
    }
    QCOMPARE(TextsOf(s.f), chinese);
    // And the design screen the target was shown for, as it was left.
    s.f.targetsDock->designButton->click();
    QCOMPARE(s.f.Label1->text(), U(u8"屏幕宽  240  pixels "));
}

void FormLanguageTest::anUndoAfterTheSwitchShowsTheCaptionInEnglish() {
    Session s;
    s.f.ScrollBar1->setValue(200);
    QVERIFY(s.f.undoAction->isEnabled());
    QString englishStart;
    {
        const English english;
        s.f.undoAction->trigger();
        // The undo takes the width from 200 back to 240 while English shows; the redo below
        // returns it to 200.
        QCOMPARE(s.f.ScrollBar1->value(), 240);
        englishStart = s.f.Label1->text();
        QVERIFY2(!HasChinese(englishStart), qPrintable(englishStart));
        QVERIFY(englishStart.contains(QStringLiteral("240")));
        s.f.redoAction->trigger();
        QVERIFY2(!HasChinese(s.f.Label1->text()), qPrintable(s.f.Label1->text()));
    }
    // Back in Chinese, the redone width shows in the slider's own caption form.
    QCOMPARE(s.f.Label1->text(), U(u8"屏幕宽度 200 pixels "));
    s.f.undoAction->trigger();
    QCOMPARE(s.f.Label1->text(), U(u8"屏幕宽  240  pixels "));
}

QTEST_MAIN(FormLanguageTest)
#include "form_language_test.moc"

// Every caption the window shows fits its control, in Chinese and in English, with every dock
// open: the controls keep their designed sizes, so a language's words must be short enough.
#include "app_font.h"
#include "interface_language.h"
#include "language_support.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

// The widest line of a plain text, its trailing blanks left out: they show nothing.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
    // Qt draws an '&' as the underline of the next letter rather than as a character, so each one
    // is removed before measuring; "&Open\nAll files  " measures as the wider of "Open" and "All
    // files". An empty text gives 0.
    int widest = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('&'));
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// A control is named by its class, then '#' and its object name when it has one, for example
// "QPushButton#Button1", then the title of the nearest dock it sits in; a control outside any dock
// gets no suffix.
QString Name(const QWidget* w) {
    QString name = QLatin1String(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->inherits("QDockWidget"))
            return name + QStringLiteral(" in the dock ") + p->windowTitle();
    return name;
}

// What does not fit: "control “text”: needs N, has M" for each cut caption. The kinds of
// control measured are added to measured.
QStringList CutCaptions(QWidget* window, QSet<QString>* measured = nullptr) {
    QStringList cut;
    // Every measured control adds its class name to measured, even when its caption fits, so the
    // caller can tell which kinds the walk reached; a subclass such as GraphicLabel is recorded
    // under its own name, not as QLabel. Only needs strictly greater than has is a cut: a caption
    // exactly as wide as its space fits.
    const auto check = [&cut, measured](const QWidget* w, const QString& text, int needs, int has) {
        if (measured)
            measured->insert(QLatin1String(w->metaObject()->className()));
        if (needs > has)
            cut << QStringLiteral("%1 “%2”: needs %3 px, has %4")
                       .arg(Name(w), text)
                       .arg(needs)
                       .arg(has);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Controls hidden relative to the window, or with no width yet, draw no caption and are
        // left out; the order of the branches below matters, since each control is measured only
        // by the first cast that matches.
        if (!w->isVisibleTo(window) || w->width() <= 0)
            continue;
        const QFontMetrics metrics(w->font());
        QStyle* style = w->style();
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                    : QStyleOptionButton::None;
            // The space is the style's contents rectangle, less the icon and the 4 pixels allowed
            // between icon and text, less the menu arrow when the button has a menu: a 90-pixel
            // contents area with a 16-pixel icon leaves 70 for the text.
            int has = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            if (!button->icon().isNull())
                has -= button->iconSize().width() + 4;
            if (button->menu())
                has -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
            check(w, button->text(), TextWidth(metrics, button->text()), has);
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            // An icon-only tool button still shows its text when it has no icon, so only a button
            // that really shows an icon is skipped; the float and close buttons of dock titles are
            // skipped too.
            const bool textShown =
                tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull();
            if (tool->text().isEmpty() || !textShown || tool->inherits("QDockWidgetTitleButton"))
                continue;
            // A tool button's text may use its whole width less the frame on both sides.
            int has = w->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                has -= tool->iconSize().width() + 4;
            check(w, tool->text(), TextWidth(metrics, tool->text()), has);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* button = static_cast<QAbstractButton*>(w);
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QStyle::SubElement contents = qobject_cast<QCheckBox*>(w)
                                                    ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_RadioButtonContents;
            // The style's contents rectangle starts after the check mark; its width is capped at
            // what is left up to the widget's right edge, so with left 20 and width 100 on a
            // 90-pixel box the text has 70.
            const QRect rect = style->subElementRect(contents, &option, button);
            check(w, button->text(), TextWidth(metrics, button->text()),
                  std::min(rect.width(), w->width() - rect.left()));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // A word-wrapped label breaks its text onto more lines instead of cutting it, so it is
            // not measured.
            if (label->text().isEmpty() || label->wordWrap())
                continue;
            const int has = label->contentsRect().width() - std::max(0, label->indent());
            int needs = 0;
            // Rich text is laid out by a QTextDocument in the label's font with no margin, so tags
            // take no width; the ideal width is rounded up, so a fraction of a pixel too much
            // counts as cut.
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(label->text());
                needs = static_cast<int>(std::ceil(document.idealWidth()));
            } else {
                needs = TextWidth(metrics, label->text());
            }
            check(w, label->text(), needs, has);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (box->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (box->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            option.textAlignment = box->alignment();
            const QRect rect =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // The title must end inside the box: QRect::right() is the last pixel, so a label from
            // 8 with width 100 ends at 107 and needs 108 pixels of box width.
            check(w, box->title(), rect.right() + 1, box->width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // The style's horizontal tab padding is taken from each tab's width, leaving the room
            // for the text itself.
            const int space = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i))
                    continue;
                const QRect rect = tabs->tabRect(i);
                // A tab partly past the bar's end is cut too.
                const int has = std::min(rect.width(), tabs->width() - rect.left()) - space;
                check(w, tabs->tabText(i), TextWidth(metrics, tabs->tabText(i)), has);
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(w);
                   header && header->orientation() == Qt::Horizontal && header->model()) {
            const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const QFontMetrics headerMetrics(header->font());
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                // Only horizontal headers with a model are measured; each shown section's text is
                // the model's display header data, and a section without text is passed over.
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                if (text.isEmpty())
                    continue;
                // A section keeps a margin on each side, and the sorted section also gives up its
                // arrow plus one more margin: a 100-pixel section with margin 4 and a 16-pixel
                // mark leaves 100 − 8 − 20 = 72.
                int has = header->sectionSize(i) - 2 * margin;
                if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
                    has -= style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
                check(w, text, TextWidth(headerMetrics, text), has);
            }
        }
    }
    return cut;
}

} // namespace

// Declared so that QTest data columns and QFETCH can carry InterfaceLanguage values.
Q_DECLARE_METATYPE(InterfaceLanguage)

class CaptionWidthTest : public QObject {
    Q_OBJECT

private slots:
    // The program's own font, whose sizes the designed controls are made for.
    void initTestCase() { UseDesignerFont(); }
    // Runs after each test function and each data row, so an English row cannot leave the next
    // test in English.
    void cleanup() { ApplyInterfaceLanguage(InterfaceLanguage::Chinese); }

    // A caption made too long for its control is caught, with its control and sizes.
    void aCaptionTooLongIsNamed() {
        Session s;
        // The untouched form must be clean first, so the one cut found afterwards can only be the
        // lengthened button.
        QVERIFY(CutCaptions(&s.f).isEmpty());
        s.f.Button1->setText(s.f.Button1->text() + QStringLiteral(" and a good deal more"));
        const QStringList cut = CutCaptions(&s.f);
        QCOMPARE(cut.size(), 1);
        QVERIFY2(cut.front().startsWith(QStringLiteral("QPushButton#Button1 “")),
                 qPrintable(cut.front()));
    }

    void everyCaptionFits_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::newRow("zh") << InterfaceLanguage::Chinese;
        QTest::newRow("en") << InterfaceLanguage::English;
    }

    void everyCaptionFits() {
        QFETCH(InterfaceLanguage, language);
        Session s;
        OpenEveryDock(s.f);
        ApplyInterfaceLanguage(language);
        // The docks are opened before the language is applied, and pending events are then
        // processed, so the retranslated captions and the relaid layouts are what gets measured.
        QApplication::processEvents();
        // The tabbed docks show one page at a time: each page is checked.
        QStringList cut;
        QSet<QString> measured;
        const QList<QTabBar*> bars = s.f.findChildren<QTabBar*>();
        cut << CutCaptions(&s.f, &measured);
        for (QTabBar* bar : bars) {
            if (!bar->isVisibleTo(&s.f))
                continue;
            // The page already shown is covered by the first walk; the bar's other pages are shown
            // and walked in turn, and the bar is then put back on its first page.
            const int shown = bar->currentIndex();
            for (int i = 0; i < bar->count(); ++i) {
                if (i == shown)
                    continue;
                bar->setCurrentIndex(i);
                QApplication::processEvents();
                cut << CutCaptions(&s.f, &measured);
            }
            bar->setCurrentIndex(shown);
        }
        // A control outside the tab pages is reported again by every walk, so repeated lines are
        // merged before they are counted.
        cut.removeDuplicates();
        // The walk reached every kind of captioned control that the window and its docks hold.
        for (const char* kind : {"QPushButton", "QToolButton", "GraphicLabel", "QLabel",
                                 "QGroupBox", "QTabBar", "QHeaderView"})
            QVERIFY2(measured.contains(QLatin1String(kind)), kind);
        // Each cut caption is printed so that a failure shows all of them; the failure message
        // itself carries only their count.
        for (const QString& line : cut)
            qWarning().noquote() << line;
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 captions cut").arg(cut.size())));
    }
};

QTEST_MAIN(CaptionWidthTest)
#include "caption_width_test.moc"

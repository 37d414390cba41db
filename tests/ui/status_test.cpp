/*
 * Checks the window's status area: the label that shows the pointer's position relative to the
 * content widget, two link labels that light up under the pointer and open a web page when
 * clicked, and the message that Button10 shows. Opened addresses and messages are read back from
 * the test support's dialogs. The pointer tests move the real cursor with QCursor::setPos and wait
 * with the QTRY_ macros until the events it causes have been handled.
 */
#include "ui_test_support.h"

#include "app_font.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

namespace {

// Checks colour, underline and cursor together, so a label counts as lit only when all three
// agree.
void ExpectLit(QLabel* label, bool lit) {
    QCOMPARE(label->palette().color(QPalette::WindowText),
             lit ? QColor(255, 0, 0) : QColor(0, 0, 255));
    QCOMPARE(label->font().underline(), lit);
    QCOMPARE(label->cursor().shape(), lit ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace

class StatusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void pointerLabelFollowsThePointer_data();
    void pointerLabelFollowsThePointer();
    void linkLabelsLightUpUnderThePointer();
    void linkClicksOpenTheWebPage();
    void doubleClickOnALinkOpensThePageOnce_data();
    void doubleClickOnALinkOpensThePageOnce();
    void updateNotes();
};

void StatusTest::pointerLabelFollowsThePointer_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("screen corner") << QPoint(0, 0) << QStringLiteral("0:0");
    QTest::newRow("inside") << QPoint(123, 45) << QStringLiteral("123:45");
    // A point left of the content widget gives a negative first number, here -17:30.
    QTest::newRow("left of the window") << QPoint(-17, 30) << QStringLiteral("-17:30");
}

void StatusTest::pointerLabelFollowsThePointer() {
    QFETCH(QPoint, at);
    QFETCH(QString, numbers);
    ShownForm shown;
    // The point is in content coordinates; mapToGlobal turns it into the screen position the
    // cursor needs.
    QCursor::setPos(shown.form->content()->mapToGlobal(at));
    // The expected text is the fixed caption, the numbers and eleven trailing spaces; QTRY_COMPARE
    // waits because the label changes only after the pointer event.
    QTRY_COMPARE(shown.form->Label5->text(),
                 U(u8"鼠标位置 ：") + numbers + QString(11, QLatin1Char(' ')));
}

void StatusTest::linkLabelsLightUpUnderThePointer() {
    ShownForm shown;
    TForm1& f = *shown.form;
    ExpectLit(f.Label9, false);
    ExpectLit(f.Label10, false);
    // The offscreen platform turns a pointer move into window enter, leave and move events.
    auto pointAt = [](QWidget* widget) { QCursor::setPos(widget->mapToGlobal(QPoint(3, 3))); };
    pointAt(f.Label9);
    // Waiting for the underline shows the enter has been handled before the other traits are
    // checked.
    QTRY_VERIFY(f.Label9->font().underline());
    ExpectLit(f.Label9, true);
    ExpectLit(f.Label10, false);
    pointAt(f.Label10); // directly onto the other
    QTRY_VERIFY(f.Label10->font().underline());
    ExpectLit(f.Label9, false);
    ExpectLit(f.Label10, true);
    // Moving onto Button1 leaves both labels, so Label10 must go dark again.
    pointAt(f.Button1);
    QTRY_VERIFY(!f.Label10->font().underline());
    ExpectLit(f.Label10, false);
}

void StatusTest::linkClicksOpenTheWebPage() {
    ShownForm shown;
    QTest::mouseClick(shown.form->Label9, Qt::LeftButton, {}, QPoint(3, 3));
    // Both labels open the same page, so two clicks record it twice.
    QTest::mouseClick(shown.form->Label10, Qt::LeftButton, {}, QPoint(3, 20));
    QCOMPARE(shown.dialogs.openedAddresses,
             (QStringList{QStringLiteral("http://www.msd.example/"),
                          QStringLiteral("http://www.msd.example/")}));
}

void StatusTest::doubleClickOnALinkOpensThePageOnce_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("Label9") << QStringLiteral("Label9");
    QTest::newRow("Label10") << QStringLiteral("Label10");
}

void StatusTest::doubleClickOnALinkOpensThePageOnce() {
    QFETCH(QString, label);
    ShownForm shown;
    TForm1& f = *shown.form;
    QWidget* link = f.findChild<QWidget*>(label);
    QVERIFY(link);
    // The double click goes through the window handle, as a real one would, so the point is given
    // in window coordinates.
    const QPoint at = link->mapTo(&f, QPoint(3, 3));
    // The whole double click must open the page only once.
    QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(shown.dialogs.openedAddresses, QStringList{QStringLiteral("http://www.msd.example/")});
    // A later single click is a click again.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(shown.dialogs.openedAddresses.size(), qsizetype(2));
}

void StatusTest::updateNotes() {
    ShownForm shown;
    // Button10 must show exactly the update notes as one message and no error.
    QTest::mouseClick(shown.form->Button10, Qt::LeftButton);
    QCOMPARE(shown.dialogs.messages,
             QStringList{U(u8"欢迎使用此软件. 更新内容: 1.添加移除图片功能 2. "
                           u8"自动生成游戏界面代码，保存后可利用WTK打包生成界面 "
                           u8"3.修复图片X移动范围BUG ")});
    QVERIFY(shown.dialogs.errorMessages.isEmpty());
}

QTEST_MAIN(StatusTest)
#include "status_test.moc"

/*
 * Drives the designer window through a drag and drop of files, the import-many action, Ctrl-arrow
 * nudges and a focused text box, then checks the placed images, sliders, labels and recorded
 * dialog messages. Each test builds its own Session, which holds the form, a temporary folder and
 * a recorder that scripts and logs dialogs. Pictures come either from Session::import or from
 * files written into the folder and handed to a dialog answer. Summary flattens the whole layout
 * into one string, so a single comparison covers every image's hint, position and size in layout
 * order.
 */
#include "ui_test_support.h"

#include "app_font.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

namespace {

// Gives one "hint@left,top:widthxheight" entry per image in layout order, joined by spaces; for
// example, an image with hint "first" at (0, 0) sized 5 by 5 reads "first@0,0:5x5".
QString Summary(const TForm1& f) {
    QStringList parts;
    for (const auto& image : f.layout().images())
        parts << QStringLiteral("%1@%2,%3:%4x%5")
                     .arg(QString::fromStdString(image->Hint()))
                     .arg(image->Left())
                     .arg(image->Top())
                     .arg(image->Width())
                     .arg(image->Height());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void dropImportsEachFileAtTheDropPoint();
    void importManyTakesTheListedOrder();
    void nudgesMoveExactly_data();
    void nudgesMoveExactly();
    void textBoxKeepsCtrlArrows();
};

// Drops three files on a layout that already holds one picture: a readable 10x8 PNG, a file that
// is not a picture and a readable 3x4 BMP. Every file, the unreadable one included, is placed at
// the drop point, and the last one ends up selected.
void PlacementTest::dropImportsEachFileAtTheDropPoint() {
    Session s;
    s.import({5, 5}, "first.png");
    // broken.png holds plain text, so it must become a 0x0 placeholder rather than being skipped.
    const QList<QUrl> files{QUrl::fromLocalFile(WriteFile(s.dir, QStringLiteral("a.png"),
                                                          PictureBytes("png", {10, 8}, Qt::red))),
                            QUrl::fromLocalFile(WriteFile(s.dir, QStringLiteral("broken.png"),
                                                          QByteArray("no picture"))),
                            QUrl::fromLocalFile(WriteFile(s.dir, QStringLiteral("c.bmp"),
                                                          PictureBytes("bmp", {3, 4}, Qt::blue)))};
    QMimeData data;
    data.setUrls(files);
    // The drop point in the content: (123, 45).
    const QPoint at = s.f.content()->mapTo(&s.f, QPoint(123, 45));
    // The enter and move events are each checked as accepted before the drop is sent, because a
    // drag that is refused earlier never reaches the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.f, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.f, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.f, &drop);

    // QTRY_COMPARE polls, so the test still passes if the import finishes after sendEvent returns.
    QTRY_COMPARE(Summary(s.f),
                 QStringLiteral("first@0,0:5x5 a@123,45:10x8 broken@123,45:0x0 c@123,45:3x4"));
    // One message for the drop, naming the file.
    QCOMPARE(s.shown.dialogs.messages,
             QStringList{U(u8"不可识别的图片：\n") + s.dir.filePath(QStringLiteral("broken.png"))});
    // The fourth image in the layout carries tag 3.
    QCOMPARE(s.f.layout().images().back()->Tag(), 3);
    QCOMPARE(s.f.layout().selectedImage(), s.f.layout().images().back().get());
    // The two position sliders follow the selected image, here the last dropped file at (123, 45).
    QCOMPARE(s.f.ScrollBar3->value(), 123);
    QCOMPARE(s.f.ScrollBar4->value(), 45);
    QCOMPARE(s.f.controlOf(s.f.layout().images().back().get())->pos(), QPoint(123, 45));
}

// The multi-select answer is a newline-separated list of paths. Images are added in the listed
// order, even when a path repeats, and the repeated b gets a hint different from the first b.
void PlacementTest::importManyTakesTheListedOrder() {
    Session s;
    const QString b =
        WriteFile(s.dir, QStringLiteral("b.png"), PictureBytes("png", {2, 2}, Qt::red));
    const QString a =
        WriteFile(s.dir, QStringLiteral("a.png"), PictureBytes("png", {3, 3}, Qt::red));
    s.shown.dialogs.answer(b + QLatin1Char('\n') + a + QLatin1Char('\n') + b);
    s.f.importPicturesAction->trigger();
    QCOMPARE(Summary(s.f), QStringLiteral("b@0,0:2x2 a@0,0:3x3 b_Tolvenar2@0,0:2x2"));
    // Two readable files give no message at all.
    QCOMPARE(s.shown.dialogs.messages, QStringList());
    // Files that cannot be read: one message that names each.
    const QString x = WriteFile(s.dir, QStringLiteral("x.png"), QByteArray("not a picture"));
    const QString y = WriteFile(s.dir, QStringLiteral("y.gif"), QByteArray("GIF89a"));
    // Only x and y fail, so the single message lists them one per line in the order given, and a,
    // which reads, is not named.
    s.shown.dialogs.answer(x + QLatin1Char('\n') + a + QLatin1Char('\n') + y);
    s.f.importPicturesAction->trigger();
    QCOMPARE(s.shown.dialogs.messages,
             QStringList{U(u8"不可识别的图片：\n") + x + QLatin1Char('\n') + y});
    QVERIFY(s.shown.dialogs.filters.last().startsWith(U(u8"所有图片|")));
    // 导入图片 keeps its own dialog and filter.
    Import(s.shown, a);
    QCOMPARE(s.shown.dialogs.filters.last(),
             QStringLiteral("*.png|*.png|*.jpg|*.jpg|*.gif|*.gif|*.bmp|*.bmp"));
}

// The image starts at (30, 5). Ctrl moves it by 1 and Ctrl+Shift by 10. The last row shows that a
// nudge may take y to -5 even though the slider cannot show values below 0.
void PlacementTest::nudgesMoveExactly_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("ctrl+right") << int(Qt::Key_Right) << false << QPoint(31, 5);
    QTest::newRow("ctrl+left") << int(Qt::Key_Left) << false << QPoint(29, 5);
    QTest::newRow("ctrl+up") << int(Qt::Key_Up) << false << QPoint(30, 4);
    QTest::newRow("ctrl+down") << int(Qt::Key_Down) << false << QPoint(30, 6);
    QTest::newRow("ctrl+shift+right") << int(Qt::Key_Right) << true << QPoint(40, 5);
    QTest::newRow("ctrl+shift+up, past the slider's 0")
        << int(Qt::Key_Up) << true << QPoint(30, -5);
}

// Places two images and moves each one through the sliders. It then sends one Ctrl or Ctrl+Shift
// arrow key and checks that only the selected image moved, that its control, the X and Y labels
// and the x slider all show the new position, and that the other image stayed at (70, 80).
void PlacementTest::nudgesMoveExactly() {
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, position);
    Session s;
    PlacedImage& other = s.import({9, 9}, "other.png");
    // Setting the sliders moves the image that is selected at that moment, here other, to (70,
    // 80).
    s.f.ScrollBar3->setValue(70);
    s.f.ScrollBar4->setValue(80);
    PlacedImage& image = s.import({10, 10});
    s.f.ScrollBar3->setValue(30);
    s.f.ScrollBar4->setValue(5);
    // Focus goes to a button so that no text box takes the arrow key.
    s.f.Button1->setFocus();
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ControlModifier | Qt::ShiftModifier
                                                  : Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::keyClick(s.f.windowHandle(), Qt::Key(key), modifiers);
    QCOMPARE(QPoint(image.Left(), image.Top()), position);
    QCOMPARE(s.f.controlOf(&image)->pos(), position);
    QCOMPARE(QPoint(other.Left(), other.Top()), QPoint(70, 80));
    QCOMPARE(s.f.Label3->text(), QStringLiteral("X %1   ").arg(position.x()));
    QCOMPARE(s.f.Label4->text(), QStringLiteral("Y %1   ").arg(position.y()));
    // The slider is compared with the x value clamped at zero, the lowest value it can hold.
    QCOMPARE(s.f.ScrollBar3->value(), std::max(0, position.x()));
}

// When the line edit has focus, Ctrl+Left must reach the text and move the cursor from 7 to 4, the
// start of "two". Ctrl+Shift+Down must leave the image at (0, 0) instead of nudging it.
void PlacementTest::textBoxKeepsCtrlArrows() {
    Session s;
    PlacedImage& image = s.import({10, 10});
    s.f.Edit1->setText(QStringLiteral("one two"));
    s.f.activateWindow();
    s.f.Edit1->setFocus();
    // Window activation and focus arrive asynchronously, so the test waits for focus before
    // sending keys.
    QTRY_VERIFY(s.f.Edit1->hasFocus());
    s.f.Edit1->setCursorPosition(7);
    QTest::keyClick(s.f.windowHandle(), Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(s.f.Edit1->cursorPosition(), 4); // one word back
    QTest::keyClick(s.f.windowHandle(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QPoint(image.Left(), image.Top()), QPoint(0, 0));
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"

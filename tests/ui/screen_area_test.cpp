/*
 * Checks the screen area drawn on the form. It covers the area's size as the width and height
 * sliders and Button1 set it, the labels that report the size, the bitmap's red frame and white
 * fill, the text lines drawn over its top left, and what a width of zero leaves showing. Each test
 * shows a form, changes the size, grabs the content with GrabContent and compares single pixels
 * against expected colours.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "screen_image.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// A pixel counts as dark only with all three channels under 128, so neither the white fill nor the
// red frame, whose red channel is 255, counts as text.
bool IsDark(QRgb pixel) {
    return qRed(pixel) < 128 && qGreen(pixel) < 128 && qBlue(pixel) < 128;
}

// Whether any text is drawn in the band of a text line, inside the frame.
bool HasTextAt(const QImage& shot, int y, int width) {
    for (int row = y; row < y + 12 && row < shot.height(); ++row)
        for (int x = 0; x < std::min(width, 120); ++x)
            if (IsDark(shot.pixel(x, row)))
                return true;
    return false;
}

} // namespace

class ScreenAreaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void sizeChanges_data();
    void sizeChanges();
    void frameIsRedAroundAWhiteFill();
    void textBackgroundCoversTheLeftEdge();
    void zeroSizeHidesTheAreaButNotThePictures();
};

// At start-up the area is 800x600 while the labels read 240 and 320. Moving one slider sets that
// side, takes 240x320 for the other, and rewrites only its own label. Texts stay after the width
// slider but are gone after the height slider or Button1.
void ScreenAreaTest::sizeChanges_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("texts");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    const QString start1 = U(u8"屏幕宽  240  pixels ");
    const QString start2 = U(u8"屏幕高  320  pixels ");
    QTest::newRow("start-up") << QString() << QSize(800, 600) << true << start1 << start2;
    QTest::newRow("width slider to 176") << QStringLiteral("width176") << QSize(176, 320) << true
                                         << U(u8"屏幕宽度 176 pixels ") << start2;
    QTest::newRow("height slider to 400") << QStringLiteral("height400") << QSize(240, 400) << false
                                          << start1 << U(u8"屏幕高度 400 pixels ");
    QTest::newRow("confirm button")
        << QStringLiteral("button1") << QSize(240, 320) << false << start1 << start2;
}

void ScreenAreaTest::sizeChanges() {
    QFETCH(QString, action);
    QFETCH(QSize, screen);
    QFETCH(bool, texts);
    QFETCH(QString, label1);
    QFETCH(QString, label2);
    ShownForm shown;
    TForm1& f = *shown.form;
    if (action == QLatin1String("width176"))
        f.ScrollBar1->setValue(176);
    else if (action == QLatin1String("height400"))
        f.ScrollBar2->setValue(400);
    else if (action == QLatin1String("button1"))
        QTest::mouseClick(f.Button1, Qt::LeftButton);

    QCOMPARE(QSize(f.layout().screenWidth(), f.layout().screenHeight()), screen);
    QCOMPARE(f.screenImg->size(), screen);
    QCOMPARE(f.Label1->text(), label1);
    QCOMPARE(f.Label2->text(), label2);

    const QImage shot = GrabContent(f, QRect(QPoint(0, 0), screen));
    // The red frame on the right and bottom edges; white inside.
    QCOMPARE(shot.pixel(screen.width() - 1, screen.height() / 2 + 50), kRed);
    QCOMPARE(shot.pixel(screen.width() - 2, screen.height() / 2 + 50), kRed);
    QCOMPARE(shot.pixel(screen.width() / 2, screen.height() - 1), kRed);
    QCOMPARE(shot.pixel(screen.width() / 2, screen.height() / 2 + 50), kWhite);
    QCOMPARE(HasTextAt(shot, 40, screen.width()), texts);
    QCOMPARE(HasTextAt(shot, 60, screen.width()), texts);
    QCOMPARE(HasTextAt(shot, 80, screen.width()), texts);
}

void ScreenAreaTest::frameIsRedAroundAWhiteFill() {
    ShownForm shown;
    TForm1& f = *shown.form;
    f.ScrollBar2->setValue(400); // no texts over the frame
    // One pixel wider and taller than the 240x400 area, so column 240 falls outside it.
    const QImage shot = GrabContent(f, QRect(0, 0, 241, 401));
    // The frame is two pixels thick on every side, and the third pixel in is white.
    for (int y : {0, 1})
        QCOMPARE(shot.pixel(120, y), kRed);
    QCOMPARE(shot.pixel(120, 2), kWhite);
    for (int x : {0, 1, 238, 239})
        QCOMPARE(shot.pixel(x, 200), kRed);
    QCOMPARE(shot.pixel(2, 200), kWhite);
    QCOMPARE(shot.pixel(237, 200), kWhite);
    for (int y : {398, 399})
        QCOMPARE(shot.pixel(120, y), kRed);
    // Beyond the area lies the window, not the bitmap.
    QVERIFY(shot.pixel(240, 200) != kRed && shot.pixel(240, 200) != kWhite);
}

void ScreenAreaTest::textBackgroundCoversTheLeftEdge() {
    ShownForm shown;
    // At start-up, with texts shown, the left edge is white at row 44, inside the first text line,
    // but red at row 30, above the texts. Along the top row, x 10 is white and x 600 is red.
    const QImage shot = GrabContent(*shown.form, QRect(0, 0, 800, 600));
    // Where a line is drawn its white background lies over the frame's left edge.
    QCOMPARE(shot.pixel(0, 44), kWhite);
    QCOMPARE(shot.pixel(0, 30), kRed);
    QCOMPARE(shot.pixel(10, 0), kWhite);
    QCOMPARE(shot.pixel(600, 0), kRed);
}

// Width 0 leaves no area bitmap. The imported green 30x30 picture still shows at (10,10), while
// (60,60), outside the picture, has no white fill and (1,60) has no red frame.
void ScreenAreaTest::zeroSizeHidesTheAreaButNotThePictures() {
    Session s;
    Import(s.shown, WriteFile(s.dir, QStringLiteral("g.png"),
                              PictureBytes("png", QSize(30, 30), QColor(0, 128, 0))));
    s.f.ScrollBar1->setValue(0);
    QCOMPARE(s.f.layout().screenWidth(), 0);
    QCOMPARE(s.f.screenImg->width(), 0);
    const QImage shot = GrabContent(s.f, QRect(0, 0, 100, 100));
    QCOMPARE(shot.pixel(10, 10), qRgb(0, 128, 0));
    QVERIFY(shot.pixel(60, 60) != kWhite);
    QVERIFY(shot.pixel(1, 60) != kRed);
}

QTEST_MAIN(ScreenAreaTest)
#include "screen_area_test.moc"

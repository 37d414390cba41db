// The screen area and the snapshot drawn without any widget.
#include "app_font.h"
#include "layout_state.h"
#include "maker_settings.h"
#include "picture_store.h"
#include "screen_renderer.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

namespace {

// The frame colour and the colour inside it.
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

ShownPicture Filled(QSize size, QColor colour) {
    ShownPicture picture;
    picture.ok = true;
    picture.size = size;
    picture.still = QImage(size, QImage::Format_ARGB32);
    picture.still.fill(colour);
    return picture;
}

// True when any pixel in the area, bounds included, has a grey level under 100, which is how the
// black text is detected.
bool AnyDark(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

// Every pixel has alpha 255, and the colour changes with x and y, so any text showing through
// would change the image.
ShownPicture Opaque(QSize size, QImage::Format format) {
    ShownPicture picture;
    picture.ok = true;
    picture.size = size;
    picture.still = QImage(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.still.setPixel(x, y, qRgba(x * 3, y * 5, 90, 255));
    return picture;
}

// The screen area as it was drawn before its texts kept to a band: the frame, and over it the
// four lines, each on its white box, with nothing but the area to cut them.
QImage AreaWithUncutTexts(int width, int height) {
    // Builds the expected area by hand. Each line gets a white box as wide as the text's advance
    // and one font height tall, and is drawn with its baseline at the box's top plus the ascent.
    QImage area = ScreenRenderer::ScreenArea(width, height, false);
    QPainter painter(&area);
    const QFont font = QGuiApplication::font();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString lines[] = {QString::fromUtf8(u8"这里是手机屏幕最大尺寸，请不要超过 "),
                             QString::fromUtf8(u8"手机屏幕最大宽度 ") + QString::number(width) +
                                 QStringLiteral(" pixels "),
                             QString::fromUtf8(u8"手机屏幕最大高度 ") + QString::number(height) +
                                 QStringLiteral(" pixels "),
                             QString::fromUtf8(u8"由") + QLatin1String(maker::kWebAddress) +
                                 QString::fromUtf8(u8"制作")};
    // The line tops are 0, 40, 60 and 80, the same rows that textsAreDrawnOnlyWhenAsked checks.
    const int tops[] = {0, 40, 60, 80};
    for (int i = 0; i < 4; ++i) {
        painter.fillRect(QRect(0, tops[i], metrics.horizontalAdvance(lines[i]), metrics.height()),
                         Qt::white);
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(QPoint(0, tops[i] + metrics.ascent()), lines[i]);
    }
    return area;
}

// The threads this process runs now.
int Threads() {
    // Each entry of /proc/self/task is one thread of this process.
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

class ScreenRendererTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    // First: a thread that an earlier test started would hide one started here.
    void straightAlphaIsBlendedOnTheCallingThreadAsQtBlendsIt();
    void frameLiesOnEveryEdge_data();
    void frameLiesOnEveryEdge();
    void textsAreDrawnOnlyWhenAsked();
    void textsAreDrawnAsBeforeTheirBand_data();
    void textsAreDrawnAsBeforeTheirBand();
    void picturesThatHideTheTextsLeaveTheSnapshotAsItWas_data();
    void picturesThatHideTheTextsLeaveTheSnapshotAsItWas();
    void picturesAreStackedBlendedAndCutAtTheEdge();
    void emptyScreenHasNoSnapshot();
};

void ScreenRendererTest::straightAlphaIsBlendedOnTheCallingThreadAsQtBlendsIt() {
    LayoutState layout;
    layout.setScreenSize(800, 600);
    PictureStore pictures;
    // Straight alpha of every level, on enough rows for Qt to share its blending out.
    ShownPicture picture;
    // Row y carries alpha y, so all 256 alpha levels appear. A width of 300 keeps the picture
    // inside the 800-wide screen when it is placed at 600.
    picture.ok = true;
    picture.size = QSize(300, 256);
    picture.still = QImage(picture.size, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 300; ++x)
            picture.still.setPixel(x, y, qRgba(x & 255, (x * 7 + y) & 255, (x ^ y) & 255, y));
    const QImage still = picture.still;
    PlacedImage& placed = layout.restoreImage("a.png", 0, "a", 600, 100, 300, 256);
    pictures.add(placed.Id(), std::move(picture));
    const QImage area = ScreenRenderer::ScreenArea(800, 600, true);

    // Equal counts before and after the snapshot show that it started no thread.
    const int before = Threads();
    const QImage shot = ScreenRenderer(layout, pictures, area).snapshot();
    QCOMPARE(Threads(), before);

    // Qt's own drawImage over a copy of the same area gives the expected image, and the two must
    // match exactly.
    QImage expected = area.copy();
    QPainter painter(&expected);
    painter.drawImage(QPoint(600, 100), still);
    painter.end();
    QCOMPARE(shot, expected);
}

void ScreenRendererTest::frameLiesOnEveryEdge_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("240x320") << QSize(240, 320);
    // Taller and wider than any screen the window is first drawn with.
    QTest::newRow("240x600") << QSize(240, 600);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("5x5") << QSize(5, 5);
}

void ScreenRendererTest::frameLiesOnEveryEdge() {
    QFETCH(QSize, screen);
    const QImage area = ScreenRenderer::ScreenArea(screen.width(), screen.height(), false);
    QCOMPARE(area.size(), screen);
    const int w = screen.width();
    const int h = screen.height();
    // Two of the pen's three pixels fall inside on every side.
    for (const int inset : {0, 1}) {
        QCOMPARE(area.pixelColor(w / 2, inset), kRed);
        QCOMPARE(area.pixelColor(w / 2, h - 1 - inset), kRed);
        QCOMPARE(area.pixelColor(inset, h / 2), kRed);
        QCOMPARE(area.pixelColor(w - 1 - inset, h / 2), kRed);
    }
    // At 5x5 the two frame pixels on each side leave only 2,2 inside, which is white. At 4 or
    // less, the frame meets in the middle.
    if (w > 4 && h > 4)
        QCOMPARE(area.pixelColor(2, 2), kWhite);
    QCOMPARE(area.pixelColor(w / 2, h / 2), w > 4 && h > 4 ? kWhite : kRed);
}

void ScreenRendererTest::textsAreDrawnOnlyWhenAsked() {
    const QImage plain = ScreenRenderer::ScreenArea(240, 320, false);
    const QImage texts = ScreenRenderer::ScreenArea(240, 320, true);
    // The lines at 0, 40, 60 and 80, black on white.
    for (const int y : {0, 40, 60, 80}) {
        // The same rows are free of dark pixels without the texts and have dark pixels with them.
        QVERIFY(!AnyDark(plain, QRect(2, y + 2, 200, 9)));
        QVERIFY(AnyDark(texts, QRect(2, y + 2, 200, 9)));
    }
    // The first line's opaque box covers the frame's top edge where it runs.
    for (int x = 2; x < 100; ++x)
        QVERIFY(texts.pixelColor(x, 0) != kRed);
    // The bottom edge is not covered by any line and stays red.
    QCOMPARE(texts.pixelColor(30, 319), kRed);
}

void ScreenRendererTest::textsAreDrawnAsBeforeTheirBand_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("240x320") << QSize(240, 320);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("176x208") << QSize(176, 208);
    // A screen smaller than the lines in either direction shows whether they are cut only at the
    // area's edge.
    QTest::newRow("shorter than the lines") << QSize(128, 86);
    QTest::newRow("narrower than the lines") << QSize(40, 320);
}

void ScreenRendererTest::textsAreDrawnAsBeforeTheirBand() {
    QFETCH(QSize, screen);
    QCOMPARE(ScreenRenderer::ScreenArea(screen.width(), screen.height(), true),
             AreaWithUncutTexts(screen.width(), screen.height()));
}

void ScreenRendererTest::picturesThatHideTheTextsLeaveTheSnapshotAsItWas_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("area");            // of the snapshot
    QTest::addColumn<QList<QRect>>("pictures"); // opaque, bottom first
    QTest::addColumn<QImage::Format>("format");
    // A pixel of the first line's ink that the pictures leave open, uncovered or at alpha 254
    // in the first picture; (-1, -1) for none.
    QTest::addColumn<QPoint>("open");
    QTest::addColumn<bool>("seeThrough");
    QTest::addColumn<bool>("hidden");
    const QRect whole(0, 0, 240, 320);
    const QPoint none(-1, -1);
    // (6,5) is a pixel of the first line's ink. "a hole over a letter" leaves that one pixel
    // uncovered.
    const QPoint ink(6, 5);
    const auto f = QImage::Format_ARGB32;
    QTest::newRow("one picture") << QSize(240, 320) << whole << QList<QRect>{{0, 0, 240, 100}}
                                 << QImage::Format_RGB32 << none << false << true;
    QTest::newRow("premultiplied") << QSize(240, 320) << whole << QList<QRect>{{-10, -10, 260, 120}}
                                   << QImage::Format_ARGB32_Premultiplied << none << false << true;
    QTest::newRow("four tiles") << QSize(240, 320) << whole
                                << QList<QRect>{{0, 0, 120, 50},
                                                {120, 0, 120, 50},
                                                {0, 50, 120, 50},
                                                {120, 50, 120, 50}}
                                << f << none << false << true;
    QTest::newRow("a hole over a letter")
        << QSize(240, 320) << whole
        << QList<QRect>{{0, 0, 240, 5}, {0, 5, 6, 1}, {7, 5, 233, 1}, {0, 6, 240, 94}} << f << ink
        << false << false;
    QTest::newRow("see-through over a letter")
        << QSize(240, 320) << whole << QList<QRect>{{0, 0, 240, 100}} << f << ink << true << false;
    QTest::newRow("see-through under an opaque one")
        << QSize(240, 320) << whole << QList<QRect>{{0, 0, 240, 100}, {0, 0, 10, 10}} << f << none
        << true << true;
    // Covering 99 rows leaves row 99 of the band open, so the texts count as not hidden.
    QTest::newRow("one row short")
        << QSize(240, 320) << whole << QList<QRect>{{0, 0, 240, 99}} << f << none << false << false;
    // The part of the band in the area is covered, the rest of the band is not.
    QTest::newRow("part of the screen")
        << QSize(240, 320) << QRect(10, 70, 100, 100) << QList<QRect>{{0, 60, 240, 40}} << f << none
        << false << true;
    // With no pictures, an area that starts at row 120 contains none of the band.
    QTest::newRow("part of the screen below the band")
        << QSize(240, 320) << QRect(0, 120, 240, 200) << QList<QRect>{} << f << none << false
        << true;
    // On a 90-row screen the band stops at the bottom edge, so a picture covering all 90 rows
    // hides it.
    QTest::newRow("screen shorter than the band")
        << QSize(176, 90) << QRect(0, 0, 176, 90) << QList<QRect>{{0, 0, 176, 90}} << f << none
        << false << true;
}

void ScreenRendererTest::picturesThatHideTheTextsLeaveTheSnapshotAsItWas() {
    QFETCH(QSize, screen);
    QFETCH(QRect, area);
    QFETCH(QList<QRect>, pictures);
    QFETCH(QImage::Format, format);
    QFETCH(QPoint, open);
    QFETCH(bool, seeThrough);
    QFETCH(bool, hidden);
    LayoutState layout;
    layout.setScreenSize(screen.width(), screen.height());
    PictureStore store;
    for (int i = 0; i < pictures.size(); ++i) {
        const QRect at = pictures[i];
        ShownPicture picture = Opaque(at.size(), format);
        // In the first picture, the open pixel (or 2,2 when there is none) is set to alpha 254. It
        // is converted to picture-local coordinates by subtracting the picture's top left.
        if (i == 0 && seeThrough)
            picture.still.setPixel((open == QPoint(-1, -1) ? QPoint(2, 2) : open) - at.topLeft(),
                                   qRgba(10, 20, 30, 254));
        PlacedImage& placed =
            layout.restoreImage("p.png", i, "p", at.x(), at.y(), at.width(), at.height());
        store.add(placed.Id(), std::move(picture));
    }
    const ScreenRenderer renderer(layout, store, true);
    // hidesTexts tells whether the opaque pictures cover the part of the text band inside the
    // area.
    QCOMPARE(renderer.hidesTexts(area), hidden);
    // Where a pixel is open, the text must show through, so drawing with and without the texts
    // differs there.
    if (open != QPoint(-1, -1))
        QVERIFY(renderer.snapshot().pixel(open) !=
                ScreenRenderer(layout, store, false).snapshot().pixel(open));
    // The same as with the texts drawn under the pictures.
    const QImage texts = ScreenRenderer::ScreenArea(screen.width(), screen.height(), true);
    // The renderer is also built from an area image with the texts already drawn. Both snapshots
    // must agree, so covered texts leave the result unchanged.
    QCOMPARE(renderer.snapshot(area), ScreenRenderer(layout, store, texts).snapshot(area));
}

void ScreenRendererTest::picturesAreStackedBlendedAndCutAtTheEdge() {
    LayoutState layout;
    layout.setScreenSize(240, 320);
    PictureStore pictures;
    // Blue runs from -5 to 14 and is cut at the top left. Red is half transparent and overlaps it
    // from 10 to 14. The green corner runs past 239 and 319.
    PlacedImage& blue = layout.restoreImage("b.png", 0, "b", -5, -5, 20, 20);
    pictures.add(blue.Id(), Filled({20, 20}, Qt::blue));
    PlacedImage& red = layout.restoreImage("r.png", 1, "r", 10, 10, 20, 20);
    pictures.add(red.Id(), Filled({20, 20}, QColor(255, 0, 0, 128)));
    PlacedImage& corner = layout.restoreImage("c.png", 2, "c", 230, 310, 40, 40);
    pictures.add(corner.Id(), Filled({40, 40}, Qt::green));
    const ScreenRenderer renderer(layout, pictures, false);
    const QImage shot = renderer.snapshot();
    QCOMPARE(shot.size(), QSize(240, 320));
    // The snapshot has no alpha channel.
    QCOMPARE(shot.format(), QImage::Format_RGB32);
    QCOMPARE(shot.pixelColor(0, 0), QColor(0, 0, 255)); // over the frame
    QCOMPARE(shot.pixelColor(239, 319), QColor(0, 255, 0));
    // The half see-through red over the blue and over the white.
    const QColor overBlue = shot.pixelColor(12, 12);
    // Red at alpha 128 over blue gives about 128 red and 255×127/255, about 127, blue.
    QVERIFY(qAbs(overBlue.red() - 128) <= 1 && qAbs(overBlue.blue() - 127) <= 1);
    const QColor overWhite = shot.pixelColor(25, 25);
    // Over white, red stays 255 and green falls to about 127.
    QVERIFY(overWhite.red() == 255 && qAbs(overWhite.green() - 127) <= 1);
    // A part of the screen is that part of the whole.
    const QImage part = renderer.snapshot(QRect(5, 5, 30, 30));
    QCOMPARE(part, shot.copy(5, 5, 30, 30));
    // Moving a picture off the screen leaves the screen area as it is.
    layout.moveImage(corner, 240, 320);
    QCOMPARE(renderer.snapshot().pixelColor(239, 319), kRed);
}

void ScreenRendererTest::emptyScreenHasNoSnapshot() {
    LayoutState layout;
    PictureStore pictures;
    // A zero width or zero height gives a null snapshot and a null screen area.
    for (const QSize size : {QSize(0, 320), QSize(240, 0)}) {
        layout.setScreenSize(size.width(), size.height());
        QVERIFY(ScreenRenderer(layout, pictures, true).snapshot().isNull());
        QVERIFY(ScreenRenderer::ScreenArea(size.width(), size.height(), true).isNull());
    }
}

QTEST_MAIN(ScreenRendererTest)
#include "screen_renderer_test.moc"

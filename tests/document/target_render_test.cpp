// A layout drawn on a target's screen, and the sheet of every target for a build report.
#include "app_font.h"
#include "layout_state.h"
#include "picture_store.h"
#include "project_document.h"
#include "target_render.h"
#include "target_sheet.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

namespace {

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

PlacedImage& Add(LayoutState& layout, PictureStore& pictures, const char* name, QRect box,
                 QColor colour) {
    PlacedImage& image = layout.restoreImage(std::string(name) + ".png", 0, name, box.x(), box.y(),
                                             box.width(), box.height());
    pictures.add(image.Id(), Filled(box.size(), colour));
    return image;
}

ProjectTarget Target(const char* id, int width, int height) {
    ProjectTarget target;
    target.id = id;
    target.width = width;
    target.height = height;
    return target;
}

int CountOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

bool AnyNotWhite(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != kWhite)
                return true;
    return false;
}

// On a 100x80 target, as the design screen: blue inside, green partly off the right edge
// (10x10 of it on the screen, at 90,30), grey wholly off, a checkered picture inside.
struct Scene {
    LayoutState layout;
    PictureStore pictures;
    ProjectTarget target = Target("T", 100, 80);

    Scene() {
        layout.setScreenSize(100, 80);
        Add(layout, pictures, "blue", {10, 10, 20, 20}, Qt::blue);
        Add(layout, pictures, "green", {90, 30, 20, 10}, Qt::green);
        Add(layout, pictures, "grey", {150, 10, 5, 5}, Qt::gray);
        PlacedImage& checks = layout.restoreImage("c.png", 0, "c", 40, 50, 2, 2);
        ShownPicture checkered = Filled({2, 2}, Qt::black);
        checkered.still.setPixelColor(1, 0, Qt::yellow);
        checkered.still.setPixelColor(0, 1, Qt::cyan);
        pictures.add(checks.Id(), std::move(checkered));
    }
};

} // namespace

class TargetRenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void offScreenPictures_data();
    void offScreenPictures();
    void picturesStandAtTheirPlacesOnTheTarget();
    void offScreenPicturesAreOutlinedWhereTheyShow();
    void zoomDoublesEachPixelAndKeepsTheOutlineThin();
    void sheetHasATileForEachTargetAndScreen_data();
    void sheetHasATileForEachTargetAndScreen();
    void aRowWiderThanAPageGoesOnUnderIt();
    void aTargetDrawsTheFileItGivesAPicture();
};

void TargetRenderTest::offScreenPictures_data() {
    QTest::addColumn<QPoint>("at"); // on the 100x80 target
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("off");
    QTest::newRow("inside") << QPoint(10, 10) << QSize(20, 20) << false;
    QTest::newRow("on the far edges") << QPoint(80, 60) << QSize(20, 20) << false;
    QTest::newRow("the whole screen") << QPoint(0, 0) << QSize(100, 80) << false;
    QTest::newRow("one pixel past the right") << QPoint(81, 0) << QSize(20, 20) << true;
    QTest::newRow("one pixel past the bottom") << QPoint(0, 61) << QSize(20, 20) << true;
    QTest::newRow("one pixel past the left") << QPoint(-1, 0) << QSize(20, 20) << true;
    QTest::newRow("one pixel past the top") << QPoint(0, -1) << QSize(20, 20) << true;
    QTest::newRow("wholly off") << QPoint(200, 200) << QSize(10, 10) << true;
    QTest::newRow("larger than the screen") << QPoint(-10, -10) << QSize(300, 300) << true;
    QTest::newRow("far off, not wrapping") << QPoint(2147483640, 0) << QSize(20, 10) << true;
    QTest::newRow("0x0 inside") << QPoint(50, 40) << QSize(0, 0) << false;
    QTest::newRow("0x0 on the far corner") << QPoint(100, 80) << QSize(0, 0) << false;
    QTest::newRow("0x0 past the right") << QPoint(101, 0) << QSize(0, 0) << true;
    QTest::newRow("0x0 past the top") << QPoint(5, -1) << QSize(0, 0) << true;
}

void TargetRenderTest::offScreenPictures() {
    QFETCH(QPoint, at);
    QFETCH(QSize, size);
    QFETCH(bool, off);
    LayoutState layout;
    layout.setScreenSize(100, 80);
    // Between two pictures inside, so that the index is the picture's own.
    layout.restoreImage("a.png", 0, "a", 0, 0, 5, 5);
    layout.restoreImage("b.png", 1, "b", at.x(), at.y(), size.width(), size.height());
    layout.restoreImage("c.png", 2, "c", 95, 75, 5, 5);
    const TargetPlacement placement = PlaceLayoutOnTarget(layout, Target("T", 100, 80));
    QCOMPARE(placement.places.size(), std::size_t(3));
    QCOMPARE(placement.places[1], (PicturePlace{at.x(), at.y()}));
    QCOMPARE(placement.offScreen, off ? std::vector<std::size_t>{1} : std::vector<std::size_t>{});
}

void TargetRenderTest::picturesStandAtTheirPlacesOnTheTarget() {
    // A 240x320 design on a 100x80 target: one picture held to the right, one given its own
    // place there, one held to the start.
    LayoutState layout;
    PictureStore pictures;
    layout.setScreenSize(240, 320);
    PlacedImage& right = Add(layout, pictures, "right", {230, 0, 10, 10}, Qt::blue);
    layout.setPlacing(right, {{Anchor::End, Anchor::Start}, {}});
    PlacedImage& own = Add(layout, pictures, "own", {0, 0, 4, 4}, Qt::green);
    layout.setPlacing(own, {{}, {{"T", PicturePlace{5, 50}}}});
    Add(layout, pictures, "start", {60, 70, 3, 3}, Qt::magenta);
    const ProjectTarget target = Target("T", 100, 80);
    const TargetPlacement placement = PlaceLayoutOnTarget(layout, target);
    // By hand: 100 - (240 - 230) = 90.
    const std::vector<PicturePlace> places{{90, 0}, {5, 50}, {60, 70}};
    QCOMPARE(placement.places, places);
    QVERIFY(placement.offScreen.empty());
    const QImage shown = RenderTarget(layout, pictures, target, placement, 1);
    QCOMPARE(shown.size(), QSize(100, 80));
    QCOMPARE(shown.pixelColor(90, 0), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(99, 9), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(89, 5), kWhite);
    QCOMPARE(shown.pixelColor(5, 50), QColor(Qt::green));
    QCOMPARE(shown.pixelColor(8, 53), QColor(Qt::green));
    QCOMPARE(shown.pixelColor(0, 0), kWhite); // not at its design place
    QCOMPARE(shown.pixelColor(62, 72), QColor(Qt::magenta));
    // No frame and no outline: nothing is off the screen.
    QCOMPARE(CountOf(shown, kRed), 0);
}

void TargetRenderTest::offScreenPicturesAreOutlinedWhereTheyShow() {
    Scene s;
    const TargetPlacement placement = PlaceLayoutOnTarget(s.layout, s.target);
    QCOMPARE(placement.offScreen, (std::vector<std::size_t>{1, 2}));
    const QImage shown = RenderTarget(s.layout, s.pictures, s.target, placement, 1);
    QCOMPARE(shown.size(), QSize(100, 80));
    // Green's part on the screen, 90..99 x 30..39, is outlined on its edge pixels only.
    for (const QPoint edge : {QPoint(90, 30), QPoint(99, 30), QPoint(90, 39), QPoint(99, 39),
                              QPoint(95, 30), QPoint(90, 35), QPoint(99, 35), QPoint(95, 39)})
        QCOMPARE(shown.pixelColor(edge), kRed);
    QCOMPARE(shown.pixelColor(95, 35), QColor(Qt::green));
    QCOMPARE(shown.pixelColor(91, 31), QColor(Qt::green));
    // That outline is all the red there is: 4 * 10 - 4 pixels; the blue inside has none.
    QCOMPARE(CountOf(shown, kRed), 36);
    QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(29, 29), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(30, 30), kWhite);
}

void TargetRenderTest::zoomDoublesEachPixelAndKeepsTheOutlineThin() {
    Scene s;
    const TargetPlacement placement = PlaceLayoutOnTarget(s.layout, s.target);
    const QImage one = RenderTarget(s.layout, s.pictures, s.target, placement, 1);
    const QImage two = RenderTarget(s.layout, s.pictures, s.target, placement, 2);
    QCOMPARE(two.size(), QSize(200, 160));
    // Every pixel outside green's outlined part is a 2x2 square of the 1x pixel.
    const QRect outlined(180, 60, 20, 20);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x)
            if (!outlined.contains(x, y) && two.pixelColor(x, y) != one.pixelColor(x / 2, y / 2))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    // The checkered picture at 40,50: each of its pixels a square.
    QCOMPARE(two.pixelColor(81, 100), QColor(Qt::black));
    QCOMPARE(two.pixelColor(82, 100), QColor(Qt::yellow));
    QCOMPARE(two.pixelColor(83, 101), QColor(Qt::yellow));
    QCOMPARE(two.pixelColor(80, 102), QColor(Qt::cyan));
    // The outline stays one pixel of the enlarged image wide: 4 * 20 - 4 red pixels.
    QCOMPARE(two.pixelColor(180, 70), kRed);
    QCOMPARE(two.pixelColor(181, 70), QColor(Qt::green));
    QCOMPARE(two.pixelColor(199, 79), kRed);
    QCOMPARE(two.pixelColor(198, 78), QColor(Qt::green));
    QCOMPARE(CountOf(two, kRed), 76);
}

void TargetRenderTest::sheetHasATileForEachTargetAndScreen_data() {
    QTest::addColumn<bool>("both");
    QTest::newRow("two screens") << true;
    QTest::newRow("one screen") << false;
}

void TargetRenderTest::sheetHasATileForEachTargetAndScreen() {
    QFETCH(bool, both);
    // Designed at 240x320; every anchor at the start, so places stay as designed.
    LayoutState menu;
    PictureStore menuPictures;
    menu.setScreenSize(240, 320);
    Add(menu, menuPictures, "bg", {0, 0, 10, 10}, Qt::blue);
    // Off the small screen only: 120 + 20 > 128, but not past 176 or 208.
    Add(menu, menuPictures, "logo", {120, 100, 20, 10}, Qt::green);
    LayoutState play;
    PictureStore playPictures;
    play.setScreenSize(240, 320);
    Add(play, playPictures, "dot", {5, 5, 4, 4}, Qt::yellow);
    const std::vector<ProjectTarget> targets{
        Target("Nokia/6230i", 208, 208), Target("Sony/K700", 176, 220), Target("Small", 128, 160)};
    std::vector<SheetScreen> screens{{QStringLiteral("menu"), &menu, &menuPictures}};
    if (both)
        screens.push_back({QStringLiteral("play"), &play, &playPictures});
    const QImage sheet = RenderTargetSheet(screens, targets);

    const QFontMetrics metrics(QGuiApplication::font());
    const int line = metrics.height();
    // Columns as wide as their targets: each caption is narrower.
    for (const char* caption : {"Nokia/6230i  208×208", "Sony/K700  176×220", "Small  128×160"})
        QVERIFY(metrics.horizontalAdvance(QString::fromUtf8(caption)) < 128);
    const int columnX[] = {8, 8 + 208 + 16, 8 + 208 + 16 + 176 + 16};
    // A row: its name when there are two, the tallest tile (220), the captions, and menu's one
    // line of off-screen names.
    const int label = both ? line + 4 : 0;
    const int menuRow = label + 220 + 4 + 2 * line;
    const int playRow = label + 220 + 4 + line;
    QCOMPARE(sheet.size(),
             QSize(8 + 208 + 16 + 176 + 16 + 128 + 8, 8 + menuRow + (both ? 16 + playRow : 0) + 8));

    const int menuTop = 8 + label;
    QCOMPARE(sheet.pixelColor(columnX[1], menuTop), QColor(Qt::blue));
    QCOMPARE(sheet.pixelColor(columnX[1] + 9, menuTop + 9), QColor(Qt::blue));
    QCOMPARE(sheet.pixelColor(columnX[1] + 10, menuTop + 10), kWhite);
    QCOMPARE(sheet.pixelColor(columnX[0] + 120, menuTop + 100), QColor(Qt::green));
    QCOMPARE(sheet.pixelColor(columnX[0] + 139, menuTop + 109), QColor(Qt::green));
    // logo shows on the small tile from 120 to 127 only, outlined as off its screen.
    QCOMPARE(sheet.pixelColor(columnX[2] + 127, menuTop + 105), kRed);
    QCOMPARE(sheet.pixelColor(columnX[2] + 126, menuTop + 105), QColor(Qt::green));
    QCOMPARE(sheet.pixelColor(columnX[2] + 128, menuTop + 105), QColor(160, 160, 160));

    // Under each tile its caption; the off-screen line only under the small one.
    const int captionY = menuTop + 220 + 4;
    const int widths[] = {208, 176, 128};
    for (int t = 0; t < 3; ++t) {
        QVERIFY(AnyNotWhite(sheet, QRect(columnX[t], captionY, widths[t], line)));
        QCOMPARE(AnyNotWhite(sheet, QRect(columnX[t], captionY + line, widths[t], line)), t == 2);
    }
    // With one row, its tiles start at the margin (menuTop): it has no name.
    if (!both)
        return;
    QVERIFY(AnyNotWhite(sheet, QRect(8, 8, 100, line)));
    const int playTop = 8 + menuRow + 16 + label;
    QVERIFY(AnyNotWhite(sheet, QRect(8, playTop - label, 100, line)));
    QCOMPARE(sheet.pixelColor(columnX[2] + 5, playTop + 5), QColor(Qt::yellow));
    QCOMPARE(sheet.pixelColor(columnX[2] + 4, playTop + 4), kWhite);
    for (int t = 0; t < 3; ++t)
        QVERIFY(AnyNotWhite(sheet, QRect(columnX[t], playTop + 224, widths[t], line)));
}

// 40 tiles of 240 do not fit 8,192 pixels: 32 across (8 + 32 * 240 + 31 * 16 + 8 = 8,192),
// the other 8 under them.
void TargetRenderTest::aRowWiderThanAPageGoesOnUnderIt() {
    LayoutState menu;
    PictureStore pictures;
    menu.setScreenSize(240, 320);
    Add(menu, pictures, "bg", {0, 0, 10, 10}, Qt::blue);
    std::vector<ProjectTarget> targets;
    for (int t = 0; t < 40; ++t)
        targets.push_back(Target(t < 39 ? "T" : "Last", 240, 320));
    const std::vector<SheetScreen> screens{{QStringLiteral("menu"), &menu, &pictures}};
    const TargetSheet sheet(screens, targets);
    QCOMPARE(sheet.problem(), QString());
    QCOMPARE(sheet.pageCount(), 1);
    const QImage page = sheet.page(0);
    const int line = QFontMetrics(QGuiApplication::font()).height();
    const int tileLine = 320 + 4 + line;
    QCOMPARE(page.size(), QSize(8192, 8 + tileLine + 16 + tileLine + 8));
    for (const QPoint tile : {QPoint(8, 8), QPoint(8 + 31 * 256, 8), QPoint(8, 8 + tileLine + 16),
                              QPoint(8 + 7 * 256, 8 + tileLine + 16)}) {
        QCOMPARE(page.pixelColor(tile), QColor(Qt::blue));
        QCOMPARE(page.pixelColor(tile + QPoint(10, 10)), kWhite);
    }
    // Nothing right of the eighth tile of the second line.
    QVERIFY(!AnyNotWhite(page, QRect(8 + 8 * 256, 8 + tileLine + 16, 8192 - 8 - 8 * 256, 320)));
    QVERIFY(RenderTargetSheet(screens, targets) == page);
}

void TargetRenderTest::aTargetDrawsTheFileItGivesAPicture() {
    // A 100x80 blue background centred on the design screen; Small (60x40) gives it a 60x40
    // green file, Other (60x40) none, and Gone a file that could not be read.
    LayoutState layout;
    PictureStore pictures;
    layout.setScreenSize(100, 80);
    PlacedImage& bg = Add(layout, pictures, "bg", {0, 0, 100, 80}, Qt::blue);
    PicturePlacing placing;
    placing.anchors = {Anchor::Centre, Anchor::Centre};
    placing.files["Small"] = "bg_small.png";
    placing.files["Gone"] = "bg_gone.png";
    layout.setPlacing(bg, placing);
    pictures.addVariant("bg_small.png", Filled({60, 40}, Qt::green));
    pictures.addVariant("bg_gone.png", ShownPicture{});

    const ProjectTarget small = Target("Small", 60, 40);
    const TargetPlacement own = PlaceLayoutOnTarget(layout, pictures, small);
    QCOMPARE(own.places, (std::vector<PicturePlace>{{0, 0}}));
    QVERIFY(own.offScreen.empty());
    const QImage shown = RenderTarget(layout, pictures, small, own, 1);
    QCOMPARE(CountOf(shown, Qt::green), 60 * 40);

    // Without a file of its own the design's, 20 and 20 off each side and outlined.
    const ProjectTarget other = Target("Other", 60, 40);
    const TargetPlacement design = PlaceLayoutOnTarget(layout, pictures, other);
    QCOMPARE(design.places, (std::vector<PicturePlace>{{-20, -20}}));
    QCOMPARE(design.offScreen, (std::vector<std::size_t>{0}));
    const QImage designShown = RenderTarget(layout, pictures, other, design, 1);
    QCOMPARE(CountOf(designShown, Qt::green), 0);
    QCOMPARE(CountOf(designShown, kRed), 2 * 60 + 2 * 38);

    // A file that could not be read is a missing picture there: nothing drawn, a 0x0 point.
    const ProjectTarget gone = Target("Gone", 60, 40);
    const TargetPlacement missing = PlaceLayoutOnTarget(layout, pictures, gone);
    QCOMPARE(missing.places, (std::vector<PicturePlace>{{30, 20}}));
    const QImage goneShown = RenderTarget(layout, pictures, gone, missing, 1);
    QCOMPARE(CountOf(goneShown, kWhite), 60 * 40);
}

QTEST_MAIN(TargetRenderTest)
#include "target_render_test.moc"

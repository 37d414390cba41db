// The window's style draws as the platform's style does, and its icons made when first drawn
// are the style's own.
#include "deferred_icon.h"
#include "start_style.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <memory>

namespace {

// Both sides are converted to one format so QImage equality compares pixels, not storage formats.
QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Paints the icon centred on a transparent canvas of the given size, as a widget would draw it, so
// paint() is compared as well as pixmap().
QImage Painted(const QIcon& icon, QSize room, QIcon::Mode mode, QIcon::State state) {
    QImage image(room, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(), room), Qt::AlignCenter, mode, state);
    return image;
}

} // namespace

class StartStyleTest : public QObject {
    Q_OBJECT

private slots:
    void aDeferredIconIsTheStylesIcon_data();
    void aDeferredIconIsTheStylesIcon();
    void aDeferredIconIsMadeWhenFirstAsked();
    void groupBoxesAreDrawnAsFusionDraws_data();
    void groupBoxesAreDrawnAsFusionDraws();
};

void StartStyleTest::aDeferredIconIsTheStylesIcon_data() {
    QTest::addColumn<int>("pixmap");
    QTest::newRow("menu bar overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("vertical tool bar overflow") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    QTest::newRow("a dialog's icon") << int(QStyle::SP_MessageBoxWarning);
}

void StartStyleTest::aDeferredIconIsTheStylesIcon() {
    QFETCH(int, pixmap);
    // The style lives until the end of the test, longer than the deferred icon, whose factory
    // captures it by reference.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto standard = QStyle::StandardPixmap(pixmap);
    const QIcon direct = fusion->standardIcon(standard);
    const QIcon deferred = DeferredIcon([&] { return fusion->standardIcon(standard); });
    QVERIFY(!direct.isNull());
    // Asking isNull must give the same answer for the deferred icon as for the direct one.
    QCOMPARE(deferred.isNull(), direct.isNull());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            QCOMPARE(deferred.availableSizes(mode, state), direct.availableSizes(mode, state));
            // For each side the icon is checked through actualSize, through pixmap at ratios 1 and
            // 2, and through paint, so every way a widget can ask for it goes through the deferred
            // path.
            for (const int side : {6, 8, 12, 16, 20, 24, 32, 48, 64}) {
                const QSize size(side, side);
                const QString what = QStringLiteral("%1 px, mode %2, state %3")
                                         .arg(side)
                                         .arg(int(mode))
                                         .arg(int(state));
                QVERIFY2(deferred.actualSize(size, mode, state) ==
                             direct.actualSize(size, mode, state),
                         qPrintable(what));
                for (const qreal ratio : {1.0, 2.0}) {
                    const QPixmap got = deferred.pixmap(size, ratio, mode, state);
                    const QPixmap want = direct.pixmap(size, ratio, mode, state);
                    QVERIFY2(got.devicePixelRatio() == want.devicePixelRatio(), qPrintable(what));
                    QVERIFY2(Pixels(got) == Pixels(want), qPrintable(what));
                }
                // The canvas is 5 wider and 3 taller than the size asked for, so centring leaves
                // uneven margins; side 16 paints into 21x19.
                QVERIFY2(Painted(deferred, size + QSize(5, 3), mode, state) ==
                             Painted(direct, size + QSize(5, 3), mode, state),
                         qPrintable(what));
            }
        }
}

void StartStyleTest::aDeferredIconIsMadeWhenFirstAsked() {
    int made = 0;
    // The factory counts its calls, so the test can see when the icon is made.
    const QIcon icon = DeferredIcon([&made] {
        ++made;
        QPixmap red(4, 4);
        red.fill(Qt::red);
        return QIcon(red);
    });
    const QIcon copy = icon; // a button keeps a copy
    // Creating the icon and copying it must not call the factory yet.
    QCOMPARE(made, 0);
    QCOMPARE(Pixels(copy.pixmap(4, 4)).pixel(1, 1), qRgb(255, 0, 0));
    QCOMPARE(copy.actualSize(QSize(16, 16)), QSize(4, 4));
    // A pixmap and an actualSize query on the copy call the factory only once, so the icon made
    // the first time is kept.
    QCOMPARE(made, 1);
}

void StartStyleTest::groupBoxesAreDrawnAsFusionDraws_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("flat");
    // The rows cover a title and none, checkable with and without a title, and a flat box.
    QTest::newRow("titled") << QStringLiteral("微调图片坐标") << false << false;
    QTest::newRow("untitled") << QString() << false << false;
    QTest::newRow("checkable") << QStringLiteral("Grid") << true << false;
    QTest::newRow("checkable, untitled") << QString() << true << false;
    QTest::newRow("flat") << QStringLiteral("Flat") << false << true;
}

void StartStyleTest::groupBoxesAreDrawnAsFusionDraws() {
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(bool, flat);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // A second Fusion instance is given to StartStyle, so the plain style and the wrapped one draw
    // the same boxes side by side.
    StartStyle start(QStyleFactory::create(QStringLiteral("Fusion")));
    QImage drawn[2];
    QStyle* styles[2] = {fusion.get(), &start};
    for (int i = 0; i < 2; ++i) {
        QGroupBox box(title);
        box.setStyle(styles[i]);
        box.setCheckable(checkable);
        box.setFlat(flat);
        // Both boxes get the same size so their grabs can be compared pixel for pixel.
        box.resize(161, 137);
        drawn[i] = box.grab().toImage();
    }
    // The size is checked first, so a size mismatch is reported before the whole-image comparison.
    QCOMPARE(drawn[1].size(), QSize(161, 137));
    QVERIFY(drawn[1] == drawn[0]);
}

QTEST_MAIN(StartStyleTest)
#include "start_style_test.moc"

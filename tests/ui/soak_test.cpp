/*
 * Imports and removes pictures through the window ten thousand times, then checks that no picture
 * or picture widget is left and that resident memory grew by less than 4096 kB between cycle 500
 * and the end. ResidentKb reads Linux's /proc/self/statm, so the memory figure depends on that
 * file. Under AddressSanitizer the growth check is skipped, because freed memory is held back in
 * quarantine.
 */
#include "address_sanitizer.h"
#include "ui_test_support.h"

#include "app_font.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <unistd.h>

namespace {

// The allocator keeps freed memory in quarantine.
constexpr bool kSanitized = MIDP_ADDRESS_SANITIZER;

long ResidentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident page count; multiplying by the page size in kB
    // gives kB, so 5000 pages of 4096 bytes give 20000 kB. Returns -1 when the file cannot be
    // opened.
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void tenThousandImportsAndRemovals();
};

void SoakTest::tenThousandImportsAndRemovals() {
    Session s;
    const QString png = WriteFile(s.dir, QStringLiteral("sprite.png"),
                                  PictureBytes("png", {32, 32}, QColor(0, 0, 255, 128)));
    const QString gif = QStringLiteral(MIDP_UI_FIXTURES "/anim.gif");
    const QString bad = WriteFile(s.dir, QStringLiteral("bad.png"), QByteArray("not a picture"));
    const int cycles = 10000;
    long start = 0;
    for (int i = 0; i < cycles; ++i) {
        // Mostly good pictures, now and then an animation and a refused file.
        Import(s.shown, i % 50 == 7 ? gif : i % 50 == 9 ? bad : png);
        if (i % 3 == 0)
            Import(s.shown, png); // a second picture that stays a while
        QTest::mouseClick(s.f.btn_removeImg, Qt::LeftButton);
        // Once more than three pictures pile up, each pass imports one picture and removes up to
        // two, so the list drains to empty.
        if (s.f.layout().images().size() > 3) {
            while (!s.f.layout().images().empty()) {
                Import(s.shown, png);
                QTest::mouseClick(s.f.btn_removeImg, Qt::LeftButton);
                // Select and remove one of the older pictures.
                PlacedImage* oldest = s.f.layout().images().front().get();
                s.f.imgMouseDown(*oldest);
                s.f.ImgMouseUp(*oldest);
                QTest::mouseClick(s.f.btn_removeImg, Qt::LeftButton);
            }
        }
        if (i % 500 == 0)
            QCoreApplication::processEvents();
        // The baseline is taken at cycle 500, not at the start, so growth during the first 500
        // cycles is not counted.
        if (i == 500)
            start = ResidentKb();
    }
    while (!s.f.layout().images().empty()) {
        s.f.imgMouseDown(*s.f.layout().images().front());
        QTest::mouseClick(s.f.btn_removeImg, Qt::LeftButton);
    }
    QCoreApplication::processEvents();
    const long end = ResidentKb();
    QVERIFY(s.f.layout().images().empty());
    // More loads than cycles shows that the extra imports really ran.
    QVERIFY(s.f.layout().loadedCount() > cycles);
    int pictureWidgets = 0;
    for (QObject* child : s.f.content()->children())
        pictureWidgets += qobject_cast<PictureControl*>(child) ? 1 : 0;
    QCOMPARE(pictureWidgets, 0);
    qInfo("resident memory after 500 cycles: %ld kB, at the end: %ld kB", start, end);
    if (kSanitized)
        QSKIP("memory growth is not measured under AddressSanitizer; its leak check runs instead");
    QVERIFY2(end - start < 4096, qPrintable(QStringLiteral("grew by %1 kB").arg(end - start)));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"

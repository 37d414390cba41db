/*
 * Drives the window's snapshot button and checks the file it writes: the JPEG's segment order, its
 * header fields and picture size, how closely its pixels match a grab of the window with a picture
 * partly past the frame's right edge, and what happens for a zero-sized screen and a cancelled
 * save dialog. Each test queues its answer to the save dialog in the test support's dialogs before
 * clicking Button8, so the click finds it there. Compare reduces two pictures to one mean
 * per-channel difference, which decides the pixel match.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "jpeg_markers.h"

#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Returns an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mean difference of one channel over two pictures of one size. Single pixels at sharp
// colour edges differ a lot after 4:2:0 subsampling, so only the mean tells.
struct Difference {
    double mean = 0;
};

// b must be at least as large as a. Sums the absolute red, green and blue differences and divides
// by three values per pixel: two 2x1 images differing by 6 in red at one pixel give 6 / (3 * 2 *
// 1) = 1.
Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    long total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int delta : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                total += std::abs(delta);
            }
        }
    d.mean = double(total) / (3.0 * a.width() * a.height());
    return d;
}

} // namespace

class SnapshotTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void jpegHasTheScreenSizeAndTheEncoderSettings();
    void pixelsMatchTheWindowAndPicturesAreCutAtTheEdge();
    void zeroSizedScreenSavesNothingAndSaysWhy();
    void cancelWritesNothing();
};

void SnapshotTest::jpegHasTheScreenSizeAndTheEncoderSettings() {
    ShownForm shown;
    QTemporaryDir dir;
    QTest::mouseClick(shown.form->Button1, Qt::LeftButton); // 240x320
    shown.dialogs.answer(dir.filePath(QStringLiteral("shot")));
    // Button8 saves the snapshot under the answered name, with a suffix and .jpg added.
    QTest::mouseClick(shown.form->Button8, Qt::LeftButton);
    const QByteArray bytes = ReadAll(dir.filePath(U(u8"shot效果图.jpg")));
    const auto segments = ReadJpegSegments(bytes.toStdString());
    std::vector<std::uint8_t> markers;
    for (const auto& s : segments)
        markers.push_back(s.marker);
    // The segment markers must come in exactly this order, which the checks below rely on when
    // they index segments 0, 1 and 3.
    QCOMPARE(markers, (std::vector<std::uint8_t>{0xE0, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4, 0xC4, 0xC4,
                                                 0xDA, 0xD9}));
    const std::string& app0 = segments[0].payload;
    QCOMPARE(app0.substr(0, 5), std::string("JFIF\0", 5));
    QCOMPARE(int(std::uint8_t(app0[5])), 1);
    QCOMPARE(int(std::uint8_t(app0[6])), 1);
    QCOMPARE(int(std::uint8_t(app0[7])), 0);
    for (std::size_t i = 1; i < segments[1].payload.size(); ++i)
        QCOMPARE(int(std::uint8_t(segments[1].payload[i])), 1);
    const std::string& sof = segments[3].payload;
    // Two big-endian 16-bit fields of the frame header: the first must be 320 and the second 240,
    // so the height is stored before the width for the 240x320 screen.
    QCOMPARE((std::uint8_t(sof[1]) << 8) | std::uint8_t(sof[2]), 320);
    QCOMPARE((std::uint8_t(sof[3]) << 8) | std::uint8_t(sof[4]), 240);
    QCOMPARE(int(std::uint8_t(sof[7])), 0x22);
    QCOMPARE(int(std::uint8_t(sof[10])), 0x11);
    // Decoding the whole file again proves the bytes form a readable picture of the same size.
    QCOMPARE(QImage::fromData(bytes).size(), QSize(240, 320));
}

void SnapshotTest::pixelsMatchTheWindowAndPicturesAreCutAtTheEdge() {
    Session s;
    QTest::mouseClick(s.f.Button1, Qt::LeftButton);
    Import(s.shown,
           WriteFile(s.dir, QStringLiteral("blue.png"), PictureBytes("png", {40, 40}, Qt::blue)));
    // The 40-wide picture spans x 220 to 259, so only its columns 220 to 239 fall inside the
    // frame.
    s.f.ScrollBar3->setValue(220); // half outside the 240-wide frame
    s.f.ScrollBar4->setValue(100);
    s.shown.dialogs.answer(s.dir.filePath(QStringLiteral("s.jpg")));
    QTest::mouseClick(s.f.Button8, Qt::LeftButton);

    const QImage saved = QImage::fromData(ReadAll(s.dir.filePath(QStringLiteral("s.jpg.jpg"))))
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), QSize(240, 320));
    const QImage window = GrabContent(s.f, QRect(0, 0, 240, 320));
    const Difference d = Compare(saved, window);
    // A mean below 1.5 per channel allows for JPEG loss; the measured mean is printed on failure.
    QVERIFY2(d.mean < 1.5, qPrintable(QString::number(d.mean)));
    // The picture's visible half is blue up to the frame's edge.
    const QRgb inside = saved.pixel(235, 120);
    QVERIFY(qBlue(inside) > 200 && qRed(inside) < 60 && qGreen(inside) < 60);
    // At x 200, left of the picture, blue and red are both high, so the saved image shows the
    // window's light background there and not the picture.
    QVERIFY(qBlue(saved.pixel(200, 120)) > 200 && qRed(saved.pixel(200, 120)) > 200);
}

void SnapshotTest::zeroSizedScreenSavesNothingAndSaysWhy() {
    ShownForm shown;
    QTemporaryDir dir;
    // ScrollBar2 at 0 gives a zero-sized screen, so the save must be refused with exactly one
    // error message and leave the temporary folder without files.
    shown.form->ScrollBar2->setValue(0);
    shown.dialogs.answer(dir.filePath(QStringLiteral("empty")));
    QTest::mouseClick(shown.form->Button8, Qt::LeftButton);
    QCOMPARE(shown.dialogs.errorMessages.size(), 1);
    QVERIFY(shown.dialogs.errorMessages.first().startsWith(U(u8"效果图未保存")));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void SnapshotTest::cancelWritesNothing() {
    ShownForm shown;
    QTemporaryDir dir;
    // An empty answer acts as a cancelled dialog; no message follows, the form keeps no file name,
    // and the dialog was still offered only the jpg filter.
    shown.dialogs.answer(std::nullopt);
    QTest::mouseClick(shown.form->Button8, Qt::LeftButton);
    QVERIFY(shown.dialogs.messages.isEmpty());
    QVERIFY(shown.form->SaveDialog1.FileName.isEmpty());
    QCOMPARE(shown.dialogs.filters, QStringList{QStringLiteral("*.jpg")});
}

QTEST_MAIN(SnapshotTest)
#include "snapshot_test.moc"

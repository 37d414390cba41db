#include "ui_test_support.h"

#include "app_font.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kUnreadable =
    QString::fromUtf8("\xE4\xB8\x8D\xE5\x8F\xAF\xE8\xAF\x86\xE5\x88\xAB"
                      "\xE7\x9A\x84\xE5\x9B\xBE\xE7\x89\x87"); // 不可识别的图片

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(MIDP_UI_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Near(QRgb actual, QRgb expected, int tolerance = 3) {
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// A JPEG whose scan data is most of the file, so that cutting it in half spares the header.
QByteArray NoisyJpeg() {
    QImage image(64, 48, QImage::Format_RGB32);
    quint32 state = 7;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y, state >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", 95);
    return bytes;
}

// A sound JPEG whose frame header claims 60000x60000 pixels.
QByteArray HugeJpeg() {
    QByteArray bytes = NoisyJpeg();
    const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (frame >= 0)
        bytes.replace(frame + 5, 4, QByteArray("\xea\x60\xea\x60", 4));
    return bytes;
}

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class ImportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void importingTwiceStacksAndNames();
    void cancelledOrEmptyDialogChangesNothing();
    void dialogKeepsItsNameAndFilter();
    void pictureLargerThanTheScreenKeepsItsSize();
    void files_data();
    void files();
    void unreadableFileWhenNotRoot();
    void hugeDeclaredPicturesAreRefusedCheaply();
    void halfTransparentPngBlendsOverAnOpaquePicture();
    void seeThroughColoursShowWhatLiesBeneath_data();
    void seeThroughColoursShowWhatLiesBeneath();
    void laterImportPaintsOverEarlierOne();
    void picturesLieBelowEveryWindowedControl();
    void animatedGifRunsByItself();
    void jpegPixelsAreDecoded();
    void metafilesAreDrawn_data();
    void metafilesAreDrawn();
};

void ImportTest::importingTwiceStacksAndNames() {
    ShownForm shown;
    TForm1& f = *shown.form;
    QTemporaryDir dir;
    const QString bg =
        WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", QSize(12, 8), Qt::red));
    Import(shown, bg);
    Import(shown, bg);
    const auto& images = f.layout().images();
    QCOMPARE(images.size(), std::size_t(2));
    QCOMPARE(images[0]->Hint, std::string("bg"));
    QCOMPARE(images[1]->Hint, std::string("bg_Tolvenar1"));
    QCOMPARE(images[1]->Name, std::string("gameImg_1"));
    QCOMPARE(f.controlOf(images[1].get())->objectName(), QStringLiteral("gameImg_1"));
    QCOMPARE(QPoint(images[1]->Left, images[1]->Top), QPoint(0, 0));
    QCOMPARE(QSize(images[1]->Width, images[1]->Height), QSize(12, 8));
    QCOMPARE(f.controlOf(images[1].get())->geometry(), QRect(0, 0, 12, 8));
    QCOMPARE(f.layout().selectedImage, images[1].get());
    QCOMPARE(f.Label6->text(), U8(u8"已加载图片数 : 2 "));
    QCOMPARE(f.Label7->text(), U8(u8"选定的图片索引 : 1 "));
    QCOMPARE(f.Label3->text(), QStringLiteral("X 0   "));
    QCOMPARE(f.Label4->text(), QStringLiteral("Y 0   "));
    QCOMPARE(f.Edit1->text(), QStringLiteral("bg_Tolvenar1"));
    // The second lies over the first.
    const QObjectList children = f.content()->children();
    QVERIFY(children.indexOf(f.controlOf(images[0].get())) <
            children.indexOf(f.controlOf(images[1].get())));
    QVERIFY(shown.dialogs.messages.isEmpty());
}

void ImportTest::cancelledOrEmptyDialogChangesNothing() {
    ShownForm shown;
    TForm1& f = *shown.form;
    shown.dialogs.answer(std::nullopt);
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    shown.dialogs.answer(QString());
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    QCOMPARE(f.layout().loadedCount, 0);
    QVERIFY(f.layout().images().empty());
    QCOMPARE(f.Label6->text(), U8(u8"已加载图片数 :       "));
    QVERIFY(shown.dialogs.messages.isEmpty());
}

void ImportTest::dialogKeepsItsNameAndFilter() {
    ShownForm shown;
    QTemporaryDir dir;
    const QString a = WriteFile(dir, QStringLiteral("a.bmp"), PictureBytes("bmp", {3, 3}, Qt::red));
    Import(shown, a);
    shown.form->OpenDialog1.FilterIndex = 4;
    Import(shown, a);
    QCOMPARE(shown.dialogs.proposedNames, (QStringList{QString(), a}));
    QCOMPARE(shown.dialogs.filters.first(),
             QStringLiteral("*.png|*.png|*.jpg|*.jpg|*.gif|*.gif|*.bmp|*.bmp"));
    QCOMPARE(shown.form->OpenDialog1.FilterIndex, 4);
    QCOMPARE(NameFilters(shown.dialogs.filters.first()),
             (QStringList{QStringLiteral("*.png (*.png)"), QStringLiteral("*.jpg (*.jpg)"),
                          QStringLiteral("*.gif (*.gif)"), QStringLiteral("*.bmp (*.bmp)")}));
}

void ImportTest::pictureLargerThanTheScreenKeepsItsSize() {
    ShownForm shown;
    QTemporaryDir dir;
    QTest::mouseClick(shown.form->Button1, Qt::LeftButton); // 240x320
    Import(shown, WriteFile(dir, QStringLiteral("wide.png"),
                            PictureBytes("png", QSize(300, 400), Qt::blue)));
    const PlacedImage& image = *shown.form->layout().images().front();
    QCOMPARE(QSize(image.Width, image.Height), QSize(300, 400));
    QCOMPARE(GrabContent(*shown.form, QRect(290, 390, 1, 1)).pixel(0, 0), qRgb(0, 0, 255));
}

void ImportTest::files_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("uiName");
    const QByteArray png = PictureBytes("png", {5, 4}, Qt::red);
    const QByteArray jpeg = PictureBytes("jpg", {64, 48}, Qt::green);
    auto row = [](const char* title, const char* name, QByteArray bytes, bool refused, QSize size,
                  const char* uiName) {
        QTest::newRow(title) << QString::fromUtf8(name) << bytes << refused << size
                             << QString::fromUtf8(uiName);
    };
    // Accepted kinds.
    row("png", "p.png", png, false, {5, 4}, "p");
    row("upper-case extension", "P.PNG", png, false, {5, 4}, "P");
    row("jpg", "j.jpg", jpeg, false, {64, 48}, "j");
    row("jpeg not in the filter", "j.jpeg", jpeg, false, {64, 48}, "j");
    row("jpeg damaged after its header", "d.jpg", NoisyJpeg().left(NoisyJpeg().size() / 2), false,
        {64, 48}, "d");
    row("bmp", "b.bmp", PictureBytes("bmp", {7, 3}, Qt::red), false, {7, 3}, "b");
    row("gif", "g.gif", Fixture("anim.gif"), false, {20, 20}, "g");
    row("ico", "i.ico", Fixture("icon.ico"), false, {16, 16}, "i");
    row("wmf", "m.wmf", Fixture("rect.wmf"), false, {100, 50}, "m");
    row("emf", "m.EMF", Fixture("rect.emf"), false, {79, 39}, "m");
    row("empty bmp", "x.bmp", QByteArray(), false, {0, 0}, "x");
    row("empty jpg", "x.jpg", QByteArray(), false, {0, 0}, "x");
    row("empty jpeg", "x.jpeg", QByteArray(), false, {0, 0}, "x");
    // Refused: the message, a 0x0 picture, and the import goes on.
    row("empty png", "x.png", QByteArray(), true, {0, 0}, "x");
    row("empty gif", "x.gif", QByteArray(), true, {0, 0}, "x");
    row("png named jpg", "p.jpg", png, true, {0, 0}, "p");
    row("jpeg named png", "j.png", jpeg, true, {0, 0}, "j");
    row("unknown extension", "notes.txt", png, true, {0, 0}, "notes");
    row("no extension", "noext", png, true, {0, 0}, "_Tolvenar1");
    row("truncated png", "t.png", png.left(40), true, {0, 0}, "t");
    row("png header only", "h.png", png.left(8), true, {0, 0}, "h");
    row("garbage gif", "r.gif", QByteArray(300, '\x5a'), true, {0, 0}, "r");
    row("truncated gif", "t.gif", Fixture("anim.gif").left(30), true, {0, 0}, "t");
    row("garbage bmp", "r.bmp", QByteArray("BM") + QByteArray(60, '\xff'), true, {0, 0}, "r");
    row("garbage jpeg", "r.jpg", QByteArray("\xff\xd8\xff\xe0") + QByteArray(50, '\x01'), true,
        {0, 0}, "r");
    row("garbage ico", "r.ico", QByteArray(40, '\x01'), true, {0, 0}, "r");
    row("wmf without placeable header", "n.wmf", Fixture("rect.wmf").mid(22), true, {0, 0}, "n");
    row("broken wmf", "b.wmf", Fixture("rect.wmf").left(22) + QByteArray(80, '\x7f'), true, {0, 0},
        "b");
    row("truncated wmf", "t.wmf", Fixture("rect.wmf").left(45), true, {0, 0}, "t");
    row("broken emf", "b.emf", Fixture("rect.emf").left(44) + QByteArray(80, '\xee'), true, {0, 0},
        "b");
    row("emf with a huge frame", "h.emf",
        Fixture("rect.emf").replace(32, 4, QByteArray("\xff\xff\xff\x7f", 4)), true, {0, 0}, "h");
    row("empty wmf", "x.wmf", QByteArray(), true, {0, 0}, "x");
    // Found by fuzzing: makes libwmf ask for unbounded memory, which the helper's limit refuses.
    row("wmf asking for unbounded memory", "o.wmf", Fixture("libwmf_oom.wmf"), true, {0, 0}, "o");
    row("huge png", "huge.png", Fixture("huge.png"), true, {0, 0}, "huge");
    row("huge gif", "huge.gif", Fixture("huge.gif"), true, {0, 0}, "huge");
    row("huge jpeg", "huge.jpg", HugeJpeg(), true, {0, 0}, "huge");
    row("missing file", "?missing.png", QByteArray(), true, {0, 0}, "missing");
    row("folder", "?folder.png", QByteArray(), true, {0, 0}, "folder");
    row("named pipe", "?pipe.png", QByteArray(), true, {0, 0}, "pipe");
}

void ImportTest::files() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    QFETCH(QSize, size);
    QFETCH(QString, uiName);
    ShownForm shown;
    TForm1& f = *shown.form;
    QTemporaryDir dir;

    // Something already placed must survive whatever comes next.
    Import(shown,
           WriteFile(dir, QStringLiteral("keep.png"), PictureBytes("png", {9, 9}, Qt::blue)));
    PlacedImage* kept = f.layout().images().front().get();
    kept->Left = 0;
    QTest::mousePress(f.controlOf(kept), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(f.controlOf(kept), QPoint(1, 1));
    QTest::mouseRelease(f.controlOf(kept), Qt::LeftButton, {}, QPoint(1, 1));

    QString path;
    if (name == QLatin1String("?missing.png")) {
        path = dir.filePath(QStringLiteral("missing.png"));
    } else if (name == QLatin1String("?folder.png")) {
        path = dir.filePath(QStringLiteral("folder.png"));
        QDir(dir.path()).mkdir(QStringLiteral("folder.png"));
    } else if (name == QLatin1String("?pipe.png")) {
        path = dir.filePath(QStringLiteral("pipe.png"));
        QVERIFY(::mkfifo(path.toLocal8Bit().constData(), 0600) == 0);
    } else {
        path = WriteFile(dir, name, bytes);
    }
    Import(shown, path);

    QCOMPARE(shown.dialogs.messages, refused ? QStringList{kUnreadable} : QStringList{});
    QCOMPARE(f.layout().images().size(), std::size_t(2));
    const PlacedImage& image = *f.layout().images().back();
    QCOMPARE(QSize(image.Width, image.Height), size);
    QCOMPARE(f.controlOf(&image)->size(), size);
    QCOMPARE(image.Tag, 1);
    QCOMPARE(image.Name, std::string("gameImg_1"));
    QCOMPARE(QString::fromStdString(image.Hint), uiName);
    QCOMPARE(f.layout().selectedImage, &image);
    QCOMPARE(f.layout().loadedCount, 2);
    QCOMPARE(f.Label7->text(), U8(u8"选定的图片索引 : 1 "));
    // The earlier picture is untouched.
    QCOMPARE(f.layout().images().front().get(), kept);
    // The drag moved it to (1, 1), and the X slider’s change pulled it to the Y slider’s 0.
    QCOMPARE(QRect(kept->Left, kept->Top, kept->Width, kept->Height), QRect(1, 0, 9, 9));
    QCOMPARE(f.controlOf(kept)->geometry(), QRect(1, 0, 9, 9));
    // The next import takes the next tag.
    Import(shown, WriteFile(dir, QStringLiteral("next.png"), PictureBytes("png", {2, 2}, Qt::red)));
    QCOMPARE(f.layout().images().back()->Tag, 2);
}

void ImportTest::unreadableFileWhenNotRoot() {
    if (::geteuid() == 0)
        QSKIP("root reads every file, so a file without read permission cannot be made here");
    ShownForm shown;
    QTemporaryDir dir;
    const QString path =
        WriteFile(dir, QStringLiteral("locked.png"), PictureBytes("png", {4, 4}, Qt::red));
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    Import(shown, path);
    QCOMPARE(shown.dialogs.messages, QStringList{kUnreadable});
    QCOMPARE(shown.form->layout().images().back()->Width, 0);
}

void ImportTest::hugeDeclaredPicturesAreRefusedCheaply() {
    ShownForm shown;
    QTemporaryDir dir;
    const long before = PeakMemoryKb();
    for (const char* name : {"huge.png", "huge.gif"})
        Import(shown, WriteFile(dir, QLatin1String(name), Fixture(name)));
    Import(shown, WriteFile(dir, QStringLiteral("huge.jpg"), HugeJpeg()));
    QCOMPARE(shown.dialogs.messages, (QStringList{kUnreadable, kUnreadable, kUnreadable}));
    // A decoder that believed the header would need 14 GB for any of these pictures.
    QVERIFY2(PeakMemoryKb() - before < 256 * 1024,
             qPrintable(QStringLiteral("peak grew by %1 kB").arg(PeakMemoryKb() - before)));
}

void ImportTest::halfTransparentPngBlendsOverAnOpaquePicture() {
    ShownForm shown;
    QTemporaryDir dir;
    Import(shown,
           WriteFile(dir, QStringLiteral("red.png"), PictureBytes("png", {30, 30}, Qt::red)));
    Import(shown, WriteFile(dir, QStringLiteral("half.png"), Fixture("half_alpha.png")));
    const QRgb pixel = GrabContent(*shown.form, QRect(5, 5, 1, 1)).pixel(0, 0);
    QVERIFY2(Near(pixel, qRgb(127, 0, 128), 4), qPrintable(QStringLiteral("%1").arg(pixel, 8, 16)));
    // Outside the half-transparent picture the red one shows unchanged.
    QCOMPARE(GrabContent(*shown.form, QRect(25, 25, 1, 1)).pixel(0, 0), qRgb(255, 0, 0));
}

void ImportTest::seeThroughColoursShowWhatLiesBeneath_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("png with tRNS") << QStringLiteral("trns.png");
    QTest::newRow("gif transparent colour") << QStringLiteral("transparent.gif");
}

void ImportTest::seeThroughColoursShowWhatLiesBeneath() {
    QFETCH(QString, fixture);
    ShownForm shown;
    QTemporaryDir dir;
    Import(shown,
           WriteFile(dir, QStringLiteral("red.png"), PictureBytes("png", {30, 30}, Qt::red)));
    Import(shown, WriteFile(dir, fixture, Fixture(fixture.toLatin1().constData())));
    const QImage shot = GrabContent(*shown.form, QRect(0, 0, 20, 20));
    QCOMPARE(shot.pixel(3, 10), qRgb(255, 0, 0)); // the see-through left half
    QCOMPARE(shot.pixel(15, 10), qRgb(0, 255, 0));
}

void ImportTest::laterImportPaintsOverEarlierOne() {
    ShownForm shown;
    QTemporaryDir dir;
    Import(shown, WriteFile(dir, QStringLiteral("a.png"), PictureBytes("png", {30, 30}, Qt::red)));
    Import(shown,
           WriteFile(dir, QStringLiteral("b.bmp"), PictureBytes("bmp", {10, 10}, Qt::green)));
    const QImage shot = GrabContent(*shown.form, QRect(0, 0, 30, 30));
    QCOMPARE(shot.pixel(5, 5), qRgb(0, 255, 0));
    QCOMPARE(shot.pixel(20, 20), qRgb(255, 0, 0));
}

void ImportTest::picturesLieBelowEveryWindowedControl() {
    ShownForm shown;
    TForm1& f = *shown.form;
    QTemporaryDir dir;
    Import(shown, WriteFile(dir, QStringLiteral("big.png"),
                            PictureBytes("png", {1015, 705}, QColor(10, 200, 30))));
    const QRgb picture = qRgb(10, 200, 30);
    // Over the labels, under every windowed control.
    QCOMPARE(GrabContent(f, QRect(20, 610, 1, 1)).pixel(0, 0), picture); // Label1
    const QList<QWidget*> windowed = {
        f.Button1, f.ScrollBar1, f.Memo1, f.GroupBox2, f.Edit1, f.Button10, f.txt_GameCanvasCode};
    for (QWidget* control : windowed) {
        const QPoint centre = control->mapTo(f.content(), control->rect().center());
        QVERIFY2(GrabContent(f, QRect(centre, QSize(1, 1))).pixel(0, 0) != picture,
                 qPrintable(control->objectName()));
    }
}

void ImportTest::animatedGifRunsByItself() {
    ShownForm shown;
    QTemporaryDir dir;
    Import(shown, WriteFile(dir, QStringLiteral("anim.gif"), Fixture("anim.gif")));
    QVERIFY(shown.form->controlOf(shown.form->layout().images().front().get())->isAnimated());
    bool sawRed = false;
    bool sawBlue = false;
    QElapsedTimer clock;
    clock.start();
    while (!(sawRed && sawBlue) && clock.elapsed() < 5000) {
        const QRgb pixel = GrabContent(*shown.form, QRect(10, 10, 1, 1)).pixel(0, 0);
        sawRed = sawRed || pixel == qRgb(255, 0, 0);
        sawBlue = sawBlue || pixel == qRgb(0, 0, 255);
        QTest::qWait(20);
    }
    QVERIFY(sawRed);
    QVERIFY(sawBlue);
}

void ImportTest::jpegPixelsAreDecoded() {
    // Upper half: left red, right blue; lower half noise, which makes most of the file, so that
    // a copy cut short keeps its header and upper rows and loses its last rows to grey.
    QImage image(64, 128, QImage::Format_RGB32);
    quint32 state = 99;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 64; ++x) {
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y,
                           y >= 64  ? QRgb(state >> 8)
                           : x < 32 ? qRgb(255, 0, 0)
                                    : qRgb(0, 0, 255));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", 95);
    ShownForm shown;
    QTemporaryDir dir;
    TForm1& f = *shown.form;
    Import(shown, WriteFile(dir, QStringLiteral("whole.jpg"), bytes));
    f.ScrollBar3->setValue(300);
    f.ScrollBar4->setValue(300);
    Import(shown, WriteFile(dir, QStringLiteral("cut.jpg"), bytes.left(bytes.size() * 2 / 3)));
    f.ScrollBar3->setValue(400);
    QCOMPARE(shown.dialogs.messages, QStringList());
    const QImage whole = GrabContent(f, QRect(300, 300, 64, 128));
    QVERIFY(Near(whole.pixel(10, 10), qRgb(255, 0, 0), 8));
    QVERIFY(Near(whole.pixel(50, 50), qRgb(0, 0, 255), 8));
    const QImage cut = GrabContent(f, QRect(400, 300, 64, 128));
    QVERIFY(Near(cut.pixel(10, 5), qRgb(255, 0, 0), 8));
    QVERIFY(Near(cut.pixel(50, 40), qRgb(0, 0, 255), 8));
    QVERIFY2(Near(cut.pixel(10, 126), qRgb(128, 128, 128), 8),
             qPrintable(QString::number(cut.pixel(10, 126), 16)));
}

void ImportTest::metafilesAreDrawn_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("wmf") << QStringLiteral("rect.wmf") << QSize(100, 50);
    QTest::newRow("emf") << QStringLiteral("rect.emf") << QSize(79, 39);
}

void ImportTest::metafilesAreDrawn() {
    QFETCH(QString, fixture);
    QFETCH(QSize, size);
    ShownForm shown;
    QTemporaryDir dir;
    Import(shown, WriteFile(dir, fixture, Fixture(fixture.toLatin1().constData())));
    QVERIFY(shown.dialogs.messages.isEmpty());
    TForm1& f = *shown.form;
    f.ScrollBar3->setValue(200); // away from the screen texts
    f.ScrollBar4->setValue(200);
    const QImage shot = GrabContent(f, QRect(QPoint(200, 200), size + QSize(10, 10)));
    QCOMPARE(shot.pixel(size.width() / 2, size.height() / 2), qRgb(255, 0, 0));
    // Its black outline at the edge, and the white screen beyond the picture.
    const QRgb edge = shot.pixel(size.width() / 2, 0);
    QVERIFY2(qRed(edge) < 128 && qGreen(edge) < 100, qPrintable(QString::number(edge, 16)));
    QCOMPARE(shot.pixel(size.width() + 5, size.height() / 2), qRgb(255, 255, 255));
}

QTEST_MAIN(ImportTest)
#include "import_test.moc"

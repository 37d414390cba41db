/*
 * Tests importing pictures through the form's open dialog. It covers how an import is named,
 * tagged, placed and selected, which file kinds and damaged files are accepted or refused with the
 * unreadable message, and that huge declared sizes cost little memory. It also checks how pictures
 * show: blending, see-through colours, stacking under windowed controls, GIF animation, and JPEG,
 * metafile and CMYK decoding. The helpers build picture files in memory with Qt's writers, libjpeg
 * or hand-written BMP headers, and files imports each one beside a picture already placed to check
 * that the first survives.
 */
#include "ui_test_support.h"

#include "app_font.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The refusal message, compared against the dialogs' message list.
const QString kUnreadable = U(u8"不可识别的图片");

// Reads a file from the fixtures folder. A fixture that cannot be opened yields empty bytes
// instead of a failure, which would then look like the empty-file rows.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(MIDP_UI_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares red, green and blue within the tolerance each and ignores alpha, since decoders round
// colours differently.
bool Near(QRgb actual, QRgb expected, int tolerance = 3) {
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// A fixed linear congruential sequence from seed 7 gives the same noise on every run; state >> 8
// keeps 24 bits for the pixel's colour.
QImage NoisyJpegSource() {
    QImage image(64, 48, QImage::Format_RGB32);
    quint32 state = 7;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y, state >> 8);
        }
    return image;
}

// A JPEG whose scan data is most of the file, so that cutting it in half spares the header.
QByteArray NoisyJpeg() {
    // Noise at quality 95 compresses poorly, which makes the scan data far outweigh the header.
    const QImage image = NoisyJpegSource();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", 95);
    return bytes;
}

// A sound JPEG whose frame header claims 60000x60000 pixels.
QByteArray HugeJpeg() {
    QByteArray bytes = NoisyJpeg();
    // SOF0 is the baseline frame marker. A two-byte length and a one-byte precision follow it, so
    // the height starts 5 bytes in and the width 7, each two bytes big-endian. When no SOF0 is
    // found, the bytes come back unchanged.
    const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (frame >= 0)
        bytes.replace(frame + 5, 4, QByteArray("\xea\x60\xea\x60", 4));
    return bytes;
}

// Writes the low bytes of value, least significant first, as BMP stores its numbers.
void AppendLittle(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char(value >> (8 * i));
}

// The 14-byte BMP file header: the signature, the total file size, four reserved zero bytes and
// the offset of the pixel data.
QByteArray BitmapFileHeader(qsizetype fileSize, quint32 pixelOffset) {
    QByteArray header("BM");
    AppendLittle(header, quint32(fileSize), 4);
    AppendLittle(header, 0, 4);
    AppendLittle(header, pixelOffset, 4);
    return header;
}

// A 32-bit bitmap with a version 5 header and an alpha mask, its pixels as colour gives them
// (alpha included), with the alpha bit fields or without compression.
QByteArray AlphaBitmap(QSize size, bool bitFields, QRgb (*colour)(int x, int y)) {
    // The fields add up to 124 bytes, the size written first: 40 for the basic header, 16 for the
    // four masks, 4 for the colour space, 48 for end points and gamma, 4 for the intent and 12 for
    // the profile fields.
    QByteArray info;
    AppendLittle(info, 124, 4);
    AppendLittle(info, quint32(size.width()), 4);
    AppendLittle(info, quint32(size.height()), 4); // bottom row first
    AppendLittle(info, 1, 2);
    AppendLittle(info, 32, 2);
    // Compression 3 tells the reader to use the masks; 0 leaves them in the header without that
    // flag.
    AppendLittle(info, bitFields ? 3 : 0, 4);
    // Image size in bytes, four per pixel; for 20x6 that is 480.
    AppendLittle(info, quint32(size.width() * size.height() * 4), 4);
    AppendLittle(info, 2835, 4);
    AppendLittle(info, 2835, 4);
    AppendLittle(info, 0, 4);
    AppendLittle(info, 0, 4);
    for (quint32 mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        AppendLittle(info, mask, 4);
    AppendLittle(info, 0x73524742, 4); // sRGB
    info += QByteArray(36 + 12, '\0'); // end points and gamma
    AppendLittle(info, 4, 4);          // intent: pictures
    info += QByteArray(12, '\0');      // no profile
    QByteArray pixels;
    // Rows go out bottom first to match the positive height. Each ARGB value written little-endian
    // lands as blue, green, red, alpha, which is what the masks above describe.
    for (int y = size.height() - 1; y >= 0; --y)
        for (int x = 0; x < size.width(); ++x)
            AppendLittle(pixels, colour(x, y), 4);
    return BitmapFileHeader(14 + info.size() + pixels.size(), quint32(14 + info.size())) + info +
           pixels;
}

// For a picture 20 wide, x below 10 is the left half.
QRgb SeeThroughLeft(int x, int) {
    // Left half green and fully transparent by its alpha, right half half-transparent blue.
    return x < 10 ? qRgba(0, 255, 0, 0) : qRgba(0, 0, 255, 128);
}

// An 8-bit run-length coded bitmap of 4x2 pixels: its lower row red, its upper row blue.
QByteArray RunLengthBitmap() {
    // A 40-byte basic header for 4x2 pixels at 8 bits a pixel.
    QByteArray info;
    AppendLittle(info, 40, 4);
    AppendLittle(info, 4, 4);
    AppendLittle(info, 2, 4);
    AppendLittle(info, 1, 2);
    AppendLittle(info, 8, 2);
    AppendLittle(info, 1, 4); // RLE8
    AppendLittle(info, 8, 4);
    AppendLittle(info, 2835, 4);
    AppendLittle(info, 2835, 4);
    AppendLittle(info, 2, 4); // two colours
    // The image size of 8 matches the eight bytes of runs.
    AppendLittle(info, 2, 4);
    const QByteArray colours("\x00\x00\xff\x00\xff\x00\x00\x00", 8);
    // Four of colour 0, end of line; four of colour 1, end of bitmap.
    const QByteArray runs("\x04\x00\x00\x00\x04\x01\x00\x01", 8);
    // The pixels start at 14 + 40 + 8 = 62, after the file header, the info header and two
    // four-byte colour entries, and the whole file is 70 bytes.
    return BitmapFileHeader(14 + info.size() + 8 + runs.size(), quint32(14 + info.size() + 8)) +
           info + colours + runs;
}

// A JPEG of CMYK pixels with Adobe's marker, as libjpeg writes them: columns of cyan, magenta,
// yellow and black ink, lighter and darker rows.
QByteArray CmykJpeg() {
    // libjpeg's standard error manager, so errors go through its default handler.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // jpeg_mem_dest allocates the output buffer. It is copied into bytes at the end and freed with
    // std::free once the compressor is destroyed.
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = 64;
    cinfo.image_height = 32;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    // jpeg_set_defaults reads in_color_space, so the colour space must be set before this call.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(64 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Adobe's inverted values: 255 is no ink.
            const int ink = y < 16 ? 255 - 200 : 255 - 100;
            // Column x / 16 picks the inked channel: x from 0 to 15 is cyan, 16 to 31 magenta,
            // then yellow and black, while the other channels hold 255, no ink.
            for (int c = 0; c < 4; ++c)
                row[std::size_t(x) * 4 + c] = JSAMPLE(c == x / 16 ? ink : 255);
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&cinfo, &pointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outSize));
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

// A bitmap with a colour table, of 1 bit a pixel for Mono, else 4 bits (Qt's writer for a few
// colours).
QByteArray PaletteBitmap(QImage::Format format) {
    // Two colours, red at 0 and blue at 1; fill(1) makes every pixel blue.
    QImage image(9, 5, format);
    image.setColorCount(2);
    image.setColor(0, qRgb(255, 0, 0));
    image.setColor(1, qRgb(0, 0, 255));
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "bmp");
    return bytes;
}

// A bitmap stored with its top row first, as a negative height says.
QByteArray TopDownBitmap() {
    QByteArray bytes = PictureBytes("bmp", {7, 3}, Qt::red);
    const qint32 height = -3;
    // After the 14-byte file header come the header size and the width, so the height field starts
    // at offset 22; the four bytes are copied in host byte order.
    bytes.replace(22, 4, QByteArray(reinterpret_cast<const char*>(&height), 4));
    return bytes;
}

// A PNG of 16 bits a channel, which decodes to 8 bytes a pixel.
QByteArray DeepPng() {
    // Once decoded, 5x4 pixels at 8 bytes each take 160 bytes.
    QImage image(5, 4, QImage::Format_RGBA64);
    image.fill(QColor(200, 30, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

QByteArray ProgressiveJpeg() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // The same noise as NoisyJpegSource at the writer's default quality, stored as progressive
    // scans.
    writer.setProgressiveScanWrite(true);
    writer.write(NoisyJpegSource());
    return bytes;
}

// ru_maxrss is the process's peak resident size, in kilobytes on Linux. It never falls, so a
// difference measures only how much a step raised the peak.
long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// QTest runs each private slot as a test and feeds the rows of a slot ending in _data to the slot
// of the same name.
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
    void metafileFailureSaysWhy();
    void bitmapAlphaIsIgnored_data();
    void bitmapAlphaIsIgnored();
    void cmykJpegColoursAsQtReadsThem();
};

void ImportTest::importingTwiceStacksAndNames() {
    Session s;
    const QString bg =
        WriteFile(s.dir, QStringLiteral("bg.png"), PictureBytes("png", QSize(12, 8), Qt::red));
    // Importing the same file twice gives the second picture a different hint, the suffixed one
    // checked below, though both come from bg.png.
    Import(s.shown, bg);
    Import(s.shown, bg);
    const auto& images = s.f.layout().images();
    QCOMPARE(images.size(), std::size_t(2));
    QCOMPARE(images[0]->Hint(), std::string("bg"));
    QCOMPARE(images[1]->Hint(), std::string("bg_Tolvenar1"));
    QCOMPARE(images[1]->Name(), std::string("gameImg_1"));
    QCOMPARE(s.f.controlOf(images[1].get())->objectName(), QStringLiteral("gameImg_1"));
    // A new picture is placed at the origin at its own size and becomes the selected one.
    QCOMPARE(QPoint(images[1]->Left(), images[1]->Top()), QPoint(0, 0));
    QCOMPARE(QSize(images[1]->Width(), images[1]->Height()), QSize(12, 8));
    QCOMPARE(s.f.controlOf(images[1].get())->geometry(), QRect(0, 0, 12, 8));
    QCOMPARE(s.f.layout().selectedImage(), images[1].get());
    QCOMPARE(s.f.Label6->text(), U(u8"已加载图片数 : 2 "));
    QCOMPARE(s.f.Label7->text(), U(u8"选定的图片索引 : 1 "));
    QCOMPARE(s.f.Label3->text(), QStringLiteral("X 0   "));
    QCOMPARE(s.f.Label4->text(), QStringLiteral("Y 0   "));
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("bg_Tolvenar1"));
    // The second lies over the first.
    const QObjectList children = s.f.content()->children();
    QVERIFY(children.indexOf(s.f.controlOf(images[0].get())) <
            children.indexOf(s.f.controlOf(images[1].get())));
    QVERIFY(s.shown.dialogs.messages.isEmpty());
}

void ImportTest::cancelledOrEmptyDialogChangesNothing() {
    ShownForm shown;
    TForm1& f = *shown.form;
    // nullopt stands for a cancelled dialog and an empty QString for one accepted with no file;
    // neither may place a picture.
    shown.dialogs.answer(std::nullopt);
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    shown.dialogs.answer(QString());
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    QCOMPARE(f.layout().loadedCount(), 0);
    QVERIFY(f.layout().images().empty());
    QCOMPARE(f.Label6->text(), U(u8"已加载图片数 :       "));
    QVERIFY(shown.dialogs.messages.isEmpty());
}

void ImportTest::dialogKeepsItsNameAndFilter() {
    ShownForm shown;
    QTemporaryDir dir;
    const QString a = WriteFile(dir, QStringLiteral("a.bmp"), PictureBytes("bmp", {3, 3}, Qt::red));
    Import(shown, a);
    // Set between the two imports to check that the form hands the index back unchanged and does
    // not reset it.
    shown.form->OpenDialog1.FilterIndex = 4;
    Import(shown, a);
    // The first dialog proposes no name; the second proposes the path imported last.
    QCOMPARE(shown.dialogs.proposedNames, (QStringList{QString(), a}));
    QCOMPARE(shown.dialogs.filters.first(),
             QStringLiteral("*.png|*.png|*.jpg|*.jpg|*.gif|*.gif|*.bmp|*.bmp"));
    QCOMPARE(shown.form->OpenDialog1.FilterIndex, 4);
    // NameFilters turns the pipe-separated pairs into Qt name filters, description first and then
    // the pattern in brackets.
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
    QCOMPARE(QSize(image.Width(), image.Height()), QSize(300, 400));
    // (290, 390) lies outside the 240x320 screen but inside the picture, which is not clipped to
    // the screen.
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
    // Each row gives a file name, its bytes, whether the message is expected, the expected size
    // and the hint shown in the form.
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
    // Half of the noisy file keeps the header and loses scan data, and it is still accepted at
    // full size.
    row("jpeg damaged after its header", "d.jpg", NoisyJpeg().left(NoisyJpeg().size() / 2), false,
        {64, 48}, "d");
    row("bmp", "b.bmp", PictureBytes("bmp", {7, 3}, Qt::red), false, {7, 3}, "b");
    row("32-bit bmp with an alpha mask", "a.bmp", AlphaBitmap({20, 6}, true, SeeThroughLeft), false,
        {20, 6}, "a");
    row("run-length bmp", "r.bmp", RunLengthBitmap(), false, {4, 2}, "r");
    row("1-bit bmp", "m.bmp", PaletteBitmap(QImage::Format_Mono), false, {9, 5}, "m");
    row("4-bit bmp", "c.bmp", PaletteBitmap(QImage::Format_Indexed8), false, {9, 5}, "c");
    row("top-down bmp", "t.bmp", TopDownBitmap(), false, {7, 3}, "t");
    row("16-bit png", "d.png", DeepPng(), false, {5, 4}, "d");
    row("progressive jpeg", "p.jpg", ProgressiveJpeg(), false, {64, 48}, "p");
    row("cmyk jpeg", "c.jpg", CmykJpeg(), false, {64, 32}, "c");
    row("gif", "g.gif", Fixture("anim.gif"), false, {20, 20}, "g");
    row("ico", "i.ico", Fixture("icon.ico"), false, {16, 16}, "i");
    row("wmf", "m.wmf", Fixture("rect.wmf"), false, {100, 50}, "m");
    row("emf", "m.EMF", Fixture("rect.emf"), false, {79, 39}, "m");
    // Empty bmp, jpg and jpeg files are accepted as 0x0 pictures without a message, unlike the
    // empty png, gif and wmf rows below, which are refused.
    row("empty bmp", "x.bmp", QByteArray(), false, {0, 0}, "x");
    row("empty jpg", "x.jpg", QByteArray(), false, {0, 0}, "x");
    row("empty jpeg", "x.jpeg", QByteArray(), false, {0, 0}, "x");
    // Refused: the message, a 0x0 picture, and the import goes on.
    row("empty png", "x.png", QByteArray(), true, {0, 0}, "x");
    row("empty gif", "x.gif", QByteArray(), true, {0, 0}, "x");
    // These rows refuse PNG bytes named .jpg and JPEG bytes named .png, so the extension decides
    // which decoder reads a file and a mismatch is not read anyway.
    row("png named jpg", "p.jpg", png, true, {0, 0}, "p");
    row("jpeg named png", "j.png", jpeg, true, {0, 0}, "j");
    row("unknown extension", "notes.txt", png, true, {0, 0}, "notes");
    row("no extension", "noext", png, true, {0, 0}, "_Tolvenar1");
    row("truncated png", "t.png", png.left(40), true, {0, 0}, "t");
    row("png header only", "h.png", png.left(8), true, {0, 0}, "h");
    row("garbage gif", "r.gif", QByteArray(300, '\x5a'), true, {0, 0}, "r");
    row("truncated gif", "t.gif", Fixture("anim.gif").left(30), true, {0, 0}, "t");
    row("garbage bmp", "r.bmp", QByteArray("BM") + QByteArray(60, '\xff'), true, {0, 0}, "r");
    row("bmp cut short", "t.bmp", PictureBytes("bmp", {7, 3}, Qt::red).chopped(5), true, {0, 0},
        "t");
    row("32-bit bmp cut short", "t.bmp", AlphaBitmap({20, 6}, true, SeeThroughLeft).chopped(4),
        true, {0, 0}, "t");
    row("run-length bmp cut short", "t.bmp", RunLengthBitmap().chopped(4), true, {0, 0}, "t");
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
    // Names starting with ? are not written as files. files makes a missing path, a folder or a
    // named pipe for them instead.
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
    Session s;

    // Something already placed must survive whatever comes next.
    Import(s.shown,
           WriteFile(s.dir, QStringLiteral("keep.png"), PictureBytes("png", {9, 9}, Qt::blue)));
    PlacedImage* kept = s.f.layout().images().front().get();
    // Press, move and release at (1, 1), inside the 9x9 picture.
    QTest::mousePress(s.f.controlOf(kept), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(s.f.controlOf(kept), QPoint(1, 1));
    QTest::mouseRelease(s.f.controlOf(kept), Qt::LeftButton, {}, QPoint(1, 1));

    QString path;
    if (name == QLatin1String("?missing.png")) {
        path = s.dir.filePath(QStringLiteral("missing.png"));
    } else if (name == QLatin1String("?folder.png")) {
        path = s.dir.filePath(QStringLiteral("folder.png"));
        // A folder that carries a picture's name.
        QDir(s.dir.path()).mkdir(QStringLiteral("folder.png"));
    } else if (name == QLatin1String("?pipe.png")) {
        path = s.dir.filePath(QStringLiteral("pipe.png"));
        // A named pipe that no one writes to; 0600 gives the owner read and write.
        QVERIFY(::mkfifo(path.toLocal8Bit().constData(), 0600) == 0);
    } else {
        path = WriteFile(s.dir, name, bytes);
    }
    Import(s.shown, path);

    // Every row, refused or not, adds a second picture with tag 1 that becomes the selected one.
    QCOMPARE(s.shown.dialogs.messages, refused ? QStringList{kUnreadable} : QStringList{});
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
    const PlacedImage& image = *s.f.layout().images().back();
    QCOMPARE(QSize(image.Width(), image.Height()), size);
    QCOMPARE(s.f.controlOf(&image)->size(), size);
    QCOMPARE(image.Tag(), 1);
    QCOMPARE(image.Name(), std::string("gameImg_1"));
    QCOMPARE(QString::fromStdString(image.Hint()), uiName);
    QCOMPARE(s.f.layout().selectedImage(), &image);
    QCOMPARE(s.f.layout().loadedCount(), 2);
    QCOMPARE(s.f.Label7->text(), U(u8"选定的图片索引 : 1 "));
    // The earlier picture is untouched.
    QCOMPARE(s.f.layout().images().front().get(), kept);
    // The drag moved it to (1, 1), and the X slider’s change pulled it to the Y slider’s 0.
    QCOMPARE(QRect(kept->Left(), kept->Top(), kept->Width(), kept->Height()), QRect(1, 0, 9, 9));
    QCOMPARE(s.f.controlOf(kept)->geometry(), QRect(1, 0, 9, 9));
    // The next import takes the next tag.
    Import(s.shown,
           WriteFile(s.dir, QStringLiteral("next.png"), PictureBytes("png", {2, 2}, Qt::red)));
    // Tag 2 follows even a refused import, so a refusal still uses up its tag.
    QCOMPARE(s.f.layout().images().back()->Tag(), 2);
}

void ImportTest::unreadableFileWhenNotRoot() {
    // Root ignores file permissions, so the file could still be read and the check would mean
    // nothing.
    if (::geteuid() == 0)
        QSKIP("root reads every file, so a file without read permission cannot be made here");
    ShownForm shown;
    QTemporaryDir dir;
    const QString path =
        WriteFile(dir, QStringLiteral("locked.png"), PictureBytes("png", {4, 4}, Qt::red));
    // Leaves only the owner's write bit, so not even the owner can read the file.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    Import(shown, path);
    QCOMPARE(shown.dialogs.messages, QStringList{kUnreadable});
    QCOMPARE(shown.form->layout().images().back()->Width(), 0);
}

void ImportTest::hugeDeclaredPicturesAreRefusedCheaply() {
    ShownForm shown;
    QTemporaryDir dir;
    // Taken before the imports, since the peak can only rise.
    const long before = PeakMemoryKb();
    for (const char* name : {"huge.png", "huge.gif"})
        Import(shown, WriteFile(dir, QLatin1String(name), Fixture(name)));
    Import(shown, WriteFile(dir, QStringLiteral("huge.jpg"), HugeJpeg()));
    // Each of the three files gets the refusal message.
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
    // A tolerance of four points per channel; on failure the message prints the pixel in hex.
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
    // The fixture is written under its own name, so its extension picks the decoder.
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
    // (5, 5) lies inside the 10x10 bitmap, while (20, 20) lies only in the 30x30 PNG beneath it.
    QCOMPARE(shot.pixel(5, 5), qRgb(0, 255, 0));
    QCOMPARE(shot.pixel(20, 20), qRgb(255, 0, 0));
}

void ImportTest::picturesLieBelowEveryWindowedControl() {
    Session s;
    // 1015x705 pixels of one colour, which the grabbed pixels are compared against exactly.
    Import(s.shown, WriteFile(s.dir, QStringLiteral("big.png"),
                              PictureBytes("png", {1015, 705}, QColor(10, 200, 30))));
    const QRgb picture = qRgb(10, 200, 30);
    // Over the labels, under every windowed control.
    QCOMPARE(GrabContent(s.f, QRect(20, 610, 1, 1)).pixel(0, 0), picture); // Label1
    const QList<QWidget*> windowed = {s.f.Button1,           s.f.ScrollBar1, s.f.Memo1,
                                      s.f.GroupBox2,         s.f.Edit1,      s.f.Button10,
                                      s.f.txt_GameCanvasCode};
    for (QWidget* control : windowed) {
        // Each control's centre, in the content widget's coordinates that GrabContent's rectangle
        // uses.
        const QPoint centre = control->mapTo(s.f.content(), control->rect().center());
        // Any colour but the picture's passes, so the check asks only that something covers the
        // picture there.
        QVERIFY2(GrabContent(s.f, QRect(centre, QSize(1, 1))).pixel(0, 0) != picture,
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
    // Polls every 20 ms for up to five seconds, until (10, 10) has shown both colours.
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
    // Seed 99 with the same generator as NoisyJpegSource.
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
    // The sliders set the selected picture's position, so the whole picture is grabbed at (300,
    // 300) and the cut one, after X moves to 400, at (400, 300).
    f.ScrollBar3->setValue(300);
    f.ScrollBar4->setValue(300);
    // Two thirds of the bytes keep the header and the upper half; the scan data that is lost falls
    // in the noisy lower rows.
    Import(shown, WriteFile(dir, QStringLiteral("cut.jpg"), bytes.left(bytes.size() * 2 / 3)));
    f.ScrollBar3->setValue(400);
    QCOMPARE(shown.dialogs.messages, QStringList());
    const QImage whole = GrabContent(f, QRect(300, 300, 64, 128));
    QVERIFY(Near(whole.pixel(10, 10), qRgb(255, 0, 0), 8));
    QVERIFY(Near(whole.pixel(50, 50), qRgb(0, 0, 255), 8));
    const QImage cut = GrabContent(f, QRect(400, 300, 64, 128));
    // Rows 5 and 40 lie in the upper half, whose colours survived the cut.
    QVERIFY(Near(cut.pixel(10, 5), qRgb(255, 0, 0), 8));
    QVERIFY(Near(cut.pixel(50, 40), qRgb(0, 0, 255), 8));
    // Row 126 lies among the last rows, whose data was cut off.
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
    // Ten extra pixels reach past the picture's right edge, where the white screen shows.
    const QImage shot = GrabContent(f, QRect(QPoint(200, 200), size + QSize(10, 10)));
    // The centre lies inside the red fill.
    QCOMPARE(shot.pixel(size.width() / 2, size.height() / 2), qRgb(255, 0, 0));
    // Its black outline at the edge, and the white screen beyond the picture.
    const QRgb edge = shot.pixel(size.width() / 2, 0);
    // Dark enough in red and green to count as the black outline, allowing for smoothing at the
    // edge.
    QVERIFY2(qRed(edge) < 128 && qGreen(edge) < 100, qPrintable(QString::number(edge, 16)));
    QCOMPARE(shot.pixel(size.width() + 5, size.height() / 2), qRgb(255, 255, 255));
}

void ImportTest::metafileFailureSaysWhy() {
    // Why the helper refused reaches the test's output, as it would reach a terminal.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "metafile \\(wmf\\) not decoded: .*midp-metafile: libwmf could not")));
    // If the warning is never emitted, QTest fails the test on the unmet ignoreMessage.
    ShownForm shown;
    QTemporaryDir dir;
    // The same bytes as the broken wmf row: the first 22 bytes of the good file followed by
    // filler.
    Import(shown, WriteFile(dir, QStringLiteral("b.wmf"),
                            Fixture("rect.wmf").left(22) + QByteArray(80, '\x7f')));
    QCOMPARE(shown.dialogs.messages, QStringList{kUnreadable});
}

void ImportTest::bitmapAlphaIsIgnored_data() {
    QTest::addColumn<bool>("bitFields");
    QTest::newRow("alpha bit fields") << true;
    QTest::newRow("alpha mask without compression") << false;
}

void ImportTest::bitmapAlphaIsIgnored() {
    QFETCH(bool, bitFields);
    Session s;
    Import(s.shown,
           WriteFile(s.dir, QStringLiteral("red.png"), PictureBytes("png", {40, 40}, Qt::red)));
    // The left half is green with alpha 0 and the right half blue with alpha 128, laid over the
    // red picture.
    Import(s.shown, WriteFile(s.dir, QStringLiteral("a.bmp"),
                              AlphaBitmap({20, 20}, bitFields, SeeThroughLeft)));
    QCOMPARE(s.shown.dialogs.messages, QStringList());
    // The colours as the file holds them, nothing of the red beneath.
    const QImage shot = GrabContent(s.f, QRect(0, 0, 20, 20));
    // (5, 10) in the zero-alpha half shows its green, and (15, 10) a full blue not blended with
    // the red.
    QCOMPARE(shot.pixel(5, 10), qRgb(0, 255, 0));
    QCOMPARE(shot.pixel(15, 10), qRgb(0, 0, 255));
    // The snapshot shows the same.
    s.shown.dialogs.answer(s.dir.filePath(QStringLiteral("s")));
    QTest::mouseClick(s.f.Button8, Qt::LeftButton);
    QFile saved(s.dir.filePath(U(u8"s效果图.jpg")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QImage snapshot = QImage::fromData(saved.readAll());
    // Pixels 4 and 16 sit away from the colour boundary at x 10, and a tolerance of 12 allows for
    // JPEG loss.
    QVERIFY2(Near(snapshot.pixel(4, 10), qRgb(0, 255, 0), 12),
             qPrintable(QString::number(snapshot.pixel(4, 10), 16)));
    QVERIFY2(Near(snapshot.pixel(16, 10), qRgb(0, 0, 255), 12),
             qPrintable(QString::number(snapshot.pixel(16, 10), 16)));
}

void ImportTest::cmykJpegColoursAsQtReadsThem() {
    const QByteArray bytes = CmykJpeg();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Qt's own decoding is the reference that the window's picture must match.
    const QImage qt = QImageReader(&buffer, "jpeg").read().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(qt.size(), QSize(64, 32));
    ShownForm shown;
    QTemporaryDir dir;
    TForm1& f = *shown.form;
    Import(shown, WriteFile(dir, QStringLiteral("c.jpg"), bytes));
    f.ScrollBar3->setValue(200); // away from the screen texts
    f.ScrollBar4->setValue(200);
    const QImage shown64 = GrabContent(f, QRect(200, 200, 64, 32));
    // Every third pixel in both directions must match within one point per channel.
    for (int y = 0; y < 32; y += 3)
        for (int x = 0; x < 64; x += 3)
            QVERIFY2(Near(shown64.pixel(x, y), qt.pixel(x, y), 1),
                     qPrintable(QStringLiteral("%1,%2: %3 against %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(shown64.pixel(x, y), 8, 16)
                                    .arg(qt.pixel(x, y), 8, 16)));
    // Cyan ink in the first column: no red.
    QVERIFY(qRed(qt.pixel(4, 4)) < 100 && qGreen(qt.pixel(4, 4)) > 200);
}

QTEST_MAIN(ImportTest)
#include "import_test.moc"

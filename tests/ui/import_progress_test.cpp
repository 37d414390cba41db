/*
 * Checks that importing a picture leaves the window responsive. A picture read must not hold up
 * the window's timer, a progress dialog with Cancel shows only after about half a second, input
 * sent during the read is dropped, and a cancelled read never changes the window. SlowReader
 * installs a picture reader that answers after a set time or once released. ImportWatched runs
 * Import while it counts the window timer's ticks and records when the dialog first showed and
 * what it said. GifBytes and LzwBlocks build small GIFs frame by frame, so GifAnimation's composed
 * frames and reported regions can be compared with the frames Qt's own reader gives.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "gif_animation.h"
#include "layout_document.h"
#include "picture_reads.h"
#include "picture_store.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace {

// The message every refused picture shows; tests compare the dialogs' message list against it and
// never read its text.
const QString kUnreadable = U(u8"不可识别的图片");

// A picture reader for the import that takes its time on the import's thread: it answers after
// a fixed time, or, when none is given, once released (or after five seconds at the most).
// Installed for its lifetime.
class SlowReader {
public:
    // An ms of zero or more bounds the wait to that many milliseconds, and a negative ms waits up
    // to five seconds; either wait ends early once release is called. size is the size of the
    // green PNG that every read returns, whatever path it is given.
    explicit SlowReader(int ms, QSize size = {6, 4}) : state_(std::make_shared<State>()) {
        // The lambda captures its own copy of the shared_ptr, so State lives as long as the
        // installed reader does, even when a read outlasts this object.
        SetPictureReaderForTesting([state = state_, ms, size](const QString&) {
            std::unique_lock lock(state->mutex);
            if (ms >= 0)
                state->changed.wait_for(lock, std::chrono::milliseconds(ms),
                                        [&] { return state->released; });
            else
                state->changed.wait_for(lock, std::chrono::seconds(5),
                                        [&] { return state->released; });
            // done is set whether the wait ended by release or by timeout, and notify_all wakes
            // anyone blocked in waitUntilDone.
            state->done = true;
            state->changed.notify_all();
            return DecodePicture(PictureBytes("png", size, Qt::green), "png");
        });
    }
    // Releases any waiting read, gives it up to ten seconds to finish, then uninstalls the reader,
    // so a blocked read cannot hold a test past its end or reach the next test.
    ~SlowReader() {
        release();
        waitUntilDone(10000);
        SetPictureReaderForTesting(nullptr);
    }

    // Ends every current and later wait at once; the flag stays set for the object's life, so
    // reads started afterwards answer at once.
    void release() {
        const std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }
    // Returns true once a read has finished, or false if ms milliseconds pass first.
    bool waitUntilDone(int ms) {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, std::chrono::milliseconds(ms),
                                        [&] { return state_->done; });
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        bool done = false;
    };
    std::shared_ptr<State> state_;
};

// Returns the dialog only while it is both the active modal widget and visible; any other modal
// widget, or none, gives null.
QProgressDialog* ShownProgressDialog() {
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Null unless the dialog holds exactly one push button, so a dialog laid out differently is never
// clicked by mistake.
QPushButton* CancelButton(QProgressDialog* dialog) {
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

// What an import saw while it ran: the window's timer ticks and its progress dialog.
struct Watched {
    int ticks = 0;
    // Milliseconds from the start of the import to the first poll that saw the dialog; stays -1
    // when no dialog appeared.
    qint64 dialogAfterMs = -1;
    QString label;
    QString cancelText;
};

// Imports path while watching; cancelAfterMs >= 0 clicks the dialog's Cancel that long after it
// shows.
Watched ImportWatched(ShownForm& shown, const QString& path, int cancelAfterMs) {
    Watched seen;
    QElapsedTimer clock;
    QMetaObject::Connection ticks =
        QObject::connect(shown.form->Timer1, &QTimer::timeout, [&] { ++seen.ticks; });
    // Polling every 5 ms finds the dialog within about 5 ms of it showing. Both the poll and the
    // tick count advance only while events are processed during Import.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QProgressDialog* dialog = ShownProgressDialog();
        // Only the first sighting is recorded, so later polls leave the timing and the texts
        // alone.
        if (!dialog || seen.dialogAfterMs >= 0)
            return;
        seen.dialogAfterMs = clock.elapsed();
        seen.label = dialog->labelText();
        if (QPushButton* cancel = CancelButton(dialog)) {
            seen.cancelText = cancel->text();
            // With cancelAfterMs 0 the click comes on the next pass of the event loop. The button
            // is the timer's context object, so if the dialog is destroyed first the click is
            // dropped.
            if (cancelAfterMs >= 0)
                QTimer::singleShot(cancelAfterMs, cancel,
                                   [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
        }
    });
    poll.start();
    // The clock starts just before Import, so dialogAfterMs measures from the import's start.
    clock.start();
    Import(shown, path);
    // The poll timer stops when it goes out of scope. The tick connection must be cut by hand,
    // since the window's timer outlives this call and would otherwise write to a dead local.
    QObject::disconnect(ticks);
    return seen;
}

// A GIF frame for GifBytes: its place, colour indices (0-7) row by row and control settings.
struct GifFrame {
    // Position and size of the frame on the logical screen; its area should match the count of
    // pixels, so a 3x2 frame takes six indices.
    QRect place;
    QList<int> pixels;
    // GIF disposal method as the format numbers it: 1 keeps the frame, 2 restores its area to the
    // background and 3 restores the previous frame, as the test rows name them.
    int disposal = 0;
    // Index drawn see-through, or -1 for none.
    int transparent = -1;
    // When true the frame carries its own table, which holds the eight colours reversed.
    bool localTable = false;
    bool interlaced = false;
};

// Packs colour indices as LZW codes that never grow past four bits, with a clear code before
// the table would widen them.
QByteArray LzwBlocks(const QList<int>& pixels) {
    // A minimum code size of 3 makes 8 the clear code and 9 the end code, with codes four bits
    // wide. After a clear, each pixel code but the first adds a table entry from 10 upward, so six
    // codes reach entry 15, the last that fits four bits. Clearing before every sixth pixel
    // therefore keeps the width fixed.
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    // Codes are packed least significant bit first, as GIF requires, and each full byte leaves as
    // soon as eight bits are held. For pixels {4, 0, 0, 4} the codes 8, 4, 0, 0, 4, 9 give the
    // bytes 0x48, 0x00, 0x94.
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 4;
        while (count >= 8) {
            codes += char(bits & 0xff);
            bits >>= 8;
            count -= 8;
        }
    };
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        if (i % 6 == 0)
            put(8); // clear
        put(pixels[i]);
    }
    put(9); // end
    // Flushes the last half byte when an odd number of codes was written.
    if (count > 0)
        codes += char(bits & 0xff);
    QByteArray blocks(1, '\x03'); // LZW minimum code size
    // Splits the data into sub-blocks of at most 255 bytes, each led by its length; the zero byte
    // appended at the end marks the end of the image data.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        blocks += char(block.size()) + block;
    }
    return blocks + '\0';
}

// Writes the low 16 bits little-endian, as GIF stores every size and offset.
void Word(QByteArray& bytes, int value) {
    bytes += char(value & 0xff);
    bytes += char(value >> 8);
}

// Frames draw only with colours 0 to 6 through Indices; 7 is the grey background index.
const QRgb kColours[8] = {qRgb(0, 0, 0),     qRgb(255, 0, 0),    qRgb(0, 255, 0),
                          qRgb(0, 0, 255),   qRgb(255, 255, 0),  qRgb(0, 255, 255),
                          qRgb(255, 0, 255), qRgb(200, 200, 200)};

// A GIF with an eight-colour table whose background is index 7, looping for ever; a local table
// holds the same colours in reverse.
QByteArray GifBytes(QSize screen, const QList<GifFrame>& frames) {
    // Three bytes per entry, in the order red, green, blue; reversed puts colour 7 at index 0.
    const auto table = [](bool reversed) {
        QByteArray bytes;
        for (int i = 0; i < 8; ++i) {
            const QRgb colour = kColours[reversed ? 7 - i : i];
            bytes += char(qRed(colour));
            bytes += char(qGreen(colour));
            bytes += char(qBlue(colour));
        }
        return bytes;
    };
    QByteArray gif("GIF89a");
    Word(gif, screen.width());
    Word(gif, screen.height());
    // Packed screen byte, background index and aspect byte: a global table of eight entries,
    // background index 7 and no aspect ratio, by the GIF89a layout.
    gif += QByteArray("\x82\x07\x00", 3);
    gif += table(false);
    // The NETSCAPE2.0 application extension with a loop count of zero.
    gif += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const GifFrame& frame : frames) {
        // Each frame gets a graphic control extension. Disposal sits in bits 2 to 4, bit 0 flags a
        // transparent index, and the delay is 2 hundredths of a second.
        gif += QByteArray("\x21\xf9\x04", 3);
        gif += char(frame.disposal << 2 | (frame.transparent >= 0 ? 1 : 0));
        gif += QByteArray("\x02\x00", 2);
        gif += char(frame.transparent >= 0 ? frame.transparent : 0);
        gif += '\0';
        gif += ',';
        Word(gif, frame.place.x());
        Word(gif, frame.place.y());
        Word(gif, frame.place.width());
        Word(gif, frame.place.height());
        // Image descriptor flags: 0x80 with size bits 2 announce an eight-entry local table, and
        // 0x40 marks interlacing.
        gif += char((frame.localTable ? 0x82 : 0) | (frame.interlaced ? 0x40 : 0));
        if (frame.localTable)
            gif += table(true);
        gif += LzwBlocks(frame.pixels);
    }
    // The trailer byte ends the file after the last frame.
    return gif + ';';
}

// Indices wrap modulo 7, so frames never use index 7, the background grey; for example, Indices(4,
// 6) gives 6, 0, 1, 2.
QList<int> Indices(int count, int first, int step = 1) {
    QList<int> indices;
    for (int i = 0; i < count; ++i)
        indices << (first + i * step) % 7;
    return indices;
}

// Pixels compared as shown: every fully see-through pixel is the same.
QImage AsShown(const QImage& image) {
    // Converting to ARGB32 first makes pixel() carry alpha for every source format, paletted
    // frames included.
    QImage shown = image.convertToFormat(QImage::Format_ARGB32);
    // The colour stored under a fully transparent pixel differs between decoders but is never
    // seen, so it is zeroed before images are compared.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qAlpha(shown.pixel(x, y)) == 0)
                shown.setPixel(x, y, 0);
    return shown;
}

} // namespace

// QTest runs each private slot as a test and feeds the rows of a slot ending in _data to the slot
// of the same name.
class ImportProgressTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void readingKeepsTheWindowPainting_data();
    void readingKeepsTheWindowPainting();
    void cancelledReadNeverReachesTheWindow_data();
    void cancelledReadNeverReachesTheWindow();
    void inputDuringTheFirstHalfSecondIsDropped();
    void hugeCanvasAnimationLeavesTheWindowResponsive();
    void framesAreComposedAsQtsReaderComposesThem_data();
    void framesAreComposedAsQtsReaderComposesThem();
    void clearingToTheBackgroundStaysSeeThrough();
};

void ImportProgressTest::readingKeepsTheWindowPainting_data() {
    QTest::addColumn<int>("readMs");
    QTest::addColumn<bool>("cancelled");
    // Reading for 300 ms answers before the half-second mark, so no dialog should appear. With -1
    // the read waits until the reader is released, so only Cancel ends the import.
    QTest::newRow("read within half a second") << 300 << false;
    QTest::newRow("slow read, cancelled") << -1 << true;
}

void ImportProgressTest::readingKeepsTheWindowPainting() {
    QFETCH(int, readMs);
    QFETCH(bool, cancelled);
    Session s;
    // The first picture makes the slow one the second, so it should get tag 1 and the name
    // gameImg_1.
    Import(s.shown,
           WriteFile(s.dir, QStringLiteral("a.png"), PictureBytes("png", {3, 3}, Qt::red)));

    SlowReader reader(readMs);
    // Cancel is clicked 150 ms after the dialog shows; with readMs 300 no dialog shows and no
    // click happens. slow.png is never written, because the installed reader answers without
    // opening the path.
    const Watched seen = ImportWatched(s.shown, s.dir.filePath(QStringLiteral("slow.png")), 150);
    qInfo("ticks during the import: %d; dialog after %lld ms", seen.ticks, seen.dialogAfterMs);
    const PlacedImage& image = *s.f.layout().images().back();
    if (cancelled) {
        // The dialog should show after half a second, allowing 50 ms of slack for polling and
        // timers, and well before the reader's five-second bound.
        QVERIFY2(seen.dialogAfterMs >= 450 && seen.dialogAfterMs < 1500,
                 qPrintable(QString::number(seen.dialogAfterMs)));
        QCOMPARE(seen.label, U(u8"正在导入图片…"));
        QCOMPARE(seen.cancelText, U(u8"取消"));
        // At least half of what a 10 ms timer gives in the half second before the dialog.
        QVERIFY2(seen.ticks >= 25, qPrintable(QString::number(seen.ticks)));
        QCOMPARE(s.shown.dialogs.messages, QStringList{kUnreadable});
        // A cancelled import still places a picture, sized 0x0, and shows the refusal message.
        QCOMPARE(QSize(image.Width(), image.Height()), QSize(0, 0));
        QCOMPARE(s.f.controlOf(&image)->size(), QSize(0, 0));
    } else {
        QCOMPARE(seen.dialogAfterMs, qint64(-1));
        // In 300 ms a 10 ms timer gives about 30 ticks; the test asks for half of that.
        QVERIFY2(seen.ticks >= 15, qPrintable(QString::number(seen.ticks)));
        QCOMPARE(s.shown.dialogs.messages, QStringList());
        QCOMPARE(QSize(image.Width(), image.Height()), QSize(6, 4));
        // The 6x4 picture lies at the origin, so (5, 3) is its bottom-right pixel, green as the
        // reader draws it.
        QCOMPARE(GrabContent(s.f, QRect(5, 3, 1, 1)).pixel(0, 0), qRgb(0, 255, 0));
    }
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
    QCOMPARE(image.Tag(), 1);
    QCOMPARE(image.Name(), std::string("gameImg_1"));
    QCOMPARE(image.Hint(), std::string("slow"));
    QCOMPARE(s.f.layout().selectedImage(), &image);
    QCOMPARE(s.f.Label6->text(), U(u8"已加载图片数 : 2 "));
    QCOMPARE(s.f.Label7->text(), U(u8"选定的图片索引 : 1 "));
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("slow"));
    // The dialog is gone by the time Import returns, cancelled or not.
    QVERIFY(!ShownProgressDialog());
}

void ImportProgressTest::cancelledReadNeverReachesTheWindow_data() {
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("window stays") << false;
    QTest::newRow("window closed before the read ends") << true;
}

void ImportProgressTest::cancelledReadNeverReachesTheWindow() {
    QFETCH(bool, closeWindow);
    ShownForm shown;
    QTemporaryDir dir;
    // The picture is 50x50 so that a late result, if it were applied, would cover the pixel
    // checked at (10, 10).
    SlowReader reader(-1, {50, 50});
    // A cancelAfterMs of 0 clicks Cancel as soon as the dialog is seen.
    const Watched seen = ImportWatched(shown, dir.filePath(QStringLiteral("slow.png")), 0);
    QVERIFY(seen.dialogAfterMs >= 0);
    QCOMPARE(shown.dialogs.messages, QStringList{kUnreadable});
    if (closeWindow) {
        // Closing and destroying the window before the read ends checks that the read's result
        // finds nothing left to land on.
        shown.form->close();
        shown.form.reset();
    }
    // The read goes on to its end behind the window's back.
    reader.release();
    QVERIFY(reader.waitUntilDone(5000));
    // Gives any result queued by the finished read time to be delivered before the checks.
    QTest::qWait(50);
    if (closeWindow)
        return; // nothing is left that the read could touch, and nothing crashed
    TForm1& f = *shown.form;
    // Only the cancelled picture is there, still 0x0, and the green the reader drew never shows.
    QCOMPARE(f.layout().images().size(), std::size_t(1));
    const PlacedImage& image = *f.layout().images().back();
    QCOMPARE(QSize(image.Width(), image.Height()), QSize(0, 0));
    QCOMPARE(f.controlOf(&image)->size(), QSize(0, 0));
    QCOMPARE(GrabContent(f, QRect(10, 10, 1, 1)).pixel(0, 0) == qRgb(0, 255, 0), false);
    // The next import takes the next tag and its own picture.
    SetPictureReaderForTesting(nullptr);
    Import(shown, WriteFile(dir, QStringLiteral("b.png"), PictureBytes("png", {2, 2}, Qt::red)));
    // The cancelled import took tag 0, so the next takes 1. A width of 2 shows that the cancelled
    // read's 50x50 was not carried over.
    QCOMPARE(f.layout().images().back()->Tag(), 1);
    QCOMPARE(f.layout().images().back()->Width(), 2);
}

void ImportProgressTest::inputDuringTheFirstHalfSecondIsDropped() {
    Session s;
    Import(s.shown,
           WriteFile(s.dir, QStringLiteral("a.png"), PictureBytes("png", {3, 3}, Qt::red)));
    PlacedImage* a = s.f.layout().images().front().get();
    const int screenWidth = s.f.layout().screenWidth();

    // A 400 ms read stays under half a second, so the input below is sent while no dialog shows.
    SlowReader reader(400);
    bool sentDuringImport = false;
    // Fires 100 ms into the import. A loadedCount still at 1 proves the clicks and the key press
    // reached the window while the read was running.
    QTimer::singleShot(100, &s.f, [&] {
        sentDuringImport = s.f.layout().loadedCount() == 1;
        QTest::mouseClick(s.f.btn_removeImg, Qt::LeftButton); // would remove a
        QTest::mouseClick(s.f.Button1, Qt::LeftButton);       // would change the screen size
        QTest::mouseClick(s.f.Button5, Qt::LeftButton);       // would ask for a file again
        s.f.ScrollBar3->setFocus();
        QTest::keyClick(s.f.ScrollBar3, Qt::Key_Right); // would move a
    });
    Import(s.shown, s.dir.filePath(QStringLiteral("slow.png")));
    // Lets any input that was queued rather than dropped be handled before the checks.
    QTest::qWait(150);
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
    QCOMPARE(s.f.layout().images().front().get(), a);
    QCOMPARE(QPoint(a->Left(), a->Top()), QPoint(0, 0));
    QCOMPARE(s.f.layout().screenWidth(), screenWidth);
    QCOMPARE(s.f.layout().loadedCount(), 2);
    QCOMPARE(s.shown.dialogs.messages, QStringList());
    // Two dialogs were asked for, one per Import, so the Button5 click during the read did not
    // open a third.
    QCOMPARE(s.shown.dialogs.proposedNames.size(), 2);
    QVERIFY(sentDuringImport);
    // Once the import is over, input works again.
    QTest::mouseClick(s.f.Button1, Qt::LeftButton);
    QVERIFY(s.f.layout().screenWidth() != screenWidth);
}

void ImportProgressTest::hugeCanvasAnimationLeavesTheWindowResponsive() {
    Session s;
    // HugeCanvasGif comes from the shared test support, and its 85 bytes declare an 8000x8000
    // canvas.
    const QByteArray gif = HugeCanvasGif();
    QCOMPARE(gif.size(), 85);
    // With -1, Cancel is never clicked and the import runs to its end.
    const Watched import =
        ImportWatched(s.shown, WriteFile(s.dir, QStringLiteral("canvas.gif"), gif), -1);
    qInfo("while it was read: %d ticks, the dialog after %lld ms", import.ticks,
          import.dialogAfterMs);
    // 8000x8000 at 4 bytes a pixel lies just under the decoding cap.
    QCOMPARE(s.shown.dialogs.messages, QStringList());
    const PlacedImage& image = *s.f.layout().images().back();
    // 8000 x 8000 x 4 is 256,000,000 bytes; the placed picture takes the full canvas size.
    QCOMPARE(QSize(image.Width(), image.Height()), QSize(8000, 8000));
    QVERIFY(s.f.controlOf(&image)->isAnimated());

    // The window's own 10 ms timer comes between every two frames of the 20 ms animation,
    // however fast the machine: a frame that kept the window's thread would keep the timer out.
    // And a frame repaints the pixel it changes, never the 8000x8000 canvas.
    int frames = 0;
    int ticks = 0;
    // Starts at the largest int, so the first measured gap always lowers it.
    int fewestTicks = std::numeric_limits<int>::max();
    QRect repainted;
    const QMetaObject::Connection counter =
        QObject::connect(s.f.Timer1, &QTimer::timeout, [&] { ++ticks; });
    const QMetaObject::Connection frameWatch =
        QObject::connect(&s.f.document()->pictures(), &PictureStore::frameChanged,
                         [&](std::uint64_t, const QRegion& changed) {
                             // The first frame has no gap before it to measure, so only later
                             // frames set fewestTicks; ticks is reset at every frame either way.
                             if (frames++ > 0)
                                 fewestTicks = std::min(fewestTicks, ticks);
                             ticks = 0;
                             // Unites every frame's changed region, so a single full-canvas
                             // repaint anywhere would widen the result past the corner pixel.
                             repainted |= changed.boundingRect();
                         });
    // QTRY processes events while it waits, so frames and ticks arrive meanwhile. Eight frames
    // give seven measured gaps, and the 20 s bound allows for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(frames >= 8, 20000);
    QObject::disconnect(counter);
    QObject::disconnect(frameWatch);
    QVERIFY2(fewestTicks > 0, qPrintable(QString::number(fewestTicks)));
    QCOMPARE(repainted, QRect(0, 0, 1, 1));

    // And the animation does run: its corner pixel turns blue and red.
    bool sawRed = false;
    bool sawBlue = false;
    QElapsedTimer clock;
    clock.start();
    // Polls every 5 ms for up to three seconds, until the corner has shown both colours.
    while (!(sawRed && sawBlue) && clock.elapsed() < 3000) {
        const QRgb pixel = GrabContent(s.f, QRect(0, 0, 1, 1)).pixel(0, 0);
        sawRed = sawRed || pixel == qRgb(255, 0, 0);
        sawBlue = sawBlue || pixel == qRgb(0, 0, 255);
        QTest::qWait(5);
    }
    QVERIFY(sawRed);
    QVERIFY(sawBlue);
}

void ImportProgressTest::framesAreComposedAsQtsReaderComposesThem_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QList<GifFrame>>("frames");
    // A 7x5 frame filling the whole screen, with 35 indices counting up from 1 and disposal 0.
    const GifFrame full{QRect(0, 0, 7, 5), Indices(35, 1)};
    // GifFrame fields by position: place, pixels, disposal, then transparent, localTable and
    // interlaced.
    QTest::newRow("frames kept, over a full first frame")
        << QSize(7, 5)
        << QList<GifFrame>{
               full, {QRect(1, 1, 3, 2), Indices(6, 2), 1}, {QRect(4, 2, 3, 3), Indices(9, 3), 0}};
    QTest::newRow("restored to the background")
        << QSize(7, 5)
        << QList<GifFrame>{full,
                           {QRect(1, 1, 3, 2), Indices(6, 2), 2},
                           {QRect(3, 0, 2, 5), Indices(10, 4), 2},
                           {QRect(0, 3, 7, 2), Indices(14, 5), 0}};
    QTest::newRow("restored to the previous frame")
        << QSize(7, 5)
        << QList<GifFrame>{full,
                           {QRect(1, 1, 3, 2), Indices(6, 2), 3},
                           {QRect(2, 1, 3, 3), Indices(9, 3), 3},
                           {QRect(0, 0, 2, 2), Indices(4, 6), 1}};
    // Transparent index 0 in a full frame and 4 in a smaller one; Indices(35, 0, 3) and
    // Indices(12, 0, 2) both include their transparent index, so see-through pixels really occur.
    QTest::newRow("see-through pixels in later frames")
        << QSize(7, 5)
        << QList<GifFrame>{full,
                           {QRect(0, 0, 7, 5), Indices(35, 0, 3), 1, 0},
                           {QRect(2, 2, 4, 3), Indices(12, 0, 2), 1, 4}};
    // These frames flag transparent indices and the next row's do not; the row names tie that
    // difference to whether the canvas starts transparent or filled with the background colour.
    QTest::newRow("small first frame on a transparent canvas")
        << QSize(9, 6)
        << QList<GifFrame>{{QRect(2, 1, 3, 3), Indices(9, 0), 1, 0},
                           {QRect(5, 3, 4, 3), Indices(12, 1), 1, 0},
                           {QRect(0, 0, 2, 2), Indices(4, 2), 0, 2}};
    QTest::newRow("small first frame on the background colour")
        << QSize(9, 6)
        << QList<GifFrame>{{QRect(2, 1, 3, 3), Indices(9, 1), 1},
                           {QRect(5, 3, 4, 3), Indices(12, 2), 2}};
    // A 4x4 frame at (5, 3) on a 7x5 screen runs two columns and two rows past the edge, and its
    // local table reverses the colours.
    QTest::newRow("local colour table, frame past the edge")
        << QSize(7, 5)
        << QList<GifFrame>{full,
                           {QRect(5, 3, 4, 4), Indices(16, 1), 1, -1, true},
                           {QRect(1, 0, 3, 2), Indices(6, 3), 1}};
    // A 40x30 frame takes 1200 indices and a 30x20 one takes 600; only the last is interlaced,
    // with transparent index 4.
    QTest::newRow("frames far larger than the screen, one interlaced")
        << QSize(7, 5)
        << QList<GifFrame>{full,
                           {QRect(3, 2, 40, 30), Indices(1200, 2, 3), 2},
                           {QRect(0, 1, 30, 20), Indices(600, 4, 5), 1, 4, false, true}};
}

void ImportProgressTest::framesAreComposedAsQtsReaderComposesThem() {
    QFETCH(QSize, screen);
    QFETCH(QList<GifFrame>, frames);
    const QByteArray gif = GifBytes(screen, frames);
    DecodedPicture picture = DecodePicture(gif, "gif");
    QVERIFY(picture.ok);
    QVERIFY(!picture.animated.isEmpty());
    GifAnimation animation(picture.animated, picture.image);
    QCOMPARE(animation.frameCount(), int(frames.size()));

    // Qt's reader read from the start, once through and into the second pass.
    QList<QImage> expected;
    // Two fresh readers, each from the start, give 2n expected frames. advance is therefore also
    // checked across the loop back to the first frame, against what a reader composes from
    // scratch.
    for (int pass = 0; pass < 2; ++pass) {
        QBuffer buffer;
        buffer.setData(gif);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "gif");
        QImage frame;
        while (reader.read(&frame))
            expected << AsShown(frame);
    }
    QCOMPARE(expected.size(), 2 * frames.size());
    // The frames are what was written: the last pixel of each, unless see-through.
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const GifFrame& frame = frames[i];
        // bottomRight is the frame's last pixel in row order, so it takes the last index written.
        // Frames that run off screen are skipped when that pixel lies outside, and a local table
        // holds the colours reversed, so index i shows colour 7 - i.
        const QPoint last = frame.place.bottomRight();
        const int index = frame.pixels.back();
        if (index != frame.transparent && expected.front().rect().contains(last))
            QCOMPARE(QRgb(expected[i].pixel(last)), kColours[frame.localTable ? 7 - index : index]);
    }
    // Before any advance, the canvas must already show the first frame.
    QCOMPARE(AsShown(animation.canvas()), expected.front());
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // changed collects the region that advance reports. Pixels outside it may not differ, so
        // the region may be larger than the change but never smaller.
        QRegion changed;
        const QImage before = AsShown(animation.canvas());
        // advance must succeed every time, including the wrap from the last frame back to the
        // first.
        QVERIFY(animation.advance(&changed));
        const QImage after = AsShown(animation.canvas());
        QVERIFY2(after == expected[i], qPrintable(QStringLiteral("frame %1").arg(i)));
        // Whatever changed lies in the changed region.
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    QVERIFY2(changed.contains(QPoint(x, y)),
                             qPrintable(QStringLiteral("frame %1 at %2,%3").arg(i).arg(x).arg(y)));
    }
}

void ImportProgressTest::clearingToTheBackgroundStaysSeeThrough() {
    // An opaque first frame, then a see-through frame that clears to the background.
    const QByteArray gif = GifBytes({4, 4}, {{QRect(0, 0, 4, 4), QList<int>(16, 1)},
                                             {QRect(1, 1, 2, 2), {4, 0, 0, 4}, 2, 0},
                                             {QRect(0, 0, 1, 1), {3}, 1}});
    // The second frame's 2x2 square at (1, 1) draws yellow on its diagonal and index 0,
    // see-through, elsewhere; disposal 2 then clears the whole square. The third frame paints (0,
    // 0) blue. The green picture is imported first, so it lies beneath the GIF.
    Session s;
    Import(s.shown,
           WriteFile(s.dir, QStringLiteral("green.png"), PictureBytes("png", {8, 8}, Qt::green)));
    Import(s.shown, WriteFile(s.dir, QStringLiteral("clears.gif"), gif));
    QCOMPARE(s.shown.dialogs.messages, QStringList());
    // The cleared square shows the green picture beneath, as the third frame comes round.
    bool sawCleared = false;
    QElapsedTimer clock;
    clock.start();
    // Blue at (0, 0) marks the third frame, which is drawn after the second was cleared. (3, 3)
    // lies outside the cleared square and keeps the first frame's red.
    while (!sawCleared && clock.elapsed() < 3000) {
        const QImage shot = GrabContent(s.f, QRect(0, 0, 4, 4));
        sawCleared = shot.pixel(0, 0) == qRgb(0, 0, 255);
        if (sawCleared) {
            QCOMPARE(shot.pixel(1, 1), qRgb(0, 255, 0));
            QCOMPARE(shot.pixel(2, 2), qRgb(0, 255, 0));
            QCOMPARE(shot.pixel(3, 3), qRgb(255, 0, 0));
        }
        QTest::qWait(5);
    }
    QVERIFY(sawCleared);
}

QTEST_MAIN(ImportProgressTest)
#include "import_progress_test.moc"

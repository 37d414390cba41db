// Hostile picture files: each is refused quickly and within bounded memory. Each file is loaded
// in a child process of its own (this program, started again), so that a decode that freezes
// or runs away with memory ends the child, not the suite, and its peak memory is its own.
#include "address_sanitizer.h"
#include "picture_loader.h"
#include "ui_test_support.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Set in a child: the file it loads, and a named pipe it swaps in for it after the check.
constexpr char kLoadVariable[] = "MIDP_HOSTILE_LOAD";
constexpr char kSwapVariable[] = "MIDP_HOSTILE_SWAP_IN";
constexpr int kChildTimeoutMs = 20000;

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int value : values)
        bytes += char(value);
    return bytes;
}

void AppendBig16(QByteArray& out, quint32 value) {
    out += char(value >> 8);
    out += char(value);
}

void AppendBig32(QByteArray& out, quint32 value) {
    AppendBig16(out, value >> 16);
    AppendBig16(out, value);
}

// Bits as a JPEG scan holds them: the first bit highest, 0xff followed by a stuffed 0.
class ScanBits {
public:
    void put(quint32 value, int count) {
        while (count-- > 0) {
            byte_ = quint8(byte_ << 1 | ((value >> count) & 1));
            if (++filled_ == 8) {
                bytes_ += char(byte_);
                if (byte_ == 0xff)
                    bytes_ += char(0);
                byte_ = 0;
                filled_ = 0;
            }
        }
    }
    QByteArray finish() {
        while (filled_ != 0)
            put(1, 1);
        return bytes_;
    }

private:
    QByteArray bytes_;
    quint8 byte_ = 0;
    int filled_ = 0;
};

QByteArray JpegSegment(quint8 marker, const QByteArray& body) {
    QByteArray segment;
    segment += char(0xff);
    segment += char(marker);
    AppendBig16(segment, quint32(body.size() + 2));
    return segment + body;
}

// A progressive JPEG of side x side pixels (side a multiple of 8) with components of one block
// per 8x8 pixels each, 4 components being CMYK. Its first scan gives every block its DC
// coefficient; each later scan covers every block of one component with runs of empty blocks,
// some 70 bytes a scan whatever the picture's size.
QByteArray ManyScanJpeg(int side, int components, int scans) {
    QByteArray jpeg("\xff\xd8", 2);
    jpeg += JpegSegment(0xdb, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray frame(1, char(8));
    AppendBig16(frame, quint32(side));
    AppendBig16(frame, quint32(side));
    frame += char(components);
    for (int c = 1; c <= components; ++c)
        frame += Bytes({c, 0x11, 0});
    jpeg += JpegSegment(0xc2, frame);
    // One code each: DC difference category 0, and a run of 2^14 + 14 bits of empty blocks.
    QByteArray tables;
    for (int table : {0x00, 0x10}) {
        tables += Bytes({table, 1}) + QByteArray(15, '\0');
        tables += char(table == 0x00 ? 0x00 : 0xe0);
    }
    jpeg += JpegSegment(0xc4, tables);

    const qint64 blocks = qint64(side / 8) * (side / 8);
    QByteArray dcScan(1, char(components));
    for (int c = 1; c <= components; ++c)
        dcScan += Bytes({c, 0x00});
    dcScan += QByteArray(3, '\0');
    jpeg += JpegSegment(0xda, dcScan) + QByteArray((blocks * components + 7) / 8, '\0');

    ScanBits runs;
    for (qint64 covered = 0; covered < blocks; covered += 32767) {
        runs.put(0, 1);
        runs.put(0x3fff, 14);
    }
    const QByteArray acData = runs.finish();
    for (int i = 0; i < scans; ++i) {
        const QByteArray acScan = Bytes({1, i % components + 1, 0x00, 1, 63, 0});
        jpeg += JpegSegment(0xda, acScan) + acData;
    }
    return jpeg + QByteArray("\xff\xd9", 2);
}

quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray PngChunk(const char* type, const QByteArray& data) {
    QByteArray chunk;
    AppendBig32(chunk, quint32(data.size()));
    const QByteArray body = QByteArray(type) + data;
    chunk += body;
    AppendBig32(chunk, Crc32(body));
    return chunk;
}

// Bits as deflate holds them: the first bit lowest; Huffman codes from their highest bit.
class DeflateBits {
public:
    void code(quint32 value, int count) {
        while (count-- > 0)
            bit((value >> count) & 1);
    }
    void bit(quint32 value) {
        byte_ |= quint8(value << filled_);
        if (++filled_ == 8) {
            bytes_ += char(byte_);
            byte_ = 0;
            filled_ = 0;
        }
    }
    QByteArray finish() {
        if (filled_ != 0)
            bytes_ += char(byte_);
        return bytes_;
    }

private:
    QByteArray bytes_;
    quint8 byte_ = 0;
    int filled_ = 0;
};

// A sound 16-bit RGBA PNG of side x side transparent black pixels: its rows of zeros deflate to
// one literal and a run of copies of 258 bytes, 13 bits each.
QByteArray Png16(int side) {
    QByteArray header;
    AppendBig32(header, quint32(side));
    AppendBig32(header, quint32(side));
    header += Bytes({16, 6, 0, 0, 0});
    const qint64 raw = qint64(side) * (1 + qint64(side) * 8); // a filter byte before each row
    DeflateBits deflate;
    deflate.bit(1); // the last block, of fixed codes
    deflate.bit(1);
    deflate.bit(0);
    deflate.code(0x30, 8); // the literal 0
    qint64 left = raw - 1;
    for (; left >= 258; left -= 258) {
        deflate.code(0xc5, 8); // length 258
        deflate.code(0, 5);    // distance 1
    }
    for (; left > 0; --left)
        deflate.code(0x30, 8);
    deflate.code(0, 7); // end of block
    QByteArray zlib("\x78\x01", 2);
    zlib += deflate.finish();
    AppendBig32(zlib, quint32(raw % 65521) << 16 | 1); // Adler-32 of zeros
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", zlib) +
           PngChunk("IEND", {});
}

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

struct Measured {
    bool finished = false;
    bool ok = false;
    QSize size;
    qint64 ms = -1;
    long peakKb = -1;
};

Measured LoadInChild(const QString& path, const QString& swapIn) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kLoadVariable), path);
    if (!swapIn.isEmpty())
        environment.insert(QLatin1String(kSwapVariable), swapIn);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    Measured measured;
    if (!child.waitForFinished(kChildTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        return measured;
    }
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitStatus() != QProcess::NormalExit || fields.size() != 5)
        return measured;
    measured.finished = true;
    measured.ok = fields[0] == "1";
    measured.size = QSize(fields[1].toInt(), fields[2].toInt());
    measured.ms = fields[3].toLongLong();
    measured.peakKb = fields[4].toLong();
    return measured;
}

QByteArray swapIn;

void SwapIn(const QString& path) {
    ::rename(swapIn.constData(), QFile::encodeName(path).constData());
}

long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

qint64 CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The child: loads one file and writes "ok width height cpu-ms peak-growth-kB".
int RunChild(int argc, char* argv[], const char* path) {
#if !MIDP_ADDRESS_SANITIZER
    // A runaway read fails here instead of taking the machine's memory.
    const rlimit limit{rlim_t(4) << 30, rlim_t(4) << 30};
    setrlimit(RLIMIT_AS, &limit);
#endif
    QGuiApplication app(argc, argv);
    swapIn = qgetenv(kSwapVariable);
    if (!swapIn.isEmpty())
        SetBeforeOpenHookForTesting(SwapIn);
    const long before = PeakKb();
    // Processor time, for the log line: how fast it goes is the benchmarks' to judge, and the
    // test only bounds it by the child's time-out.
    const qint64 started = CpuMs();
    const DecodedPicture picture = LoadPicture(QString::fromLocal8Bit(path));
    const qint64 ms = CpuMs() - started;
    std::printf("%d %d %d %lld %ld\n", picture.ok ? 1 : 0, picture.size.width(),
                picture.size.height(), static_cast<long long>(ms), PeakKb() - before);
    return 0;
}

} // namespace

class HostileImportTest : public QObject {
    Q_OBJECT

private slots:
    void boundedInTimeAndMemory_data();
    void boundedInTimeAndMemory();
    void jpegOverItsTimeLimitIsRefused_data();
    void jpegOverItsTimeLimitIsRefused();
    void generatorsMakeSoundFiles_data();
    void generatorsMakeSoundFiles();
};

void HostileImportTest::boundedInTimeAndMemory_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("linkTo"); // a symbolic link to this instead of bytes
    QTest::addColumn<bool>("swapPipeIn");
    QTest::addColumn<QSize>("decodedSize"); // empty: refused
    QTest::newRow("progressive JPEG 8192x8192, 20,000 scans")
        << QStringLiteral("scans.jpg") << ManyScanJpeg(8192, 1, 20000) << QString() << false
        << QSize();
    QTest::newRow("CMYK progressive JPEG 2048x2048, 20,000 scans")
        << QStringLiteral("cmyk.jpg") << ManyScanJpeg(2048, 4, 20000) << QString() << false
        << QSize();
    QTest::newRow("CMYK progressive JPEG 8192x8192, 512 MB of coefficients")
        << QStringLiteral("coefficients.jpg") << ManyScanJpeg(8192, 4, 4) << QString() << false
        << QSize();
    QTest::newRow("16-bit PNG 8192x8192, 512 MB decoded")
        << QStringLiteral("deep.png") << Png16(8192) << QString() << false << QSize();
    QTest::newRow("link to /proc/self/pagemap")
        << QStringLiteral("pagemap.png") << QByteArray() << QStringLiteral("/proc/self/pagemap")
        << false << QSize();
    QTest::newRow("named pipe swapped in after the check")
        << QStringLiteral("swapped.png") << QByteArray("\x89PNG") << QString() << true << QSize();
    // Within the cap, so it is shown; its canvas must be held once, not copied.
    QTest::newRow("GIF with an 8000x8000 screen and two 1x1 frames")
        << QStringLiteral("canvas.gif") << HugeCanvasGif() << QString() << false
        << QSize(8000, 8000);
}

void HostileImportTest::boundedInTimeAndMemory() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, linkTo);
    QFETCH(bool, swapPipeIn);
    QFETCH(QSize, decodedSize);
    QTemporaryDir dir;
    QString path = dir.filePath(name);
    if (!linkTo.isEmpty())
        QVERIFY(QFile::link(linkTo, path));
    else
        QVERIFY(!Write(dir, name, bytes).isEmpty());
    QString pipe;
    if (swapPipeIn) {
        pipe = dir.filePath(QStringLiteral("pipe"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    }

    const Measured measured = LoadInChild(path, pipe);
    qInfo("%s | %s | %lld ms | %ld MB", QTest::currentDataTag(),
          !measured.finished ? "did not finish"
          : measured.ok      ? "decoded"
                             : "refused",
          static_cast<long long>(measured.ms), measured.peakKb / 1024);
    QVERIFY2(measured.finished, "the load did not finish within 20 s");
    QCOMPARE(measured.ok, !decodedSize.isEmpty());
    QCOMPARE(measured.size, decodedSize.isEmpty() ? QSize(0, 0) : decodedSize);
    // Under AddressSanitizer freed memory is held in quarantine, so the peak says nothing there;
    // the sanitized run looks for memory faults instead.
    if (MIDP_ADDRESS_SANITIZER)
        return;
    QVERIFY2(measured.peakKb < 400 * 1024, qPrintable(QString::number(measured.peakKb)));
}

void HostileImportTest::jpegOverItsTimeLimitIsRefused_data() {
    QTest::addColumn<bool>("progressive");
    QTest::newRow("baseline") << false;
    QTest::newRow("progressive") << true;
}

void HostileImportTest::jpegOverItsTimeLimitIsRefused() {
    QFETCH(bool, progressive);
    QImage image(1024, 1024, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slow.jpg"));
    QImageWriter writer(path, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    QVERIFY(writer.write(image));
    const DecodedPicture late = LoadPictureWithin(path, std::chrono::milliseconds(0));
    QVERIFY(!late.ok);
    QCOMPARE(late.size, QSize(0, 0));
    QVERIFY(LoadPictureWithin(path, std::chrono::seconds(60)).ok);
}

void HostileImportTest::generatorsMakeSoundFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage::Format>("format");
    // The same kinds of file, small or with as many scans as a sound progression has.
    QTest::newRow("grey JPEG of 9 scans")
        << QStringLiteral("g.jpg") << ManyScanJpeg(256, 1, 9) << QImage::Format_RGB32;
    QTest::newRow("CMYK JPEG of 9 scans")
        << QStringLiteral("c.jpg") << ManyScanJpeg(256, 4, 9) << QImage::Format_RGB32;
    QTest::newRow("16-bit PNG") << QStringLiteral("d.png") << Png16(256) << QImage::Format_RGBA64;
}

void HostileImportTest::generatorsMakeSoundFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QImage::Format, format);
    QTemporaryDir dir;
    const DecodedPicture picture = LoadPicture(Write(dir, name, bytes));
    QVERIFY(picture.ok);
    QCOMPARE(picture.image.size(), QSize(256, 256));
    QCOMPARE(picture.image.format(), format);
}

int main(int argc, char* argv[]) {
    if (const char* path = std::getenv(kLoadVariable))
        return RunChild(argc, argv, path);
    QGuiApplication app(argc, argv);
    HostileImportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hostile_import_test.moc"

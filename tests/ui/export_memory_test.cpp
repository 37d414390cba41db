// The command line short of memory: under an address-space limit (ulimit -v) a large target's
// snapshot fails with a message and an exit code, never an abort.
#include "address_sanitizer.h"
#include "ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <malloc.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr rlim_t kMb = rlim_t(1) << 20;

struct Run {
    bool crashed = true; // ended by a signal, or did not end within the time
    int exitCode = -1;
    QByteArray err;
};

// The program with the given address-space limit in bytes (0: none), as `ulimit -v` sets it.
Run Designer(const QStringList& arguments, rlim_t limit) {
    QProcess process;
    process.setProgram(QStringLiteral(MIDP_DESIGNER));
    process.setArguments(arguments);
    process.setChildProcessModifier([limit] {
        const rlimit space{limit, limit};
        if (limit > 0)
            ::setrlimit(RLIMIT_AS, &space);
    });
    process.start();
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.err = process.readAllStandardError();
    return run;
}

// The lowest limit, to 16 MB, under which the program checks the project as it does without
// one: what it needs before any output is made.
rlim_t CheckingNeeds(const QString& project) {
    const int unlimited = Designer({QStringLiteral("--check"), project}, 0).exitCode;
    rlim_t low = 32 * kMb; // fails
    rlim_t high = 1056 * kMb;
    while (high - low > 16 * kMb) {
        const rlim_t middle = low + (high - low) / 2;
        const Run run = Designer({QStringLiteral("--check"), project}, middle);
        (!run.crashed && run.exitCode == unlimited ? high : low) = middle;
    }
    return high;
}

// The address space this process has mapped now.
rlim_t MappedBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return rlim_t(statm.readAll().split(' ').value(0).toULongLong()) *
           rlim_t(::sysconf(_SC_PAGESIZE));
}

// 保存效果图 in a forked child whose address space may grow by headroom bytes: the message it
// showed ("" when none), or how the child ended.
QString SaveSnapshotWithHeadroom(Session& s, const QString& target, rlim_t headroom) {
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child < 0)
        return QStringLiteral("no child");
    if (child == 0) {
        ::close(fds[0]);
        // An abort ends the child at once: the test's own handler would wait on locks that
        // the parent's threads held.
        std::signal(SIGABRT, SIG_DFL);
        std::signal(SIGSEGV, SIG_DFL);
        // No new mapping, and the heap filled but for headroom bytes at its top: what the
        // heap's reserve already holds would otherwise pass any address-space limit.
        ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
        ::mallopt(M_TRIM_THRESHOLD, INT_MAX);
        const rlim_t bytes = MappedBytes();
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(3);
        constexpr std::size_t kBlock = 64 * 1024;
        static void* ballast[1 << 16];
        std::size_t blocks = 0;
        while (blocks < std::size(ballast) && (ballast[blocks] = std::malloc(kBlock)))
            ++blocks;
        for (std::size_t freed = 0; freed < headroom / kBlock && blocks > 0; ++freed)
            std::free(ballast[--blocks]);
        s.shown.dialogs.answer(target);
        s.f.Button8->click();
        const QByteArray report = s.shown.dialogs.messages.join(QLatin1Char('|')).toUtf8();
        (void)!::write(fds[1], report.constData(), std::size_t(report.size()));
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray report;
    char buffer[512];
    pollfd wait{fds[0], POLLIN, 0};
    // A child that hangs has failed too.
    while (::poll(&wait, 1, 20000) > 0) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        report.append(buffer, n);
    }
    ::kill(child, SIGKILL); // gone already unless it hung
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return QStringLiteral("ended by signal %1").arg(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return QStringLiteral("exit %1").arg(WEXITSTATUS(status));
    return QString::fromUtf8(report);
}

} // namespace

class ExportMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void shortOfMemoryTheExportSaysSo_data();
    void shortOfMemoryTheExportSaysSo();
    void shortOfMemoryTheWindowsSnapshotSaysSo();
};

void ExportMemoryTest::shortOfMemoryTheExportSaysSo_data() {
    // %1 stands for the test's folder.
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("jpeg"); // the snapshot it writes
    QTest::newRow("--jpg of a 2048x2048 target")
        << QStringList{QStringLiteral("--target"), QStringLiteral("Big/Phone"),
                       QStringLiteral("--jpg"), QStringLiteral("%1/out/shot.jpg")}
        << QStringLiteral("%1/out/shot.jpg");
    QTest::newRow("--targets-dir")
        << QStringList{QStringLiteral("--targets-dir"), QStringLiteral("%1/out")}
        << QStringLiteral("%1/out/Big_Phone/big.jpg");
}

void ExportMemoryTest::shortOfMemoryTheExportSaysSo() {
#if MIDP_ADDRESS_SANITIZER
    QSKIP("an address-space limit does not apply under AddressSanitizer");
#endif
    QFETCH(QStringList, outputs);
    QFETCH(QString, jpeg);
    QTemporaryDir dir;
    QImage noise(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 73 + y * 151) & 255, (x * y) & 255, (x ^ y) * 4));
    QVERIFY(noise.save(dir.filePath(QStringLiteral("bg.png"))));
    const QString project = WriteFile(dir, QStringLiteral("big.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "targets": [{"id": "Big/Phone", "width": 2048, "height": 2048}],
        "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0,
                      "anchor": {"x": "proportional", "y": "proportional"}}]})");
    QStringList arguments{QStringLiteral("--export"), project};
    for (const QString& output : outputs)
        arguments << QString(output).replace(QLatin1String("%1"), dir.path());
    jpeg.replace(QLatin1String("%1"), dir.path());
    const QString out = dir.filePath(QStringLiteral("out"));
    static const rlim_t needs = CheckingNeeds(project); // the same for every row
    int shortOfMemory = 0;
    int written = 0;
    // From what the check needs to well past what the 16 MB of the target's pixels take twice.
    for (const rlim_t headroom : {0, 16, 32, 48, 80, 160}) {
        QDir(out).removeRecursively();
        QVERIFY(QDir().mkpath(out));
        const Run run = Designer(arguments, needs + headroom * kMb);
        const QByteArray where = QByteArray::number(qulonglong(headroom)) + " MB over the check";
        QVERIFY2(!run.crashed, where + ": " + run.err);
        if (run.exitCode == 0) {
            ++written;
            QCOMPARE(QImageReader(jpeg).size(), QSize(2048, 2048));
        } else {
            ++shortOfMemory;
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(QString::fromUtf8(run.err).contains(QString::fromUtf8(u8"内存不足")),
                     where + ": " + run.err);
            QVERIFY2(!QFile::exists(jpeg), where);
        }
    }
    QVERIFY(shortOfMemory > 0);
    QVERIFY(written > 0);
}

void ExportMemoryTest::shortOfMemoryTheWindowsSnapshotSaysSo() {
#if MIDP_ADDRESS_SANITIZER
    QSKIP("an address-space limit does not apply under AddressSanitizer");
#endif
    Session s;
    // The largest screen: the table passes through its 1.9 MB shot and the encoder's buffers.
    s.f.ScrollBar1->setValue(800);
    s.f.ScrollBar2->setValue(600);
    s.f.Button1->click();
    const QString target = s.dir.filePath(QStringLiteral("shot.jpg"));
    const QString saved = SaveSnapshotWithHeadroom(s, target, rlim_t(1) << 30);
    QCOMPARE(saved, QString());
    QCOMPARE(QImageReader(target).size(), QSize(800, 600));
    int shortOfMemory = 0;
    int written = 0;
    for (rlim_t headroom = kMb + kMb / 2; headroom <= 2 * kMb + kMb / 2; headroom += kMb / 32) {
        QFile::remove(target);
        const QString message = SaveSnapshotWithHeadroom(s, target, headroom);
        const QByteArray where = QByteArray::number(qulonglong(headroom >> 10)) + " KB over";
        if (message.isEmpty()) {
            ++written;
            QVERIFY2(QImageReader(target).size() == QSize(800, 600), where);
        } else {
            ++shortOfMemory;
            QVERIFY2(message == QString::fromUtf8(u8"效果图未保存：内存不足。"),
                     where + ": " + message.toUtf8());
            QVERIFY2(!QFile::exists(target), where);
        }
    }
    QVERIFY(shortOfMemory > 0);
    QVERIFY(written > 0);
}

QTEST_MAIN(ExportMemoryTest)
#include "export_memory_test.moc"

// Reading a layout's pictures: each file decoded once, the layout's decoded cap, and what the
// export says of pictures that have no pixels.
#include "layout_document.h"
#include "picture_reads.h"
#include "project_export.h"
#include "qt_text.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>

namespace {

// Decodes nothing from disk: each path is a square of the side its name says ("40.png").
struct CountingReader {
    // The reader can be called from several threads at once, so the call counts are guarded by
    // this mutex.
    std::mutex mutex;
    QHash<QString, int> calls;

    PictureReader reader() {
        return [this](const QString& path) {
            {
                const std::lock_guard lock(mutex);
                ++calls[QFileInfo(path).fileName()];
            }
            DecodedPicture picture;
            // The side is taken from the base name up to the first underscore. For example,
            // "40_b.png" gives 40 and "-1.png" gives -1, and a negative side is reported as out of
            // memory.
            const int side = QFileInfo(path).baseName().section(QLatin1Char('_'), 0, 0).toInt();
            if (side < 0) {
                picture.outOfMemory = true;
                return picture;
            }
            picture.ok = true;
            picture.size = {side, side};
            picture.image = QImage(side, side, QImage::Format_ARGB32);
            picture.image.fill(Qt::red);
            return picture;
        };
    }
};

// Writes one entry per file, all at 0,0. Each name takes its number from the byte length of the
// entries written so far, so the names differ.
QString WriteProject(const QTemporaryDir& dir, const QStringList& files) {
    QByteArray pictures;
    for (const QString& file : files)
        pictures += (pictures.isEmpty() ? "" : ",") +
                    QStringLiteral(R"({"file": "%1", "name": "n%2", "x": 0, "y": 0})")
                        .arg(file)
                        .arg(pictures.size())
                        .toUtf8();
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"format": "midp-screen-layout", "version": 1,
            "screen": {"width": 240, "height": 320}, "pictures": [)" +
                   pictures + "]}");
    return path;
}

} // namespace

class PictureReadsTest : public QObject {
    Q_OBJECT

private slots:
    // Both hooks are reset after every test function, so a later test uses the normal reader and
    // cap.
    void cleanup() {
        SetPictureReaderForTesting(nullptr);
        SetLayoutDecodedLimitForTesting(0);
    }
    void eachFileIsDecodedOnceAndItsPixelsShared();
    void theCapKeepsTheFirstFilesInTheLayoutsOrder();
    void anExportNamesWhyAPictureHasNoPixels_data();
    void anExportNamesWhyAPictureHasNoPixels();
};

void PictureReadsTest::eachFileIsDecodedOnceAndItsPixelsShared() {
    CountingReader counting;
    SetPictureReaderForTesting(counting.reader());
    QStringList paths;
    // There are 21 paths: twenty copies of 40.png, and 30.png inserted at index 7.
    for (int i = 0; i < 20; ++i)
        paths << QStringLiteral("/p/40.png");
    paths.insert(7, QStringLiteral("/p/30.png"));
    PictureReads reads(paths);
    reads.wait();
    // count() reports 2, one per distinct file, and the reader's call counts confirm each file was
    // decoded once.
    QCOMPARE(reads.count(), 2);
    const std::vector<ShownPicture> pictures = reads.take();
    QCOMPARE(pictures.size(), std::size_t(21));
    QCOMPARE(counting.calls.value(QStringLiteral("40.png")), 1);
    QCOMPARE(counting.calls.value(QStringLiteral("30.png")), 1);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        QVERIFY(pictures[i].ok);
        QCOMPARE(pictures[i].size, i == 7 ? QSize(30, 30) : QSize(40, 40));
        // Every 40.png entry shares the pixel buffer of entry 0.
        if (i != 7)
            QCOMPARE(pictures[i].image().constBits(), pictures[0].image().constBits());
    }
}

// Files that would pass the cap become placeholders; a smaller file after them still fits,
// and a file shown twice is counted once.
void PictureReadsTest::theCapKeepsTheFirstFilesInTheLayoutsOrder() {
    CountingReader counting;
    SetPictureReaderForTesting(counting.reader());
    // The cap is 19200 bytes, three 40x40 pictures at 4 bytes a pixel. Traced in order: 40_a
    // (6400) and 40_b (12800) fit. The repeated 40_a adds nothing. 50.png needs 10000 and would
    // reach 22800, so it becomes a placeholder. 40_c then brings the total to 19200, and 40_d
    // would pass it.
    SetLayoutDecodedLimitForTesting(3 * 40 * 40 * 4);
    const QStringList paths{QStringLiteral("/p/40_a.png"), QStringLiteral("/p/40_b.png"),
                            QStringLiteral("/p/40_a.png"), QStringLiteral("/p/50.png"),
                            QStringLiteral("/p/40_c.png"), QStringLiteral("/p/40_d.png")};
    // The pass repeats because reads may finish in any order, and the result must follow the
    // layout's order every time.
    for (int run = 0; run < 5; ++run) {
        PictureReads reads(paths);
        reads.wait();
        QStringList shown;
        for (const ShownPicture& picture : reads.take())
            shown << (picture.ok ? QString::number(picture.size.width())
                      : picture.failure == PictureFailure::OverLayoutTotal
                          ? QStringLiteral("over")
                          : QStringLiteral("failed"));
        QCOMPARE(shown, (QStringList{QStringLiteral("40"), QStringLiteral("40"),
                                     QStringLiteral("40"), QStringLiteral("over"),
                                     QStringLiteral("40"), QStringLiteral("over")}));
    }
}

void PictureReadsTest::anExportNamesWhyAPictureHasNoPixels_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("said");
    // With a cap of one 40x40 picture, 41.png is over it. The expected message is followed by the
    // failing file's path.
    QTest::newRow("past the cap") << QStringList{QStringLiteral("40.png"), QStringLiteral("41.png")}
                                  << U(u8"图片解码后合计超过每个布局 1024 MB 的上限：");
    QTest::newRow("out of memory")
        << QStringList{QStringLiteral("40.png"), QStringLiteral("-1.png")}
        << U(u8"内存不足，无法解码图片：");
}

void PictureReadsTest::anExportNamesWhyAPictureHasNoPixels() {
    QFETCH(QStringList, files);
    QFETCH(QString, said);
    CountingReader counting;
    SetPictureReaderForTesting(counting.reader());
    SetLayoutDecodedLimitForTesting(40 * 40 * 4);
    QTemporaryDir dir;
    const QString project = WriteProject(dir, files);
    const QString txt = dir.filePath(QStringLiteral("ui.txt"));
    // The export fails with the reason followed by the path of the last file, and the text file is
    // never created.
    const ExportOutcome outcome = ExportProject({project, txt, {}, {}, {}, {}});
    QCOMPARE(outcome.error, said + dir.filePath(files.last()));
    QVERIFY(!QFile::exists(txt));
}

int main(int argc, char** argv) {
    // The offscreen platform lets QGuiApplication start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PictureReadsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "picture_reads_test.moc"

// Peak memory of reading one large picture that a layout shows 20 times, against reading it
// once; each in a process of its own, since the peak is the process's.
#include "picture_reads.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 8000x8000 with little detail: a small file, 244 MB decoded.
QString WritePicture(const QTemporaryDir& dir) {
    QImage image(8000, 8000, QImage::Format_ARGB32);
    image.fill(qRgba(20, 120, 220, 255));
    for (int y = 0; y < image.height(); y += 97)
        image.setPixel(y % image.width(), y, qRgba(255, 0, 0, 128));
    const QString path = dir.filePath(QStringLiteral("big.png"));
    image.save(path, "png");
    return path;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3) {
        // The child: read the picture as many times as asked, report the peak.
        QStringList paths;
        for (int i = 0, n = QString::fromLatin1(argv[2]).toInt(); i < n; ++i)
            paths << QString::fromLocal8Bit(argv[1]);
        PictureReads reads(paths);
        reads.wait();
        const std::vector<ShownPicture> pictures = reads.take();
        std::printf("%ld\n", PeakKilobytes());
        return pictures.size() == std::size_t(paths.size()) && pictures.front().ok ? 0 : 1;
    }
    QTemporaryDir dir;
    const QString path = WritePicture(dir);
    long peak[2] = {};
    const int counts[2] = {1, 20};
    for (int i = 0; i < 2; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {path, QString::number(counts[i])});
        child.waitForFinished(-1);
        peak[i] = child.readAllStandardOutput().trimmed().toLong();
        if (child.exitCode() != 0 || peak[i] == 0) {
            std::fprintf(stderr, "shared_decode_probe: the read of %d failed\n", counts[i]);
            return 1;
        }
    }
    std::printf("one 8000x8000 picture, peak resident memory: read once %ld MB, shown 20 times "
                "%ld MB (ratio %.2f; each decoded separately would need about 20x)\n",
                peak[0] / 1024, peak[1] / 1024, double(peak[1]) / double(peak[0]));
    return 0;
}

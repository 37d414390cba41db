// Resident memory that importing and showing pictures costs, against the bytes their decoded
// pixels need. Eight tiny imports first warm up every path, so what the large ones add is
// their pictures and whatever else the import keeps of them.
#include "Main.h"
#include "app_font.h"
#include "file_dialog.h"
#include "message_box.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

long long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Detail in every row, so that the file is not trivially small either; every other picture
// has an alpha channel.
QString WritePicture(const QTemporaryDir& dir, int index, int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    quint32 state = 12345u + index;
    for (int y = 0; y < side; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            state = state * 1103515245u + 12345u;
            row[x] =
                qRgba(x & 255, y & 255, (state >> 16) & 255, (index & 1) ? 255 : (x + y) & 255);
        }
    }
    const QString path = dir.filePath(QStringLiteral("p%1_%2.png").arg(side).arg(index));
    image.save(path, "png");
    return path;
}

void ImportAll(TForm1& form, const QStringList& paths) {
    for (const QString& path : paths) {
        FileDialog::SetScriptForTesting([path](FileDialog& dialog) {
            dialog.FileName = path;
            return true;
        });
        form.Button5->click();
    }
    FileDialog::SetScriptForTesting(nullptr);
    form.content()->repaint();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    UseDesignerFont();
    SetMessageHandlerForTesting([](const QString&, MessageIcon) {});
    QTemporaryDir dir;
    constexpr int kCount = 8;
    constexpr int kSide = 1000;
    QStringList tiny;
    QStringList large;
    for (int i = 0; i < kCount; ++i) {
        tiny << WritePicture(dir, i, 1);
        large << WritePicture(dir, i, kSide);
    }

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    ImportAll(form, tiny);
    const long long before = ResidentBytes();
    ImportAll(form, large);
    const long long after = ResidentBytes();

    const double decoded = double(kCount) * kSide * kSide * 4;
    const double ratio = double(after - before) / decoded;
    std::printf("%-64s %10.3f %8.2f  %s\n",
                "resident growth per decoded byte (8 pictures of 1000x1000)", ratio, 1.2,
                ratio <= 1.2 ? "met" : "NOT MET");
    std::printf("  decoded %.1f MB, resident growth %.1f MB\n", decoded / 1e6,
                double(after - before) / 1e6);
    return 0;
}

// An export whose pictures hide the screen texts starts no font: a program of its own, as
// whatever an earlier test drew would have loaded the fonts already.
#include "app_font.h"
#include "game_project.h"
#include "jpeg_encoder.h"
#include "layout_document.h"
#include "project_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The font files and fontconfig's caches that this process has mapped.
QStringList FontMaps() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no /proc/self/maps>")};
    QStringList fonts;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        for (const char* end : {".ttf", ".ttc", ".otf", ".pfb", ".pcf", ".pcf.gz", ".cache-8"})
            if (path.endsWith(QLatin1String(end), Qt::CaseInsensitive))
                fonts << path;
    }
    fonts.removeDuplicates();
    return fonts;
}

// A 240x320 project with the texts drawn and one opaque picture of size at 0,0.
QString Project(const QTemporaryDir& dir, QSize size) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(QColor(20, 90, 160));
    picture.save(dir.filePath(QStringLiteral("bg.png")), "png");
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"format": "midp-screen-layout", "version": 1,
                       "screen": {"width": 240, "height": 320}, "screenTexts": true,
                       "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0}]})");
    return path;
}

QByteArray ExportedJpeg(const QString& project) {
    const QString jpg = QFileInfo(project).dir().filePath(QStringLiteral("shot.jpg"));
    ExportRequest request;
    request.project = project;
    request.jpg = jpg;
    if (const ExportOutcome outcome = ExportProject(request); !outcome.error.isEmpty())
        return outcome.error.toUtf8();
    QFile file(jpg);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The JPEG of the project's snapshot with the texts drawn under its pictures.
QByteArray JpegWithTexts(const QString& project) {
    GameProject game;
    game.open(project, ReadPictureFiles);
    const LayoutDocument& document = *game.current();
    document.screenArea(); // drawn with the texts, as the window draws it
    const QImage shot = document.snapshot();
    return QByteArray::fromStdString(EncodeJpeg(shot.constBits(), shot.width(), shot.height(),
                                                int(shot.bytesPerLine()), PixelLayout::Bgrx));
}

} // namespace

class HiddenTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UseDesignerFont(); // as the command line does
        QCOMPARE(FontMaps(), QStringList());
    }
    // First: nothing before it may have loaded a font.
    void coveredTextsAreExportedWithoutAFont();
    void textsInViewAreExported();
};

void HiddenTextsTest::coveredTextsAreExportedWithoutAFont() {
    QTemporaryDir dir;
    // Over the whole band of the texts.
    const QString project = Project(dir, QSize(240, 100));
    const QByteArray jpeg = ExportedJpeg(project);
    QCOMPARE(FontMaps(), QStringList());
    QCOMPARE(jpeg, JpegWithTexts(project));
    // Drawing the texts maps their fonts, which the check above would have seen.
    QVERIFY(!FontMaps().isEmpty());
}

void HiddenTextsTest::textsInViewAreExported() {
    QTemporaryDir dir;
    // The last line shows below it.
    const QString project = Project(dir, QSize(240, 84));
    const QByteArray jpeg = ExportedJpeg(project);
    QCOMPARE(jpeg, JpegWithTexts(project));
    QVERIFY(jpeg != ExportedJpeg(Project(dir, QSize(240, 100))));
}

QTEST_MAIN(HiddenTextsTest)
#include "hidden_texts_test.moc"

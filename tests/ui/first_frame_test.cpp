// What the window's first frame loads: no image-format plug-in, and no face that the form does
// not draw. Its own process, so that nothing before it has loaded either.
#include "ui_test_support.h"

#include "app_font.h"
#include "start_style.h"

#include <QFile>
#include <QSet>
#include <QTest>

namespace {

// The files mapped into this process whose path contains the part.
QStringList MappedFiles(const QString& part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("no /proc/self/maps");
    QSet<QString> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.indexOf(part.toUtf8(), path) >= 0)
            files.insert(QString::fromUtf8(line.mid(path)));
    }
    QStringList sorted(files.begin(), files.end());
    sorted.sort();
    return sorted;
}

} // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstFrameLoadsNoImagePluginAndNoBoldFace();
};

void FirstFrameTest::theFirstFrameLoadsNoImagePluginAndNoBoldFace() {
    UseDesignerStyle();
    UseDesignerFont();
    ScriptedDialogs dialogs;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Everything the window shows, drawn: the form, its group box, the menu bar.
    QVERIFY(!form.grab().isNull());
    QCOMPARE(MappedFiles(QStringLiteral("/imageformats/")), QStringList());
    const QStringList faces = MappedFiles(QStringLiteral("/fonts/"));
    QVERIFY2(!faces.isEmpty(), "the form's text drawn from no face");
    for (const QString& face : faces)
        QVERIFY2(!face.contains(QStringLiteral("Bold"), Qt::CaseInsensitive), qPrintable(face));
}

QTEST_MAIN(FirstFrameTest)
#include "first_frame_test.moc"

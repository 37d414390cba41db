// Layouts at and past the count of pictures a layout admits, and past its decoded cap, through
// the real window.
#include "ui_test_support.h"

#include "layout_document.h"
#include "layout_state.h"
#include "picture_loader.h"
#include "picture_reads.h"
#include "placed_image.h"

#include <QFile>
#include <QTest>
#include <atomic>

namespace {

// A layout of count pictures of one small file, written without the window.
QString WriteLayout(const QTemporaryDir& dir, int count, const QString& name) {
    // Every picture in the layout points at this one 4x4 file.
    WriteFile(dir, QStringLiteral("tile.png"), PictureBytes("png", {4, 4}, Qt::green));
    QByteArray json = R"({"format": "midp-screen-layout", "version": 1,
        "screen": {"width": 240, "height": 320}, "pictures": [)";
    for (int i = 0; i < count; ++i)
        json += (i ? "," : "") +
                QStringLiteral(R"({"file": "tile.png", "name": "t%1", "x": %2, "y": %3})")
                    .arg(i)
                    .arg(i % 240)
                    .arg(i % 320)
                    .toUtf8();
    return WriteFile(dir, name, json + "]}");
}

} // namespace

// Each test that sets a hook for testing, either the decoded limit or the picture reader, resets
// it with 0 or nullptr before its comparisons, so a failed check cannot leave the hook installed.
class LargeLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void theLargestLayoutOpensAndTakesNoMorePictures();
    void aLayoutPastTheCountIsRefusedNamingTheLimit();
    void picturesPastTheDecodedCapArePlaceholdersWithOneMessage();
    void importsOfAFileShownShareItsPixelsUntilItChanges();
    void anImportPastTheDecodedCapIsAPlaceholder();
    void anImportShortOfMemorySaysSo();
    void aFileThatGrowsPastTheCapKeepsItsOldPixels();
};

// Once a stack of widgets this deep crashed the painting; the topmost picture is still the one
// the pointer takes.
void LargeLayoutTest::theLargestLayoutOpensAndTakesNoMorePictures() {
    Session s;
    const QString project =
        WriteLayout(s.dir, LayoutState::kMaxPictures, QStringLiteral("full.midplayout"));
    QVERIFY(s.f.openProject(project));
    QCOMPARE(s.f.layout().images().size(), std::size_t(LayoutState::kMaxPictures));
    // Repaints at once so the whole deep stack is painted before the click.
    s.f.content()->repaint();
    QCoreApplication::processEvents();
    // All at 0..239 x 0..319; the last one at (9999 % 240, 9999 % 320) = (159, 79) is on top.
    const PlacedImage& last = *s.f.layout().images().back();
    // Through the window, so that Qt's own routing finds the widget under the pointer.
    const QPoint at = s.f.content()->mapTo(&s.f, QPoint(last.Left() + 1, last.Top() + 1));
    QTest::mousePress(s.f.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(s.f.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(s.f.layout().selectedImage(), &last);

    // Clears earlier messages, so the count that follows covers only this import.
    s.shown.dialogs.messages.clear();
    Import(s.shown,
           WriteFile(s.dir, QStringLiteral("more.png"), PictureBytes("png", {2, 2}, Qt::red)));
    QCOMPARE(s.f.layout().images().size(), std::size_t(LayoutState::kMaxPictures));
    // The import over the limit adds no picture and gives exactly one message, which names the
    // limit.
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
    QVERIFY2(s.shown.dialogs.messages.first().contains(QString::number(LayoutState::kMaxPictures)),
             qPrintable(s.shown.dialogs.messages.first()));
}

void LargeLayoutTest::aLayoutPastTheCountIsRefusedNamingTheLimit() {
    Session s;
    s.import({5, 5}, "kept.png");
    const QString project =
        WriteLayout(s.dir, LayoutState::kMaxPictures + 1, QStringLiteral("over.midplayout"));
    // The open fails because the file holds one picture more than the limit.
    QVERIFY(!s.f.openProject(project));
    QCOMPARE(s.shown.dialogs.errorMessages.size(), 1);
    const QString said = s.shown.dialogs.errorMessages.first();
    // The error must name both the count found in the file and the limit.
    QVERIFY2(said.contains(QString::number(LayoutState::kMaxPictures + 1)) &&
                 said.contains(QString::number(LayoutState::kMaxPictures)),
             qPrintable(said));
    QCOMPARE(s.f.layout().images().size(), std::size_t(1)); // the layout stays as it was
}

void LargeLayoutTest::picturesPastTheDecodedCapArePlaceholdersWithOneMessage() {
    Session s;
    // Four 100x100 pictures at 4 bytes a pixel; the cap holds three.
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        WriteFile(s.dir, QString::fromLatin1(name), PictureBytes("png", {100, 100}, Qt::blue));
    const QString project = WriteFile(s.dir, QStringLiteral("cap.midplayout"), R"({
        "format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
        "pictures": [{"file": "a.png", "name": "a", "x": 0, "y": 0},
                     {"file": "b.png", "name": "b", "x": 0, "y": 0},
                     {"file": "a.png", "name": "a2", "x": 9, "y": 9},
                     {"file": "c.png", "name": "c", "x": 0, "y": 0},
                     {"file": "d.png", "name": "d", "x": 0, "y": 0}]})");
    // The cap is 120000 bytes, enough for three 100x100 pictures at 4 bytes per pixel. Pictures a,
    // b, a2 (the same file as a, so it adds nothing) and c fill it. Picture d would bring the
    // total to 160000.
    SetLayoutDecodedLimitForTesting(3 * 100 * 100 * 4);
    const bool opened = s.f.openProject(project);
    // Reset right after the open and before QVERIFY, which returns early on failure.
    SetLayoutDecodedLimitForTesting(0);
    QVERIFY(opened);
    QStringList sizes;
    for (const auto& image : s.f.layout().images())
        sizes << QStringLiteral("%1:%2x%3")
                     .arg(QString::fromStdString(image->Hint()))
                     .arg(image->Width())
                     .arg(image->Height());
    // A file shown twice is decoded and counted once.
    QCOMPARE(sizes, (QStringList{QStringLiteral("a:100x100"), QStringLiteral("b:100x100"),
                                 QStringLiteral("a2:100x100"), QStringLiteral("c:100x100"),
                                 QStringLiteral("d:0x0")}));
    // A single message covers the placeholder and names d's file but not c's.
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
    const QString said = s.shown.dialogs.messages.first();
    QVERIFY2(said.contains(U(u8"上限")) && said.contains(s.dir.filePath(QStringLiteral("d.png"))) &&
                 !said.contains(s.dir.filePath(QStringLiteral("c.png"))),
             qPrintable(said));
}

// Looks the picture up by id in the document's shown pictures. When none is found it returns a
// static default-constructed ShownPicture, so the returned reference stays valid.
const ShownPicture& Shown(Session& s, const PlacedImage& image) {
    static const ShownPicture none;
    const ShownPicture* shown = s.f.document()->pictures().find(image.Id());
    return shown ? *shown : none;
}

void LargeLayoutTest::importsOfAFileShownShareItsPixelsUntilItChanges() {
    Session s;
    std::atomic<int> reads = 0;
    // The hook counts each decode and still reads through LoadPicture, so the pictures are real.
    SetPictureReaderForTesting([&reads](const QString& path) {
        ++reads;
        return LoadPicture(path);
    });
    const QString file =
        WriteFile(s.dir, QStringLiteral("tile.png"), PictureBytes("png", {30, 20}, Qt::blue));
    Import(s.shown, file);
    Import(s.shown, file);
    const int sharedReads = reads;
    const PlacedImage& first = *s.f.layout().images().at(0);
    const PlacedImage& second = *s.f.layout().images().at(1);
    // Equal constBits pointers mean both pictures use one pixel buffer rather than two copies.
    const bool shared = Shown(s, first).image().constBits() == Shown(s, second).image().constBits();
    QCOMPARE(second.Width(), 30);

    // Changed on disk: the next import reads the file again.
    WriteFile(s.dir, QStringLiteral("tile.png"), PictureBytes("png", {7, 9}, Qt::red));
    Import(s.shown, file);
    // Reset before the comparisons, so a failing check cannot leave the counting reader installed.
    SetPictureReaderForTesting(nullptr);
    QCOMPARE(sharedReads, 1);
    QVERIFY(shared);
    // The two imports of the unchanged file read it once, and the import after the change reads it
    // one more time.
    QCOMPARE(reads.load(), 2);
    const PlacedImage& third = *s.f.layout().images().at(2);
    QCOMPARE(QSize(third.Width(), third.Height()), QSize(7, 9));
    QCOMPARE(Shown(s, third).image().pixel(0, 0), qRgb(255, 0, 0));
}

void LargeLayoutTest::anImportPastTheDecodedCapIsAPlaceholder() {
    Session s;
    // The cap is 79999 bytes, one byte short of two 100x100 pictures. Picture a takes 40000 bytes.
    // Adding b would need 80000, so b becomes 0x0. The second import of a reuses a's pixels and
    // adds nothing.
    SetLayoutDecodedLimitForTesting(2 * 100 * 100 * 4 - 1);
    const QString a =
        WriteFile(s.dir, QStringLiteral("a.png"), PictureBytes("png", {100, 100}, Qt::blue));
    const QString b =
        WriteFile(s.dir, QStringLiteral("b.png"), PictureBytes("png", {100, 100}, Qt::red));
    Import(s.shown, a);
    Import(s.shown, b);
    Import(s.shown, a); // shown already: no more pixels
    SetLayoutDecodedLimitForTesting(0);
    QStringList sizes;
    for (const auto& image : s.f.layout().images())
        sizes << QStringLiteral("%1x%2").arg(image->Width()).arg(image->Height());
    QCOMPARE(sizes, (QStringList{QStringLiteral("100x100"), QStringLiteral("0x0"),
                                 QStringLiteral("100x100")}));
    // Exactly one message, which names b's file.
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
    QVERIFY2(s.shown.dialogs.messages.first().contains(U(u8"上限")) &&
                 s.shown.dialogs.messages.first().contains(b),
             qPrintable(s.shown.dialogs.messages.first()));
}

void LargeLayoutTest::anImportShortOfMemorySaysSo() {
    Session s;
    SetPictureReaderForTesting([](const QString&) {
        // The reader hook reports that decoding ran short of memory.
        DecodedPicture refused;
        refused.outOfMemory = true;
        return refused;
    });
    const QString file =
        WriteFile(s.dir, QStringLiteral("big.png"), PictureBytes("png", {10, 10}, Qt::red));
    Import(s.shown, file);
    SetPictureReaderForTesting(nullptr);
    QCOMPARE(s.shown.dialogs.messages.size(), 1);
    // The message must name the cause and the file.
    QVERIFY2(s.shown.dialogs.messages.first().contains(U(u8"内存不足")) &&
                 s.shown.dialogs.messages.first().contains(file),
             qPrintable(s.shown.dialogs.messages.first()));
    QCOMPARE(s.f.layout().images().size(), std::size_t(1)); // an empty picture, as for any failure
}

void LargeLayoutTest::aFileThatGrowsPastTheCapKeepsItsOldPixels() {
    Session s;
    // The cap is 39999 bytes. A 10x10 picture (400 bytes) fits, while a 100x100 one (40000 bytes)
    // is one byte over.
    SetLayoutDecodedLimitForTesting(100 * 100 * 4 - 1);
    const QString file =
        WriteFile(s.dir, QStringLiteral("grows.png"), PictureBytes("png", {10, 10}, Qt::red));
    Import(s.shown, file);
    Import(s.shown, file);
    // Two imports of one 10x10 file fit under the cap, so no message appears.
    QCOMPARE(s.shown.dialogs.messages.size(), 0);
    // Its two pictures share the new pixels, which are still one picture too many.
    WriteFile(s.dir, QStringLiteral("grows.png"), PictureBytes("png", {100, 100}, Qt::blue));
    // QTRY waits because the rewritten file is taken up later, not within WriteFile.
    QTRY_COMPARE(s.shown.dialogs.messages.size(), 1);
    SetLayoutDecodedLimitForTesting(0);
    QVERIFY2(s.shown.dialogs.messages.first().contains(U(u8"上限")) &&
                 s.shown.dialogs.messages.first().contains(file),
             qPrintable(s.shown.dialogs.messages.first()));
    // Both pictures keep their 10x10 pixels, since the new ones were refused.
    for (const auto& image : s.f.layout().images())
        QCOMPARE(QSize(image->Width(), image->Height()), QSize(10, 10));
}

QTEST_MAIN(LargeLayoutTest)
#include "large_layout_test.moc"

// Copy, paste and duplicate of pictures and the pasting of an image of another program,
// without any window.
#include "app_font.h"
#include "game_project.h"
#include "picture_clipboard.h"
#include "qt_text.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// bg (30x20, blue) at 0,0 and hero (10x12, red) at 100,200, hero anchored to the centre and
// placed on a target of its own; both selected, hero the primary.
QString TwoPictures(const QTemporaryDir& dir) {
    // Each picture is written as a solid-colour PNG next to the layout file, so that opening with
    // ReadPictureFiles finds real pixels to decode: bg is 30x20 blue and hero is 10x12 red.
    for (const auto& [name, size, colour] :
         {std::tuple{"bg.png", QSize(30, 20), QColor(Qt::blue)},
          std::tuple{"hero.png", QSize(10, 12), QColor(Qt::red)}}) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(dir.filePath(QLatin1String(name)));
    }
    // The layout names the PNGs relative to this path. Hero's anchor and its override for the one
    // target are the parts that the paste tests later compare through Placing().
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    QFile file(path);
    // When the open fails, nothing is written, and the path is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"format": "midp-screen-layout", "version": 1,
            "screen": {"width": 240, "height": 320},
            "targets": [{"id": "Acme/Small", "width": 128, "height": 160}],
            "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0},
                         {"file": "hero.png", "name": "hero", "x": 100, "y": 200,
                          "anchor": {"x": "centre", "y": "top"},
                          "overrides": {"Acme/Small": {"x": 7, "y": 9}}}]})");
    return path;
}

// The index follows the layout's image order: 0 is bg, 1 is hero, and pasted copies are appended
// after them. at() throws when the index is past the end.
PlacedImage* Picture(LayoutDocument& document, std::size_t index) {
    return document.layout().images().at(index).get();
}

// name holds the image's Hint() and at holds its Left and Top. The defaulted == lets QCOMPARE
// compare whole vectors.
struct Placed {
    std::string name;
    QPoint at;
    bool operator==(const Placed& other) const = default;
};

// Lists every image in layout order. A failed paste is checked by comparing this list before and
// after.
std::vector<Placed> Pictures(const LayoutDocument& document) {
    std::vector<Placed> placed;
    for (const auto& image : document.layout().images())
        placed.push_back({image->Hint(), {image->Left(), image->Top()}});
    return placed;
}

// QTest prints both sides of a failed comparison through a toString overload for the compared
// type, and frees the result with delete[], hence qstrdup. For example, {{"bg", {0, 0}}} prints as
// "bg@0,0 ".
char* toString(const std::vector<Placed>& placed) {
    QByteArray text;
    for (const Placed& p : placed)
        text += QByteArray::fromStdString(p.name) + '@' + QByteArray::number(p.at.x()) + ',' +
                QByteArray::number(p.at.y()) + ' ';
    return qstrdup(text.constData());
}

} // namespace

class PictureClipboardTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test function.
    void initTestCase() { UseDesignerFont(); }
    void aPasteOnTheSameScreenIsOffsetByItsGridAndSharesThePixels();
    void aPasteIntoAnotherWindowKeepsThePlacesAndReadsTheFiles();
    void duplicateIsOneStep();
    void whatAProjectWouldRefuseIsNotPasted();
    void anImageOfAnotherProgramIsSavedAndImported();
};

void PictureClipboardTest::aPasteOnTheSameScreenIsOffsetByItsGridAndSharesThePixels() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(TwoPictures(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& document = *game.current();
    // CopySelection gives a null pointer when the selection is empty.
    QVERIFY(!CopySelection(document)); // nothing selected
    document.layout().setSelection({Picture(document, 0), Picture(document, 1)});
    // With a grid of 16, a paste onto the same screen is shifted 16 right and 16 down.
    QVERIFY(document.setGridSize(16));
    const std::unique_ptr<QMimeData> copied = CopySelection(document);
    QVERIFY(copied && HoldsPictures(*copied));
    // For other programs, the selection as drawn: its bounds, transparent between.
    QImage png;
    QVERIFY(png.loadFromData(copied->data(QStringLiteral("image/png")), "PNG"));
    // The image spans both pictures: bg starts at 0,0, and hero ends at 100+10 by 200+12, which
    // gives 110x212.
    QCOMPARE(png.size(), QSize(110, 212));
    QCOMPARE(png.pixelColor(1, 1), QColor(Qt::blue));
    QCOMPARE(png.pixelColor(105, 205), QColor(Qt::red));
    // The point 60,100 lies inside neither picture, so it stays fully transparent.
    QCOMPARE(png.pixelColor(60, 100).alpha(), 0);

    // The count is recorded here so that the paste can be shown to add exactly one undo step.
    const int steps = document.history()->count();
    const PasteOutcome outcome = PastePictures(document, *copied);
    QCOMPARE(outcome.error, QString());
    QCOMPARE(outcome.pasted.size(), std::size_t(2));
    // Named as imports of the same files again: tags 2 and 3.
    const std::vector<Placed> expected{{"bg", {0, 0}},
                                       {"hero", {100, 200}},
                                       {"bg_Tolvenar2", {16, 16}},
                                       {"hero_Tolvenar3", {116, 216}}};
    QCOMPARE(Pictures(document), expected);
    // The pasted images replace the originals as the selection.
    QCOMPARE(document.layout().selection(), outcome.pasted);
    QCOMPARE(document.history()->count(), steps + 1);
    // With more than one picture, the undo text gives a count rather than a name.
    QCOMPARE(document.history()->undoText(), QStringLiteral("粘贴 2 张图片"));
    // Anchors and the positions on targets come along.
    QCOMPARE(Picture(document, 3)->Placing(), Picture(document, 1)->Placing());
    // The same pixels, not decoded again.
    QCOMPARE(document.pictures().find(Picture(document, 3)->Id())->still.constBits(),
             document.pictures().find(Picture(document, 1)->Id())->still.constBits());

    // One undo removes both copies and restores the two-picture selection.
    document.undo();
    QCOMPARE(document.layout().images().size(), std::size_t(2));
    QCOMPARE(document.layout().selection().size(), std::size_t(2));
}

void PictureClipboardTest::aPasteIntoAnotherWindowKeepsThePlacesAndReadsTheFiles() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(TwoPictures(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& document = *game.current();
    // Only hero is copied, so its override for the target travels in the payload.
    document.layout().select(Picture(document, 1));
    const std::unique_ptr<QMimeData> copied = CopySelection(document);

    // This project has no file open, so it has none of the source's targets and none of its
    // pictures.
    GameProject other; // another window
    LayoutDocument& target = *other.current();
    target.showEmpty();
    // The target project's targets are passed so that overrides can be checked against them. The
    // empty braces take the default for the third parameter.
    const PasteOutcome outcome = PastePictures(target, *copied, {}, &other.targets());
    QCOMPARE(outcome.error, QString());
    // In another document the position is kept rather than shifted by a grid, and the name needs
    // no tag because no "hero" exists there yet.
    QCOMPARE(Pictures(target), (std::vector<Placed>{{"hero", {100, 200}}}));
    // Its anchors come along; its position on a target that this project lacks cannot.
    QCOMPARE(Picture(target, 0)->Placing().anchors, Picture(document, 1)->Placing().anchors);
    QVERIFY(Picture(target, 0)->Placing().overrides.empty());
    const ShownPicture* shown = target.pictures().find(Picture(target, 0)->Id());
    // The pixels come from reading hero.png again, and its first pixel must be red.
    QVERIFY(shown && shown->ok);
    QCOMPARE(shown->still.pixelColor(0, 0), QColor(Qt::red));
    // The paste is the only step in this document's history, and it marks the document as
    // modified.
    QCOMPARE(target.history()->count(), 1);
    QCOMPARE(target.history()->undoText(), QStringLiteral("粘贴 hero"));
    QVERIFY(target.isModified());
}

void PictureClipboardTest::duplicateIsOneStep() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(TwoPictures(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& document = *game.current();
    // Only bg is selected, so exactly one picture is duplicated.
    document.layout().select(Picture(document, 0));
    const PasteOutcome outcome = DuplicateSelection(document);
    QCOMPARE(outcome.error, QString());
    // This document has no grid set, so the copy of bg lands at 8,8 from bg's 0,0.
    QCOMPARE(Pictures(document).back(), (Placed{"bg_Tolvenar2", {8, 8}}));
    // Duplicating counts as one undo step, not a copy followed by a paste.
    QCOMPARE(document.history()->count(), 1);
    QCOMPARE(document.history()->undoText(), QStringLiteral("创建副本 bg_Tolvenar2"));
    // The new copy becomes the selected image.
    QCOMPARE(document.layout().selectedImage(), outcome.pasted.front());
}

void PictureClipboardTest::whatAProjectWouldRefuseIsNotPasted() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(TwoPictures(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& document = *game.current();
    // Placing hero at 32760 means that its copy, shifted by 8 on the same screen, would need
    // 32768.
    document.layout().moveImage(*Picture(document, 1), 32760, 0);
    document.layout().select(Picture(document, 1));
    const std::unique_ptr<QMimeData> copied = CopySelection(document);
    const std::vector<Placed> before = Pictures(document);
    const int steps = document.history()->count();

    QMimeData broken;
    // A payload that parses as JSON but lacks the expected picture content.
    broken.setData(QLatin1String(kPicturesMimeType), "{\"layout\": 3}");
    QMimeData farOff;
    {
        // The real payload is reused but marked as coming from another source, so it is not
        // shifted. Its x is rewritten to 40000, which is past a short even without any shift.
        QJsonObject payload =
            QJsonDocument::fromJson(copied->data(QLatin1String(kPicturesMimeType))).object();
        payload.insert(QStringLiteral("source"), QStringLiteral("elsewhere"));
        QByteArray json = QJsonDocument(payload).toJson();
        json.replace("32760", "40000");
        farOff.setData(QLatin1String(kPicturesMimeType), json);
    }
    // The copy sits 8 past the last position a short holds: on its own screen it is refused.
    for (const QMimeData* data : std::vector<const QMimeData*>{&broken, &farOff, copied.get()}) {
        const PasteOutcome outcome = PastePictures(document, *data);
        QVERIFY(!outcome.error.isEmpty());
        QVERIFY(outcome.pasted.empty());
        QCOMPARE(Pictures(document), before);
        QCOMPARE(document.history()->count(), steps);
    }
}

void PictureClipboardTest::anImageOfAnotherProgramIsSavedAndImported() {
    QTemporaryDir dir;
    // In an empty folder the first free name uses 1.
    QCOMPARE(NextPastedImagePath(dir.path()), dir.filePath(QStringLiteral("粘贴1.png")));
    // An empty file of that name is enough to take it, so the next free name uses 2.
    QFile taken(dir.filePath(QStringLiteral("粘贴1.png")));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    const QString path = NextPastedImagePath(dir.path());
    QCOMPARE(path, dir.filePath(QStringLiteral("粘贴2.png")));

    GameProject game;
    LayoutDocument& document = *game.current();
    document.showEmpty();
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::green);
    // An empty message means the image was saved to path and imported.
    QCOMPARE(PasteForeignImage(document, image, path), QString());
    QImage saved;
    QVERIFY(saved.load(path, "PNG"));
    QCOMPARE(saved.size(), QSize(7, 5));
    // The imported picture is named after the file's base name and placed at 0,0.
    QCOMPARE(Pictures(document), (std::vector<Placed>{{"粘贴2", {0, 0}}}));
    QCOMPARE(Picture(document, 0)->Width(), 7);
    // The point 3,3 lies inside the 7x5 picture and inside the frame, so it shows the pasted
    // green.
    QCOMPARE(document.snapshot().pixelColor(3, 3), QColor(Qt::green));
    QCOMPARE(document.history()->count(), 1);
    QCOMPARE(document.history()->undoText(), QStringLiteral("粘贴 粘贴2"));
    // A null image cannot be saved or imported and yields a message.
    QVERIFY(!PasteForeignImage(document, QImage(), path).isEmpty());
}

QTEST_MAIN(PictureClipboardTest)
#include "picture_clipboard_test.moc"

// The document without any window: this program links no widget library.
#include "app_font.h"
#include "file_writer.h"
#include "game_project.h"
#include "jpeg_encoder.h"
#include "layout_document.h"
#include "picture_reads.h"
#include "project_export.h"
#include "qt_text.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns "<missing>" rather than an empty array when the file cannot be opened, so comparing with
// an expected output fails with a visible value instead of matching an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Fills the whole image with one colour, so any pixel read later has that colour and alpha.
// QImage::save does not create folders, so a name with a subfolder needs that folder to exist
// first. The result of save is not checked: the path comes back either way.
QString WritePng(const QTemporaryDir& dir, const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "png");
    return path;
}

// Builds the project text by pasting raw JSON fragments together, so pictures and screen must each
// be valid JSON on their own. The result has no screenTexts field. A failed open still returns the
// path, and the later read then fails.
QString WriteProject(const QTemporaryDir& dir, const QByteArray& pictures,
                     const QByteArray& screen = R"({"width": 240, "height": 320})") {
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"format": "midp-screen-layout", "version": 1, "screen": )" + screen +
                   R"(, "pictures": )" + pictures + "}");
    return path;
}

// Two pictures in pics/: bg (30x20, blue) at 0,0 and hero (10x12, red, half see-through) at
// 100,200.
QString TwoPictureProject(const QTemporaryDir& dir) {
    // The folder must exist before the two saves below, which write into it.
    QDir(dir.path()).mkdir(QStringLiteral("pics"));
    WritePng(dir, QStringLiteral("pics/bg.png"), {30, 20}, Qt::blue);
    // Alpha 128 out of 255 makes the hero half see-through.
    WritePng(dir, QStringLiteral("pics/hero.png"), {10, 12}, QColor(255, 0, 0, 128));
    return WriteProject(dir, R"([{"file": "pics/bg.png", "name": "bg", "x": 0, "y": 0},
                                 {"file": "pics/hero.png", "name": "hero", "x": 100, "y": 200}])");
}

// The modified state as the document last signalled it, with the count of signals.
struct ModifiedWatch {
    // Both constructors watch a modifiedChanged signal, one on a single document and one on the
    // whole project.
    explicit ModifiedWatch(LayoutDocument& document)
        : spy(&document, &LayoutDocument::modifiedChanged) {}
    explicit ModifiedWatch(GameProject& project) : spy(&project, &GameProject::modifiedChanged) {}
    // Counts "never signalled" as unmodified, since an opened document starts unmodified.
    // Otherwise it reads the bool argument of the latest signal.
    bool last() const { return spy.isEmpty() ? false : spy.last().at(0).toBool(); }
    QSignalSpy spy;
};

// Indexes the pictures in stacking order, with index 0 at the bottom. at() checks the index, and
// the stored pointer is dereferenced.
PlacedImage& Picture(LayoutDocument& document, std::size_t index) {
    return *document.layout().images().at(index);
}

// The syncs of folders and of files since the seam was set.
int gFolderSyncs = 0;
int gFileSyncs = 0;
// Stands in for the sync call. It counts what is synced and still forwards to fsync, so the export
// really syncs.
int CountingSync(int fd) {
    struct stat info {};
    // A descriptor that fstat reports as a directory counts as a folder sync. Anything else,
    // including a failed fstat, counts as a file sync.
    ++(::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) ? gFolderSyncs : gFileSyncs);
    return ::fsync(fd);
}

// The StepScope lives until the function returns, so the move becomes exactly one undo step named
// "move". The first test checks this as a history count of 1.
void Move(LayoutDocument& document, PlacedImage& image, int left, int top) {
    const StepScope step(&document, QStringLiteral("move"));
    document.layout().moveImage(image, left, top);
}

} // namespace

class LayoutDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lineEndsAsTheCodeBoxSavesThem();
    void openVerbsUndoRedoAndSave();
    void undoBringsARemovedPictureBackWithoutReadingIt();
    void refusedAndUnreadableProjects();
    void recoveryRestoresALeftBehindLayout();
    void exportWritesWhatTheDocumentMakes();
    void exportSyncsItsFolderOnce();
    void fileReadAgainOnceForEveryPictureShowingIt();
    void aTargetsOwnFileIsReadAgainWhenItChanges();
    void snapshotShowsTheFrameTheAnimationShows();
};

// QTEST_MAIN makes a QApplication only when the widget library is linked, so this check proves
// that no widget library is present.
void LayoutDocumentTest::initTestCase() {
    // Nothing of a window can exist here: the program has no widget library to make one.
    QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
    // Sets the designer font before any document draws its texts, as the command line does.
    UseDesignerFont();
}

void LayoutDocumentTest::openVerbsUndoRedoAndSave() {
    QTemporaryDir dir;
    GameProject game;
    LayoutDocument& document = *game.current();
    ModifiedWatch modified(document);
    // The status, the unreadable list and the document's content all come from this one open call.
    const ProjectRead read = game.open(TwoPictureProject(dir), ReadPictureFiles);
    QCOMPARE(read.status, ProjectRead::Status::Read);
    QVERIFY(read.project().unreadable.isEmpty());
    QCOMPARE(document.layout().images().size(), std::size_t(2));
    QCOMPARE(Picture(document, 1).Width(), 10);
    QVERIFY(!document.isModified());
    QVERIFY(document.screenTexts()); // a project without the field draws them

    // Moves hero from 100,200 to 5,6 as one step.
    Move(document, Picture(document, 1), 5, 6);
    QVERIFY(document.isModified());
    QVERIFY(modified.last());
    QCOMPARE(document.history()->count(), 1);

    // Undo brings the history back to where it was clean, so the document reports unmodified and
    // signals false.
    document.undo();
    QCOMPARE(QPoint(Picture(document, 1).Left(), Picture(document, 1).Top()), QPoint(100, 200));
    QVERIFY(!document.isModified());
    QVERIFY(!modified.last());
    document.redo();
    QCOMPARE(Picture(document, 1).Left(), 5);
    QVERIFY(modified.last());

    // A rename and a restack in one step each; the texts follow the stacking.
    {
        // Each block ends its StepScope at its closing brace, so the rename and the restack are
        // separate steps. The history count goes from 1 to 3.
        const StepScope step(&document, QStringLiteral("rename"));
        document.layout().renameImage(Picture(document, 0), "back");
    }
    {
        const StepScope step(&document, QStringLiteral("restack"));
        // With two pictures, moving bg to position 2 puts it on top. That is why index 1 then
        // holds the renamed "back".
        document.restackPicture(&Picture(document, 0), 2);
    }
    QCOMPARE(Picture(document, 1).Hint(), std::string("back"));
    QCOMPARE(document.history()->count(), 3);

    // Counted just before the save, so exactly one more modifiedChanged signal must come from
    // saving.
    const int told = int(modified.spy.count());
    const QString saved = dir.filePath(QStringLiteral("saved.midplayout"));
    // An empty string means the save succeeded. The game path then follows the new file.
    QCOMPARE(game.save(saved), QString());
    QVERIFY(!document.isModified());
    QVERIFY(!game.isModified());
    QVERIFY(!modified.last());
    QCOMPARE(modified.spy.count(), told + 1);
    QCOMPARE(game.path(), saved);

    // What was saved opens as the same layout with the same outputs.
    GameProject reopenedGame;
    // A fresh project reads the saved file, and its coordinate file, Java source and snapshot must
    // match the original byte for byte.
    QCOMPARE(reopenedGame.open(saved, ReadPictureFiles).status, ProjectRead::Status::Read);
    const LayoutDocument& reopened = *reopenedGame.current();
    QCOMPARE(reopened.coordinateFile().bytes, document.coordinateFile().bytes);
    QCOMPARE(reopened.javaFile().bytes, document.javaFile().bytes);
    QCOMPARE(reopened.snapshot(), document.snapshot());

    // Undoing past the save marks the layout again; the budget is a change of its own.
    document.undo();
    // The clean point is the save, made after three steps. Undoing one step moves away from it,
    // and redoing returns to it.
    QVERIFY(modified.last());
    document.redo();
    QVERIFY(!modified.last());
    // The budget change is made outside any StepScope and still marks the document modified.
    document.setBudget(StandardBudgetClasses().back());
    QVERIFY(document.isModified());
    QVERIFY(modified.last());
}

void LayoutDocumentTest::undoBringsARemovedPictureBackWithoutReadingIt() {
    QTemporaryDir dir;
    GameProject game;
    LayoutDocument& document = *game.current();
    game.open(TwoPictureProject(dir), ReadPictureFiles);
    const PlacedImage* hero = &Picture(document, 1);
    // The id is taken now, because after undo the picture is looked up by id rather than through
    // this pointer.
    const std::uint64_t id = hero->Id();
    {
        const StepScope step(&document, QStringLiteral("remove"));
        document.removePicture(hero);
    }
    QCOMPARE(document.layout().images().size(), std::size_t(1));
    // The removed picture's image is kept while a step could bring it back.
    QCOMPARE(document.keptPictures(), std::size_t(1));
    // Deleting the file proves that the undo below uses the kept image, not a fresh read.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("pics/hero.png"))));

    QSignalSpy added(&document, &LayoutDocument::pictureAdded);
    document.undo();
    QCOMPARE(added.count(), 1);
    const PlacedImage* back = document.layout().find(id);
    QVERIFY(back);
    QCOMPARE(QSize(back->Width(), back->Height()), QSize(10, 12));
    const ShownPicture* picture = document.pictures().find(id);
    QVERIFY(picture);
    // Red 255 at 0,0 shows the kept pixels came back, not an empty image.
    QCOMPARE(picture->image().pixelColor(0, 0).red(), 255);
    QCOMPARE(document.keptPictures(), std::size_t(0));

    // Once no step can bring it back, the kept picture goes.
    document.redo();
    QCOMPARE(document.keptPictures(), std::size_t(1));
    // Clearing the history leaves no step that could restore the picture, so its kept image is
    // dropped.
    document.history()->clear();
    QCOMPARE(document.keptPictures(), std::size_t(0));
}

void LayoutDocumentTest::refusedAndUnreadableProjects() {
    QTemporaryDir dir;
    GameProject game;
    LayoutDocument& document = *game.current();
    game.open(TwoPictureProject(dir), ReadPictureFiles);
    QFile bad(dir.filePath(QStringLiteral("bad.midplayout")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // Not valid JSON, so the read is refused before anything is replaced.
    bad.write("{ not json");
    bad.close();
    // Counts replacements of the document, to show that failed opens change nothing.
    QSignalSpy replaced(&document, &LayoutDocument::replaced);
    const ProjectRead refused = game.open(bad.fileName(), ReadPictureFiles);
    QCOMPARE(refused.status, ProjectRead::Status::Refused);
    QVERIFY(!refused.message.isEmpty());
    QCOMPARE(replaced.count(), 0);
    QCOMPARE(document.layout().images().size(), std::size_t(2)); // as it was

    // A reader that gives up leaves the layout as it was too.
    const ProjectRead cancelled = game.open(TwoPictureProject(dir), [](const QStringList&) {
        // An empty optional from the reader is how it gives up, and the read then reports
        // Cancelled.
        return std::optional<std::vector<ShownPicture>>();
    });
    QCOMPARE(cancelled.status, ProjectRead::Status::Cancelled);
    QCOMPARE(replaced.count(), 0);

    // With bg deleted the project still reads, but bg is listed as unreadable and gets a 0x0 size.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("pics/bg.png"))));
    const ProjectRead read =
        game.open(dir.filePath(QStringLiteral("game.midplayout")), ReadPictureFiles);
    QCOMPARE(read.status, ProjectRead::Status::Read);
    QCOMPARE(read.project().unreadable, QStringList{dir.filePath(QStringLiteral("pics/bg.png"))});
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(QSize(Picture(document, 0).Width(), Picture(document, 0).Height()), QSize(0, 0));
}

void LayoutDocumentTest::recoveryRestoresALeftBehindLayout() {
    QTemporaryDir data;
    // Points the data location at a temporary folder, so the recovery folder under it is private
    // to this test.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QTemporaryDir dir;
    const QString project = TwoPictureProject(dir);
    // What a program that was killed leaves: its layout with absolute paths, and no lock.
    const QString folder = data.filePath(QStringLiteral("midp-designer/recovery"));
    QVERIFY(QDir().mkpath(folder));
    const QString leftBehind = folder + QStringLiteral("/1-dead.midplayout");
    {
        GameProject killedGame;
        LayoutDocument& killed = *killedGame.current();
        killedGame.open(project, ReadPictureFiles);
        Move(killed, Picture(killed, 1), 7, 8);
        ProjectContents recorded = killedGame.contents(std::string());
        // Records where the layout belongs, so recovering it restores the project path rather than
        // the left-behind file's path.
        recorded.projectFile = ToUtf8(project);
        QFile file(leftBehind);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ProjectJson(recorded));
    }

    GameProject game;
    LayoutDocument& document = *game.current();
    game.setInteractive(true);
    // The file is written without a lock, so it is claimed as left behind.
    const QStringList claimed = game.claimLeftBehind();
    QCOMPARE(claimed, QStringList{leftBehind});
    // Reads the recovery file in two stages, first the project text and then its pictures, both in
    // the Recovery range.
    ProjectRead read =
        ReadProjectPictures(leftBehind, ReadProjectFile(leftBehind, ProjectRange::Recovery),
                            ReadPictureFiles, ProjectRange::Recovery);
    QCOMPARE(read.status, ProjectRead::Status::Read);
    ModifiedWatch modified(game);
    // The recovered layout keeps the move to 7,8 and counts as a change still to save.
    game.recover(leftBehind, std::move(read.screens));
    QCOMPARE(game.path(), project);
    QCOMPARE(Picture(document, 1).Left(), 7);
    QVERIFY(game.isModified());
    QVERIFY(modified.last());
    // The layout now lives in the document's own recovery file, not in the one left behind.
    QVERIFY(!QFile::exists(leftBehind));
    // Exactly one recovery file remains, the document's own, in place of the claimed one.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.midplayout")}, QDir::Files).size(), 1);

    // Saving ends the recovery: the layout is in its project, and nothing is left behind.
    QCOMPARE(game.save(project), QString());
    QVERIFY(!modified.last());
    // After a save to the project, no recovery file remains.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.midplayout")}, QDir::Files).size(), 0);
    qunsetenv("XDG_DATA_HOME");
}

void LayoutDocumentTest::exportWritesWhatTheDocumentMakes() {
    QTemporaryDir dir;
    const QString project = TwoPictureProject(dir);
    GameProject game;
    const LayoutDocument& document = *game.current();
    game.open(project, ReadPictureFiles);
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // The request fields in order are the project, the coordinate file, the Java source and the
    // JPEG, with two fields left empty.
    const ExportOutcome outcome = ExportProject({project,
                                                 out + QStringLiteral("/ui.txt"),
                                                 out + QStringLiteral("/GUICanvas.java"),
                                                 out + QStringLiteral("/shot.jpg"),
                                                 {},
                                                 {}});
    QCOMPARE(outcome.error, QString());
    QCOMPARE(ReadAll(out + QStringLiteral("/ui.txt")),
             QByteArray::fromStdString(document.coordinateFile().bytes));
    QCOMPARE(ReadAll(out + QStringLiteral("/GUICanvas.java")),
             QByteArray::fromStdString(document.javaFile().bytes));
    const QImage shot = document.snapshot();
    // The encoder is told each pixel's bytes are in Bgrx order, and bytesPerLine gives the row
    // stride, since rows may be padded.
    const std::string jpeg = EncodeJpeg(shot.constBits(), shot.width(), shot.height(),
                                        int(shot.bytesPerLine()), PixelLayout::Bgrx);
    QCOMPARE(ReadAll(out + QStringLiteral("/shot.jpg")), QByteArray::fromStdString(jpeg));
}

void LayoutDocumentTest::exportSyncsItsFolderOnce() {
    QTemporaryDir dir;
    const QString project = TwoPictureProject(dir);
    gFolderSyncs = gFileSyncs = 0;
    // Every sync during the export goes through CountingSync until the seam is reset.
    SetSyncFunctionForTesting(CountingSync);
    const ExportOutcome outcome = ExportProject({project,
                                                 dir.filePath(QStringLiteral("ui.txt")),
                                                 dir.filePath(QStringLiteral("GUICanvas.java")),
                                                 dir.filePath(QStringLiteral("shot.jpg")),
                                                 {},
                                                 {}});
    // Reset before the checks, so a failing QCOMPARE cannot leave the counting function installed
    // for later tests.
    SetSyncFunctionForTesting(nullptr);
    QCOMPARE(outcome.error, QString());
    // Each output on disk before any takes its name, and the three names with one sync.
    QCOMPARE(gFileSyncs, 3);
    QCOMPARE(gFolderSyncs, 1);
}

void LayoutDocumentTest::fileReadAgainOnceForEveryPictureShowingIt() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("pics"));
    // All three pictures below show this one file, at x 0, 50 and 90.
    WritePng(dir, QStringLiteral("pics/tile.png"), {8, 8}, Qt::green);
    const QString project =
        WriteProject(dir, R"([{"file": "pics/tile.png", "name": "a", "x": 0, "y": 0},
                              {"file": "pics/tile.png", "name": "b", "x": 50, "y": 0},
                              {"file": "pics/tile.png", "name": "c", "x": 90, "y": 0}])");
    GameProject game;
    LayoutDocument& document = *game.current();
    game.setInteractive(true);
    game.open(project, ReadPictureFiles);
    // Atomic so that reads on any thread are counted without a data race. Shared so the lambda's
    // copy stays valid for as long as the reader is installed.
    auto reads = std::make_shared<std::atomic<int>>(0);
    SetPictureReaderForTesting([reads](const QString& path) {
        ++*reads;
        return LoadPicture(path);
    });
    QSignalSpy reread(&document, &LayoutDocument::pictureReread);
    // The rewrite changes both size and colour, from 8x8 green to 16x4 yellow, so the checks can
    // tell old pixels from new.
    WritePng(dir, QStringLiteral("pics/tile.png"), {16, 4}, Qt::yellow);
    // Waits up to 10 seconds for one reread signal per picture, three in all.
    QTRY_COMPARE_WITH_TIMEOUT(reread.count(), 3, 10000);
    SetPictureReaderForTesting(nullptr);
    // The changed file was read once, although three pictures show it.
    QCOMPARE(reads->load(), 1);
    for (const auto& image : document.layout().images()) {
        QCOMPARE(QSize(image->Width(), image->Height()), QSize(16, 4));
        QCOMPARE(document.pictures().find(image->Id())->image().pixelColor(0, 0),
                 QColor(Qt::yellow));
    }
    // A file read again is no step of the history and no change to save.
    QCOMPARE(document.history()->count(), 0);
    QVERIFY(!document.isModified());
}

void LayoutDocumentTest::aTargetsOwnFileIsReadAgainWhenItChanges() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("pics"));
    WritePng(dir, QStringLiteral("pics/bg.png"), {24, 32}, Qt::green);
    WritePng(dir, QStringLiteral("pics/small.png"), {12, 16}, Qt::blue);
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Target A has its own 12x16 picture for bg through an override. The screen itself is 24x32.
    file.write(R"({"format": "midp-screen-layout", "version": 1,
        "screen": {"width": 24, "height": 32}, "targets": [{"id": "A", "width": 12, "height": 16}],
        "pictures": [{"file": "pics/bg.png", "x": 0, "y": 0,
                      "overrides": {"A": {"file": "pics/small.png"}}}]})");
    file.close();
    GameProject game;
    LayoutDocument& document = *game.current();
    game.setInteractive(true);
    QCOMPARE(game.open(path, ReadPictureFiles).status, ProjectRead::Status::Read);
    // Variants are looked up by the cleaned path as a std::string, so the key must be cleaned the
    // same way.
    const std::string small =
        QDir::cleanPath(dir.filePath(QStringLiteral("pics/small.png"))).toStdString();
    QCOMPARE(document.pictures().variant(small)->size, QSize(12, 16));
    QSignalSpy reread(&document, &LayoutDocument::pictureReread);
    // Only the override file changes, from 12x16 blue to 6x8 yellow.
    WritePng(dir, QStringLiteral("pics/small.png"), {6, 8}, Qt::yellow);
    QTRY_COMPARE_WITH_TIMEOUT(reread.count(), 1, 10000);
    QCOMPARE(document.pictures().variant(small)->size, QSize(6, 8));
    QCOMPARE(document.pictures().variant(small)->image().pixelColor(0, 0), QColor(Qt::yellow));
    // The design's own picture is as it was, and nothing is to be saved.
    const PlacedImage& bg = *document.layout().images()[0];
    // bg keeps its 24x32 size, since only the variant for target A was read again.
    QCOMPARE(QSize(bg.Width(), bg.Height()), QSize(24, 32));
    QVERIFY(!document.isModified());
}

void LayoutDocumentTest::snapshotShowsTheFrameTheAnimationShows() {
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(MIDP_UI_FIXTURES "/anim.gif"),
                dir.filePath(QStringLiteral("a.gif")));
    const QString project =
        WriteProject(dir, R"([{"file": "a.gif", "name": "walk", "x": 10, "y": 10}])");
    GameProject game;
    LayoutDocument& document = *game.current();
    game.open(project, ReadPictureFiles);
    // The command line's document stays on the first frame: red.
    QCOMPARE(document.snapshot().pixelColor(15, 15), QColor(255, 0, 0));
    // After 50 ms the snapshot still shows red, because a document that is not interactive does
    // not advance the animation.
    QTest::qWait(50);
    QCOMPARE(document.snapshot().pixelColor(15, 15), QColor(255, 0, 0));

    // A document that a person edits runs its animations; the snapshot shows the frame shown.
    QSignalSpy frames(&document.pictures(), &PictureStore::frameChanged);
    // Held on the second frame once it is shown.
    connect(&document.pictures(), &PictureStore::frameChanged, &document,
            [&document] { document.setInteractive(false); });
    document.setInteractive(true);
    // Waits, with QTRY's default timeout, until the animation has advanced at least once.
    QTRY_VERIFY(!frames.isEmpty());
    QCOMPARE(frames.count(), 1);
    QCOMPARE(document.pictures().find(Picture(document, 0).Id())->image().pixelColor(5, 5),
             QColor(0, 0, 255));
    QCOMPARE(document.snapshot().pixelColor(15, 15), QColor(0, 0, 255));
}

// The saved source goes through the code box: the one pass makes what the box's way makes.
void LayoutDocumentTest::lineEndsAsTheCodeBoxSavesThem() {
    // Covers empty text, CRLF endings, bare LF, CR before CRLF, bare CR, lines with only LF,
    // non-ASCII bytes, and a trailing CR.
    const char* texts[] = {
        "",
        "a\r\nb\r\n",
        "a\nb",
        "a\r\r\nb",
        "a\rb",
        "\n\n",
        "x\xE2\x80\xA9y\r\n",
        "\r\xE2\x80\xA9",
        "\xE4\xB8\xAD\n\xE6\x96\x87\r\n",
        "tail\r",
    };
    for (const char* text : texts) {
        // The box's own route: convert into box text, then back to CRLF.
        const std::string through = CrLfFromBoxText(BoxTextFromCrLf(text));
        // The single-pass conversion must give the same bytes as the round trip through the box.
        QCOMPARE(QByteArray::fromStdString(CrLfAsTheBoxSaves(text)),
                 QByteArray::fromStdString(through));
        // A text counts as ending every line with CRLF exactly when the round trip leaves it
        // unchanged.
        QCOMPARE(EndsEveryLineWithCrLf(text), through == text);
    }
}

// Creates the application object and runs the private slots in the order they are declared.
QTEST_MAIN(LayoutDocumentTest)
#include "layout_document_test.moc"

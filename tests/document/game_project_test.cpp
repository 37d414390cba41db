// A game of several screens without any window: its file, its list of screens, each screen's
// history, its reads and its recovery.
#include "app_font.h"
#include "file_writer.h"
#include "game_project.h"
#include "picture_reads.h"
#include "qt_text.h"
#include "recovery_store.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLockFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUndoStack>
#include <atomic>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives "<missing>", which no expected output equals.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Fails the calling test through QVERIFY when the file cannot be opened; the count written is not
// checked.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void WritePng(const QString& path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "png"));
}

// Three screens over one background: menu and shop with class names of their own, play with
// the defaults.
QString ThreeScreenGame(const QTemporaryDir& dir) {
    // The pictures sit in a subfolder and the layout names them as pics/..., so paths relative to
    // the layout's folder are read. Every screen shows bg; play has no package or class and a
    // loadedCount of 5, both checked after a round trip.
    QDir(dir.path()).mkdir(QStringLiteral("pics"));
    WritePng(dir.filePath(QStringLiteral("pics/bg.png")), {40, 30}, Qt::blue);
    WritePng(dir.filePath(QStringLiteral("pics/hero.png")), {10, 12}, Qt::red);
    WritePng(dir.filePath(QStringLiteral("pics/coin.png")), {6, 6}, Qt::yellow);
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    WriteAll(path, R"({"format": "midp-screen-layout", "version": 2, "screens": [
      {"name": "menu", "package": "game", "class": "MenuCanvas", "midlet": "game.GameMidlet",
       "screen": {"width": 176, "height": 208},
       "pictures": [{"file": "pics/bg.png", "name": "bg", "x": 0, "y": 0}]},
      {"name": "play", "screen": {"width": 240, "height": 320}, "loadedCount": 5,
       "pictures": [{"file": "pics/bg.png", "name": "bg", "x": 0, "y": 0},
                    {"file": "pics/hero.png", "name": "hero", "x": 20, "y": 30}]},
      {"name": "shop", "package": "game.shop", "class": "ShopCanvas",
       "screen": {"width": 128, "height": 160},
       "pictures": [{"file": "pics/bg.png", "name": "bg", "x": 5, "y": 5},
                    {"file": "pics/coin.png", "name": "coin", "x": 9, "y": 9}]}]})");
    return path;
}

// The defaulted == compares the coordinate text, the Java file and the snapshot, the image by its
// pixels.
struct Outputs {
    std::string text;
    std::string java;
    QImage shot;
    bool operator==(const Outputs& other) const = default;
};

Outputs OutputsOf(const LayoutDocument& screen) {
    return {screen.coordinateFile().bytes, screen.javaFile().bytes, screen.snapshot()};
}

PlacedImage& Picture(LayoutDocument& document, std::size_t index) {
    return *document.layout().images().at(index);
}

// The move is made while a StepScope for the document lives, so it becomes one step of that
// screen's history; eachScreenKeepsItsOwnHistory counts it.
void Move(LayoutDocument& document, PlacedImage& image, int left, int top) {
    const StepScope step(&document, QStringLiteral("move"));
    document.layout().moveImage(image, left, top);
}

// Builds a QStringList from UTF-8 literals, for comparing with Names.
QStringList Strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// The screens' names in list order.
QStringList Names(const GameProject& game) {
    QStringList names;
    for (int i = 0; i < game.count(); ++i)
        names << game.screen(i)->screenName();
    return names;
}

} // namespace

class GameProjectTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void screensRoundTripThroughTheFile();
    void oneDefaultScreenIsStillAVersionOneFile();
    void eachScreenKeepsItsOwnHistory();
    void theListsStepsCanBeTakenBack();
    void namesAndClassesAreChecked();
    void aBadScreenRefusesTheWholeFile();
    void everyDistinctFileIsReadOnce();
    void recoveryHoldsEveryScreen();
    void aRecoveryWriteInTheBackgroundNeverOvertakesALaterOne_data();
    void aRecoveryWriteInTheBackgroundNeverOvertakesALaterOne();
    void theWatchCoversScreensNotShown();
    void targetsAndPlacingsGoWithTheGame();
    void aSaveNeverWritesWhatCannotBeOpened();
    void whatTheReaderWouldRefuseIsNeitherSavedNorRecovered();
    void theListStopsAtTheScreensAFileHolds();
    void locksOfEndedWindowsGoAndLiveOnesStay();
    void invisibleCharactersNameNoFile();
    void aTargetsOwnFilesAreReadOnceAndGoWithTheScreen();
    void theSuiteInfoIsAStepSavedAndRecovered();
};

void GameProjectTest::initTestCase() {
    // The project must work with no widgets, so the test application is checked not to be a
    // QApplication.
    QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
    UseDesignerFont();
}

void GameProjectTest::screensRoundTripThroughTheFile() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(ThreeScreenGame(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    QCOMPARE(Names(game), Strings({"menu", "play", "shop"}));
    QCOMPARE(game.screen(0)->classes().className, std::string("MenuCanvas"));
    QVERIFY(game.screen(1)->classes().isDefault());
    // The background that all three show is one decoded picture.
    const ShownPicture* first = game.screen(0)->pictures().find(Picture(*game.screen(0), 0).Id());
    const ShownPicture* third = game.screen(2)->pictures().find(Picture(*game.screen(2), 0).Id());
    QVERIFY(first && third);
    QCOMPARE(first->image().constBits(), third->image().constBits());

    // The source carries its class's names, and nothing else of it changes.
    const std::string menuJava = game.screen(0)->javaSource();
    // The Java source ends its lines with CR LF and carries menu's package, class and midlet class
    // names.
    QVERIFY(menuJava.find("package game;\r\n") != std::string::npos);
    QVERIFY(menuJava.find("public class MenuCanvas extends \r\n") != std::string::npos);
    QVERIFY(menuJava.find("    public MenuCanvas(GameMidlet \r\n") != std::string::npos);

    // Edits on two screens, then saved under another name and opened in a fresh project.
    Move(*game.screen(1), Picture(*game.screen(1), 1), 60, 70);
    game.setCurrent(2);
    Move(*game.screen(2), Picture(*game.screen(2), 1), 1, 2);
    std::vector<Outputs> before;
    for (int i = 0; i < game.count(); ++i)
        before.push_back(OutputsOf(*game.screen(i)));
    const QString saved = dir.filePath(QStringLiteral("saved.midplayout"));
    // An empty string from save means it succeeded, and the project is then no longer modified.
    QCOMPARE(game.save(saved), QString());
    QVERIFY(!game.isModified());
    QVERIFY(ReadAll(saved).contains("\"version\": 2"));

    GameProject reopened;
    QCOMPARE(reopened.open(saved, ReadPictureFiles).status, ProjectRead::Status::Read);
    QCOMPARE(Names(reopened), Names(game));
    for (int i = 0; i < reopened.count(); ++i) {
        // A reopened screen gives the same outputs and starts with an empty history.
        QVERIFY(OutputsOf(*reopened.screen(i)) == before[std::size_t(i)]);
        QCOMPARE(reopened.screen(i)->history()->count(), 0);
        QCOMPARE(reopened.screen(i)->classes(), game.screen(i)->classes());
        // The next import is named as it would have been.
        QCOMPARE(reopened.screen(i)->layout().loadedCount(),
                 game.screen(i)->layout().loadedCount());
    }
    QCOMPARE(reopened.screen(1)->layout().loadedCount(), 5);
    QVERIFY(!reopened.isModified());
    // The file on disk equals what ProjectJson writes for the reopened project's contents taken
    // against the folder, so the writer gives the same bytes each time.
    QCOMPARE(ReadAll(saved), ProjectJson(reopened.contents(ToUtf8(dir.path()))));
}

// A single screen with default class names is still written as version 1, byte for byte, and its
// Java source matches the golden file.
void GameProjectTest::oneDefaultScreenIsStillAVersionOneFile() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("pics"));
    // One file name is not ASCII, so UTF-8 paths go through both the read and the write.
    for (const char* name : {"pics/bg.png", "pics/背景.png", "pics/hero.png"})
        WritePng(dir.filePath(QString::fromUtf8(name)), {10, 10}, Qt::blue);
    // As the program has always written it: keys sorted, four blanks of indent.
    QByteArray v1 = "{\n"
                    "    \"budget\": {\n"
                    "        \"class\": \"jar64k\"\n"
                    "    },\n"
                    "    \"format\": \"midp-screen-layout\",\n"
                    "    \"loadedCount\": 3,\n"
                    "    \"pictures\": [\n";
    const char* pictures[][4] = {{"pics/bg.png", "bg", "0", "0"},
                                 {"pics/背景.png", "背景", "1", "0"},
                                 {"pics/hero.png", "hero", "2", "12"}};
    // Each entry takes its tag from the third column and x from the fourth; y is 34 when x starts
    // with '1', so hero (x 12) gets y 34 and the others 0. The last entry has no comma.
    for (const auto& picture : pictures)
        v1 += QByteArray("        {\n            \"file\": \"") + picture[0] +
              "\",\n            \"name\": \"" + picture[1] +
              "\",\n            \"tag\": " + picture[2] + ",\n            \"x\": " + picture[3] +
              ",\n            \"y\": " + (picture[3][0] == '1' ? "34" : "0") + "\n        }" +
              (&picture == &pictures[2] ? "\n" : ",\n");
    v1 += "    ],\n"
          "    \"screen\": {\n"
          "        \"height\": 208,\n"
          "        \"width\": 176\n"
          "    },\n"
          "    \"screenTexts\": true,\n"
          "    \"version\": 1\n"
          "}\n";
    const QString path = dir.filePath(QStringLiteral("title.midplayout"));
    WriteAll(path, v1);
    GameProject game;
    const ProjectRead read = game.open(path, ReadPictureFiles);
    QCOMPARE(read.status, ProjectRead::Status::Read);
    QVERIFY(read.project().unreadable.isEmpty());
    QCOMPARE(game.count(), 1);
    QCOMPARE(game.current()->screenName(), QStringLiteral("title")); // after the file
    const QString saved = dir.filePath(QStringLiteral("again.midplayout"));
    QCOMPARE(game.save(saved), QString());
    // The save reproduces the version 1 file exactly.
    QCOMPARE(ReadAll(saved), v1);
    // And its source is the one it always was.
    QCOMPARE(QByteArray::fromStdString(game.current()->javaSource()),
             ReadAll(QStringLiteral(MIDP_OUTPUT_FIXTURES "/golden_GUICanvas.java")));

    // Other class names need the second version, even for one screen.
    JavaClassNames names;
    names.className = QStringLiteral("TitleCanvas").toStdString();
    // A class name of its own forces version 2, though there is one screen.
    QCOMPARE(game.setClasses(0, names), QString());
    QCOMPARE(game.save(saved), QString());
    QVERIFY(ReadAll(saved).contains("\"version\": 2"));
    QVERIFY(ReadAll(saved).contains("\"class\": \"TitleCanvas\""));
}

// Moves on menu and play go into separate histories; undoing one touches only that screen, and the
// game counts as modified while either screen is.
void GameProjectTest::eachScreenKeepsItsOwnHistory() {
    QTemporaryDir dir;
    GameProject game;
    game.open(ThreeScreenGame(dir), ReadPictureFiles);
    LayoutDocument& menu = *game.screen(0);
    LayoutDocument& play = *game.screen(1);
    Move(menu, Picture(menu, 0), 11, 12);
    Move(play, Picture(play, 1), 21, 22);
    QVERIFY(game.isModified());
    menu.undo();
    QCOMPARE(Picture(menu, 0).Left(), 0);
    QCOMPARE(Picture(play, 1).Left(), 21); // untouched
    QCOMPARE(play.history()->count(), 1);
    QVERIFY(!menu.isModified());
    QVERIFY(game.isModified()); // play still is
    play.undo();
    QVERIFY(!game.isModified());
}

void GameProjectTest::theListsStepsCanBeTakenBack() {
    QTemporaryDir dir;
    GameProject game;
    game.open(ThreeScreenGame(dir), ReadPictureFiles);
    // Counts currentChanged for the check at the end that the current screen did change.
    QSignalSpy current(&game, &GameProject::currentChanged);
    LayoutDocument* play = game.screen(1);
    Move(*play, Picture(*play, 1), 90, 91);

    // A removed screen comes back with its pictures and its history.
    game.setCurrent(1);
    // With play current, removing it leaves index 1 current, which is now shop.
    QVERIFY(game.removeScreen(1));
    QCOMPARE(Names(game), Strings({"menu", "shop"}));
    QCOMPARE(game.currentIndex(), 1);
    QCOMPARE(game.current()->screenName(), QStringLiteral("shop"));
    // Undo brings back the same LayoutDocument object, current again, with its moved picture and
    // its one step.
    game.screenHistory()->undo();
    QCOMPARE(Names(game), Strings({"menu", "play", "shop"}));
    QCOMPARE(game.screen(1), play);
    QCOMPARE(game.current(), play);
    QCOMPARE(Picture(*play, 1).Left(), 90);
    QCOMPARE(play->history()->count(), 1);

    // Added screens take the current size and a class of their own.
    game.addScreen();
    // The new screen goes right after the current one, play at index 1, takes play's width of 240,
    // has no pictures, and indexOfClass given its own index finds no screen with its class names.
    QCOMPARE(game.count(), 4);
    QCOMPARE(game.currentIndex(), 2);
    QCOMPARE(game.current()->layout().screenWidth(), 240);
    QVERIFY(game.current()->layout().images().empty());
    QCOMPARE(game.indexOfClass(game.current()->classes(), 2), -1);
    game.screenHistory()->undo();
    QCOMPARE(game.count(), 3);

    // A duplicate shares its pictures' pixels and is a class of its own.
    game.duplicateScreen(0);
    // The copy of menu lands at index 1; its picture shares menu's pixels, its class becomes
    // MenuCanvas2 and its name differs from menu's.
    QCOMPARE(game.count(), 4);
    LayoutDocument* copy = game.screen(1);
    QCOMPARE(copy->layout().images().size(), std::size_t(1));
    QCOMPARE(
        copy->pictures().find(Picture(*copy, 0).Id())->image().constBits(),
        game.screen(0)->pictures().find(Picture(*game.screen(0), 0).Id())->image().constBits());
    QCOMPARE(copy->classes().className, std::string("MenuCanvas2"));
    QVERIFY(copy->screenName() != game.screen(0)->screenName());

    // Moves keep the current screen current.
    game.setCurrent(0);
    LayoutDocument* shown = game.current();
    // Moving the current screen to the end keeps the same object current; undo returns it to index
    // 0.
    game.moveScreen(0, 3);
    QCOMPARE(game.screen(3), shown);
    QCOMPARE(game.current(), shown);
    game.screenHistory()->undo();
    QCOMPARE(game.screen(0), shown);

    // The last screen cannot go.
    while (game.count() > 1)
        QVERIFY(game.removeScreen(0));
    // Removing down to one screen succeeds each time; removing the last one is refused with false.
    QVERIFY(!game.removeScreen(0));
    QVERIFY(current.count() > 0);
}

void GameProjectTest::namesAndClassesAreChecked() {
    QTemporaryDir dir;
    GameProject game;
    game.open(ThreeScreenGame(dir), ReadPictureFiles);
    // Refused: the name screen 0 holds, an empty or blank name, one with a slash, and "..". A
    // refused rename keeps the old name.
    const struct {
        const char* name;
        bool refused;
    } names[] = {{"menu", true}, {"", true},      {"  ", true},     {"a/b", true},
                 {"..", true},   {"菜单", false}, {"menu 2", false}};
    for (const auto& row : names) {
        const QString before = game.screen(1)->screenName();
        const QString why = game.renameScreen(1, QString::fromUtf8(row.name));
        QCOMPARE(why.isEmpty(), !row.refused);
        if (row.refused)
            QCOMPARE(game.screen(1)->screenName(), before);
        else
            QCOMPARE(game.screen(1)->screenName(), QString::fromUtf8(row.name));
    }
    // Each accepted rename is a step, so one undo takes back "menu 2" and leaves 菜单.
    game.screenHistory()->undo();
    QCOMPARE(game.screen(1)->screenName(), QString::fromUtf8("菜单"));

    JavaClassNames clash;
    clash.package = "game";
    clash.className = "MenuCanvas";
    // Class names already held by menu are refused with a message naming that screen; a malformed
    // package is refused too, and neither changes the screen.
    QVERIFY(game.setClasses(1, clash).contains(QStringLiteral("menu")));
    JavaClassNames bad;
    bad.package = "game..x";
    QVERIFY(!game.setClasses(1, bad).isEmpty());
    QVERIFY(game.screen(1)->classes().isDefault());
    JavaClassNames good;
    good.package = "game";
    good.className = "PlayCanvas";
    // An accepted class change is a step of the screen list's history, so undo returns play to the
    // default names.
    QCOMPARE(game.setClasses(1, good), QString());
    QCOMPARE(game.screen(1)->classes(), good);
    QVERIFY(game.isModified());
    game.screenHistory()->undo();
    QVERIFY(game.screen(1)->classes().isDefault());
}

// Every row builds a two-screen file whose second screen is wrong; the read is refused with a
// message holding the row's reason, and the open game keeps its three screens with unchanged
// outputs.
void GameProjectTest::aBadScreenRefusesTheWholeFile() {
    QTemporaryDir dir;
    GameProject game;
    game.open(ThreeScreenGame(dir), ReadPictureFiles);
    const std::vector<Outputs> before = {OutputsOf(*game.screen(0)), OutputsOf(*game.screen(1)),
                                         OutputsOf(*game.screen(2))};
    const QByteArray head = R"({"format": "midp-screen-layout", "version": 2, "screens": [)";
    const QByteArray good =
        R"({"name": "a", "screen": {"width": 10, "height": 10}, "pictures": []})";
    const struct {
        const char* what;
        QByteArray second;
        const char* reason;
    } rows[] = {
        {"no name", R"({"screen": {"width": 10, "height": 10}, "pictures": []})", "name"},
        {"no pictures", R"({"name": "b", "screen": {"width": 10, "height": 10}})", "pictures"},
        {"no screen", R"({"name": "b", "pictures": []})", "screen"},
        {"the same name", good, "a"},
        {"a package that is no Java name",
         R"({"name": "b", "package": "1up", "screen": {"width": 10, "height": 10}, "pictures": []})",
         "包名"},
    };
    for (const auto& row : rows) {
        const QString path = dir.filePath(QStringLiteral("bad.midplayout"));
        // The file is head, the good screen a, then the row's screen, closed; the row "the same
        // name" repeats screen a itself.
        WriteAll(path, head + good + ", " + row.second + "]}");
        const ProjectRead read = game.open(path, ReadPictureFiles);
        QCOMPARE(read.status, ProjectRead::Status::Refused);
        QVERIFY2(read.message.contains(QString::fromUtf8(row.reason)),
                 qPrintable(QString::fromUtf8(row.what) + QStringLiteral(": ") + read.message));
        QCOMPARE(game.count(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(OutputsOf(*game.screen(i)) == before[std::size_t(i)]);
    }
}

void GameProjectTest::everyDistinctFileIsReadOnce() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("pics"));
    // Ten screens of twenty pictures over 25 files: each screen shares some with the others.
    QByteArray screens;
    std::set<int> files;
    for (int s = 0; s < 10; ++s) {
        QByteArray pictures;
        for (int p = 0; p < 20; ++p) {
            // Screen s uses files (7s+p) mod 25: screen 0 files 0 to 19, screen 1 files 7 to 24
            // and then 0 and 1, so all 25 are used, most of them many times over.
            const int file = (s * 7 + p) % 25;
            files.insert(file);
            pictures += (p ? ", " : "") + QByteArray(R"({"file": "pics/p)") +
                        QByteArray::number(file) + R"(.png", "x": 0, "y": 0})";
        }
        screens += (s ? ", " : "") + QByteArray(R"({"name": "s)") + QByteArray::number(s) +
                   R"(", "class": "C)" + QByteArray::number(s) +
                   R"(", "screen": {"width": 240, "height": 320}, "pictures": [)" + pictures + "]}";
    }
    for (const int file : files)
        WritePng(dir.filePath(QStringLiteral("pics/p%1.png").arg(file)), {4, 4}, Qt::green);
    const QString path = dir.filePath(QStringLiteral("big.midplayout"));
    WriteAll(path,
             R"({"format": "midp-screen-layout", "version": 2, "screens": [)" + screens + "]}");
    // The counter lives in a shared_ptr held by the reader's copy of the lambda, and is atomic so
    // that reads from any thread count.
    auto reads = std::make_shared<std::atomic<int>>(0);
    SetPictureReaderForTesting([reads](const QString& file) {
        ++*reads;
        return LoadPicture(file);
    });
    GameProject game;
    const ProjectRead read = game.open(path, ReadPictureFiles);
    // Reset right after the open, so no later test reads through the counter.
    SetPictureReaderForTesting(nullptr);
    QCOMPARE(read.status, ProjectRead::Status::Read);
    QCOMPARE(game.count(), 10);
    // One read per distinct file, however many screens name it.
    QCOMPARE(reads->load(), int(files.size()));
    for (int i = 0; i < game.count(); ++i)
        for (const auto& image : game.screen(i)->layout().images())
            QCOMPARE(QSize(image->Width(), image->Height()), QSize(4, 4));
}

void GameProjectTest::recoveryHoldsEveryScreen() {
    QTemporaryDir data;
    // Points the data folder at a temporary one so the recovery folder lies inside it; unset at
    // the end so later tests do not use it.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QTemporaryDir dir;
    const QString project = ThreeScreenGame(dir);
    const QString folder = data.filePath(QStringLiteral("midp-designer/recovery"));
    std::vector<Outputs> before;
    {
        GameProject killed;
        killed.setInteractive(true);
        killed.open(project, ReadPictureFiles);
        Move(*killed.screen(2), Picture(*killed.screen(2), 1), 33, 44);
        killed.renameScreen(0, QStringLiteral("title"));
        QVERIFY(killed.writeRecovery());
        // Outputs taken after the move and the rename, as the recovery file holds them.
        for (int i = 0; i < killed.count(); ++i)
            before.push_back(OutputsOf(*killed.screen(i)));
        // What a kill leaves: the file stays where a closed project would remove it.
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.midplayout")});
        QCOMPARE(files.size(), 1);
        // The copy under another name is what a killed window leaves; only it remains once killed
        // is destroyed, so exactly one file is claimed.
        QVERIFY(QFile::copy(folder + QLatin1Char('/') + files.front(),
                            folder + QStringLiteral("/1-dead.midplayout")));
    }
    GameProject game;
    game.setInteractive(true);
    const QStringList claimed = game.claimLeftBehind();
    QCOMPARE(claimed.size(), 1);
    // A recovery file is read in two steps, the project file and then its pictures, both with the
    // Recovery range, before recover takes the screens.
    ProjectRead read = ReadProjectPictures(claimed.front(),
                                           ReadProjectFile(claimed.front(), ProjectRange::Recovery),
                                           ReadPictureFiles, ProjectRange::Recovery);
    QCOMPARE(read.status, ProjectRead::Status::Read);
    game.recover(claimed.front(), std::move(read.screens));
    // The recovered game takes the original path and the renamed screen, and stays modified since
    // it was never saved there.
    QCOMPARE(game.path(), project);
    QCOMPARE(Names(game), Strings({"title", "play", "shop"}));
    for (int i = 0; i < game.count(); ++i)
        QVERIFY(OutputsOf(*game.screen(i)) == before[std::size_t(i)]);
    QVERIFY(game.isModified());
    game.closeRecovery();
    qunsetenv("XDG_DATA_HOME");
}

namespace {

// The syncs of every thread but the window's wait at the gate until it is opened.
QSemaphore gate;
// Counts syncs parked at the gate; the test waits for it to reach 1.
std::atomic_int held{0};
// Syncs on the window's thread pass straight through; any other thread counts itself and blocks
// until the gate is released, since the semaphore starts with no permits.
int GatedSync(int fd) {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        ++held;
        gate.acquire();
    }
    return ::fsync(fd);
}

} // namespace

void GameProjectTest::aRecoveryWriteInTheBackgroundNeverOvertakesALaterOne_data() {
    QTest::addColumn<QString>("later"); // what the window does while the write is on its way
    QTest::addColumn<QString>("left");  // what the recovery file then holds
    // Saving or closing removes the recovery file, and the parked write must not bring it back; a
    // later write's content must stay; with nothing after, the parked write's content stays.
    QTest::newRow("saved") << QStringLiteral("save") << QStringLiteral("none");
    QTest::newRow("closed") << QStringLiteral("close") << QStringLiteral("none");
    QTest::newRow("written again") << QStringLiteral("write") << QStringLiteral("later");
    QTest::newRow("nothing") << QString() << QStringLiteral("earlier");
}

void GameProjectTest::aRecoveryWriteInTheBackgroundNeverOvertakesALaterOne() {
    QFETCH(QString, later);
    QFETCH(QString, left);
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QTemporaryDir dir;
    const QString project = ThreeScreenGame(dir);
    GameProject game;
    game.setInteractive(true);
    game.open(project, ReadPictureFiles);
    Move(*game.screen(1), Picture(*game.screen(1), 1), 33, 44);
    held = 0;
    SetSyncFunctionForTesting(GatedSync);
    // The background write holds the move to 33,44 and parks at its sync; the window's thread
    // waits up to 20 s for that.
    game.writeRecoveryInBackground();
    // The window's thread goes on while the write waits on the disk.
    QTRY_COMPARE_WITH_TIMEOUT(held.load(), 1, 20000);
    // A second move, to 55,66, made while the earlier write is parked.
    Move(*game.screen(1), Picture(*game.screen(1), 1), 55, 66);
    if (later == QStringLiteral("save"))
        QCOMPARE(game.save(project), QString());
    else if (later == QStringLiteral("close"))
        game.closeRecovery();
    else if (later == QStringLiteral("write"))
        QVERIFY(game.writeRecovery());
    SetSyncFunctionForTesting(nullptr);
    gate.release(); // the file's sync; the folder's after it goes past the gate
    // Waits for the background write to finish, so the folder is checked only after it.
    game.waitForRecoveryWrites();

    const QString folder = data.filePath(QStringLiteral("midp-designer/recovery"));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.midplayout")});
    if (left == QStringLiteral("none")) {
        QCOMPARE(files, QStringList());
    } else {
        QCOMPARE(files.size(), 1);
        const ProjectReadResult read =
            ReadProjectFile(folder + QLatin1Char('/') + files.front(), ProjectRange::Recovery);
        QVERIFY(read.ok);
        // Screen 1 is play, and its picture 1 is hero.
        const ProjectPicture& hero = read.project.screens.at(1).pictures.at(1);
        QCOMPARE(QPoint(hero.x, hero.y),
                 left == QStringLiteral("later") ? QPoint(55, 66) : QPoint(33, 44));
    }
    game.closeRecovery();
    qunsetenv("XDG_DATA_HOME");
}

void GameProjectTest::theWatchCoversScreensNotShown() {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QTemporaryDir dir;
    GameProject game;
    game.setInteractive(true);
    game.open(ThreeScreenGame(dir), ReadPictureFiles);
    // Screen 0 is shown, and the coin file, used only by shop, is rewritten at another size.
    QCOMPARE(game.currentIndex(), 0);
    LayoutDocument& shop = *game.screen(2);
    QSignalSpy reread(&shop, &LayoutDocument::pictureReread);
    // The coin shows on shop alone, which is not the screen shown.
    WritePng(dir.filePath(QStringLiteral("pics/coin.png")), {9, 3}, Qt::green);
    // Waits up to 10 s for shop to reread the changed file, then checks its new size.
    QTRY_COMPARE_WITH_TIMEOUT(reread.count(), 1, 10000);
    QCOMPARE(QSize(Picture(shop, 1).Width(), Picture(shop, 1).Height()), QSize(9, 3));
    game.closeRecovery();
    qunsetenv("XDG_DATA_HOME");
}

void GameProjectTest::targetsAndPlacingsGoWithTheGame() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("pics"));
    WritePng(dir.filePath(QStringLiteral("pics/bg.png")), {40, 30}, Qt::blue);
    const QString path = dir.filePath(QStringLiteral("ported.midplayout"));
    // Two targets, the second with a symbol and null limits; menu's bg has anchors and an override
    // for the second target.
    WriteAll(path, R"({"format": "midp-screen-layout", "version": 2,
      "targets": [{"id": "Nokia/6230i", "width": 208, "height": 208, "jar": 524288,
                   "heap": 2097152},
                  {"id": "Nokia/3100", "width": 128, "height": 128, "size": "canvas",
                   "jar": null, "heap": null, "symbol": "SMALL"}],
      "screens": [
       {"name": "menu", "class": "MenuCanvas", "screen": {"width": 176, "height": 208},
        "pictures": [{"file": "pics/bg.png", "name": "bg", "x": 4, "y": 5,
                      "anchor": {"x": "centre", "y": "bottom"},
                      "overrides": {"Nokia/3100": {"x": -1, "y": 2}}}]},
       {"name": "play", "screen": {"width": 176, "height": 208},
        "pictures": [{"file": "pics/bg.png", "name": "bg", "x": 0, "y": 0}]}]})");
    GameProject game;
    QCOMPARE(game.open(path, ReadPictureFiles).status, ProjectRead::Status::Read);
    QCOMPARE(game.targets().size(), std::size_t(2));
    QCOMPARE(game.targets()[1].symbol, std::string("SMALL"));
    const PlacedImage& bg = Picture(*game.screen(0), 0);
    QCOMPARE(bg.Placing().anchors.x, Anchor::Centre);
    QCOMPARE(bg.Placing().overrides.at("Nokia/3100"), (PicturePlace{-1, 2}));
    // The outputs of the design screen do not change with them.
    QVERIFY(game.screen(0)->coordinateFile().bytes.find("{4,5}") != std::string::npos);

    // Saved as it was read; kept by a duplicate; undone in the screen's history.
    const QString saved = dir.filePath(QStringLiteral("again.midplayout"));
    QCOMPARE(game.save(saved), QString());
    // A saved file reads back to the same bytes, with the targets and the picture's placing as in
    // the original.
    QCOMPARE(ProjectJson(ReadProjectFile(saved).project), ReadAll(saved));
    QCOMPARE(ReadProjectFile(saved).project.targets, ReadProjectFile(path).project.targets);
    QCOMPARE(ReadProjectFile(saved).document().pictures[0].placing,
             ReadProjectFile(path).document().pictures[0].placing);
    // The copy of menu goes to index 1, which pushes play to index 2.
    game.duplicateScreen(0);
    QCOMPARE(Picture(*game.screen(1), 0).Placing(), bg.Placing());
    LayoutDocument& play = *game.screen(2);
    {
        // The block ends the StepScope before the checks, so the anchor change is one finished
        // step that undo takes back.
        const StepScope step(&play, QStringLiteral("anchor"));
        play.layout().setPlacing(Picture(play, 0), {{Anchor::End, Anchor::Start}, {}});
    }
    QCOMPARE(Picture(play, 0).Placing().anchors.x, Anchor::End);
    play.undo();
    QVERIFY(Picture(play, 0).Placing().isDefault());
}

void GameProjectTest::aSaveNeverWritesWhatCannotBeOpened() {
    QTemporaryDir dir;
    GameProject game;
    // A new project starts with one screen; renaming, adding, renaming and removing leave one
    // screen of default class names, which saves as version 1.
    game.renameScreen(0, QStringLiteral("menu"));
    game.addScreen();
    game.renameScreen(1, QStringLiteral("game"));
    // One screen of the defaults left: saved as version 1, under the file's name "game".
    QVERIFY(game.removeScreen(1));
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    QCOMPARE(game.save(path), QString());
    QVERIFY(ReadAll(path).contains("\"version\": 1"));
    // Taking the removal back gives two screens of their own names, which save and open.
    game.screenHistory()->undo();
    QCOMPARE(Names(game), Strings({"menu", "game"}));
    QCOMPARE(game.save(path), QString());
    GameProject reopened;
    QCOMPARE(reopened.open(path, ReadPictureFiles).status, ProjectRead::Status::Read);
    QCOMPARE(Names(reopened), Strings({"menu", "game"}));
}

// Once the project holds a value the reader would refuse, neither writeRecovery nor save writes
// anything: both files keep their earlier bytes and the game stays modified.
void GameProjectTest::whatTheReaderWouldRefuseIsNeitherSavedNorRecovered() {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QTemporaryDir dir;
    GameProject game;
    game.setInteractive(true);
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    QCOMPARE(game.save(path), QString());
    const QByteArray saved = ReadAll(path);
    // Adding a screen gives something to recover, and the first recovery file is written while
    // everything is still readable.
    QCOMPARE(game.addScreen(), QString());
    QVERIFY(game.writeRecovery());
    const QString folder = data.filePath(QStringLiteral("midp-designer/recovery"));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.midplayout")});
    QCOMPARE(files.size(), 1);
    const QString recovery = folder + QLatin1Char('/') + files.front();
    const QByteArray recovered = ReadAll(recovery);

    // A symbol that the reader takes for none.
    ProjectTarget target{"A/1", 176, 208};
    target.symbol = "1 x";
    QCOMPARE(game.setTargets({target}, QStringLiteral("add")), QString());
    QSignalSpy refused(&game, &GameProject::recoveryRefused);
    // Both writes are refused, but recoveryRefused is emitted for the first only, with a message
    // naming the symbol.
    QVERIFY(!game.writeRecovery());
    QVERIFY(!game.writeRecovery());
    QCOMPARE(refused.count(), 1); // said once
    QVERIFY2(refused.front().front().toString().contains(QStringLiteral("1 x")),
             qPrintable(refused.front().front().toString()));
    QCOMPARE(ReadAll(recovery), recovered);
    const QString problem = game.save(path);
    // save returns a problem naming the symbol instead of an empty string.
    QVERIFY2(problem.contains(QStringLiteral("1 x")), qPrintable(problem));
    QCOMPARE(ReadAll(path), saved);
    QVERIFY(game.isModified());
    game.closeRecovery();
    qunsetenv("XDG_DATA_HOME");
}

void GameProjectTest::theListStopsAtTheScreensAFileHolds() {
    QTemporaryDir dir;
    QByteArray json = R"({"format": "midp-screen-layout", "version": 2, "screens": [)";
    // A file holding exactly kMaxScreens screens, each with a name and class of its own.
    for (int i = 0; i < kMaxScreens; ++i)
        json += (i ? ", " : "") + QByteArray(R"({"name": "s)") + QByteArray::number(i) +
                R"(", "class": "C)" + QByteArray::number(i) +
                R"(", "screen": {"width": 1, "height": 1}, "pictures": []})";
    const QString path = dir.filePath(QStringLiteral("full.midplayout"));
    WriteAll(path, json + "]}");
    GameProject game;
    QCOMPARE(game.open(path, ReadPictureFiles).status, ProjectRead::Status::Read);
    QCOMPARE(game.count(), kMaxScreens);
    // Adding and copying are both refused once the list is full, and the count does not change.
    for (const QString& refused : {game.addScreen(), game.duplicateScreen(0)})
        QVERIFY2(refused.contains(QStringLiteral("200")), qPrintable(refused));
    QCOMPARE(game.count(), kMaxScreens);
    // Nor targets past those a file holds.
    std::vector<ProjectTarget> targets;
    // kMaxTargets + 1 targets, one over the limit: refused as a whole, with no targets set and no
    // step recorded.
    for (qint64 t = 0; t <= kMaxTargets; ++t)
        targets.push_back({"T" + std::to_string(t), 1, 1});
    QVERIFY(game.setTargets(targets, QStringLiteral("t")).contains(QStringLiteral("10000")));
    QVERIFY(game.targets().empty());
    QCOMPARE(game.screenHistory()->count(), 0);
    // One screen fewer, and there is room again for one.
    QVERIFY(game.removeScreen(5));
    QCOMPARE(game.duplicateScreen(0), QString());
    // The copy filled the list again, so an add is refused and the count is back at the limit.
    QVERIFY(!game.addScreen().isEmpty());
    QCOMPARE(game.count(), kMaxScreens);
}

// A lock left by a dead process goes unless a recovery file of the same name before the suffix is
// there; a lock held by a live process stays.
void GameProjectTest::locksOfEndedWindowsGoAndLiveOnesStay() {
    QTemporaryDir folder;
    const QString dead = folder.filePath(QStringLiteral("1-dead.lock"));
    const QString live = folder.filePath(QStringLiteral("2-live.lock"));
    const QString withFile = folder.filePath(QStringLiteral("3-file.lock"));
    // A window killed while it held its lock: a child that takes it and ends without a word.
    for (const QString& path : {dead, withFile}) {
        // Each child takes the lock and exits at once; _exit skips QLockFile's destructor, so the
        // lock file stays behind a process that is gone.
        const pid_t child = ::fork();
        if (child == 0) {
            QLockFile lock(path);
            ::_exit(lock.tryLock(0) ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // The child must have exited normally with 0, meaning it got the lock.
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(path));
    }
    WriteAll(folder.filePath(QStringLiteral("3-file.midplayout")), "{}");
    // This process holds the live lock for the whole claim.
    QLockFile running(live); // a window that runs
    QVERIFY(running.tryLock(0));

    RecoveryStore store(folder.path());
    const QStringList claimed = store.claimLeftBehind();
    QCOMPARE(claimed, QStringList{folder.filePath(QStringLiteral("3-file.midplayout"))});
    QVERIFY(!QFile::exists(dead));
    QVERIFY(QFile::exists(live));
    QVERIFY(QFile::exists(withFile)); // claimed with its file, for the file's recovery
}

void GameProjectTest::invisibleCharactersNameNoFile() {
    using namespace std::string_view_literals;
    GameProject game;
    // Each name is tried as screen 0's name and as a target id. Names with an invisible or control
    // character are refused with a message naming it as U+ and four hex digits; names with visible
    // blanks, the ideographic space included, are taken.
    const struct {
        std::u16string_view name;
        const char* said; // empty: taken
    } rows[] = {
        {u"a\u200Bb"sv, "U+200B"}, // zero-width space
        {u"a\u200Db"sv, "U+200D"}, // zero-width joiner
        {u"a\u202Eb"sv, "U+202E"}, // right-to-left override
        {u"a\u2028b"sv, "U+2028"}, // line separator
        {u"a\uFEFFb"sv, "U+FEFF"}, {u"a\tb"sv, "U+0009"},     {u"a\u007Fb"sv, "U+007F"},
        {u"a\u0085b"sv, "U+0085"}, {u"a\u0000b"sv, "U+0000"}, {u"Nokia 6600 a"sv, ""},
        {u"菜单\u3000二"sv, ""}, // an ideographic space is a blank one sees
    };
    for (const auto& row : rows) {
        // The length is passed, so the row with U+0000 keeps its characters after the null.
        const QString name = QString::fromUtf16(row.name.data(), qsizetype(row.name.size()));
        const QString said = QString::fromUtf8(row.said);
        const QString renamed = game.renameScreen(0, name);
        const QString targeted = game.setTargets({{ToUtf8(name), 176, 208}}, QStringLiteral("t"));
        for (const QString& why : {renamed, targeted}) {
            QCOMPARE(why.isEmpty(), said.isEmpty());
            // contains with an empty string is true, so rows that are taken only check that no
            // reason is given.
            QVERIFY2(why.contains(said), qPrintable(why));
        }
    }
}

void GameProjectTest::aTargetsOwnFilesAreReadOnceAndGoWithTheScreen() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pics")));
    WritePng(dir.filePath(QStringLiteral("pics/bg.png")), {24, 32}, Qt::red);
    WritePng(dir.filePath(QStringLiteral("pics/small.png")), {12, 16}, Qt::green);
    // Two screens; both give bg small.png on A, and b's logo is small.png on the design screen.
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    // pics/gone.png is never written, so its read fails and it is listed as unreadable.
    WriteAll(path, R"({"format": "midp-screen-layout", "version": 2,
        "targets": [{"id": "A", "width": 12, "height": 16}, {"id": "B", "width": 12, "height": 16}],
        "screens": [
          {"name": "a", "screen": {"width": 24, "height": 32}, "pictures": [
            {"file": "pics/bg.png", "x": 0, "y": 0,
             "overrides": {"A": {"file": "pics/small.png"}, "B": {"file": "pics/gone.png"}}}]},
          {"name": "b", "class": "B", "screen": {"width": 24, "height": 32}, "pictures": [
            {"file": "pics/bg.png", "x": 0, "y": 0, "overrides": {"A": {"file": "pics/small.png"}}},
            {"file": "pics/small.png", "x": 1, "y": 1}]}]})");
    auto reads = std::make_shared<std::atomic<int>>(0);
    SetPictureReaderForTesting([reads](const QString& file) {
        ++*reads;
        return LoadPicture(file);
    });
    GameProject game;
    const ProjectRead read = game.open(path, ReadPictureFiles);
    SetPictureReaderForTesting(nullptr);
    QCOMPARE(read.status, ProjectRead::Status::Read);
    QCOMPARE(reads->load(), 3); // bg, small and the missing one, each once
    // The unreadable list holds the cleaned absolute path of the missing file.
    QCOMPARE(read.screens[0].unreadable,
             QStringList{QDir::cleanPath(dir.filePath(QStringLiteral("pics/gone.png")))});
    const std::string small =
        QDir::cleanPath(dir.filePath(QStringLiteral("pics/small.png"))).toStdString();
    // variant looks a target's file up by its cleaned absolute path.
    const ShownPicture* onA = game.screen(0)->pictures().variant(small);
    QVERIFY(onA && onA->ok);
    QCOMPARE(onA->size, QSize(12, 16));
    // The design's picture of that file and the target's share their pixels.
    const ShownPicture* logo = game.screen(1)->pictures().find(Picture(*game.screen(1), 1).Id());
    QCOMPARE(logo->image().constBits(),
             game.screen(1)->pictures().variant(small)->image().constBits());

    // A copy of the screen has them too; saved, the file names them as they were.
    game.duplicateScreen(0);
    // The copy is current after duplicateScreen and holds the variant too; it is removed again
    // before the save.
    QVERIFY(game.current()->pictures().variant(small));
    game.removeScreen(game.currentIndex());
    QVERIFY(game.save(path).isEmpty());
    const ProjectReadResult saved = ReadProjectFile(path);
    QVERIFY(saved.ok);
    // The saved file names the override files by their relative paths, the missing one included.
    QCOMPARE(saved.project.screens[0].pictures[0].placing.files,
             (std::map<std::string, std::string>{{"A", "pics/small.png"}, {"B", "pics/gone.png"}}));
}

void GameProjectTest::theSuiteInfoIsAStepSavedAndRecovered() {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QTemporaryDir dir;
    GameProject game;
    game.setInteractive(true);
    // Never saved: the defaults, the name that of no file.
    QCOMPARE(game.resolvedSuite(), (MidletSuiteInfo{"MIDlet", "Unknown", "1.0.0"}));
    const QString path = dir.filePath(QStringLiteral("racer.midplayout"));
    QCOMPARE(game.save(path), QString());
    const QByteArray plain = ReadAll(path);
    // Once saved, the resolved suite name is taken from the file name without its suffix.
    QCOMPARE(game.resolvedSuite().name, std::string("racer"));

    // A value the manifest cannot hold is refused and changes nothing.
    QVERIFY(!game.setSuite({"Two\nlines", "", ""}).isEmpty());
    // A version of four parts is refused as well; neither refusal makes the project modified.
    QVERIFY(!game.setSuite({"", "", "1.0.0.0"}).isEmpty());
    QVERIFY(!game.isModified());
    // Values equal to their defaults stay defaults: no step, and the file as it was.
    QCOMPARE(game.setSuite({"racer", "Unknown", "1.0.0"}), QString());
    QVERIFY(!game.isModified());
    QSignalSpy changed(&game, &GameProject::suiteChanged);
    // Values that differ from the defaults make one step and one suiteChanged signal.
    QCOMPARE(game.setSuite({"Space Racer", "Acme", "1.0.0"}), QString());
    QCOMPARE(changed.count(), 1);
    // The stored suite keeps only what differs; the version equal to its default is kept empty,
    // and resolvedSuite fills it back.
    QCOMPARE(game.suite(), (MidletSuiteInfo{"Space Racer", "Acme", ""}));
    QVERIFY(game.isModified());
    // The suite step lives in the screen list's history: undo clears it and leaves the project
    // unmodified, and redo brings it back.
    game.screenHistory()->undo();
    QCOMPARE(game.suite(), MidletSuiteInfo{});
    QVERIFY(!game.isModified());
    game.screenHistory()->redo();
    QCOMPARE(game.resolvedSuite(), (MidletSuiteInfo{"Space Racer", "Acme", "1.0.0"}));

    // The recovery file holds it, and so does the saved file.
    QVERIFY(game.writeRecovery());
    const QString folder = data.filePath(QStringLiteral("midp-designer/recovery"));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.midplayout")});
    QCOMPARE(files.size(), 1);
    const ProjectReadResult recovered =
        ReadProjectFile(folder + QLatin1Char('/') + files.front(), ProjectRange::Recovery);
    QVERIFY(recovered.ok);
    QCOMPARE(recovered.project.suite, game.suite());
    QCOMPARE(game.save(path), QString());
    // The saved file now differs from the plain one written before, and a reopen reads the same
    // suite.
    QVERIFY(ReadAll(path) != plain);
    GameProject reopened;
    QCOMPARE(reopened.open(path, ReadPictureFiles).status, ProjectRead::Status::Read);
    QCOMPARE(reopened.suite(), game.suite());
    game.closeRecovery();
    qunsetenv("XDG_DATA_HOME");
}

QTEST_MAIN(GameProjectTest)
#include "game_project_test.moc"

// The document's messages and step names in English, and its outputs the same in both
// languages.
#include "app_font.h"
#include "game_project.h"
#include "project_export.h"
#include "qt_text.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUndoStack>
#include <functional>
#include <memory>

namespace {

// A file that cannot be opened gives the bytes "<missing>", so a comparison with expected bytes
// fails instead of matching empty ones.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WritePng(const QString& path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    // A failed QVERIFY returns from this helper only; the calling test is already marked failed
    // and goes on.
    QVERIFY(image.save(path, "png"));
}

// The English translation as the program carries it, installed while it lives.
class English {
public:
    English() {
        // When the load fails nothing is installed, and each test checks loaded() so it fails
        // outright instead of comparing English against source texts.
        loaded_ = translator_.load(QStringLiteral(":/translations/midp-designer_en.qm"));
        if (loaded_)
            QCoreApplication::installTranslator(&translator_);
    }
    // Removal comes when the object leaves scope, so a test's later lines and later tests run in
    // the source language again.
    ~English() { QCoreApplication::removeTranslator(&translator_); }
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

ProjectTarget Target(const char* id, int width, int height) {
    ProjectTarget target;
    target.id = id;
    target.width = width;
    target.height = height;
    return target;
}

// A game of two screens, each with a picture of its own.
QString TwoScreenGame(const QTemporaryDir& dir) {
    // The pictures are written before the layout that names them by paths relative to the folder;
    // hero shows on both screens, coin on play alone.
    WritePng(dir.filePath(QStringLiteral("hero.png")), {10, 12}, Qt::red);
    WritePng(dir.filePath(QStringLiteral("coin.png")), {6, 6}, Qt::yellow);
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // Menu keeps the default class names while play sets its own package and class, which the "two
    // screens of one class" row copies onto menu.
    file.write(R"({"format": "midp-screen-layout", "version": 2, "screens": [
      {"name": "menu", "screen": {"width": 176, "height": 208}, "screenTexts": true,
       "pictures": [{"file": "hero.png", "name": "hero", "x": 3, "y": 4}]},
      {"name": "play", "package": "game.play", "class": "PlayCanvas",
       "screen": {"width": 128, "height": 160},
       "pictures": [{"file": "coin.png", "name": "coin", "x": 9, "y": 9},
                    {"file": "hero.png", "name": "hero", "x": 20, "y": 30}]}]})");
    return path;
}

// What the game writes after the steps a user takes in the window: a screen added and one
// copied (both named by the program), a picture moved, the game saved.
struct Written {
    std::vector<std::string> texts;
    std::vector<std::string> javas;
    std::vector<QImage> shots;
    QByteArray project;
};

// Opens the layout, adds a screen, copies screen 0, moves menu's first picture to 7,8, then takes
// each screen's outputs and saves. A failed open returns everything empty, and a failed save
// leaves project empty.
Written WriteGame(const QString& path, const QString& saved) {
    Written written;
    GameProject game;
    if (game.open(path, ReadPictureFiles).status != ProjectRead::Status::Read)
        return written;
    game.addScreen();
    game.duplicateScreen(0);
    LayoutDocument& menu = *game.screen(0);
    menu.placePicture(menu.layout().images().front().get(), 7, 8);
    // Four screens by now: the two read, the added one and the copy.
    for (int i = 0; i < game.count(); ++i) {
        written.texts.push_back(game.screen(i)->coordinateFile().bytes);
        written.javas.push_back(game.screen(i)->javaFile().bytes);
        written.shots.push_back(game.screen(i)->snapshot());
    }
    if (game.save(saved).isEmpty())
        written.project = ReadAll(saved);
    return written;
}

} // namespace

class EnglishTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void messagesReadInEnglish_data();
    void messagesReadInEnglish();
    void stepsMadeBeforeASwitchFollowIt();
    void outputsAreTheSameInBothLanguages();

private:
    QTemporaryDir dir_;
    QString game_;
};

// The layout is built once in dir_, and every test opens it afresh from there.
void EnglishTextsTest::initTestCase() {
    UseDesignerFont();
    game_ = TwoScreenGame(dir_);
    QVERIFY(!game_.isEmpty());
}

// Each row holds a function run on a freshly opened game while the English translator is
// installed, and the text it must return.
void EnglishTextsTest::messagesReadInEnglish_data() {
    using Message = std::function<QString(GameProject&)>;
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("english");
    const QString project = game_;
    QTest::newRow("a screen's name taken") << Message([](GameProject& game) {
        // Screen 1 is play; screen 0 already holds the name menu.
        return game.renameScreen(1, QStringLiteral("menu"));
    }) << QStringLiteral("There is already a screen named “menu”");
    QTest::newRow("a screen's name that is no file name") << Message([](GameProject&) {
        return ScreenNameProblem(QStringLiteral("a/b"));
    }) << QStringLiteral("The screen name “a/b” cannot be a file name");
    QTest::newRow("a target twice") << Message([](GameProject& game) {
        return game.setTargets({Target("N95", 240, 320), Target("N95", 240, 320)}, QString());
    }) << QStringLiteral("Handset “N95” is already a target");
    QTest::newRow("a target's screen too large, in its own order")
        << Message([](GameProject& game) {
               return game.setTargets({Target("big", ProjectTarget::kMaxSide + 1, 10)}, QString());
           })
        << QStringLiteral("The screen of handset “big”, %1×10, is larger than %2×%2; the project "
                          "file cannot hold it")
               .arg(ProjectTarget::kMaxSide + 1)
               .arg(ProjectTarget::kMaxSide);
    QTest::newRow("two screens of one class") << Message([](GameProject& game) {
        // Copying play's package and class onto menu would make two screens one Java class.
        return game.setClasses(0, game.screen(1)->classes());
    }) << QStringLiteral("Screen “play” is already Java class game.play.PlayCanvas");
    QTest::newRow("an export of a screen that is not there, with the list of those that are")
        << Message([project](GameProject&) {
               ExportRequest request;
               request.project = project;
               request.screen = QStringLiteral("shop");
               request.txt = QDir(QFileInfo(project).path()).filePath(QStringLiteral("shop.txt"));
               // The export is given the layout's path, not the open game, and its message lists
               // the screens that file holds.
               return ExportProject(request).error;
           })
        << QStringLiteral("The layout “%1” has no screen named “shop” (its screens are “menu”, "
                          "“play”).")
               .arg(project);
    QTest::newRow("a step on one picture") << Message([](GameProject& game) {
        LayoutDocument& play = *game.screen(1);
        play.renamePicture(play.layout().images().front().get(), QStringLiteral("gem"));
        // The step is named after the picture's name before the rename, "coin", not the new one.
        return play.history()->undoText();
    }) << QStringLiteral("Rename coin");
    QTest::newRow("a step on several pictures") << Message([](GameProject& game) {
        LayoutDocument& play = *game.screen(1);
        std::vector<PlacedImage*> both;
        for (const auto& image : play.layout().images())
            both.push_back(image.get());
        // With both pictures active the move is one step, and its name counts them.
        play.activatePictures(both);
        play.moveSelection(1, 0);
        return play.history()->undoText();
    }) << QStringLiteral("Move 2 pictures");
    QTest::newRow("a step of the list") << Message([](GameProject& game) {
        game.moveScreen(0, 1);
        // Moving a screen is a step of the screen list's history, apart from each screen's own.
        return game.screenHistory()->undoText();
    }) << QStringLiteral("Move screen");
}

void EnglishTextsTest::messagesReadInEnglish() {
    QFETCH(std::function<QString(GameProject&)>, message);
    QFETCH(QString, english);
    GameProject game;
    // The open runs before the translator is installed, so only the message itself is made in
    // English.
    QCOMPARE(game.open(game_, ReadPictureFiles).status, ProjectRead::Status::Read);
    const English translator;
    QVERIFY(translator.loaded());
    QCOMPARE(message(game), english);
}

// Steps made in the source language read in English only after retranslateHistories, and in the
// source language again after a second call once the translator is gone.
void EnglishTextsTest::stepsMadeBeforeASwitchFollowIt() {
    GameProject game;
    QCOMPARE(game.open(game_, ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& menu = *game.screen(0);
    PlacedImage* hero = menu.layout().images().front().get();
    menu.placePicture(hero, 1, 1);
    menu.setPictureHidden(hero, true);
    game.addScreen();
    game.removeScreen(0); // its history goes with the step that holds it
    QCOMPARE(menu.history()->undoText(), QStringLiteral("隐藏 hero"));
    QCOMPARE(game.screenHistory()->undoText(), QStringLiteral("删除屏幕"));
    {
        const English translator;
        QVERIFY(translator.loaded());
        // This also renames menu's history, though menu is no longer in the list but held by the
        // removal step.
        game.retranslateHistories();
        QCOMPARE(game.screenHistory()->undoText(), QStringLiteral("Delete screen"));
        QCOMPARE(menu.history()->undoText(), QStringLiteral("Hide hero"));
        // text(0) is the oldest step, the move made by placePicture.
        QCOMPARE(menu.history()->text(0), QStringLiteral("Move hero"));
        // Undoing the removal under English leaves Add screen as the next step to undo.
        game.screenHistory()->undo();
        QCOMPARE(game.screenHistory()->undoText(), QStringLiteral("Add screen"));
    }
    // The translator left with the block above, so this call turns every step name back to the
    // source language.
    game.retranslateHistories();
    QCOMPARE(game.screenHistory()->undoText(), QStringLiteral("添加屏幕"));
    QCOMPARE(menu.history()->undoText(), QStringLiteral("隐藏 hero"));
}

// The same steps run once in the source language and once in English; the saved file, texts, Java
// sources and snapshots must match, the names the program chose included.
void EnglishTextsTest::outputsAreTheSameInBothLanguages() {
    const QString saved = dir_.filePath(QStringLiteral("saved.midplayout"));
    // Both runs save to one path; the first run's file is read into memory before the second
    // overwrites it.
    const Written chinese = WriteGame(game_, saved);
    QCOMPARE(chinese.texts.size(), std::size_t(4));
    QVERIFY(!chinese.project.isEmpty());
    const English translator;
    QVERIFY(translator.loaded());
    const Written english = WriteGame(game_, saved);
    QCOMPARE(english.project, chinese.project);
    QCOMPARE(english.texts, chinese.texts);
    QCOMPARE(english.javas, chinese.javas);
    QCOMPARE(english.shots, chinese.shots);
}

QTEST_MAIN(EnglishTextsTest)
#include "english_texts_test.moc"

// A screen shown on a target, and the project's targets, without any window.
#include "app_font.h"
#include "game_project.h"
#include "project_file.h"
#include "target_view.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// Fills an image of the given size with one colour, saves it as a PNG under name in dir and
// returns the full path.
QString WritePng(const QTemporaryDir& dir, const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "png");
    return path;
}

// A 240x320 design screen: bg (30x20) at 0,0 and hero (10x12) at 100,200, hero anchored to the
// centre across and to the bottom.
QString DesignProject(const QTemporaryDir& dir) {
    // The pictures are written before the project file. The project is opened with
    // ReadPictureFiles, and the places the tests expect rest on these sizes.
    WritePng(dir, QStringLiteral("bg.png"), {30, 20}, Qt::blue);
    WritePng(dir, QStringLiteral("hero.png"), {10, 12}, Qt::red);
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    QFile file(path);
    // If the open fails, nothing is written but the path is still returned. Each test then fails
    // at the check that open reports Read.
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"format": "midp-screen-layout", "version": 1,
            "screen": {"width": 240, "height": 320},
            "targets": [{"id": "Acme/Small", "width": 128, "height": 160}],
            "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0},
                         {"file": "hero.png", "name": "hero", "x": 100, "y": 200,
                          "anchor": {"x": "centre", "y": "bottom"}}]})");
    return path;
}

// The one target that DesignProject declares, built in code with the same identifier and the
// 128x160 size. The view and setTargets can then be given it directly.
ProjectTarget Small() {
    ProjectTarget target;
    target.id = "Acme/Small";
    target.width = 128;
    target.height = 160;
    return target;
}

// Gives the top-left corner of the picture at index in the document's layout. at() throws if index
// is past the end.
QPoint At(const LayoutDocument& document, std::size_t index) {
    const PlacedImage& image = *document.layout().images().at(index);
    return {image.Left(), image.Top()};
}

// Gives the place the picture at index keeps for the target identifier, or nullopt if its placing
// has no override under that key. The default is the only target DesignProject declares.
std::optional<PicturePlace> Own(const LayoutDocument& document, std::size_t index,
                                const std::string& target = "Acme/Small") {
    const auto& overrides = document.layout().images().at(index)->Placing().overrides;
    const auto found = overrides.find(target);
    return found == overrides.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

class TargetViewTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test slot.
    void initTestCase() { UseDesignerFont(); }
    void showsEveryPictureWhereTheTargetPutsIt();
    void aMoveOnTheTargetIsOneStepOfTheDesignScreen();
    void followsTheDesignScreen();
    void takesBackWhatItCannotPassOn();
    void targetsAreStepsOfTheProject();
    void targetsTheFileCannotHoldAreRefused();
    void followsTheScreensNameAndClasses();
    void anchorsChosenOnTheTargetAreTheDesignScreens();
    void aRereadDuringAStepOnTheTargetKeepsTheStep();
};

void TargetViewTest::showsEveryPictureWhereTheTargetPutsIt() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(DesignProject(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& design = *game.current();
    // The view builds a separate document sized to the target. In this test the design document is
    // only read.
    const TargetView view(design, Small());
    const LayoutDocument& shown = *view.document();
    QCOMPARE(shown.layout().screenWidth(), 128);
    QCOMPARE(shown.layout().screenHeight(), 160);
    // bg has no anchor in the file, so it keeps 0,0 on the smaller screen.
    QCOMPARE(At(shown, 0), QPoint(0, 0));
    // Centre: 64 - (120 - 100); bottom: 160 - (320 - 200).
    QCOMPARE(At(shown, 1), QPoint(44, 40));
    // Pixel 45,41 lies one step inside hero's top-left corner at 44,40. It is red only if the
    // snapshot draws hero at the target's place rather than at 100,200.
    QCOMPARE(shown.snapshot().pixelColor(45, 41), QColor(Qt::red));
    // Its outputs are the target's.
    QVERIFY(shown.javaSource().find("short[] heroPos = {44,40};") != std::string::npos);
    // Showing the design on the target leaves the design's own place untouched.
    QCOMPARE(At(design, 1), QPoint(100, 200));
}

void TargetViewTest::aMoveOnTheTargetIsOneStepOfTheDesignScreen() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(DesignProject(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& design = *game.current();
    TargetView view(design, Small());
    LayoutDocument& shown = *view.document();
    {
        // A drag: many moves, one step.
        const StepScope step(&shown, QStringLiteral("drag"), StepRun::None);
        // Both moves go straight to the shown layout while the step is open, so they are gathered
        // into that one step.
        PlacedImage& hero = *shown.layout().images()[1];
        shown.layout().moveImage(hero, 45, 41);
        shown.layout().moveImage(hero, 50, 60);
    }
    // The step is recorded in the design's history and not in the shown document's, so undo and
    // redo for target edits happen on the design screen.
    QCOMPARE(design.history()->count(), 1);
    QCOMPARE(shown.history()->count(), 0);
    QCOMPARE(At(design, 1), QPoint(100, 200)); // the design screen keeps its place
    // Only the last move, 50,60, is kept as hero's override for Acme/Small. bg was never moved, so
    // it has no override.
    QCOMPARE(Own(design, 1), std::optional(PicturePlace{50, 60}));
    QVERIFY(!Own(design, 0));
    // The project counts as changed even though no place on the design screen moved.
    QVERIFY(game.isModified());

    // Undo removes the override, and the view falls back to the anchored 44,40 worked out in the
    // first test.
    design.undo();
    QVERIFY(!Own(design, 1));
    QCOMPARE(At(shown, 1), QPoint(44, 40));
    // Redo puts the override back, and the view shows hero at 50,60 again.
    design.redo();
    QCOMPARE(At(shown, 1), QPoint(50, 60));

    // A rename on the target renames the design screen's picture.
    {
        // Renames are passed to the design screen, not kept per target. The rename is a second
        // step in the design's history.
        const StepScope step(&shown, QStringLiteral("rename"));
        shown.layout().renameImage(*shown.layout().images()[0], "back");
    }
    QCOMPARE(design.layout().images()[0]->Hint(), std::string("back"));
    QCOMPARE(design.history()->count(), 2);

    // Saved, the place is the target's own.
    const QString saved = dir.filePath(QStringLiteral("saved.midplayout"));
    // save returns an empty string when it succeeds.
    QCOMPARE(game.save(saved), QString());
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The saved pictures keep the layout's order, so index 1 is hero.
    const QJsonObject hero =
        QJsonDocument::fromJson(file.readAll())[u"pictures"].toArray()[1].toObject();
    // x stays the design's 100, while the target's place is written under overrides, keyed by the
    // target identifier.
    QCOMPARE(hero[u"x"].toInt(), 100);
    QCOMPARE(hero[u"overrides"][u"Acme/Small"][u"x"].toInt(), 50);
    QCOMPARE(hero[u"overrides"][u"Acme/Small"][u"y"].toInt(), 60);
}

void TargetViewTest::followsTheDesignScreen() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(DesignProject(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& design = *game.current();
    const TargetView view(design, Small());
    const LayoutDocument& shown = *view.document();
    // The spy is attached before the change, so any emission of followed during placePicture is
    // counted.
    QSignalSpy followed(&view, &TargetView::followed);
    // Across, 64 - (120 - 120) = 64. Down, 160 - (320 - 300) = 140.
    design.placePicture(design.layout().images()[1].get(), 120, 300);
    QCOMPARE(At(shown, 1), QPoint(64, 140));
    QVERIFY(!followed.isEmpty());
    // A place of its own on the target wins over the anchors.
    PicturePlacing placing = design.layout().images()[1]->Placing();
    placing.overrides["Acme/Small"] = {3, 4};
    design.setPicturePlacing(design.layout().images()[1].get(), placing);
    QCOMPARE(At(shown, 1), QPoint(3, 4));
    // A picture removed from the design screen leaves the target too; its undo brings it back.
    {
        const StepScope step(&design, QStringLiteral("remove"));
        // Removing bg at index 0 leaves hero as the only picture in both layouts, still at its
        // override 3,4.
        design.removePicture(design.layout().images()[0].get());
    }
    QCOMPARE(shown.layout().images().size(), std::size_t(1));
    QCOMPARE(At(shown, 0), QPoint(3, 4));
    // Undo brings bg back to index 0 on the target, found by its name.
    design.undo();
    QCOMPARE(shown.layout().images().size(), std::size_t(2));
    QCOMPARE(shown.layout().images()[0]->Hint(), std::string("bg"));
}

void TargetViewTest::takesBackWhatItCannotPassOn() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(DesignProject(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& design = *game.current();
    TargetView view(design, Small());
    LayoutDocument& shown = *view.document();
    // The view emits refused for a change on the target that it does not pass on to the design
    // screen, such as removing a picture.
    QSignalSpy refused(&view, &TargetView::refused);
    {
        const StepScope step(&shown, QStringLiteral("remove"));
        shown.removePicture(shown.layout().images()[0].get());
    }
    QCOMPARE(refused.count(), 1);
    // After the refusal the picture is back on the target. The design's pictures, history and
    // modified flag are unchanged.
    QCOMPARE(shown.layout().images().size(), std::size_t(2));
    QCOMPARE(design.layout().images().size(), std::size_t(2));
    QCOMPARE(design.history()->count(), 0);
    QVERIFY(!game.isModified());
    // The view still passes moves on afterwards.
    {
        const StepScope step(&shown, QStringLiteral("move"));
        // A move of bg on the target is still passed on after the refusal and becomes its override
        // 7,8.
        shown.layout().moveImage(*shown.layout().images()[0], 7, 8);
    }
    QCOMPARE(Own(design, 0), std::optional(PicturePlace{7, 8}));
}

void TargetViewTest::targetsAreStepsOfTheProject() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(DesignProject(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& design = *game.current();
    // Gives hero an override for Acme/Small, so that removing that target later has a place to
    // drop.
    PicturePlacing placing = design.layout().images()[1]->Placing();
    placing.overrides["Acme/Small"] = {3, 4};
    design.setPicturePlacing(design.layout().images()[1].get(), placing);

    // A second target that differs from Small only in its identifier.
    ProjectTarget other = Small();
    other.id = "Acme/Other";
    QSignalSpy changed(&game, &GameProject::targetsChanged);
    // An empty return means setTargets took the list. It emits targetsChanged once for the change.
    QCOMPARE(game.setTargets({Small(), other}, QStringLiteral("add")), QString());
    QCOMPARE(game.targets().size(), std::size_t(2));
    QCOMPARE(changed.count(), 1);
    // A list that names one identifier twice is refused with a message.
    QVERIFY(!game.setTargets({Small(), Small()}, QStringLiteral("twice")).isEmpty());
    ProjectTarget sizeless = other;
    sizeless.width = 0;
    // A target with zero width is refused too. After both refusals the two targets from "add"
    // remain.
    QVERIFY(!game.setTargets({sizeless}, QStringLiteral("sizeless")).isEmpty());
    QCOMPARE(game.targets().size(), std::size_t(2));

    // Taken away, its places are not saved, but its undo brings them back.
    QCOMPARE(game.setTargets({other}, QStringLiteral("remove")), QString());
    // Once Acme/Small is gone, contents leaves out hero's override for it, and the result still
    // makes a file that ParseProject accepts.
    ProjectContents contents = game.contents(std::string());
    QVERIFY(contents.screens[0].pictures[1].placing.overrides.empty());
    QVERIFY(ParseProject(ProjectJson(contents)).ok);
    // Target changes are steps on the screen history. The first undo takes back "remove" together
    // with the dropped override.
    game.screenHistory()->undo();
    contents = game.contents(std::string());
    QCOMPARE(contents.targets.size(), std::size_t(2));
    QCOMPARE(contents.screens[0].pictures[1].placing.overrides.count("Acme/Small"), std::size_t(1));
    // The second undo takes back "add", leaving the one target from the file.
    game.screenHistory()->undo();
    QCOMPARE(game.targets().size(), std::size_t(1));
}

void TargetViewTest::targetsTheFileCannotHoldAreRefused() {
    // The project file takes sides of 1 to 4096, limits up to 2^40 bytes and an identifier that
    // is not blank; a database may give a phone more.
    struct Case {
        const char* what;
        int width;
        int height;
        // The jar limit in bytes. Refused cases use 0 so that only the side or the identifier
        // breaks a limit.
        std::uint64_t jar;
        const char* id;
        bool taken;
    };
    // "largest" sits exactly on every limit. Each other row goes past just one: width 4097, height
    // 65535, 2^40 + 1 bytes, or an identifier of only spaces.
    const Case cases[] = {
        {"largest", 4096, 4096, std::uint64_t(1) << 40, "Acme/Large", true},
        {"too wide", 4097, 160, 0, "Acme/Wide", false},
        {"too tall", 128, 65535, 0, "Acme/Tall", false},
        {"limit too large", 128, 160, (std::uint64_t(1) << 40) + 1, "Acme/Jar", false},
        {"blank identifier", 128, 160, 0, "  ", false},
    };
    // Each case has its own folder and project, so a target taken in one case cannot affect the
    // next.
    for (const Case& c : cases) {
        QTemporaryDir dir;
        GameProject game;
        QCOMPARE(game.open(DesignProject(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
        ProjectTarget target;
        target.id = c.id;
        target.width = c.width;
        target.height = c.height;
        target.jarBytes = c.jar;
        // The new target is added next to Small. A refusal keeps the list as it was, with Small
        // alone.
        const QString problem = game.setTargets({Small(), target}, QStringLiteral("add"));
        QVERIFY2(problem.isEmpty() == c.taken, c.what);
        QCOMPARE(game.targets().size(), std::size_t(c.taken ? 2 : 1));
        // What the project takes, its file gives back.
        const QString saved = dir.filePath(QStringLiteral("saved.midplayout"));
        // Save and reopen in both outcomes. The reopened targets must equal the project's, so
        // nothing the project took is lost or changed by the file.
        QCOMPARE(game.save(saved), QString());
        GameProject reopened;
        QVERIFY2(reopened.open(saved, ReadPictureFiles).status == ProjectRead::Status::Read,
                 c.what);
        QCOMPARE(reopened.targets(), game.targets());
    }
}

void TargetViewTest::followsTheScreensNameAndClasses() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(DesignProject(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& design = *game.current();
    const TargetView view(design, Small());
    const LayoutDocument& shown = *view.document();
    // renameScreen and setClasses address the screen by index 0 and return an empty string on
    // success. Each is a step on the screen history.
    QCOMPARE(game.renameScreen(0, QStringLiteral("menu")), QString());
    QCOMPARE(shown.screenName(), QStringLiteral("menu"));
    // The design's class names are copied and only className is changed.
    JavaClassNames classes = design.classes();
    classes.className = "MenuCanvas";
    QCOMPARE(game.setClasses(0, classes), QString());
    QCOMPARE(shown.classes(), classes);
    // The target's source is the screen's class, at the target's places.
    QVERIFY(shown.javaSource().find("public class MenuCanvas extends ") != std::string::npos);
    // Undo runs in reverse order: setClasses is taken back first. The shown classes then equal a
    // default JavaClassNames, as the design's were before.
    game.screenHistory()->undo();
    QCOMPARE(shown.classes(), JavaClassNames{});
    // The second undo takes back the rename, and the target shows the design's name again.
    game.screenHistory()->undo();
    QCOMPARE(shown.screenName(), design.screenName());
    QVERIFY(shown.screenName() != QStringLiteral("menu"));
}

void TargetViewTest::anchorsChosenOnTheTargetAreTheDesignScreens() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(DesignProject(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& design = *game.current();
    TargetView view(design, Small());
    LayoutDocument& shown = *view.document();
    // The anchor is changed on the shown document. The design picks it up, since anchors are not
    // kept per target.
    PicturePlacing placing = shown.layout().images()[1]->Placing();
    placing.anchors.x = Anchor::Proportional;
    shown.setPicturePlacing(shown.layout().images()[1].get(), placing);
    // Only the x anchor changes. y keeps End, which is what the file's "bottom" reads as.
    QCOMPARE(design.layout().images()[1]->Placing().anchors.x, Anchor::Proportional);
    QCOMPARE(design.layout().images()[1]->Placing().anchors.y, Anchor::End);
    // The anchor change is one step in the design's history even though no StepScope is open here.
    QCOMPARE(design.history()->count(), 1);
    // 100 * 128 / 240 = 53.3; the bottom stays 160 - (320 - 200).
    QCOMPARE(At(shown, 1), QPoint(53, 40));
    design.undo();
    // Undo brings back Centre, the file's "centre", and with it the place 44,40.
    QCOMPARE(design.layout().images()[1]->Placing().anchors.x, Anchor::Centre);
    QCOMPARE(At(shown, 1), QPoint(44, 40));
}

void TargetViewTest::aRereadDuringAStepOnTheTargetKeepsTheStep() {
    QTemporaryDir dir;
    GameProject game;
    QCOMPARE(game.open(DesignProject(dir), ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& design = *game.current();
    design.setInteractive(true);
    TargetView view(design, Small());
    LayoutDocument& shown = *view.document();
    {
        // A drag on the target, held while another program saves the picture again.
        const StepScope step(&shown, QStringLiteral("drag"));
        shown.layout().moveImage(*shown.layout().images()[1], 50, 60);
        // The spy is made inside the step, after the first move, so it counts only the reread
        // caused by the rewrite below.
        QSignalSpy reread(&design, &LayoutDocument::pictureReread);
        // bg.png is replaced by a 40x25 picture while the drag's step is still open.
        WritePng(dir, QStringLiteral("bg.png"), {40, 25}, Qt::green);
        // QTRY processes events while it waits, up to ten seconds, for the design to report the
        // reread.
        QTRY_COMPARE_WITH_TIMEOUT(reread.count(), 1, 10000);
        // A move after the reread is still part of the same open step.
        shown.layout().moveImage(*shown.layout().images()[1], 51, 61);
    }
    // Closing the scope closes the design's step as well. Both moves end up in one step, which
    // keeps the last place 51,61.
    QVERIFY(!design.stepOpen());
    QCOMPARE(design.history()->count(), 1);
    QCOMPARE(Own(design, 1), std::optional(PicturePlace{51, 61}));
    // The view shows the picture as read again, and goes on following.
    QCOMPARE(shown.layout().images()[0]->Width(), 40);
    // One undo takes back the whole drag, and hero returns to its anchored place.
    design.undo();
    QVERIFY(!Own(design, 1));
    QCOMPARE(At(shown, 1), QPoint(44, 40));
}

QTEST_MAIN(TargetViewTest)
#include "target_view_test.moc"

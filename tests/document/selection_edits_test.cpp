// The verbs on a selection of several pictures, the hidden and locked flags and the grid, on a
// document without any window.
#include "app_font.h"
#include "game_project.h"
#include "ported_java.h"
#include "project_check.h"
#include "project_export.h"
#include "project_file.h"
#include "qt_text.h"
#include "target_view.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

ShownPicture Solid(QSize size, QColor colour) {
    ShownPicture picture;
    picture.ok = true;
    picture.size = size;
    picture.still = QImage(size, QImage::Format_ARGB32);
    picture.still.fill(colour);
    return picture;
}

// The boxes of the arrangement tests and a fourth: a 10x10 at 0,0; b 20x6 at 30,40; c 4x30 at
// 70,5; d 8x8 at 100,100, on a 176x208 screen; the history empty.
void FourPictures(LayoutDocument& document) {
    document.showEmpty();
    document.layout().setScreenSize(176, 208);
    const struct {
        const char* file;
        QRect box;
    } pictures[] = {{"/p/a.png", {0, 0, 10, 10}},
                    {"/p/b.png", {30, 40, 20, 6}},
                    {"/p/c.png", {70, 5, 4, 30}},
                    {"/p/d.png", {100, 100, 8, 8}}};
    for (const auto& picture : pictures) {
        PlacedImage& image = document.importPicture(QString::fromLatin1(picture.file),
                                                    Solid(picture.box.size(), Qt::red));
        document.layout().moveImage(image, picture.box.left(), picture.box.top());
    }
    document.layout().select(nullptr);
    document.history()->clear();
}

PlacedImage* Picture(LayoutDocument& document, std::size_t index) {
    return document.layout().images().at(index).get();
}

QList<QPoint> Places(const LayoutDocument& document) {
    QList<QPoint> places;
    for (const auto& image : document.layout().images())
        places << QPoint(image->Left(), image->Top());
    return places;
}

void Select(LayoutDocument& document, std::initializer_list<std::size_t> indices) {
    std::vector<PlacedImage*> images;
    for (const std::size_t index : indices)
        images.push_back(Picture(document, index));
    document.layout().setSelection(images);
}

using Places4 = QList<QPoint>;

} // namespace

Q_DECLARE_METATYPE(AlignEdge)
Q_DECLARE_METATYPE(ArrangeAxis)

class SelectionEditsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    void aNudgeMovesTheUnlockedSelectionAsOneStep();
    void aMovePastAShortMovesNothing();
    void aDragIsOneStepAndCancelPutsEverythingBack();
    void alignAndDistribute_data();
    void alignAndDistribute();
    void removingTheSelectionIsOneStep();
    void hideLockAndGridAreStepsTheFileKeeps();
    void hideAndLockChangeNoOutput();
    void aDragOnATargetGivesPositionsThereAndCancelLeavesNone();
};

// Picture c is locked after the selection is made, and the history is cleared again because
// locking is itself an undo step. The two nudges then move only a and b: a goes 0,0 → 1,10 and b
// goes 30,40 → 31,50, while c and the unselected d stay put.
void SelectionEditsTest::aNudgeMovesTheUnlockedSelectionAsOneStep() {
    LayoutDocument document;
    FourPictures(document);
    Select(document, {0, 2, 1}); // b the primary
    document.setPictureLocked(Picture(document, 2), true);
    document.history()->clear();
    QSignalSpy placed(&document, &LayoutDocument::picturePlaced);
    // moveSelection answers with an empty string when it moved the pictures, and with a reason
    // when it refused.
    QCOMPARE(document.moveSelection(1, 0), QString());
    QCOMPARE(document.moveSelection(0, 10), QString());
    QCOMPARE(Places(document), (Places4{{1, 10}, {31, 50}, {70, 5}, {100, 100}}));
    QCOMPARE(document.history()->count(), 1); // nudges that follow each other
    // The step's name counts the two pictures that moved, not the three that are selected.
    QCOMPARE(document.history()->undoText(), QStringLiteral("移动 2 张图片"));
    QCOMPARE(placed.count(), 2); // the form follows its primary

    // Undo brings back both the places and the whole selection, with b still the primary.
    document.undo();
    QCOMPARE(Places(document), (Places4{{0, 0}, {30, 40}, {70, 5}, {100, 100}}));
    QCOMPARE(document.layout().selection().size(), std::size_t(3));
    QCOMPARE(document.layout().selectedImage(), Picture(document, 1));
}

// Picture b sits near the top of a short's range. A move of 10 would put its left at 32770, so the
// whole move is refused with a reason that names that number, and no picture moves.
void SelectionEditsTest::aMovePastAShortMovesNothing() {
    LayoutDocument document;
    FourPictures(document);
    document.layout().moveImage(*Picture(document, 1), 32760, 40);
    // The direct layout move is cleared from the history, so the zero count after the refused move
    // shows that the refusal added no step.
    document.history()->clear();
    Select(document, {0, 1});
    const QString why = document.moveSelection(10, 0);
    QVERIFY(why.contains(QStringLiteral("32770")));
    QVERIFY(why.contains(QStringLiteral("short")));
    QCOMPARE(Places(document), (Places4{{0, 0}, {32760, 40}, {70, 5}, {100, 100}}));
    QCOMPARE(document.history()->count(), 0);
    // A drag step past it keeps the last place it could reach.
    document.beginSelectionDrag();
    // Drag offsets are measured from where the drag began, so 5 puts b at 32765. The refused 8
    // leaves everything at offset 5, and the commit keeps those places.
    QCOMPARE(document.updateSelectionDrag(5, 0), QString());
    QVERIFY(!document.updateSelectionDrag(8, 0).isEmpty());
    document.commitSelectionDrag();
    QCOMPARE(Places(document), (Places4{{5, 0}, {32765, 40}, {70, 5}, {100, 100}}));
    // Aligned right, a would go to 32765 + 20 - 10.
    QVERIFY(document.alignSelection(AlignEdge::Right).contains(QStringLiteral("32775")));
    QCOMPARE(Places(document), (Places4{{5, 0}, {32765, 40}, {70, 5}, {100, 100}}));
    QCOMPARE(document.history()->count(), 1);
}

// Each update replaces the offset rather than adding to it: 3,3 is dropped for -5,2. That gives b
// 30 - 5, 40 + 2 = 25,42 and d 95,102, all in one step.
void SelectionEditsTest::aDragIsOneStepAndCancelPutsEverythingBack() {
    LayoutDocument document;
    FourPictures(document);
    Select(document, {1, 3});
    QSignalSpy moved(&document, &LayoutDocument::pictureMoved);
    document.beginSelectionDrag();
    QVERIFY(document.selectionDragging());
    document.updateSelectionDrag(3, 3);
    document.updateSelectionDrag(-5, 2);
    document.commitSelectionDrag();
    QVERIFY(!document.selectionDragging());
    QCOMPARE(Places(document), (Places4{{0, 0}, {25, 42}, {70, 5}, {95, 102}}));
    QCOMPARE(document.history()->count(), 1);
    QCOMPARE(moved.count(), 4);

    // The pictures differ from the saved state as soon as the drag moves them. Cancelling puts
    // them back, and the document is unmodified again without touching the history.
    QVERIFY(document.isModified());
    document.markSaved();
    document.beginSelectionDrag();
    document.updateSelectionDrag(40, -9);
    QVERIFY(document.isModified());
    document.cancelSelectionDrag();
    QCOMPARE(Places(document), (Places4{{0, 0}, {25, 42}, {70, 5}, {95, 102}}));
    QCOMPARE(document.history()->count(), 1);
    QVERIFY(!document.isModified());
    // The one committed drag undoes to the places FourPictures set.
    document.undo();
    QCOMPARE(Places(document), (Places4{{0, 0}, {30, 40}, {70, 5}, {100, 100}}));
}

// Each row selects pictures by index into a, b, c, d, locks some of them, and runs one verb. It
// names the undo step expected, or none.
void SelectionEditsTest::alignAndDistribute_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("locked");
    QTest::addColumn<int>("verb"); // an AlignEdge, or -1 across, -2 down
    QTest::addColumn<Places4>("expected");
    QTest::addColumn<QString>("step"); // none: no step
    const QList<int> abc{0, 1, 2};
    QTest::newRow("left, to the bounds")
        << abc << QList<int>{} << int(AlignEdge::Left)
        << Places4{{0, 0}, {0, 40}, {0, 5}, {100, 100}} << QStringLiteral("对齐 3 张图片");
    // The bottom of the bounds is b's, 40 + 6 = 46, so a goes to 46 - 10 = 36 and c to 46 - 30 =
    // 16.
    QTest::newRow("bottom, to the bounds")
        << abc << QList<int>{} << int(AlignEdge::Bottom)
        << Places4{{0, 36}, {30, 40}, {70, 16}, {100, 100}} << QStringLiteral("对齐 3 张图片");
    // With d locked, only a and b are aligned: the right edge is b's, 50, so a goes to 40.
    QTest::newRow("a locked one stays out of it")
        << QList<int>{0, 1, 3} << QList<int>{3} << int(AlignEdge::Right)
        << Places4{{40, 0}, {30, 40}, {70, 5}, {100, 100}} << QStringLiteral("对齐 2 张图片");
    // The screen is 176x208: 88 - 4, 104 - 4.
    QTest::newRow("a lone one, centred on the screen")
        << QList<int>{3} << QList<int>{} << int(AlignEdge::HorizontalCentre)
        << Places4{{0, 0}, {30, 40}, {70, 5}, {84, 100}} << QStringLiteral("对齐 d");
    QTest::newRow("a lone one to the bottom of the screen")
        << QList<int>{3} << QList<int>{} << int(AlignEdge::Bottom)
        << Places4{{0, 0}, {30, 40}, {70, 5}, {100, 200}} << QStringLiteral("对齐 d");
    // With c locked, d is the only one that can move and is aligned to the screen's top.
    QTest::newRow("a lone unlocked one of two, to the screen")
        << QList<int>{2, 3} << QList<int>{2} << int(AlignEdge::Top)
        << Places4{{0, 0}, {30, 40}, {70, 5}, {100, 0}} << QStringLiteral("对齐 d");
    // From 0 to 108 less 42 of pictures: 66 over three gaps.
    QTest::newRow("across") << QList<int>{0, 1, 2, 3} << QList<int>{} << -1
                            << Places4{{0, 0}, {32, 40}, {74, 5}, {100, 100}}
                            << QStringLiteral("水平分布 4 张图片");
    // Ordered by top, a, c, b span 0 to 46 and are 46 tall together, so the gaps are 0. That puts
    // c at 10 and leaves b at 40.
    QTest::newRow("down") << QList<int>{0, 1, 2} << QList<int>{} << -2
                          << Places4{{0, 0}, {30, 40}, {70, 10}, {100, 100}}
                          << QStringLiteral("垂直分布 3 张图片");
    // Distributing needs three unlocked pictures. With b locked it does nothing and still returns
    // no reason.
    QTest::newRow("three with one locked are two: nothing")
        << QList<int>{0, 1, 2} << QList<int>{1} << -1
        << Places4{{0, 0}, {30, 40}, {70, 5}, {100, 100}} << QString();
    QTest::newRow("the far one comes to the near one")
        << QList<int>{0, 3} << QList<int>{} << int(AlignEdge::Left)
        << Places4{{0, 0}, {30, 40}, {70, 5}, {0, 100}} << QStringLiteral("对齐 2 张图片");
    QTest::newRow("where it is already: no step")
        << QList<int>{0} << QList<int>{} << int(AlignEdge::Left)
        << Places4{{0, 0}, {30, 40}, {70, 5}, {100, 100}} << QString();
}

// A verb of 0 or more is an AlignEdge. Otherwise -1 distributes across and -2 distributes down.
void SelectionEditsTest::alignAndDistribute() {
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, locked);
    QFETCH(int, verb);
    QFETCH(Places4, expected);
    QFETCH(QString, step);
    LayoutDocument document;
    FourPictures(document);
    std::vector<PlacedImage*> images;
    for (const int index : selected)
        images.push_back(Picture(document, std::size_t(index)));
    document.layout().setSelection(images);
    // Locks go on after the selection and are then cleared from the history, so the only step
    // counted is the verb's.
    for (const int index : locked)
        document.setPictureLocked(Picture(document, std::size_t(index)), true);
    document.history()->clear();
    const QList<QPoint> before = Places(document);
    const QString why = verb >= 0
                            ? document.alignSelection(AlignEdge(verb))
                            : document.distributeSelection(verb == -1 ? ArrangeAxis::Horizontal
                                                                      : ArrangeAxis::Vertical);
    // Every row expects no reason, even the rows where nothing moves.
    QCOMPARE(why, QString());
    QCOMPARE(Places(document), expected);
    QCOMPARE(document.history()->count(), step.isEmpty() ? 0 : 1);
    if (step.isEmpty())
        return;
    QCOMPARE(document.history()->undoText(), step);
    // Undo restores the places and the selection in the order it was given.
    document.undo();
    QCOMPARE(Places(document), before);
    QCOMPARE(document.layout().selection(), images);
}

// Picture c, the last one selected, is the primary, and b is left as the only picture.
void SelectionEditsTest::removingTheSelectionIsOneStep() {
    LayoutDocument document;
    FourPictures(document);
    Select(document, {3, 0, 2});
    QSignalSpy removed(&document, &LayoutDocument::pictureRemoved);
    document.removeSelection();
    QCOMPARE(removed.count(), 3);
    QCOMPARE(document.layout().images().size(), std::size_t(1));
    QVERIFY(!document.layout().selectedImage());
    QCOMPARE(document.history()->count(), 1);
    QCOMPARE(document.history()->undoText(), QStringLiteral("删除 3 张图片"));
    // Undo puts the three pictures back at their old indices, with c the primary again and d's
    // picture stored under its id.
    document.undo();
    QCOMPARE(Places(document), (Places4{{0, 0}, {30, 40}, {70, 5}, {100, 100}}));
    QCOMPARE(document.layout().selection().size(), std::size_t(3));
    QCOMPARE(document.layout().selectedImage(), Picture(document, 2));
    QVERIFY(document.pictures().find(Picture(document, 3)->Id()));
}

// Two copies of one real file are imported so the project can be saved and opened again. The first
// save holds no hidden, locked or grid words, and the others are compared against it.
void SelectionEditsTest::hideLockAndGridAreStepsTheFileKeeps() {
    QTemporaryDir dir;
    QImage(4, 4, QImage::Format_ARGB32).save(dir.filePath(QStringLiteral("a.png")));
    GameProject game;
    LayoutDocument& document = *game.current();
    document.importPicture(dir.filePath(QStringLiteral("a.png")), Solid({4, 4}, Qt::red));
    document.importPicture(dir.filePath(QStringLiteral("a.png")), Solid({4, 4}, Qt::red));
    document.history()->clear();
    const QString path = dir.filePath(QStringLiteral("game.midplayout"));
    QCOMPARE(game.save(path), QString());
    const QByteArray plain = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!plain.contains("hidden") && !plain.contains("locked") && !plain.contains("grid"));

    QSignalSpy flags(&document, &LayoutDocument::pictureFlagsChanged);
    QSignalSpy grid(&document, &LayoutDocument::gridChanged);
    document.layout().selectAll();
    // Hiding both selected pictures is a single step, as are locking b and the grid size, three
    // steps in all.
    document.setSelectionHidden(true);
    document.setPictureLocked(Picture(document, 1), true);
    // Sizes 0 and 257 are refused, leave no step and send no gridChanged.
    QVERIFY(!document.setGridSize(0));
    QVERIFY(!document.setGridSize(257));
    QVERIFY(document.setGridSize(16));
    QCOMPARE(flags.count(), 3);
    QCOMPARE(grid.count(), 1);
    QCOMPARE(document.hiddenCount(), 2);
    QCOMPARE(document.history()->count(), 3);
    QVERIFY(document.isModified());
    QCOMPARE(game.save(path), QString());

    GameProject reopenedGame;
    QCOMPARE(reopenedGame.open(path, ReadPictureFiles).status, ProjectRead::Status::Read);
    LayoutDocument& reopened = *reopenedGame.current();
    QVERIFY(Picture(reopened, 0)->Hidden() && Picture(reopened, 1)->Hidden());
    QVERIFY(!Picture(reopened, 0)->Locked() && Picture(reopened, 1)->Locked());
    QCOMPARE(reopened.layout().gridSize(), 16);
    // The recovery file holds them too.
    const ProjectContents recovered = reopenedGame.contents(std::string());
    QCOMPARE(recovered.screens.front().grid, 16);
    QVERIFY(recovered.screens.front().pictures.at(1).locked);

    // Undoing the three steps brings back the default grid and no flags, and sends a second
    // gridChanged.
    document.undo();
    document.undo();
    document.undo();
    QCOMPARE(document.layout().gridSize(), LayoutState::kDefaultGrid);
    QCOMPARE(document.hiddenCount(), 0);
    QVERIFY(!Picture(document, 1)->Locked());
    QCOMPARE(grid.count(), 2);
    QCOMPARE(game.save(path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Once the flags are undone, the saved file is byte for byte the first one, so cleared flags
    // and the default grid are not written.
    QCOMPARE(file.readAll(), plain);
}

void SelectionEditsTest::hideAndLockChangeNoOutput() {
    QTemporaryDir dir;
    QImage picture(6, 5, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(dir.filePath(QStringLiteral("hero.png"))));
    QVERIFY(picture.save(dir.filePath(QStringLiteral("bg.png"))));
    // The head leaves hero's entry open. Each file appends its flags and then closes hero, the
    // picture list and the root with "}]}".
    const QByteArray head = R"({"format": "midp-screen-layout", "version": 1,
        "screen": {"width": 176, "height": 208},
        "targets": [{"id": "Acme/Small", "width": 128, "height": 160}],
        "pictures": [{"file": "bg.png", "name": "bg", "x": 0, "y": 0},
                     {"file": "hero.png", "name": "hero", "x": 10, "y": 20)";
    const auto write = [&](const QString& name, const QByteArray& flags) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(head + flags + "}]}");
        return path;
    };
    const QString plainPath = write(QStringLiteral("plain.midplayout"), {});
    const QString flaggedPath =
        write(QStringLiteral("flagged.midplayout"), R"(, "hidden": true, "locked": true)");
    struct Outputs {
        QByteArray txt, java, jpg, ported, check;
    };
    // Each project is exported into its own folder, and every output is read back along with the
    // check report. An output that cannot be read comes back as "<missing>".
    const auto outputs = [&](const QString& project, const QString& folder) {
        QDir().mkpath(dir.filePath(folder));
        const auto out = [&](const char* name) {
            return dir.filePath(folder + QLatin1Char('/') + QLatin1String(name));
        };
        ExportRequest request{project, out("ui.txt"), out("GUICanvas.java"), out("shot.jpg"), {},
                              {}};
        request.portedJava = out("Ported.java");
        const ExportOutcome outcome = ExportProject(request);
        if (!outcome.error.isEmpty())
            qWarning() << outcome.error;
        const auto read = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
        };
        return Outputs{read(out("ui.txt")), read(out("GUICanvas.java")), read(out("shot.jpg")),
                       read(out("Ported.java")),
                       QByteArray::fromStdString(CheckProject(project).report)};
    };
    const Outputs plain = outputs(plainPath, QStringLiteral("plain"));
    const Outputs flagged = outputs(flaggedPath, QStringLiteral("flagged"));
    // The plain outputs must hold hero, so the equal comparisons that follow are not between empty
    // results.
    QVERIFY(plain.txt.contains("hero"));
    QVERIFY(plain.ported.contains("hero"));
    QVERIFY(!plain.check.isEmpty());
    QCOMPARE(flagged.txt, plain.txt);
    QCOMPARE(flagged.java, plain.java);
    QCOMPARE(flagged.jpg, plain.jpg);
    QCOMPARE(flagged.ported, plain.ported);
    QCOMPARE(flagged.check, plain.check);

    // The document draws a hidden picture in its snapshot, as the game does.
    GameProject game;
    QCOMPARE(game.open(flaggedPath, ReadPictureFiles).status, ProjectRead::Status::Read);
    // Point 11,21 lies in hero (6x5 at 10,20) and outside bg (6x5 at 0,0). The green there shows
    // that the hidden hero is drawn.
    QCOMPARE(game.current()->snapshot().pixelColor(11, 21), QColor(Qt::green));
}

void SelectionEditsTest::aDragOnATargetGivesPositionsThereAndCancelLeavesNone() {
    LayoutDocument design;
    FourPictures(design);
    ProjectTarget small;
    small.id = "Acme/Small";
    small.width = 128;
    small.height = 160;
    // The view's own document shows the design's pictures on the 128x160 target, and edits made in
    // it are recorded in the design's history.
    TargetView view(design, small);
    LayoutDocument& shown = *view.document();
    const QList<QPoint> start = Places(shown);
    Select(shown, {0, 1});
    shown.beginSelectionDrag();
    shown.updateSelectionDrag(4, 4);
    // A cancelled drag on the target leaves no step and no per-target place on any picture.
    shown.cancelSelectionDrag();
    QCOMPARE(Places(shown), start);
    QCOMPARE(design.history()->count(), 0);
    for (const auto& image : design.layout().images())
        QVERIFY(image->Placing().overrides.empty());

    shown.beginSelectionDrag();
    shown.updateSelectionDrag(4, 4);
    shown.commitSelectionDrag();
    QCOMPARE(design.history()->count(), 1);
    // A committed drag is one design step. The design places stay as they were, and b gets a
    // single place of its own for this target, 30 + 4, 40 + 4 = 34,44.
    QCOMPARE(Places(design), (Places4{{0, 0}, {30, 40}, {70, 5}, {100, 100}}));
    const auto& own = Picture(design, 1)->Placing().overrides;
    QCOMPARE(own.size(), std::size_t(1));
    QCOMPARE(own.at("Acme/Small"), (PicturePlace{34, 44}));
    // Picture c was not selected and gets no place of its own.
    QVERIFY(Picture(design, 2)->Placing().overrides.empty());

    // Hidden on the target is hidden on the design screen: the flag is the picture's.
    Select(shown, {2});
    // Hiding from the target view adds a second design step.
    shown.setSelectionHidden(true);
    QVERIFY(Picture(design, 2)->Hidden());
    QCOMPARE(design.history()->count(), 2);
}

QTEST_MAIN(SelectionEditsTest)
#include "selection_edits_test.moc"

/*
 * Qt Test cases for the canvas dock. Most cases build a CanvasSession, place pictures through the
 * same import path the window uses, and drive the view with hand-built mouse, wheel, key and
 * context-menu events. They then check picture positions, the selection, the undo history and
 * pixels grabbed from the viewport. Positions are given in screen pixels and turned into viewport
 * points with at(), so a case holds at any zoom. snapTargets calls the snap computation directly,
 * with no window.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "canvas_dock.h"
#include "canvas_scene.h"
#include "canvas_snap.h"
#include "canvas_view.h"
#include "canvas_zoom.h"
#include "text_prompt.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

namespace {

// The canvas floating at a known size, over a shown window with scripted dialogs.
struct CanvasSession : Session {
    // Each case gets a fresh session, so nothing a case changes in the dock's size, zoom or
    // toggles carries into the next one.
    CanvasSession() {
        dock = f.canvasDock;
        dock->show();
        dock->setFloating(true);
        dock->resize(900, 700);
        // Shown again after floating and resizing, so the exposure wait below is for the floating
        // 900x700 window.
        dock->show();
        view = dock->view;
        viewport = view->viewport();
        // Kept between starts: each test begins without them.
        for (QAction* toggle :
             {dock->showGridAction, dock->snapToGridAction, dock->snapToPicturesAction})
            toggle->setChecked(false);
        // Pixel grabs and QCursor positions need a mapped window, so a failure here only warns and
        // lets the case's own checks fail.
        if (!QTest::qWaitForWindowExposed(dock))
            qWarning("the canvas did not show");
        dock->activateWindow();
        view->setFocus();
    }
    // The viewport point over a scene point, at the zoom as it is.
    QPoint at(QPointF scene) const { return view->viewportTransform().map(scene).toPoint(); }
    // A picture of this size and colour placed at left, top.
    PlacedImage& place(QSize size, QPoint where, const char* name, QColor colour = Qt::red) {
        // Relies on the import appending the new picture to the end of the layout's list, so
        // back() is the picture just written.
        Import(shown, WriteFile(dir, QLatin1String(name), PictureBytes("png", size, colour)));
        PlacedImage& image = *f.layout().images().back();
        f.document()->placePicture(&image, where.x(), where.y());
        return image;
    }
    // A pointer move with buttons and keys held, as the window system delivers it.
    void move(QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Built by hand rather than with a QTest helper so the event carries the held left button
        // and the modifiers, which the view reads to know a drag is under way.
        QMouseEvent event(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)),
                          Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport, &event);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The first move is straight down, yet shiftHoldsADragToOneAxis still ends on the
        // horizontal axis, so the held axis follows the whole offset from the press and not the
        // first step.
        QTest::mousePress(viewport, Qt::LeftButton, modifiers, from);
        // Past the distance at which a press becomes a drag, then to the end.
        move(from + QPoint(0, QApplication::startDragDistance() + 1), modifiers);
        move(to, modifiers);
        QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, to);
    }
    CanvasDock* dock;
    CanvasView* view;
    QWidget* viewport;
};

// The top-left corner in screen pixels, the point every move and snap in these cases is measured
// by.
QPoint Pos(const PlacedImage& image) {
    return QPoint(image.Left(), image.Top());
}

// A delta of 120 is one notch. The pixel delta is left empty, so the view sees only the angle
// delta.
void Wheel(QWidget* viewport, QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(QPointF(at), viewport->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every case.
    void initTestCase() { UseDesignerFont(); }
    void viewMenuOpensTheCanvasAsADockThatFloatsAndMaximises();
    void canvasFollowsTheShownScreen();
    void drawsWhatTheSnapshotDraws_data();
    void drawsWhatTheSnapshotDraws();
    void overlaysDimOutlineAndMarkZeroSizedPictures();
    void zoomKeysStepThroughTheZooms();
    void ctrlWheelZoomsAtThePointer();
    void wholeZoomsCoverWholeDevicePixels();
    void statusLineGivesScreenPixelsOverTheCanvas();
    void clickSelectsTheTopmostPicture();
    void dragMovesAndKeepsTheGrabbedPoint();
    void shiftHoldsADragToOneAxis();
    void escapeDuringADragPutsItBack();
    void nudgesByOneAndTen();
    void snapTargets_data();
    void snapTargets();
    void snappedDragAtFourTimes();
    void altSuspendsSnapping();
    void gridSnapPutsTheTopLeftOnTheGrid();
    void rubberBandFromEmptySpaceSelects();
    void modifiedClicksToggleAndAdd();
    void aDragMovesTheSelectionAndLeavesLockedOnes();
    void thePointerPassesThroughALockedPicture();
    void hiddenPicturesAreNotDrawnAndAreCounted();
    void escapeClearsTheSelection();
    void contextMenuHoldsTheEditMenusCommands();
    void contextMenuRenamesOneUnlockedPicture_data();
    void contextMenuRenamesOneUnlockedPicture();
};

void CanvasTest::viewMenuOpensTheCanvasAsADockThatFloatsAndMaximises() {
    // A plain Session, not a CanvasSession, because the case checks that the dock starts hidden
    // and that the view menu is what opens it.
    Session s;
    CanvasDock* dock = s.f.canvasDock;
    QVERIFY(!dock->isVisible());
    QAction* open = nullptr;
    // Found by caption, so a renamed menu entry fails at the QVERIFY below, not with a crash.
    for (QAction* action : s.f.viewMenu->actions())
        if (action->text() == U(u8"画布"))
            open = action;
    QVERIFY(open);
    open->trigger();
    QTRY_VERIFY(dock->isVisible());
    QCOMPARE(dock->windowTitle(), U(u8"画布"));
    QCOMPARE(dock->view->document(), s.f.document());
    // The float action toggles. The second trigger below docks it again after leaving the
    // maximised state.
    dock->floatAction->trigger();
    QVERIFY(dock->isFloating());
    QVERIFY(dock->windowFlags() & Qt::WindowMaximizeButtonHint);
    dock->showMaximized();
    QTRY_VERIFY(dock->isMaximized());
    dock->showNormal();
    dock->floatAction->trigger();
    QVERIFY(!dock->isFloating());
    // Each toggle must be a checkable entry of the view menu, not only an action of the dock.
    for (const QString& caption : {U(u8"显示网格"), U(u8"吸附到网格"), U(u8"吸附到图片")}) {
        bool found = false;
        for (QAction* action : s.f.viewMenu->actions())
            found = found || (action->text() == caption && action->isCheckable());
        QVERIFY2(found, qPrintable(caption));
    }
}

void CanvasTest::canvasFollowsTheShownScreen() {
    CanvasSession s;
    LayoutDocument* first = s.f.document();
    // After addScreen the new screen is at index 1. Making it current must swap the document the
    // view shows.
    s.f.project()->addScreen();
    s.f.project()->setCurrent(1);
    QVERIFY(s.f.document() != first);
    QCOMPARE(s.view->document(), s.f.document());
    s.place({5, 5}, {10, 10}, "second.png");
    // A picture placed on the second screen gets a scene item.
    QVERIFY(s.view->canvasScene()->itemOf(s.f.layout().images().back().get()));
    s.f.project()->setCurrent(0);
    QCOMPARE(s.view->document(), first);
    // Back on the first screen, which has no pictures, the scene must hold no item at all, so
    // items of the other screen were dropped.
    QVERIFY(first->layout().images().empty());
    QVERIFY(s.view->canvasScene()->items().isEmpty());
}

void CanvasTest::drawsWhatTheSnapshotDraws_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("3x") << 3.0;
}

void CanvasTest::drawsWhatTheSnapshotDraws() {
    QFETCH(double, zoom);
    CanvasSession s;
    // A screen small enough that its whole snapshot fits inside the 900x700 viewport even at 3x.
    s.f.applyHandsetSize(128, 160);
    s.place({20, 30}, {10, 90}, "low.png", Qt::blue);
    s.place({20, 20}, {20, 100}, "high.png", Qt::green);
    // Clearing the selection keeps the selection outline out of the grab, because the snapshot
    // never has it.
    s.f.document()->layout().select(nullptr); // no outline
    s.view->setZoom(zoom);
    s.view->centerOn(64, 80);
    QCoreApplication::processEvents();
    const QImage expected = s.f.screenShot();
    const QImage shown = s.viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where screen pixel 0,0 starts in the viewport. At zoom z each screen pixel covers a z by z
    // block of the viewport.
    const QPoint origin = s.at({0, 0});
    const int z = int(zoom);
    // Samples the middle of each block. At 3x, screen pixel 5 is read at origin + 15 + 1, away
    // from the block's edges.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            QCOMPARE(shown.pixel(origin.x() + x * z + z / 2, origin.y() + y * z + z / 2),
                     expected.pixel(x, y));
}

void CanvasTest::overlaysDimOutlineAndMarkZeroSizedPictures() {
    CanvasSession s;
    s.f.applyHandsetSize(128, 128);
    // Placed at 108 with width 40, it runs to 148, past the 128-wide screen, so one picture gives
    // pixels both inside and outside the screen.
    PlacedImage& half = s.place({40, 10}, {108, 20}, "half.png", Qt::white);
    // Bytes that are not a picture. The import still adds an entry, the 0x0 picture this case
    // marks.
    Import(s.shown, WriteFile(s.dir, QStringLiteral("broken.png"), QByteArray("no picture")));
    PlacedImage& empty = *s.f.layout().images().back();
    s.f.document()->placePicture(&empty, 30, 60);
    s.f.document()->activatePicture(&half);
    s.view->setZoom(2.0);
    s.view->centerOn(64, 64);
    QCoreApplication::processEvents();
    const QImage shown = s.viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Inside the screen white; outside it the same white dimmed.
    const QRgb inside = shown.pixel(s.at({115, 25}));
    // 140 lies past the screen's right edge of 128 but still on the picture, so only the dimming
    // can change its colour.
    const QRgb outside = shown.pixel(s.at({140, 25}));
    QCOMPARE(inside, qRgb(255, 255, 255));
    QVERIFY(qRed(outside) < 255 && qRed(outside) > 0);
    // The outline just outside the selected picture, one pixel of the view wide.
    const QPoint corner = s.at({108, 20}) - QPoint(1, 1);
    QVERIFY(shown.pixel(corner) != shown.pixel(corner - QPoint(1, 1)));
    // The 0x0 picture's cross at its place, and nothing of it in the snapshot.
    const QPoint cross = s.at({30, 60});
    // Two view pixels into the cross, clear of the point where it is placed.
    QCOMPARE(shown.pixel(cross + QPoint(2, 2)), qRgb(0, 0, 0));
    // Nothing is drawn at 30,60 in the snapshot, so the cross is only an overlay.
    QCOMPARE(s.f.screenShot().pixel(30, 60), qRgb(255, 255, 255));
    // Inside the white picture: the outline is not in the snapshot either.
    QCOMPARE(s.f.screenShot().pixel(111, 21), qRgb(255, 255, 255));
}

void CanvasTest::zoomKeysStepThroughTheZooms() {
    CanvasSession s;
    s.f.applyHandsetSize(176, 208);
    // Ctrl with the key, then the zoom the view took.
    const auto key = [&](Qt::Key k) {
        QTest::keyClick(s.viewport, k, Qt::ControlModifier);
        return s.view->zoom();
    };
    QCOMPARE(s.view->zoom(), 1.0);
    QCOMPARE(key(Qt::Key_Minus), 0.5);
    // 0.5 is the bottom, so a second Ctrl+Minus leaves it there.
    QCOMPARE(key(Qt::Key_Minus), 0.5);
    QCOMPARE(s.dock->zoomBox->currentText(), QStringLiteral("50%"));
    QCOMPARE(key(Qt::Key_Equal), 1.0);
    QCOMPARE(key(Qt::Key_Equal), 2.0);
    QCOMPARE(key(Qt::Key_Equal), 3.0);
    QCOMPARE(s.dock->zoomBox->currentText(), QStringLiteral("300%"));
    // More steps than there are zooms, to run into the top of the range.
    for (int i = 0; i < 20; ++i)
        key(Qt::Key_Equal);
    QCOMPARE(s.view->zoom(), 16.0);
    // Ctrl+0 goes back to 100% from any zoom.
    QCOMPARE(key(Qt::Key_0), 1.0);
    // 176x208 in the viewport: the largest whole step at which all of it shows.
    const QSize room = s.viewport->size();
    // Ctrl+9 picks the fit. The two checks below say it fits and that one whole step more would
    // not.
    const double fit = key(Qt::Key_9);
    QVERIFY(176 * fit <= room.width() && 208 * fit <= room.height());
    QVERIFY(176 * (fit + 1) > room.width() || 208 * (fit + 1) > room.height());
    // A step of one from 0.5 leads to 1.0.
    QCOMPARE(NextCanvasZoom(0.5, 1), 1.0);
    QCOMPARE(int(CanvasZooms().size()), 17);
}

void CanvasTest::ctrlWheelZoomsAtThePointer() {
    CanvasSession s;
    // 4x, so both one step up and two steps down stay in whole zooms.
    s.view->setZoom(4.0);
    s.view->centerOn(400, 300);
    QCoreApplication::processEvents();
    // Off the view's centre: a zoom about the centre would move this pixel away.
    const QPoint pointer(150, 120);
    const QPoint pixel = s.view->screenPixelAt(pointer);
    // One notch up: 4x goes to 5x, and the screen pixel under the pointer must be the same one
    // afterwards.
    Wheel(s.viewport, pointer, 120, Qt::ControlModifier);
    QCOMPARE(s.view->zoom(), 5.0);
    QCOMPARE(s.view->screenPixelAt(pointer), pixel);
    // Two notches down from 5x give 3x, still anchored at the pointer.
    Wheel(s.viewport, pointer, -120, Qt::ControlModifier);
    Wheel(s.viewport, pointer, -120, Qt::ControlModifier);
    QCOMPARE(s.view->zoom(), 3.0);
    QCOMPARE(s.view->screenPixelAt(pointer), pixel);
    // Without Ctrl the wheel scrolls and the zoom stays.
    Wheel(s.viewport, pointer, -120, Qt::NoModifier);
    QCOMPARE(s.view->zoom(), 3.0);
}

void CanvasTest::wholeZoomsCoverWholeDevicePixels() {
    // Run again under QT_SCALE_FACTOR=2 by its own test.
    CanvasSession s;
    QImage checker(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 0));
    // The checker is written as real PNG bytes and imported, so it takes the same path to the
    // canvas as any picture.
    Import(s.shown, WriteFile(s.dir, QStringLiteral("checker.png"), [&] {
               QByteArray bytes;
               QBuffer buffer(&bytes);
               buffer.open(QIODevice::WriteOnly);
               checker.save(&buffer, "PNG");
               return bytes;
           }()));
    PlacedImage& image = *s.f.layout().images().back();
    s.f.document()->placePicture(&image, 40, 40);
    s.f.document()->layout().select(nullptr);
    // 5 and 8 reach beyond the zoom-key steps the other cases use.
    for (const int zoom : {1, 2, 3, 5, 8}) {
        s.view->setZoom(zoom);
        s.view->centerOn(48, 48);
        QCoreApplication::processEvents();
        const QPixmap grabbed = s.viewport->grab();
        const double ratio = grabbed.devicePixelRatio();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        // Device pixels per screen pixel. Under a scale factor of 2 at zoom 3, each screen pixel
        // must be a 6 by 6 block.
        const int cell = int(std::lround(zoom * ratio));
        QCOMPARE(cell, zoom * ratio); // whole device pixels a screen pixel
        // at() gives logical viewport points. The grab is in device pixels, so the origin is
        // scaled by the same ratio.
        const QPoint origin = (QPointF(s.at({40, 40})) * ratio).toPoint();
        for (int y = 0; y < 16 * cell; ++y)
            for (int x = 0; x < 16 * cell; ++x) {
                // Integer division maps each device pixel back to its checker cell. Any stray row
                // or column at a block's edge fails at that exact pixel.
                const QRgb want = checker.pixel(x / cell, y / cell);
                if (shown.pixel(origin.x() + x, origin.y() + y) != want)
                    QFAIL(qPrintable(QStringLiteral("zoom %1, ratio %2: device pixel %3,%4")
                                         .arg(zoom)
                                         .arg(ratio)
                                         .arg(x)
                                         .arg(y)));
            }
    }
}

void CanvasTest::statusLineGivesScreenPixelsOverTheCanvas() {
    CanvasSession s;
    s.view->setZoom(4.0);
    s.view->centerOn(100, 100);
    QCoreApplication::processEvents();
    // At the middle of screen pixel 57,33, so rounding cannot move the report to a neighbouring
    // pixel.
    const QPoint pointer = s.at({57.5, 33.5});
    QCursor::setPos(s.viewport->mapToGlobal(pointer));
    QTRY_COMPARE(s.f.Label5->text(), U(u8"鼠标位置 ：57:33") + QString(11, QLatin1Char(' ')));
    // Zooming to 0.5 about the pointer keeps the same screen pixel under it, so the line does not
    // change.
    s.view->setZoom(0.5, pointer);
    QTRY_COMPARE(s.f.Label5->text(), U(u8"鼠标位置 ：57:33") + QString(11, QLatin1Char(' ')));
    // Off the canvas the line is the form's again.
    QCursor::setPos(s.f.content()->mapToGlobal(QPoint(12, 34)));
    QTRY_COMPARE(s.f.Label5->text(), U(u8"鼠标位置 ：12:34") + QString(11, QLatin1Char(' ')));
}

void CanvasTest::clickSelectsTheTopmostPicture() {
    CanvasSession s;
    // Both pictures cover 30..50, and high is placed later, so it lies on top there.
    PlacedImage& low = s.place({40, 40}, {10, 10}, "low.png");
    PlacedImage& high = s.place({40, 40}, {30, 30}, "high.png");
    s.view->setZoom(2.0);
    // 35,35 lies only inside high. 15,15 below lies only inside low.
    QTest::mouseClick(s.viewport, Qt::LeftButton, {}, s.at({35, 35}));
    QCOMPARE(s.f.layout().selectedImage(), &high);
    QTest::mouseClick(s.viewport, Qt::LeftButton, {}, s.at({15, 15}));
    QCOMPARE(s.f.layout().selectedImage(), &low);
    // The form's panel shows the picture the canvas selected.
    QCOMPARE(s.f.Label7->text(),
             U(u8"选定的图片索引 : ") + QString::number(low.Tag()) + QLatin1Char(' '));
    QCOMPARE(Pos(low), QPoint(10, 10)); // a click moves nothing
}

void CanvasTest::dragMovesAndKeepsTheGrabbedPoint() {
    CanvasSession s;
    PlacedImage& image = s.place({20, 20}, {40, 40}, "p.png");
    s.view->setZoom(4.0);
    s.view->centerOn(60, 60);
    const int steps = s.f.history()->count();
    // Half pixels put the grab at a pixel centre inside the picture at 40..60.
    const QPointF grabbed(45.5, 47.5);
    s.drag(s.at(grabbed), s.at(grabbed + QPointF(13, -7)));
    // The grabbed point moved by 13,-7, so the corner goes from 40,40 to 53,33.
    QCOMPARE(Pos(image), QPoint(53, 33));
    // The whole drag is one undo step, however many moves it took.
    QCOMPARE(s.f.history()->count(), steps + 1);
    QCOMPARE(s.f.ScrollBar3->value(), 53); // the form follows
    // A single undo puts the drag back.
    s.f.history()->undo();
    QCOMPARE(Pos(image), QPoint(40, 40));
}

void CanvasTest::shiftHoldsADragToOneAxis() {
    CanvasSession s;
    PlacedImage& image = s.place({20, 20}, {40, 40}, "p.png");
    s.view->setZoom(2.0);
    // The offset 30,8 is mostly horizontal, so only x changes: 40 + 30 = 70, and y stays 40.
    s.drag(s.at({45, 45}), s.at({45 + 30, 45 + 8}), Qt::ShiftModifier);
    QCOMPARE(Pos(image), QPoint(70, 40));
    // The offset -4,25 is mostly vertical, so only y changes: 40 + 25 = 65.
    s.drag(s.at({75, 45}), s.at({75 - 4, 45 + 25}), Qt::ShiftModifier);
    QCOMPARE(Pos(image), QPoint(70, 65));
}

void CanvasTest::escapeDuringADragPutsItBack() {
    CanvasSession s;
    PlacedImage& image = s.place({20, 20}, {40, 40}, "p.png");
    s.view->setZoom(3.0);
    const int steps = s.f.history()->count();
    // At 3x a viewport offset of 90,60 is 30,20 screen pixels, so the picture reaches 70,60 before
    // Esc.
    const QPoint from = s.at({45, 45});
    QTest::mousePress(s.viewport, Qt::LeftButton, {}, from);
    s.move(from + QPoint(40, 40));
    s.move(from + QPoint(90, 60));
    QCOMPARE(Pos(image), QPoint(70, 60));
    // Esc puts the picture back at once, while the button is still held.
    QTest::keyClick(s.viewport, Qt::Key_Escape);
    QCOMPARE(Pos(image), QPoint(40, 40));
    // The rest of the drag moves nothing, and no step was made.
    s.move(from + QPoint(120, 60));
    QTest::mouseRelease(s.viewport, Qt::LeftButton, {}, from + QPoint(120, 60));
    QCOMPARE(Pos(image), QPoint(40, 40));
    QCOMPARE(s.f.history()->count(), steps);
    QCOMPARE(s.f.layout().selectedImage(), &image);
}

void CanvasTest::nudgesByOneAndTen() {
    CanvasSession s;
    PlacedImage& image = s.place({20, 20}, {40, 40}, "p.png");
    // The arrow keys nudge only while the view has the focus.
    s.view->setFocus();
    const int steps = s.f.history()->count();
    QTest::keyClick(s.viewport, Qt::Key_Right);
    QTest::keyClick(s.viewport, Qt::Key_Right);
    // Two plain Right keys give 42. Shift with Down moves by 10, giving 50.
    QTest::keyClick(s.viewport, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Pos(image), QPoint(42, 50));
    QTest::keyClick(s.viewport, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(s.viewport, Qt::Key_Up);
    // Shift+Left takes 10 and Up takes 1, from 42,50.
    QCOMPARE(Pos(image), QPoint(32, 49));
    // A run of nudges is one step, as the window's own nudges are.
    QCOMPARE(s.f.history()->count(), steps + 1);
    s.f.history()->undo();
    QCOMPARE(Pos(image), QPoint(40, 40));
}

void CanvasTest::snapTargets_data() {
    QTest::addColumn<QRect>("moving");
    QTest::addColumn<double>("reach");
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("toPictures");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<double>("guideX"); // -1: none
    QTest::addColumn<double>("guideY");
    // The still ones: the screen 0,0 128x128 and a picture 50,50 20x20.
    QTest::newRow("left edge to a right edge")
        << QRect(72, 10, 8, 8) << 4.0 << 0 << true << QPoint(-2, 0) << 70.0 << -1.0;
    // Same row as above moved to 76: the gap to the edge at 70 is 6, beyond a reach of 4.
    QTest::newRow("out of reach") << QRect(76, 10, 8, 8) << 4.0 << 0 << true << QPoint(0, 0) << -1.0
                                  << -1.0;
    QTest::newRow("reach grows as the zoom falls")
        << QRect(76, 10, 8, 8) << 8.0 << 0 << true << QPoint(-6, 0) << 70.0 << -1.0;
    // 58..68 has its centre at 63, one away from the screen's centre at 64, so x shifts by 1 and
    // the guide is at 64.
    QTest::newRow("centre to the screen's centre")
        << QRect(58, 100, 10, 10) << 4.0 << 0 << true << QPoint(1, 0) << 64.0 << -1.0;
    // A top of 71 against the picture's bottom at 70 is within a reach of 1. x at 100..108 is near
    // no edge.
    QTest::newRow("top to a bottom edge")
        << QRect(100, 71, 8, 8) << 1.0 << 0 << true << QPoint(0, -1) << -1.0 << 70.0;
    // No edge of the screen or the picture is within 1 of 90..98 or 93..101, so the grid moves the
    // corner to the nearest lines: 90 to 88, 93 to 96. No guide is shown for the grid.
    QTest::newRow("grid where no edge holds")
        << QRect(90, 93, 8, 8) << 1.0 << 8 << true << QPoint(-2, 3) << -1.0 << -1.0;
    // With pictures off, the edge at 70 no longer counts even within reach 4, and the grid gives
    // 71 to 72 and 13 to 16.
    QTest::newRow("grid alone") << QRect(71, 13, 8, 8) << 4.0 << 8 << false << QPoint(1, 3) << -1.0
                                << -1.0;
    // Below zero it still rounds to the nearest line: -13 to -16 and -3 to 0.
    QTest::newRow("grid below zero")
        << QRect(-13, -3, 4, 4) << 1.0 << 8 << false << QPoint(-3, 3) << -1.0 << -1.0;
}

void CanvasTest::snapTargets() {
    QFETCH(QRect, moving);
    QFETCH(double, reach);
    QFETCH(int, grid);
    QFETCH(bool, toPictures);
    QFETCH(QPoint, shift);
    QFETCH(double, guideX);
    QFETCH(double, guideY);
    // The still rectangles every row measures against.
    const SnapTargets targets({QRect(0, 0, 128, 128), QRect(50, 50, 20, 20)});
    // The reach is passed as given. The reach row above shows that a larger reach, as at a lower
    // zoom, catches the edge at 6.
    const CanvasSnap snap = targets.snap(moving, reach, grid, toPictures);
    QCOMPARE(snap.shift, shift);
    QCOMPARE(snap.guideX.value_or(-1), guideX);
    QCOMPARE(snap.guideY.value_or(-1), guideY);
}

void CanvasTest::snappedDragAtFourTimes() {
    CanvasSession s;
    s.f.applyHandsetSize(128, 128);
    s.place({20, 20}, {50, 50}, "still.png", Qt::blue);
    PlacedImage& moved = s.place({8, 8}, {10, 10}, "moved.png");
    s.dock->snapToPicturesAction->setChecked(true);
    s.view->setZoom(4.0);
    s.view->centerOn(64, 64);
    QCoreApplication::processEvents();
    // The moved picture covers 10..18, so this is the middle of its top-left screen pixel.
    const QPoint from = s.at({12.5, 12.5});
    QTest::mousePress(s.viewport, Qt::LeftButton, {}, from);
    s.move(from + QPoint(0, 20));
    // The pointer puts the left edge 2 screen pixels (8 of the view) past the still picture's
    // right edge at 70: too far. At 71, 4 pixels of the view away, it holds.
    s.move(s.at({12.5 + 62, 12.5 + 20}));
    // Out of reach the picture follows the pointer exactly: 10 + 62 = 72 and 10 + 20 = 30.
    QCOMPARE(Pos(moved), QPoint(72, 30));
    QVERIFY(!s.view->heldSnap().guideX);
    // One screen pixel nearer, the left edge would be at 71 and snaps onto the still picture's
    // right edge at 70.
    s.move(s.at({12.5 + 61, 12.5 + 20}));
    QCOMPARE(Pos(moved), QPoint(70, 30));
    QCOMPARE(s.view->heldSnap().guideX.value_or(-1), 70.0);
    // The guide is drawn while it holds.
    QCoreApplication::processEvents();
    const QImage during = s.viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The guide at x = 70, read low on the screen, away from both pictures.
    QCOMPARE(during.pixel(s.at({70, 120}).x(), s.at({70, 120}).y()), qRgb(255, 0, 255));
    // The grid, over the screen only, at the screen's grid size.
    QCOMPARE(during.pixel(s.at({24, 100})), qRgb(255, 255, 255));
    // Turning the grid on while the drag still holds the snap.
    s.dock->showGridAction->setChecked(true);
    QCoreApplication::processEvents();
    const QImage grid = s.viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // x = 24 is a line of the default 8-pixel grid, so the top-left view pixel of screen pixel
    // 24,100 changes colour.
    QVERIFY(grid.pixel(s.at({24, 100})) != qRgb(255, 255, 255));
    // The bottom-right view pixel of that same screen pixel stays white, so at 4x a grid line is
    // thinner than a screen pixel.
    QCOMPARE(grid.pixel(s.at({25, 101}) - QPoint(1, 1)), qRgb(255, 255, 255));
    // Off the screen, at -16, the grid draws nothing.
    QCOMPARE(grid.pixel(s.at({-16, 100})), during.pixel(s.at({-16, 100})));
    // Released where the snap held: the picture stays snapped and the guide goes away.
    QTest::mouseRelease(s.viewport, Qt::LeftButton, {}, s.at({12.5 + 61, 12.5 + 20}));
    QCOMPARE(Pos(moved), QPoint(70, 30));
    QVERIFY(!s.view->heldSnap().guideX);
}

void CanvasTest::altSuspendsSnapping() {
    CanvasSession s;
    s.place({20, 20}, {50, 50}, "still.png", Qt::blue);
    PlacedImage& moved = s.place({8, 8}, {10, 10}, "moved.png");
    s.dock->snapToPicturesAction->setChecked(true);
    s.dock->snapToGridAction->setChecked(true);
    s.view->setZoom(4.0);
    s.view->centerOn(64, 64);
    // With Alt held, neither the edge at 70 nor the grid acts: 10 + 61 = 71 and 10 + 21 = 31.
    s.drag(s.at({12.5, 12.5}), s.at({12.5 + 61, 12.5 + 21}), Qt::AltModifier);
    QCOMPARE(Pos(moved), QPoint(71, 31));
}

void CanvasTest::gridSnapPutsTheTopLeftOnTheGrid() {
    CanvasSession s;
    PlacedImage& moved = s.place({5, 5}, {3, 3}, "moved.png");
    s.dock->snapToGridAction->setChecked(true);
    s.view->setZoom(4.0);
    s.view->centerOn(40, 40);
    // The raw corner would be 21,29. On the 8-pixel grid the nearest lines are 24 and 32.
    s.drag(s.at({4.5, 4.5}), s.at({4.5 + 18, 4.5 + 26}));
    QCOMPARE(Pos(moved), QPoint(24, 32));
    QCOMPARE(s.view->gridSize(), 8);
    // The screen's own grid size.
    QVERIFY(s.f.document()->setGridSize(5));
    // With a grid of 5, the raw 33,35 becomes 35,35.
    s.drag(s.at({24.5, 32.5}), s.at({24.5 + 9, 32.5 + 3}));
    QCOMPARE(Pos(moved), QPoint(35, 35));
}

void CanvasTest::rubberBandFromEmptySpaceSelects() {
    CanvasSession s;
    PlacedImage& a = s.place({10, 10}, {10, 10}, "a.png");
    PlacedImage& b = s.place({10, 10}, {40, 10}, "b.png");
    PlacedImage& far = s.place({10, 10}, {200, 200}, "far.png");
    s.view->setZoom(2.0);
    s.view->centerOn(60, 60);
    // Each placed picture becomes the selection, so far, placed last, is selected before the band.
    QCOMPARE(s.f.layout().selectedImage(), &far);
    // From empty space to a point inside b: the band touches a and b.
    s.drag(s.at({5, 5}), s.at({41, 11}));
    // The band needs only to touch a picture, not to hold all of it, and the list runs from the
    // bottom of the stack up.
    QCOMPARE(s.f.layout().selectionBottomFirst(), (std::vector<PlacedImage*>{&a, &b}));
    // The picture under the band's end is the primary.
    QCOMPARE(s.f.layout().selectedImage(), &b);
    QCOMPARE(Pos(b), QPoint(40, 10)); // a band moves nothing
    // With Shift it adds to the selection.
    s.drag(s.at({190, 190}), s.at({201, 201}), Qt::ShiftModifier);
    // Shift with a band adds far and keeps a and b.
    QCOMPARE(s.f.layout().selectionBottomFirst(), (std::vector<PlacedImage*>{&a, &b, &far}));
    // Esc during a band puts the selection back as it was before the press.
    QTest::mousePress(s.viewport, Qt::LeftButton, {}, s.at({5, 5}));
    // A band without Shift already replaces the selection while it is being dragged.
    s.move(s.at({15, 15}));
    QCOMPARE(s.f.layout().selectionBottomFirst(), (std::vector<PlacedImage*>{&a}));
    // Esc goes back to the selection from before the press, not to an empty one.
    QTest::keyClick(s.viewport, Qt::Key_Escape);
    QTest::mouseRelease(s.viewport, Qt::LeftButton, {}, s.at({15, 15}));
    QCOMPARE(s.f.layout().selectionBottomFirst(), (std::vector<PlacedImage*>{&a, &b, &far}));
}

void CanvasTest::modifiedClicksToggleAndAdd() {
    CanvasSession s;
    PlacedImage& a = s.place({10, 10}, {10, 10}, "a.png");
    PlacedImage& b = s.place({10, 10}, {40, 10}, "b.png");
    PlacedImage& c = s.place({10, 10}, {70, 10}, "c.png");
    s.view->setZoom(2.0);
    s.view->centerOn(60, 60);
    // Plain click on a, Shift click adds b, Ctrl click on c adds c as well.
    QTest::mouseClick(s.viewport, Qt::LeftButton, {}, s.at({15, 15}));
    QTest::mouseClick(s.viewport, Qt::LeftButton, Qt::ShiftModifier, s.at({45, 15}));
    QTest::mouseClick(s.viewport, Qt::LeftButton, Qt::ControlModifier, s.at({75, 15}));
    QCOMPARE(s.f.layout().selectionBottomFirst(), (std::vector<PlacedImage*>{&a, &b, &c}));
    QCOMPARE(s.f.layout().selectedImage(), &c); // the last clicked is the primary
    // The form's panel shows the primary, as it shows the one selected picture.
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("c"));
    QCOMPARE(s.f.ScrollBar3->value(), 70);
    // Ctrl on b, which is already selected, takes it out.
    QTest::mouseClick(s.viewport, Qt::LeftButton, Qt::ControlModifier, s.at({45, 15}));
    QCOMPARE(s.f.layout().selectionBottomFirst(), (std::vector<PlacedImage*>{&a, &c}));
    // A plain click on a selected picture keeps the selection for a drag; elsewhere it is one.
    QTest::mouseClick(s.viewport, Qt::LeftButton, {}, s.at({15, 15}));
    QCOMPARE(s.f.layout().selectionBottomFirst(), (std::vector<PlacedImage*>{&a, &c}));
    QCOMPARE(s.f.layout().selectedImage(), &a);
    // A plain click on b, which is not selected, makes the selection b alone.
    QTest::mouseClick(s.viewport, Qt::LeftButton, {}, s.at({45, 15}));
    QCOMPARE(s.f.layout().selectionBottomFirst(), (std::vector<PlacedImage*>{&b}));
    // Ctrl+A on the canvas selects all three pictures.
    QTest::keyClick(s.viewport, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(s.f.layout().selection().size(), std::size_t(3));
}

void CanvasTest::aDragMovesTheSelectionAndLeavesLockedOnes() {
    CanvasSession s;
    PlacedImage& a = s.place({10, 10}, {10, 10}, "a.png");
    PlacedImage& b = s.place({10, 10}, {40, 10}, "b.png");
    PlacedImage& locked = s.place({10, 10}, {70, 10}, "locked.png");
    // Locked, and put in the selection on purpose.
    s.f.document()->setPictureLocked(&locked, true);
    s.f.document()->layout().setSelection({&a, &locked, &b});
    s.view->setZoom(2.0);
    s.view->centerOn(60, 60);
    const int steps = s.f.history()->count();
    // Grabbed inside b. Every unlocked selected picture moves by 5,20.
    s.drag(s.at({45.5, 15.5}), s.at({45.5 + 5, 15.5 + 20}));
    QCOMPARE(Pos(a), QPoint(15, 30));
    QCOMPARE(Pos(b), QPoint(45, 30));
    QCOMPARE(Pos(locked), QPoint(70, 10));
    QCOMPARE(s.f.history()->count(), steps + 1);
    // The nudge acts on the same selection, and the locked picture again stays.
    QTest::keyClick(s.viewport, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(Pos(a), QPoint(5, 30));
    QCOMPARE(Pos(b), QPoint(35, 30));
    QCOMPARE(Pos(locked), QPoint(70, 10));
    // One undo for the nudge, one for the drag.
    s.f.history()->undo();
    s.f.history()->undo();
    QCOMPARE(Pos(a), QPoint(10, 10));
    QCOMPARE(Pos(b), QPoint(40, 10));
}

void CanvasTest::thePointerPassesThroughALockedPicture() {
    CanvasSession s;
    PlacedImage& below = s.place({30, 30}, {10, 10}, "below.png", Qt::blue);
    PlacedImage& locked = s.place({30, 30}, {10, 10}, "locked.png");
    s.f.document()->setPictureLocked(&locked, true);
    s.f.document()->layout().clearSelection();
    s.view->setZoom(2.0);
    s.view->centerOn(40, 40);
    // The click lands where only the locked picture lies on top, and it takes the picture below.
    QTest::mouseClick(s.viewport, Qt::LeftButton, {}, s.at({20, 20}));
    QCOMPARE(s.f.layout().selectedImage(), &below);
    // A drag there moves the one below; the locked one stays.
    s.drag(s.at({20.5, 20.5}), s.at({30.5, 20.5}));
    // A drag by 10 moves below from 10 to 20.
    QCOMPARE(Pos(below), QPoint(20, 10));
    QCOMPARE(Pos(locked), QPoint(10, 10));
    // The band passes it by too.
    s.drag(s.at({60, 60}), s.at({35, 35}));
    // From 60,60, clear of both, up to 35,35: the band touches both pictures but selects only the
    // unlocked one.
    QCOMPARE(s.f.layout().selectionBottomFirst(), (std::vector<PlacedImage*>{&below}));
}

void CanvasTest::hiddenPicturesAreNotDrawnAndAreCounted() {
    CanvasSession s;
    s.f.applyHandsetSize(128, 128);
    PlacedImage& hidden = s.place({20, 20}, {10, 10}, "hidden.png", Qt::blue);
    s.f.document()->layout().clearSelection();
    QCOMPARE(s.dock->hiddenLabel->text(), U(u8"隐藏的图片：0"));
    // The dock's count follows each change to a picture's hidden state.
    s.f.document()->setPictureHidden(&hidden, true);
    QCOMPARE(s.dock->hiddenLabel->text(), U(u8"隐藏的图片：1"));
    s.view->setZoom(2.0);
    s.view->centerOn(64, 64);
    QCoreApplication::processEvents();
    const QImage shown = s.viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The hidden blue picture is not drawn: the screen's white shows through.
    QCOMPARE(shown.pixel(s.at({20, 20})), qRgb(255, 255, 255));
    // Still in the snapshot: the game draws it.
    QCOMPARE(s.f.screenShot().pixel(20, 20), qRgb(0, 0, 255));
    // Not under the pointer either.
    QTest::mouseClick(s.viewport, Qt::LeftButton, {}, s.at({20, 20}));
    // A hidden picture is not picked by a click.
    QVERIFY(!s.f.layout().selectedImage());
    // Undoing the hide brings the count back to 0.
    s.f.history()->undo();
    QCOMPARE(s.dock->hiddenLabel->text(), U(u8"隐藏的图片：0"));
}

void CanvasTest::escapeClearsTheSelection() {
    CanvasSession s;
    s.place({10, 10}, {10, 10}, "a.png");
    QVERIFY(s.f.layout().selectedImage());
    // Esc with no drag or band under way clears the selection.
    QTest::keyClick(s.viewport, Qt::Key_Escape);
    QVERIFY(!s.f.layout().selectedImage());
}

void CanvasTest::contextMenuHoldsTheEditMenusCommands() {
    CanvasSession s;
    PlacedImage& a = s.place({10, 10}, {10, 10}, "a.png");
    PlacedImage& b = s.place({10, 10}, {40, 10}, "b.png");
    QCOMPARE(s.f.layout().selectedImage(), &b);
    s.view->setZoom(2.0);
    s.view->centerOn(40, 40);
    QStringList shown;
    // Queued before the event is sent, so it runs once an event loop turns while the menu is up.
    // It records the captions and closes the menu, which lets sendEvent return.
    QTimer::singleShot(0, [&shown] {
        if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    shown << action->text();
            menu->close();
        }
    });
    const QPoint at = s.at({15, 15});
    // The press selects a. The menu then shows the commands for that picture.
    QTest::mousePress(s.viewport, Qt::RightButton, {}, at);
    // Sent by hand so the menu opens at a known viewport point.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, s.viewport->mapToGlobal(at));
    QApplication::sendEvent(s.viewport, &event);
    QTest::mouseRelease(s.viewport, Qt::RightButton, {}, at);
    // The right click took the picture under it.
    QCOMPARE(s.f.layout().selectedImage(), &a);
    // The restack commands of the window are in the menu.
    for (QAction* restack : s.f.restackActions)
        QVERIFY2(shown.contains(restack->text()), qPrintable(restack->text()));
    // Undo and precise placement are left out of it.
    QVERIFY(!shown.contains(s.f.undoAction->text()));
    QVERIFY(!shown.contains(s.f.precisePlacementAction->text()));
}

namespace {

// The commands of the canvas's context menu opened over at; the one captioned trigger is chosen.
QStringList CanvasMenu(CanvasSession& s, QPoint at, const QString& trigger = QString()) {
    // Filled by the timer while the menu is open and returned after the send.
    QStringList shown;
    // The trigger caption is copied into the lambda, because the lambda runs inside the send,
    // after the caller's argument is bound.
    QTimer::singleShot(0, [&shown, trigger] {
        if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                shown << action->text();
                if (action->text() == trigger)
                    chosen = action;
            }
            // Closed before the chosen command runs, so a dialog the command opens does not open
            // over the menu.
            menu->close();
            if (chosen)
                chosen->trigger();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, s.viewport->mapToGlobal(at));
    QApplication::sendEvent(s.viewport, &event);
    return shown;
}

} // namespace

void CanvasTest::contextMenuRenamesOneUnlockedPicture_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("offered");
    // Each row sets up the selection before the menu opens, and says whether the rename entry
    // should be offered.
    QTest::newRow("one") << QStringLiteral("one") << true;
    QTest::newRow("one locked") << QStringLiteral("locked") << false;
    QTest::newRow("two") << QStringLiteral("two") << false;
}

void CanvasTest::contextMenuRenamesOneUnlockedPicture() {
    QFETCH(QString, selection);
    QFETCH(bool, offered);
    CanvasSession s;
    PlacedImage& a = s.place({10, 10}, {10, 10}, "a.png");
    PlacedImage& b = s.place({10, 10}, {40, 10}, "b.png");
    // The window renames a through its text box: the name it gives is the rule.
    s.f.document()->activatePicture(&a);
    // A name with spaces, so the window's own handling of them sets the expected name.
    s.f.Edit1->setText(QStringLiteral("  hero  "));
    QTest::mouseClick(s.f.Button6, Qt::LeftButton);
    // What the window made of the name, and below, the caption of its history step.
    const std::string byWindow = a.Hint();
    const QString windowStep = s.f.history()->text(s.f.history()->index() - 1);
    // After undo the count still holds the undone step. The checks below use index() for that
    // reason.
    s.f.history()->undo();
    const std::string before = a.Hint();
    // The window's rename must change the name, or the menu's rename would prove nothing.
    QVERIFY(before != byWindow);

    // a is made the active picture again after the undo.
    s.f.document()->activatePicture(&a);
    if (selection == QStringLiteral("locked"))
        s.f.document()->setPictureLocked(&a, true);
    if (selection == QStringLiteral("two"))
        s.f.document()->activatePictures({&a, &b});
    s.view->centerOn(15, 15);
    QStringList asked;
    // Stands in for the dialog. It records the text the prompt opens with and answers with the
    // same spaced name the window was given.
    SetTextPromptForTesting([&asked](const QString&, const QString& text) {
        asked << text;
        return std::optional<QString>(QStringLiteral("  hero  "));
    });
    // The history position before the menu, to check that exactly one step is added or none.
    const int steps = s.f.history()->index();
    // Chooses the rename entry by the dock action's own caption.
    const QStringList shown = CanvasMenu(s, s.at({15, 15}), s.f.canvasDock->renameAction->text());
    SetTextPromptForTesting(nullptr);
    QCOMPARE(shown.contains(U(u8"重命名")), offered);
    // With a locked picture or two pictures selected, no entry is shown. The prompt was never
    // asked, and neither the name nor the history changed.
    if (!offered) {
        QVERIFY(asked.isEmpty());
        QCOMPARE(a.Hint(), before);
        QCOMPARE(s.f.history()->index(), steps);
        return;
    }
    // Asked with the name it has, renamed as the window renames, in one step of the same name.
    QCOMPARE(asked, QStringList{ToQString(before)});
    // The menu's rename gives the very name the window gave, and the window's text box shows it.
    QCOMPARE(a.Hint(), byWindow);
    QCOMPARE(s.f.Edit1->text(), ToQString(byWindow));
    QCOMPARE(s.f.history()->index(), steps + 1);
    // The one new step has the same caption as the window's rename step.
    QCOMPARE(s.f.history()->text(steps), windowStep);
    s.f.history()->undo();
    // One undo puts the old name back.
    QCOMPARE(a.Hint(), before);
}

// Builds the test runner's main for these cases.
QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"

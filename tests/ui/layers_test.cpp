/*
 * Drives the layers dock's table against the main window. The tests check the listing order, typed
 * positions and names, anchors chosen in a cell, stacking, the eye and lock columns, selection
 * kept the same in both directions, and the edit keys. LayersSession builds a three-picture layout
 * through the form's own controls. kPortedProject opens as a two-picture project with anchors and
 * a per-target override. The helpers read a column, find a menu action by its text, choose an
 * anchor as a user would, and read back a saved picture's JSON. The table is read through QTRY
 * wherever it refreshes after a change rather than during it.
 */
#include "ui_test_support.h"

#include "budget_dock.h"

#include "app_font.h"
#include "layers_dock.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Gives one text per row, with an empty string where a cell has no item, so the rows stay aligned
// with the table.
QStringList Column(QTableWidget* table, int column) {
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// Compares the whole text, including any '&' mark, and gives nullptr when no entry matches.
QAction* ActionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Three pictures: a at 40,50, a broken 0x0 one, c selected at 0,0.
struct LayersSession : Session {
    // Picture a is imported and then moved to 40,50 with the sliders while it is selected. The
    // unreadable file gives a 0x0 picture. Picture c, imported last, ends on top and selected.
    LayersSession() {
        f.layersDock->show();
        import({10, 10}, "a.png");
        f.ScrollBar3->setValue(40);
        f.ScrollBar4->setValue(50);
        Import(shown, WriteFile(dir, QStringLiteral("broken.png"), QByteArray("no picture")));
        import({6, 4}, "c.png");
    }
    QTableWidget* table() { return f.layersDock->table; }
};

// a centred across and held at the bottom, with its own place on the one target; b, on top,
// with the default anchors.
constexpr char kPortedProject[] = R"({"format": "midp-screen-layout", "version": 1,
    "screen": {"width": 240, "height": 320},
    "targets": [{"id": "Acme/One", "width": 128, "height": 160}],
    "pictures": [
        {"file": "a.png", "name": "a", "x": 40, "y": 50, "anchor": {"x": "centre", "y": "bottom"},
         "overrides": {"Acme/One": {"x": 3, "y": 4}}},
        {"file": "b.png", "name": "b", "x": 0, "y": 0}]})";

QStringList Anchors(QTableWidget* table, int row) {
    // Reads a row's x and y anchor captions, in that order.
    return {table->item(row, LayersDock::kAnchorX)->text(),
            table->item(row, LayersDock::kAnchorY)->text()};
}

// Opens the cell's list as a double click does, goes to the entry of that caption and takes it
// with Return.
void ChooseAnchor(QTableWidget* table, int row, int column, const QString& caption) {
    // The first click makes the cell current and the double click opens its editor. The editor is
    // then found under the viewport by its object name.
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    auto* box = table->viewport()->findChild<QComboBox*>(QStringLiteral("anchorChoice"));
    QVERIFY(box);
    const int entry = box->findText(caption);
    QVERIFY(entry >= 0);
    // Waits for the popup list to show before keys are sent to it. Otherwise the Return key could
    // reach a list that is not yet shown.
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(entry, 0));
    QTest::keyClick(list, Qt::Key_Return);
    // The editor closing means the choice was committed.
    QTRY_VERIFY(!table->viewport()->findChild<QComboBox*>(QStringLiteral("anchorChoice")));
}

// Gives an empty object if the file cannot be read. index is the position in the saved "pictures"
// array.
QJsonObject SavedPicture(const QString& project, int index) {
    QFile file(project);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QStringLiteral("pictures"))
        .toArray()
        .at(index)
        .toObject();
}

} // namespace

class LayersTest : public QObject {
    Q_OBJECT

private slots:
    // Sets the designer's font before any test runs.
    void initTestCase() { UseDesignerFont(); }
    void listsEveryPictureTopmostFirst();
    void selectingARowMovesNothing();
    void typedPositionAndNameAreExact();
    void stackingOrdersBothOutputs();
    void zeroSizedPictureCanBeSelectedAndRemoved();
    void followsASelectionMadeInTheChecks();
    void anchorChosenInPlaceIsOneStep_data();
    void anchorChosenInPlaceIsOneStep();
    void anchorKeysChooseInsideTheCell_data();
    void anchorKeysChooseInsideTheCell();
    void stackingButtonsAreDisabledOnATarget();
    void rowsSelectedAreTheDocumentsSelectionBothWays();
    void eyeAndLockTurnOverWithAClick_data();
    void eyeAndLockTurnOverWithAClick();
    void theEditKeysWorkInTheList();
};

void LayersTest::listsEveryPictureTopmostFirst() {
    LayersSession s;
    // Rows run topmost first: c (6×4 at 0), broken (0×0) and a (10×10 at x 40).
    QTRY_COMPARE(s.table()->rowCount(), 3);
    QCOMPARE(Column(s.table(), LayersDock::kName),
             (QStringList{QStringLiteral("c"), QStringLiteral("broken"), QStringLiteral("a")}));
    QCOMPARE(Column(s.table(), LayersDock::kX),
             (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("40")}));
    QCOMPARE(Column(s.table(), LayersDock::kSize),
             (QStringList{QStringLiteral("6×4"), QStringLiteral("0×0"), QStringLiteral("10×10")}));
    // It follows the controls: a slider move, a rename and a removal.
    s.f.ScrollBar3->setValue(77);
    s.f.Edit1->setText(QStringLiteral("hero"));
    s.f.Button6->click();
    // The slider moved c, the selected picture, so the first row's X follows.
    QTRY_COMPARE(Column(s.table(), LayersDock::kX).first(), QStringLiteral("77"));
    QTRY_COMPARE(Column(s.table(), LayersDock::kName).first(), QStringLiteral("hero"));
    s.f.btn_removeImg->click();
    QTRY_COMPARE(s.table()->rowCount(), 2);
}

void LayersTest::selectingARowMovesNothing() {
    LayersSession s;
    QTRY_COMPARE(s.table()->rowCount(), 3);
    // The slider rule would move a to the sliders' 0, 0 (c's place) on a click; a row does not.
    const QRect cell = s.table()->visualRect(s.table()->model()->index(2, LayersDock::kSize));
    QTest::mouseClick(s.table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    const PlacedImage* a = s.f.layout().images().front().get();
    QCOMPARE(s.f.layout().selectedImage(), a);
    QCOMPARE(QPoint(a->Left(), a->Top()), QPoint(40, 50));
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("a"));
    QCOMPARE(s.f.Label3->text(), QStringLiteral("X 40   "));
    QCOMPARE(s.f.ScrollBar4->value(), 50);
}

void LayersTest::typedPositionAndNameAreExact() {
    LayersSession s;
    QTRY_COMPARE(s.table()->rowCount(), 3);
    // Edits to row 2's cells write straight to a. Both numbers are inside the short range, and the
    // name is trimmed of its spaces.
    s.table()->item(2, LayersDock::kX)->setText(QStringLiteral("-1234"));
    s.table()->item(2, LayersDock::kY)->setText(QStringLiteral("32767"));
    s.table()->item(2, LayersDock::kName)->setText(QStringLiteral("  bg "));
    const PlacedImage* a = s.f.layout().images().front().get();
    QCOMPARE(QPoint(a->Left(), a->Top()), QPoint(-1234, 32767));
    QCOMPARE(QString::fromStdString(a->Hint()), QStringLiteral("bg"));
    QCOMPARE(s.table()->item(2, LayersDock::kName)->text(), QStringLiteral("bg"));
    // Beyond a short, or not a number: refused, the cell shows the picture's own again.
    s.table()->item(2, LayersDock::kX)->setText(QStringLiteral("40000"));
    s.table()->item(2, LayersDock::kY)->setText(QStringLiteral("x"));
    QCOMPARE(QPoint(a->Left(), a->Top()), QPoint(-1234, 32767));
    QCOMPARE(s.table()->item(2, LayersDock::kX)->text(), QStringLiteral("-1234"));
    // The accepted edits above left the layout modified.
    QVERIFY(s.f.isModified());
}

void LayersTest::stackingOrdersBothOutputs() {
    LayersSession s;
    QTRY_COMPARE(s.table()->rowCount(), 3);
    // c, selected and on top, over a where they meet.
    s.table()->item(0, LayersDock::kX)->setText(QStringLiteral("40"));
    s.table()->item(0, LayersDock::kY)->setText(QStringLiteral("50"));
    const auto topmostAt = [&s] { return s.f.content()->childAt(41, 51); };
    PictureControl* a = s.f.controlOf(s.f.layout().images().at(0).get());
    PictureControl* c = s.f.controlOf(s.f.layout().images().at(2).get());
    QCOMPARE(topmostAt(), c);
    // To the bottom, then one up.
    ActionNamed(s.f.editMenu, U(u8"置于底层"))->trigger();
    QCOMPARE(topmostAt(), a);
    // After moving to the bottom, c is first in the layout. It comes first in the coordinate file
    // and is drawn first in the Java code, so a paints over it.
    QCOMPARE(QString::fromStdString(s.f.layout().images().front()->Hint()), QStringLiteral("c"));
    QVERIFY(QByteArray::fromStdString(s.f.coordinateFile().bytes)
                .startsWith("short[] cPos = {40,50};\r\nshort[] aPos = {40,50};\r\n"));
    const QByteArray java = QByteArray::fromStdString(s.f.javaFile().bytes);
    QVERIFY(java.indexOf("g.drawImage(c, 40, 50, 0);") <
            java.indexOf("g.drawImage(a, 40, 50, 0);"));
    ActionNamed(s.f.editMenu, U(u8"上移一层"))->trigger();
    // One step up puts c above broken but keeps it above a, so topmost first the rows read broken,
    // c, a.
    QTRY_COMPARE(Column(s.table(), LayersDock::kName),
                 (QStringList{QStringLiteral("broken"), QStringLiteral("c"), QStringLiteral("a")}));
    QCOMPARE(topmostAt(), c);
}

void LayersTest::zeroSizedPictureCanBeSelectedAndRemoved() {
    LayersSession s;
    QTRY_COMPARE(s.table()->rowCount(), 3);
    // Making the row current is enough to select the picture, even though it has no size.
    s.table()->setCurrentCell(1, LayersDock::kName);
    const PlacedImage* broken = s.f.layout().images().at(1).get();
    QCOMPARE(s.f.layout().selectedImage(), broken);
    s.f.btn_removeImg->click();
    QTRY_COMPARE(Column(s.table(), LayersDock::kName),
                 (QStringList{QStringLiteral("c"), QStringLiteral("a")}));
}

void LayersTest::followsASelectionMadeInTheChecks() {
    LayersSession s;
    QTRY_COMPARE(s.table()->rowCount(), 3);
    QTRY_COMPARE(s.table()->currentRow(), 0); // c, topmost
    // Asked for from the menu, the budget comes to the front of the docks' tabs.
    s.f.budgetDock->toggleViewAction()->trigger();
    QTRY_VERIFY(s.f.budgetDock->isVisible());
    QTableWidget* checks = s.f.budgetDock->checks;
    QTRY_VERIFY(checks->rowCount() > 0);
    int row = 0;
    // Searches the checks for the row that mentions the broken picture.
    while (row < checks->rowCount() &&
           !checks->item(row, 0)->text().contains(QStringLiteral("broken")))
        ++row;
    QVERIFY(row < checks->rowCount());
    // Brings the checks tab forward so its cells can take clicks.
    s.f.budgetDock->tabs->setCurrentWidget(checks);
    const QRect cell = checks->visualItemRect(checks->item(row, 0));
    // A double click is a press and a release, then the second press.
    QTest::mouseClick(checks->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(checks->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(s.f.layout().selectedImage(), s.f.layout().images().at(1).get());
    // Brings the layers dock forward again so that its current row can update.
    s.f.layersDock->raise();
    QTRY_COMPARE(s.table()->currentRow(), 1);
    // Selected without moving anything.
    QCOMPARE(QPoint(s.f.layout().images().at(0)->Left(), s.f.layout().images().at(0)->Top()),
             QPoint(40, 50));
}

void LayersTest::anchorChosenInPlaceIsOneStep_data() {
    // Each row gives the table row (0 is b, 1 is a), the anchor column, the caption to choose, the
    // two captions expected after and the anchor words expected in the saved file.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("words"); // the saved anchor, x and y
    const int x = LayersDock::kAnchorX;
    const int y = LayersDock::kAnchorY;
    QTest::newRow("a across to the right")
        << 1 << x << U(u8"右") << QStringList{U(u8"右"), U(u8"下")}
        << QStringList{QStringLiteral("right"), QStringLiteral("bottom")};
    QTest::newRow("a down in proportion")
        << 1 << y << U(u8"按比例") << QStringList{U(u8"居中"), U(u8"按比例")}
        << QStringList{QStringLiteral("centre"), QStringLiteral("proportional")};
    QTest::newRow("a down to the top")
        << 1 << y << U(u8"上") << QStringList{U(u8"居中"), U(u8"上")}
        << QStringList{QStringLiteral("centre"), QStringLiteral("top")};
    QTest::newRow("b across to the centre")
        << 0 << x << U(u8"居中") << QStringList{U(u8"居中"), U(u8"上")}
        << QStringList{QStringLiteral("centre"), QStringLiteral("top")};
}

void LayersTest::anchorChosenInPlaceIsOneStep() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, caption);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, words);
    Session s;
    WriteFile(s.dir, QStringLiteral("a.png"), PictureBytes("png", {10, 10}, Qt::red));
    WriteFile(s.dir, QStringLiteral("b.png"), PictureBytes("png", {6, 4}, Qt::blue));
    QVERIFY(s.f.openProject(
        WriteFile(s.dir, QStringLiteral("ported.midplayout"), QByteArray(kPortedProject))));
    s.f.layersDock->show();
    QTableWidget* table = s.f.layersDock->table;
    QTRY_COMPARE(table->rowCount(), 2);
    // Shown as the file gives them: b on top with the defaults, then a.
    const QStringList opened[] = {{U(u8"左"), U(u8"上")}, {U(u8"居中"), U(u8"下")}};
    QCOMPARE(Anchors(table, 0), opened[0]);
    QCOMPARE(Anchors(table, 1), opened[1]);
    PlacedImage* image = s.f.layersDock->pictureAt(row);
    const PicturePlacing before = image->Placing();
    // The history position before the choice, so the check can prove the choice is exactly one
    // step.
    const int steps = s.f.history()->index();

    ChooseAnchor(table, row, column, caption);
    QCOMPARE(Anchors(table, row), cells);
    QCOMPARE(s.f.history()->index(), steps + 1);
    // Choosing an anchor leaves the per-target overrides untouched.
    QCOMPARE(image->Placing().overrides, before.overrides);
    QVERIFY(image->Placing().anchors != before.anchors);
    QVERIFY(s.f.isModified());
    const PicturePlacing chosen = image->Placing();
    // The other row is as it was.
    QCOMPARE(Anchors(table, 1 - row), opened[1 - row]);

    // Undo restores the placing and clears the modified state. Redo brings the chosen placing
    // back.
    s.f.undoTriggered();
    QVERIFY(image->Placing() == before);
    QTRY_COMPARE(Anchors(table, row), opened[row]);
    QVERIFY(!s.f.isModified());
    s.f.redoTriggered();
    QVERIFY(image->Placing() == chosen);
    QTRY_COMPARE(Anchors(table, row), cells);
    // The anchor a cell already shows, chosen again, is no step.
    ChooseAnchor(table, row, column, caption);
    QCOMPARE(s.f.history()->index(), steps + 1);

    const QString saved = s.dir.filePath(QStringLiteral("saved.midplayout"));
    QVERIFY(s.f.saveProject(saved));
    // Bottom first in the file: a, then b.
    const QJsonObject picture = SavedPicture(saved, row == 1 ? 0 : 1);
    QCOMPARE(picture.value(QStringLiteral("anchor")).toObject(),
             (QJsonObject{{QStringLiteral("x"), words.at(0)}, {QStringLiteral("y"), words.at(1)}}));
    const QJsonObject overrides{{QStringLiteral("Acme/One"),
                                 QJsonObject{{QStringLiteral("x"), 3}, {QStringLiteral("y"), 4}}}};
    // Only a carries the override, and it is saved unchanged.
    QCOMPARE(picture.value(QStringLiteral("overrides")).toObject(),
             row == 1 ? overrides : QJsonObject());
}

void LayersTest::anchorKeysChooseInsideTheCell_data() {
    QTest::addColumn<bool>("byReturn"); // else by leaving the cell for another
    QTest::newRow("Return") << true;
    QTest::newRow("leaving the cell") << false;
}

void LayersTest::anchorKeysChooseInsideTheCell() {
    QFETCH(bool, byReturn);
    Session s;
    WriteFile(s.dir, QStringLiteral("a.png"), PictureBytes("png", {10, 10}, Qt::red));
    WriteFile(s.dir, QStringLiteral("b.png"), PictureBytes("png", {6, 4}, Qt::blue));
    QVERIFY(s.f.openProject(
        WriteFile(s.dir, QStringLiteral("ported.midplayout"), QByteArray(kPortedProject))));
    s.f.layersDock->show();
    s.f.activateWindow();
    // The window must be active for the key clicks to reach the combo box.
    QVERIFY(QTest::qWaitForWindowActive(&s.f));
    QTableWidget* table = s.f.layersDock->table;
    QTRY_COMPARE(table->rowCount(), 2);
    PlacedImage* b = s.f.layersDock->pictureAt(0);
    const int steps = s.f.history()->index();
    const QRect cell = table->visualRect(table->model()->index(0, LayersDock::kAnchorX));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    auto* box = table->viewport()->findChild<QComboBox*>(QStringLiteral("anchorChoice"));
    QVERIFY(box);
    // Wide enough for its longest caption, whatever the column's width.
    QVERIFY2(box->width() >= box->sizeHint().width(),
             QByteArray::number(box->width()) + " < " +
                 QByteArray::number(box->sizeHint().width()));
    // The editor opens on b's current caption.
    QCOMPARE(box->currentText(), U(u8"左"));

    // Two steps down the list: still in the cell, nothing taken, the row the same.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(table->viewport()->findChild<QComboBox*>(QStringLiteral("anchorChoice")), box);
    QCOMPARE(box->currentText(), U(u8"右"));
    QCOMPARE(b->Placing().anchors.x, Anchor::Start);
    QCOMPARE(s.f.history()->index(), steps);
    QCOMPARE(table->currentRow(), 0);

    // The choice is committed either with Return or by clicking another cell of the same row,
    // which ends the editing.
    if (byReturn) {
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        const QRect name = table->visualRect(table->model()->index(0, LayersDock::kName));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, name.center());
    }
    QTRY_VERIFY(!table->viewport()->findChild<QComboBox*>(QStringLiteral("anchorChoice")));
    // Anchor::End is the value behind the caption reached two steps down.
    QCOMPARE(b->Placing().anchors.x, Anchor::End);
    QCOMPARE(s.f.history()->index(), steps + 1);
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(s.f.layout().selectedImage(), b);
}

void LayersTest::stackingButtonsAreDisabledOnATarget() {
    Session s;
    WriteFile(s.dir, QStringLiteral("a.png"), PictureBytes("png", {10, 10}, Qt::red));
    WriteFile(s.dir, QStringLiteral("b.png"), PictureBytes("png", {6, 4}, Qt::blue));
    QVERIFY(s.f.openProject(
        WriteFile(s.dir, QStringLiteral("ported.midplayout"), QByteArray(kPortedProject))));
    s.f.layersDock->show();
    QTableWidget* table = s.f.layersDock->table;
    QTRY_COMPARE(table->rowCount(), 2);
    QList<QToolButton*> buttons;
    // Gathers the tool buttons shown for the restacking actions. There must be four.
    for (QAction* action : s.f.restackActions)
        if (auto* button =
                qobject_cast<QToolButton*>(s.f.layersDock->stackingBar->widgetForAction(action)))
            buttons << button;
    QCOMPARE(buttons.size(), 4);
    // While a target is shown every button is disabled, and on the design screen every button is
    // enabled.
    for (const bool onTarget : {true, false}) {
        s.f.showTarget(onTarget ? QStringLiteral("Acme/One") : QString());
        for (QToolButton* button : buttons)
            QVERIFY2(button->isEnabled() == !onTarget, qPrintable(button->text()));
    }
    // On the design screen a button restacks: b, on top, to the bottom.
    table->setCurrentCell(0, LayersDock::kName);
    QTest::mouseClick(buttons.at(3), Qt::LeftButton);
    QTRY_COMPARE(Column(table, LayersDock::kName),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // On a target a click does nothing.
    s.f.showTarget(QStringLiteral("Acme/One"));
    table->setCurrentCell(1, LayersDock::kName);
    // The button is disabled, so the click changes nothing and gives no message.
    QTest::mouseClick(buttons.at(2), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(s.f.layout().images().back()->Hint()), QStringLiteral("a"));
    QVERIFY(s.shown.dialogs.messages.isEmpty());
    // The eye there hides the design screen's picture, one step of its history.
    QTRY_COMPARE(Column(table, LayersDock::kName).first(), QStringLiteral("a"));
    // Selects a, the picture now on top, so the hide action is enabled.
    s.f.document()->activatePictures({s.f.layout().images().back().get()});
    QVERIFY(s.f.editActions.hide->isEnabled());
    // Counts steps in historyDocument's history, which the eye click must add one step to while
    // the target is shown.
    const int steps = s.f.historyDocument()->history()->index();
    const QRect eye = table->visualRect(table->model()->index(0, LayersDock::kShown));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, eye.center());
    QVERIFY(s.f.historyDocument()->layout().images().back()->Hidden());
    QCOMPARE(s.f.historyDocument()->history()->index(), steps + 1);
    QTRY_VERIFY(!s.f.controlOf(s.f.layout().images().back().get())->isVisible());
}

void LayersTest::rowsSelectedAreTheDocumentsSelectionBothWays() {
    LayersSession s;
    QTableWidget* table = s.table();
    QTRY_COMPARE(table->rowCount(), 3);
    // Clicks go to the size column, so that no click turns over the eye or the lock.
    const auto click = [table](int row, Qt::KeyboardModifiers modifiers) {
        const QRect cell = table->visualRect(table->model()->index(row, LayersDock::kSize));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    PlacedImage* a = s.f.layout().images().at(0).get();
    PlacedImage* broken = s.f.layout().images().at(1).get();
    PlacedImage* c = s.f.layout().images().at(2).get();
    click(2, Qt::NoModifier);
    click(0, Qt::ControlModifier);
    // Clicking a and then c with Ctrl gives a selection in layout order.
    QCOMPARE(s.f.layout().selection(), (std::vector<PlacedImage*>{a, c}));
    // The form shows the last one clicked, and neither moved.
    QCOMPARE(s.f.layout().selectedImage(), c);
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("c"));
    QCOMPARE(QPoint(a->Left(), a->Top()), QPoint(40, 50));
    // Shift adds the rows from the last click to this one; Ctrl takes one out again.
    click(1, Qt::ShiftModifier);
    // Shift from c's row 0 to row 1 adds broken, and a was already selected, so all three are
    // selected.
    QCOMPARE(s.f.layout().selection().size(), std::size_t(3));
    QCOMPARE(s.f.layout().selectedImage(), broken);
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("broken"));
    click(1, Qt::ControlModifier);
    QCOMPARE(s.f.layout().selection(), (std::vector<PlacedImage*>{a, c}));
    QCOMPARE(s.f.Edit1->text(), QStringLiteral("c"));

    // The other way: a selection made elsewhere selects its rows, the primary current.
    s.f.document()->activatePictures({broken, a});
    QTRY_VERIFY(table->selectionModel()->isRowSelected(1, {}));
    QCOMPARE(table->selectionModel()->selectedRows().size(), 2);
    QVERIFY(table->selectionModel()->isRowSelected(2, {}));
    // The current row is 2, which is a's row.
    QCOMPARE(table->currentRow(), 2);
    QCOMPARE(s.f.layout().selection(), (std::vector<PlacedImage*>{broken, a}));
    // An empty activation clears every selected row.
    s.f.document()->activatePictures({});
    QTRY_VERIFY(table->selectionModel()->selectedRows().isEmpty());
}

void LayersTest::eyeAndLockTurnOverWithAClick_data() {
    QTest::addColumn<int>("column");
    QTest::newRow("eye") << int(LayersDock::kShown);
    QTest::newRow("lock") << int(LayersDock::kLocked);
}

void LayersTest::eyeAndLockTurnOverWithAClick() {
    QFETCH(int, column);
    LayersSession s;
    QTableWidget* table = s.table();
    QTRY_COMPARE(table->rowCount(), 3);
    PlacedImage* a = s.f.layout().images().at(0).get();
    PlacedImage* c = s.f.layout().images().at(2).get();
    // For the eye column the flag is Hidden, and for the lock column it is Locked. Row 2 is a,
    // which is not the selected picture.
    const auto flag = [&] { return column == LayersDock::kShown ? a->Hidden() : a->Locked(); };
    const QString said = column == LayersDock::kShown ? U(u8"已隐藏") : U(u8"已锁定");
    const int steps = s.f.history()->index();
    const QRect cell = table->visualRect(table->model()->index(2, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(flag());
    QCOMPARE(s.f.history()->index(), steps + 1);
    // The row says so; the selection stays on c.
    QTRY_COMPARE(table->item(2, column)->data(Qt::AccessibleTextRole).toString(), said);
    QVERIFY(table->item(2, column)->toolTip().startsWith(said));
    QCOMPARE(s.f.layout().selection(), (std::vector<PlacedImage*>{c}));
    QCOMPARE(table->currentRow(), 0);
    if (column == LayersDock::kShown) {
        // A hidden picture's name is shown in italics, and its control is hidden too.
        QVERIFY(table->item(2, LayersDock::kName)->font().italic());
        QVERIFY(!s.f.controlOf(a)->isVisible());
    } else {
        // A locked picture's control lets mouse events pass through.
        QVERIFY(s.f.controlOf(a)->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    s.f.undoTriggered();
    QVERIFY(!flag());
    QTRY_VERIFY(table->item(2, column)->data(Qt::AccessibleTextRole).toString() != said);
    QVERIFY(s.f.controlOf(a)->isVisible());
    QVERIFY(!s.f.controlOf(a)->testAttribute(Qt::WA_TransparentForMouseEvents));
    s.f.redoTriggered();
    QVERIFY(flag());
    // A second click turns it back, a step of its own.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(!flag());
    // Each click is an undo step of its own, so two clicks make two steps.
    QCOMPARE(s.f.history()->index(), steps + 2);
}

void LayersTest::theEditKeysWorkInTheList() {
    LayersSession s;
    QTableWidget* table = s.table();
    QTRY_COMPARE(table->rowCount(), 3);
    // The shortcuts need an active window and a focused table.
    s.f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.f));
    table->setFocus();
    table->selectAll();
    QCOMPARE(s.f.layout().selection().size(), std::size_t(3));
    const int steps = s.f.history()->index();
    // Ctrl+D on the three selected rows duplicates all of them, giving six pictures. Delete then
    // removes the selection, leaving three. Each key is one step of history.
    QTest::keyClick(table, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(s.f.layout().images().size(), std::size_t(6));
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(s.f.layout().images().size(), std::size_t(3));
    QCOMPARE(s.f.history()->index(), steps + 2);
    QTRY_COMPARE(table->rowCount(), 3);
}

QTEST_MAIN(LayersTest)
#include "layers_test.moc"

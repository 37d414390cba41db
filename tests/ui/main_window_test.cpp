/*
 * Checks the main designer window by building a fresh ShownForm, TForm1 or Session in each test,
 * so no widget state carries from one test or data row to the next. Controls are reached either by
 * object name through findChild or through TForm1's public members. Each data-driven test pairs a
 * *_data method that fills QTest rows with a body that fetches one row and compares geometry,
 * captions, slider ranges, tab order, start-up values or generated text against fixed values. The
 * placement tests drive placeForFirstStart and makeRoomForDocks against a given screen rectangle
 * and then measure the scroll area's viewport against the content widget.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "captions.h"
#include "designer_settings.h"
#include "layers_dock.h"
#include "screen_image.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test function, so every text-width and line-height check below measures
    // with the same font.
    void initTestCase() { UseDesignerFont(); }

    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void slidersHaveTheirRanges_data();
    void slidersHaveTheirRanges();
    void focusFollowsTheLayoutOrder();
    void startUpState();
    void windowCaption();
    void generatorButtonsFillTheirBoxes();
    void firstStartShowsTheWholeForm_data();
    void firstStartShowsTheWholeForm();
    void dialogsAreTitledByTheirCommand();
    void aDockShownKeepsTheWholeFormInView();
};

void MainWindowTest::controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // Each row holds an object name, the expected geometry relative to the control's parent, and a
    // caption. The caption is left empty for controls whose text is not compared. Label3 through
    // Button7 sit inside GroupBox2, which is why their coordinates are small.
    const struct {
        const char* name;
        QRect geometry;
        QString caption;
    } rows[] = {
        {"Label1", {16, 608, 95, 13}, U(u8"屏幕宽  240  pixels ")},
        {"Label2", {16, 656, 95, 13}, U(u8"屏幕高  320  pixels ")},
        {"Label5", {600, 640, 87, 13}, U(u8"鼠标位置 ：        ")},
        {"screenImg", {0, 0, 800, 600}, QString()},
        {"Label6", {800, 640, 99, 13}, U(u8"已加载图片数 :       ")},
        {"Label7", {800, 664, 96, 13}, U(u8"选定的图片索引 :  ")},
        {"Label9", {808, 499, 157, 13}, U(u8"由www.msd.example出品      ")},
        {"Label10",
         {808, 519, 207, 26},
         U(u8"欢迎提出意见\nEmail: team@msd.example                    ")},
        {"Label11", {816, 40, 70, 13}, QStringLiteral("GameCanvas  ")},
        {"Button1", {216, 616, 185, 25}, U(u8"确定屏幕分辨率")},
        {"ScrollBar1", {16, 624, 185, 17}, QString()},
        {"ScrollBar2", {16, 672, 185, 17}, QString()},
        {"Button2", {216, 648, 185, 25}, U(u8"产生UI坐标文本")},
        {"Memo1", {408, 608, 185, 89}, QString()},
        {"Button3", {216, 680, 185, 25}, U(u8"保存UI坐标文本")},
        {"GroupBox2", {816, 360, 161, 137}, U(u8"微调图片坐标")},
        {"Label3", {7, 16, 13, 13}, QStringLiteral("X  ")},
        {"ScrollBar3", {3, 32, 146, 17}, QString()},
        {"Label4", {9, 56, 19, 13}, QStringLiteral("Y    ")},
        {"ScrollBar4", {3, 72, 146, 17}, QString()},
        {"Button4", {2, 104, 75, 25}, U(u8"X居中显示")},
        {"Button7", {81, 104, 75, 25}, U(u8"Y居中显示")},
        {"Button5", {600, 664, 89, 25}, U(u8"导入图片")},
        {"Edit1", {816, 608, 161, 21}, QString()},
        {"Button6", {816, 576, 161, 25}, U(u8"图片UI重命名")},
        {"Button8", {600, 608, 185, 25}, U(u8"保存效果图")},
        {"Button9", {816, 8, 161, 25}, U(u8"产生KJava UI界面代码")},
        {"txt_GameCanvasCode", {816, 56, 161, 265}, QString()},
        {"btn_removeImg", {696, 664, 97, 25}, U(u8"移除选定图")},
        {"btn_SaveCode", {816, 328, 161, 25}, U(u8"保存KJava UI界面代码")},
        {"Button10", {815, 545, 162, 25}, U(u8"更新说明")},
    };
    // The row name doubles as the object name that the test body looks up.
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry << row.caption;
}

void MainWindowTest::controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    ShownForm shown;
    // findChild searches recursively, so controls nested inside GroupBox2 are found as well. A
    // missing name fails with that name in the message.
    auto* control = shown.form->content()->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->isVisible());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
        // Every caption fits the control it was designed for.
        QVERIFY2(InkWidth(label) <= geometry.width(),
                 qPrintable(QStringLiteral("%1 needs %2").arg(name).arg(InkWidth(label))));
        // The line count is the number of line breaks plus one. For example, Label10 has one
        // break, so lines = 2, and two font heights must fit in its 26-pixel height, which allows
        // at most 13 pixels per line.
        const int lines = static_cast<int>(caption.count(QLatin1Char('\n'))) + 1;
        QVERIFY2(label->fontMetrics().height() * lines <= geometry.height(),
                 qPrintable(QStringLiteral("%1 lines of %2 pixels")
                                .arg(lines)
                                .arg(label->fontMetrics().height())));
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        // Buttons need strictly less advance than their width, while labels above may use their
        // full width measured by InkWidth. For example, Button1's caption must advance under 185
        // pixels.
        QVERIFY(button->fontMetrics().horizontalAdvance(caption) < geometry.width());
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        // Group boxes only have their title compared. Scroll bars, edits and the image are checked
        // for geometry and visibility alone.
        QCOMPARE(group->title(), caption);
    }
}

// ScrollBar1 and ScrollBar2 start at 240 and 320, the figures Label1 and Label2 show at start.
// ScrollBar3 and ScrollBar4 start at 0, with maxima of 800 and 600.
void MainWindowTest::slidersHaveTheirRanges_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::newRow("ScrollBar1") << QStringLiteral("ScrollBar1") << 800 << 240;
    QTest::newRow("ScrollBar2") << QStringLiteral("ScrollBar2") << 600 << 320;
    QTest::newRow("ScrollBar3") << QStringLiteral("ScrollBar3") << 800 << 0;
    QTest::newRow("ScrollBar4") << QStringLiteral("ScrollBar4") << 600 << 0;
}

void MainWindowTest::slidersHaveTheirRanges() {
    QFETCH(QString, name);
    QFETCH(int, maximum);
    QFETCH(int, start);
    ShownForm shown;
    auto* slider = shown.form->content()->findChild<QScrollBar*>(name);
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->value(), start);
    QCOMPARE(slider->singleStep(), 1);
    // A page step of 1 means a click in the trough moves the value by one, the same as an arrow.
    QCOMPARE(slider->pageStep(), 1);
}

void MainWindowTest::focusFollowsTheLayoutOrder() {
    ShownForm shown;
    TForm1& f = *shown.form;
    const QList<QWidget*> expected = {
        f.Button1,       f.ScrollBar1,   f.ScrollBar2, f.Button2,
        f.Memo1,         f.Button3,      f.ScrollBar3, f.ScrollBar4,
        f.Button4,       f.Button7,      f.Button5,    f.Edit1,
        f.Button6,       f.Button8,      f.Button9,    f.txt_GameCanvasCode,
        f.btn_removeImg, f.btn_SaveCode, f.Button10};
    // Focus starts on Button1. Each pass records the focused widget and then presses Tab, so the
    // widget reached by the final Tab is never recorded. Labels, screenImg and GroupBox2 are not
    // expected in the cycle.
    f.Button1->setFocus();
    QList<QWidget*> order;
    for (int i = 0; i < expected.size(); ++i) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, expected);
}

void MainWindowTest::startUpState() {
    ShownForm shown;
    TForm1& f = *shown.form;
    // The layout itself starts at 800×600, even though Label1 and Label2 read 240 and 320.
    QCOMPARE(f.layout().screenWidth(), 800);
    QCOMPARE(f.layout().screenHeight(), 600);
    QCOMPARE(f.layout().loadedCount(), 0);
    QVERIFY(f.layout().selectedImage() == nullptr);
    QVERIFY(f.layout().images().empty());
    QVERIFY(!f.dragging());
    QCOMPARE(f.screenImg->size(), QSize(800, 600));
    QCOMPARE(f.Label1->text(), U(u8"屏幕宽  240  pixels "));
    QCOMPARE(f.Label2->text(), U(u8"屏幕高  320  pixels "));
    QVERIFY(f.Memo1->toPlainText().isEmpty());
    QVERIFY(f.txt_GameCanvasCode->toPlainText().isEmpty());
    QVERIFY(f.Edit1->text().isEmpty());
    // Timer1 is already running when the form is shown, firing every 10 ms.
    QVERIFY(f.Timer1->isActive());
    QCOMPARE(f.Timer1->interval(), 10);
}

void MainWindowTest::windowCaption() {
    ShownForm shown;
    QVERIFY(shown.form->windowTitle().endsWith(U(u8"   请使用1024*768电脑屏幕分辨率")));
    // The fixed suffix is 21 characters (3 spaces, 3 characters, "1024*768", 7 characters), so a
    // size above 21 requires at least one character of title before it.
    QVERIFY(shown.form->windowTitle().size() > 21);
}

void MainWindowTest::generatorButtonsFillTheirBoxes() {
    ShownForm shown;
    TForm1& f = *shown.form;
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    // With no pictures loaded, Button2 leaves Memo1 empty.
    QCOMPARE(f.Memo1->toPlainText(), QString());
    QTest::mouseClick(f.Button9, Qt::LeftButton);
    const QStringList lines = f.txt_GameCanvasCode->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 172); // 171 lines and the empty text after the last line break
    QCOMPARE(lines.first(), QStringLiteral("/*"));
    // With 172 entries, index 169 is the closing brace, followed by one more line of text and then
    // the empty entry left by the final line break.
    QCOMPARE(lines[lines.size() - 3], QStringLiteral("}"));

    QTemporaryDir dir;
    // A 4×4 PNG named bg.png is imported, and its picture appears as bg at 0,0 in both outputs
    // below.
    Import(shown,
           WriteFile(dir, QStringLiteral("bg.png"), PictureBytes("png", QSize(4, 4), Qt::red)));
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    QCOMPARE(f.Memo1->toPlainText(), QStringLiteral("short[] bgPos = {0,0};\n"));
    QTest::mouseClick(f.Button9, Qt::LeftButton);
    const QString code = f.txt_GameCanvasCode->toPlainText();
    // Adding one picture adds four lines to the generated code, 176 against 172.
    QCOMPARE(code.split(QLatin1Char('\n')).size(), 176);
    QVERIFY(code.contains(QStringLiteral("\nbg = Tools.createImage(\"/bg\");\n")));
    QVERIFY(code.contains(QStringLiteral("\ng.drawImage(bg, 0, 0, 0);\n")));
}

void MainWindowTest::firstStartShowsTheWholeForm_data() {
    QTest::addColumn<QRect>("screen"); // the room the desktop gives the window
    QTest::addColumn<bool>("maximised");
    // Each row states whether the window must come up maximised for that screen rectangle.
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << true;
    QTest::newRow("1280x1024, too narrow for the column") << QRect(0, 0, 1280, 1024) << true;
    QTest::newRow("1366x700, too low") << QRect(0, 0, 1366, 700) << true;
    QTest::newRow("1600x900") << QRect(0, 0, 1600, 900) << false;
    QTest::newRow("1920x1080 beside a panel") << QRect(60, 0, 1860, 1050) << false;
}

void MainWindowTest::firstStartShowsTheWholeForm() {
    QFETCH(QRect, screen);
    QFETCH(bool, maximised);
    TForm1 form;
    // Returns true only while the settings hold no saved window placement; the second TForm1 below
    // shows the false case.
    QVERIFY(form.placeForFirstStart(screen));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.isMaximized(), maximised);
    // A maximised window is sized by the window system, so the viewport checks that follow apply
    // only to normal windows.
    if (maximised)
        return; // the window system gives the room
    // The form in full with the docks' column beside it, on the screen.
    auto* area = form.findChild<QScrollArea*>();
    // The viewport must hold the content width plus kDockColumnWidth, so a dock of that width can
    // open beside the form without scroll bars appearing.
    QVERIFY(area->viewport()->width() >= form.content()->width() + TForm1::kDockColumnWidth);
    QVERIFY(area->viewport()->height() >= form.content()->height());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(screen.contains(form.geometry()));
    // Later starts keep the place the window was left at instead.
    form.saveDockState();
    TForm1 next;
    QVERIFY(!next.placeForFirstStart(screen));
    // Both keys are removed so that later rows and tests again see a first start.
    QSettings settings = DesignerSettings();
    settings.remove(QStringLiteral("windowGeometry"));
    settings.remove(QStringLiteral("windowState"));
}

void MainWindowTest::dialogsAreTitledByTheirCommand() {
    // Session supplies a shown form, its scripted dialogs and a temporary directory.
    Session s;
    ScriptedDialogs& dialogs = s.shown.dialogs;
    const QString unreadable = WriteFile(s.dir, QStringLiteral("bad.png"), "not a picture");
    // The form's own buttons keep the application's empty title for their boxes.
    s.f.Button4Click();
    QCOMPARE(dialogs.messages.last(), U(u8"错误 : 未选定图片"));
    Import(s.shown, unreadable);
    QCOMPARE(dialogs.messages.last(), U(u8"不可识别的图片"));
    // The three boxes recorded so far, from Button4Click and the import of the unreadable file,
    // all carry an empty title.
    QCOMPARE(dialogs.titles, QStringList(3, QString()));
    // The program's own commands name themselves.
    dialogs.titles.clear();
    // Queues the unreadable file's path as the answer to the next file dialog.
    dialogs.answer(unreadable);
    s.f.importPicturesAction->trigger();
    QCOMPARE(dialogs.titles, QStringList(2, U(u8"导入图片")));
    // Imports a picture so the layout has content, which makes the next command ask a question
    // that the scripted reply answers.
    s.import({4, 4});
    dialogs.titles.clear();
    dialogs.reply(U(u8"不保存"));
    s.f.newLayoutAction->trigger();
    QCOMPARE(dialogs.titles, QStringList{U(u8"新建布局")});
    s.import({4, 4});
    dialogs.titles.clear();
    // Cancelling the quit question must leave the window open, as checked after the trigger.
    dialogs.reply(U(u8"取消"));
    s.f.quitAction->trigger();
    QCOMPARE(dialogs.titles, QStringList{U(u8"退出")});
    QVERIFY(s.f.isVisible());
}

void MainWindowTest::aDockShownKeepsTheWholeFormInView() {
    // At this size, first-start placement is expected not to maximise, so the dock column is kept
    // beside the form.
    const QRect screen(0, 0, 1920, 1080);
    TForm1 form;
    QVERIFY(form.placeForFirstStart(screen));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A dock wider than the column the first start kept for it.
    form.layersDock->setMinimumWidth(TForm1::kDockColumnWidth + 100);
    form.layersDock->show();
    // Event processing lets the shown dock take its width before makeRoomForDocks measures, and
    // the second call lets the resulting resize land before the viewport is read.
    QCoreApplication::processEvents();
    form.makeRoomForDocks(screen);
    QCoreApplication::processEvents();
    auto* area = form.findChild<QScrollArea*>();
    // Only the content width is required here, because the dock now occupies the column kept for
    // it.
    QVERIFY2(area->viewport()->width() >= form.content()->width(),
             qPrintable(QString::number(area->viewport()->width())));
    QVERIFY(area->viewport()->height() >= form.content()->height());
    QVERIFY(screen.contains(form.geometry()));
}

// QTEST_MAIN creates the application and runs the private slots in declaration order. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

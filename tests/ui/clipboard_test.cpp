/*
 * Drives the form's copy, cut and paste through Ctrl+C, Ctrl+X and Ctrl+V sent to a focused
 * button, and checks what lands on the system clipboard, where pasted pictures go and how many
 * undo steps each action takes. It also checks that an image from another program is first saved
 * through a file dialog and then imported. CopySession builds the starting point every test
 * shares: two placed, selected pictures in a saved project. init clears the clipboard before each
 * test. Each paste's save dialog is answered before the key is sent, and the names and filters it
 * was offered are recorded.
 */
#include "ui_test_support.h"

#include "app_font.h"
#include "picture_clipboard.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace {

// Left and top as one QPoint, so a failed comparison shows both coordinates.
QPoint Position(const PlacedImage& image) {
    return {image.Left(), image.Top()};
}

QStringList Names(const TForm1& f) {
    QStringList names;
    // The hints of the layout's pictures in layout order, which the tests compare to see which
    // pictures were pasted and in what order.
    for (const auto& image : f.layout().images())
        names << QString::fromStdString(image->Hint());
    return names;
}

// a (20x10) at 30,40 and b (6x4) at 70,80, both selected, in a saved project.
struct CopySession : Session {
    CopySession() {
        PlacedImage& a = import({20, 10}, "a.png");
        PlacedImage& b = import({6, 4}, "b.png");
        f.document()->placePicture(&a, 30, 40);
        f.document()->placePicture(&b, 70, 80);
        f.document()->activatePictures({&a, &b});
        project = dir.filePath(QStringLiteral("game.midplayout"));
        // Every test starts from this state, so a failed save stops the run at once instead of
        // letting each test fail later.
        if (!f.saveProject(project))
            qFatal("project not saved");
    }
    QString project;
};

// Keys go to the focused button of the form, as a user's would.
void Key(TForm1& f, Qt::Key key) {
    // A shortcut reaches the form only while its window is active; if the window never becomes
    // active, the key is still sent after a warning.
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f))
        qWarning("window not active");
    f.Button9->setFocus();
    QTest::keyClick(f.Button9, key, Qt::ControlModifier);
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseDesignerFont(); }
    // Cleared before each test, so a copy made in an earlier test cannot feed a later paste.
    void init() { QGuiApplication::clipboard()->clear(); }
    void copyHoldsThePicturesAndAPngOfThem();
    void aPasteIntoAnotherWindowKeepsThePositions();
    void aPasteOntoTheSameScreenIsOffsetByTheGrid();
    void cutIsOneStep();
    void anImageOfAnotherProgramIsSavedAndImported_data();
    void anImageOfAnotherProgramIsSavedAndImported();
    void aCancelledSavePastesNothing();
};

void ClipboardTest::copyHoldsThePicturesAndAPngOfThem() {
    CopySession s;
    Key(s.f, Qt::Key_C);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasFormat(QLatin1String(kPicturesMimeType)));
    // The PNG covers both, from 30,40 to 76,84, as drawn: a red where a is.
    QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "png");
    // b ends at 76,84, so the picture spans 46 by 44; its last pixel, 45,43, is b's bottom-right
    // corner, and 45,0 lies right of a and above b, so it stays transparent.
    QCOMPARE(png.size(), QSize(46, 44));
    QCOMPARE(png.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(png.pixelColor(45, 43), QColor(Qt::red));
    QCOMPARE(png.pixelColor(45, 0).alpha(), 0);
}

void ClipboardTest::aPasteIntoAnotherWindowKeepsThePositions() {
    CopySession s;
    Key(s.f, Qt::Key_C);
    TForm1 other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    Key(other, Qt::Key_V);
    QCOMPARE(Names(other), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // Pasted into an empty form, the pictures keep their places and sizes and make one undo step.
    QCOMPARE(Position(*other.layout().images().at(0)), QPoint(30, 40));
    QCOMPARE(Position(*other.layout().images().at(1)), QPoint(70, 80));
    QCOMPARE(other.layout().images().at(0)->Width(), 20);
    QCOMPARE(other.history()->count(), 1);
    // The first window is as it was.
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
    QVERIFY(s.shown.dialogs.messages.isEmpty());
}

void ClipboardTest::aPasteOntoTheSameScreenIsOffsetByTheGrid() {
    CopySession s;
    const int steps = s.f.history()->index();
    Key(s.f, Qt::Key_C);
    Key(s.f, Qt::Key_V);
    QCOMPARE(s.f.layout().images().size(), std::size_t(4));
    // Pasted onto the form they came from, each copy moves 8 pixels right and down, 30,40 to 38,48
    // and 70,80 to 78,88, and both copies together are one undo step.
    QCOMPARE(Position(*s.f.layout().images().at(2)), QPoint(38, 48));
    QCOMPARE(Position(*s.f.layout().images().at(3)), QPoint(78, 88));
    QCOMPARE(s.f.history()->index(), steps + 1);
    // The copies are the selection now, and the form shows the last of them.
    QCOMPARE(s.f.layout().selection().size(), std::size_t(2));
    QCOMPARE(s.f.layout().selectedImage(), s.f.layout().images().at(3).get());
    s.f.undoTriggered();
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
}

void ClipboardTest::cutIsOneStep() {
    CopySession s;
    const int steps = s.f.history()->index();
    Key(s.f, Qt::Key_X);
    QVERIFY(s.f.layout().images().empty());
    QCOMPARE(s.f.history()->index(), steps + 1);
    Key(s.f, Qt::Key_V);
    // Onto the screen they left: where they were, offset as any paste there.
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
    // The first undo removes the paste, and the second brings the cut pictures back in their order
    // and places.
    s.f.undoTriggered();
    s.f.undoTriggered();
    QCOMPARE(Names(s.f), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(Position(*s.f.layout().images().at(0)), QPoint(30, 40));
}

void ClipboardTest::anImageOfAnotherProgramIsSavedAndImported_data() {
    QTest::addColumn<QString>("format"); // as another program offers it; empty: a QImage
    QTest::newRow("image") << QString();
    QTest::newRow("PNG bytes") << QStringLiteral("png");
    QTest::newRow("JPEG bytes") << QStringLiteral("jpeg");
}

void ClipboardTest::anImageOfAnotherProgramIsSavedAndImported() {
    QFETCH(QString, format);
    CopySession s;
    QImage green(12, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    // A new QMimeData is built for each offer, because the clipboard takes ownership of what it is
    // given.
    const auto offer = [&] {
        auto* data = new QMimeData;
        if (format.isEmpty())
            data->setImageData(green);
        else
            data->setData(
                QStringLiteral("image/") + format,
                PictureBytes(format == QStringLiteral("png") ? "png" : "jpg", {12, 8}, Qt::green));
        QGuiApplication::clipboard()->setMimeData(data);
    };
    offer();
    const int steps = s.f.history()->index();
    // Counted before the paste, so mid() looks only at the names this paste proposed and not at
    // those from the session's imports.
    const qsizetype dialogs = s.shown.dialogs.proposedNames.size(); // the imports'
    const QString first = s.dir.filePath(U(u8"粘贴1.png"));
    // The answer is set before the key is sent, since the save dialog opens during the paste.
    s.shown.dialogs.answer(first);
    Key(s.f, Qt::Key_V);
    QCOMPARE(s.shown.dialogs.proposedNames.mid(dialogs), QStringList{first});
    // Whatever the source format, the dialog offers only PNG and the file is written as PNG, as
    // the reader confirms even for the JPEG row.
    QCOMPARE(s.shown.dialogs.filters.last(), QStringLiteral("*.png|*.png"));
    QCOMPARE(QImageReader(first).format(), QByteArray("png"));
    QCOMPARE(QImage(first).size(), QSize(12, 8));
    QCOMPARE(s.f.layout().images().size(), std::size_t(3));
    const PlacedImage& pasted = *s.f.layout().images().back();
    QCOMPARE(QString::fromStdString(pasted.Hint()), U(u8"粘贴1"));
    QCOMPARE(QSize(pasted.Width(), pasted.Height()), QSize(12, 8));
    QCOMPARE(s.f.layout().selectedImage(), &pasted);
    QCOMPARE(s.f.history()->index(), steps + 1);
    QVERIFY(s.shown.dialogs.messages.isEmpty());

    // The next paste offers the next free name; a name without .png gets it.
    offer();
    s.shown.dialogs.answer(s.dir.filePath(QStringLiteral("door")));
    Key(s.f, Qt::Key_V);
    // The first name is taken now, so the proposal moves on to the next number; the answer without
    // an extension is saved as door.png and names the picture door.
    QCOMPARE(s.shown.dialogs.proposedNames.last(), s.dir.filePath(U(u8"粘贴2.png")));
    QVERIFY(QFileInfo::exists(s.dir.filePath(QStringLiteral("door.png"))));
    QCOMPARE(QString::fromStdString(s.f.layout().images().back()->Hint()), QStringLiteral("door"));
    s.f.undoTriggered();
    s.f.undoTriggered();
    // Two undos take back both pastes, one step each.
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
}

void ClipboardTest::aCancelledSavePastesNothing() {
    CopySession s;
    QImage blue(5, 5, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(blue);
    const int steps = s.f.history()->index();
    const qsizetype dialogs = s.shown.dialogs.proposedNames.size();
    s.shown.dialogs.answer(std::nullopt);
    Key(s.f, Qt::Key_V);
    // The dialog was shown once, and cancelling it leaves the pictures, the history and the folder
    // as they were.
    QCOMPARE(s.shown.dialogs.proposedNames.size(), dialogs + 1);
    QCOMPARE(s.f.layout().images().size(), std::size_t(2));
    QCOMPARE(s.f.history()->index(), steps);
    QVERIFY(!QFileInfo::exists(s.dir.filePath(U(u8"粘贴1.png"))));
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"

// Placing pictures beyond the position panel: several imports at once, files dropped on the
// window, and exact moves from the keyboard.
#include "Main.h"

#include "captions.h"
#include "qt_text.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// Keeps only local file URLs and drops the rest silently. Returns an empty list for null data or
// data without URLs, and callers take empty as a refusal.
QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

// The outputs write positions as Java short values.
int ClampToShort(int value) {
    // Pins values to the short range; for example, a drop far beyond the range lands at
    // kMaxPosition instead.
    return std::clamp(value, LayoutState::kMinPosition, LayoutState::kMaxPosition);
}

// A single file gets a generic text that the caller replaces with the picture's name. More files
// show their count; for example, 3 files give "导入 3 个图片".
QString ImportStepText(qsizetype files) {
    return files == 1 ? U(u8"导入图片") : U(u8"导入 ") + QString::number(files) + U(u8" 个图片");
}

// Line edits, plain text boxes and spin boxes are the controls that keep Ctrl+arrows for
// themselves.
bool IsTextBox(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

// Ctrl+arrow moves the selected picture by 1 pixel, Ctrl+Shift+arrow by 10; a text box keeps
// them for its own cursor.
class NudgeKeys : public QObject {
public:
    explicit NudgeKeys(TForm1* form) : QObject(form), form_(form) {}

protected:
    // Returning false lets the event reach its target as usual; returning true consumes the key.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Strips the keypad flag so that the arrows on the numeric keypad count the same as the
        // others.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Only exactly Ctrl or Ctrl+Shift qualify; adding Alt or Meta lets the key through.
        if (modifiers != Qt::ControlModifier &&
            modifiers != (Qt::ControlModifier | Qt::ShiftModifier))
            return false;
        int dx = 0;
        int dy = 0;
        switch (key->key()) {
        case Qt::Key_Left:
            dx = -1;
            break;
        case Qt::Key_Right:
            dx = 1;
            break;
        case Qt::Key_Up:
            dy = -1;
            break;
        case Qt::Key_Down:
            dy = 1;
            break;
        default:
            return false;
        }
        // Installed on the whole application, the filter sees events for every object. Only
        // widgets inside this form's own window, with no text box focused, are handled.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != form_ || IsTextBox(QApplication::focusWidget()))
            return false;
        // For example, Ctrl+Shift+Left gives dx -10 and dy 0.
        const int step = modifiers & Qt::ShiftModifier ? 10 : 1;
        form_->nudgeSelected(dx * step, dy * step);
        return true;
    }

private:
    TForm1* form_;
};

} // namespace

void TForm1::createPlacement() {
    QAction* importMany = new QAction(U(u8"导入图片…"), this);
    importMany->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(importMany, &QAction::triggered, this, &TForm1::importPicturesTriggered);
    // Depends on createMenus having filled the menu first. Entry 4 is the recent menu's action, so
    // the import lands after 布局另存为. The separator then goes before the recent menu, which is entry
    // 5 after the insertion.
    fileMenu->insertAction(fileMenu->actions().at(4), importMany);
    fileMenu->insertSeparator(fileMenu->actions().at(5));
    importPicturesAction = importMany;
    ImportDialog.Filter = U(u8"所有图片|*.png *.jpg *.jpeg *.gif *.bmp *.ico *.wmf *.emf|"
                            u8"*.png|*.png|*.jpg|*.jpg|*.gif|*.gif|*.bmp|*.bmp");
    setAcceptDrops(true);

    // Seen before the focused control, so that a slider does not take the keys as its own.
    qApp->installEventFilter(new NudgeKeys(this));
}

// All chosen files become one step. The QPointer check ends the loop if the window was destroyed
// while importFile ran.
void TForm1::importPicturesTriggered() {
    if (!ImportDialog.Execute(this))
        return;
    const QStringList files = ImportDialog.FileNames;
    const QPointer<TForm1> alive(this);
    const StepScope step(this, ImportStepText(files.size()));
    for (const QString& file : files) {
        const PlacedImage* image = importFile(file);
        if (!alive)
            return;
        // A lone import names its picture in the undo text.
        if (image && files.size() == 1)
            renameStep(U(u8"导入 ") + StepSubject(*image));
    }
}

// Accepts only drags that carry at least one local file.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// The move must be accepted too, or the drop is refused once the pointer moves.
void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop point is in window coordinates and is mapped into content_, so the picture's
    // top-left lands where it was dropped.
    const QPoint at = content_->mapFrom(this, event->position().toPoint());
    // After the drop has ended: the program the files came from need not wait for the reads
    // and their messages.
    QTimer::singleShot(0, this, [this, files, at] { dropFiles(files, at); });
}

// Every file read is placed at the same point, and the last one read ends up selected. The whole
// drop is one step.
void TForm1::dropFiles(const QStringList& files, QPoint at) {
    const QPointer<TForm1> alive(this);
    const StepScope step(this, ImportStepText(files.size()));
    for (const QString& file : files) {
        PlacedImage* image = importFile(file);
        if (!alive)
            return;
        if (!image)
            continue;
        layout_.moveImage(*image, ClampToShort(at.x()), ClampToShort(at.y()));
        selectWithoutMoving(*image);
        if (files.size() == 1)
            renameStep(U(u8"导入 ") + StepSubject(*image));
    }
}

// StepRun::Nudge with the picture's id lets back-to-back nudges of one picture follow each other,
// so they merge into one step. Does nothing when no picture is selected.
void TForm1::nudgeSelected(int dx, int dy) {
    PlacedImage* selected = layout_.selectedImage();
    if (!selected)
        return;
    const StepScope step(this, U(u8"移动 ") + StepSubject(*selected), StepRun::Nudge,
                         selected->Id());
    // Clamped, so nudging at the edge of the range leaves the position where it is.
    layout_.moveImage(*selected, ClampToShort(selected->Left() + dx),
                      ClampToShort(selected->Top() + dy));
    selectWithoutMoving(*selected);
}

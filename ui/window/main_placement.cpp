// Placing pictures beyond the position panel: several imports at once, files dropped on the
// window, and exact moves from the keyboard.
#include "Main.h"

#include "captions.h"
#include "dialog_title.h"
#include "message_box.h"
#include "qt_text.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

QString ImportStepText(qsizetype files) {
    return files == 1 ? QCoreApplication::translate("TForm1", "导入图片")
                      : QCoreApplication::translate("TForm1", "导入 %1 个图片").arg(files);
}

} // namespace

void TForm1::importPicturesTriggered() {
    if (!ImportDialog.Execute(this))
        return;
    const QStringList files = ImportDialog.FileNames;
    const QPointer<TForm1> alive(this);
    QStringList unreadable;
    bool full = false;
    {
        const StepScope step(document_, ImportStepText(files.size()));
        for (const QString& file : files) {
            if ((full = layoutFull()))
                break;
            const PlacedImage* image = importFile(file, &unreadable);
            if (!alive)
                return;
            if (image && files.size() == 1)
                document_->renameStep(tr("导入 %1").arg(StepSubject(*image)));
        }
    }
    // One message for the whole import, naming each file.
    showUnreadable(unreadable);
    if (full)
        showLayoutFull();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    // A target shown takes no new pictures: they are the design screen's.
    if (shownTarget().isEmpty() && !LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (shownTarget().isEmpty() && !LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    const QPoint at = content_->mapFrom(this, event->position().toPoint());
    // After the drop has ended: the program the files came from need not wait for the reads
    // and their messages.
    QTimer::singleShot(0, this, [this, files, at] {
        const DialogTitle title(tr("导入拖放的图片"));
        dropFiles(files, at);
    });
}

void TForm1::dropFiles(const QStringList& files, QPoint at) {
    const QPointer<TForm1> alive(this);
    QStringList unreadable;
    bool full = false;
    {
        const StepScope step(document_, ImportStepText(files.size()));
        for (const QString& file : files) {
            if ((full = layoutFull()))
                break;
            PlacedImage* image = importFile(file, &unreadable);
            if (!alive)
                return;
            if (!image)
                continue;
            document_->layout().moveImage(*image, LayoutState::ClampPosition(at.x()),
                                          LayoutState::ClampPosition(at.y()));
            selectWithoutMoving(*image);
            if (files.size() == 1)
                document_->renameStep(tr("导入 %1").arg(StepSubject(*image)));
        }
    }
    showUnreadable(unreadable);
    if (full)
        showLayoutFull();
}

void TForm1::nudgeSelected(int dx, int dy) {
    PlacedImage* selected = document_->layout().selectedImage();
    // A locked picture stays where it is; several move together or not at all.
    if (!selected || (selected->Locked() && layout().selection().size() == 1))
        return;
    if (layout().selection().size() > 1) {
        if (const QString why = document_->moveSelection(dx, dy); !why.isEmpty())
            ShowMessage(this, why);
        return;
    }
    const StepScope step(document_, tr("移动 %1").arg(StepSubject(*selected)), StepRun::Nudge,
                         selected->Id());
    document_->layout().moveImage(*selected, LayoutState::ClampPosition(selected->Left() + dx),
                                  LayoutState::ClampPosition(selected->Top() + dy));
    selectWithoutMoving(*selected);
}

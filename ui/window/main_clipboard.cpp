// Copy, cut, paste and duplicate through the system clipboard. The selected pictures go there
// under the designer's own MIME type, with a PNG of them as drawn for other programs; a picture
// that another program put there is saved as a PNG file of the project and imported.
#include "Main.h"

#include "message_box.h"
#include "picture_clipboard.h"
#include "qt_text.h"
#include "save_names.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>

namespace {

// The image of another program, in the first of the kinds Qt reads that the clipboard holds.
QImage ForeignImage(const QMimeData& data) {
    if (data.hasImage())
        return qvariant_cast<QImage>(data.imageData());
    for (const QString& format : data.formats()) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        QByteArray bytes = data.data(format);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, format.mid(6).toLatin1());
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return {};
}

} // namespace

QString TForm1::pasteFolder() const {
    if (!projectPath().isEmpty())
        return QFileInfo(projectPath()).absolutePath();
    for (const QString& chosen :
         {PasteDialog.FileName, ImportDialog.FileName, OpenDialog1.FileName})
        if (!chosen.isEmpty() && QFileInfo(chosen).isAbsolute())
            return QFileInfo(chosen).absolutePath();
    return QDir::homePath();
}

std::optional<ShownPicture> TForm1::sharedPicture(const QString& path) const {
    if (std::optional<ShownPicture> own = project_->pictureOfFile(path))
        return own;
    // Another window of the program may show the file: a paste from it decodes nothing.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* other = qobject_cast<TForm1*>(window); other && other != this)
            if (std::optional<ShownPicture> theirs = other->project()->pictureOfFile(path))
                return theirs;
    return std::nullopt;
}

void TForm1::copySelected() {
    if (std::unique_ptr<QMimeData> data = CopySelection(*document_))
        QGuiApplication::clipboard()->setMimeData(data.release());
}

void TForm1::cutSelected() {
    if (layout().selection().empty() || targetView_)
        return;
    copySelected();
    const StepScope step(document_, tr("剪切"));
    btn_removeImgClick();
}

void TForm1::showPasted(const PasteOutcome& outcome) {
    if (!outcome.error.isEmpty())
        ShowMessage(this, outcome.error);
    else if (!outcome.pasted.empty())
        selectWithoutMoving(*outcome.pasted.back());
}

void TForm1::duplicateSelected() {
    if (layout().selection().empty() || targetView_)
        return;
    showPasted(DuplicateSelection(*document_,
                                  [this](const QString& path) { return sharedPicture(path); }));
}

void TForm1::pasteTriggered() {
    if (targetView_)
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    if (HoldsPictures(*data)) {
        showPasted(PastePictures(*document_, *data,
                                 [this](const QString& path) { return sharedPicture(path); }));
        return;
    }
    const QImage image = ForeignImage(*data);
    if (!image.isNull())
        pasteImage(image);
}

void TForm1::pasteImage(const QImage& image) {
    if (layoutFull()) {
        showLayoutFull();
        return;
    }
    PasteDialog.Filter = QStringLiteral("*.png|*.png");
    PasteDialog.FilterIndex = 1;
    PasteDialog.FileName = NextPastedImagePath(pasteFolder());
    if (!PasteDialog.Execute(this) || PasteDialog.FileName.isEmpty())
        return;
    PasteDialog.FileName = ToQString(WithRequiredExtension(ToUtf8(PasteDialog.FileName), ".png"));
    if (const QString why = PasteForeignImage(*document_, image, PasteDialog.FileName);
        !why.isEmpty()) {
        ShowMessage(this, why, MessageIcon::Error);
        return;
    }
    if (PlacedImage* pasted = layout().selectedImage())
        selectWithoutMoving(*pasted);
}

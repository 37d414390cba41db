// Picture import.
#include "Main.h"

#include "captions.h"
#include "message_box.h"
#include "picture_reads.h"
#include "qt_text.h"
#include "read_progress.h"

#include <QPointer>
#include <QPushButton>
#include <exception>
#include <optional>

// One undo step holds the whole import under a general name; only when importFile returns a
// picture is the step renamed after it, so a refused file leaves the general name.
void TForm1::Button5Click() {
    if (!OpenDialog1.Execute(this) || OpenDialog1.FileName.isEmpty())
        return;
    const StepScope step(document_, tr("导入图片"));
    if (const PlacedImage* image = importFile(OpenDialog1.FileName))
        document_->renameStep(tr("导入 %1").arg(StepSubject(*image)));
}

// The layout counts as full once it holds kMaxPictures pictures or more, so importing stops at
// exactly the limit.
bool TForm1::layoutFull() const {
    return layout().images().size() >= std::size_t(LayoutState::kMaxPictures);
}

void TForm1::showLayoutFull() {
    ShowMessage(this, tr("布局已有 %1 张图片，达到每个布局的上限，不能再导入图片。")
                          .arg(LayoutState::kMaxPictures));
}

// With unreadable given, a refused file is only added to that list and a full layout shows no
// message, so a caller importing many files can report them once; without it, each problem is
// shown here. A full layout, an exception or a window closed during the read all return nullptr.
PlacedImage* TForm1::importFile(const QString& path, QStringList* unreadable) {
    if (layoutFull()) {
        if (!unreadable)
            showLayoutFull();
        return nullptr;
    }
    // The read keeps the window painting, so the window may be gone when it returns; alive is
    // checked before anything else is used.
    const QPointer<TForm1> alive(this);
    const auto refused = [&] {
        if (unreadable)
            *unreadable << path;
        else
            ShowMessage(this, tr("不可识别的图片"));
    };
    try {
        // A file the layout shows already, unchanged, is not read again: its pixels are shared.
        std::optional<ShownPicture> shared = project_->pictureOfFile(path);
        // The window goes on painting while the file is read; a cancelled read failed.
        ShownPicture picture = shared ? std::move(*shared) : ReadPictureWithProgress(this, path);
        if (!alive)
            return nullptr;
        // A failed read still imports a picture: out of memory gets its own message, any other
        // failure goes through refused, and an empty ShownPicture takes the place of the pixels.
        if (!picture.ok) {
            if (picture.failure == PictureFailure::OutOfMemory)
                ShowMessage(this, tr("内存不足，无法解码图片：\n%1").arg(path));
            else
                refused();
            picture = ShownPicture{};
        } else if (!shared && document_->passesDecodedCap(picture)) {
            ShowMessage(this, tr("%1，以 0×0 的占位图导入：\n%2").arg(DecodedCapPassed(), path));
            picture = ShownPicture{};
        }
        // Above every earlier picture and below every windowed control.
        PlacedImage& image = document_->importPicture(path, std::move(picture));
        ShowPositionLabels();
        RefreshSelectionInfo();
        return &image;
    } catch (const std::exception&) {
        // Any std::exception from the lookup, the read or the import counts as a refused file, and
        // nothing is returned.
        refused();
    }
    return nullptr;
}

// An empty list shows nothing; otherwise one message lists every path on its own line.
void TForm1::showUnreadable(const QStringList& files) {
    if (!files.isEmpty())
        ShowMessage(this, tr("不可识别的图片：\n%1").arg(files.join(QLatin1Char('\n'))));
}

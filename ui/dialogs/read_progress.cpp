#include "read_progress.h"

#include "dialog_title.h"

#include "input_hold.h"
#include "picture_reads.h"
#include "qt_text.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace {
// A read that is done by then passes without a dialog flashing up.
constexpr int kPatienceMs = 500;
} // namespace

std::optional<std::vector<ShownPicture>>
ReadPicturesWithProgress(QWidget* window, const QStringList& paths, const QString& caption) {
    QEventLoop loop; // outlives reads, which stops waking it when it goes
    PictureReads reads(paths);
    QProgressDialog* shown = nullptr;
    reads.notify(&loop, [&] {
        if (shown && reads.count() > 1)
            shown->setValue(reads.finished());
        if (reads.finished() == reads.count())
            loop.quit();
    });
    InputHold hold;
    QTimer patience;
    patience.setSingleShot(true);
    patience.setTimerType(Qt::PreciseTimer);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    patience.start(kPatienceMs);
    if (reads.finished() < reads.count())
        loop.exec(); // ends early too when the application quits

    bool cancelled = false;
    if (reads.finished() < reads.count() && !patience.isActive()) {
        // One file has no count to show: the bar only says that it goes on.
        const int maximum = reads.count() > 1 ? reads.count() : 0;
        QProgressDialog dialog(caption, U(u8"取消"), 0, maximum, window);
        dialog.setWindowTitle(DialogTitle::current());
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoReset(false);
        if (maximum > 0)
            dialog.setValue(reads.finished());
        QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
            cancelled = true;
            loop.quit();
        });
        hold.allow(&dialog);
        dialog.show();
        shown = &dialog;
        if (reads.finished() < reads.count())
            loop.exec();
        shown = nullptr;
    }
    // Given up: the reads drop what they read when they are destroyed.
    if (cancelled || reads.finished() < reads.count())
        return std::nullopt;
    return reads.take();
}

ShownPicture ReadPictureWithProgress(QWidget* window, const QString& path) {
    std::optional<std::vector<ShownPicture>> read =
        ReadPicturesWithProgress(window, {path}, U(u8"正在导入图片…"));
    if (!read || read->empty())
        return {};
    return std::move(read->front());
}

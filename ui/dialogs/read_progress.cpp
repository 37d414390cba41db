#include "read_progress.h"

#include "picture_reads.h"
#include "progress_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>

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
    // One file has no count to show: the bar only says that it goes on.
    const bool finished = WaitWithProgress(
        window, caption, reads.count() > 1 ? reads.count() : 0, loop,
        [&] { return reads.finished() == reads.count(); }, [&] { return reads.finished(); },
        &shown);
    // Given up: the reads drop what they read when they are destroyed.
    if (!finished)
        return std::nullopt;
    return reads.take();
}

ShownPicture ReadPictureWithProgress(QWidget* window, const QString& path) {
    std::optional<std::vector<ShownPicture>> read = ReadPicturesWithProgress(
        window, {path}, QCoreApplication::translate("ReadProgress", "正在导入图片…"));
    if (!read || read->empty())
        return {};
    return std::move(read->front());
}

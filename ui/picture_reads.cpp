/*
 * Reads a list of picture files on thread-pool workers and hands back the decoded results in path
 * order. PictureReads and every worker task share one State through a shared_ptr. Workers claim
 * path indexes under its mutex, decode without the lock, then store each result in its slot, count
 * it and signal both the condition variable and the receiver. Dropping PictureReads only marks the
 * State abandoned, and each worker stops at its next lock. ReadPicturesWithProgress waits in a
 * local event loop and shows a modal progress dialog only if reading outlasts kPatienceMs.
 */
#include "picture_reads.h"

#include "captions.h"
#include "import_job.h"
#include "input_hold.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <condition_variable>
#include <exception>
#include <malloc.h>
#include <mutex>

namespace {
// Milliseconds the event loop waits before the progress dialog is shown.
constexpr int kPatienceMs = 500;
} // namespace

// The mutex guards next, finished, pictures, abandoned, receiver and wake, since the owner and
// every worker touch them.
struct PictureReads::State {
    QStringList paths;
    std::mutex mutex;
    std::condition_variable done;
    std::vector<ShownPicture> pictures;
    // next is the next path index to claim, and finished counts stored results. With 3 paths and 2
    // workers, one worker takes 0, the other takes 1, and whichever ends first takes 2.
    int next = 0;
    int finished = 0;
    bool abandoned = false;
    QPointer<QObject> receiver;
    std::function<void()> wake;

    void work() {
        for (;;) {
            int index;
            {
                const std::lock_guard lock(mutex);
                if (abandoned || next >= paths.size())
                    return;
                index = next++;
            }
            ShownPicture picture;
            try {
                // A decode that throws still fills its slot with an empty ShownPicture and counts
                // as finished, so wait() and the progress loop still reach the total.
                picture = PreparePicture(LoadPicture(paths.at(index)));
            } catch (const std::exception&) {
                picture = ShownPicture{};
            }
            const std::lock_guard lock(mutex);
            if (abandoned)
                return; // freed here, off the window's thread
            // Results are stored by index, so take() returns them in path order whatever order the
            // workers finish in.
            pictures[static_cast<std::size_t>(index)] = std::move(picture);
            ++finished;
            done.notify_all();
            // The QPointer is null once the receiver is destroyed or cleared by the destructor, so
            // no wake is posted to a receiver that is gone.
            if (receiver)
                QMetaObject::invokeMethod(receiver, wake, Qt::QueuedConnection);
        }
    }
};

PictureReads::PictureReads(const QStringList& paths) : state_(std::make_shared<State>()) {
    state_->paths = paths;
    state_->pictures.resize(static_cast<std::size_t>(paths.size()));
    // One worker per core, but no more than there are paths. For example, 8 cores and 3 paths give
    // 3 workers, and 0 paths give none.
    const int workers = std::min<int>(std::max(1, QThread::idealThreadCount()), paths.size());
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int i = 0; i < workers; ++i) {
        // Threads of their own, so that reads given up elsewhere never hold these up.
        pool->reserveThread();
        // Each task holds its own copy of the shared_ptr, so the State outlives PictureReads until
        // the last worker returns. malloc_trim then gives freed heap memory back to the system.
        pool->startOnReservedThread([state = state_] {
            state->work();
            malloc_trim(0);
        });
    }
}

// The destructor does not wait for the workers. No further wakes are posted, and results still
// being decoded are dropped by their workers.
PictureReads::~PictureReads() {
    const std::lock_guard lock(state_->mutex);
    state_->abandoned = true;
    state_->receiver = nullptr;
}

int PictureReads::count() const {
    return static_cast<int>(state_->paths.size());
}

int PictureReads::finished() const {
    const std::lock_guard lock(state_->mutex);
    return state_->finished;
}

void PictureReads::wait() {
    std::unique_lock lock(state_->mutex);
    // The predicate is checked again after each notify_all from a worker.
    state_->done.wait(lock, [this] { return state_->finished == state_->paths.size(); });
}

void PictureReads::notify(QObject* receiver, std::function<void()> wake) {
    const std::lock_guard lock(state_->mutex);
    state_->receiver = receiver;
    state_->wake = std::move(wake);
}

std::vector<ShownPicture> PictureReads::take() {
    const std::lock_guard lock(state_->mutex);
    return std::move(state_->pictures);
}

std::optional<std::vector<ShownPicture>>
ReadPicturesWithProgress(QWidget* window, const QStringList& paths, const QString& caption) {
    QEventLoop loop; // outlives reads, which stops waking it when it goes
    PictureReads reads(paths);
    QProgressDialog* shown = nullptr;
    // Updates the dialog once it exists, and ends the loop when the last file is read.
    reads.notify(&loop, [&] {
        if (shown)
            shown->setValue(reads.finished());
        if (reads.finished() == reads.count())
            loop.quit();
    });
    InputHold hold;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    patience.start(kPatienceMs);
    if (reads.finished() < reads.count())
        loop.exec();

    bool cancelled = false;
    // The dialog appears only when reading is still going after the patience timer has run out.
    if (reads.finished() < reads.count() && !patience.isActive()) {
        QProgressDialog dialog(caption, U(u8"取消"), 0, reads.count(), window);
        dialog.setWindowTitle(QString());
        dialog.setWindowModality(Qt::ApplicationModal);
        // The dialog shows at once, and with auto-reset off it stays in place when the value
        // reaches the maximum.
        dialog.setMinimumDuration(0);
        dialog.setAutoReset(false);
        dialog.setValue(reads.finished());
        // Cancelling ends the loop early. The unfinished reads are then given up when reads is
        // destroyed.
        QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
            cancelled = true;
            loop.quit();
        });
        hold.allow(&dialog);
        dialog.show();
        shown = &dialog;
        if (reads.finished() < reads.count())
            loop.exec();
        // This is cleared before the dialog leaves scope, so a later wake never touches it.
        shown = nullptr;
    }
    if (cancelled || reads.finished() < reads.count())
        return std::nullopt;
    return reads.take();
}

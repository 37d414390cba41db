#include "picture_read_job.h"

#include "picture_memory.h"
#include "picture_reads.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <exception>
#include <mutex>

struct PictureReadJob::State {
    std::mutex mutex;
    // Cleared under the mutex before the receiver can go away, so the thread never wakes a
    // receiver that no longer exists.
    QObject* receiver = nullptr;
    std::function<void()> wake;
    bool finished = false;
    bool abandoned = false;
    ShownPicture picture;
};

PictureReadJob::PictureReadJob(const QString& path, QObject* receiver, std::function<void()> wake)
    : state_(std::make_shared<State>()) {
    state_->receiver = receiver;
    state_->wake = std::move(wake);
    PictureReader reader = CurrentPictureReader();
    // A thread of its own even when the pool is busy with reads that were given up on. The
    // pool is waited for when the application ends, so no read outlives what it uses.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->reserveThread();
    pool->startOnReservedThread([state = state_, reader = std::move(reader), path] {
        ShownPicture picture;
        try {
            picture = PreparePicture(reader(path));
        } catch (const std::exception&) {
            picture = ShownPicture{};
        }
        // What the read freed stays with this thread's heap, which no later window work
        // reuses: hand it back, so that a picture costs its pixels and little more.
        ReturnFreedMemory();
        const std::lock_guard lock(state->mutex);
        if (state->abandoned)
            return; // the picture is freed here, off the window's thread
        state->picture = std::move(picture);
        state->finished = true;
        if (state->receiver)
            QMetaObject::invokeMethod(state->receiver, state->wake, Qt::QueuedConnection);
    });
}

PictureReadJob::~PictureReadJob() {
    const std::lock_guard lock(state_->mutex);
    state_->receiver = nullptr;
    state_->abandoned = true;
}

bool PictureReadJob::finished() const {
    const std::lock_guard lock(state_->mutex);
    return state_->finished;
}

ShownPicture PictureReadJob::take() {
    const std::lock_guard lock(state_->mutex);
    return std::move(state_->picture);
}

#include "picture_reads.h"

#include "picture_memory.h"

#include "picture_read_job.h"
#include "qt_text.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace {
PictureReader& TestReader() {
    static PictureReader reader;
    return reader;
}
} // namespace

void SetPictureReaderForTesting(PictureReader reader) {
    TestReader() = std::move(reader);
}

PictureReader CurrentPictureReader() {
    return TestReader() ? TestReader() : PictureReader(LoadPicture);
}

struct PictureReads::State {
    QStringList paths;
    PictureReader reader;
    std::mutex mutex;
    std::condition_variable done;
    std::vector<ShownPicture> pictures;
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
                picture = PreparePicture(reader(paths.at(index)));
            } catch (const std::exception&) {
                picture = ShownPicture{};
            }
            const std::lock_guard lock(mutex);
            if (abandoned)
                return; // freed here, off the window's thread
            pictures[static_cast<std::size_t>(index)] = std::move(picture);
            ++finished;
            done.notify_all();
            if (receiver)
                QMetaObject::invokeMethod(receiver, wake, Qt::QueuedConnection);
        }
    }
};

PictureReads::PictureReads(const QStringList& paths) : state_(std::make_shared<State>()) {
    state_->paths = paths;
    state_->reader = CurrentPictureReader();
    state_->pictures.resize(static_cast<std::size_t>(paths.size()));
    const int workers = std::min<int>(std::max(1, QThread::idealThreadCount()), paths.size());
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int i = 0; i < workers; ++i) {
        // Threads of their own, so that reads given up elsewhere never hold these up.
        pool->reserveThread();
        pool->startOnReservedThread([state = state_] {
            state->work();
            ReturnFreedMemory();
        });
    }
}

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

#include "picture_reads.h"

#include "picture_memory.h"

#include "picture_read_job.h"
#include "qt_text.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>

namespace {
PictureReader& TestReader() {
    static PictureReader reader;
    return reader;
}
qint64 gDecodedLimit = 0;

ShownPicture OverLayoutTotal() {
    ShownPicture placeholder;
    placeholder.failure = PictureFailure::OverLayoutTotal;
    return placeholder;
}

} // namespace

qint64 LayoutDecodedLimit() {
    return gDecodedLimit > 0 ? gDecodedLimit : kLayoutDecodedLimitBytes;
}

void SetLayoutDecodedLimitForTesting(qint64 bytes) {
    gDecodedLimit = bytes;
}

void SetPictureReaderForTesting(PictureReader reader) {
    TestReader() = std::move(reader);
}

PictureReader CurrentPictureReader() {
    return TestReader() ? TestReader() : PictureReader(LoadPicture);
}

struct PictureReads::State {
    QStringList paths;           // one for each distinct file, in the order first asked for
    std::vector<int> distinctOf; // for each path asked for, its distinct file
    PictureReader reader;
    qint64 decodedLimit = kLayoutDecodedLimitBytes;
    std::mutex mutex;
    std::condition_variable done;
    std::vector<ShownPicture> pictures;
    std::vector<bool> isRead;
    // The files before settled are read and measured against the cap, in their order, so that
    // the same files pass it however the reads ran; pixels past it are given up at once.
    std::size_t settled = 0;
    qint64 settledBytes = 0;
    int next = 0;
    int finished = 0;
    bool abandoned = false;
    QPointer<QObject> receiver;
    std::function<void()> wake;

    void settle() {
        while (settled < pictures.size() && isRead[settled]) {
            ShownPicture& picture = pictures[settled++];
            if (settledBytes + picture.decodedBytes() > decodedLimit)
                picture = OverLayoutTotal();
            settledBytes += picture.decodedBytes();
        }
    }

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
            } catch (const std::bad_alloc&) {
                picture = ShownPicture{};
                picture.failure = PictureFailure::OutOfMemory;
            } catch (const std::exception&) {
                picture = ShownPicture{};
                picture.failure = PictureFailure::Unreadable;
            }
            const std::lock_guard lock(mutex);
            if (abandoned)
                return; // freed here, off the window's thread
            pictures[static_cast<std::size_t>(index)] = std::move(picture);
            isRead[static_cast<std::size_t>(index)] = true;
            settle();
            ++finished;
            done.notify_all();
            if (receiver)
                QMetaObject::invokeMethod(receiver, wake, Qt::QueuedConnection);
        }
    }
};

PictureReads::PictureReads(const QStringList& paths) : state_(std::make_shared<State>()) {
    // Each file is decoded once however many pictures show it; they share its pixels.
    QHash<QString, int> distinct;
    for (const QString& path : paths) {
        auto found = distinct.constFind(path);
        if (found == distinct.constEnd()) {
            found = distinct.insert(path, int(state_->paths.size()));
            state_->paths << path;
        }
        state_->distinctOf.push_back(found.value());
    }
    state_->reader = CurrentPictureReader();
    state_->decodedLimit = LayoutDecodedLimit();
    state_->pictures.resize(static_cast<std::size_t>(state_->paths.size()));
    state_->isRead.resize(state_->pictures.size());
    const int workers =
        std::min<int>(std::max(1, QThread::idealThreadCount()), state_->paths.size());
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
    std::vector<ShownPicture>& read = state_->pictures;
    std::vector<ShownPicture> pictures;
    pictures.reserve(state_->distinctOf.size());
    std::vector<int> left(read.size(), 0);
    for (const int file : state_->distinctOf)
        ++left[std::size_t(file)];
    for (const int file : state_->distinctOf) {
        ShownPicture& picture = read[std::size_t(file)];
        pictures.push_back(--left[std::size_t(file)] == 0 ? std::move(picture) : picture.copy());
    }
    read.clear();
    return pictures;
}

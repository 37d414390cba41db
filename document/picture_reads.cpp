#include "picture_reads.h"

#include "picture_memory.h"

#include "picture_read_job.h"
#include "qt_text.h"

#include <QCoreApplication>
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

QString DecodedCapPassed() {
    return QCoreApplication::translate("PictureReads", "图片解码后合计超过每个布局 %1 MB 的上限")
        .arg(QString::number(kLayoutDecodedLimitBytes >> 20));
}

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
    std::condition_variable room; // a read settled, or the reads were given up
    std::vector<ShownPicture> pictures;
    std::vector<int> shownBy; // how many of the paths asked for are each file
    std::vector<bool> isRead;
    // The files before settled are read and measured against the cap, in their order, so that
    // the same files pass it however the reads ran; pixels past it are given up at once.
    std::size_t settled = 0;
    qint64 settledBytes = 0;
    qint64 unsettledBytes = 0; // of the files read ahead of settled
    int next = 0;
    int finished = 0;
    bool abandoned = false;
    QPointer<QObject> receiver;
    std::function<void()> wake;

    // What a file's pictures hold: a still's pixels once, an animation's canvas for each
    // picture that shows it, since each runs on its own.
    qint64 heldBytes(std::size_t file, const ShownPicture& picture) const {
        return picture.decodedBytes() * (picture.animation ? shownBy[file] : 1);
    }
    qint64 heldBytes(std::size_t file) const { return heldBytes(file, pictures[file]); }

    void settle() {
        while (settled < pictures.size() && isRead[settled]) {
            const std::size_t file = settled++;
            unsettledBytes -= heldBytes(file);
            if (settledBytes + heldBytes(file) > decodedLimit)
                pictures[file] = OverLayoutTotal();
            settledBytes += heldBytes(file);
        }
        room.notify_all();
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
            std::unique_lock lock(mutex);
            // Pixels read ahead of a slow earlier file wait for it rather than pile up past
            // the cap; the earliest file never waits, so the reads go on.
            const std::size_t file = static_cast<std::size_t>(index);
            const qint64 bytes = heldBytes(file, picture);
            room.wait(lock, [&] {
                return abandoned || settled == file ||
                       settledBytes + unsettledBytes + bytes <= decodedLimit;
            });
            if (abandoned)
                return; // freed here, off the window's thread
            unsettledBytes += bytes;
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
    state_->shownBy.assign(std::size_t(state_->paths.size()), 0);
    for (const int file : state_->distinctOf)
        ++state_->shownBy[std::size_t(file)];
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
    state_->room.notify_all();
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
    // The last picture of each file takes it; the others share its pixels.
    std::vector<int>& left = state_->shownBy;
    for (const int file : state_->distinctOf) {
        ShownPicture& picture = read[std::size_t(file)];
        pictures.push_back(--left[std::size_t(file)] == 0 ? std::move(picture) : picture.copy());
    }
    read.clear();
    return pictures;
}

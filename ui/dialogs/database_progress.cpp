#include "database_progress.h"

#include "database_cache.h"
#include "progress_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <memory>

namespace {

QMutex readerMutex;
DeviceDatabaseReader& Reader() {
    static DeviceDatabaseReader reader;
    return reader;
}

// The remembered database is taken from its cache where that holds; an import the user asks
// for reads the files, for its report, and leaves the cache for the next start.
DeviceDatabaseReader CurrentReader(bool cached) {
    const QMutexLocker lock(&readerMutex);
    if (Reader())
        return Reader();
    if (cached)
        return [](const QString& folder, const std::atomic_bool* cancel) {
            return ImportDeviceDatabaseCached(folder, HandsetCacheFolder(), cancel);
        };
    return [](const QString& folder, const std::atomic_bool* cancel) {
        const QByteArray stamp = DatabaseStamp(folder);
        DeviceDatabase database = ImportDeviceDatabase(folder, cancel);
        WriteDatabaseCache(folder, HandsetCacheFolder(), stamp, database);
        return database;
    };
}

// What a read on the pool shares with the window's thread. The read keeps it alive past a
// cancel, and only the window's thread looks at what it was given to.
struct Read {
    std::atomic_bool cancel{false};
    QPointer<QObject> receiver;
    std::function<void(DeviceDatabase)> done;
};

void Start(const std::shared_ptr<Read>& read, const QString& folder, bool cached) {
    QThreadPool::globalInstance()->start([read, folder, reader = CurrentReader(cached)] {
        DeviceDatabase database = reader(folder, &read->cancel);
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [read, database = std::move(database)]() mutable {
                if (read->receiver && read->done)
                    read->done(std::move(database));
            },
            Qt::QueuedConnection);
    });
}

} // namespace

QString HandsetCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/midp-designer/handsets");
}

void SetDeviceDatabaseReaderForTesting(DeviceDatabaseReader reader) {
    const QMutexLocker lock(&readerMutex);
    Reader() = std::move(reader);
}

void ReadDeviceDatabaseLater(QObject* receiver, const QString& folder,
                             std::function<void(DeviceDatabase)> done) {
    auto read = std::make_shared<Read>();
    read->receiver = receiver;
    read->done = std::move(done);
    // A window that goes gives its read up, so that the pool is not kept busy past the exit.
    QObject::connect(receiver, &QObject::destroyed, [read] { read->cancel = true; });
    Start(read, folder, true);
}

std::optional<DeviceDatabase> ReadDeviceDatabaseWithProgress(QWidget* window,
                                                             const QString& folder) {
    QEventLoop loop;
    std::optional<DeviceDatabase> result;
    auto read = std::make_shared<Read>();
    read->receiver = &loop;
    read->done = [&result, &loop](DeviceDatabase database) {
        result = std::move(database);
        loop.quit();
    };
    Start(read, folder, false);
    const bool finished =
        WaitWithProgress(window, QCoreApplication::translate("DatabaseProgress", "正在读取机型库…"),
                         0, loop, [&result] { return result.has_value(); });
    // Given up: the read stops at its next look at the flag, and what it gives goes nowhere.
    read->done = nullptr;
    if (!finished || result->cancelled) {
        read->cancel = true;
        return std::nullopt;
    }
    return result;
}

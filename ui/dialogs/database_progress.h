#pragma once

#include "device_database.h"

#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QObject;
class QWidget;

// Reads the device database in folder on the application's pool while the window goes on
// painting. As for the picture reads, the user's input is dropped for the first half second; a
// longer read shows a modal progress dialog over window whose 取消 gives the read up. None when
// the user cancels.
std::optional<DeviceDatabase> ReadDeviceDatabaseWithProgress(QWidget* window,
                                                             const QString& folder);

// Reads it on the pool without a dialog, from its cache where that holds, and gives what was
// read to done on receiver's thread, unless receiver is gone by then; a receiver that goes gives
// the read up.
void ReadDeviceDatabaseLater(QObject* receiver, const QString& folder,
                             std::function<void(DeviceDatabase)> done);

// Where the handsets of the databases read are kept between starts.
QString HandsetCacheFolder();

// Test seam: while set, reads call the reader instead of ImportDeviceDatabase, on their threads.
using DeviceDatabaseReader =
    std::function<DeviceDatabase(const QString& folder, const std::atomic_bool* cancel)>;
void SetDeviceDatabaseReaderForTesting(DeviceDatabaseReader reader);

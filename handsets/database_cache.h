#pragma once

#include "device_database.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <optional>
#include <vector>

// The handsets that an import of a device database found, kept in a cache folder so that a
// later start takes them without parsing the XML again. A cache stands for the database's files
// as they were when it was written: their path, size, modification time and inode, checked
// before it is used. One that is stale, damaged or of another format is passed over and made
// again from a parse. The cache keeps the handsets only: the warnings were the import's to tell.

// What a database's files are now, for a cache to be compared with.
QByteArray DatabaseStamp(const QString& folder);

// The cache file of folder's database in cacheFolder.
QString DatabaseCachePath(const QString& folder, const QString& cacheFolder);

// The handsets of the cache, when it stands for the files as they are now.
std::optional<std::vector<Handset>> ReadDatabaseCache(const QString& folder,
                                                      const QString& cacheFolder);

// Keeps what an import found for the stamp taken before it read the files, unless the files
// changed meanwhile or within the last seconds, or the import failed. Whether it was written.
bool WriteDatabaseCache(const QString& folder, const QString& cacheFolder,
                        const QByteArray& stampBefore, const DeviceDatabase& database);

// The database from its cache where that holds, else imported and cached for the next time.
DeviceDatabase ImportDeviceDatabaseCached(const QString& folder, const QString& cacheFolder,
                                          const std::atomic_bool* cancel = nullptr);

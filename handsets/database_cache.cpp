/*
 * Keeps the handsets of an import in a cache file and gives them back only while the database's
 * files still match what was read. The cache path comes from a SHA-256 of the folder's absolute
 * path. The file holds a magic number, a stamp of the files' stat data, a SHA-256 of the payload
 * and the payload, all written by QDataStream at one fixed version. Payload and Handsets write and
 * read the handset fields in the same order, so a change to one must be made in the other.
 * ImportDeviceDatabaseCached takes the stamp before parsing and hands it to WriteDatabaseCache,
 * which writes nothing if the stamp moved during the parse.
 */
#include "database_cache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <ctime>
#include <sys/stat.h>

namespace {

// "MIDPHSC" and the format's number: a cache of another format is passed over.
constexpr quint64 kMagic = 0x4d49445048534301;
// A cache larger than this is no cache of ours: a database of a million devices takes less.
constexpr qint64 kMaxCacheBytes = qint64(1) << 30;

// ImportDeviceDatabase reads the same three names. The stamp and the settle check look at these
// files only.
constexpr const char* kFiles[] = {"devices.xml", "groups.xml", "vendors.xml"};

// Absolute and cleaned, so "db", "./db" and "db/" give one stamp and one cache path; symlinks are
// not resolved, so a link to the folder gets a cache of its own.
QString Absolute(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// The flag and both dimensions are always written (zeros when unknown), so each size takes the
// same 9 bytes whether it is known or not.
void WriteSize(QDataStream& out, const std::optional<PixelSize>& size) {
    out << bool(size) << qint32(size ? size->width : 0) << qint32(size ? size->height : 0);
}

// When the flag is false, size keeps its current value, which is empty in a freshly made Handset.
void ReadSize(QDataStream& in, std::optional<PixelSize>& size) {
    bool known = false;
    qint32 width = 0;
    qint32 height = 0;
    in >> known >> width >> height;
    if (known)
        size = PixelSize{width, height};
}

void WriteBytes(QDataStream& out, const std::optional<std::uint64_t>& bytes) {
    out << bool(bytes) << quint64(bytes.value_or(0));
}

void ReadBytes(QDataStream& in, std::optional<std::uint64_t>& bytes) {
    bool known = false;
    quint64 value = 0;
    in >> known >> value;
    if (known)
        bytes = value;
}

// fromRawData wraps the string's bytes without copying. QDataStream writes the array as a length
// followed by the bytes.
void WriteText(QDataStream& out, const std::string& text) {
    out << QByteArray::fromRawData(text.data(), qsizetype(text.size()));
}

std::string ReadText(QDataStream& in) {
    QByteArray text;
    in >> text;
    return text.toStdString();
}

QByteArray Payload(const std::vector<Handset>& handsets) {
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << quint64(handsets.size());
    for (const Handset& handset : handsets) {
        WriteText(out, handset.id);
        out << quint64(handset.aliases.size());
        for (const std::string& alias : handset.aliases)
            WriteText(out, alias);
        WriteSize(out, handset.screen);
        WriteSize(out, handset.canvas);
        WriteSize(out, handset.fullCanvas);
        WriteBytes(out, handset.jarBytes);
        WriteBytes(out, handset.heapBytes);
        out << handset.fromVariables.screen << handset.fromVariables.canvas
            << handset.fromVariables.fullCanvas;
    }
    return payload;
}

// Any stream error, count beyond the payload, or trailing byte yields nullopt instead of a partial
// list.
std::optional<std::vector<Handset>> Handsets(const QByteArray& payload) {
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_4);
    quint64 count = 0;
    in >> count;
    // Each handset takes more than a byte: a count past the bytes is damage.
    if (count > quint64(payload.size()))
        return std::nullopt;
    std::vector<Handset> handsets;
    handsets.reserve(std::size_t(count));
    // The loop stops at the first stream error; the check after the loop then rejects the payload.
    for (quint64 h = 0; h < count && in.status() == QDataStream::Ok; ++h) {
        Handset handset;
        handset.id = ReadText(in);
        quint64 aliases = 0;
        in >> aliases;
        // Same bound as the handset count, so a damaged alias count cannot drive a huge loop.
        if (aliases > quint64(payload.size()))
            return std::nullopt;
        for (quint64 a = 0; a < aliases && in.status() == QDataStream::Ok; ++a)
            handset.aliases.push_back(ReadText(in));
        ReadSize(in, handset.screen);
        ReadSize(in, handset.canvas);
        ReadSize(in, handset.fullCanvas);
        ReadBytes(in, handset.jarBytes);
        ReadBytes(in, handset.heapBytes);
        in >> handset.fromVariables.screen >> handset.fromVariables.canvas >>
            handset.fromVariables.fullCanvas;
        handsets.push_back(std::move(handset));
    }
    // atEnd makes extra bytes after the last handset count as damage, as does a short read.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return handsets;
}

// A file changed within the last seconds could change again within the same tick of the file
// system's clock, and keep its stamp: its cache waits for a later read.
bool ChangedJustNow(const QString& folder) {
    // Example: a file modified at second 100 still counts as new when now is 102 (100+2 >= 102),
    // and no longer at 103.
    constexpr qint64 kSettleSeconds = 2;
    const qint64 now = qint64(::time(nullptr));
    for (const char* name : kFiles) {
        struct stat file {};
        const QByteArray path =
            QFile::encodeName(Absolute(folder) + QLatin1Char('/') + QLatin1String(name));
        // A file that stat cannot find never counts as recent.
        if (::stat(path.constData(), &file) == 0 &&
            qint64(file.st_mtim.tv_sec) + kSettleSeconds >= now)
            return true;
    }
    return false;
}

QByteArray Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

// The stamp holds the absolute path and, for each file, a presence flag then its device, inode,
// size, and mtime and ctime in nanoseconds. A missing vendors.xml is recorded as false, so if it
// appears later the stamp changes. File contents are not hashed.
QByteArray DatabaseStamp(const QString& folder) {
    QByteArray stamp;
    QDataStream out(&stamp, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    const QString absolute = Absolute(folder);
    out << absolute;
    for (const char* name : kFiles) {
        struct stat file {};
        const QByteArray path =
            QFile::encodeName(absolute + QLatin1Char('/') + QLatin1String(name));
        if (::stat(path.constData(), &file) != 0) {
            out << false;
            continue;
        }
        out << true << quint64(file.st_dev) << quint64(file.st_ino) << qint64(file.st_size)
            << qint64(file.st_mtim.tv_sec) << qint64(file.st_mtim.tv_nsec)
            << qint64(file.st_ctim.tv_sec) << qint64(file.st_ctim.tv_nsec);
    }
    return stamp;
}

QString DatabaseCachePath(const QString& folder, const QString& cacheFolder) {
    // The first 32 hex digits, which are 128 bits of the digest, name the cache file.
    const QByteArray key =
        QCryptographicHash::hash(Absolute(folder).toUtf8(), QCryptographicHash::Sha256).toHex();
    return cacheFolder + QLatin1Char('/') + QString::fromLatin1(key.left(32)) +
           QStringLiteral(".handsets");
}

std::optional<std::vector<Handset>> ReadDatabaseCache(const QString& folder,
                                                      const QString& cacheFolder) {
    QFile file(DatabaseCachePath(folder, cacheFolder));
    // The size cap is checked before anything is read, so an oversized file is never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxCacheBytes)
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint64 magic = 0;
    QByteArray stamp;
    QByteArray digest;
    QByteArray payload;
    in >> magic;
    // The magic is checked first, so a file in another format is not parsed any further.
    if (magic != kMagic)
        return std::nullopt;
    in >> stamp >> digest >> payload;
    // The stamp is compared with the files as they are now. The digest rejects a payload whose
    // bytes changed after it was written.
    if (in.status() != QDataStream::Ok || !in.atEnd() || stamp != DatabaseStamp(folder) ||
        digest != Digest(payload))
        return std::nullopt;
    return Handsets(payload);
}

bool WriteDatabaseCache(const QString& folder, const QString& cacheFolder,
                        const QByteArray& stampBefore, const DeviceDatabase& database) {
    // The stamp must still equal the one taken before the import. Otherwise the files changed
    // during the parse and the result may not match either state.
    if (!database.error.isEmpty() || database.cancelled || stampBefore != DatabaseStamp(folder) ||
        ChangedJustNow(folder))
        return false;
    if (!QDir().mkpath(cacheFolder))
        return false;
    const QByteArray payload = Payload(database.handsets);
    QSaveFile file(DatabaseCachePath(folder, cacheFolder));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    // stampBefore is stored, not a fresh stamp, so the cache describes the files that were
    // actually parsed.
    out << kMagic << stampBefore << Digest(payload) << payload;
    // commit is only reached when the stream is Ok; otherwise QSaveFile drops its temporary file
    // and leaves any old cache in place.
    return out.status() == QDataStream::Ok && file.commit();
}

DeviceDatabase ImportDeviceDatabaseCached(const QString& folder, const QString& cacheFolder,
                                          const std::atomic_bool* cancel) {
    // A cache hit returns no warnings, because only the handsets are stored.
    if (std::optional<std::vector<Handset>> cached = ReadDatabaseCache(folder, cacheFolder)) {
        DeviceDatabase database;
        database.handsets = std::move(*cached);
        return database;
    }
    const QByteArray stamp = DatabaseStamp(folder);
    DeviceDatabase database = ImportDeviceDatabase(folder, cancel);
    // The result is ignored: a cache that was not written only means the next start parses again.
    WriteDatabaseCache(folder, cacheFolder, stamp, database);
    return database;
}

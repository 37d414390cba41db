/*
 * Tests a cache of handsets read from a device database folder. A cached import must give the same
 * handsets as a plain ImportDeviceDatabase, and the cache file it writes must be what
 * ReadDatabaseCache returns. That cache must then be refused once a database file is changed,
 * added or removed, or once its own bytes are damaged. The fixture writes devices.xml and
 * groups.xml with past modification times into one temporary folder and keeps caches in another.
 * The last test covers reads that must leave no cache. These are a stamp taken before files
 * changed, a file touched just now, and a failed parse.
 */
#include "database_cache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A database of every kind of value a handset holds: aliases, each size, limits, a size known
// only by its variables, and a parent.
const char* const kDevices = R"(<devices>
  <device><identifier>Acme/One, Acme/One b</identifier><groups>Wide</groups>
    <capability name="CanvasSize" value="176x144"/><capability name="MaxJarSize" value="1.1 MB"/>
    <capability name="FullCanvasSize" value=""/></device>
  <device><identifier>Acme/Two</identifier><parent>Acme/One</parent>
    <capability name="HeapSize" value="2 MB"/></device>
</devices>)";
// Acme/One belongs to group Wide and leaves its own FullCanvasSize empty. The first test expects
// that size to be marked as coming from variables.
const char* const kGroups = R"(<groups><group><name>Wide</name>
  <capability name="ScreenSize" value="176x208"/><capability name="FullCanvasSize" value="176x208"/>
</group></groups>)";

class DatabaseCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        write("devices.xml", kDevices);
        write("groups.xml", kGroups);
    }
    // Each file as an edit some time ago left it, each edit at a time of its own: a file
    // changed just now is not cached.
    void write(const char* name, const QByteArray& text) {
        QFile file(QDir(folder_.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        ASSERT_TRUE(file.flush());
        // The first write is dated 1000 seconds ago and each later one a second further on. A
        // rewritten file always gets a new time, yet never counts as changed just now.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-1000 + edits_++),
                                     QFileDevice::FileModificationTime));
    }
    QString folder() const { return folder_.path(); }
    QString cache() const { return cache_.filePath(QStringLiteral("handsets")); }
    // The cache file's name depends on the database folder as well as the cache folder.
    QString cacheFile() const { return DatabaseCachePath(folder(), cache()); }
    // Returns nullopt when there is no cache file, or when the file no longer fits the folder as
    // it is now.
    std::optional<std::vector<Handset>> cached() const {
        return ReadDatabaseCache(folder(), cache());
    }

private:
    QTemporaryDir folder_;
    QTemporaryDir cache_;
    int edits_ = 0;
};

TEST_F(DatabaseCacheTest, AHitGivesWhatAParseGives) {
    const std::vector<Handset> parsed = ImportDeviceDatabase(folder()).handsets;
    // Two handsets are expected, Acme/One with its alias and Acme/Two, so the alias does not make
    // a third.
    ASSERT_EQ(parsed.size(), 2u);
    ASSERT_TRUE(parsed[0].fromVariables.fullCanvas);
    EXPECT_FALSE(cached()) << "no cache before the first read";
    EXPECT_EQ(ImportDeviceDatabaseCached(folder(), cache()).handsets, parsed);
    ASSERT_TRUE(QFile::exists(cacheFile()));
    EXPECT_EQ(cached(), parsed);
    // A second cached import now reads the cache and still equals the parse.
    EXPECT_EQ(ImportDeviceDatabaseCached(folder(), cache()).handsets, parsed);
    // Another folder has a cache of its own.
    EXPECT_NE(DatabaseCachePath(folder() + QStringLiteral("/other"), cache()), cacheFile());
}

TEST_F(DatabaseCacheTest, AStaleCacheIsMadeAgain) {
    ImportDeviceDatabaseCached(folder(), cache());
    ASSERT_TRUE(cached());
    // A file that a later edit changed, one that came, and one that went.
    const struct {
        const char* file;
        QByteArray text;
        std::size_t handsets;
    } edits[] = {
        {"devices.xml", QByteArray(kDevices).replace("Acme/Two", "Acme/Six"), 2},
        {"vendors.xml", "<vendors/>", 2},
        {"devices.xml",
         "<devices><device><identifier>Acme/Lone</identifier>"
         "<capability name=\"ScreenSize\" value=\"9x9\"/></device></devices>",
         1},
    };
    for (const auto& edit : edits) {
        write(edit.file, edit.text);
        // Each edit makes the cache stale before any import runs. The import after it reparses and
        // writes a fresh cache that is read back.
        EXPECT_FALSE(cached()) << edit.file;
        const std::vector<Handset> read = ImportDeviceDatabaseCached(folder(), cache()).handsets;
        EXPECT_EQ(read, ImportDeviceDatabase(folder()).handsets) << edit.file;
        EXPECT_EQ(read.size(), edit.handsets) << edit.file;
        EXPECT_EQ(cached(), read) << edit.file;
    }
    // Removing vendors.xml makes the rewritten cache stale too.
    ASSERT_TRUE(QFile::remove(QDir(folder()).filePath(QStringLiteral("vendors.xml"))));
    EXPECT_FALSE(cached());
}

TEST_F(DatabaseCacheTest, ADamagedCacheIsPassedOverAndMadeAgain) {
    ImportDeviceDatabaseCached(folder(), cache());
    QFile file(cacheFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    const std::vector<Handset> parsed = ImportDeviceDatabase(folder()).handsets;
    QByteArray flipped = good;
    // Flips bit 0x20 of the fifth byte from the end, so one byte differs and the length stays the
    // same.
    flipped[flipped.size() - 5] = char(flipped[flipped.size() - 5] ^ 0x20);
    const struct {
        const char* what;
        QByteArray bytes;
    } damages[] = {
        {"a byte changed", flipped},
        {"cut short", good.left(good.size() - 3)},
        {"longer", good + "x"},
        {"empty", {}},
        {"another file", "not a cache at all"},
    };
    // Each damaged file must read as no cache. The next import must reparse and leave a cache that
    // reads back as the parse.
    for (const auto& damage : damages) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage.bytes);
        file.close();
        EXPECT_FALSE(cached()) << damage.what;
        EXPECT_EQ(ImportDeviceDatabaseCached(folder(), cache()).handsets, parsed) << damage.what;
        EXPECT_EQ(cached(), parsed) << damage.what;
    }
}

// An import whose files changed while it read them, or that failed, leaves no cache.
TEST_F(DatabaseCacheTest, OnlyAWholeReadOfFilesThatStayedIsKept) {
    // The stamp is taken before the read, and devices.xml changes right after it. The stamp then
    // no longer matches the folder.
    const QByteArray before = DatabaseStamp(folder());
    const DeviceDatabase read = ImportDeviceDatabase(folder());
    write("devices.xml", QByteArray(kDevices).replace("Acme/Two", "Acme/Ten"));
    // WriteDatabaseCache returns false and writes nothing when the stamp no longer matches the
    // folder.
    EXPECT_FALSE(WriteDatabaseCache(folder(), cache(), before, read));
    EXPECT_FALSE(cached());
    // Nor one of files changed just now, which may change again within the same tick.
    QFile just(QDir(folder()).filePath(QStringLiteral("groups.xml")));
    ASSERT_TRUE(just.open(QIODevice::ReadWrite));
    // Only groups.xml's time is set to now; its contents stay the same.
    ASSERT_TRUE(just.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
    just.close();
    // The import still returns both handsets, but no cache file is made.
    EXPECT_EQ(ImportDeviceDatabaseCached(folder(), cache()).handsets.size(), 2u);
    EXPECT_FALSE(QFile::exists(cacheFile()));
    // groups.xml gets a past time again, and devices.xml is made unparsable.
    write("groups.xml", kGroups);
    write("devices.xml", "<devices><device>");
    const DeviceDatabase broken = ImportDeviceDatabaseCached(folder(), cache());
    EXPECT_FALSE(broken.error.isEmpty());
    EXPECT_FALSE(QFile::exists(cacheFile()));
}

} // namespace

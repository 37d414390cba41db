/*
 * Writes a JAR into memory with libzip, and reads one back from disk. JarArchiveBytes opens an
 * archive on an empty buffer source and adds each entry as a buffer source, with one fixed time
 * and maximum deflate. Closing the archive makes libzip write the zip into that buffer, which is
 * then copied out. ReadJarArchive opens a file read-only and copies every entry's bytes. Both
 * report failure by returning an empty result and setting *why, when why is given.
 */
#include "jar_archive.h"

#include <zip.h>

#include <memory>

namespace {

// 2000-01-01 00:00 local time, within the range of the archive's DOS dates.
constexpr time_t kEntryTime = 946684800;

// Deleter for unique_ptr. zip_discard frees the archive without writing it, so an early return
// drops a half-built archive and writes nothing.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

} // namespace

std::string JarArchiveBytes(const std::vector<JarEntry>& entries, std::string* why) {
    // Sets the reason only when the caller passed why, and returns the empty string that stands
    // for failure.
    const auto failed = [why](const char* reason) {
        if (why)
            *why = reason;
        return std::string();
    };
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memory)
        return failed("no memory");
    // Kept past the archive's close, which writes into it.
    zip_source_keep(memory);
    // Frees the buffer source on every return, including after a successful close, and so gives
    // back the reference that zip_source_keep took.
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> held(memory, &zip_source_free);
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open_from_source(memory, ZIP_CREATE | ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!archive)
        return failed("cannot make the archive");
    for (const JarEntry& entry : entries) {
        // The bytes stay with the caller until the archive is closed below.
        zip_source_t* source =
            zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
        if (!source)
            return failed(zip_strerror(archive.get()));
        const zip_int64_t index =
            zip_file_add(archive.get(), entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // When zip_file_add fails, the archive has not taken the source, so it is freed here.
        // After a successful add, the archive owns the source.
        if (index < 0) {
            zip_source_free(source);
            return failed(zip_strerror(archive.get()));
        }
        // Every entry gets the same time, method and level, so the same entries in the same order
        // give the same bytes.
        if (zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), kEntryTime, 0) !=
                0 ||
            zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                     ZIP_CM_DEFLATE, 9) != 0)
            return failed(zip_strerror(archive.get()));
    }
    // Released before zip_close because a successful close frees the archive. Only when the close
    // fails is the archive still there to discard.
    zip_t* done = archive.release();
    if (zip_close(done) != 0) {
        const std::string reason = zip_strerror(done);
        zip_discard(done);
        return failed(reason.c_str());
    }
    std::string bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // After the close, the buffer source holds the whole archive. The stat gives its size, and the
    // source is opened again so the read starts at the beginning.
    if (zip_source_stat(memory, &stat) != 0 || zip_source_open(memory) != 0)
        return failed("cannot read the archive");
    bytes.resize(static_cast<std::size_t>(stat.size));
    const zip_int64_t read = zip_source_read(memory, bytes.data(), stat.size);
    zip_source_close(memory);
    // A short read counts as a failure, so a truncated archive is never returned.
    if (read != static_cast<zip_int64_t>(stat.size))
        return failed("cannot read the archive");
    return bytes;
}

std::vector<JarEntry> ReadJarArchive(const std::string& path, std::string* why) {
    std::vector<JarEntry> entries;
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        if (why)
            *why = "cannot open " + path;
        return entries;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // An entry whose stat fails is skipped without a report. Every other entry must be read in
        // full.
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            continue;
        // The buffer is sized from the stat's uncompressed size and filled by a single zip_fread.
        JarEntry entry{stat.name, std::string(static_cast<std::size_t>(stat.size), '\0')};
        zip_file_t* file = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0);
        // An entry that cannot be opened or read in full discards all the entries gathered so far,
        // so the result is empty rather than partial.
        if (!file ||
            zip_fread(file, entry.bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
            if (file)
                zip_fclose(file);
            if (why)
                *why = "cannot read " + entry.name;
            return {};
        }
        zip_fclose(file);
        entries.push_back(std::move(entry));
    }
    return entries;
}

#pragma once

#include "descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>

// A file opened for reading, or why it was not. A named pipe or a device in the file's place
// could wait forever or have effects of their own: the open does not wait, and what was opened
// is judged, not the name.
struct RegularFile {
    Descriptor descriptor; // open, blocking again, when the file is a regular one
    int error = 0;         // errno of a failed open
    bool notRegular = false;
    std::int64_t size = 0; // as the file reported it when opened
};

RegularFile OpenRegularFile(const char* path);

// How a read of a whole file ended.
enum class ReadEnd { Whole, OverLimit, Failed };

// Reads the rest of file into bytes (a QByteArray or a std::string), at most limit bytes; the
// reported size only sizes the first buffer, since a file of /proc reports 0 and may never end.
// error is errno when the read failed.
template <class Bytes>
ReadEnd ReadWhole(const RegularFile& file, std::int64_t limit, Bytes& bytes, int& error) {
    if (file.size > limit)
        return ReadEnd::OverLimit;
    bytes.resize(
        std::min<std::int64_t>(std::max<std::int64_t>(file.size + 1, 64 * 1024), limit + 1));
    std::int64_t total = 0;
    for (;;) {
        if (total == std::int64_t(bytes.size())) {
            if (total > limit)
                return ReadEnd::OverLimit;
            bytes.resize(std::min(total * 2, limit + 1));
        }
        const ssize_t got = ::read(file.descriptor.get(), bytes.data() + total,
                                   std::size_t(std::int64_t(bytes.size()) - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            return ReadEnd::Failed;
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > limit)
        return ReadEnd::OverLimit;
    bytes.resize(total);
    return ReadEnd::Whole;
}

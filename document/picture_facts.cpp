/*
 * Caches, for each path, a file's size, whether it could be opened and whether its first eight
 * bytes match the PNG signature. A file is read again only when stat reports a new size or
 * modification time.
 */
#include "picture_facts.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PictureFacts PictureFactsCache::factsOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const qint64 modified =
        static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    // A new entry has size and time -1, which no stat gives, so the first call for a path always
    // reads the file.
    Entry& entry = entries_[path];
    if (entry.size == info.st_size && entry.modified == modified)
        return entry.facts;
    entry.size = info.st_size;
    entry.modified = modified;
    entry.facts.bytes = static_cast<std::uint64_t>(info.st_size);
    entry.facts.isPng = false;
    entry.facts.readable = false;
    // Non-blocking: a file swapped for a pipe since the stat must not hold the window up.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        // Readable depends only on the open succeeding; a file shorter than eight bytes is
        // readable but not PNG.
        entry.facts.readable = true;
        static constexpr unsigned char kSignature[8] = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
        unsigned char head[8] = {};
        entry.facts.isPng = ::read(fd, head, sizeof head) == sizeof head &&
                            std::equal(std::begin(head), std::end(head), std::begin(kSignature));
        ::close(fd);
    }
    return entry.facts;
}

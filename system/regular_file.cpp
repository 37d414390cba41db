/*
 * Opens a path read-only without blocking on it, and reports errno or a non-regular file. For a
 * regular file it clears O_NONBLOCK again and hands back the descriptor and its size.
 */
#include "regular_file.h"

#include <fcntl.h>

RegularFile OpenRegularFile(const char* path) {
    RegularFile file;
    Descriptor fd(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat opened {};
    if (!fd.valid() || ::fstat(fd.get(), &opened) != 0) {
        file.error = errno;
        return file;
    }
    if (!S_ISREG(opened.st_mode)) {
        file.notRegular = true;
        return file;
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    file.size = opened.st_size;
    file.descriptor = std::move(fd);
    return file;
}

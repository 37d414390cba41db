#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <sys/types.h>
#include <unistd.h>

// A write(2) for the file writer's test seam that stores gFailingWriteBudget bytes, then fails
// as a full disk does.
inline int gFailingWriteBudget = 0;

inline ssize_t FailingWrite(int fd, const void* data, std::size_t size) {
    if (gFailingWriteBudget <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t chunk = std::min<std::size_t>(size, std::size_t(gFailingWriteBudget));
    gFailingWriteBudget -= static_cast<int>(chunk);
    return ::write(fd, data, chunk);
}

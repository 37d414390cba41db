#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

// Why a save failed, in the words the error box shows.
struct WriteResult {
    bool ok = false;
    std::string message;
};

// Writes bytes to a new file beside path and renames it over path only when all of them are
// on disk, so a failed save leaves an existing file as it was.
WriteResult WriteFileReplacing(const std::string& path, std::string_view bytes);

// Test seam: the write(2) that WriteFileReplacing calls; nullptr restores the real one.
using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);
void SetWriteFunctionForTesting(WriteFunction write);

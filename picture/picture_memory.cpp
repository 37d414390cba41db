/*
 * Sizes and allocates the pixel buffers that pictures are decoded into. BytesPerLine rounds each
 * row up to whole 32-bit words, and PixelBytes multiplies that by the height. AllocatePicture uses
 * the same row size. From four huge pages up, it maps anonymous memory and hands it to QImage,
 * which calls Unmap when the image releases the buffer; anything smaller, and any failed mapping,
 * falls back to an ordinary QImage.
 */
#include "picture_memory.h"

#include "address_sanitizer.h"

#include <malloc.h>
#include <sys/mman.h>

namespace {

constexpr qsizetype kHugePage = qsizetype(2) << 20;

struct Mapping {
    void* address;
    size_t length;
};

// Called by QImage with the Mapping that AllocatePicture made; it frees both the pages and the
// record.
void Unmap(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

qint64 BytesPerLine(int width, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Example: width 3 at 24 bits is 72 bits, which rounds up to 96 bits, so 12 bytes.
    return ((qint64(width) * depth + 31) / 32) * 4;
}

} // namespace

qint64 PixelBytes(QSize size, QImage::Format format) {
    return BytesPerLine(size.width(), format) * size.height();
}

QImage AllocatePicture(QSize size, QImage::Format format) {
    const qsizetype bytesPerLine = BytesPerLine(size.width(), format);
    const qsizetype bytes = bytesPerLine * size.height();
    if (size.isEmpty() || bytes < 4 * kHugePage)
        return QImage(size, format);
    // Rounds up to whole 2 MiB pages so that huge pages can cover the full length.
    const size_t length = size_t((bytes + kHugePage - 1) / kHugePage * kHugePage);
    void* address =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return QImage(size, format);
    madvise(address, length, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(address), size.width(), size.height(), bytesPerLine, format,
                  Unmap, new Mapping{address, length});
}

void ReturnFreedMemory() {
    // AddressSanitizer's allocator is not glibc's: glibc's trim would read arenas that were
    // never made, and there is nothing of glibc's to give back.
    if (!MIDP_ADDRESS_SANITIZER)
        malloc_trim(0);
}

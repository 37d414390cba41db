#pragma once

#include <QImage>
#include <QSize>

// The bytes a picture of this size and format takes, with Qt's rows of whole 32-bit words.
qint64 PixelBytes(QSize size, QImage::Format format);

// A picture to decode into. Large ones live on transparent huge pages where the system offers
// them: a 4096x4096 picture then takes 32 page faults instead of 16,384, which on a virtual
// machine costs more than decoding it.
QImage AllocatePicture(QSize size, QImage::Format format);

// Hands back to the system what a decode freed on this thread: glibc keeps it in the thread's
// arena, where no later work of the window reuses it.
void ReturnFreedMemory();

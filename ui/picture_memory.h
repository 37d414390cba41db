#pragma once

#include <QImage>
#include <QSize>

// A picture to decode into. Large ones live on transparent huge pages where the system offers
// them: a 4096x4096 picture then takes 32 page faults instead of 16,384, which on a virtual
// machine costs more than decoding it.
QImage AllocatePicture(QSize size, QImage::Format format);

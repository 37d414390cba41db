#pragma once

#include <QByteArray>
#include <QImage>

// Renders a metafile (kind "wmf" or "emf") at the size its header gives, in the helper process
// midp-metafile; a null image when the file is refused, the helper fails or takes too long, and
// then a warning with the helper's reason.
QImage DecodeMetafile(const QByteArray& bytes, const QByteArray& kind);

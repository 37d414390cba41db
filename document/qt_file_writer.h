#pragma once

#include "file_writer.h"

#include <QByteArray>
#include <QString>

// The atomic writer for Qt's paths and bytes: the path in the file system's encoding.
WriteResult WriteFileReplacing(const QString& path, const QByteArray& bytes);

// The same, giving why it failed in the words the error box shows, or nothing when written.
QString WriteFailure(const QString& path, const QByteArray& bytes);

#pragma once

#include "file_writer.h"

#include <QByteArray>
#include <QString>

// The atomic writer for Qt's paths and bytes: the path in the file system's encoding.
WriteResult WriteFileReplacing(const QString& path, const QByteArray& bytes);

// The same, giving why it failed, or nothing when written: the system's reason in Chinese with
// its own words after it.
QString WriteFailure(const QString& path, const QByteArray& bytes);

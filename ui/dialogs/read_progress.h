#pragma once

#include "shown_picture.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

// Reads picture files off the window's thread while the window goes on painting. For the first
// half second the user's input is dropped; a longer read shows a modal progress dialog over
// window whose Cancel gives the reads up. Nothing when the user cancels.
std::optional<std::vector<ShownPicture>>
ReadPicturesWithProgress(QWidget* window, const QStringList& paths, const QString& caption);

// One file for an import; a cancelled read is a failed picture.
ShownPicture ReadPictureWithProgress(QWidget* window, const QString& path);

#pragma once

#include "picture_control.h"

#include <QString>

class QWidget;

// Reads the picture file off the window's thread while the window goes on painting. For the
// first half second the user's input is dropped; a longer read shows a modal progress dialog
// over window whose Cancel gives up the read. A cancelled read is a failed picture.
ShownPicture ReadPictureWithProgress(QWidget* window, const QString& path);

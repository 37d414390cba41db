#pragma once

#include "layout_state.h"
#include "project_document.h"

#include <QString>

class LayoutDocument;

// Puts the document's layout on a target's screen: the screen takes the target's size, each
// picture the file the target gives it (with that file's size and pixels) and the place its
// anchors or its position for that target give it. Why it cannot, when a place leaves the range
// the outputs write or such a file was not read; nothing otherwise.
QString PortDocumentToTarget(LayoutDocument& document, const ProjectTarget& target);

// Why a picture cannot stand at value on a target: the outputs write a Java short.
QString OutOfShortRange(const PlacedImage& image, const ProjectTarget& target, int value);

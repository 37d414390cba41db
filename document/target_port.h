#pragma once

#include "layout_state.h"
#include "project_document.h"

#include <QString>

class LayoutDocument;

// Puts the layout on a target's screen: the screen takes the target's size and each picture
// the place its anchors or its position for that target give it. Why it cannot, when a place
// leaves the range the outputs write; nothing otherwise.
QString PortToTarget(LayoutState& layout, const ProjectTarget& target);

// The same for a document, whose pictures also take the files the target gives them, with
// those files' sizes and pixels. Why it cannot (a place out of range, such a file unread).
QString PortDocumentToTarget(LayoutDocument& document, const ProjectTarget& target);

// Why a picture cannot stand at value on a target: the outputs write a Java short.
QString OutOfShortRange(const PlacedImage& image, const ProjectTarget& target, int value);

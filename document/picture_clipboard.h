#pragma once

#include "shown_picture.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LayoutDocument;
struct ProjectTarget;
class PlacedImage;
class QMimeData;

// The designer's own clipboard type: a layout of the copied pictures (files, UI names,
// positions, anchors, positions and files on targets) and the document it came from.
inline constexpr const char* kPicturesMimeType = "application/x-midp-designer-pictures";

// The selected pictures under kPicturesMimeType, with a PNG of them as they are drawn, for
// other programs; none when nothing is selected.
std::unique_ptr<QMimeData> CopySelection(const LayoutDocument& document);
// The selected pictures drawn as the snapshot draws them, bottom first, on a transparent
// image of their bounds (clipped to the screen when those are past any sensible size).
QImage SelectionImage(const LayoutDocument& document);

// Whether the data holds pictures of the designer (not merely an image).
bool HoldsPictures(const QMimeData& data);

// Decoded pixels that another screen of the window already has for a file; the document's own
// are always looked at first.
using SharedPictureLookup = std::function<std::optional<ShownPicture>(const QString& path)>;

struct PasteOutcome {
    std::vector<PlacedImage*> pasted; // selected, the last the primary
    QString error;                    // why nothing was pasted; empty otherwise
};

// The pictures of the data as new pictures of the document, in one step: onto the screen they
// were copied from, offset by its grid; onto another at their places. Named as a picture of
// that file imported again would be. A file the document (or shared) shows already is not
// decoded again; another is read as an import reads it. Given the targets of the document's
// project, what the pictures hold for other targets (positions, files) is left behind, as the
// project could not save it.
PasteOutcome PastePictures(LayoutDocument& document, const QMimeData& data,
                           const SharedPictureLookup& shared = {},
                           const std::vector<ProjectTarget>* targets = nullptr);
// Copy and paste of the selection in one step.
PasteOutcome DuplicateSelection(LayoutDocument& document, const SharedPictureLookup& shared = {},
                                const std::vector<ProjectTarget>* targets = nullptr);

// The first of 粘贴1.png, 粘贴2.png, … that folder does not hold, as a path in it.
QString NextPastedImagePath(const QString& folder);
// Saves an image from another program as a PNG at path and imports that file as a new picture,
// one step; why not, or empty.
QString PasteForeignImage(LayoutDocument& document, const QImage& image, const QString& path);

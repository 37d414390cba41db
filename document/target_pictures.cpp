/*
 * Works out which file and size a placed picture has on one target, where it lands there, and why
 * a file the target gives cannot be shown. The porting, rendering and checking code all go through
 * PictureOnTarget, so they agree on each picture's file and size.
 */
#include "target_pictures.h"

#include "layout_state.h"
#include "picture_reads.h"
#include "picture_store.h"
#include "project_document.h"
#include "qt_text.h"

#include <QCoreApplication>

TargetPicture PictureOnTarget(const PictureStore& pictures, const PlacedImage& image,
                              const std::string& target) {
    TargetPicture shown;
    // A file the target names for the picture takes precedence over the picture's own file, and
    // the size is then that file's decoded size, not the layout's.
    if (const std::string* file = image.Placing().fileOn(target)) {
        shown.own = true;
        shown.path = *file;
        shown.shown = pictures.variant(*file);
        // A file that could not be read is a missing picture there: nothing drawn, 0x0.
        if (shown.shown && shown.shown->ok)
            shown.size = {shown.shown->size.width(), shown.shown->size.height()};
        return shown;
    }
    shown.path = image.Path();
    // Without a file from the target, the layout's picture is used as it is: found by its id and
    // sized as in the layout.
    shown.shown = pictures.find(image.Id());
    shown.size = {image.Width(), image.Height()};
    return shown;
}

PicturePlace PlaceImageOnTarget(const LayoutState& layout, const PictureStore& pictures,
                                const PlacedImage& image, const ProjectTarget& target) {
    const PictureSize there = PictureOnTarget(pictures, image, target.id).size;
    // Both sizes are passed, the layout's and the one on the target, so the place can allow for a
    // file of a different size.
    return PlaceOnTarget(image.Placing(), target.id, {image.Left(), image.Top()},
                         layout.screenWidth(), layout.screenHeight(), target.width, target.height,
                         {image.Width(), image.Height()}, there);
}

QString UnshownOnTarget(const PictureStore& pictures, const PlacedImage& image,
                        const std::string& target) {
    const TargetPicture shown = PictureOnTarget(pictures, image, target);
    if (!shown.own || (shown.shown && shown.shown->ok))
        return {};
    const QString file = ToQString(shown.path);
    // A file the store has no record of counts as failure None and gets the general
    // missing-or-unrecognised message below.
    const PictureFailure failure = shown.shown ? shown.shown->failure : PictureFailure::None;
    if (failure == PictureFailure::OverLayoutTotal)
        return QCoreApplication::translate("TargetPictures", "%1：%2")
            .arg(DecodedCapPassed(), file);
    if (failure == PictureFailure::OutOfMemory)
        return QCoreApplication::translate("TargetPictures", "内存不足，无法解码图片：%1")
            .arg(file);
    return QCoreApplication::translate("TargetPictures", "图片文件缺失或无法识别：%1").arg(file);
}

#include "ported_java.h"

#include "builtin_handsets.h"
#include "gbk.h"
#include "layout_document.h"
#include "qt_text.h"
#include "target_checks.h"
#include "target_pictures.h"
#include "target_port.h"

#include <QCoreApplication>
#include <algorithm>

QString WritePortedJava(const LayoutDocument& document, const std::vector<ProjectTarget>& targets,
                        PreprocessorDialect dialect, const std::vector<Handset>* database,
                        const SourceWrite& write) {
    if (targets.empty())
        return QCoreApplication::translate("PortedJava",
                                           "布局没有目标机型，无法写出预处理用的 Java 代码。");
    const std::vector<Handset> builtin = BuiltinHandsets();
    KnownHandsets known;
    if (database)
        known.push_back(database);
    known.push_back(&builtin);
    // A picture that a target gives a file of its own stands where that file's size puts it:
    // the branch gets that place, as the target's own outputs do. The drawing lines load the
    // picture's one resource name in every branch.
    const LayoutState& design = document.layout();
    LayoutState sized;
    bool resized = false;
    for (const auto& image : design.images())
        resized = resized || !image->Placing().files.empty();
    if (resized) {
        sized.setScreenSize(design.screenWidth(), design.screenHeight());
        for (const auto& image : design.images()) {
            PlacedImage& copy =
                sized.restoreImage(image->Path(), image->Tag(), image->Hint(), image->Left(),
                                   image->Top(), image->Width(), image->Height());
            PicturePlacing placing = image->Placing();
            for (const ProjectTarget& target : targets)
                if (placing.fileOn(target.id) && !placing.overrides.count(target.id))
                    placing.overrides[target.id] =
                        PlaceImageOnTarget(design, document.pictures(), *image, target);
            sized.setPlacing(copy, std::move(placing));
        }
    }
    // Each piece ends its lines, so the code box's way (as the screen's own source is saved)
    // and GBK take it alone as they would take the whole; only where a line break is not CR LF
    // is a piece copied. A GBK failure names its line in the whole file.
    int linesBefore = 0;
    GbkResult failed;
    const PortedWrite written =
        WritePortedCanvas(resized ? sized : design, document.classes(), targets, dialect,
                          DevicesOfTargets(targets, known), [&](std::string_view piece) {
                              std::string crlf;
                              if (!EndsEveryLineWithCrLf(piece))
                                  piece = crlf = CrLfAsTheBoxSaves(piece);
                              GbkResult encoded = EncodeGbk(piece);
                              if (!encoded.ok) {
                                  failed = std::move(encoded);
                                  failed.line += linesBefore;
                                  return false;
                              }
                              linesBefore += int(std::count(piece.begin(), piece.end(), '\n'));
                              return write(encoded.bytes);
                          });
    if (const auto& far = written.outOfRange)
        return OutOfShortRange(*far->picture, *far->target, far->value);
    if (failed.line != 0)
        return QCoreApplication::translate("PortedJava",
                                           "预处理用的 Java 代码无法保存：第 %1 行的字符“%2”无法用 "
                                           "GBK 编码。")
            .arg(QString::number(failed.line), ToQString(failed.badCharacter));
    return {};
}

PortedJava PortedJavaFile(const LayoutDocument& document, const std::vector<ProjectTarget>& targets,
                          PreprocessorDialect dialect, const std::vector<Handset>* database) {
    PortedJava made;
    made.error =
        WritePortedJava(document, targets, dialect, database, [&made](std::string_view piece) {
            made.bytes += piece;
            return true;
        });
    if (!made.error.isEmpty())
        std::string().swap(made.bytes);
    return made;
}

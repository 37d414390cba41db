/*
 * Moves pictures of a layout through the clipboard. CopySelection writes the selected pictures as
 * a one-screen project under the designer's own MIME type, together with the document's identity
 * and a PNG drawn by SelectionImage. PastePictures parses that project back, trims it, checks the
 * picture cap and the coordinate range, gathers decoded pixels and adds everything in one named
 * step. DuplicateSelection chains the two without the system clipboard, and PasteForeignImage
 * saves an outside image as a file and imports it.
 */
#include "picture_clipboard.h"

#include "layout_document.h"
#include "project_file.h"
#include "qt_text.h"
#include "screen_renderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <map>
#include <set>

namespace {

// The PNG for other programs: past this many pixels only the part on the screen is drawn.
constexpr qint64 kMaxImagePixels = qint64(4096) * 4096;

QString SourceKey() {
    return QStringLiteral("source");
}
QString LayoutKey() {
    return QStringLiteral("layout");
}

// Unites the pictures' rectangles. With no pictures the result is a null QRect, which
// SelectionImage treats as nothing to draw.
QRect BoundsOf(const std::vector<PlacedImage*>& images) {
    QRect bounds;
    for (const PlacedImage* image : images)
        bounds |= QRect(image->Left(), image->Top(), image->Width(), image->Height());
    return bounds;
}

// A step on what was pasted: one picture by its name, several by their count.
StepName PastedStep(const char* one, const char* many, const std::vector<PlacedImage*>& pasted) {
    if (pasted.size() == 1)
        return StepName("PictureClipboard", one, {StepSubject(*pasted.front())});
    return StepName("PictureClipboard", many, {QString::number(pasted.size())});
}

constexpr const char* kPaste = QT_TRANSLATE_NOOP("PictureClipboard", "粘贴");
constexpr const char* kPasteOne = QT_TRANSLATE_NOOP("PictureClipboard", "粘贴 %1");

} // namespace

QImage SelectionImage(const LayoutDocument& document) {
    const std::vector<PlacedImage*> selected = document.layout().selectionBottomFirst();
    QRect area = BoundsOf(selected);
    // The product is taken in 64 bits so that large bounds cannot overflow int. Bounds of 5000 by
    // 5000 give 25,000,000, which is above 4096 squared (16,777,216), so the area is cut to the
    // screen.
    if (qint64(area.width()) * area.height() > kMaxImagePixels)
        area &= QRect(0, 0, document.layout().screenWidth(), document.layout().screenHeight());
    if (area.isEmpty())
        return {};
    QImage drawn(area.size(), QImage::Format_ARGB32_Premultiplied);
    // A size that QImage cannot allocate gives a null image; it is returned as it is, and
    // CopySelection then adds no PNG.
    if (drawn.isNull())
        return drawn;
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    // Shifting the painter by the area's corner lets each picture be drawn at its layout position.
    // Pictures without decoded pixels are skipped.
    painter.translate(-area.topLeft());
    for (const PlacedImage* image : selected)
        if (const ShownPicture* picture = document.pictures().find(image->Id()))
            if (!picture->image().isNull())
                painter.drawImage(QPoint(image->Left(), image->Top()), picture->image());
    return drawn;
}

std::unique_ptr<QMimeData> CopySelection(const LayoutDocument& document) {
    if (document.layout().selection().empty())
        return nullptr;
    // The selected pictures as a layout of their own, every file absolute.
    ProjectDocument copied;
    copied.screenWidth = document.layout().screenWidth();
    copied.screenHeight = document.layout().screenHeight();
    for (const PlacedImage* image : document.layout().selectionBottomFirst()) {
        ProjectPicture& picture = copied.pictures.emplace_back();
        picture.file = image->Path();
        picture.name = image->Hint();
        picture.x = image->Left();
        picture.y = image->Top();
        picture.tag = image->Tag();
        picture.placing = image->Placing();
    }
    // The targets their positions name, so that the layout reads as a project would.
    ProjectContents contents;
    std::set<std::string> named;
    for (const ProjectPicture& picture : copied.pictures) {
        for (const auto& [target, place] : picture.placing.overrides)
            named.insert(target);
        for (const auto& [target, file] : picture.placing.files)
            named.insert(target);
    }
    for (const std::string& id : named) {
        ProjectTarget& target = contents.targets.emplace_back();
        target.id = id;
        target.width = 1;
        target.height = 1;
    }
    contents.screens.push_back(std::move(copied));
    const QJsonObject layout = QJsonDocument::fromJson(ProjectJson(contents)).object();
    // The source identity lets a paste tell whether it lands on the document it came from.
    QJsonObject payload{{SourceKey(), document.identity()}, {LayoutKey(), layout}};
    auto data = std::make_unique<QMimeData>();
    data->setData(QLatin1String(kPicturesMimeType),
                  QJsonDocument(payload).toJson(QJsonDocument::Compact));
    const QImage drawn = SelectionImage(document);
    if (!drawn.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (drawn.save(&buffer, "PNG"))
            data->setData(QStringLiteral("image/png"), png);
    }
    return data;
}

bool HoldsPictures(const QMimeData& data) {
    return data.hasFormat(QLatin1String(kPicturesMimeType));
}

PasteOutcome PastePictures(LayoutDocument& document, const QMimeData& data,
                           const SharedPictureLookup& shared,
                           const std::vector<ProjectTarget>* targets) {
    PasteOutcome outcome;
    // Data that is missing or not a JSON object gives an empty object here, so the layout handed
    // to ParseProject is then empty as well.
    const QJsonObject payload =
        QJsonDocument::fromJson(data.data(QLatin1String(kPicturesMimeType))).object();
    // Read as a project file is read: what a project would refuse is not pasted.
    const ProjectReadResult read =
        ParseProject(QJsonDocument(payload.value(LayoutKey()).toObject()).toJson());
    // A payload with more or fewer than one screen is refused as a whole.
    if (!read.ok || read.project.screens.size() != 1) {
        outcome.error =
            QCoreApplication::translate("PictureClipboard", "剪贴板上的图片无法粘贴：%1")
                .arg(read.message);
        return outcome;
    }
    std::vector<ProjectPicture> copied = read.document().pictures;
    if (targets) {
        std::set<std::string> known;
        for (const ProjectTarget& target : *targets)
            known.insert(target.id);
        // Positions and files on targets the project lacks are dropped; the pictures themselves
        // stay.
        for (ProjectPicture& picture : copied) {
            std::erase_if(picture.placing.overrides,
                          [&known](const auto& entry) { return !known.count(entry.first); });
            std::erase_if(picture.placing.files,
                          [&known](const auto& entry) { return !known.count(entry.first); });
        }
    }
    // Nothing left to paste ends with no error and no step.
    if (copied.empty())
        return outcome;
    const LayoutState& layout = document.layout();
    // The cap counts what the layout holds plus every copied picture, so a paste goes in whole or
    // not at all.
    if (layout.images().size() + copied.size() > std::size_t(LayoutState::kMaxPictures)) {
        outcome.error = QCoreApplication::translate(
                            "PictureClipboard", "粘贴后将有 %1 张图片，超过每个布局 %2 张的上限。")
                            .arg(QString::number(layout.images().size() + copied.size()),
                                 QString::number(LayoutState::kMaxPictures));
        return outcome;
    }
    // Pasting into the same document shifts the copies by one grid step so that they do not cover
    // the originals. With a grid of 8, a picture at (10, 20) lands at (18, 28).
    const int offset =
        payload.value(SourceKey()).toString() == document.identity() ? layout.gridSize() : 0;
    // Every shifted coordinate is checked as a long long before any change is made, so one
    // out-of-range picture stops the whole paste.
    for (const ProjectPicture& picture : copied)
        for (const long long value : {(long long)picture.x + offset, (long long)picture.y + offset})
            if (!LayoutState::InPositionRange(value)) {
                outcome.error = QCoreApplication::translate(
                                    "PictureClipboard",
                                    "未粘贴：坐标 %1 超出 -32768..32767（输出的 short 范围）。")
                                    .arg(QString::number(value));
                return outcome;
            }

    // Each file once: shared pixels where some picture shows it already, else read.
    std::map<QString, std::optional<ShownPicture>> files;
    QStringList unread;
    const auto lookUp = [&](const std::string& file) {
        const QString path = ToQString(file);
        if (files.count(path))
            return;
        // The document's own pixels are tried first, then the shared lookup. A file found in
        // neither is queued once for reading. The map remembers even a miss, so later pictures of
        // the same file are not looked up again.
        std::optional<ShownPicture> found = document.pictureOfFile(path);
        if (!found && shared)
            found = shared(path);
        if (!found)
            unread << path;
        files.emplace(path, std::move(found));
    };
    for (const ProjectPicture& picture : copied)
        lookUp(picture.file);
    if (!unread.isEmpty()) {
        std::optional<std::vector<ShownPicture>> decoded = ReadPictureFiles(unread);
        // When the read yields nothing, the paste ends without an error or a step.
        if (!decoded)
            return outcome;
        for (qsizetype i = 0; i < unread.size(); ++i) {
            // The decoded list follows the order of unread, so index i belongs to unread[i].
            ShownPicture& picture = (*decoded)[std::size_t(i)];
            // Past the layout's cap it comes in as a placeholder, as an import would.
            if (!picture.ok || document.passesDecodedCap(picture))
                picture = ShownPicture{};
            files[unread[i]] = std::move(picture);
        }
    }
    // The files that targets give the pictures, when the document has none of them yet.
    QStringList variants;
    // Each target file is queued once, and only when the document has no variant for it. If
    // reading them fails they are left out without notice, and the pictures are still pasted.
    for (const ProjectPicture& picture : copied)
        for (const auto& [target, file] : picture.placing.files)
            if (!document.pictures().variant(file) && !variants.contains(ToQString(file)))
                variants << ToQString(file);
    if (!variants.isEmpty())
        if (std::optional<std::vector<ShownPicture>> decoded = ReadPictureFiles(variants))
            for (qsizetype i = 0; i < variants.size(); ++i)
                document.pictures().addVariant(ToUtf8(variants[i]),
                                               std::move((*decoded)[std::size_t(i)]));

    std::vector<LayoutDocument::PictureToAdd> adding;
    adding.reserve(copied.size());
    for (const ProjectPicture& picture : copied) {
        const QString path = ToQString(picture.file);
        // Every copied file went through lookUp, so this finds an entry; an empty one gives a
        // default picture.
        const std::optional<ShownPicture>& shown = files[path];
        adding.push_back({path, shown ? shown->copy() : ShownPicture{},
                          PicturePlace{picture.x + offset, picture.y + offset}, picture.placing});
    }
    // The step opens under a generic name and is renamed once addPictures reports what went in.
    const StepScope step(&document, StepName("PictureClipboard", kPaste));
    outcome.pasted = document.addPictures(std::move(adding));
    document.renameStep(PastedStep(
        kPasteOne, QT_TRANSLATE_NOOP("PictureClipboard", "粘贴 %1 张图片"), outcome.pasted));
    return outcome;
}

PasteOutcome DuplicateSelection(LayoutDocument& document, const SharedPictureLookup& shared,
                                const std::vector<ProjectTarget>* targets) {
    // The copy uses the same MIME data as a clipboard copy but never reaches the system clipboard.
    // Its source is this document, so the paste is offset by the grid.
    const std::unique_ptr<QMimeData> copied = CopySelection(document);
    if (!copied)
        return {};
    const StepScope step(
        &document, StepName("PictureClipboard", QT_TRANSLATE_NOOP("PictureClipboard", "创建副本")));
    PasteOutcome outcome = PastePictures(document, *copied, shared, targets);
    // Renamed only when something was pasted, replacing the name the paste gave; otherwise the
    // generic name stays.
    if (!outcome.pasted.empty())
        document.renameStep(PastedStep(QT_TRANSLATE_NOOP("PictureClipboard", "创建副本 %1"),
                                       QT_TRANSLATE_NOOP("PictureClipboard", "创建副本 %1 张图片"),
                                       outcome.pasted));
    return outcome;
}

QString NextPastedImagePath(const QString& folder) {
    const QDir dir(folder);
    // Counts up from 1 and returns the first number whose file is absent: with 1 and 2 taken, it
    // returns the path numbered 3.
    for (int n = 1;; ++n) {
        const QString stem = U(u8"粘贴"); // untranslated: the name of a file the program makes
        const QString path = dir.filePath(stem + QString::number(n) + QStringLiteral(".png"));
        if (!QFileInfo::exists(path))
            return path;
    }
}

QString PasteForeignImage(LayoutDocument& document, const QImage& image, const QString& path) {
    if (image.isNull())
        return QCoreApplication::translate("PictureClipboard", "剪贴板上没有可粘贴的图片。");
    // Both checks come before anything is written, so a refused paste leaves no file behind.
    if (document.layout().images().size() >= std::size_t(LayoutState::kMaxPictures))
        return QCoreApplication::translate("PictureClipboard", "布局已有 %1 张图片，不能再添加。")
            .arg(QString::number(LayoutState::kMaxPictures));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and only commit puts it at path, so a failed save
    // leaves no partial PNG there.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return QCoreApplication::translate("PictureClipboard", "无法保存图片：%1").arg(path);
    // The saved file is read back as an import reads it, rather than using the QImage, so the
    // picture matches what the file holds.
    std::optional<std::vector<ShownPicture>> read = ReadPictureFiles({path});
    if (!read || read->empty() || !read->front().ok)
        return QCoreApplication::translate("PictureClipboard", "不可识别的图片：\n%1").arg(path);
    ShownPicture picture = std::move(read->front());
    // Past the decoded cap, the picture still comes in, but as a default ShownPicture.
    if (document.passesDecodedCap(picture))
        picture = ShownPicture{};
    const StepScope step(&document, StepName("PictureClipboard", kPaste));
    PlacedImage& placed = document.importPicture(path, std::move(picture));
    document.renameStep(StepName("PictureClipboard", kPasteOne, {StepSubject(placed)}));
    return {};
}

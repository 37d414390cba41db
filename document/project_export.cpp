#include "project_export.h"

#include "file_identity.h"
#include "file_writer.h"
#include "jar_exports.h"
#include "jpeg_encoder.h"
#include "layout_document.h"
#include "native_names.h"
#include "picture_reads.h"
#include "project_file.h"
#include "qt_text.h"
#include "staging_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QString GbkFailure(const QString& what, const GbkResult& encoded) {
    return what + U(u8"无法保存：第 ") + QString::number(encoded.line) + U(u8" 行的字符“") +
           ToQString(encoded.badCharacter) + U(u8"”无法用 GBK 编码。");
}

namespace fs = std::filesystem;

// The name as the system takes it: the command line's own bytes.
fs::path Native(const QString& name) {
    return fs::path(NativeName(name).toStdString());
}

bool Writable(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// A folder that takes no file, or a name that is a folder, fails before anything is written.
QString CannotWrite(const QString& path) {
    std::error_code ignored;
    const fs::path file = fs::absolute(Native(path), ignored);
    if (fs::is_directory(file, ignored))
        return U(u8"无法写入“") + path + U(u8"”：它是一个文件夹。");
    if (!Writable(file.parent_path()))
        return U(u8"无法写入“") + path + U(u8"”：文件夹不存在或不可写。");
    return {};
}

// The folders an export made for its outputs, removed again when the export fails.
class MadeFolders {
public:
    ~MadeFolders() {
        if (keep_)
            return;
        // Deepest first; each held only what the failed export put there.
        std::error_code ignored;
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            fs::remove_all(*it, ignored);
    }
    void keep() { keep_ = true; }

    // Makes folder with the parents it lacks; why it cannot, or nothing.
    QString make(const QString& folder) {
        std::error_code ignored;
        const fs::path absolute = fs::absolute(Native(folder), ignored).lexically_normal();
        std::vector<fs::path> missing;
        for (fs::path at = absolute;
             !at.empty() && !fs::exists(at, ignored) && at != at.root_path();
             at = at.parent_path()) {
            if (at.filename().empty()) // a trailing slash
                continue;
            missing.insert(missing.begin(), at);
        }
        for (const fs::path& part : missing) {
            std::error_code error;
            if (!fs::create_directory(part, error))
                return U(u8"无法创建文件夹“") + folder + U(u8"”。");
            made_.push_back(part);
        }
        if (!fs::is_directory(absolute, ignored) || !Writable(absolute))
            return U(u8"无法写入文件夹“") + folder + U(u8"”：它不存在或不可写。");
        return {};
    }

private:
    std::vector<fs::path> made_;
    bool keep_ = false;
};

// What an output must not overwrite, with the words that name it.
struct Occupied {
    FileIdentity identity;
    QString what;
};

std::optional<FileIdentity> Identity(const QString& path) {
    return IdentityOf(NativeName(path).toStdString());
}

// The first output that would overwrite an input or another output, named with it.
QString Overlap(const std::vector<Occupied>& inputs, const QStringList& outputs) {
    std::vector<Occupied> taken = inputs;
    for (const QString& output : outputs) {
        const std::optional<FileIdentity> identity = Identity(output);
        if (!identity)
            continue; // its write fails on its own
        for (const Occupied& other : taken)
            if (other.identity == *identity)
                return U(u8"输出“") + output + U(u8"”会覆盖") + other.what +
                       U(u8"，未写出任何文件。");
        taken.push_back({*identity, U(u8"另一个输出“") + output + U(u8"”")});
    }
    return {};
}

ExportOutcome Export(const ExportRequest& request, MadeFolders& folders, NativeAliases& aliases);

} // namespace

ExportOutcome ExportProject(const ExportRequest& request) {
    NativeAliases aliases;
    MadeFolders folders;
    ExportOutcome outcome = Export(request, folders, aliases);
    if (outcome.error.isEmpty())
        folders.keep();
    outcome.error = aliases.shown(outcome.error);
    return outcome;
}

namespace {

ExportOutcome Export(const ExportRequest& request, MadeFolders& made, NativeAliases& aliases) {
    ProjectRead read = ReadNamedProject(request.project, aliases);
    if (read.status != ProjectRead::Status::Read)
        return {U(u8"无法打开布局“") + request.project + U(u8"”：") + read.message};
    if (!read.project.overLimit.isEmpty())
        return {DecodedCapPassed() + U(u8"：") + read.project.overLimit.front()};
    if (!read.project.outOfMemory.isEmpty())
        return {U(u8"内存不足，无法解码图片：") + read.project.outOfMemory.front()};
    if (!read.project.unreadable.isEmpty())
        return {U(u8"图片文件缺失或无法识别：") + read.project.unreadable.front()};
    LayoutDocument document;
    document.show(std::move(read.project));

    std::vector<Occupied> inputs;
    if (const auto project = Identity(request.project))
        inputs.push_back({*project, U(u8"布局文件“") + request.project + U(u8"”")});
    for (const auto& image : document.layout().images()) {
        const QString file = ToQString(image->Path());
        if (const auto picture = Identity(file); picture && picture->name.empty())
            inputs.push_back({*picture, U(u8"图片“") + file + U(u8"”")});
    }
    QStringList named;
    for (const QString& path : {request.txt, request.java, request.jpg})
        if (!path.isEmpty())
            named << path;
    if (QString overlap = Overlap(inputs, named); !overlap.isEmpty())
        return {overlap, true};

    std::vector<std::pair<QString, std::string>> outputs;
    if (!request.txt.isEmpty()) {
        GbkResult encoded = document.coordinateFile();
        if (!encoded.ok)
            return {GbkFailure(U(u8"坐标文本"), encoded)};
        outputs.emplace_back(request.txt, std::move(encoded.bytes));
    }
    if (!request.java.isEmpty()) {
        GbkResult encoded = document.javaFile();
        if (!encoded.ok)
            return {GbkFailure(U(u8"Java 代码"), encoded)};
        outputs.emplace_back(request.java, std::move(encoded.bytes));
    }
    if (!request.jpg.isEmpty()) {
        const QImage shot = document.snapshot();
        if (shot.isNull())
            return {U(u8"效果图无法保存：屏幕的宽度或高度为 0，没有可保存的画面。")};
        std::string jpeg = EncodeJpeg(shot.constBits(), shot.width(), shot.height(),
                                      static_cast<int>(shot.bytesPerLine()), PixelLayout::Bgrx);
        if (jpeg.empty())
            return {U(u8"效果图无法保存：无法把画面编码为 JPEG。")};
        outputs.emplace_back(request.jpg, std::move(jpeg));
    }
    for (const auto& [path, bytes] : outputs)
        if (QString why = CannotWrite(path); !why.isEmpty())
            return {why};
    // A build script names folders it expects to be made.
    for (const QString& folder : {request.pictures, request.sprites})
        if (!folder.isEmpty())
            if (QString why = made.make(folder); !why.isEmpty())
                return {why};
    // The pictures and strips are made in folders of their own beside their places, and moved
    // there only when every output is made, so that a failure leaves nothing written.
    std::unique_ptr<StagingFolder> pictures;
    std::unique_ptr<StagingFolder> sprites;
    // Qt's classes reach the folders through descriptors where their names are not UTF-8.
    const QString picturesFolder =
        request.pictures.isEmpty() ? QString() : aliases.reach(request.pictures);
    const QString spritesFolder =
        request.sprites.isEmpty() ? QString() : aliases.reach(request.sprites);
    for (const auto& [folder, reached] :
         {std::pair{request.pictures, picturesFolder}, std::pair{request.sprites, spritesFolder}})
        if (!folder.isEmpty() && reached.isEmpty())
            return {U(u8"无法写入文件夹“") + folder + U(u8"”。")};
    if (!request.pictures.isEmpty()) {
        StagingFolder::ClearLeftBehind(picturesFolder);
        pictures = std::make_unique<StagingFolder>(picturesFolder);
        if (!pictures->isValid())
            return {U(u8"无法写入文件夹“") + request.pictures + U(u8"”。")};
        for (const JarPictureRow& row : ExportJarPictures(document.layout(), pictures->path(), {}))
            if (!row.error.isEmpty())
                return {row.picture + U(u8"：") + row.error};
    }
    if (!request.sprites.isEmpty()) {
        if (request.sprites != request.pictures)
            StagingFolder::ClearLeftBehind(spritesFolder);
        sprites = std::make_unique<StagingFolder>(spritesFolder);
        if (!sprites->isValid())
            return {U(u8"无法写入文件夹“") + request.sprites + U(u8"”。")};
        for (const SpriteExport& sprite :
             ExportSprites(document.layout(), sprites->path(), request.spriteTickMs))
            if (!sprite.error.isEmpty())
                return {sprite.picture + U(u8"：") + sprite.error};
    }
    // The names in the folders are known once their files are made.
    std::vector<std::pair<QString, QString>> moves; // staged file, its place
    for (const auto& [staged, folder] :
         {std::pair{pictures.get(), picturesFolder}, std::pair{sprites.get(), spritesFolder}})
        if (staged)
            for (const QString& name : staged->files())
                moves.emplace_back(staged->path() + QLatin1Char('/') + name,
                                   folder + QLatin1Char('/') + name);
    for (const auto& [staged, target] : moves)
        named << target;
    if (QString overlap = Overlap(inputs, named); !overlap.isEmpty())
        return {overlap, true};

    // What a rename cannot replace fails now, before anything is in place.
    for (const auto& [staged, target] : moves) {
        struct stat found {};
        if (::lstat(QFile::encodeName(target).constData(), &found) == 0 && S_ISDIR(found.st_mode))
            return {U(u8"无法写入“") + target + U(u8"”：它是一个文件夹。")};
    }
    // Every text is written beside its place before any takes it.
    std::vector<StagedFile> texts(outputs.size());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const auto& [path, bytes] = outputs[i];
        if (const WriteResult staged = texts[i].stage(NativeName(path).toStdString(), bytes);
            !staged.ok)
            return {U(u8"无法写入“") + path + U(u8"”：") + ToQString(staged.message)};
    }
    for (std::size_t i = 0; i < outputs.size(); ++i)
        if (const WriteResult written = texts[i].commit(); !written.ok)
            return {U(u8"无法写入“") + outputs[i].first + U(u8"”：") + ToQString(written.message)};
    for (const auto& [staged, target] : moves)
        if (::rename(QFile::encodeName(staged).constData(),
                     QFile::encodeName(target).constData()) != 0)
            return {U(u8"无法写入“") + target + U(u8"”：") +
                    QString::fromLocal8Bit(std::strerror(errno))};
    return {};
}

} // namespace

#include "project_export.h"

#include "file_identity.h"
#include "file_writer.h"
#include "game_project.h"
#include "jar_exports.h"
#include "jpeg_encoder.h"
#include "layout_document.h"
#include "naming.h"
#include "native_names.h"
#include "picture_reads.h"
#include "ported_java.h"
#include "project_file.h"
#include "project_layout.h"
#include "qt_text.h"
#include "staging_folder.h"
#include "system_reason.h"
#include "target_port.h"
#include "target_sheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Why a write failed: the system's reason in the program's words where it gave one.
QString WriteFailed(const QString& path, const WriteResult& result) {
    if (result.error)
        return QCoreApplication::translate("ProjectExport", "无法写入“%1”：%2。")
            .arg(path, ToQString(SystemReason(result.error)));
    return QCoreApplication::translate("ProjectExport", "无法写入“%1”：%2")
        .arg(path, ToQString(result.message));
}

QString GbkFailure(const QString& what, const GbkResult& encoded) {
    return QCoreApplication::translate("ProjectExport",
                                       "%1无法保存：第 %2 行的字符“%3”无法用 GBK 编码。")
        .arg(what, QString::number(encoded.line), ToQString(encoded.badCharacter));
}

// A sentence about one screen of several; as it is for the one screen of an export.
QString OnScreen(const QString& screen, const QString& sentence) {
    return screen.isEmpty()
               ? sentence
               : QCoreApplication::translate("ProjectExport", "屏幕“%1”的%2").arg(screen, sentence);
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
        return QCoreApplication::translate("ProjectExport", "无法写入“%1”：它是一个文件夹。")
            .arg(path);
    if (!Writable(file.parent_path()))
        return QCoreApplication::translate("ProjectExport", "无法写入“%1”：文件夹不存在或不可写。")
            .arg(path);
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
                return QCoreApplication::translate("ProjectExport", "无法创建文件夹“%1”。")
                    .arg(folder);
            made_.push_back(part);
        }
        if (!fs::is_directory(absolute, ignored) || !Writable(absolute))
            return QCoreApplication::translate("ProjectExport",
                                               "无法写入文件夹“%1”：它不存在或不可写。")
                .arg(folder);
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

struct IdentityHash {
    std::size_t operator()(const FileIdentity& identity) const {
        return std::hash<std::string>()(identity.name) ^
               (std::hash<std::uint64_t>()(identity.device) * 31 +
                std::hash<std::uint64_t>()(identity.inode));
    }
};

// The outputs, each checked as it is named against the inputs and the outputs named before it,
// in time that grows with their number alone. A name whose folders are still to be made is told
// by the deepest folder that exists and the path below it. Two names that differ only in letter
// case are one file on a file system that ignores case (vfat, exFAT, NTFS, APFS): refused.
class OutputPlaces {
public:
    explicit OutputPlaces(const std::vector<Occupied>& inputs) {
        for (const Occupied& input : inputs)
            taken_.emplace(input.identity, input.what);
    }

    // Why path cannot be one more output, or nothing.
    QString add(const QString& path) {
        const std::string native = NativeName(path).toStdString();
        const auto slash = native.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string(".")
                                   : slash == 0               ? std::string("/")
                                                              : native.substr(0, slash);
        const QString name = FromNativeName(native.substr(slash + 1));
        const Place& place = placeOf(folder);
        if (!place.found)
            return {}; // its write fails on its own
        std::optional<FileIdentity> identity;
        if (place.identity.name.empty())
            identity = IdentityOf(native);
        else
            identity = FileIdentity{place.identity.device, place.identity.inode,
                                    place.identity.name + '/' + NativeName(name).toStdString()};
        if (!identity)
            return {};
        const auto [other, added] = taken_.emplace(
            *identity, QCoreApplication::translate("ProjectExport", "另一个输出“%1”").arg(path));
        if (!added)
            return QCoreApplication::translate("ProjectExport",
                                               "输出“%1”会覆盖%2，未写出任何文件。")
                .arg(path, other->second);
        const FileIdentity folded{place.identity.device, place.identity.inode,
                                  (FromNativeName(place.identity.name) + QLatin1Char('/') + name)
                                      .toCaseFolded()
                                      .toStdString()};
        const auto [twin, fresh] = folded_.emplace(folded, path);
        if (!fresh)
            return QCoreApplication::translate("ProjectExport",
                                               "输出“%1”和“%"
                                               "2”只有字母大小写不同，在不分大小写的文件系统上是同"
                                               "一个文件，未写出任何文件。")
                .arg(twin->second, path);
        return {};
    }

private:
    struct Place {
        bool found = false;
        FileIdentity identity; // name: the path below the deepest folder that exists
    };

    const Place& placeOf(const std::string& folder) {
        if (const auto known = places_.find(folder); known != places_.end())
            return known->second;
        Place place;
        if (const auto identity = IdentityOf(folder); identity && identity->name.empty()) {
            place = {true, *identity};
        } else if (folder != "/" && folder != ".") {
            const auto slash = folder.rfind('/');
            const std::string parent = slash == std::string::npos ? std::string(".")
                                       : slash == 0               ? std::string("/")
                                                                  : folder.substr(0, slash);
            const std::string below = folder.substr(slash == std::string::npos ? 0 : slash + 1);
            place = placeOf(parent);
            if (place.found)
                place.identity.name += (place.identity.name.empty() ? "" : "/") + below;
        }
        return places_.emplace(folder, std::move(place)).first->second;
    }

    std::unordered_map<FileIdentity, QString, IdentityHash> taken_;  // to the words naming it
    std::unordered_map<FileIdentity, QString, IdentityHash> folded_; // to the output's path
    std::unordered_map<std::string, Place> places_;                  // by folder
};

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

QString TargetFolderName(const std::string& id) {
    QString name = ToQString(id);
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c.isSpace())
            c = QLatin1Char('_');
    return name;
}

namespace {

// One file of the export and its bytes.
struct Output {
    QString path;
    std::string bytes;
};

// A screen as read, once more: the document and the pictures, their pixels shared.
OpenedProject CopyOf(const OpenedProject& screen) {
    OpenedProject copy;
    copy.path = screen.path;
    copy.folder = screen.folder;
    copy.document = screen.document;
    copy.pictures.reserve(screen.pictures.size());
    for (const ShownPicture& picture : screen.pictures)
        copy.pictures.push_back(picture.copy());
    for (const auto& [file, variant] : screen.variants)
        copy.variants.emplace_back(file, variant.copy());
    return copy;
}

bool EveryScreen(const ExportRequest& request) {
    return !request.txtDir.isEmpty() || !request.javaDir.isEmpty() || !request.jpgDir.isEmpty() ||
           !request.targetsDir.isEmpty();
}

QString InFolder(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString Quoted(const QString& text) {
    return U(u8"“") + text + U(u8"”"); // untranslated: the quotes of a name, in either language
}

// Why a picture of the chosen screens cannot be shown, as the one read of the game found it:
// there each file is listed once, under the first screen that shows it.
QString UnshownPicture(const ProjectRead& read, const std::vector<std::size_t>& chosen) {
    QHash<QString, int> kinds; // the file, in the order the messages are tried
    for (const OpenedProject& screen : read.screens)
        for (const auto& [kind, files] :
             {std::pair{0, &screen.overLimit}, std::pair{1, &screen.outOfMemory},
              std::pair{2, &screen.unreadable}})
            for (const QString& file : *files)
                kinds.insert(file, kind);
    if (kinds.isEmpty())
        return {};
    std::optional<std::pair<int, QString>> first;
    for (const std::size_t index : chosen)
        for (const PictureToRestore& picture :
             PicturesToRestore(read.screens[index].document, read.screens[index].folder)) {
            const auto kind = kinds.constFind(ToQString(picture.path));
            if (kind != kinds.constEnd() && (!first || *kind < first->first))
                first = std::pair{*kind, kind.key()};
        }
    if (!first)
        return {};
    if (first->first == 0)
        return QCoreApplication::translate("ProjectExport", "%1：%2")
            .arg(DecodedCapPassed(), first->second);
    if (first->first == 1)
        return QCoreApplication::translate("ProjectExport", "内存不足，无法解码图片：%1")
            .arg(first->second);
    return QCoreApplication::translate("ProjectExport", "图片文件缺失或无法识别：%1")
        .arg(first->second);
}

// Why the targets cannot each have a folder of their own, or nothing.
QString TargetFoldersProblem(const ProjectRead& read) {
    // Each target's folder, case folded, to its identifier: folders that differ only in
    // case are one folder where the file system ignores case.
    QHash<QString, QString> folders;
    for (const ProjectTarget& target : read.targets) {
        const QString id = ToQString(target.id);
        const QString folder = TargetFolderName(target.id);
        if (const QString hidden = HiddenCharacter(id); !hidden.isEmpty())
            return QCoreApplication::translate("ProjectExport",
                                               "机型“%1”的名字含有控制字符或不可见字符 "
                                               "%2，不能用作文件夹名，未写出任何文件。")
                .arg(id, hidden);
        if (folder == QLatin1String(".") || folder == QLatin1String("..") ||
            folder.contains(QChar(0)) || folder.toUtf8().size() > 255)
            return QCoreApplication::translate("ProjectExport",
                                               "机型“%1”的名字不能用作文件夹名，未写出任何文件。")
                .arg(id);
        if (HasStagingPrefix(folder))
            return QCoreApplication::translate(
                       "ProjectExport", "机型“%1”的名字以“.midp-export-"
                                        "”开头，会被当作导出时的临时文件夹，未写出任何文件。")
                .arg(id);
        if (const auto other = folders.constFind(folder.toCaseFolded());
            other != folders.constEnd())
            return TargetFolderName(ToUtf8(*other)) == folder
                       ? QCoreApplication::translate(
                             "ProjectExport",
                             "机型“%1”和“%2”会写进同一个文件夹“%3”，未写出任何文件。")
                             .arg(*other, id, folder)
                       : QCoreApplication::translate("ProjectExport",
                                                     "机型“%1”和“%"
                                                     "2”的文件夹名只有字母大小写不同，在不分大小写"
                                                     "的文件系统上是同一个文件夹，未写出任何文件。")
                             .arg(*other, id);
        folders.insert(folder.toCaseFolded(), id);
    }
    return {};
}

// What a screen's name or class names make impossible for the folders of every screen.
QString FolderProblem(const ExportRequest& request, const ProjectRead& read) {
    if (!request.targetsDir.isEmpty()) {
        if (read.targets.empty())
            return QCoreApplication::translate("ProjectExport",
                                               "布局“%1”没有目标机型，未写出任何文件。")
                .arg(request.project);
        if (QString why = TargetFoldersProblem(read); !why.isEmpty())
            return why;
    }
    if (!request.txtDir.isEmpty() || !request.jpgDir.isEmpty() || !request.targetsDir.isEmpty()) {
        QStringList problems;
        QHash<QString, QString> names; // each screen's name, case folded, to the name
        for (const OpenedProject& screen : read.screens) {
            const QString name = ToQString(screen.document.name);
            if (HasStagingPrefix(name))
                return QCoreApplication::translate(
                           "ProjectExport", "屏幕“%1”的名字以“.midp-export-"
                                            "”开头，会被当作导出时的临时文件夹，未写出任何文件。")
                    .arg(name);
            if (const auto other = names.constFind(name.toCaseFolded()); other != names.constEnd())
                return QCoreApplication::translate("ProjectExport",
                                                   "屏幕“%1”和“%"
                                                   "2”的名字只有字母大小写不同，它们的文件在不分大"
                                                   "小写的文件系统上是同一个文件，未写出任何文件。")
                    .arg(*other, name);
            names.insert(name.toCaseFolded(), name);
            QString problem = ScreenNameProblem(name);
            if (problem.isEmpty())
                continue;
            if (!problem.contains(Quoted(name)))
                problem =
                    QCoreApplication::translate("ProjectExport", "屏幕“%1”：%2").arg(name, problem);
            problems << problem;
        }
        if (!problems.isEmpty())
            return QCoreApplication::translate("ProjectExport", "%1。")
                .arg(problems.join(QCoreApplication::translate("ProjectExport", "；")));
    }
    if (!request.javaDir.isEmpty() || !request.targetsDir.isEmpty()) {
        // The source's place depends on them; a file may hold two screens of one class.
        QHash<QString, QString> classes; // javac's view of each class, to the screen that has it
        for (const OpenedProject& screen : read.screens) {
            const QString name = ToQString(screen.document.name);
            const JavaClassNames& names = screen.document.classes;
            if (const std::string problem = ClassNamesProblem(names); !problem.empty())
                return QCoreApplication::translate("ProjectExport", "屏幕“%1”：%2。")
                    .arg(name, ToQString(problem));
            const QString key = ToQString(JavaClassKey(names));
            if (const auto other = classes.constFind(key); other != classes.constEnd())
                return QCoreApplication::translate(
                           "ProjectExport", "屏幕“%1”和“%2”是同一个 Java 类 %3，未写出任何文件。")
                    .arg(*other, name, ToQString(names.package + "." + names.className));
            classes.insert(key, name);
        }
    }
    return {};
}

// Why the source of that screen may not be written: another screen of the game is the same class.
QString JavaClash(const ProjectRead& read, std::size_t index) {
    const JavaClassNames& names = read.screens[index].document.classes;
    const std::string key = JavaClassKey(names);
    for (std::size_t other = 0; other < read.screens.size(); ++other) {
        if (other == index || JavaClassKey(read.screens[other].document.classes) != key)
            continue;
        const auto [first, second] = std::minmax(other, index);
        return QCoreApplication::translate("ProjectExport",
                                           "屏幕“%1”和“%2”是同一个 Java 类 %3，未写出任何文件。")
            .arg(ToQString(read.screens[first].document.name),
                 ToQString(read.screens[second].document.name),
                 ToQString(names.package + "." + names.className));
    }
    return {};
}

// Where each output goes once made: why it cannot take it, or nothing.
using OutputSink = std::function<QString(const QString& path, std::string&& bytes)>;

// The texts and the snapshot of a screen that are asked for; why they cannot be made, or nothing.
// screen names the screen in each message: empty for the one screen of an export.
QString ScreenOutputs(const LayoutDocument& document, const QString& screen, const QString& txt,
                      const QString& java, const QString& jpg, const OutputSink& txtOut,
                      const OutputSink& javaOut, const OutputSink& jpgOut) {
    if (!txt.isEmpty()) {
        GbkResult encoded = document.coordinateFile();
        if (!encoded.ok)
            return OnScreen(
                screen,
                GbkFailure(QCoreApplication::translate("ProjectExport", "坐标文本"), encoded));
        if (QString why = txtOut(txt, std::move(encoded.bytes)); !why.isEmpty())
            return why;
    }
    if (!java.isEmpty()) {
        GbkResult encoded = document.javaFile();
        if (!encoded.ok)
            return OnScreen(
                screen,
                GbkFailure(QCoreApplication::translate("ProjectExport", "Java 代码"), encoded));
        if (QString why = javaOut(java, std::move(encoded.bytes)); !why.isEmpty())
            return why;
    }
    if (!jpg.isEmpty()) {
        const QImage shot = document.snapshot();
        if (shot.isNull())
            return OnScreen(
                screen,
                document.layout().screenWidth() > 0 && document.layout().screenHeight() > 0
                    ? QCoreApplication::translate("ProjectExport", "效果图无法保存：内存不足。")
                    : QCoreApplication::translate(
                          "ProjectExport",
                          "效果图无法保存：屏幕的宽度或高度为 0，没有可保存的画面。"));
        std::string jpeg = EncodeJpeg(shot.constBits(), shot.width(), shot.height(),
                                      static_cast<int>(shot.bytesPerLine()), PixelLayout::Bgrx);
        if (jpeg.empty())
            return OnScreen(screen,
                            QCoreApplication::translate("ProjectExport",
                                                        "效果图无法保存：无法把画面编码为 JPEG。"));
        if (QString why = jpgOut(jpg, std::move(jpeg)); !why.isEmpty())
            return why;
    }
    return {};
}

// The name of a sheet's page after the first: "sheet.png" gives "sheet-2.png".
QString SheetPagePath(const QString& path, int page) {
    const QString number = QLatin1Char('-') + QString::number(page + 1);
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return path.left(path.size() - 4) + number + path.right(4);
    return path + number;
}

// The sheet of every target for the screens, as PNG pages: the first kept for the end under
// path, the others staged as they are drawn; why it cannot be made, or nothing.
ExportOutcome SheetOutput(const ProjectRead& read, const std::vector<std::size_t>& screens,
                          const QString& path, std::vector<Output>& outputs, OutputPlaces& named,
                          const std::function<StagedTree*(const QString& folder)>& stagedIn) {
    // Every row's screen shown at once: the sheet's columns fit all of them.
    std::vector<std::unique_ptr<LayoutDocument>> documents;
    std::vector<SheetScreen> rows;
    for (const std::size_t index : screens) {
        auto& document = documents.emplace_back(std::make_unique<LayoutDocument>());
        document->show(CopyOf(read.screens[index]));
        rows.push_back({document->screenName(), &document->layout(), &document->pictures()});
    }
    const TargetSheet sheet(rows, read.targets);
    if (!sheet.problem().isEmpty())
        return {
            QCoreApplication::translate("ProjectExport", "机型总览图无法保存：%1，未写出任何文件。")
                .arg(sheet.problem())};
    StagedTree* pages = nullptr;
    if (sheet.pageCount() > 1) {
        for (int page = 1; page < sheet.pageCount(); ++page)
            if (QString overlap = named.add(SheetPagePath(path, page)); !overlap.isEmpty())
                return {overlap, true};
        pages = stagedIn(path.contains(QLatin1Char('/'))
                             ? path.left(path.lastIndexOf(QLatin1Char('/')) + 1)
                             : QStringLiteral("."));
        if (!pages)
            return {QCoreApplication::translate("ProjectExport", "无法写入“%1”。").arg(path)};
    }
    for (int page = 0; page < sheet.pageCount(); ++page) {
        const QImage image = sheet.page(page);
        if (image.isNull())
            return {QCoreApplication::translate("ProjectExport",
                                                "机型总览图无法保存：内存不足，画不出第 %1 页。")
                        .arg(QString::number(page + 1))};
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            return {QCoreApplication::translate("ProjectExport",
                                                "机型总览图无法保存：无法把画面编码为 PNG。")};
        if (page == 0) {
            outputs.push_back({path, png.toStdString()});
        } else if (QString why = pages->add(NativeName(SheetPagePath(path, page)).toStdString(),
                                            std::string_view(png.constData(), png.size()));
                   !why.isEmpty()) {
            return {why};
        }
    }
    return {};
}

// The pictures the JAR gets from the screens: each screen's, less what an earlier screen gives
// already. A file per resource name: two files under one name across screens are refused, as
// one of the screens would load the other's picture.
class JarPictures {
public:
    const LayoutState& layout() const { return layout_; }

    // Why the screen's pictures cannot join, or nothing once they have.
    QString add(const LayoutDocument& document) {
        QSet<QString> mine; // the names this screen gives first; a clash within it stays its own
        for (const auto& image : document.layout().images()) {
            if (image->Hint().empty())
                continue; // not in the generated code, so not in the JAR
            const QString stem = ToQString(StemFromUiName(image->Hint()));
            if (!PlainName(stem))
                continue; // no file is written for it
            const QString path = ToQString(image->Path());
            const QString hint = ToQString(image->Hint());
            const auto owner = owners_.constFind(stem);
            if (owner == owners_.constEnd()) {
                // The JAR tells the names apart, a file system that ignores case does not.
                if (const auto twin = folded_.constFind(stem.toCaseFolded());
                    twin != folded_.constEnd()) {
                    const Owner& other = owners_[*twin];
                    return QCoreApplication::translate(
                               "ProjectExport",
                               "屏幕“%1”的图片“%2”与屏幕“%3”的图片“%4”的资源名“/%5”和“/"
                               "%6”只有字母大小写不同，在不分大小写的文件系统上是同一个文件，未写出"
                               "任何文件。")
                        .arg(other.screen, other.hint, document.screenName(), hint, *twin, stem);
                }
                folded_.insert(stem.toCaseFolded(), stem);
                owners_.insert(stem, {document.screenName(), hint, path});
                mine.insert(stem);
            } else if (!mine.contains(stem)) {
                if (owner->path == path)
                    continue;
                return QCoreApplication::translate(
                           "ProjectExport", "屏幕“%1”的图片“%2”与屏幕“%3”的图片“%4”加载同一个资源“/"
                                            "%5”，但图片文件不同（%6、%7），未写出任何文件。")
                    .arg(owner->screen, owner->hint, document.screenName(), hint, stem, owner->path,
                         path);
            }
            PlacedImage& kept =
                layout_.restoreImage(image->Path(), image->Tag(), image->Hint(), image->Left(),
                                     image->Top(), image->Width(), image->Height());
            layout_.setPlacing(kept, image->Placing());
        }
        return {};
    }

    // The files a target gives the JAR's pictures, each under its picture's name; empty when
    // it gives none.
    std::unique_ptr<LayoutState> filesOn(const std::string& target) const {
        std::unique_ptr<LayoutState> own;
        for (const auto& image : layout_.images()) {
            const std::string* file = image->Placing().fileOn(target);
            if (!file)
                continue;
            if (!own)
                own = std::make_unique<LayoutState>();
            own->restoreImage(*file, image->Tag(), image->Hint(), image->Left(), image->Top(), 0,
                              0);
        }
        return own;
    }

private:
    // As the JAR exports take a resource's name: one that stays inside the chosen folder.
    static bool PlainName(const QString& stem) {
        return !stem.isEmpty() && !stem.contains(QLatin1Char('/')) && !stem.contains(QChar(0)) &&
               stem != QLatin1String(".") && stem != QLatin1String("..");
    }

    struct Owner {
        QString screen;
        QString hint;
        QString path;
    };
    LayoutState layout_;
    QHash<QString, Owner> owners_;   // by the resource's name
    QHash<QString, QString> folded_; // the resource's name case folded, to the name
};

ExportOutcome Export(const ExportRequest& request, MadeFolders& made, NativeAliases& aliases) {
    ProjectRead read = ReadNamedProject(request.project, aliases);
    if (read.status != ProjectRead::Status::Read)
        return {QCoreApplication::translate("ProjectExport", "无法打开布局“%1”：%2")
                    .arg(request.project, read.message)};
    const bool everyScreen = EveryScreen(request);
    std::vector<std::size_t> chosen; // indices into read.screens
    if (everyScreen) {
        for (std::size_t i = 0; i < read.screens.size(); ++i)
            chosen.push_back(i);
    } else if (const OpenedProject* screen = read.screenNamed(request.screen)) {
        chosen.push_back(static_cast<std::size_t>(screen - read.screens.data()));
    } else {
        QStringList names;
        for (const OpenedProject& other : read.screens)
            names << Quoted(ToQString(other.document.name));
        return {QCoreApplication::translate("ProjectExport",
                                            "布局“%1”中没有名为“%2”的屏幕（它有屏幕%3）。")
                    .arg(request.project, request.screen,
                         names.join(QCoreApplication::translate("ProjectExport", "、")))};
    }
    if (QString why = UnshownPicture(read, chosen); !why.isEmpty())
        return {why};
    const ProjectTarget* target = nullptr;
    if (!request.target.isEmpty()) {
        QStringList ids;
        for (const ProjectTarget& listed : read.targets) {
            ids << Quoted(ToQString(listed.id));
            if (ToQString(listed.id) == request.target)
                target = &listed;
        }
        if (!target)
            return {ids.isEmpty()
                        ? QCoreApplication::translate(
                              "ProjectExport", "布局“%1”中没有目标机型“%2”（它没有目标机型）。")
                              .arg(request.project, request.target)
                        : QCoreApplication::translate("ProjectExport",
                                                      "布局“%1”中没有目标机型“%2”（它有%3）。")
                              .arg(request.project, request.target,
                                   ids.join(QCoreApplication::translate("ProjectExport", "、")))};
    }
    if (everyScreen)
        if (QString why = FolderProblem(request, read); !why.isEmpty())
            return {why};
    if (!request.java.isEmpty() || !request.portedJava.isEmpty())
        if (QString why = JavaClash(read, chosen.front()); !why.isEmpty())
            return {why};
    if (!request.portedJava.isEmpty() && read.targets.empty())
        return {QCoreApplication::translate(
                    "ProjectExport",
                    "布局“%1”没有目标机型，无法写出预处理用的 Java 代码，未写出任何文件。")
                    .arg(request.project)};
    // The sheet shows the screen named, or every screen.
    std::vector<std::size_t> sheetScreens;
    if (!request.sheet.isEmpty()) {
        if (read.targets.empty())
            return {
                QCoreApplication::translate(
                    "ProjectExport", "布局“%1”没有目标机型，无法画出机型总览图，未写出任何文件。")
                    .arg(request.project)};
        if (!request.screen.isEmpty())
            sheetScreens = chosen;
        else
            for (std::size_t i = 0; i < read.screens.size(); ++i)
                sheetScreens.push_back(i);
        if (QString why = UnshownPicture(read, sheetScreens); !why.isEmpty())
            return {why};
    }

    // Nothing of the game may be overwritten, whichever screens are written.
    std::vector<Occupied> inputs;
    if (const auto project = Identity(request.project))
        inputs.push_back(
            {*project,
             QCoreApplication::translate("ProjectExport", "布局文件“%1”").arg(request.project)});
    QSet<QString> pictureFiles;
    for (const OpenedProject& screen : read.screens)
        for (const PictureToRestore& picture : PicturesToRestore(screen.document, screen.folder)) {
            // The files targets give it are inputs as much as its own.
            QStringList files{ToQString(picture.path)};
            for (const auto& [target, variant] : picture.placing.files)
                files << ToQString(variant);
            for (const QString& file : files) {
                if (pictureFiles.contains(file))
                    continue;
                pictureFiles.insert(file);
                if (const auto identity = Identity(file); identity && identity->name.empty())
                    inputs.push_back(
                        {*identity,
                         QCoreApplication::translate("ProjectExport", "图片“%1”").arg(file)});
            }
        }
    // What is written: the design screen's or one target's outputs, or every target's, each
    // in a folder of its own as the folders of every screen would hold them. Those are made in
    // a staging tree for each root folder and put in place at the end.
    struct Set {
        const ProjectTarget* target;
        QString txtDir;
        QString javaDir;
        QString jpgDir;
        QString root; // empty: each folder is its own
    };
    std::vector<Set> sets;
    if (request.targetsDir.isEmpty()) {
        sets.push_back({target, request.txtDir, request.javaDir, request.jpgDir, {}});
    } else {
        for (const ProjectTarget& listed : read.targets) {
            const QString folder = InFolder(request.targetsDir, TargetFolderName(listed.id));
            sets.push_back({&listed, folder, folder, folder, request.targetsDir});
        }
    }
    // Each screen's names for its texts and its snapshot, set by set.
    struct Names {
        QString txt;
        QString java;
        QString jpg;
        std::size_t screen; // into read.screens
        const Set* set;
    };
    OutputPlaces named(inputs);
    std::vector<Names> places;
    for (const Set& set : sets)
        for (const std::size_t index : chosen) {
            const ProjectDocument& screen = read.screens[index].document;
            Names names{request.txt, request.java, request.jpg, index, &set};
            if (everyScreen) {
                const QString name = ToQString(screen.name);
                names = {{}, {}, {}, index, &set};
                if (!set.txtDir.isEmpty())
                    names.txt = InFolder(set.txtDir, name + QStringLiteral(".txt"));
                if (!set.javaDir.isEmpty())
                    names.java = InFolder(set.javaDir, ToQString(JavaSourcePath(screen.classes)));
                if (!set.jpgDir.isEmpty())
                    names.jpg = InFolder(set.jpgDir, name + QStringLiteral(".jpg"));
            }
            for (const QString& path : {names.txt, names.java, names.jpg})
                if (!path.isEmpty())
                    if (QString overlap = named.add(path); !overlap.isEmpty())
                        return {overlap, true};
            places.push_back(std::move(names));
        }
    for (const QString& path : {request.portedJava, request.sheet})
        if (!path.isEmpty())
            if (QString overlap = named.add(path); !overlap.isEmpty())
                return {overlap, true};

    // The staging trees, by their folders.
    std::map<std::string, std::unique_ptr<StagedTree>> trees;
    const auto treeFor = [&](const QString& folder) -> StagedTree& {
        auto& tree = trees[NativeName(folder).toStdString()];
        if (!tree)
            tree = std::make_unique<StagedTree>(NativeName(folder).toStdString());
        return *tree;
    };
    if (everyScreen) {
        for (const Set& set : sets)
            for (const QString& folder : {set.txtDir, set.javaDir, set.jpgDir})
                if (!folder.isEmpty())
                    treeFor(set.root.isEmpty() ? folder : set.root);
        for (auto& [folder, tree] : trees)
            if (QString why = tree->open(); !why.isEmpty())
                return {why};
    }

    // Each screen shown in turn for its outputs; those of every screen go to disk as they are
    // made, the others are kept for the end.
    std::vector<Output> outputs;
    const OutputSink kept = [&](const QString& path, std::string&& bytes) {
        outputs.push_back({path, std::move(bytes)});
        return QString();
    };
    // The ported source is staged as it is made, a branch at a time: a source of many targets
    // is never held whole.
    StagedFile ported;
    if (!request.portedJava.isEmpty()) {
        if (QString why = CannotWrite(request.portedJava); !why.isEmpty())
            return {why};
        // The design's screen: its places are the source's own, the targets' its branches.
        LayoutDocument document;
        document.show(CopyOf(read.screens[chosen.front()]));
        QString refused;
        const WriteResult staged = ported.stage(
            NativeName(request.portedJava).toStdString(), [&](const StagedFile::Write& write) {
                refused = WritePortedJava(document, read.targets, request.dialect, request.database,
                                          write);
                return refused.isEmpty();
            });
        if (!refused.isEmpty())
            return {refused};
        if (!staged.ok)
            return {WriteFailed(request.portedJava, staged)};
    }
    bool ownFiles = false; // a target gives some picture a file of its own
    for (const std::size_t index : chosen)
        for (const ProjectPicture& picture : read.screens[index].document.pictures)
            ownFiles = ownFiles || !picture.placing.files.empty();
    const bool jar = !request.pictures.isEmpty() || !request.sprites.isEmpty() ||
                     (!request.targetsDir.isEmpty() && ownFiles);
    JarPictures jarPictures;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Set& set = *places[i].set;
        LayoutDocument document;
        // Each set shows the screen anew; the pixels are shared, not copied.
        document.show(CopyOf(read.screens[places[i].screen]));
        // The pictures are the design's, whatever the set: those of the first set's screens,
        // before a target gives them its own files.
        if (jar && i < chosen.size())
            if (QString why = jarPictures.add(document); !why.isEmpty())
                return {why};
        if (set.target)
            if (QString why = PortDocumentToTarget(document, *set.target); !why.isEmpty())
                return {why};
        const QString screen = everyScreen ? document.screenName() : QString();
        const auto staged = [&](const QString& folder) -> OutputSink {
            if (!everyScreen || folder.isEmpty())
                return kept;
            StagedTree& tree = treeFor(set.root.isEmpty() ? folder : set.root);
            return [&tree](const QString& path, std::string&& bytes) {
                return tree.add(NativeName(path).toStdString(), bytes);
            };
        };
        if (QString why =
                ScreenOutputs(document, screen, places[i].txt, places[i].java, places[i].jpg,
                              staged(set.txtDir), staged(set.javaDir), staged(set.jpgDir));
            !why.isEmpty())
            return {why};
    }
    if (!request.sheet.isEmpty()) {
        const auto stagedIn = [&](const QString& folder) -> StagedTree* {
            const bool fresh = !trees.contains(NativeName(folder).toStdString());
            StagedTree& tree = treeFor(folder);
            return !fresh || tree.open().isEmpty() ? &tree : nullptr;
        };
        if (ExportOutcome why =
                SheetOutput(read, sheetScreens, request.sheet, outputs, named, stagedIn);
            !why.error.isEmpty())
            return why;
    }
    for (const Output& output : outputs)
        if (QString why = CannotWrite(output.path); !why.isEmpty())
            return {why};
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
            return {
                QCoreApplication::translate("ProjectExport", "无法写入文件夹“%1”。").arg(folder)};
    if (!request.pictures.isEmpty()) {
        StagingFolder::ClearLeftBehind(picturesFolder);
        pictures = std::make_unique<StagingFolder>(picturesFolder);
        if (!pictures->isValid())
            return {QCoreApplication::translate("ProjectExport", "无法写入文件夹“%1”。")
                        .arg(request.pictures)};
        for (const JarPictureRow& row :
             ExportJarPictures(jarPictures.layout(), pictures->path(), {}))
            if (!row.error.isEmpty())
                return {QCoreApplication::translate("ProjectExport", "%1：%2")
                            .arg(row.picture, row.error)};
    }
    if (!request.sprites.isEmpty()) {
        if (request.sprites != request.pictures)
            StagingFolder::ClearLeftBehind(spritesFolder);
        sprites = std::make_unique<StagingFolder>(spritesFolder);
        if (!sprites->isValid())
            return {QCoreApplication::translate("ProjectExport", "无法写入文件夹“%1”。")
                        .arg(request.sprites)};
        for (const SpriteExport& sprite :
             ExportSprites(jarPictures.layout(), sprites->path(), request.spriteTickMs))
            if (!sprite.error.isEmpty())
                return {QCoreApplication::translate("ProjectExport", "%1：%2")
                            .arg(sprite.picture, sprite.error)};
    }
    // Each target's own files go under the design pictures' names into the target's folder,
    // as per-device resource folders hold them: of the pictures folder and of the targets'.
    std::vector<std::pair<std::unique_ptr<StagingFolder>, QString>> targetFiles;
    for (const ProjectTarget& listed : read.targets) {
        const std::unique_ptr<LayoutState> own = jarPictures.filesOn(listed.id);
        if (!own)
            continue;
        if (QString why = TargetFoldersProblem(read); !why.isEmpty())
            return {why};
        for (const QString& base : {request.pictures, request.targetsDir}) {
            if (base.isEmpty())
                continue;
            const QString folder = InFolder(base, TargetFolderName(listed.id));
            if (QString why = made.make(folder); !why.isEmpty())
                return {why};
            const QString reached = aliases.reach(folder);
            if (reached.isEmpty())
                return {QCoreApplication::translate("ProjectExport", "无法写入文件夹“%1”。")
                            .arg(folder)};
            StagingFolder::ClearLeftBehind(reached);
            auto staged = std::make_unique<StagingFolder>(reached);
            if (!staged->isValid())
                return {QCoreApplication::translate("ProjectExport", "无法写入文件夹“%1”。")
                            .arg(folder)};
            for (const JarPictureRow& row : ExportJarPictures(*own, staged->path(), {}))
                if (!row.error.isEmpty())
                    return {QCoreApplication::translate("ProjectExport", "%1：%2：%3")
                                .arg(ToQString(listed.id), row.picture, row.error)};
            targetFiles.emplace_back(std::move(staged), reached);
        }
    }
    // The names in the folders are known once their files are made.
    std::vector<std::pair<QString, QString>> moves; // staged file, its place
    std::vector<std::pair<const StagingFolder*, QString>> staging{{pictures.get(), picturesFolder},
                                                                  {sprites.get(), spritesFolder}};
    for (const auto& [staged, folder] : targetFiles)
        staging.emplace_back(staged.get(), folder);
    for (const auto& [staged, folder] : staging)
        if (staged)
            for (const QString& name : staged->files())
                moves.emplace_back(staged->path() + QLatin1Char('/') + name,
                                   folder + QLatin1Char('/') + name);
    for (const auto& [staged, target] : moves)
        if (QString overlap = named.add(target); !overlap.isEmpty())
            return {overlap, true};

    // What a rename cannot replace fails now, before anything is in place.
    for (const auto& [staged, target] : moves) {
        struct stat found {};
        if (::lstat(QFile::encodeName(target).constData(), &found) == 0 && S_ISDIR(found.st_mode))
            return {QCoreApplication::translate("ProjectExport", "无法写入“%1”：它是一个文件夹。")
                        .arg(target)};
    }
    for (const auto& [folder, tree] : trees)
        if (QString why = tree->check(); !why.isEmpty())
            return {why};
    // Every text is written beside its place before any takes it.
    std::vector<FileToWrite> texts;
    texts.reserve(outputs.size());
    for (const Output& output : outputs)
        texts.push_back({NativeName(output.path).toStdString(), output.bytes});
    if (const WrittenFiles written = WriteFilesReplacing(texts); !written.result.ok)
        return {WriteFailed(outputs[written.failed].path, written.result)};
    // Staged before any of them took its place: its commit is a rename, as theirs are.
    if (!request.portedJava.isEmpty())
        if (const WriteResult written = ported.commit(); !written.ok)
            return {WriteFailed(request.portedJava, written)};
    for (const auto& [folder, tree] : trees)
        if (QString why = tree->commit(); !why.isEmpty())
            return {why};
    for (const auto& [staged, target] : moves)
        if (::rename(QFile::encodeName(staged).constData(),
                     QFile::encodeName(target).constData()) != 0)
            return {QCoreApplication::translate("ProjectExport", "无法写入“%1”：%2。")
                        .arg(target, ToQString(SystemReason(errno)))};
    return {};
}

} // namespace

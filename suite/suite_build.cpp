/*
 * Builds a MIDlet suite from a saved layout. Build::run first checks the request and prepare reads
 * the project and checks its class names. Each Set (the design screen, one target, or every
 * target) is then exported into its own temporary folder, compiled, preverified with ProGuard and
 * packed into JAR and JAD bytes held in memory. Those bytes, and the sources when asked for, are
 * added to StagedTree objects keyed by their root folder. The trees are committed only after every
 * tree's check has passed. The progress step count is fixed in steps_ before any work starts and
 * is reported through step.
 */
#include "suite_build.h"

#include "companion_sources.h"
#include "gbk.h"
#include "jar_archive.h"
#include "java_class_names.h"
#include "java_tools.h"
#include "key_codes.h"
#include "manifest_text.h"
#include "native_names.h"
#include "project_export.h"
#include "project_file.h"
#include "staging_folder.h"
#include "translation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <iconv.h>
#include <map>
#include <memory>
#include <regex>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A tool's run is bounded: a compile of a few screens takes seconds.
constexpr auto kToolLimit = 180s;

// The attribute values of MIDlet-n are separated by commas.
std::string WithoutCommas(std::string text) {
    std::erase(text, ',');
    return text;
}

std::string Utf8OfGbk(const std::string& gbk) {
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return gbk;
    // A GBK character is one or two bytes and becomes at most three UTF-8 bytes, so twice the
    // input size is enough. For example, a Chinese character stored as two GBK bytes becomes three
    // UTF-8 bytes.
    std::string out(gbk.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(gbk.data());
    std::size_t inLeft = gbk.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    const bool ok = iconv(converter, &in, &inLeft, &at, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    // Any conversion failure hands back the GBK bytes unchanged, just as a converter that cannot
    // be opened does.
    if (!ok)
        return gbk;
    // outLeft is the unused tail of the buffer, so this shrinks the string to the bytes actually
    // converted.
    out.resize(out.size() - outLeft);
    return out;
}

bool WriteBytes(const QString& path, const std::string& bytes) {
    // Parent folders are created first. The result is true only when the file opened, every byte
    // was written and the flush succeeded.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size()) &&
           file.flush();
}

std::string ReadBytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives empty bytes, the same as an empty file, so callers cannot tell the
    // two apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// The files under folder by their path below it, in a stable order.
std::map<QString, QString> FilesUnder(const QString& folder, bool recursive) {
    std::map<QString, QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are paths relative to folder, so the std::map keeps them sorted and the order does
        // not depend on the directory listing. Hidden files are included.
        files.emplace(QDir(folder).relativeFilePath(path), path);
    }
    return files;
}

// The built-in compile-only API, written out as sources.
QString WriteApiSources(const QString& folder) {
    const QString root = QStringLiteral(":/midp_api");
    // The sources sit under a Qt resource root and are copied one file at a time. The first file
    // that cannot be read or written stops the copy and returns the error.
    for (const auto& [relative, path] : FilesUnder(root, true)) {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly) ||
            !WriteBytes(folder + QLatin1Char('/') + relative, source.readAll().toStdString()))
            return Q(Tr("SuiteBuild", "无法写出 MIDP 接口类的源代码。"));
    }
    return {};
}

// The compiler's first errors, with the temporary folder taken out of their paths: "-Xemacs"
// puts each on a line "file:line: error: message".
QString CompileErrors(const QString& output, const QString& sources) {
    QStringList errors;
    for (QString line : output.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (!line.contains(QLatin1String(": error: ")))
            continue;
        // Strips the temporary sources prefix so that a path such as set0/src/a/B.java:5 reads as
        // a/B.java:5.
        line.remove(sources + QLatin1Char('/'));
        errors << line;
        if (errors.size() == 3)
            break;
    }
    // When no line carries an error marker, the last three lines of the output are used instead,
    // with their whitespace simplified into one line.
    if (errors.isEmpty())
        return output.trimmed().section(QLatin1Char('\n'), -3).simplified();
    return errors.join(Q(Tr("SuiteBuild", "；")));
}

QString ProguardErrors(const QString& output) {
    QStringList errors;
    for (const QString& raw : output.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // mid(9) and mid(7) strip the "Warning: " and "Error: " prefixes. The summary warning is
        // skipped. An Error line is taken only while no warning has been collected, and at most
        // three lines are kept.
        if (line.startsWith(QLatin1String("Warning: ")) &&
            !line.startsWith(QLatin1String("Warning: there were")))
            errors << line.mid(9);
        else if (line.startsWith(QLatin1String("Error: ")) && errors.isEmpty())
            errors << line.mid(7);
        if (errors.size() == 3)
            break;
    }
    if (errors.isEmpty())
        return output.trimmed().section(QLatin1Char('\n'), -3).simplified();
    return errors.join(Q(Tr("SuiteBuild", "；")));
}

// The pictures a source loads, by their stems as the GBK bytes hold them.
std::vector<std::string> LoadedStems(const std::string& source) {
    // Only literal string arguments match. A leading slash is not captured, so "/logo" and "logo"
    // both give the stem logo.
    static const std::regex call(R"re(Tools\.createImage\("/?([^"]*)"\))re");
    std::vector<std::string> stems;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), call);
         it != std::sregex_iterator(); ++it)
        stems.push_back((*it)[1].str());
    return stems;
}

// What one JAR is made of: the design screen's outputs, or a target's.
struct Set {
    // A null target means the design screen's set.
    const ProjectTarget* target = nullptr;
    QString folder; // in the temporary folder
    // False for a set exported only for the sources' folder. Such a set is never compiled or
    // packed and counts as one progress step instead of four.
    bool compiled = true;
};

// A text of a set: onTarget (marked, %1 the target, then the arguments) for a target's, alone
// (marked, the arguments from %1) for the design screen's.
QString Told(const Set& set, const char* onTarget, const char* alone, const QString& a = {},
             const QString& b = {}) {
    const std::string first = a.toStdString();
    const std::string second = b.toStdString();
    // The texts arrive untranslated as marked literals and are translated only here, once the
    // caller's choice of the two is known.
    return Q(set.target ? FormatText(Tr("SuiteBuild", onTarget), {set.target->id, first, second})
                        : FormatText(Tr("SuiteBuild", alone), {first, second}));
}

class Build {
public:
    explicit Build(const SuiteBuildRequest& request) : request_(request) {}

    SuiteBuildResult run();

private:
    QString prepare();
    QString exportSet(const Set& set);
    QString compileSet(const Set& set);
    QString packSet(const Set& set, const QString& jarName, std::string& jar, std::string& jad);
    QString stageSources(const Set& set);
    QString api();
    void step(const QString& what) {
        // done_ is passed before it is incremented, so the first step reports 0 done out of
        // steps_.
        if (request_.progress)
            request_.progress(done_++, steps_, what);
    }
    bool cancelled() const { return request_.cancel && request_.cancel->load(); }
    // The staging tree of a root folder, opened once; why it cannot be, or nothing.
    QString treeFor(const QString& root, StagedTree*& tree);

    // Held by reference, so the request must outlive the Build. BuildSuite ensures this by
    // building and running within one expression.
    const SuiteBuildRequest& request_;
    SuiteBuildResult result_;
    ProjectContents project_;
    MidletSuiteInfo info_;
    std::vector<MidletEntry> midlets_;
    // Holds each set's folder plus the API sources and classes. By QTemporaryDir's default, it is
    // removed when the Build is destroyed.
    QTemporaryDir temporary_;
    JavaTool ecj_;
    JavaTool proguard_;
    QString apiClasses_; // the compile class path and ProGuard's library
    QString apiSources_; // the built-in API until it is compiled
    // One tree per output root, keyed by its native name, so outputs that share a folder share one
    // tree. The map's ordering makes check and commit visit the roots in a fixed order.
    std::map<std::string, std::unique_ptr<StagedTree>> trees_;
    int done_ = 0;
    int steps_ = 0;
};

QString Build::treeFor(const QString& root, StagedTree*& tree) {
    // The first call for a root creates the tree and returns open's result. Later calls return the
    // same tree and no error.
    auto& staged = trees_[NativeName(root).toStdString()];
    tree = staged.get();
    if (staged)
        return {};
    staged = std::make_unique<StagedTree>(NativeName(root).toStdString());
    tree = staged.get();
    return staged->open();
}

QString Build::prepare() {
    NativeAliases aliases;
    const QString reached = aliases.reach(request_.project);
    // An empty result from reach is reported as a missing file without calling ReadProjectFile.
    // Read errors pass through aliases.shown before they are shown.
    ProjectReadResult read = reached.isEmpty()
                                 ? ProjectReadResult{false, {}, Q(Tr("SuiteBuild", "文件不存在"))}
                                 : ReadProjectFile(reached);
    if (!read.ok)
        return Q(Tr("SuiteBuild", "无法打开布局“%1”：%2"))
            .arg(request_.project, aliases.shown(read.message));
    project_ = std::move(read.project);
    // The request's suite info overrides the project's. The layout's base name is also passed; for
    // demo.midplayout that is demo.
    info_ = ResolvedSuiteInfo(request_.info.value_or(project_.suite),
                              QFileInfo(request_.project).completeBaseName().toStdString());
    if (const std::string problem = SuiteInfoProblem(info_); !problem.empty())
        return Q(Tr("SuiteBuild", "%1，未写出任何文件。")).arg(Q(problem));
    std::vector<JavaClassNames> screens;
    for (const ProjectDocument& screen : project_.screens) {
        if (const std::string problem = ClassNamesProblem(screen.classes); !problem.empty())
            return Q(Tr("SuiteBuild", "屏幕“%1”：%2。")).arg(Q(screen.name), Q(problem));
        screens.push_back(screen.classes);
    }
    midlets_ = MidletsOfScreens(screens);
    // Every class of the suite once, as javac tells them apart.
    QHash<QString, QString> classes;
    // Splits at the last dot, so a.b.C gives package a.b and class C. The first claimant of a
    // JavaClassKey wins, and a later one gets an error naming both. Companions are claimed first,
    // then MIDlets, then screens.
    const auto claim = [&classes](const std::string& qualified, const QString& who) -> QString {
        const auto dot = qualified.rfind('.');
        const JavaClassNames names{qualified.substr(0, dot), qualified.substr(dot + 1), {}};
        const QString key = Q(JavaClassKey(names));
        if (const auto other = classes.constFind(key); other != classes.constEnd())
            return Q(Tr("SuiteBuild", "%1和%2是同一个 Java 类 %3，未写出任何文件。"))
                .arg(*other, who, Q(qualified));
        classes.insert(key, who);
        return {};
    };
    for (const char* companion : {kDataClass, kToolsClass})
        if (QString why =
                claim(companion, Q(Tr("SuiteBuild", "套件的类 %1")).arg(QLatin1String(companion)));
            !why.isEmpty())
            return why;
    for (const MidletEntry& midlet : midlets_)
        if (QString why =
                claim(midlet.midlet, Q(Tr("SuiteBuild", "MIDlet 类 %1")).arg(Q(midlet.midlet)));
            !why.isEmpty())
            return why;
    for (const ProjectDocument& screen : project_.screens) {
        if (QString why = claim(screen.classes.package + "." + screen.classes.className,
                                Q(Tr("SuiteBuild", "屏幕“%1”")).arg(Q(screen.name)));
            !why.isEmpty())
            return why;
    }
    return {};
}

QString Build::api() {
    // A given file is used as the class path as it is. A given folder contributes its .jar and
    // .zip files, sorted by name and joined with colons; a folder with none of them is used itself
    // as a class folder.
    if (!request_.api.isEmpty()) {
        const QFileInfo given(request_.api);
        if (given.isFile()) {
            apiClasses_ = given.absoluteFilePath();
            return {};
        }
        if (!given.isDir())
            return Q(Tr("SuiteBuild", "找不到 MIDP 接口类“%1”。")).arg(request_.api);
        QStringList jars;
        for (const QFileInfo& jar :
             QDir(given.absoluteFilePath())
                 .entryInfoList({QStringLiteral("*.jar"), QStringLiteral("*.zip")}, QDir::Files,
                                QDir::Name))
            jars << jar.absoluteFilePath();
        apiClasses_ = jars.isEmpty() ? given.absoluteFilePath() : jars.join(QLatin1Char(':'));
        return {};
    }
    // Compiled with the first set's sources, in the same run of the compiler.
    apiSources_ = temporary_.filePath(QStringLiteral("api-src"));
    // apiClasses_ stays empty on this path, which compileSet reads as a request to compile the API
    // together with the first set.
    return WriteApiSources(apiSources_);
}

QString Build::exportSet(const Set& set) {
    step(Told(set, MIDP_TR_NOOP("SuiteBuild", "写出机型“%1”的源代码和图片"),
              MIDP_TR_NOOP("SuiteBuild", "写出源代码和图片")));
    ExportRequest request;
    request.project = request_.project;
    request.javaDir = set.folder + QStringLiteral("/src");
    request.pictures = set.folder + QStringLiteral("/res");
    request.target = set.target ? Q(set.target->id) : QString();
    const ExportOutcome outcome = ExportProject(request);
    if (!outcome.error.isEmpty()) {
        // The export's refused flag is kept in result_ so that run's fail passes it on.
        result_.refused = outcome.refused;
        return outcome.error;
    }
    // Key codes come from the target, or the usual codes for the design screen. Entry i of the
    // game key table is paired with code i.
    const KeyCodes codes = set.target ? KeyCodesOf(set.target->keys) : UsualKeyCodes();
    std::vector<KeyConstant> keys;
    for (std::size_t i = 0; i < kGameKeys; ++i)
        keys.emplace_back(GameKeyTable()[i].constant, codes[i]);
    std::vector<std::pair<std::string, std::string>> companions{{kDataSourcePath, DataSource(keys)},
                                                                {kToolsSourcePath, ToolsSource()}};
    for (const MidletEntry& midlet : midlets_)
        companions.emplace_back(MidletSourcePath(midlet.midlet), MidletSource(midlet));
    // Companion sources are written in GBK, the encoding the compiler is told to read. A character
    // GBK cannot hold stops the build, and the error names the file and the character.
    for (const auto& [path, source] : companions) {
        const GbkResult encoded = EncodeGbk(source);
        if (!encoded.ok)
            return Q(Tr("SuiteBuild", "%1无法保存：字符“%2”无法用 GBK 编码。"))
                .arg(Q(path), Q(encoded.badCharacter));
        if (!WriteBytes(request.javaDir + QLatin1Char('/') + Q(path), encoded.bytes))
            return Q(Tr("SuiteBuild", "无法写入临时文件夹。"));
    }
    return {};
}

QString Build::compileSet(const Set& set) {
    // Every picture that a screen loads must be in the JAR: design pictures, with the target's
    // own files under the same names.
    QSet<QString> pictures;
    // Picture names are collected from the top of res only, together with the target's folder, the
    // same files packSet later puts in the JAR.
    for (const auto& [name, path] : FilesUnder(set.folder + QStringLiteral("/res"), false))
        pictures.insert(name);
    if (set.target)
        for (const auto& [name, path] : FilesUnder(
                 set.folder + QStringLiteral("/res/") + TargetFolderName(set.target->id), false))
            pictures.insert(name);
    for (const ProjectDocument& screen : project_.screens) {
        const QString source =
            set.folder + QStringLiteral("/src/") + Q(JavaSourcePath(screen.classes));
        // Stems come from the GBK source bytes and are converted to UTF-8 before the lookup. For
        // example, Tools.createImage("/logo") requires logo.png.
        for (const std::string& stem : LoadedStems(ReadBytes(source))) {
            const QString file = Q(Utf8OfGbk(stem)) + QStringLiteral(".png");
            if (!pictures.contains(file))
                return Told(set,
                            MIDP_TR_NOOP("SuiteBuild", "机型“%1”屏幕“%2”加载的图片“/%3”不在 JAR "
                                                       "中（图片没有可用作资源的名字或无法写出），"
                                                       "未写出任何文件。"),
                            MIDP_TR_NOOP("SuiteBuild", "屏幕“%1”加载的图片“/%2”不在 JAR "
                                                       "中（图片没有可用作资源的名字或无法写出），"
                                                       "未写出任何文件。"),
                            Q(screen.name), file);
        }
    }
    // The cancel flag is checked before the compiler starts, because the compile is the costly
    // part.
    if (cancelled())
        return Q(Tr("SuiteBuild", "已取消。"));
    step(Told(set, MIDP_TR_NOOP("SuiteBuild", "机型“%1”编译"), MIDP_TR_NOOP("SuiteBuild", "编译")));
    const QString sources = set.folder + QStringLiteral("/src");
    const QString classes = set.folder + QStringLiteral("/classes");
    // The built-in API is compiled once, beside the first set's sources: a JVM start saved.
    const bool withApi = apiClasses_.isEmpty();
    // Sources and classes target Java 1.3 and are read as GBK. -Xemacs gives the one-line error
    // form that CompileErrors parses. With the built-in API, its sources serve as the boot class
    // path and are also compiled.
    QStringList arguments{QStringLiteral("-source"),
                          QStringLiteral("1.3"),
                          QStringLiteral("-target"),
                          QStringLiteral("1.3"),
                          QStringLiteral("-encoding"),
                          QStringLiteral("GBK"),
                          QStringLiteral("-nowarn"),
                          QStringLiteral("-Xemacs"),
                          QStringLiteral("-bootclasspath"),
                          withApi ? apiSources_ : apiClasses_,
                          QStringLiteral("-d"),
                          classes};
    if (withApi)
        arguments << apiSources_;
    arguments << sources;
    const ToolRun compiled =
        RunTool(ecj_, arguments, temporary_.path(), kToolLimit, request_.cancel);
    // A cancelled run returns the tool's own error as it is, without the compile-failure wording.
    if (compiled.cancelled)
        return compiled.error;
    if (!compiled.finished || compiled.exitCode != 0)
        return Told(
            set,
            MIDP_TR_NOOP("SuiteBuild",
                         "机型“%1”编译失败（只能使用 CLDC 1.1 和 MIDP 2.0 的类）：%2"),
            MIDP_TR_NOOP("SuiteBuild", "编译失败（只能使用 CLDC 1.1 和 MIDP 2.0 的类）：%1"),
            compiled.error.isEmpty() ? CompileErrors(compiled.output, sources) : compiled.error);
    if (withApi) {
        // The platform's packages, which no screen's class may take, are the API's.
        const QString api = temporary_.filePath(QStringLiteral("api"));
        QDir().mkpath(api);
        // Moving java and javax out of classes leaves only the suite's classes for ProGuard's
        // input. Because apiClasses_ is set afterwards, later sets use the compiled API and do not
        // compile it again.
        for (const QString& package : {QStringLiteral("java"), QStringLiteral("javax")})
            if (!QDir().rename(classes + QLatin1Char('/') + package,
                               api + QLatin1Char('/') + package))
                return Q(Tr("SuiteBuild", "无法整理编译出的 MIDP 接口类。"));
        apiClasses_ = api;
    }
    step(Told(set, MIDP_TR_NOOP("SuiteBuild", "机型“%1”预验证"),
              MIDP_TR_NOOP("SuiteBuild", "预验证")));
    // -microedition preverifies for CLDC, and the three -dont options leave classes unshrunk,
    // unoptimized and unrenamed, so ProGuard acts only as the preverifier. Its output folder is
    // what packSet packs.
    const ToolRun verified =
        RunTool(proguard_,
                {QStringLiteral("-injars"), classes, QStringLiteral("-outjars"),
                 set.folder + QStringLiteral("/verified"), QStringLiteral("-libraryjars"),
                 apiClasses_, QStringLiteral("-microedition"), QStringLiteral("-dontshrink"),
                 QStringLiteral("-dontoptimize"), QStringLiteral("-dontobfuscate"),
                 QStringLiteral("-dontnote")},
                temporary_.path(), kToolLimit, request_.cancel);
    if (verified.cancelled)
        return verified.error;
    if (!verified.finished || verified.exitCode != 0)
        return Told(
            set,
            MIDP_TR_NOOP("SuiteBuild",
                         "机型“%1”预验证失败（只能使用 CLDC 1.1 和 MIDP 2.0 的类）：%2"),
            MIDP_TR_NOOP("SuiteBuild", "预验证失败（只能使用 CLDC 1.1 和 MIDP 2.0 的类）：%1"),
            verified.error.isEmpty() ? ProguardErrors(verified.output) : verified.error);
    return {};
}

QString Build::packSet(const Set& set, const QString& jarName, std::string& jar, std::string& jad) {
    step(Told(set, MIDP_TR_NOOP("SuiteBuild", "机型“%1”打包 JAR"),
              MIDP_TR_NOOP("SuiteBuild", "打包 JAR")));
    std::vector<SuiteAttribute> attributes{{"MIDlet-Name", info_.name},
                                           {"MIDlet-Vendor", info_.vendor},
                                           {"MIDlet-Version", info_.version}};
    for (std::size_t i = 0; i < midlets_.size(); ++i) {
        // One MIDlet shows in the phone's menu under the suite's name, several under their own.
        const std::string shown =
            midlets_.size() == 1 ? info_.name : MidletSimpleName(midlets_[i].midlet);
        // Each value is label, icon and class, with the icon left empty. For example, one MIDlet
        // com.x.Main in suite Demo gives "Demo, , com.x.Main".
        attributes.emplace_back("MIDlet-" + std::to_string(i + 1),
                                WithoutCommas(shown) + ", , " + midlets_[i].midlet);
    }
    attributes.emplace_back("MicroEdition-Profile", "MIDP-2.0");
    attributes.emplace_back("MicroEdition-Configuration", "CLDC-1.1");

    // The manifest is the first entry, followed by the verified classes in path order, then the
    // pictures.
    std::vector<JarEntry> entries{{"META-INF/MANIFEST.MF", ManifestText(attributes)}};
    for (const auto& [name, path] : FilesUnder(set.folder + QStringLiteral("/verified"), true))
        entries.push_back({name.toStdString(), ReadBytes(path)});
    // The map keeps one path per name, so a target's picture replaces the design picture of the
    // same name.
    std::map<QString, QString> pictures = FilesUnder(set.folder + QStringLiteral("/res"), false);
    if (set.target)
        for (const auto& [name, path] : FilesUnder(
                 set.folder + QStringLiteral("/res/") + TargetFolderName(set.target->id), false))
            pictures[name] = path;
    for (const auto& [name, path] : pictures)
        entries.push_back({name.toStdString(), ReadBytes(path)});
    std::string why;
    jar = JarArchiveBytes(entries, &why);
    // An empty result means packing failed, and why then holds the reason.
    if (jar.empty())
        return Q(Tr("SuiteBuild", "无法写出 JAR：%1")).arg(Q(why));
    // These two attributes are added only after packing, so they appear in the JAD but not in the
    // manifest. MIDlet-Jar-Size needs the final JAR bytes, which is why packing comes first.
    attributes.emplace_back("MIDlet-Jar-URL", jarName.toStdString());
    attributes.emplace_back("MIDlet-Jar-Size", std::to_string(jar.size()));
    jad = JadText(attributes);
    return {};
}

QString Build::stageSources(const Set& set) {
    // The sources as the suite's JAR is built from them; a file already there is the user's.
    const QString sources = set.folder + QStringLiteral("/src");
    StagedTree* tree = nullptr;
    // The sources share the tree of their root with any JAR written to the same folder.
    if (QString why = treeFor(request_.midletDir, tree); !why.isEmpty())
        return why;
    QStringList kept;
    for (const auto& [relative, path] : FilesUnder(sources, true)) {
        const QString place = request_.midletDir + QLatin1Char('/') + relative;
        struct stat found {};
        // lstat tests the place itself, so an existing symbolic link, even a dangling one, counts
        // as already there and is kept.
        if (::lstat(NativeName(place).constData(), &found) == 0) {
            kept << relative;
            continue;
        }
        if (QString why = tree->add(NativeName(place).toStdString(), ReadBytes(path));
            !why.isEmpty())
            return why;
    }
    if (!kept.isEmpty())
        result_.kept = Q(Tr("SuiteBuild", "文件夹“%1”中已有的 %2 个文件保留未覆盖：%3。"))
                           .arg(request_.midletDir, QString::number(kept.size()),
                                kept.join(Q(Tr("SuiteBuild", "、"))));
    return {};
}

SuiteBuildResult Build::run() {
    // Builds a fresh result, so jars and kept gathered so far are dropped. refused also carries
    // over an export refusal, and cancelled reflects the flag at the moment of failure.
    const auto fail = [this](QString why, bool refused = false) {
        SuiteBuildResult failed;
        failed.error = std::move(why);
        failed.refused = refused || result_.refused;
        failed.cancelled = cancelled();
        return failed;
    };
    const bool jars = !request_.jar.isEmpty() || !request_.jarDir.isEmpty();
    // These checks use only the request, come before any file is read, and mark the failure as
    // refused.
    if (!jars && request_.midletDir.isEmpty())
        return fail(Q(Tr("SuiteBuild", "没有要写出的 JAR 或源代码。")), true);
    if (!request_.jar.isEmpty() && !request_.jarDir.isEmpty())
        return fail(Q(Tr("SuiteBuild", "一个 JAR 和每个机型的 JAR 不能同时写出。")), true);
    if (!request_.jarDir.isEmpty() && !request_.target.isEmpty())
        return fail(Q(Tr("SuiteBuild", "每个机型的 JAR 不能只取一个机型。")), true);
    if (!request_.jar.isEmpty() &&
        !request_.jar.endsWith(QLatin1String(".jar"), Qt::CaseInsensitive))
        return fail(Q(Tr("SuiteBuild", "JAR 的文件名“%1”须以 .jar 结尾。")).arg(request_.jar),
                    true);
    if (QString why = prepare(); !why.isEmpty())
        return fail(why);
    if (!temporary_.isValid())
        return fail(Q(Tr("SuiteBuild", "无法创建临时文件夹。")));

    // The sets: each target for a JAR each, else the design screen or the one target.
    std::vector<Set> sets;
    const ProjectTarget* chosen = nullptr;
    if (!request_.target.isEmpty()) {
        // When several targets share the id, the last match is kept.
        for (const ProjectTarget& target : project_.targets)
            if (Q(target.id) == request_.target)
                chosen = &target;
        if (!chosen)
            return fail(Q(Tr("SuiteBuild", "布局“%1”中没有目标机型“%2”。"))
                            .arg(request_.project, request_.target),
                        true);
    }
    if (!request_.jarDir.isEmpty()) {
        if (project_.targets.empty())
            return fail(
                Q(Tr("SuiteBuild", "布局“%1”没有目标机型，未写出任何文件。")).arg(request_.project),
                true);
        QHash<QString, QString> names; // each JAR's name, case folded, to its target
        for (const ProjectTarget& target : project_.targets) {
            const QString name = TargetFolderName(target.id);
            // Names are refused if they are "." or "..", carry the staging prefix, or exceed 250
            // UTF-8 bytes. They are compared case-folded, so targets A1 and a1 would clash on one
            // JAR and are refused.
            if (name == QLatin1String(".") || name == QLatin1String("..") ||
                HasStagingPrefix(name) || name.toUtf8().size() > 250)
                return fail(Q(Tr("SuiteBuild", "机型“%1”的名字不能用作文件名，未写出任何文件。"))
                                .arg(Q(target.id)),
                            true);
            if (const auto other = names.constFind(name.toCaseFolded()); other != names.constEnd())
                return fail(
                    Q(Tr("SuiteBuild", "机型“%1”和“%2”的 JAR 会是同一个文件，未写出任何文件。"))
                        .arg(*other, Q(target.id)),
                    true);
            names.insert(name.toCaseFolded(), Q(target.id));
            sets.push_back({&target, {}, true});
        }
    } else {
        // With no JAR folder there is exactly one set: the chosen target, or the design screen
        // when chosen is null. It is compiled only when some JAR is asked for.
        sets.push_back({chosen, {}, jars});
    }
    // The sources' folder takes the design screen's (or the one target's) sources.
    std::size_t sourceSet = 0;
    // With per-target JARs, the sources' folder gets an extra set that is never compiled. Because
    // a JAR folder rules out a target, chosen is null here, so that set is the design screen's.
    if (!request_.midletDir.isEmpty() && !request_.jarDir.isEmpty()) {
        sets.push_back({chosen, {}, false});
        sourceSet = sets.size() - 1;
    }
    for (std::size_t i = 0; i < sets.size(); ++i)
        sets[i].folder = temporary_.filePath(QStringLiteral("set") + QString::number(i));

    if (jars) {
        // The tools are looked up only when a JAR is asked for; sources alone need neither tool.
        ecj_ = FindEcj();
        if (!ecj_.found())
            return fail(ecj_.error);
        proguard_ = FindProguard();
        if (!proguard_.found())
            return fail(proguard_.error);
    }
    for (const Set& set : sets)
        steps_ += set.compiled ? 4 : 1;
    steps_ += 1;

    // Two keys of one code cannot both be case labels: said before anything runs.
    for (const Set& set : sets)
        if (set.target)
            if (const auto clashes = KeyClashes(KeyCodesOf(set.target->keys)); !clashes.empty())
                return fail(Q(Tr("SuiteBuild", "机型“%1”：%2，未写出任何文件。"))
                                .arg(Q(set.target->id), Q(ClashReason(clashes.front()))));
    if (jars)
        if (QString why = api(); !why.isEmpty())
            return fail(why);
    // Holds each set's paths and bytes until every set has succeeded; nothing is staged before
    // then.
    struct Made {
        QString jar;
        QString jad;
        std::string jarBytes;
        std::string jadBytes;
        const ProjectTarget* target;
    };
    std::vector<Made> made;
    for (const Set& set : sets) {
        if (cancelled())
            return fail(Q(Tr("SuiteBuild", "已取消。")));
        if (QString why = exportSet(set); !why.isEmpty())
            return fail(why);
        if (!set.compiled)
            continue;
        if (QString why = compileSet(set); !why.isEmpty())
            return fail(why);
        Made out{{}, {}, {}, {}, set.target};
        if (!request_.jar.isEmpty()) {
            out.jar = request_.jar;
        } else {
            // With jarDir out and folder name T1 this gives out/T1.jar, and a trailing slash in
            // jarDir is not doubled.
            out.jar =
                request_.jarDir +
                (request_.jarDir.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
                TargetFolderName(set.target->id) + QStringLiteral(".jar");
        }
        // Replaces the last four characters, the checked .jar ending, so Demo.JAR gives Demo.jad
        // beside it.
        out.jad = out.jar.left(out.jar.size() - 4) + QStringLiteral(".jad");
        if (QString why = packSet(set, QFileInfo(out.jar).fileName(), out.jarBytes, out.jadBytes);
            !why.isEmpty())
            return fail(why);
        made.push_back(std::move(out));
    }
    if (cancelled())
        return fail(Q(Tr("SuiteBuild", "已取消。")));
    step(Q(Tr("SuiteBuild", "写出文件")));
    for (const Made& out : made) {
        // The root is the JAR folder, or the folder of the single JAR, so the JAR and its JAD go
        // into one tree.
        const QString root = request_.jar.isEmpty() ? request_.jarDir : QFileInfo(out.jar).path();
        StagedTree* tree = nullptr;
        if (QString why = treeFor(root, tree); !why.isEmpty())
            return fail(why);
        for (const auto& [path, bytes] :
             {std::pair{&out.jar, &out.jarBytes}, std::pair{&out.jad, &out.jadBytes}})
            if (QString why = tree->add(NativeName(*path).toStdString(), *bytes); !why.isEmpty())
                return fail(why);
    }
    // The sources are staged from sets[sourceSet], which is either the single set or the extra
    // uncompiled one.
    if (!request_.midletDir.isEmpty())
        if (QString why = stageSources(sets[sourceSet]); !why.isEmpty())
            return fail(why);
    // Every tree is checked before any is committed, so a problem found by a check stops the build
    // before any commit.
    for (const auto& [root, tree] : trees_)
        if (QString why = tree->check(); !why.isEmpty())
            return fail(why);
    for (const auto& [root, tree] : trees_)
        if (QString why = tree->commit(); !why.isEmpty())
            return fail(why);
    for (const Made& out : made)
        result_.jars.push_back({out.target ? Q(out.target->id) : QString(), out.jar, out.jad,
                                static_cast<qint64>(out.jarBytes.size())});
    // The last report gives steps_ of steps_, however many steps were actually started.
    if (request_.progress)
        request_.progress(steps_, steps_, Q(Tr("SuiteBuild", "完成")));
    return result_;
}

} // namespace

SuiteBuildResult BuildSuite(const SuiteBuildRequest& request) {
    return Build(request).run();
}

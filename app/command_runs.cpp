// The command line's runs: a document under QGuiApplication, never a window.
#include "command_runs.h"

#include "app_font.h"
#include "builtin_handsets.h"
#include "device_database.h"
#include "handset_values.h"
#include "interface_language.h"
#include "native_names.h"
#include "project_check.h"
#include "project_export.h"
#include "suite_build.h"
#include "translation.h"

#include <QGuiApplication>
#include <cstdio>
#include <new>

namespace {

// Through the core's translator, which speaks --lang's language before an application is made.
QString T(const std::string& text) {
    return QString::fromStdString(text);
}

// An export speaks only through its exit code and one line on stderr.
void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// The one line on stderr stays one line whatever a name holds; a byte of a name that is no
// UTF-8 shows as \xHH, as do control characters.
QByteArray OneLine(const QString& message) {
    QByteArray line;
    for (qsizetype i = 0; i < message.size(); ++i) {
        const char16_t code = message.at(i).unicode();
        if (code == u'\\')
            line += "\\\\";
        else if (code == u'\n')
            line += "\\n";
        else if (code == u'\r')
            line += "\\r";
        else if (code == u'\t')
            line += "\\t";
        else if (code < 0x20 || code == 0x7f)
            line += "\\x" + QByteArray::number(code, 16).rightJustified(2, '0');
        else if (!IsPlainName(message.mid(i, 1)))
            line += "\\x" + QByteArray::number(NativeName(message.mid(i, 1)).at(0) & 0xff, 16);
        else if (message.at(i).isHighSurrogate() && i + 1 < message.size())
            line += message.mid(i++, 2).toUtf8();
        else
            line += message.mid(i, 1).toUtf8();
    }
    return line;
}

void PrintError(const QString& message) {
    std::fprintf(stderr, "midp-designer: %s\n", OneLine(message).constData());
}

// The database of --devices; false, with its line on stderr, where it cannot be read.
bool ReadDatabase(const std::string& devices, DeviceDatabase& database) {
    const QString folder = FromNativeName(devices);
    NativeAliases aliases;
    const QString reached = aliases.reach(folder);
    database = reached.isEmpty() ? DeviceDatabase{T(Tr("CommandRuns", "文件夹不存在")), {}, {}}
                                 : ImportDeviceDatabase(reached);
    if (database.error.isEmpty())
        return true;
    PrintError(
        T(Tr("CommandRuns", "无法打开设备库“%1”：%2")).arg(folder, aliases.shown(database.error)));
    return false;
}

} // namespace

int RunCheck(int argc, char* argv[], const CommandLine& line) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    // The document alone: no widget is made.
    QGuiApplication app(argc, argv);
    ApplyInterfaceLanguage(CurrentInterfaceLanguage());
    DeviceDatabase database;
    CheckOptions options;
    if (!line.devices.empty()) {
        // No check could be made.
        if (!ReadDatabase(line.devices, database))
            return 2;
        options.database = &database.handsets;
    }
    // The JARs a build wrote, beside their estimates.
    options.jar = FromNativeName(line.jar);
    options.jarDir = FromNativeName(line.jarDir);
    // The report goes out as it is made: a large one is never held whole.
    options.write = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); };
    ProjectCheck check;
    try {
        check = CheckProject(FromNativeName(line.project), options);
    } catch (const std::bad_alloc&) {
        PrintError(T(Tr("CommandRuns", "内存不足，未能完成检查。")));
        return 2;
    }
    if (!check.opened) {
        PrintError(check.error);
        return 2;
    }
    std::fflush(stdout);
    return check.passed ? 0 : 1;
}

namespace {

// The MIDlet suite: the kept sources said once, and the exit codes of an export.
int RunSuite(const CommandLine& line) {
    SuiteBuildRequest request;
    request.project = FromNativeName(line.project);
    request.target = FromNativeName(line.target);
    request.jar = FromNativeName(line.jar);
    request.jarDir = FromNativeName(line.jarDir);
    request.midletDir = FromNativeName(line.midletDir);
    request.api = FromNativeName(line.api);
    SuiteBuildResult result;
    try {
        result = BuildSuite(request);
    } catch (const std::bad_alloc&) {
        PrintError(T(Tr("CommandRuns", "内存不足，MIDlet 套件未完成。")));
        return 1;
    }
    if (!result.error.isEmpty()) {
        PrintError(result.error);
        return result.refused ? 2 : 1;
    }
    if (!result.kept.isEmpty())
        PrintError(result.kept);
    return 0;
}

} // namespace

int RunExport(int argc, char* argv[], const CommandLine& line) {
    // No display is needed, nor any environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    // The document and its renderer alone: no widget is made.
    QGuiApplication app(argc, argv);
    ApplyInterfaceLanguage(CurrentInterfaceLanguage());
    QGuiApplication::setApplicationName(QString());
    UseDesignerFont();
    if (!line.midletDir.empty() || !line.jar.empty() || !line.jarDir.empty())
        return RunSuite(line);
    ExportRequest request;
    request.project = FromNativeName(line.project);
    request.screen = FromNativeName(line.screen);
    request.target = FromNativeName(line.target);
    request.targetsDir = FromNativeName(line.targetsDir);
    request.sheet = FromNativeName(line.sheet);
    request.txt = FromNativeName(line.txt);
    request.java = FromNativeName(line.java);
    request.jpg = FromNativeName(line.jpg);
    request.txtDir = FromNativeName(line.txtDir);
    request.javaDir = FromNativeName(line.javaDir);
    request.jpgDir = FromNativeName(line.jpgDir);
    request.pictures = FromNativeName(line.pictures);
    request.sprites = FromNativeName(line.sprites);
    request.spriteTickMs = line.spriteTickMs;
    request.portedJava = FromNativeName(line.portedJava);
    request.dialect = DialectOfWord(line.dialect).value_or(PreprocessorDialect::Polish);
    DeviceDatabase database;
    if (!line.devices.empty()) {
        if (!ReadDatabase(line.devices, database))
            return 1;
        request.database = &database.handsets;
    }
    ExportOutcome outcome;
    try {
        outcome = ExportProject(request);
    } catch (const std::bad_alloc&) {
        // What was staged goes with the stack.
        PrintError(T(Tr("CommandRuns", "内存不足，导出未完成。")));
        return 1;
    }
    if (outcome.error.isEmpty())
        return 0;
    PrintError(outcome.error);
    return outcome.refused ? 2 : 1;
}

int RunListHandsets(const CommandLine& line) {
    if (line.devices.empty()) {
        for (const Handset& handset : BuiltinHandsets())
            std::fputs(HandsetLines(handset).c_str(), stdout);
        return 0;
    }
    DeviceDatabase database;
    if (!ReadDatabase(line.devices, database))
        return 1;
    for (const Handset& handset : database.handsets)
        std::fputs(HandsetLines(handset).c_str(), stdout);
    for (const DeviceWarning& warning : database.warnings)
        PrintError(WarningText(warning));
    return 0;
}

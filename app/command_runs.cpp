// The command line's runs: a document under QGuiApplication, never a window.
#include "command_runs.h"

#include "app_font.h"
#include "project_check.h"
#include "project_export.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

// An export speaks only through its exit code and one line on stderr.
void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// The one line on stderr stays one line whatever a name holds.
QByteArray OneLine(const QString& message) {
    QByteArray line;
    for (const char byte : message.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '\\')
            line += "\\\\";
        else if (byte == '\n')
            line += "\\n";
        else if (byte == '\r')
            line += "\\r";
        else if (byte == '\t')
            line += "\\t";
        else if (code < 0x20 || code == 0x7f)
            line += "\\x" + QByteArray::number(code, 16).rightJustified(2, '0');
        else
            line += byte;
    }
    return line;
}

void PrintError(const QString& message) {
    std::fprintf(stderr, "midp-designer: %s\n", OneLine(message).constData());
}

} // namespace

int RunCheck(int argc, char* argv[], const CommandLine& line) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    // The document alone: no widget is made.
    QGuiApplication app(argc, argv);
    const ProjectCheck check = CheckProject(QString::fromLocal8Bit(line.project.c_str()));
    if (!check.opened) {
        PrintError(check.error);
        return 2;
    }
    std::fputs(check.report.c_str(), stdout);
    return check.passed ? 0 : 1;
}

int RunExport(int argc, char* argv[], const CommandLine& line) {
    // No display is needed, nor any environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    // The document and its renderer alone: no widget is made.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QString());
    UseDesignerFont();
    const ExportOutcome outcome = ExportProject(
        {QString::fromLocal8Bit(line.project.c_str()), QString::fromLocal8Bit(line.txt.c_str()),
         QString::fromLocal8Bit(line.java.c_str()), QString::fromLocal8Bit(line.jpg.c_str()),
         QString::fromLocal8Bit(line.pictures.c_str()),
         QString::fromLocal8Bit(line.sprites.c_str()), line.spriteTickMs});
    if (outcome.error.isEmpty())
        return 0;
    PrintError(outcome.error);
    return outcome.refused ? 2 : 1;
}

#include "Main.h"
#include "app_font.h"
#include "command_line.h"
#include "file_writer.h"
#include "project_check.h"
#include "project_export.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kVersion = MIDP_VERSION;

// An export speaks only through its exit code and one line on stderr.
void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

int RunCheck(int argc, char* argv[], const CommandLine& line) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    // The document alone: no widget is made.
    QGuiApplication app(argc, argv);
    const ProjectCheck check = CheckProject(QString::fromLocal8Bit(line.project.c_str()));
    if (!check.opened) {
        std::fprintf(stderr, "midp-designer: %s\n", check.error.toUtf8().constData());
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
    const QString error = ExportProject(
        {QString::fromLocal8Bit(line.project.c_str()), QString::fromLocal8Bit(line.txt.c_str()),
         QString::fromLocal8Bit(line.java.c_str()), QString::fromLocal8Bit(line.jpg.c_str()),
         QString::fromLocal8Bit(line.pictures.c_str()),
         QString::fromLocal8Bit(line.sprites.c_str())});
    if (error.isEmpty())
        return 0;
    std::fprintf(stderr, "midp-designer: %s\n", error.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Under ulimit -f a save that grows too large fails with a message instead of ending the
    // program with the whole layout.
    IgnoreFileSizeLimitSignal();
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.mode) {
    case CommandLine::Mode::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case CommandLine::Mode::Version:
        std::printf("midp-designer %s\n", kVersion);
        return 0;
    case CommandLine::Mode::UsageError:
        std::fprintf(stderr, "midp-designer: %s\n%s", line.error.c_str(), UsageText().c_str());
        return 2;
    case CommandLine::Mode::Export:
        return RunExport(argc, argv, line);
    case CommandLine::Mode::Check:
        return RunCheck(argc, argv, line);
    case CommandLine::Mode::Window:
        break;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString());
    QApplication::setApplicationDisplayName(QString());
    UseDesignerFont();
    TForm1 form;
    form.show();
    const QString project = QString::fromLocal8Bit(line.project.c_str());
    QTimer::singleShot(0, &form, [&form, project] {
        form.offerRecovery();
        if (!project.isEmpty() && form.maybeSaveChanges())
            form.openProject(project);
    });
    return QApplication::exec();
}

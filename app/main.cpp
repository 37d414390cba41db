#include "Main.h"
#include "app_font.h"
#include "command_line.h"
#include "command_runs.h"
#include "dialog_title.h"
#include "file_writer.h"
#include "qt_translation.h"
#include "window_end.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kVersion = MIDP_VERSION;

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
        std::fprintf(stderr, "midp-designer: %s\n%s", line.error.c_str(), ShortUsageText().c_str());
        return 2;
    case CommandLine::Mode::Export:
        return RunExport(argc, argv, line);
    case CommandLine::Mode::Check:
        return RunCheck(argc, argv, line);
    case CommandLine::Mode::ListHandsets:
        return RunListHandsets(line);
    case CommandLine::Mode::Window:
        break;
    }
    QApplication app(argc, argv);
    // Without Qt's translations installed the window still starts, with Qt's texts in English.
    InstallQtTranslation(app);
    QApplication::setApplicationName(QString());
    QApplication::setApplicationDisplayName(QString());
    UseDesignerFont();
    TForm1 form;
    if (const QScreen* screen = form.screen())
        form.placeForFirstStart(screen->availableGeometry());
    form.show();
    const QString project = QString::fromLocal8Bit(line.project.c_str());
    QTimer::singleShot(0, &form, [&form, project] {
        form.offerRecovery();
        const DialogTitle title(QString::fromUtf8(u8"打开布局"));
        if (!project.isEmpty() && form.maybeSaveChanges())
            form.openProject(project);
    });
    const int code = QApplication::exec();
    EndAfterWindow(form, code);
    return code;
}

#include "Main.h"
#include "app_font.h"
#include "command_line.h"
#include "command_runs.h"
#include "dialog_title.h"
#include "file_writer.h"
#include "interface_language.h"
#include "language_menu.h"
#include "start_style.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kVersion = MIDP_VERSION;

} // namespace

int main(int argc, char* argv[]) {
    // Under ulimit -f a save that grows too large fails with a message instead of ending the
    // program with the whole layout.
    IgnoreFileSizeLimitSignal();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The command line speaks the language of --lang, or Chinese; the window's choice is kept for
    // the window alone.
    const std::optional<InterfaceLanguage> given =
        InterfaceLanguageOfWord(LanguageOfArguments(arguments));
    ApplyInterfaceLanguage(given.value_or(InterfaceLanguage::Chinese));
    const CommandLine line = ParseCommandLine(arguments);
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
    ApplyInterfaceLanguage(StartInterfaceLanguage(given));
    QApplication::setApplicationName(QString());
    QApplication::setApplicationDisplayName(QString());
    UseDesignerStyle();
    UseDesignerFont();
    TForm1 form;
    if (const QScreen* screen = form.screen())
        form.placeForFirstStart(screen->availableGeometry());
    form.show();
    const QString project = QString::fromLocal8Bit(line.project.c_str());
    QTimer::singleShot(0, &form, [&form, project] {
        form.offerRecovery();
        const DialogTitle title(
            TitleOfCaption(QCoreApplication::translate("MainMenus", "打开布局…")));
        if (!project.isEmpty() && form.maybeSaveChanges())
            form.openProject(project);
    });
    return QApplication::exec();
}

/*
 * Releases the project's recovery hold, then flushes output and exits without destructors unless
 * this process still owns the clipboard.
 */
#include "window_end.h"

#include "Main.h"
#include "game_project.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

void EndAfterWindow(TForm1& form, int code) {
    form.project()->releaseRecovery();
    if (const QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard && clipboard->ownsClipboard())
        return;
    // std::_Exit does not flush stdio buffers, so pending output is written here first.
    std::fflush(nullptr);
    std::_Exit(code);
}

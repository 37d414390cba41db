// A window that ends while a read on the pool never comes back, as the program's own window
// ends: "unsaved" changes its layout, writes its recovery file and is closed without saving;
// "claimed" takes the files that ended programs left behind and is closed without recovering
// them. Prints "ended" just before the window's end.
#include "Main.h"
#include "app_font.h"
#include "game_project.h"
#include "message_box.h"
#include "window_end.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    UseDesignerFont();
    const bool unsaved = argc > 1 && std::strcmp(argv[1], "unsaved") == 0;
    SetQuestionHandlerForTesting(
        [](const QString&, const QStringList& answers, int, int escapeAnswer) {
            const int index = static_cast<int>(answers.indexOf(QString::fromUtf8(u8"不保存")));
            return index < 0 ? escapeAnswer : index;
        });
    TForm1 form;
    form.show();
    if (unsaved) {
        form.ScrollBar1->setValue(176);
        form.Button1->click();
        if (!form.project()->writeRecovery())
            return 3;
    } else if (form.project()->claimLeftBehind().isEmpty()) {
        return 4;
    }
    // A read of a file on a disk that stopped answering.
    static QSemaphore never;
    QThreadPool::globalInstance()->start([] { never.acquire(); });
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    const int code = QApplication::exec();
    std::puts("ended");
    std::fflush(stdout);
    EndAfterWindow(form, code);
    return code;
}

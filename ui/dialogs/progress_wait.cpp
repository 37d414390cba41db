/*
 * Runs the caller's event loop while all input except the progress dialog is dropped. It waits
 * first for up to kPatienceMs with no dialog, then, if the work is still going, shows a modal
 * QProgressDialog whose cancel quits the loop. The result tells a finished wait from a cancelled
 * or interrupted one.
 */
#include "progress_wait.h"

#include "dialog_title.h"
#include "input_hold.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace {
// A read that is done by then passes without a dialog flashing up.
constexpr int kPatienceMs = 500;
} // namespace

bool WaitWithProgress(QWidget* window, const QString& caption, int maximum, QEventLoop& loop,
                      const std::function<bool()>& finished, const std::function<int()>& value,
                      QProgressDialog** shown) {
    InputHold hold;
    QTimer patience;
    patience.setSingleShot(true);
    patience.setTimerType(Qt::PreciseTimer);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    patience.start(kPatienceMs);
    if (!finished())
        loop.exec(); // ends early too when the application quits

    bool cancelled = false;
    // The timer is still active only if the loop quit before it fired, because the work finished
    // or the application quit; either way no dialog appears.
    if (!finished() && !patience.isActive()) {
        QProgressDialog dialog(caption, QCoreApplication::translate("ProgressWait", "取消"), 0,
                               maximum, window);
        dialog.setWindowTitle(DialogTitle::current());
        dialog.setWindowModality(Qt::ApplicationModal);
        // Zero so the dialog shows at once: the patience period has already been spent.
        dialog.setMinimumDuration(0);
        dialog.setAutoReset(false);
        if (maximum > 0 && value)
            dialog.setValue(value());
        QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
            cancelled = true;
            loop.quit();
        });
        // Input to the dialog itself passes through, so its 取消 can be clicked.
        hold.allow(&dialog);
        dialog.show();
        if (shown)
            *shown = &dialog;
        if (!finished())
            loop.exec();
        // Cleared before the dialog goes out of scope, so the caller's pointer never outlives it.
        if (shown)
            *shown = nullptr;
    }
    return !cancelled && finished();
}

#include "suite_progress.h"

#include "dialog_title.h"
#include "input_hold.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace {
// A build that is done by then passes without a dialog flashing up.
constexpr int kPatienceMs = 500;
} // namespace

SuiteBuildResult BuildSuiteWithProgress(QWidget* window, SuiteBuildRequest request) {
    std::atomic<bool> cancel{false};
    request.cancel = &cancel;
    QEventLoop loop;
    // The step last told, for the dialog when it comes; written and read on this thread.
    int done = 0;
    int count = 0;
    QString step = QCoreApplication::translate("SuiteProgress", "正在生成 MIDlet…");
    QPointer<QProgressDialog> shown;
    const auto show = [&] {
        if (!shown)
            return;
        shown->setLabelText(step);
        shown->setMaximum(count);
        shown->setValue(done);
    };
    QObject relay; // lives on this thread: the worker's news arrive here in order
    request.progress = [&relay, &done, &count, &step, &show](int stepDone, int stepCount,
                                                             const QString& text) {
        QMetaObject::invokeMethod(&relay, [&, stepDone, stepCount, text] {
            done = stepDone;
            count = stepCount;
            step = text;
            show();
        });
    };
    SuiteBuildResult result;
    InputHold hold;
    std::unique_ptr<QThread> worker(
        QThread::create([&result, &request] { result = BuildSuite(request); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    worker->start();
    patience.start(kPatienceMs);
    loop.exec();
    if (!worker->isFinished()) {
        QProgressDialog dialog(step, QCoreApplication::translate("SuiteProgress", "取消"), 0, 0,
                               window);
        dialog.setObjectName(QStringLiteral("suiteProgress"));
        dialog.setWindowTitle(DialogTitle::current());
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoReset(false);
        dialog.setAutoClose(false);
        QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
            cancel = true;
            dialog.setLabelText(QCoreApplication::translate("SuiteProgress", "正在取消…"));
        });
        hold.allow(&dialog);
        shown = &dialog;
        show();
        dialog.show();
        if (!worker->isFinished())
            loop.exec();
        shown = nullptr;
    }
    worker->wait();
    // What the worker posted last arrives after it ended: let it go to nobody.
    request.progress = nullptr;
    return result;
}

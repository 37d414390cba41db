#include "import_progress.h"

#include "captions.h"
#include "import_job.h"
#include "input_hold.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace {
// A read that is done by then passes without a dialog flashing up.
constexpr int kPatienceMs = 500;
} // namespace

ShownPicture ReadPictureWithProgress(QWidget* window, const QString& path) {
    QEventLoop loop;
    PictureReadJob job(path, &loop, [&loop] { loop.quit(); });
    InputHold hold;
    QTimer patience;
    patience.setSingleShot(true);
    patience.setTimerType(Qt::PreciseTimer);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    patience.start(kPatienceMs);
    if (!job.finished())
        loop.exec(); // ends early too when the application quits

    if (!job.finished() && !patience.isActive()) {
        QProgressDialog dialog(U(u8"正在导入图片…"), U(u8"取消"), 0, 0, window);
        dialog.setWindowTitle(QString());
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        QObject::connect(&dialog, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
        hold.allow(&dialog);
        dialog.show();
        if (!job.finished())
            loop.exec();
    }
    // Given up: the job drops what it reads when it is destroyed.
    if (!job.finished())
        return {};
    return job.take();
}

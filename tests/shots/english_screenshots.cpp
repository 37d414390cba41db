// The English screenshots of docs/: the window, each dock, the 机型 dock's tabs, a file dialog and
// a message box, each taken of the whole X display with import -window root. Run by
// scripts/english-screenshots.sh, which starts the display.
#include "Main.h"
#include "app_font.h"
#include "budget_dock.h"
#include "canvas_dock.h"
#include "interface_language.h"
#include "layers_dock.h"
#include "screens_dock.h"
#include "targets_dock.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

// Output folder for every picture, set once from the first command-line argument before any shot
// is taken.
static QString out;

static void Shot(const QString& name) {
    // The 700 ms wait lets Qt finish laying out and painting the last change, because import
    // captures the whole X display rather than one window. The picture is written as
    // english-<name>.png inside out.
    QTest::qWait(700);
    const QString command = QStringLiteral("import -window root %1/english-%2.png").arg(out, name);
    std::system(command.toLocal8Bit().constData());
}

// The shot and the close have to be queued before the call that opens the modal, because that call
// runs its own event loop and only returns once the modal is closed. After 1200 ms the timer runs
// before() and then closes whichever modal widget is active.
static void CloseModalLater(std::function<void()> before) {
    QTimer::singleShot(1200, [before] {
        before();
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    out = QString::fromLocal8Bit(argv[1]);
    ApplyInterfaceLanguage(InterfaceLanguage::English);
    QApplication::setApplicationName(QString());
    UseDesignerFont();
    TForm1 form;
    form.placeForFirstStart(form.screen()->availableGeometry());
    form.show();
    // The first shot comes 500 ms after show(), so that the window has its placed size before any
    // dock is hidden or shown.
    QTimer::singleShot(500, [&] {
        QList<QDockWidget*> docks{form.budgetDock, form.layersDock, form.screensDock,
                                  form.targetsDock, form.canvasDock};
        for (QDockWidget* d : docks)
            d->hide();
        Shot(QStringLiteral("window"));
        const char* names[] = {"budget-dock", "layers-dock", "screens-dock", "targets-dock",
                               "canvas-dock"};
        // Each pass shows exactly one dock and hides the other four. The names array follows the
        // same order as docks.
        for (int i = 0; i < docks.size(); ++i) {
            for (QDockWidget* d : docks)
                d->setVisible(d == docks[i]);
            Shot(QLatin1String(names[i]));
        }
        for (QDockWidget* d : docks)
            d->setVisible(d == form.targetsDock);
        // Only the first QTabWidget found under the targets dock is used. If there is none, no tab
        // shots are taken.
        if (auto* tabs = form.targetsDock->findChild<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                Shot(QStringLiteral("targets-tab-%1").arg(i + 1));
            }
        }
        for (QDockWidget* d : docks)
            d->hide();
        // The window is shot with no docks showing. Each CloseModalLater is queued just before the
        // trigger that blocks on its modal.
        CloseModalLater([] { Shot(QStringLiteral("file-dialog")); });
        form.openLayoutAction->trigger();
        CloseModalLater([] { Shot(QStringLiteral("message-box")); });
        form.toolsMenu->actions().at(0)->trigger();
        // This is reached only after both modals have been closed, so exec() returns and the
        // program ends.
        QApplication::quit();
    });
    return QApplication::exec();
}

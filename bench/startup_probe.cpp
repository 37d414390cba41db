// Starts the designer's window and quits as soon as its content has been painted once.
#ifndef MIDP_BARE_WINDOW
#include "Main.h"
#include "app_font.h"
#include "start_style.h"
#endif

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
class QuitOnPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QuitOnPaint quit;
#ifdef MIDP_BARE_WINDOW
    QWidget form;
    form.resize(978, 696);
    form.installEventFilter(&quit);
#else
    UseDesignerStyle();
    UseDesignerFont();
    TForm1 form;
    form.content()->installEventFilter(&quit);
#endif
    form.show();
    return QApplication::exec();
}

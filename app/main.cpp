#include "Main.h"
#include "app_font.h"
#include "file_writer.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Under ulimit -f a save that grows too large fails with a message instead of ending the
    // program with the whole layout.
    IgnoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString());
    QApplication::setApplicationDisplayName(QString());
    UseDesignerFont();
    TForm1 form;
    form.show();
    return QApplication::exec();
}

#include "Main.h"
#include "app_font.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString());
    QApplication::setApplicationDisplayName(QString());
    UseDesignerFont();
    TForm1 form;
    form.show();
    return QApplication::exec();
}

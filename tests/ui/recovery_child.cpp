// Changes a layout the way a user would, says so once its recovery file is written, and waits
// to be killed.
#include "Main.h"
#include "app_font.h"
#include "file_dialog.h"
#include "recovery_store.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    UseDesignerFont();
    const QString picture = QString::fromLocal8Bit(argv[1]);
    FileDialog::SetScriptForTesting([picture](FileDialog& dialog) {
        dialog.FileName = picture;
        return true;
    });
    TForm1 form;
    form.show();
    QTest::mouseClick(form.Button5, Qt::LeftButton);
    form.ScrollBar3->setValue(21);
    form.ScrollBar4->setValue(34);
    const QDir folder(RecoveryStore::DefaultFolder());
    while (folder.entryList({QStringLiteral("*.midplayout")}, QDir::Files).isEmpty())
        QTest::qWait(50);
    std::puts("changed");
    std::fflush(stdout);
    return QApplication::exec();
}

#include "own_handset_dialog.h"

#include "own_handsets.h"
#include "qt_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OwnHandsetDialog::OwnHandsetDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(U(u8"添加我的机型"));
    setMinimumWidth(400);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto field = [this, form](const QString& label, const QString& hint) {
        auto* edit = new QLineEdit(this);
        edit->setPlaceholderText(hint);
        form->addRow(label, edit);
        return edit;
    };
    idEdit = field(U(u8"机型名"), U(u8"如 Studio/Proto"));
    screenEdit = field(U(u8"屏幕"), U(u8"宽x高，如 176x220；不知道就空着"));
    canvasEdit = field(U(u8"画布"), U(u8"宽x高"));
    fullCanvasEdit = field(U(u8"全屏画布"), U(u8"宽x高"));
    jarEdit = field(U(u8"JAR 上限"), U(u8"如 64kb、1.5 MB，或字节数"));
    heapEdit = field(U(u8"堆"), U(u8"如 512kb"));
    layout->addLayout(form);
    message = new QLabel(this);
    message->setStyleSheet(QStringLiteral("color: red"));
    message->setWordWrap(true);
    message->hide();
    layout->addWidget(message);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(U(u8"添加"));
    buttons->button(QDialogButtonBox::Cancel)->setText(U(u8"取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &OwnHandsetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OwnHandsetDialog::reject);
    layout->addWidget(buttons);
}

void OwnHandsetDialog::accept() {
    const OwnHandset read = ReadOwnHandset(
        {ToUtf8(idEdit->text()), ToUtf8(screenEdit->text()), ToUtf8(canvasEdit->text()),
         ToUtf8(fullCanvasEdit->text()), ToUtf8(jarEdit->text()), ToUtf8(heapEdit->text())});
    if (!read.handset) {
        message->setText(ToQString(read.problem));
        message->show();
        return;
    }
    handset_ = read.handset;
    QDialog::accept();
}

/*
 * Builds the 添加我的机型 form: six labelled line edits, a hidden red problem line and 添加/取消 buttons.
 * Their captions and hints come from retranslate, which runs at the end of construction and again
 * on each language change. accept reads the fields through ReadOwnHandset and closes only when
 * that yields a handset. A refusal keeps the dialog open, shows the problem and remembers the
 * field values, so a later retranslate can read them again and show the problem in the new
 * language.
 */
#include "own_handset_dialog.h"

#include "own_handsets.h"
#include "qt_text.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OwnHandsetDialog::OwnHandsetDialog(QWidget* parent) : QDialog(parent) {
    setMinimumWidth(400);
    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    // Each call adds one row with an empty label buddied to its edit, so the order of the calls
    // below fixes the order of the rows; retranslate finds each label again through labelForField.
    const auto field = [this] {
        auto* edit = new QLineEdit(this);
        auto* label = new QLabel(this);
        label->setBuddy(edit);
        form_->addRow(label, edit);
        return edit;
    };
    idEdit = field();
    screenEdit = field();
    canvasEdit = field();
    fullCanvasEdit = field();
    jarEdit = field();
    heapEdit = field();
    layout->addLayout(form_);
    message = new QLabel(this);
    message->setStyleSheet(QStringLiteral("color: red"));
    message->setWordWrap(true);
    message->hide();
    layout->addWidget(message);
    // Buttons of our own captions: the box puts its standard ones back in Qt's words on a change
    // of language.
    auto* buttons = new QDialogButtonBox(this);
    // Captions stay empty here and are set by retranslate, which therefore has to run after all
    // six edits and both buttons exist.
    addButton_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    cancelButton_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &OwnHandsetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OwnHandsetDialog::reject);
    layout->addWidget(buttons);
    retranslate();
}

void OwnHandsetDialog::retranslate() {
    setWindowTitle(tr("添加我的机型"));
    const struct {
        QLineEdit* edit;
        QString label;
        QString hint;
    } fields[] = {
        {idEdit, tr("机型名"), tr("如 Studio/Proto")},
        {screenEdit, tr("屏幕"), tr("宽x高，如 176x220；不知道就空着")},
        {canvasEdit, tr("画布"), tr("宽x高")},
        {fullCanvasEdit, tr("全屏画布"), tr("宽x高")},
        {jarEdit, tr("JAR 上限"), tr("如 64kb、1.5 MB，或字节数")},
        {heapEdit, tr("堆"), tr("如 512kb")},
    };
    for (const auto& field : fields) {
        // The cast holds because the field lambda made every label in form_ as a QLabel.
        static_cast<QLabel*>(form_->labelForField(field.edit))->setText(field.label);
        field.edit->setPlaceholderText(field.hint);
    }
    addButton_->setText(tr("添加"));
    cancelButton_->setText(tr("取消"));
    // The problem said is the core's, in the language it was read in: the fields as they were
    // then are read again.
    if (refused_)
        message->setText(ToQString(ReadOwnHandset(*refused_).problem));
}

void OwnHandsetDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void OwnHandsetDialog::accept() {
    const OwnHandsetText text{ToUtf8(idEdit->text()),     ToUtf8(screenEdit->text()),
                              ToUtf8(canvasEdit->text()), ToUtf8(fullCanvasEdit->text()),
                              ToUtf8(jarEdit->text()),    ToUtf8(heapEdit->text())};
    const OwnHandset read = ReadOwnHandset(text);
    // Returning without calling QDialog::accept keeps the dialog open so the user can correct the
    // fields.
    if (!read.handset) {
        refused_ = text;
        message->setText(ToQString(read.problem));
        message->show();
        return;
    }
    // Stored before QDialog::accept so that the phone can be read once exec returns.
    handset_ = read.handset;
    QDialog::accept();
}

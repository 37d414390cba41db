#include "ui_test_support.h"

#include "desktop.h"
#include "message_box.h"

#include <QBuffer>
#include <QFile>
#include <QPushButton>
#include <QTest>

ScriptedDialogs::ScriptedDialogs() {
    SetMessageHandlerForTesting([this](const QString& text, MessageIcon icon) {
        messages << text;
        if (icon == MessageIcon::Error)
            errorMessages << text;
    });
    FileDialog::SetScriptForTesting([this](FileDialog& dialog) {
        proposedNames << dialog.FileName;
        filters << dialog.Filter;
        if (answers_.empty())
            return false;
        const std::optional<QString> answer = answers_.front();
        answers_.pop_front();
        if (!answer)
            return false;
        dialog.FileName = *answer;
        return true;
    });
    SetDesktopOpenerForTesting([this](const QString& address) { openedAddresses << address; });
}

ScriptedDialogs::~ScriptedDialogs() {
    SetMessageHandlerForTesting(nullptr);
    FileDialog::SetScriptForTesting(nullptr);
    SetDesktopOpenerForTesting(nullptr);
}

ShownForm::ShownForm() : form(std::make_unique<TForm1>()) {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

QImage GrabContent(TForm1& form, QRect area) {
    return form.content()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

void Import(ShownForm& shown, const QString& path) {
    shown.dialogs.answer(path);
    QTest::mouseClick(shown.form->Button5, Qt::LeftButton);
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray PictureBytes(const char* format, QSize size, QColor colour) {
    QImage image(size, colour.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

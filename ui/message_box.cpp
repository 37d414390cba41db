/*
 * Shows a modal message with an optional critical icon, or hands it to a test handler. ShowMessage
 * checks the handler first, so while one is set no dialog is built. SetMessageHandlerForTesting
 * replaces the handler, and an empty function brings the dialog back.
 */
#include "message_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// A function-local static, so the handler exists on first use whatever the order of static
// initialisation.
MessageHandler& Handler() {
    static MessageHandler handler;
    return handler;
}
} // namespace

void SetMessageHandlerForTesting(MessageHandler handler) {
    Handler() = std::move(handler);
}

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon) {
    if (Handler()) {
        Handler()(text, icon);
        return;
    }
    QDialog box(parent);
    box.setWindowTitle(QString());
    box.setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* row = new QHBoxLayout;
    if (icon == MessageIcon::Error) {
        auto* image = new QLabel(&box);
        image->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
        image->setAlignment(Qt::AlignTop);
        row->addWidget(image);
    }
    auto* label = new QLabel(text, &box);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without a parent, the primary screen is used; without any screen, 1024x768 is assumed. The
    // label is capped at half the width, for example 960 pixels on a 1920-pixel-wide screen.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    label->setMaximumWidth(desktop.width() / 2);
    row->addWidget(label);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    buttons->setCenterButtons(true);

    auto* column = new QVBoxLayout(&box);
    column->addLayout(row);
    column->addWidget(buttons);
    // The fixed size follows the layout's size hint. adjustSize runs before move, so the centring
    // uses the dialog's final size.
    column->setSizeConstraint(QLayout::SetFixedSize);

    box.adjustSize();
    box.move(desktop.center() - box.rect().center());
    box.exec();
}

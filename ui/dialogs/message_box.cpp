/*
 * Shows modal message and question boxes titled by DialogTitle. Each call first checks a test
 * handler held in a function-local static and, when one is set, calls it instead of building a
 * dialog. The question box returns the index of the clicked answer through a variable captured by
 * the button lambdas. The message box lays out an optional error icon, wrapped text capped at half
 * the screen's width, a hidden details field opened by an extra button, and OK, then centres
 * itself on the screen. Both boxes run their own event loop through exec and are destroyed when
 * the function returns.
 */
#include "message_box.h"

#include "dialog_title.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Each handler is an empty std::function until a Set…ForTesting call fills it, and that empty
// state is what lets a call fall through to a real dialog.
MessageHandler& Handler() {
    static MessageHandler handler;
    return handler;
}
DetailsHandler& Details() {
    static DetailsHandler handler;
    return handler;
}
// The lines of details shown at once; the rest scrolls.
constexpr int kDetailLines = 12;
QuestionHandler& Questions() {
    static QuestionHandler handler;
    return handler;
}
} // namespace

void SetQuestionHandlerForTesting(QuestionHandler handler) {
    Questions() = std::move(handler);
}

int AskQuestion(QWidget* parent, const QString& text, const QStringList& answers, int defaultAnswer,
                int escapeAnswer) {
    if (Questions())
        return Questions()(text, answers, defaultAnswer, escapeAnswer);
    QDialog box(parent);
    box.setWindowTitle(DialogTitle::current());
    box.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* label = new QLabel(text, &box);
    label->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(&box);
    // Closing the box or pressing Escape runs no button lambda, so escapeAnswer is what comes back
    // then.
    int chosen = escapeAnswer;
    for (int i = 0; i < answers.size(); ++i) {
        QPushButton* button = buttons->addButton(answers.at(i), QDialogButtonBox::ActionRole);
        // Return presses the button that has the focus, and the default one while no button
        // has it.
        button->setAutoDefault(true);
        button->setDefault(i == defaultAnswer);
        // The lambda holds box and chosen by reference, which works because exec below keeps this
        // frame alive until the box closes.
        QObject::connect(button, &QPushButton::clicked, &box, [&box, &chosen, i] {
            chosen = i;
            box.accept();
        });
        // Only the default answer takes the first focus; with a defaultAnswer outside 0..size-1 no
        // button is default and none is focused here.
        if (i == defaultAnswer)
            button->setFocus();
    }
    buttons->setCenterButtons(true);
    auto* column = new QVBoxLayout(&box);
    column->addWidget(label);
    column->addWidget(buttons);
    // SetFixedSize makes the box take its layout's size hint, so it follows the label's wrapped
    // height and the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    box.exec();
    return chosen;
}

void SetMessageHandlerForTesting(MessageHandler handler) {
    Handler() = std::move(handler);
}

void SetDetailsHandlerForTesting(DetailsHandler handler) {
    Details() = std::move(handler);
}

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon) {
    ShowMessageWithDetails(parent, text, QString(), icon);
}

void ShowMessageWithDetails(QWidget* parent, const QString& text, const QString& details,
                            MessageIcon icon) {
    if (Handler()) {
        Handler()(text, icon);
        // Details reach their handler only when a details handler is set and the text is
        // non-empty, and always after the message handler has run.
        if (Details() && !details.isEmpty())
            Details()(details);
        return;
    }
    QDialog box(parent);
    box.setWindowTitle(DialogTitle::current());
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
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With neither a parent's screen nor a primary screen, a 1024x768 rectangle is used, so the
    // label is capped at 512 pixels.
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    label->setMaximumWidth(desktop.width() / 2);
    row->addWidget(label);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    buttons->setCenterButtons(true);

    auto* column = new QVBoxLayout(&box);
    column->addLayout(row);
    if (!details.isEmpty()) {
        auto* field = new QPlainTextEdit(details, &box);
        field->setReadOnly(true);
        field->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Height for exactly kDetailLines lines plus frame and document margin on both sides:
        // lineSpacing 16, frameWidth 1 and margin 4 give 192 + 2 + 8 = 202 pixels, and longer
        // details scroll.
        field->setFixedHeight(field->fontMetrics().lineSpacing() * kDetailLines +
                              2 * field->frameWidth() +
                              static_cast<int>(2 * field->document()->documentMargin()));
        field->setFixedWidth(desktop.width() / 2);
        field->hide();
        QPushButton* toggle = buttons->addButton(
            QCoreApplication::translate("MessageBox", "详细信息…"), QDialogButtonBox::ActionRole);
        // Not auto-default, so giving the toggle the focus never makes it the button that Return
        // presses.
        toggle->setAutoDefault(false);
        QObject::connect(toggle, &QPushButton::clicked, field, [field, &box] {
            field->setVisible(!field->isVisible());
            // Under the fixed-size constraint, adjustSize grows or shrinks the box as the field
            // shows or hides.
            box.adjustSize();
        });
        column->addWidget(field);
    }
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    box.adjustSize();
    // Centred on the chosen screen's available area rather than on the parent, after adjustSize
    // has given the box its final size.
    box.move(desktop.center() - box.rect().center());
    box.exec();
}

#pragma once

#include <QString>

// The title of every dialog and message box shown while it lives: the command that shows them,
// so that the window system's title bar says what is asked and why. Scopes nest, the innermost
// naming the dialogs; outside every scope dialogs carry the application's empty title, as the
// boxes of the form's own buttons always have.
class DialogTitle {
public:
    explicit DialogTitle(const QString& title);
    ~DialogTitle();
    DialogTitle(const DialogTitle&) = delete;
    DialogTitle& operator=(const DialogTitle&) = delete;

    static QString current();

private:
    QString outer_;
};

// A command's caption as a title: without the "…" that says a dialog follows.
QString TitleOfCaption(QString caption);

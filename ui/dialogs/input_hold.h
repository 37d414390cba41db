#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// While it lives, the user's input to the application is dropped, except for one window that
// may be let through. A click or key meant for the layout as it was must not act on the layout
// that is about to change.
class InputHold : public QObject {
    Q_OBJECT

public:
    InputHold();
    ~InputHold() override;

    // Lets input to window and its children through from now on.
    void allow(QWidget* window) { allowed_ = window; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QPointer<QWidget> allowed_;
};

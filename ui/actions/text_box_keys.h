#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

// A one-line or multi-line text box, or a spin box: a control that takes typed keys as text.
bool IsTextBox(const QWidget* widget);

// While a text box has the focus, the keys of the actions are the box's own: Ctrl+C, Ctrl+V and
// Delete edit its text, and Ctrl+D is no duplicate of the selected pictures. Watches the
// application's shortcut overrides; the actions' keys work everywhere else.
class TextBoxKeys : public QObject {
    Q_OBJECT

public:
    TextBoxKeys(QObject* parent, QList<QAction*> actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> actions_;
};

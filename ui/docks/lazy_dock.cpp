#include "lazy_dock.h"

#include <QEvent>

LazyDock::LazyDock(const QString& title, QWidget* parent) : QDockWidget(title, parent) {}

void LazyDock::makeContentsNow() {
    if (made_ || making_)
        return;
    making_ = true;
    QWidget* contents = makeContents();
    setWidget(contents);
    // Made while the dock shows: a child that is not shown would wait for the event loop.
    if (isVisible())
        contents->show();
    made_ = true;
    making_ = false;
    fillContents();
}

void LazyDock::setVisible(bool visible) {
    // Before the dock's layout first measures it: made now, the contents take part in the
    // window's layout as if they had always been there.
    if (visible)
        makeContentsNow();
    QDockWidget::setVisible(visible);
}

bool LazyDock::event(QEvent* event) {
    // A dock shown with its window, never asked itself.
    if (event->type() == QEvent::Show)
        makeContentsNow();
    return QDockWidget::event(event);
}

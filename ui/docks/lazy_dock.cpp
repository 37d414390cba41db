#include "lazy_dock.h"

#include <QEvent>
#include <QLayout>

LazyDock::LazyDock(QWidget* parent) : QDockWidget(parent) {}

void LazyDock::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Captions of other widths: measured again now. Left to the layouts' own requests, a
        // button laid out for its Chinese caption kept that width and cut its English one.
        if (QWidget* contents = widget()) {
            const QList<QLayout*> layouts = contents->findChildren<QLayout*>();
            for (QLayout* layout : layouts)
                layout->invalidate();
            for (QLayout* layout : layouts)
                layout->activate();
        }
    }
    QDockWidget::changeEvent(event);
}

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

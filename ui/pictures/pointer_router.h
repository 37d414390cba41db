#pragma once

#include <QObject>

class PictureEvents;
class QWidget;

// Only the left button captures the pointer. Qt grabs it for whichever button went down, so
// after a right or middle press on anything that is not a placed picture (the screen area, a
// label, a button) the later moves and the release would stay with that widget; this hands
// them to the topmost placed picture under the pointer instead, as if nothing had captured
// them. Presses on pictures are routed by the pictures themselves.
class PointerRouter : public QObject {
    Q_OBJECT

public:
    // Watches surface and every widget inside it now; pictures added later route themselves.
    PointerRouter(QWidget* surface, PictureEvents* events);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* surface_;
    PictureEvents* events_;
};

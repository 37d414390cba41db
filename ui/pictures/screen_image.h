#pragma once

#include <QImage>
#include <QWidget>

class LayoutDocument;

// The phone screen area: shows the top-left part of the document's screen area, unscaled, as
// the document's renderer draws it for the snapshot.
class ScreenImage : public QWidget {
    Q_OBJECT

public:
    ScreenImage(QWidget* parent, const LayoutDocument& document);
    void setDocument(const LayoutDocument& document);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LayoutDocument* document_;
};

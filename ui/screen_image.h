#pragma once

#include <QImage>
#include <QWidget>

// The phone screen area: a bitmap made on the first drawing with the control's size (800x600)
// and never resized; the control shows its top-left part unscaled.
class ScreenImage : public QWidget {
    Q_OBJECT

public:
    explicit ScreenImage(QWidget* parent);

    // Paints the rectangle (0, 0)-(width, height): white, with a 3-pixel red outline.
    void drawFrame(int width, int height);

    // Draws each line with its top-left corner at (0, y), black on an opaque white background.
    void drawText(int y, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ensureBitmap();

    QImage bitmap_;
};

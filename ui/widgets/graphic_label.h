#pragma once

#include <QLabel>

// A caption drawn line by line on the baselines of the window font, so that Chinese glyphs from
// the fallback face do not push the line down and get cut at the designed 13-pixel height.
class GraphicLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

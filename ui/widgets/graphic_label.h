#pragma once

#include "captions.h"

#include <QLabel>

// A caption drawn line by line on the baselines of the window font, so that Chinese glyphs from
// the fallback face do not push the line down and get cut at the designed 13-pixel height. It
// keeps the caption SetCaption gave it and makes it again in the new language.
class GraphicLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void keepCaption(const Caption& caption) { caption_ = caption; }
    const Caption& keptCaption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    Caption caption_;
};

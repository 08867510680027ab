#pragma once

#include <QLabel>

#include "graphics/qt_image.h"

namespace vindral {

/// A small picture of a style, of a fixed size, in a sunken frame.
class SampleView : public QLabel {
public:
    explicit SampleView(QSize size) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        setFixedSize(size.grownBy(contentsMargins()));
    }

    int SampleWidth() const { return contentsRect().width(); }
    int SampleHeight() const { return contentsRect().height(); }
    void Show(const ArgbImage& sample) { setPixmap(QPixmap::fromImage(ToQImage(sample))); }
};

}  // namespace vindral

#pragma once

#include <optional>

#include "graphics/keyer.h"
#include "widgets/picture_widget.h"

namespace vindral {

/// A frame of the clip being keyed, over a chequerboard that shows where it is transparent.
class KeyPreview : public PictureWidget {
public:
    using PictureWidget::PictureWidget;

    void SetSource(ConstRgbView picture);
    /// Nothing shows the frame as it is.
    void SetKeyer(const std::optional<Keyer>& keyer);

    /// The mean colour of the unkeyed frame around a pixel, which evens out noise. Nothing without a frame.
    std::optional<Yuv> ColorAround(QPoint pixel) const;

private:
    void Refresh();

    std::optional<Picture> m_source;
    std::optional<Keyer> m_keyer;
};

}  // namespace vindral

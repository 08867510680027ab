#pragma once

#include <QImage>

#include "graphics/image.h"

namespace vindral {

/// A `QImage` over the image's own memory, which it must not outlive.
inline QImage ViewAsQImage(const ArgbImage& image) {
    return {BytesOf(image), image.width(), image.height(), QImage::Format_ARGB32};
}

inline QImage ToQImage(const ArgbImage& image) { return ViewAsQImage(image).copy(); }

inline ArgbImage FromQImage(const QImage& source) {
    const QImage straight = source.convertToFormat(QImage::Format_ARGB32);
    ArgbImage image(straight.width(), straight.height());
    std::copy_n(straight.constBits(), image.samples().size_bytes(), BytesOf(image));
    return image;
}

}  // namespace vindral

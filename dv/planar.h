#pragma once

#include <array>

#include "dv/picture.h"

// Codecs work on planes; the editor works on YUY2.

namespace vindral {

enum class ChromaLayout {
    Yuv411,  ///< A chroma sample for four pixels of a line.
    Yuv420,  ///< One for two pixels of two lines of the same field; chroma lines alternate fields.
};

/// The Y, U and V planes of a whole frame.
struct PlanarView {
    ChromaLayout layout;
    std::array<std::uint8_t*, 3> planes;
    std::array<int, 3> pitches;

    std::uint8_t* line(int plane, int y) const { return planes[plane] + std::ptrdiff_t{pitches[plane]} * y; }
};

/// Chroma is repeated one way and averaged the other, so a round trip from planes loses nothing.
void PlanarToYuy2(const PlanarView& from, PictureView to);
void Yuy2ToPlanar(ConstPictureView from, const PlanarView& to);

}  // namespace vindral

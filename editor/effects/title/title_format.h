#pragma once

#include "dv/standard.h"

namespace vindral {

/// The frame that a title is made for. DV pixels are not square, so letters and images are widened or
/// narrowed to suit.
struct TitleFormat {
    struct Ratio {
        int numerator = 1;
        int denominator = 1;
    };

    Standard standard = Standard::Ntsc;
    bool wide = false;  ///< 16:9

    /// Frame pixels across for each square pixel.
    constexpr Ratio horizontalScale() const {
        if (wide) return {kFrameWidth, DisplaySize(standard, wide).width};
        return IsPal(standard) ? Ratio{540, 576} : Ratio{1125, 1000};
    }
};

}  // namespace vindral

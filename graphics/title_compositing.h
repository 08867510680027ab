#pragma once

#include <memory>

#include "dv/picture.h"
#include "graphics/title_motion.h"
#include "graphics/yuva_image.h"

namespace vindral {

/// The image of a merged title, or null for an element without pixels. Shared, so that a thread that is
/// drawing a title keeps its image while the title gets a new one.
std::shared_ptr<const YuvaImage> EffCreateMyYUVA(const RasterElement& element);
/// Lets go of the image, which is freed with its last holder.
inline void EffFreeMyYUVA(std::shared_ptr<const YuvaImage>& image) { image.reset(); }

/// One title being drawn into one picture after another.
struct EffCalcContext {
    // Set before `EffCalculateBegin`.
    int length = 1;  ///< frames
    TitleEffect in{};
    TitleEffect out{};

    // Set at any time between frames.
    std::shared_ptr<const YuvaImage> image{};  ///< null draws nothing
    Point position{};                          ///< the top left corner of the title's rectangle
    PictureView target{};
    int frame = 0;  ///< within the title

    /// The effects as `EffCalculateBegin` resolved them; a cut is a fade of no frames.
    struct Fade {
        int duration = 0;
        FadeCurve curve = FadeCurve::Linear;
    };
    Fade fadeIn{};
    Fade fadeOut{};
};

/// Starts the context's effects. A title that only cuts in and out needs no such call.
void EffCalculateBegin(EffCalcContext& context);
/// Draw the even or the odd lines of the target. The two may run at once on one context.
void EffCalculateEven(const EffCalcContext& context);
void EffCalculateOdd(const EffCalcContext& context);
/// Ends the effects and lets go of the image.
void EffCalculateEnd(EffCalcContext& context);

/// Draws an element over both fields of a picture, for one-off previews.
void EffTextCalculate(const RasterElement& element, PictureView picture, Point position,
                      int opacity = kRasterOpaque);

}  // namespace vindral

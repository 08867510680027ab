#include "graphics/title_compositing.h"

#include <cmath>

namespace vindral {
namespace {

EffCalcContext::Fade FadeOf(const TitleEffect& effect) {
    if (effect.name != kFadeMotion) return {};
    return {effect.duration, ReadFadeBlock(effect.params)};
}

/// No frame of a fade is spent on what lies beyond it: each shows some of the title, and none all of it.
double OpacityAt(const EffCalcContext::Fade& fade, double framesFromEnd) {
    if (fade.duration <= 0) return 1;
    return FadeOpacity(fade.curve, std::clamp((framesFromEnd + 1) / (fade.duration + 1.0), 0.0, 1.0));
}

void DrawField(const EffCalcContext& context, Field field) {
    if (!context.image) return;
    const double opacity = std::min(OpacityAt(context.fadeIn, context.frame),
                                    OpacityAt(context.fadeOut, context.length - 1.0 - context.frame));
    context.image->Blend(context.target, field, context.position,
                         static_cast<int>(std::lround(opacity * kRasterOpaque)));
}

}  // namespace

std::shared_ptr<const YuvaImage> EffCreateMyYUVA(const RasterElement& element) {
    return element.pixels.empty() ? nullptr : std::make_shared<const YuvaImage>(element);
}

void EffCalculateBegin(EffCalcContext& context) {
    context.fadeIn = FadeOf(context.in);
    context.fadeOut = FadeOf(context.out);
}

void EffCalculateEven(const EffCalcContext& context) { DrawField(context, Field::Even); }

void EffCalculateOdd(const EffCalcContext& context) { DrawField(context, Field::Odd); }

void EffCalculateEnd(EffCalcContext& context) {
    context.fadeIn = {};
    context.fadeOut = {};
    EffFreeMyYUVA(context.image);
}

void EffTextCalculate(const RasterElement& element, PictureView picture, Point position, int opacity) {
    const YuvaImage image(element);
    image.Blend(picture, Field::Even, position, opacity);
    image.Blend(picture, Field::Odd, position, opacity);
}

}  // namespace vindral

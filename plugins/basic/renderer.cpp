#include "plugins/basic/renderer.h"

#include <algorithm>

#include "plugins/basic/dissolve.h"
#include "plugins/basic/matte_file.h"
#include "plugins/basic/slide.h"
#include "plugins/basic/stretch.h"
#include "plugins/basic/threshold_wipe.h"
#include "plugins/basic/wipe_shapes.h"

namespace vindral::basic {
namespace {

struct RendererMaker {
    using Result = std::unique_ptr<Renderer>;

    const FrameGeometry& geometry;

    Result operator()(const Dissolve&) const { return std::make_unique<DissolveRenderer>(); }

    Result operator()(const Slide& slide) const { return std::make_unique<SlideRenderer>(slide, geometry); }

    Result operator()(const Stretch& stretch) const {
        return std::make_unique<StretchRenderer>(stretch, geometry);
    }

    Result operator()(const AlphaWipe& wipe) const {
        const std::optional<Matte> matte = ReadMatte(wipe.matte);
        if (!matte) {
            return nullptr;
        }
        return std::make_unique<ThresholdWipe>([&](Spot spot) { return matte->greyAt(spot); }, geometry);
    }

    /// Every other effect is a shape.
    Result operator()(const auto& wipe) const {
        return std::make_unique<ThresholdWipe>(ShapeOf(wipe, geometry.screenAspect), geometry);
    }
};

}  // namespace

Progress Progress::OfFrame(int frame, int duration) {
    const auto at = [&](double withinFrame) {
        const double progress = (frame + withinFrame) / std::max(duration, 1);
        return static_cast<float>(std::clamp(progress, 0.0, 1.0));
    };
    return {.evenField = at(0.75), .oddField = at(0.25)};
}

std::unique_ptr<Renderer> MakeRenderer(const EffectSettings& settings, const FrameGeometry& geometry) {
    return std::visit(RendererMaker{geometry}, settings);
}

}  // namespace vindral::basic

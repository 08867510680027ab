#include "bench/measure.h"
#include "plugins/basic/renderer.h"

namespace vindral::bench {
namespace {

using namespace basic;

constexpr double kFrameAim = 0.5;
/// Beginning an effect may take as long as the frames that playback has queued can hide.
constexpr double kBeginAim = 10;

/// Late in the transition, where a stretch has the most to draw.
constexpr Progress kProgress{0.95F, 0.93F};
constexpr FrameGeometry kNtsc{kFrameWidth, Lines(Standard::Ntsc)};

void EffectFrame(benchmark::State& state, const EffectSettings& settings) {
    Picture outgoing = NoisyPicture();
    Picture incoming = NoisyPicture();
    Picture target(Standard::Ntsc);
    const Pictures pictures{EffectImageDesc::Of(outgoing), EffectImageDesc::Of(incoming),
                            EffectImageDesc::Of(target)};
    const auto renderer = MakeRenderer(settings, kNtsc);
    if (!renderer) return state.SkipWithError("the matte is missing");
    MeasureInD(state, kFrameAim, [&] { renderer->Render(pictures, kProgress); });
}
BENCHMARK_CAPTURE(EffectFrame, dissolve, Dissolve{});
BENCHMARK_CAPTURE(EffectFrame, stripe, Stripe{45});
BENCHMARK_CAPTURE(EffectFrame, box, Box{});
BENCHMARK_CAPTURE(EffectFrame, circle, Circle{});
BENCHMARK_CAPTURE(EffectFrame, clock, basic::Clock{});
BENCHMARK_CAPTURE(EffectFrame, block, Block{});
BENCHMARK_CAPTURE(EffectFrame, slide, Slide{.split = Split::Quarters});
BENCHMARK_CAPTURE(EffectFrame, stretch, Stretch{Anchor::Centre});
BENCHMARK_CAPTURE(EffectFrame, alpha_wipe, AlphaWipe{});

void EffectBegin(benchmark::State& state, const EffectSettings& settings) {
    MeasureInD(state, kBeginAim, [&] { benchmark::DoNotOptimize(MakeRenderer(settings, kNtsc)); });
}
BENCHMARK_CAPTURE(EffectBegin, clock, basic::Clock{});
BENCHMARK_CAPTURE(EffectBegin, alpha_wipe, AlphaWipe{});

}  // namespace
}  // namespace vindral::bench

#include "bench/measure.h"
#include "dv/planar.h"

namespace vindral::bench {
namespace {

constexpr double kConversionAim = 0.15;

/// A picture and the planes that its standard is coded in.
struct Frames {
    explicit Frames(Standard standard) : picture(standard) {}

    PlanarView Planes() {
        const int chromaWidth = kFrameWidth / (IsPal(picture.standard()) ? 2 : 4);
        return {IsPal(picture.standard()) ? ChromaLayout::Yuv420 : ChromaLayout::Yuv411,
                {y.data(), u.data(), v.data()},
                {kFrameWidth, chromaWidth, chromaWidth}};
    }

    Picture picture;
    Bytes y = Bytes(std::size_t{kFrameWidth} * kMaxLines);
    Bytes u = Bytes(y.size() / 4);
    Bytes v = u;
};

void PlanesToPicture(benchmark::State& state, Standard standard) {
    Frames frames(standard);
    MeasureInD(state, kConversionAim, [&] { PlanarToYuy2(frames.Planes(), frames.picture); });
}
BENCHMARK_CAPTURE(PlanesToPicture, ntsc, Standard::Ntsc);
BENCHMARK_CAPTURE(PlanesToPicture, pal, Standard::Pal);

void PictureToPlanes(benchmark::State& state, Standard standard) {
    Frames frames(standard);
    MeasureInD(state, kConversionAim, [&] { Yuy2ToPlanar(frames.picture, frames.Planes()); });
}
BENCHMARK_CAPTURE(PictureToPlanes, ntsc, Standard::Ntsc);
BENCHMARK_CAPTURE(PictureToPlanes, pal, Standard::Pal);

}  // namespace
}  // namespace vindral::bench

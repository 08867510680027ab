#include "bench/measure.h"
#include "pip/model.h"
#include "pip/vesk.h"

namespace vindral::bench {
namespace {

constexpr double kInsetAim = 0.7;

/// Both fields of a half-size inset with an edge and a shadow.
void PictureInPicture(benchmark::State& state, Point corner) {
    PipParameter parameter;
    VESK_InitParameter(&parameter);
    PipKeyframe& keyframe = parameter.model->GetKeyframes().front();
    keyframe.rect = Rect::at(corner, {336, 226});
    keyframe.edgeEnable.set(1);
    keyframe.shadowEnable.set(1);

    Picture frame(Standard::Ntsc);
    Picture inset = NoisyPicture();
    MeasureInD(state, kInsetAim, [&] {
        for (const int parity : {0, 1})
            VESK_Rendering8(frame.view().data, inset.view().data, &parameter, 2, 0, parity, 0);
    });
    VESK_DeleteParameter(&parameter);
}
BENCHMARK_CAPTURE(PictureInPicture, aligned, Point{100, 100});
BENCHMARK_CAPTURE(PictureInPicture, partial_pairs, Point{101, 101});

}  // namespace
}  // namespace vindral::bench

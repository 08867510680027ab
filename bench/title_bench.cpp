#include "bench/measure.h"
#include "editor/effects/title/title_obj.h"
#include "graphics/raster/fill.h"
#include "graphics/title_compositing.h"

namespace vindral::bench {
namespace {

void BlendFullFrameTitle(benchmark::State& state) {
    Picture picture = NoisyPicture();
    EffCalcContext context{.length = 60,
                           .in = {30, std::string(kFadeMotion)},
                           .image = EffCreateMyYUVA(PaintRectangle(kFrameWidth, picture.view().lines(), {})),
                           .target = picture,
                           .frame = 15};
    EffCalculateBegin(context);
    MeasureInD(state, 0.3, [&] {
        EffCalculateEven(context);
        EffCalculateOdd(context);
    });
}
BENCHMARK(BlendFullFrameTitle);

void RasterizeTwoLineTitle(benchmark::State& state) {
    CTitleObj title;
    CTextObj& element = title.AddTextObj();
    element.text = "A summer by the lake\r\nFilmed in August 2003";
    element.style.edge = {.on = true, .hardWidth = 3, .softWidth = 4};
    element.style.shadow = {.on = true, .hardWidth = 1, .softWidth = 6};
    title.BuildOverlay({});  // loads the font
    MeasureInD(state, 30, [&] { title.BuildOverlay({}); });
}
BENCHMARK(RasterizeTwoLineTitle);

}  // namespace
}  // namespace vindral::bench

#include <vector>

#include "bench/measure.h"
#include "chromakey/keyloom.h"
#include "chromakey/slot.h"

namespace vindral::bench {
namespace {

using keyloom::Variant;

constexpr double kSquaredKeyAim = 0.5;
constexpr double kOtherKeyAim = 1.0;

/// A noisy picture, a key of one variant, and somewhere to put the result.
class KeyJob {
public:
    explicit KeyJob(Variant variant)
        : m_param{.nKeyRange = 32,
                  .nLumaRange = 64,
                  .nCancelRange = 32,
                  .wCancelStrength = 32,
                  .pChromaTable = variant.has(Variant::kTableKey) ? m_table.data() : nullptr,
                  .pLumaTable = m_table.data(),
                  .bKeyEuclid = variant.has(Variant::kEuclideanKey),
                  .bCancelEuclid = variant.has(Variant::kEuclideanCancel),
                  .bNoCancel = variant.has(Variant::kNoCancel),
                  .byKeyY = 145,
                  .byKeyU = 54,
                  .byKeyV = 34},
          m_aim(variant.has(Variant::kEuclideanKey | Variant::kTableKey) ? kOtherKeyAim : kSquaredKeyAim) {}

    void MeasureRender(benchmark::State& state, bool fullChroma) {
        MeasureBothFields(state, [&] { ChromaKeyRender(&m_info, &m_param, fullChroma, kKeyUnitLevel); });
    }

    void MeasureRegion(benchmark::State& state) {
        Bytes mask(std::size_t{kFrameWidth} * kMaxLines / 2);
        MeasureBothFields(state, [&] { ColorRegionRender(&m_info, &m_param, mask.data()); });
    }

private:
    void MeasureBothFields(benchmark::State& state, const std::function<void()>& keyField) {
        MeasureInD(state, m_aim, [&] {
            for (const Field field : {Field::Odd, Field::Even}) {
                m_info.nFieldSelect = FirstLine(field);
                keyField();
            }
        });
    }

    Picture m_destination{Standard::Ntsc};
    Bytes m_table = Bytes(65536, 200);
    KeyFrameInfo m_info{.pSrcBits = NoisyPicture().view().data,
                        .nBytesPerPixel = Yuy2::kBytesPerPixel,
                        .nPitch = kPicturePitch,
                        .pDstBits = m_destination.view().data,
                        .rcArea = {0, 0, kFrameWidth - 1, Lines(Standard::Ntsc) - 1}};
    ChromaKeyParam m_param;
    double m_aim;
};

Variant VariantOf(const benchmark::State& state) { return {static_cast<int>(state.range(0))}; }

/// The other variants run the same kernels as one of these.
const std::vector<std::int64_t> kDistinctVariants{0, 1, 2, 3, 4, 5, 8, 10, 12};

void ChromaKey(benchmark::State& state) { KeyJob(VariantOf(state)).MeasureRender(state, state.range(1)); }
BENCHMARK(ChromaKey)->ArgNames({"variant", "fullChroma"})->ArgsProduct({kDistinctVariants, {0, 1}});

void ColorRegion(benchmark::State& state) { KeyJob(VariantOf(state)).MeasureRegion(state); }
BENCHMARK(ColorRegion)->ArgName("variant")->ArgsProduct({kDistinctVariants});

}  // namespace
}  // namespace vindral::bench

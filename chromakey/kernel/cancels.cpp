#include "chromakey/kernel/cancels.h"

#include <algorithm>

#include "chromakey/kernel/chroma_filter.h"
#include "platform/attributes.h"

namespace vindral::keyloom {
namespace {

constexpr int kPushFractionBits = 14;

// The whole push, given to the key colour itself. Kept in 16 bits, which hold it for every strength
// in the documented range.
int16_t CancelShift(int key, int strength) { return static_cast<int16_t>((kGrey - key) * strength); }

// The shift floors, so a push downwards is rounded away from zero.
uint32_t Pushed(int component, int weight, int push) {
    return std::clamp(component + ((weight * push) >> kPushFractionBits), 0, 255);
}

}  // namespace

ChromaPush::ChromaPush(const ChromaKeyParam& param, int gain, int shift)
    : m_keyU(param.byKeyU),
      m_keyV(param.byKeyV),
      m_cancelShiftU(CancelShift(param.byKeyU, gain * param.wCancelStrength)),
      m_cancelShiftV(CancelShift(param.byKeyV, gain * param.wCancelStrength)),
      m_fade(gain * CancelScale(param), shift) {}

VINDRAL_HOT_LOOP std::span<int32_t> ChromaPush::Measure(const Strip& strip,
                                                        PerPair<int32_t>& __restrict sums) const {
    const uint8_t* source = strip.source();
    const int pairs = strip.pairs;
    for (int i = 0; i < pairs; ++i) {
        const ChromaWord chroma = ChromaOf(PairAt(source, i));
        const int du = UOf(chroma) - m_keyU;
        const int dv = VOf(chroma) - m_keyV;
        sums[i] = (du * du + dv * dv) << (2 * kChromaFractionBits);
    }
    return std::span(sums).first(pairs);
}

VINDRAL_HOT_LOOP std::span<const PairWord> ChromaPush::Push(const Strip& strip,
                                                            std::span<const int32_t> distances) {
    PerPair<uint8_t> faded;
    m_fade.Map(distances, faded.data());

    const uint8_t* source = strip.source();
    const int pairs = strip.pairs;
    for (int i = 0; i < pairs; ++i) {
        const auto pair = PairAt(source, i);
        const ChromaWord chroma = ChromaOf(pair);
        const int weight = 255 - faded[i];
        m_pushed[i] = WithChroma(pair, Pushed(UOf(chroma), weight, m_cancelShiftU),
                                 Pushed(VOf(chroma), weight, m_cancelShiftV));
    }
    return std::span(m_pushed).first(pairs);
}

}  // namespace vindral::keyloom

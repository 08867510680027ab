#include "chromakey/kernel/keys.h"

#include <algorithm>

#include "chromakey/kernel/chroma_filter.h"
#include "platform/attributes.h"

namespace vindral::keyloom {

KeyDistance::KeyDistance(const ChromaKeyParam& param)
    : m_keyY(param.byKeyY),
      m_keyU(static_cast<int16_t>(param.byKeyU << kChromaFractionBits)),
      m_keyV(static_cast<int16_t>(param.byKeyV << kChromaFractionBits)),
      m_lumaScale(static_cast<int16_t>(LumaScale(param))),
      m_lumaDeadZone(param.wLumaDeadZone) {}

// The square is scaled as a signed 16-bit number and read back as an unsigned one. From a difference
// of 182 on it is negative in between, so the term levels off at 32768 and then climbs again.
inline int KeyDistance::LumaTerm(int luma) const {
    const int difference = luma - m_keyY;
    const auto square = static_cast<int16_t>(difference * difference);
    const int scaled = std::clamp<int>(square * m_lumaScale, INT16_MIN, INT16_MAX) & 0xFFFF;
    return std::max(scaled - m_lumaDeadZone, 0);
}

VINDRAL_HOT_LOOP std::span<int32_t> KeyDistance::Measure(const Strip& strip,
                                                         std::span<const ChromaWord> chroma,
                                                         PerPixel<int32_t>& sums) const {
    const uint8_t* source = strip.source();
    const int pixels = strip.pixels();
    for (int i = 0; i < pixels; ++i) {
        const int du = UOf(chroma[i]) - m_keyU;
        const int dv = VOf(chroma[i]) - m_keyV;
        sums[i] = du * du + dv * dv + LumaTerm(LumaOf(PixelAt(source, i)));
    }
    return std::span(sums).first(pixels);
}

SquaredKey::SquaredKey(const ChromaKeyParam& param)
    : m_distance(param), m_ramp(KeyScale(param), kShift, param.wAlphaOffset) {}

void SquaredKey::Alpha(const Strip& strip, std::span<const ChromaWord> chroma,
                       PerPixel<uint8_t>& alpha) const {
    PerPixel<int32_t> buffer;
    m_ramp.Map(m_distance.Measure(strip, chroma, buffer), alpha.data());
}

TableKey::TableKey(const ChromaKeyParam& param)
    : m_lumaTable(param.pLumaTable), m_chromaTable(param.pChromaTable) {}

VINDRAL_HOT_LOOP void TableKey::Alpha(const Strip& strip, std::span<const ChromaWord> chroma,
                                      PerPixel<uint8_t>& __restrict alpha) const {
    const uint8_t* source = strip.source();
    const int pixels = strip.pixels();

    // In a loop of their own the indices are vectorised, which the look-ups cannot be.
    PerPixel<uint16_t> entries;
    for (int i = 0; i < pixels; ++i) {
        const int u = UOf(chroma[i]) >> kChromaFractionBits;
        const int v = VOf(chroma[i]) >> kChromaFractionBits;
        entries[i] = static_cast<uint16_t>(u + 256 * v);
    }
    for (int i = 0; i < pixels; ++i) {
        const int product = m_lumaTable[LumaOf(PixelAt(source, i))] * m_chromaTable[entries[i]];
        alpha[i] = static_cast<uint8_t>(255 - (product >> 8));
    }
}

}  // namespace vindral::keyloom

#include "chromakey/kernel/outputs.h"

#include <algorithm>
#include <cstring>

#include "platform/attributes.h"

namespace vindral::keyloom {
namespace {

constexpr int kOpaque = 256;

uint16_t Mix(uint16_t over, uint16_t under, uint16_t share) {
    return static_cast<uint16_t>(over * share + under * (kOpaque - share)) / kOpaque;
}

}  // namespace

// A word with its top bit set makes every pixel opaque whose alpha isn't 0.
Level::Level(uintptr_t word) : m_factor(static_cast<int16_t>(word)) {
    if (m_factor < 0) {
        m_factor = kOpaque << kFractionBits;
    }
}

VINDRAL_HOT_LOOP void Blend::Write(const Strip& strip, const PerPixel<uint8_t>& alpha,
                                   std::span<const PairWord> foreground) const {
    const Level level = m_level;
    const auto* source = reinterpret_cast<const uint8_t*>(foreground.data());
    uint8_t* destination = strip.destination();
    const int pixels = strip.pixels();
    for (int i = 0; i < pixels; ++i) {
        const auto share = static_cast<uint16_t>(std::min(level.scale(alpha[i]), kOpaque));
        const auto over = PixelAt(source, i);
        const auto under = PixelAt(destination, i);
        const uint16_t luma = Mix(over & 0xFF, under & 0xFF, share);
        const uint16_t chroma = Mix(over >> 8, under >> 8, share);
        SetPixel(destination, i, luma, chroma);
    }
}

VINDRAL_HOT_LOOP void Matte::Write(const Strip& strip, const PerPixel<uint8_t>& alpha,
                                   std::span<const PairWord>) const {
    const Level level = m_level;
    uint8_t* destination = strip.destination();
    const int pixels = strip.pixels();
    for (int i = 0; i < pixels; ++i) {
        SetPixel(destination, i, std::min(level.scale(alpha[i]), 255), kGrey);
    }
}

void Region::Write(const Strip& strip, const PerPixel<uint8_t>& alpha, std::span<const PairWord> foreground) {
    m_mask = std::transform(alpha.begin(), alpha.begin() + strip.pixels(), m_mask,
                            [](uint8_t value) { return static_cast<uint8_t>(255 - value); });
    if (!foreground.empty()) {
        std::memcpy(strip.destination(), foreground.data(), foreground.size_bytes());
    }
}

}  // namespace vindral::keyloom

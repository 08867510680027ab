#pragma once

// A key gives each pixel of a strip its alpha, from its own luma and its reconstructed chroma.

#include <span>

#include "chromakey/kernel/distance_ramp.h"
#include "chromakey/kernel/field_area.h"
#include "chromakey/kernel/pixel_words.h"

namespace vindral::keyloom {

/// The squared distance of pixels from the key colour: that of the chroma in eighths, plus a luma
/// term. It stays below 2^23, so single precision holds it exactly.
class KeyDistance {
public:
    explicit KeyDistance(const ChromaKeyParam& param);

    /// Returns the part of `sums` that it filled.
    std::span<int32_t> Measure(const Strip& strip, std::span<const ChromaWord> chroma,
                               PerPixel<int32_t>& sums) const;

private:
    int LumaTerm(int luma) const;

    int16_t m_keyY;
    int16_t m_keyU;
    int16_t m_keyV;
    int16_t m_lumaScale;
    uint16_t m_lumaDeadZone;
};

/// Alpha grows with the square of the distance from the key colour.
class SquaredKey {
public:
    explicit SquaredKey(const ChromaKeyParam& param);

    void Alpha(const Strip& strip, std::span<const ChromaWord> chroma, PerPixel<uint8_t>& alpha) const;

private:
    static constexpr int kShift = 12;

    KeyDistance m_distance;
    DistanceRamp m_ramp;
};

/// Alpha grows in proportion to the distance from the key colour.
template <class Roots>
class EuclideanKey {
public:
    explicit EuclideanKey(const ChromaKeyParam& param)
        : m_distance(param), m_ramp(KeyScale(param), kShift, param.wAlphaOffset) {}

    void Alpha(const Strip& strip, std::span<const ChromaWord> chroma, PerPixel<uint8_t>& alpha) const {
        PerPixel<int32_t> buffer;
        const std::span distances = m_distance.Measure(strip, chroma, buffer);
        const size_t trailing = strip.endsInTrailingPair ? 2 : 0;
        for (int32_t& distance : distances.first(distances.size() - trailing)) {
            distance = Roots::key(distance, false);
        }
        for (int32_t& distance : distances.last(trailing)) {
            distance = Roots::key(distance, true);
        }
        m_ramp.Map(distances, alpha.data());
    }

private:
    static constexpr int kShift = 4;

    KeyDistance m_distance;
    DistanceRamp m_ramp;
};

/// Alpha comes from the caller's two tables. It is never 0.
class TableKey {
public:
    explicit TableKey(const ChromaKeyParam& param);

    void Alpha(const Strip& strip, std::span<const ChromaWord> chroma, PerPixel<uint8_t>& alpha) const;

private:
    const uint8_t* m_lumaTable;
    const uint8_t* m_chromaTable;
};

}  // namespace vindral::keyloom

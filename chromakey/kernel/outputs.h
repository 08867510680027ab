#pragma once

// An output is made from a kernel's last argument. It is given each strip with its alpha and its
// colour-cancelled foreground, which is empty where there is no cancel.

#include <span>

#include "chromakey/kernel/field_area.h"
#include "chromakey/kernel/pixel_words.h"

namespace vindral::keyloom {

/// The factor on alpha: the low 16 bits of a word, of which 14 are the fraction.
class Level {
public:
    explicit Level(uintptr_t word);

    /// 256 or more where a level above the unit overdrives the alpha.
    int scale(int alpha) const { return (alpha * m_factor) >> kFractionBits; }

private:
    static constexpr int kFractionBits = 14;

    int m_factor;
};

/// Mixes the foreground into the destination. A pair's U follows the alpha of its left pixel and its
/// V that of the right one. The mix is in 256ths, so alpha 255 takes 255 over 0 to 254.
class Blend {
public:
    explicit Blend(uintptr_t level) : m_level(level) {}

    void Write(const Strip& strip, const PerPixel<uint8_t>& alpha,
               std::span<const PairWord> foreground) const;

private:
    Level m_level;
};

/// Draws the alpha as a grey picture.
class Matte {
public:
    explicit Matte(uintptr_t level) : m_level(level) {}

    void Write(const Strip& strip, const PerPixel<uint8_t>& alpha,
               std::span<const PairWord> foreground) const;

private:
    Level m_level;
};

/// Appends 255 - alpha to the mask, and copies the foreground, if any, to the destination.
class Region {
public:
    explicit Region(uintptr_t mask) : m_mask(reinterpret_cast<uint8_t*>(mask)) {}

    void Write(const Strip& strip, const PerPixel<uint8_t>& alpha, std::span<const PairWord> foreground);

private:
    uint8_t* m_mask;
};

}  // namespace vindral::keyloom

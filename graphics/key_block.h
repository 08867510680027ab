#pragma once

#include "dv/color.h"
#include "platform/bytes.h"

// A clip keeps the settings of its keys as blocks of plain bytes, which are copied and stored as they are.

namespace vindral {

enum class KeyKind { Chroma, Luminance };

/// What is near one colour turns transparent.
struct ChromaKeySettings {
    static constexpr int kMinRange = 6;
    static constexpr int kMaxRange = 128;
    static constexpr int kMaxCancelStrength = 128;

    Yuv color = ToYuv({0, 0, 255});
    int keyRange = 40;        ///< the chroma distance at which the picture is opaque again
    int lumaRange = 128;      ///< the smaller, the more a different brightness keeps a pixel
    int alphaOffset = 40;     ///< 0 to 255; widens the fully transparent core
    int cancelRange = 24;     ///< how far from the key colour its cast is removed
    int cancelStrength = 64;  ///< 64 turns the key colour grey
    bool operator==(const ChromaKeySettings&) const = default;
};

/// Luma from `low` to `high` turns transparent, and comes back over `softness` steps on either side. All are
/// 0 to 255.
struct LuminanceKeySettings {
    int low = 0;
    int high = 32;
    int softness = 16;
    bool operator==(const LuminanceKeySettings&) const = default;
};

/// Settings out of range are limited.
Bytes MakeKeyBlock(const ChromaKeySettings& settings);
Bytes MakeKeyBlock(const LuminanceKeySettings& settings);

/// Bytes that are no block of that kind give the defaults.
ChromaKeySettings ReadChromaKeyBlock(ConstByteSpan block);
LuminanceKeySettings ReadLuminanceKeyBlock(ConstByteSpan block);

/// The size of a block, in memory and stored.
std::size_t KeyBlockSize(KeyKind kind);
Bytes DefaultKeyBlock(KeyKind kind);
/// A sound block from bytes of any length and content that were loaded from a file.
Bytes RestoreKeyBlock(KeyKind kind, ConstByteSpan loaded);

}  // namespace vindral

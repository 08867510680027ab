#pragma once

#include <cmath>
#include <cstdint>

namespace vindral::keyloom {

/// The single-precision square root, rounded to the nearest integer with ties to even.
inline int32_t RoundedRoot(int32_t x) {
    // No fraction survives next to 2^23. Unlike lrint(), this way of rounding is vectorised.
    constexpr float kNoRoomForFraction = 0x1p23f;
    return static_cast<int32_t>(std::sqrt(static_cast<float>(x)) + kNoRoomForFraction - kNoRoomForFraction);
}

/// Rounded roots. The key's is that of the sum plus one, except in a trailing pair, so the key colour
/// itself lies at distance 1 nearly everywhere.
struct SseRoots {
    static int32_t key(int32_t sum, bool trailing) { return RoundedRoot(trailing ? sum : sum + 1); }
    static int32_t cancel(int32_t sum) { return RoundedRoot(sum); }
};

}  // namespace vindral::keyloom

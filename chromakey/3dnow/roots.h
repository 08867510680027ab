#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vindral::keyloom {

/// A number times its reciprocal square root in single precision, truncated: within one of the floor
/// of the root.
inline int32_t RootEstimate(int32_t x) {
    // 0 has no reciprocal root, but times that of 1 it gives the 0 that is wanted.
    const float reciprocalRoot = 1.0f / std::sqrt(static_cast<float>(std::max(x, 1)));
    return static_cast<int32_t>(static_cast<float>(x) * reciprocalRoot);
}

/// Truncated roots.
struct ThreeDNowRoots {
    static int32_t key(int32_t sum, bool /*trailing*/) { return RootEstimate(sum); }
    static int32_t cancel(int32_t sum) { return RootEstimate(sum); }
};

}  // namespace vindral::keyloom

#pragma once

#include <bit>
#include <cstdint>

namespace vindral::keyloom {

/// Newton's method from a power of two, cut short. Over the range of a key sum the result is the
/// floor of the root or, for about one number in a hundred, one more.
constexpr uint32_t IntegerSquareRoot(uint32_t x) {
    if (x < 4) {
        return (x + 1) / 2;
    }
    constexpr uint32_t kFirstToNeedThreeSteps = 506'925;
    const int steps = x < kFirstToNeedThreeSteps ? 2 : 3;
    uint32_t root = 1u << (std::bit_width(x) / 2);
    for (int step = 0; step < steps; ++step) {
        root = (root + x / root) / 2;
    }
    return root;
}

/// Square roots without floating point.
struct MmxRoots {
    static int32_t key(int32_t sum, bool /*trailing*/) { return cancel(sum); }
    static int32_t cancel(int32_t sum) { return static_cast<int32_t>(IntegerSquareRoot(sum)); }
};

}  // namespace vindral::keyloom

#include <gtest/gtest.h>

#include "chromakey/3dnow/roots.h"
#include "chromakey/mmx/roots.h"
#include "chromakey/sse/roots.h"

namespace vindral::keyloom {
namespace {

constexpr int32_t kLargestCancelSum = 2 * 2040 * 2040;
constexpr int32_t kLargestKeySum = kLargestCancelSum + 255 * 255;

int32_t FloorOfRoot(int32_t x) { return static_cast<int32_t>(std::sqrt(static_cast<double>(x))); }

TEST(KeyRoots, IntegerRootTakesExactlyItsSteps) {
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0},
        {1, 1},
        {2, 1},
        {3, 2},
        {8, 2},
        {15, 4},
        {1932, 44},
        {65'535, 256},
        {506'924, 712},
        {506'925, 711},
        {kLargestKeySum, 2896},
        {UINT32_MAX, 65'535},
    };
    for (const auto& [x, root] : cases) {
        EXPECT_EQ(IntegerSquareRoot(x), root) << x;
    }

    int oneAbove = 0;
    for (int32_t x = 0; x <= kLargestCancelSum; ++x) {
        const int excess = MmxRoots::cancel(x) - FloorOfRoot(x);
        ASSERT_TRUE(excess == 0 || excess == 1) << x;
        oneAbove += excess;
    }
    EXPECT_EQ(oneAbove, 83'365);
}

TEST(KeyRoots, SseKeyRootsOneMoreExceptInATrailingPair) {
    for (int32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(SseRoots::key(k * (k + 1), false), k + 1);
        EXPECT_EQ(SseRoots::key(k * (k + 1), true), k);
        EXPECT_EQ(SseRoots::cancel(k * (k + 1)), k);
    }
    // In single precision this root is 2049.5 exactly, and the tie goes to the even side.
    EXPECT_EQ(SseRoots::key(2049 * 2050, true), 2050);
}

TEST(KeyRoots, EstimateIsZeroAtZeroAndNeverOffByMoreThanOne) {
    EXPECT_EQ(RootEstimate(0), 0);
    EXPECT_EQ(RootEstimate(kLargestKeySum), 2896);
    for (int32_t x = 1; x <= kLargestKeySum; ++x) {
        ASSERT_LE(std::abs(RootEstimate(x) - FloorOfRoot(x)), 1) << x;
    }
}

}  // namespace
}  // namespace vindral::keyloom

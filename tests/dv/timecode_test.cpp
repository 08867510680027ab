#include "dv/timecode.h"

#include <gtest/gtest.h>

namespace vindral {
namespace {

constexpr TimecodeFormat kDrop{Standard::Ntsc, true};
constexpr TimecodeFormat kNonDrop{Standard::Ntsc, false};
constexpr TimecodeFormat kPal{Standard::Pal, true};

TEST(Timecode, CountsAsEachFormatDoes) {
    const struct {
        int frame;
        TimecodeFormat format;
        const char* text;
    } cases[] = {
        {1799, kDrop, "00:00:59;29"},  {1800, kDrop, "00:01:00;02"},   {17981, kDrop, "00:09:59;29"},
        {17982, kDrop, "00:10:00;00"}, {107892, kDrop, "01:00:00;00"}, {1800, kNonDrop, "00:01:00:00"},
        {1500, kPal, "00:01:00:00"},   {-1, kPal, "00:00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimecodeText(c.frame, c.format), c.text);
}

TEST(Timecode, EveryFrameComesBack) {
    for (const TimecodeFormat format : {kDrop, kNonDrop, kPal}) {
        for (int frame = 0; frame < 120'000; ++frame)
            ASSERT_EQ(ToFrameNumber(ToTimecode(frame, format), format), frame);
    }
}

TEST(Timecode, ADroppedNumberIsTheNextFrameAndTooLargeOneIsNone) {
    EXPECT_EQ(ToFrameNumber({0, 1, 0, 0}, kDrop), 1800);
    EXPECT_EQ(ToFrameNumber({0, 0, 60, 1}, kDrop), 1800);
    EXPECT_EQ(ToFrameNumber({65535, 0, 0, 0}, kDrop), -1);
}

}  // namespace
}  // namespace vindral

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "editor/effects/ui/timecode_entry.h"
#include "editor/effects/ui/title/motion_boundaries.h"

namespace vindral {
namespace {

TEST(TypedTime, IsReadFromTheRight) {
    constexpr TimecodeFormat kPal{Standard::Pal};
    constexpr TimecodeFormat kDropFrame{Standard::Ntsc, true};
    const struct {
        const char* text;
        TimecodeFormat format;
        int frames;
    } cases[] = {
        {"1:00", kPal, 25},       {" 1 . 2 x", kPal, 27},        {"9:0:0:0:7", kPal, 7},
        {"-40", kPal, 40},        {"no digits", kPal, 0},        {"2147483648:1", kPal, 0},
        {"99999:0:0:0", kPal, 0}, {"1:00:00", kDropFrame, 1800}, {"00:10:00;00", kDropFrame, 17982},
    };
    for (const auto& [text, format, frames] : cases) EXPECT_EQ(ParseTimecode(text, format), frames) << text;
}

TEST(MotionBoundaries, MoveAloneUntilADurationRunsOut) {
    using enum MotionBoundary;
    using Times = std::array<int, 4>;
    const TitleMotion motion{.inPoint = 100, .in = {10}, .hold = 50, .out = {20}};
    const struct {
        MotionBoundary boundary;
        int frame;
        Times times;
    } cases[] = {
        {InStart, 95, {95, 15, 50, 20}},    {InStart, 130, {130, 0, 50, 20}},
        {InEnd, 90, {100, 0, 60, 20}},      {InEnd, 125, {100, 25, 35, 20}},
        {InEnd, 170, {100, 70, 0, 20}},     {OutStart, 105, {100, 10, 0, 70}},
        {OutStart, 170, {100, 10, 60, 10}}, {OutStart, 200, {100, 10, 90, 0}},
        {OutEnd, 150, {100, 10, 50, 0}},    {OutEnd, 190, {100, 10, 50, 30}},
    };
    for (const auto& [boundary, frame, times] : cases) {
        const TitleMotion moved = WithBoundaryAt(motion, boundary, frame);
        EXPECT_EQ((Times{moved.inPoint, moved.in.duration, moved.hold, moved.out.duration}), times) << frame;
    }
    EXPECT_EQ((Times{FrameAt(motion, InStart), FrameAt(motion, InEnd), FrameAt(motion, OutStart),
                     FrameAt(motion, OutEnd)}),
              (Times{100, 109, 160, 179}));
}

TEST(MotionBoundaries, DurationsThatWouldWrapAroundHaveNoRange) {
    EXPECT_FALSE(RangeOf({.in = {INT_MAX}, .hold = INT_MAX, .out = {10}}));
    EXPECT_FALSE(RangeOf({.inPoint = INT_MAX, .hold = 1}));
    EXPECT_FALSE(RangeOf({}));
}

}  // namespace
}  // namespace vindral

#include <gtest/gtest.h>

#include "tests/end_to_end/run_host.h"

namespace vindral::test {
namespace {

TEST(Capture, TakesExactlyTheRangeFromADropFrameTape) {
    // The tape begins with frame 1780, and the range crosses the first dropped numbers.
    const TempFolder folder;
    const Bytes tape = ReadBytes(MakeClip(folder / "tape.dv", {.frames = 60, .timecode = "00:00:59;10"}));
    const CommandResult result = RunHost(folder, "tape tape.dv\ncapture x.avi 1790 1819\n");
    ASSERT_EQ(result.status, 0) << result.output;

    const std::size_t frame = FrameBytes(Standard::Ntsc);
    const Bytes captured = Ffmpeg("-i " + Quoted(folder / "x.avi") + " -map 0:v -c copy -f rawvideo -");
    EXPECT_TRUE(captured == Bytes(tape.begin() + 10 * frame, tape.begin() + 40 * frame));
}

}  // namespace
}  // namespace vindral::test

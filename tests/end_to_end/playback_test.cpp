#include <gtest/gtest.h>

#include "tests/end_to_end/run_host.h"

namespace vindral::test {
namespace {

TEST(HostPlayback, PlaysAndRecordsATimeline) {
    const TempFolder folder;
    MakeClip(folder / "clip.avi", {.standard = Standard::Pal, .frames = 15});
    const std::string timeline = "standard pal\nmain clip.avi\nmain clip.avi\ntransition 0 5\n";

    const CommandResult run = RunHost(folder, timeline + "play\ntape tape.dv\nrecord\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.output.starts_with("played 25 underruns ")) << run.output;
    EXPECT_EQ(Ffprobe(folder / "tape.dv", "stream=height,nb_read_frames",
                      "-v error -count_frames -select_streams v"),
              "576\n25\n");

    EXPECT_EQ(RunHost(folder, timeline + "record\n").status, 1) << "the sample tape is protected";
}

}  // namespace
}  // namespace vindral::test

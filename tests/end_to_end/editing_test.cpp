#include <gmock/gmock.h>

#include "tests/end_to_end/run_host.h"

namespace vindral::test {
namespace {

TEST(Editing, AProjectWithEveryKindOfItemLoadsAndSavesToTheSameBytes) {
    const TempFolder folder;
    MakeClip(folder / "a.avi", {.frames = 20});
    Ffmpeg("-f lavfi -i sine=duration=0.5 -ar 48000 -ac 2 " + Quoted(folder / "tone.wav"));

    const CommandResult built = RunHost(folder, R"(
main a.avi
main a.avi 5 10
speed 1 50
transition 0 4 24
length
insert a.avi 3 0 5
pip 0
key 0 81 90 240
title 2 1 10 "Two words"
audio 9 tone.wav 40
length
save first.qlt
)");
    EXPECT_EQ(built.output, "36\n55\n");
    EXPECT_EQ(RunHost(folder, "load first.qlt\nlength\nsave second.qlt\n").output, "55\n");
    EXPECT_TRUE(ReadBytes(folder / "first.qlt") == ReadBytes(folder / "second.qlt"));

    for (const char* refused :
         {"transition 1 4", "insert a.avi 0", "pip 1", "audio 10 tone.wav 0", "load a.avi"}) {
        EXPECT_EQ(RunHost(folder, std::string("load first.qlt\n") + refused).status, 1) << refused;
    }
}

}  // namespace
}  // namespace vindral::test

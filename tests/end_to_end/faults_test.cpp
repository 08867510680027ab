// What happens to the user's files when the world around the program fails.

#include <gmock/gmock.h>

#include <fstream>

#include "platform/file.h"
#include "tests/end_to_end/run_host.h"
#include "tests/support/recorders.h"
#include "tests/support/sound_server.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Faults : public testing::Test {
protected:
    Faults() { MakeClip(folder / "clip.avi", {.frames = 45}); }

    /// A second program, in the same folder. What it prints goes to "other.log".
    BackgroundProcess StartHost(const std::string& script) const {
        return BackgroundProcess("env -C " + Quoted(folder.Path()) + " " + Quoted(VINDRAL_TESTHOST) + " " +
                                 script + " >" + Quoted(folder / "other.log") + " 2>&1");
    }

    bool OtherHostPrints(std::string_view text) const {
        const fs::path log = folder / "other.log";
        return Eventually(
            [&] { return exists(log) && AsText(ReadBytes(log)).find(text) != std::string_view::npos; });
    }

    const TempFolder folder;
};

TEST_F(Faults, KilledWhileSavingTheProjectIsTheOldOrTheNewOne) {
    ASSERT_EQ(RunHost(folder, "main clip.avi\nsave short.qlt\nmain clip.avi\nsave long.qlt\nsave film.qlt\n")
                  .status,
              0);
    std::string saving;
    for (int i = 0; i < 20'000; ++i)
        saving += "load short.qlt\nsave film.qlt\nload long.qlt\nsave film.qlt\n";
    WriteBytes(folder / "saving.txt", AsBytes(saving));
    const auto isWhole = testing::AnyOf(ReadBytes(folder / "short.qlt"), ReadBytes(folder / "long.qlt"));

    for (int round = 0; round < 8; ++round) {
        const auto before = FileTime(folder / "film.qlt");
        BackgroundProcess saver = StartHost("saving.txt");
        ASSERT_TRUE(Eventually([&] { return FileTime(folder / "film.qlt") != before; }));
        // Each look is what a crash at that moment would leave.
        for (int look = 0; look < 500 * round; ++look) ASSERT_THAT(ReadBytes(folder / "film.qlt"), isWhole);
        saver.Kill();
        ASSERT_THAT(ReadBytes(folder / "film.qlt"), isWhole);
    }
    EXPECT_EQ(RunHost(folder, "load film.qlt\nsave film.qlt\n").status, 0) << "no lock outlives its process";
}

TEST_F(Faults, AFullDiskIsReportedAndLeavesTheEarlierFile) {
    const Bytes earlier = {1, 2, 3};
    for (const std::string command : {"render film.avi", "reference film.avi", "export film.mp4"}) {
        const fs::path target = folder / command.substr(command.find(' ') + 1);
        WriteBytes(target, earlier);
        const FileSizeLimit fullDisk(20'000);
        const CommandResult run = RunHost(folder, "main clip.avi\n" + command + "\n");
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_THAT(run.output, HasSubstr(target.filename())) << command;
        EXPECT_EQ(ReadBytes(target), earlier) << command;
    }
}

TEST_F(Faults, ASecondProgramSharesASourceButCannotWriteOverIt) {
    const Bytes footage = ReadBytes(folder / "clip.avi");
    MakeClip(folder / "other.avi", {.frames = 2, .picture = "color=red"});
    MakeClip(folder / "tape.dv", {.frames = 60});

    ASSERT_EQ(RunCommand("mkfifo " + Quoted(folder / "commands")).status, 0);
    const BackgroundProcess first = StartHost("commands");
    std::ofstream commands(folder / "commands");
    commands << "main clip.avi\nlength" << std::endl;
    ASSERT_TRUE(OtherHostPrints("45"));

    EXPECT_EQ(RunHost(folder, "main clip.avi\nrender copy.avi\n").status, 0);
    for (const char* script : {"main other.avi\nrender clip.avi\n", "main other.avi\nsave clip.avi\n",
                               "tape tape.dv\ncapture clip.avi 10 20\n"}) {
        const CommandResult run = RunHost(folder, script);
        EXPECT_EQ(run.status, 1) << script;
        EXPECT_THAT(run.output, HasSubstr("clip.avi")) << script;
    }
    EXPECT_TRUE(ReadBytes(folder / "clip.avi") == footage);
}

TEST_F(Faults, PlaybackOutlivesTheSoundServer) {
    SoundServer server;
    WriteBytes(folder / "playing.txt", AsBytes("main clip.avi\nmain clip.avi\nplay\n"));
    const BackgroundProcess player = StartHost("playing.txt");
    ASSERT_TRUE(Eventually(
        [] { return SoundServer::Control("list sink-inputs").find("Corked: no") != std::string::npos; }));
    server.Kill();
    EXPECT_TRUE(OtherHostPrints("played 90 "));
}

}  // namespace
}  // namespace vindral::test

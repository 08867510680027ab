// What happens to the user's files when the world around the program fails.

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/file.h"
#include "tests/end_to_end/run_host.h"
#include "tests/support/recorders.h"
#include "tests/support/sound_server.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The names and sizes of the files in a folder.
using Files = std::map<std::string, std::uintmax_t>;

Files FilesIn(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename()] = entry.file_size();
    return files;
}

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
        // The kill comes while the other program saves: one that stopped on its own, a save refused or
        // its script done, would leave the round nothing to show.
        ASSERT_FALSE(saver.ExitStatus().has_value()) << AsText(ReadBytes(folder / "other.log"));
        saver.Kill();
        ASSERT_THAT(ReadBytes(folder / "film.qlt"), isWhole);
    }
    EXPECT_EQ(RunHost(folder, "load film.qlt\nsave film.qlt\n").status, 0) << "no lock outlives its process";
}

TEST_F(Faults, AFullVolumeRefusesEverySaveAndLeavesTheEarlierFiles) {
    const SmallVolume volume(folder / "full", 4 << 20);
    if (!volume.IsMounted()) GTEST_SKIP() << "no volume can be mounted here";
    ASSERT_EQ(RunHost(folder, "main clip.avi\nsave full/project.qlt\n").status, 0);
    const Bytes earlier = {1, 2, 3};
    for (const char* name : {"film.avi", "reference.avi", "film.mp4"})
        WriteBytes(folder / "full" / name, earlier);
    volume.Fill("filler");
    const Files before = FilesIn(folder / "full");
    const Bytes footage = ReadBytes(folder / "clip.avi");

    const std::pair<std::string, std::string> saves[] = {{"render", "film.avi"},
                                                         {"reference", "reference.avi"},
                                                         {"export", "film.mp4"},
                                                         {"save", "project.qlt"}};
    for (const auto& [command, target] : saves) {
        const CommandResult run =
            RunHost(folder, "main clip.avi\nmain clip.avi\n" + command + " full/" + target + "\n");
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_THAT(run.output, HasSubstr("full/" + target)) << command;
        EXPECT_EQ(FilesIn(folder / "full"), before)
            << command << " leaves nothing behind and changes nothing";
    }
    EXPECT_EQ(RunHost(folder, "load full/project.qlt\nlength\n").output, "45\n");
    EXPECT_TRUE(ReadBytes(folder / "clip.avi") == footage);
}

TEST_F(Faults, ADiskThatFillsDuringACaptureEndsItWithAPlayableFile) {
    const SmallVolume volume(folder / "small", 100 << 20);
    if (!volume.IsMounted()) GTEST_SKIP() << "no volume can be mounted here";
    // Twenty seconds of tape, which a busy machine's look at the file and filling of the volume take
    // only the start of; its capture fits the volume.
    const Bytes tape = ReadBytes(MakeClip(folder / "tape.dv", {.frames = 600}));
    WriteBytes(folder / "capturing.txt", AsBytes("tape tape.dv\ncapture small/x.avi 0 599\n"));
    BackgroundProcess capture = StartHost("capturing.txt");
    const fs::path file = folder / "small" / "x.avi";
    // The capture makes and removes a file of this name to see that it can write there, before it begins.
    ASSERT_TRUE(Eventually([&] { return SizeNow(file) > 40 * FrameBytes(Standard::Ntsc); }));
    volume.Fill("filler");  // As another program might.

    ASSERT_TRUE(Eventually([&] { return capture.ExitStatus().has_value(); }));
    EXPECT_EQ(capture.ExitStatus(), 1);
    EXPECT_TRUE(OtherHostPrints("ディスクの空き容量が足りません。"));
    // What fits is kept, and closed as a file that other programs play.
    const Bytes captured = Ffmpeg("-i " + Quoted(file) + " -map 0:v -c copy -f rawvideo -");
    EXPECT_GE(captured.size(), 20 * FrameBytes(Standard::Ntsc));
    EXPECT_TRUE(std::equal(captured.begin(), captured.end(), tape.begin()));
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

TEST_F(Faults, PlaybackOutlivesTheSoundServerAndSaysSo) {
    SoundServer server;
    // Nine seconds of play, so that a busy machine's look at the server and its end come well before
    // the timeline's end.
    std::string playing;
    for (int clip = 0; clip < 6; ++clip) playing += "main clip.avi\n";
    WriteBytes(folder / "playing.txt", AsBytes(playing + "play\n"));
    const BackgroundProcess player = StartHost("playing.txt");
    ASSERT_TRUE(Eventually(
        [] { return SoundServer::Control("list sink-inputs").find("Corked: no") != std::string::npos; }));
    server.Kill();
    EXPECT_TRUE(OtherHostPrints("played 270 "));
    EXPECT_TRUE(OtherHostPrints("The sound server stopped during playback"));
}

}  // namespace
}  // namespace vindral::test

// A save of nothing but cuts copies frames: every packet of the saved file is its source's packet.

#include <gmock/gmock.h>

#include <sstream>

#include "platform/text.h"
#include "tests/end_to_end/run_host.h"

namespace vindral::test {
namespace {

using Packets = std::vector<std::string>;

/// The checksums of the video packets, as ffmpeg reads them without decoding.
Packets VideoPackets(const std::filesystem::path& file) {
    const Bytes listing = Ffmpeg("-i " + Quoted(file) + " -map 0:v -c copy -f framemd5 -");
    std::istringstream lines(std::string(listing.begin(), listing.end()));
    Packets packets;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#') packets.push_back(line.substr(line.rfind(' ') + 1));
    }
    return packets;
}

struct Cut {
    std::string file;
    int in = 0;
    int length = 0;
};

class CutsSave : public testing::TestWithParam<Standard> {
protected:
    /// Saves the cuts one after the other, and expects the source packets of each in turn.
    CommandResult Run(const std::string& script) {
        return RunHost(m_folder, (IsPal(GetParam()) ? "standard pal\n" : "") + script);
    }

    void ExpectCopiedPackets(const std::vector<Cut>& cuts) {
        std::string script;
        Packets expected;
        for (const Cut& cut : cuts) {
            script += Format("main %s %d %d\n", cut.file.c_str(), cut.in, cut.length);
            const Packets source = VideoPackets(m_folder / cut.file);
            ASSERT_GE(std::ssize(source), cut.in + cut.length) << cut.file;
            expected.insert(expected.end(), source.begin() + cut.in, source.begin() + cut.in + cut.length);
        }
        const CommandResult result = Run(script + "render out.avi\n");
        ASSERT_EQ(result.status, 0) << result.output;

        const Packets saved = VideoPackets(m_folder / "out.avi");
        ASSERT_EQ(saved.size(), expected.size());
        for (std::size_t frame = 0; frame < saved.size(); ++frame)
            EXPECT_EQ(saved[frame], expected[frame]) << frame;
    }

    TempFolder m_folder;
};

INSTANTIATE_TEST_SUITE_P(Both, CutsSave, testing::Values(Standard::Ntsc, Standard::Pal),
                         [](const auto& test) { return IsPal(test.param) ? "Pal" : "Ntsc"; });

// The cuts begin at frames of other places in the 5-frame pattern of 48 kHz sound on 525 lines.
TEST_P(CutsSave, KeepsEveryPacketOfFilesMadeByFfmpeg) {
    MakeClip(m_folder / "a.avi", {.standard = GetParam(), .frames = 60});
    MakeClip(m_folder / "b.avi",
             {.standard = GetParam(), .frames = 40, .picture = "testsrc", .sound = "sine=frequency=1000"});
    ExpectCopiedPackets({{"a.avi", 7, 20}, {"b.avi", 3, 15}, {"a.avi", 41, 12}});
}

// One capture: a second one would wait for the tape to wind back.
TEST_P(CutsSave, KeepsEveryPacketOfAFileCapturedFromTheDeck) {
    MakeClip(m_folder / "tape.dv", {.standard = GetParam(), .frames = 60});
    const CommandResult captured = Run("tape tape.dv\ncapture x.avi 5 54\n");
    ASSERT_EQ(captured.status, 0) << captured.output;
    ExpectCopiedPackets({{"x.avi", 31, 14}, {"x.avi", 2, 20}, {"x.avi", 24, 6}});
}

}  // namespace
}  // namespace vindral::test

// Reference files whose records or data files were damaged, moved or cut, as the test host meets them.

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "tests/end_to_end/run_host.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr std::size_t kFrameBytes = 120000;
/// Three seconds of tape: the capture runs in real time.
constexpr int kFrames = 90;
constexpr const char* kBlankFrames = "Some source frames could not be read";

Bytes FramesIn(const fs::path& avi) {
    return Ffmpeg("-i " + Quoted(avi) + " -map 0:v -c copy -f rawvideo -");
}

ConstByteSpan FrameOf(const Bytes& frames, int frame) {
    return ConstByteSpan(frames).subspan(frame * kFrameBytes, kFrameBytes);
}

bool SameFrame(const Bytes& a, const Bytes& b, int frame) {
    return std::ranges::equal(FrameOf(a, frame), FrameOf(b, frame));
}

/// Whether every pixel of the frame, decoded, is as dark as video black.
bool IsBlack(const fs::path& avi, int frame) {
    const Bytes luma = Ffmpeg("-i " + Quoted(avi) + " -vf \"select=eq(n\\," + std::to_string(frame) +
                              ")\" -frames:v 1 -pix_fmt gray -f rawvideo -");
    return !luma.empty() && std::ranges::all_of(luma, [](std::uint8_t y) { return y <= 20; });
}

/// Writes a copy of a reference AVI whose record for `frame` is random bytes, or has its tag changed.
void DamageRecord(const fs::path& avi, const fs::path& copy, int frame, bool random) {
    Bytes bytes = ReadBytes(avi);
    std::size_t at = 0;
    for (int i = 0; i <= frame; ++i) at = AsText(bytes).find("REF ", at + (i > 0));
    const ByteSpan record = ByteSpan(bytes).subspan(at, 32);
    std::mt19937 noise(frame);
    if (random) {
        for (std::uint8_t& byte : record) byte = static_cast<std::uint8_t>(noise());
    } else {
        record[0] = 'X';
    }
    WriteBytes(copy, bytes);
}

class ReferenceFiles : public testing::Test {
protected:
    ReferenceFiles() {
        const CommandResult made =
            RunHost(folder, "tape tape.dv\ncapture r.avi 0 " + std::to_string(kFrames - 1) +
                                " reference\nmain r.avi\nreference s.avi\n");
        EXPECT_EQ(made.status, 0) << made.output;
    }

    const TempFolder folder;
    /// What the capture and the save hold, frame by frame.
    const Bytes captured = ReadBytes(MakeClip(folder / "tape.dv", {.frames = kFrames}));
};

TEST_F(ReferenceFiles, ADamagedRecordCostsOnlyItsOwnFrame) {
    // A capture's first record, or one in the middle of a timeline's reference save.
    const struct {
        const char* avi;
        int frame;
        bool random;
        const char* told;
    } cases[] = {{"r.avi", 0, true, "00:00:00;00"},
                 {"r.avi", 0, false, "00:00:00;00"},
                 {"s.avi", 45, true, "00:00:01;15"},
                 {"s.avi", 45, false, "00:00:01;15"}};
    for (const auto& [avi, damaged, random, told] : cases) {
        SCOPED_TRACE(testing::Message() << avi << ", record " << damaged << (random ? ", random" : ", tag"));
        DamageRecord(folder / avi, folder / "damaged.avi", damaged, random);
        const CommandResult run = RunHost(folder, "main damaged.avi\nlength\nrender saved.avi\n");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(std::to_string(kFrames) + "\n"));
        // Told once, by the save, with the frame's place.
        const std::size_t first = run.output.find(kBlankFrames);
        EXPECT_NE(first, std::string::npos);
        EXPECT_EQ(run.output.find(kBlankFrames, first + 1), std::string::npos);
        EXPECT_THAT(run.output, HasSubstr(std::string("\n") + told + "\n"));

        const Bytes saved = FramesIn(folder / "saved.avi");
        ASSERT_EQ(saved.size(), captured.size());
        for (int frame = 0; frame < kFrames; ++frame)
            ASSERT_EQ(SameFrame(saved, captured, frame), frame != damaged) << frame;
        EXPECT_TRUE(IsBlack(folder / "saved.avi", damaged)) << "the frame that can't be read is black";
        EXPECT_FALSE(IsBlack(folder / "saved.avi", damaged + 1));
    }
}

TEST_F(ReferenceFiles, AMissingDataFileIsNamedAsTheRecordStoresIt) {
    fs::create_directories(folder / "moved");
    fs::rename(folder / "r.avi", folder / "moved/r.avi");
    fs::remove(folder / "r.000");

    const CommandResult run = RunHost(folder, "main moved/r.avi\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output,
                HasSubstr("参照元のファイルが見つかりません。\nA file that it refers to cannot be "
                          "found.\n\n" +
                          (folder / "r.000").native() + "\n"));
}

TEST_F(ReferenceFiles, ADataFileCutShortIsToldOnOpeningWithItsWholeFrames) {
    fs::create_directories(folder / "cut");
    fs::copy(folder / "r.avi", folder / "cut/r.avi");
    constexpr int kWhole = kFrames / 2;
    Bytes data = ReadBytes(folder / "r.000");
    data.resize(kWhole * (kFrameBytes + 8) + 1000);
    WriteBytes(folder / "cut/r.000", data);

    const CommandResult run = RunHost(folder, "main cut/r.avi\nlength\nrender cut/saved.avi\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string whole = std::to_string(kWhole);
    EXPECT_THAT(run.output,
                AllOf(HasSubstr("The file was cut short. " + whole + " whole frames were found in it.\n\n" +
                                (folder / "cut/r.000").native() + "\n"),
                      HasSubstr("\n" + whole + "\n"), Not(HasSubstr(kBlankFrames))));
    EXPECT_TRUE(FramesIn(folder / "cut/saved.avi") ==
                Bytes(captured.begin(), captured.begin() + kWhole * kFrameBytes));
}

// A capture writes its sound a little behind its records, so where its AVI is cut the sound stream
// ends frames before the pictures: each of those frames is saved with its own sound, from the data
// file, and the save's sound is the tape's to the last frame.
TEST_F(ReferenceFiles, ACaptureCutWhereItsSoundEndsFirstIsSavedWithEachFramesOwnSound) {
    fs::create_directories(folder / "cut");
    Bytes avi = ReadBytes(folder / "r.avi");
    avi.resize(avi.size() * 2 / 3);
    WriteBytes(folder / "cut/r.avi", avi);
    fs::copy(folder / "r.000", folder / "cut/r.000");

    const CommandResult run = RunHost(folder, "main cut/r.avi\nrender cut/saved.avi\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto soundOf = [&](const fs::path& file) {
        return Ffmpeg("-i " + Quoted(file) + " -map 0:a -f s16le -");
    };
    const Bytes tape = soundOf(folder / "tape.dv");
    const Bytes stream = soundOf(folder / "cut/r.avi");
    const Bytes saved = soundOf(folder / "cut/saved.avi");
    const std::size_t frames = FramesIn(folder / "cut/saved.avi").size() / kFrameBytes;
    // 8,008 samples of four bytes in every five frames.
    const auto soundBytesOf = [](std::size_t count) { return count * 8008 * 4 / 5; };
    ASSERT_LT(stream.size(), soundBytesOf(frames - 2)) << "the stream ends frames before the pictures";
    EXPECT_NEAR(static_cast<double>(saved.size()), static_cast<double>(soundBytesOf(frames)), 2 * 4);
    ASSERT_LE(saved.size(), tape.size());
    const auto differs = std::ranges::mismatch(saved, tape).in1;
    EXPECT_TRUE(differs == saved.end()) << "from sample " << (differs - saved.begin()) / 4 << " of "
                                        << saved.size() / 4 << ", the stream's " << stream.size() / 4;
}

}  // namespace
}  // namespace vindral::test

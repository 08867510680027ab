#include <cstring>

#include "dv/codec.h"
#include "dv/dif.h"
#include "dv/frame_audio.h"
#include "editor/engine/media/avi_thread.h"
#include "tests/editor/engine/playback/transport_fixture.h"
#include "tests/support/commands.h"

namespace vindral::test {
namespace {

bool HaveTheSameVideo(ConstByteSpan frame, ConstByteSpan other, Standard standard) {
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        for (int block = 0; block < kVideoBlocks; ++block) {
            // The block's ID is stamped anew; its data is the picture.
            const std::size_t at = VideoBlockOffset(sequence, block) + kDifBlockIdBytes;
            const std::size_t data = kDifBlockBytes - kDifBlockIdBytes;
            if (!std::ranges::equal(frame.subspan(at, data), other.subspan(at, data))) return false;
        }
    }
    return true;
}

/// On the real clock, which leaves a test time to break a recording off.
class Recording : public TransportTest, public testing::WithParamInterface<Standard> {
protected:
    Recording() : TransportTest(GetParam(), 1) {}

    std::vector<Bytes> FramesOnTape() const {
        const Bytes tape = ReadBytes(folder / "tape.dv");
        const auto size = static_cast<std::ptrdiff_t>(FrameBytes(GetParam()));
        std::vector<Bytes> frames;
        for (auto at = tape.begin(); tape.end() - at >= size; at += size) frames.emplace_back(at, at + size);
        return frames;
    }
};

TEST_P(Recording, PutsExactlyTheRangeOnTape) {
    const Standard standard = GetParam();
    AppendNumberedClip(160);
    engine.Modes().m_nBeginTimecode = 100;
    engine.GoToFrame(3);
    engine.SetInOutRange(50, 149);
    engine.SetSyncRecord(true);

    EXPECT_EQ(PlayToEnd(), 149);
    EXPECT_FALSE(engine.IsSyncRecord());
    engine.EndOutput();

    std::vector<int> numbers;
    std::vector<int> timecodes;
    std::vector<std::int16_t> sound;
    SampleHold hold;
    Picture picture(standard);
    for (const Bytes& frame : FramesOnTape()) {
        SoftCodecDecodeDV(frame, picture.view());
        numbers.push_back(NumberOf(picture));
        timecodes.push_back(engine.GetFrameTimecode(frame).frame);
        FrameAudioBuffer buffer;
        sound.insert(sound.end(), buffer.begin(),
                     buffer.begin() + 2 * ExtractDvAudio(frame, buffer, hold).samples);
    }
    EXPECT_EQ(numbers, Counting(50, 149));
    EXPECT_EQ(timecodes, Counting(150, 249));

    // Each frame is untouched, so it went out as its source's and was never encoded anew.
    CAVIThread sourceFile;
    ASSERT_TRUE(sourceFile.Open(folder / "numbered.avi"));
    Bytes dv(FrameBytes(standard));
    const std::vector<Bytes> recorded = FramesOnTape();
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        ASSERT_TRUE(sourceFile.ReadFrameDirect(static_cast<int>(50 + i), dv));
        EXPECT_TRUE(HaveTheSameVideo(recorded[i], dv, standard)) << i;
    }

    const Bytes source = Ffmpeg("-i " + Quoted(folder / "numbered.avi") + " -f s16le -");
    ASSERT_EQ(std::ssize(sound), 2 * LockedSamplePosition(100, 48000, standard));
    EXPECT_EQ(
        std::memcmp(sound.data(), &source.at(AudioBytesForFrame(50, 48000, standard)), 2 * sound.size()), 0);
}

TEST_P(Recording, AStopEndsTheOutputAndStopsTheDeck) {
    ZekSetAdjustment(ADJ_SYNC_VTR_MODE, 0);  // Or the device would move the deck itself.
    AppendNumberedClip(200);
    engine.SetSyncRecord(true);
    // Slow, so that the whole clip does not reach the tape while a busy machine gets to the stop.
    Clock::Process().SetSpeed(0.25);
    ASSERT_TRUE(Start(AVIJOB_PLAY));
    ASSERT_TRUE(Eventually([&] { return engine.GetCurrentFrame() > 5; }));

    engine.StopAndWait();
    Clock::Process().SetSpeed(1);
    EXPECT_EQ(engine.GetOutputState(), OutputState::None);
    EXPECT_LT(FramesOnTape().size(), 200U);

    ASSERT_TRUE(ZekSetInputChannel(kInputChannelDv));
    EXPECT_TRUE(Eventually([] { return ReadDeckStatusBlock().isStableIn(DeckState::Stop); }));
}

INSTANTIATE_TEST_SUITE_P(Standards, Recording, testing::Values(Standard::Ntsc, Standard::Pal));

}  // namespace
}  // namespace vindral::test

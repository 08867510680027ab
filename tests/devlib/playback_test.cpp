#include <gmock/gmock.h>

#include <numeric>
#include <optional>

#include "devlib/playback_activity.h"
#include "tests/device_support/test_device.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"
#include "tests/support/sound_server.h"

namespace vindral {
namespace {

using test::Eventually;

constexpr int kQueueDepth = 31;

std::vector<int> Counting(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

/// Plays the program's part: grey pictures, and a sound that counts.
class Playback : public testing::Test {
protected:
    void Begin(const std::filesystem::path& tape) {
        ASSERT_FALSE(InsertTapeFile(tape));
        m_ringValues = RtuSetupAudio(48000);
        ASSERT_TRUE(RtuBeginPlayback());
    }

    static std::int16_t SoundAt(std::int64_t index) { return static_cast<std::int16_t>(index % 30011); }

    void PublishUpTo(int end) {
        for (; m_filled < end; ++m_filled) {
            ASSERT_TRUE(Eventually([this] { return m_filled < RtuGetPlaybackFrame() + kQueueDepth; }));
            const PictureView slot{RtuGetPlaybackFrameAddr(m_filled), Standard::Ntsc};
            Fill(slot, Yuv{.y = 100}.pair());
            SlotTrailer(slot).timecodeFrame = m_firstTimecode + m_filled;
            const auto soundStart = [](int frame) {
                return 2 * LockedSamplePosition(frame, 48000, Standard::Ntsc);
            };
            for (auto i = soundStart(m_filled); i < soundStart(m_filled + 1); ++i)
                RtuGetAudioDMAAddr()[i % m_ringValues] = SoundAt(i);
            RtuSetPlaybackFrame(m_filled + 1);
        }
    }

    static bool Reaches(int frame) {
        return Eventually([frame] { return RtuGetPlaybackFrame() == frame; });
    }
    static void WaitFrames(int frames) { Clock::Process().SleepFor(PlayingTime(Standard::Ntsc, frames)); }

    void Record(int frames, int delay = 7, int flying = -7) {
        PublishUpTo(std::min(frames, kQueueDepth));
        ASSERT_TRUE(ZekSyncRec(frames, delay, flying));
        PublishUpTo(frames);
        ASSERT_TRUE(Eventually([] { return !ZekIsSyncRec(); }));
    }

    test::TempFolder m_folder;
    std::filesystem::path m_tape = m_folder / "tape.dv";
    test::TestDevice m_device;
    int m_ringValues = 0;
    int m_filled = 0;
    int m_firstTimecode = 0;
};

TEST_F(Playback, KeepsTimeWithOrWithoutDvOutput) {
    for (const int dvOut : {kDvOutOff, kDvOutOn}) {
        ZekSetAdjustment(ADJ_DV_OUT, dvOut);
        m_filled = 0;
        Begin({});
        EXPECT_EQ(ZekIsConnectedDV(), dvOut == kDvOutOn);
        PublishUpTo(5);
        const Clock::Time start = Clock::Process().Now();
        ASSERT_TRUE(RtuStartPlayback());
        PublishUpTo(61);
        ASSERT_TRUE(Reaches(60));
        EXPECT_GE(Clock::Process().Now() - start, PlayingTime(Standard::Ntsc, 59));
        RtuEndPlayback();
    }
}

TEST_F(Playback, WithoutASoundServerTheSilentOutputKeepsRealTime) {
    Clock::Process().SetSpeed(1);  // A fast clock never asks for the server.
    Begin({});
    PublishUpTo(kQueueDepth);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RtuStartPlayback());
    ASSERT_TRUE(Reaches(kQueueDepth - 1));
    EXPECT_GE(std::chrono::steady_clock::now() - start, PlayingTime(Standard::Ntsc, kQueueDepth - 2));
}

TEST_F(Playback, LosesOnlyTheSoundWhenTheServerDiesAndFindsItAgainAfterwards) {
    Clock::Process().SetSpeed(1);
    std::optional<test::SoundServer> server(std::in_place);
    Begin({});
    PublishUpTo(kQueueDepth);
    ASSERT_TRUE(RtuStartPlayback());
    EXPECT_TRUE(RtuIsSoundAudible());
    server->Kill();
    EXPECT_TRUE(Eventually([] { return !RtuIsSoundAudible(); }));
    EXPECT_TRUE(Reaches(kQueueDepth - 1));

    // The editor keeps playback going from one play to the next, and pauses it before each.
    server.emplace();
    ASSERT_TRUE(RtuPausePlayback(1));
    EXPECT_TRUE(RtuIsSoundAudible());
}

TEST_F(Playback, PausedWithEverythingPublishedStillReachesTheEnd) {
    Begin({});
    PublishUpTo(kQueueDepth);
    Clock::Process().SetSpeed(0.05);  // So that the pause comes before the end.
    ASSERT_TRUE(RtuStartPlayback() && RtuPausePlayback(1));
    Clock::Process().SetSpeed(8);
    EXPECT_EQ(ZekGetDriverState(), DriverState::PlaybackPaused);
    EXPECT_FALSE(RtuPausePlayback(1));
    RtuSetupAudio(48000);
    WaitFrames(40);
    EXPECT_LT(RtuGetPlaybackFrame(), kQueueDepth - 1);

    ASSERT_TRUE(RtuPausePlayback(0));
    EXPECT_TRUE(Reaches(kQueueDepth - 1));
}

TEST_F(Playback, TellsOfActivityOnlyWhileFramesPlay) {
    const auto reports = std::make_shared<std::atomic<int>>(0);
    SetPlaybackActivityListener([reports] { ++*reports; });
    Begin({});
    PublishUpTo(5);
    ASSERT_TRUE(RtuStartPlayback());
    ASSERT_TRUE(Eventually([&] { return *reports >= 5; }));
    WaitFrames(10);
    EXPECT_EQ(*reports, 5) << "a still lets the display sleep";
}

TEST_F(Playback, ShowsStillsOneByOneAndTakesFramesBack) {
    Begin({});
    EXPECT_EQ(RtuGetAudioResumeAddr(), RtuGetAudioDMAAddr());
    ASSERT_TRUE(RtuStartPlayback());
    for (int end = 1; end <= 4; ++end) {
        PublishUpTo(end);
        ASSERT_TRUE(Reaches(end - 1));
        WaitFrames(3);
        ASSERT_TRUE(RtuPausePlayback(1) && RtuPausePlayback(0));
    }
    EXPECT_EQ(RtuGetAudioResumeAddr() - RtuGetAudioDMAAddr(), 2 * (6406 + 100));

    RtuSetPlaybackFrame(m_filled = 2);
    EXPECT_EQ(RtuGetPlaybackFrame(), 1);
    PublishUpTo(10);
    EXPECT_TRUE(ZekSetAdjustment(ADJ_RESYNC_OUTPUT, 0));
    ASSERT_TRUE(RtuPausePlayback(1) && RtuStopPlayback() && RtuStartPlayback());
    EXPECT_TRUE(Reaches(9));
}

TEST_F(Playback, RecordsEachFrameOnceAsOthersReadIt) {
    ZekSetDVAspect(1);
    m_firstTimecode = 1800;
    Begin(m_tape);
    Record(300);
    WaitFrames(20);
    EXPECT_EQ(RtuGetPlaybackError(), 0);
    EXPECT_TRUE(Eventually([] { return ReadDeckStatusBlock().isStableIn(DeckState::RecordPause); }));
    RtuEndPlayback();

    EXPECT_EQ(std::filesystem::file_size(m_tape), 36'000'000u);
    EXPECT_EQ(test::TimecodeFramesOn(m_tape), Counting(1800, 300));
    EXPECT_THAT(test::Ffprobe(m_tape, "format_tags=timecode:stream=display_aspect_ratio,sample_rate"),
                testing::AllOf(testing::HasSubstr("00:01:00;02"), testing::HasSubstr("16:9"),
                               testing::HasSubstr("48000")));

    const Bytes sound = test::Ffmpeg("-i " + test::Quoted(m_tape) + " -f s16le -");
    ASSERT_EQ(std::ssize(sound), AudioBytesForFrame(300, 48000, Standard::Ntsc));
    for (std::size_t i = 0; i < sound.size() / 2; ++i)
        ASSERT_EQ(LoadLe<std::int16_t>(&sound[2 * i]), SoundAt(i)) << i;
}

TEST_F(Playback, RecordsOverTheTapeFromWhereItWasCued) {
    ASSERT_FALSE(InsertTapeFile(test::MakeNumberedTape(m_tape, 6, 900)));
    ASSERT_TRUE(ZekSetInputChannel(kInputChannelDv));
    ASSERT_TRUE(test::RunDeck(DECK_CMD_NEXT_FRAME, DeckState::PlayPause));
    m_ringValues = RtuSetupAudio(48000);
    ASSERT_TRUE(RtuBeginPlayback());
    Record(3);
    RtuEndPlayback();
    EXPECT_THAT(test::TimecodeFramesOn(m_tape), testing::ElementsAre(900, 0, 1, 2, 904, 905));
}

TEST_F(Playback, TheTapeWaitsForALateProgram) {
    Begin(m_tape);
    PublishUpTo(3);
    ASSERT_TRUE(ZekSyncRecStart(12));
    ASSERT_TRUE(Reaches(2));
    WaitFrames(20);
    EXPECT_TRUE(InsertTapeFile({})) << "the tape cannot be changed now";
    PublishUpTo(12);
    ASSERT_TRUE(Eventually([] { return !ZekIsSyncRec(); }));
    EXPECT_EQ(test::TimecodeFramesOn(m_tape), Counting(0, 12));
}

TEST_F(Playback, DelayAndFlyingOffsetShiftTheRecording) {
    Begin(m_tape);
    Record(4, 9, -5);
    ASSERT_TRUE(Eventually([] { return GetTapeInfo().frames == 8; }));
    WaitFrames(10);
    EXPECT_THAT(test::TimecodeFramesOn(m_tape), testing::ElementsAre(0, 0, 0, 1, 2, 3, 3, 3));
}

TEST_F(Playback, AProtectedTapeIsRefusedAndPlaybackIsReadyAgain) {
    std::filesystem::permissions(test::MakeNumberedTape(m_tape, 2), std::filesystem::perms::owner_read);
    Begin(m_tape);
    PublishUpTo(5);
    EXPECT_FALSE(ZekSyncRecStart(5));
    EXPECT_EQ(ZekGetDriverState(), DriverState::PlaybackReady);
    EXPECT_FALSE(ZekIsSyncRec());
    EXPECT_TRUE(test::RunDeck(DECK_CMD_PAUSE, DeckState::PlayPause)) << "the deck is polled again";
    ASSERT_TRUE(RtuStartPlayback());
    EXPECT_TRUE(Reaches(4));
}

TEST_F(Playback, AbortingPausesTheRecording) {
    Begin(m_tape);
    EXPECT_FALSE(ZekSyncRecAbort());
    PublishUpTo(10);
    ASSERT_TRUE(ZekSyncRecStart(1000));
    ASSERT_TRUE(Reaches(9));
    EXPECT_TRUE(ZekSyncRecAbort());
    EXPECT_FALSE(ZekIsSyncRec());
    EXPECT_EQ(ReadDeckStatusBlock().state, DeckState::RecordPause);
}

TEST_F(Playback, AFullDiskIsAnError) {
    Begin(m_tape);
    const test::FileSizeLimit limit(5 * FrameBytes(Standard::Ntsc));
    Record(10);
    EXPECT_TRUE(Eventually([] { return RtuGetPlaybackError() == 1; }));
    RtuEndPlayback();
    ASSERT_TRUE(RtuBeginPlayback());
    EXPECT_EQ(RtuGetPlaybackError(), 0);
}

TEST_F(Playback, EncodedSlotsGoToTapeWithTheirPictureUntouched) {
    EXPECT_EQ(RtuGetPlaybackFrameAddrEncoded(0), nullptr);
    ZekSetAdjustment(ADJ_OUTPUT_MODE, 1);
    Begin(m_tape);
    Bytes frame = test::NumberedFrame(77);
    const std::size_t videoData = VideoBlockOffset(3, 100) + 10;
    frame[videoData] = 0xA5;
    std::ranges::copy(frame, RtuGetPlaybackFrameAddrEncoded(0));
    Record(1);
    EXPECT_EQ(test::ReadBytes(m_tape).at(videoData), 0xA5);
    EXPECT_THAT(test::TimecodeFramesOn(m_tape), testing::ElementsAre(0));
}

TEST_F(Playback, AGivenOrRepeatedDvFrameGoesToTapeAsItIsWithItsOwnTimecode) {
    Begin(m_tape);
    Bytes frame = test::NumberedFrame(77);
    const std::size_t videoData = VideoBlockOffset(3, 100) + 10;
    frame[videoData] = 0xA5;
    ASSERT_TRUE(RtuSetPlaybackFrameDv(0, frame.data()));
    ASSERT_TRUE(RtuRepeatPlaybackFrameDv(1));
    ASSERT_TRUE(RtuSetPlaybackFrameDv(2, frame.data()));
    // Taken back before it is published again, the third frame is its picture after all.
    PublishUpTo(3);
    RtuSetPlaybackFrame(m_filled = 2);
    Record(4);

    const Bytes tape = test::ReadBytes(m_tape);
    const std::size_t frameBytes = FrameBytes(Standard::Ntsc);
    ASSERT_EQ(tape.size(), 4 * frameBytes);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(tape[i * frameBytes + videoData] == 0xA5, i < 2) << i;
    EXPECT_THAT(test::TimecodeFramesOn(m_tape), testing::ElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace vindral

#include <gmock/gmock.h>

#include "tests/device_support/test_device.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using test::Eventually;
using test::RunDeck;

class Input : public testing::Test {
protected:
    void Start(const std::filesystem::path& tape) {
        ASSERT_FALSE(InsertTapeFile(tape));
        ASSERT_TRUE(ZekSetInputChannel(kInputChannelDv));
        ASSERT_TRUE(Eventually([] { return ReadDeckStatusBlock().isStableIn(DeckState::PlayPause); }));
    }

    test::TempFolder m_folder;
    std::filesystem::path m_tape = m_folder / "tape.dv";
    test::TestDevice m_device;
};

TEST_F(Input, CapturesTheTapeByteForByte) {
    constexpr int kFrames = 500;
    constexpr std::size_t kFrameBytes = FrameBytes(Standard::Ntsc);
    const Bytes tape =
        test::ReadBytes(test::MakeClip(m_tape, {.frames = kFrames, .timecode = "01:00:00:00"}));
    ASSERT_EQ(tape.size(), kFrames * kFrameBytes);
    Start(m_tape);
    ASSERT_TRUE(RunDeck(DECK_CMD_STOP, DeckState::Stop));
    // The device keeps a few hundred frames; on the fast clock a busy machine that looked away from
    // them for a second would find the first overwritten.
    Clock::Process().SetSpeed(2);
    ASSERT_TRUE(ZekBeginCapture());
    ASSERT_TRUE(Eventually([] { return ZekDeckControl(DECK_CMD_PLAY); }));

    for (int frame = 0; frame < kFrames; ++frame) {
        ASSERT_TRUE(Eventually([&] { return ZekGetCapturedFrame() > frame; }));
        ASSERT_EQ(std::memcmp(ZekGetCapturedFrameAddr(frame), &tape[frame * kFrameBytes], kFrameBytes), 0)
            << frame;
    }
    ASSERT_TRUE(Eventually([] { return ReadDeckStatusBlock().isStableIn(DeckState::Stop); }));
    EXPECT_EQ(ZekGetCapturedFrame(), kFrames);
    EXPECT_EQ(ReadDeckStatusBlock().timecode(Standard::Ntsc)->timecode, (Timecode{1, 0, 16, 19}));
}

TEST_F(Input, CaptureStatesFollowTheCalls) {
    EXPECT_FALSE(ZekBeginCapture());
    Start({});
    EXPECT_FALSE(ZekStartCapture());
    ASSERT_TRUE(ZekBeginCapture() && ZekStartCapture());
    EXPECT_EQ(ZekGetDriverState(), DriverState::Capturing);
    ZekStopCapture();
    EXPECT_EQ(ZekGetDriverState(), DriverState::CaptureArmed);
    ZekEndCapture();
    ZekStopCapture();
    EXPECT_EQ(ZekGetDriverState(), DriverState::Idle);
    EXPECT_EQ(ZekGetCapturedFrame(), 0);
    EXPECT_FALSE(ZekSetInputChannel(1));
    EXPECT_TRUE(ZekSetAdjustment(ADJ_RESYNC_OUTPUT, 0));
}

TEST_F(Input, CommandsGiveTheirStates) {
    EXPECT_FALSE(ZekDeckControl(DECK_CMD_PLAY));
    Start(m_tape);  // A blank tape can be paused on.
    ASSERT_FALSE(InsertTapeFile({}));
    // Slow, so that the tape does not run out while a busy machine awaits a fast mode.
    Clock::Process().SetSpeed(0.25);
    const std::pair<DeckCommand, DeckState> steps[] = {
        {DECK_KEY_PLAY, DeckState::Play},
        {DECK_KEY_PLAY, DeckState::Play},
        {DECK_KEY_FORWARD, DeckState::FastestForward},
        {DECK_CMD_FAST_FORWARD_6, DeckState::FastForward6},
        {DECK_CMD_FAST_FORWARD_1, DeckState::FastForward1},
        {DECK_CMD_PLAY_X1, DeckState::PlayX1},
        {DECK_CMD_SLOW_FORWARD_3, DeckState::SlowForward3},
        {DECK_KEY_PREVIOUS_FRAME, DeckState::SlowReverse3},
        {DECK_CMD_PLAY_X1_REVERSE, DeckState::PlayX1Reverse},
        {DECK_KEY_PAUSE, DeckState::ReversePause},
        {DECK_CMD_RECORD, DeckState::ReversePause},  // The sample tape is protected.
        {DECK_KEY_STOP, DeckState::Stop},
        {DECK_CMD_EJECT, DeckState::NoTape},
        {DECK_CMD_PLAY, DeckState::NoTape}};
    for (const auto& [command, state] : steps) ASSERT_TRUE(RunDeck(command, state)) << command;

    for (const std::uint32_t index : {15u, 64u, 92u, 128u, 152u, 0x8000008Au})
        EXPECT_FALSE(ZekDeckControl(index)) << index;
    EXPECT_TRUE(ZekDeckControl(0));
    EXPECT_FALSE(ZekDeckControlContinuous(DECK_CMD_PAUSE));
}

TEST_F(Input, AStepMovesOneFrame) {
    const int first = ToFrameNumber({23, 59, 59, 20}, {});
    Start(test::MakeNumberedTape(m_tape, 10, first));
    for (const int expected : {1, 2, 3, 2, 1}) {
        const bool forward = PackTimecode(ToTimecode(first + expected, {})) > ZekGetTimecode();
        ASSERT_TRUE(forward ? RunDeck(DECK_KEY_NEXT_FRAME, DeckState::PlayPause)
                            : RunDeck(DECK_KEY_PREVIOUS_FRAME, DeckState::ReversePause));
        EXPECT_EQ(ReadDeckStatusBlock().timecode(Standard::Ntsc)->frameNumber(Standard::Ntsc),
                  first + expected);
        EXPECT_EQ(ZekGetTimecode(), 0x173B3B14 + expected);
    }
    DeckStateRecord record;
    ZekDeckState(&record);
    EXPECT_EQ(record.timecode, 0x23595921u);
}

TEST_F(Input, ABlankTapeHasNoTimecode) {
    Start({});
    ASSERT_TRUE(RunDeck(DECK_CMD_STOP, DeckState::Stop));
    ASSERT_TRUE(Eventually([] { return ZekGetTimecodeNoWait() == 0; }));
    ASSERT_FALSE(InsertTapeFile(m_tape));
    ASSERT_TRUE(RunDeck(DECK_CMD_PAUSE, DeckState::PlayPause));
    std::array<std::int16_t, 4> fields{};
    ZekGetTimecodePtr(&fields[0], &fields[1], &fields[2], &fields[3]);
    EXPECT_THAT(fields, testing::Each(-1));
    EXPECT_FALSE(ReadDeckStatusBlock().timecode(Standard::Ntsc));
}

TEST_F(Input, TakesOnlyDvOfItsStandardAsATape) {
    test::WriteBytes(m_folder / "letter.txt", Bytes(200000, 'x'));
    EXPECT_THAT(InsertTapeFile(m_folder / "letter.txt").message(), testing::HasSubstr("not a raw DV"));
    test::MakeNumberedTape(m_tape, 1, 0, Standard::Pal);
    EXPECT_THAT(InsertTapeFile(m_tape).message(), testing::HasSubstr("other video standard"));
    EXPECT_TRUE(InsertTapeFile(m_folder.Path()));
    EXPECT_TRUE(GetTapeInfo().file.empty());

    ASSERT_FALSE(InsertTapeFile(test::MakeNumberedTape(m_tape, 3)));
    EXPECT_EQ(GetTapeInfo().frames, 3);
    EXPECT_TRUE(GetTapeInfo().writable);
}

TEST_F(Input, SharesTheLinkWithPlayback) {
    Start({});
    ASSERT_TRUE(RtuBeginPlayback());
    EXPECT_FALSE(ZekBeginCapture());
    EXPECT_FALSE(ZekSetInputChannel(kInputChannelDv));
    VPClose();
    EXPECT_EQ(ZekGetAdjustment(ADJ_OUTPUT_BUSY), 1) << "closing ends input, not output";
    RtuEndPlayback();
    EXPECT_EQ(ZekGetAdjustment(ADJ_OUTPUT_BUSY), 0);
    EXPECT_FALSE(ZekIsConnectedDV());
    EXPECT_TRUE(ZekSetInputChannel(kInputChannelDv));
}

}  // namespace
}  // namespace vindral

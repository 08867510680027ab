#include "deck/virtual_deck.h"

#include <gtest/gtest.h>

#include "deck/sample_tape.h"
#include "dv/frame_audio.h"
#include "tests/device_support/test_device.h"

namespace vindral {
namespace {

avc::Frame Ask(DvLink& link, avc::Frame frame) {
    EXPECT_TRUE(link.MirelSendAVCCommand(frame));
    return frame;
}

TEST(VirtualDeck, AnswersAndKeepsItsPlaceBetweenOpens) {
    const Clock clock(20);
    VirtualDeck deck(clock, std::make_unique<SampleTape>(Standard::Pal));
    EXPECT_FALSE(deck.Open(Standard::Ntsc));
    ASSERT_TRUE(deck.Open(Standard::Pal));
    EXPECT_EQ(Ask(deck, {{0x01, 0xFF, 0x30, 0x07}, 4}), (avc::Frame{{0x08, 0xFF, 0x30, 0x07}, 4}));
    EXPECT_EQ(Ask(deck, {{0x00, 0x20, 0xC3, 0x30}, 4}), (avc::Frame{{0x09, 0x20, 0xC3, 0x30}, 4}));
    const avc::Frame paused{{0x0C, 0x20, 0xC3, 0x7D}, 4};
    ASSERT_TRUE(test::Eventually([&] { return Ask(deck, avc::kTransportStateQuery) == paused; }));

    deck.Close();
    ASSERT_TRUE(deck.Open(Standard::Pal));
    EXPECT_EQ(Ask(deck, avc::kTransportStateQuery), paused);
    EXPECT_EQ(Ask(deck, avc::kTimecodeQuery), (avc::Frame{{0x0C, 0x20, 0x51, 0x71, 1, 0, 0, 0}, 8}));
}

TEST(VirtualDeck, HoldsTheTapeForASlowReaderOnlyAtNormalSpeed) {
    Clock clock(50);
    VirtualDeck deck(clock, std::make_unique<SampleTape>(Standard::Ntsc));
    ASSERT_TRUE(deck.Open(Standard::Ntsc) && deck.PrepareInput() && deck.RunInput());
    Ask(deck, avc::ModeFrame(avc::kControl, avc::kPlay));
    deck.WaitForInputFrames(0, {});
    EXPECT_EQ(Ask(deck, avc::kTransportStateQuery).code(), avc::kInTransition)
        << "until its first frame is read";
    for (int number = 0; number < 12; ++number) {
        clock.SleepFor(PlayingTime(Standard::Ntsc, 20));
        deck.WaitForInputFrames(number, {});
        EXPECT_EQ(test::TimecodeFrameOf(deck.InputFrame(number)), number);
        deck.ReleaseInputFrame(number);
    }

    // Shuttling, a tape that stood for its reader would look to a seek like one that had stalled.
    const auto position = [&] {
        const avc::Frame answer = Ask(deck, avc::kTimecodeQuery);
        return ToFrameNumber(TimecodeFromBcd(answer.bcdTimecode()), {Standard::Ntsc});
    };
    // At the fast clock the rest of the tape would wind past in a seventh of a second, less than a busy
    // machine may take between the reads of the position.
    clock.SetSpeed(1);
    Ask(deck, avc::ModeFrame(avc::kControl, avc::kFastForward6));
    // The old mode's frames, and the new one's first, are read.
    const int received = deck.WaitForInputFrames(12, {});
    deck.ReleaseInputFrame(received - 1);
    deck.ReleaseInputFrame(deck.WaitForInputFrames(received, {}) - 1);
    const int start = position();
    // A tape that waited would stop once the reader's four buffers were full, 32 frames on.
    EXPECT_TRUE(test::Eventually([&] { return position() - start > 8 * 30; })) << "with nothing read";
}

TEST(SampleTape, HasScenesWithSoundDatesAndATimecodeBreak) {
    SampleTape tape(Standard::Ntsc);
    const auto read = [&](int number) {
        Bytes frame(FrameBytes(Standard::Ntsc));
        EXPECT_TRUE(tape.Read(number, frame));
        return frame;
    };
    ASSERT_EQ(tape.FrameCount(), 1800);
    EXPECT_EQ(test::TimecodeFrameOf(read(600)), test::TimecodeFrameOf(read(599)) + 1);
    EXPECT_GT(test::TimecodeFrameOf(read(1200)), test::TimecodeFrameOf(read(1199)) + 1);
    EXPECT_NE(ReadRecordingTime(read(599))->hour, ReadRecordingTime(read(600))->hour);
    EXPECT_LT(ReadRecordingTime(read(1799))->second, 60);

    FrameAudioBuffer sound{};
    SampleHold hold;
    EXPECT_EQ(ExtractDvAudio(read(0), sound, hold).samples, 1600);
    EXPECT_GT(std::ranges::max(sound), 1000);
}

}  // namespace
}  // namespace vindral

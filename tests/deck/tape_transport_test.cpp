#include "deck/tape_transport.h"

#include <gmock/gmock.h>

#include "deck/tape_file.h"
#include "tests/device_support/test_device.h"
#include "tests/support/sandbox.h"

namespace vindral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Transport : public testing::Test {
protected:
    std::unique_ptr<Tape> Load(int frames) {
        auto tape = std::make_unique<TapeFile>();
        EXPECT_FALSE(tape->Open(test::MakeNumberedTape(m_file, frames)));
        return tape;
    }

    /// The frames shown in that many periods after the tape has settled.
    std::vector<int> Show(avc::TransportMode mode, int periods) {
        EXPECT_EQ(m_transport.Control(mode), avc::kAccepted);
        std::vector<int> shown;
        for (int i = 0; i < TapeTransport::kSettlingPeriods + periods; ++i) {
            if (m_transport.Advance()) shown.push_back(test::TimecodeFrameOf(m_transport.FrameUnderHead()));
        }
        return shown;
    }

    test::TempFolder m_folder;
    std::filesystem::path m_file = m_folder / "tape.dv";
    TapeTransport m_transport{Load(100)};
};

TEST_F(Transport, MovesAtEachSpeedFromWhereItStands) {
    EXPECT_THAT(Show(avc::kPlay, 3), ElementsAre(0, 1, 2));
    EXPECT_THAT(Show(avc::kPause, 2), ElementsAre(2, 2));
    EXPECT_THAT(Show(avc::kSlowForward3, 5), ElementsAre(2, 2, 2, 3, 3));
    EXPECT_THAT(Show(avc::kFastForward, 2), ElementsAre(3, 63));
    EXPECT_THAT(Show(avc::kFastReverse6, 3), ElementsAre(63, 55, 47));
    EXPECT_THAT(Show(avc::kStop, 2), IsEmpty());
    EXPECT_THAT(Show(avc::kNextFrame, 2), ElementsAre(48, 48));
    EXPECT_EQ(m_transport.mode(), avc::kPause);
    EXPECT_THAT(Show(avc::kPreviousFrame, 2), ElementsAre(47, 47));
    EXPECT_EQ(m_transport.mode(), avc::kReversePause);

    m_transport.Control(avc::kNextFrame);
    EXPECT_FALSE(m_transport.isStable());
    EXPECT_THAT(Show(avc::kNextFrame, 1), ElementsAre(49)) << "a step that is overtaken still counts";
    EXPECT_TRUE(m_transport.isStable());
}

TEST_F(Transport, ComesToRestAtEitherEnd) {
    EXPECT_THAT(Show(avc::kFastForward, 10), ElementsAre(0, 60, 99));
    EXPECT_EQ(m_transport.mode(), avc::kStop);
    EXPECT_THAT(Show(avc::kPreviousFrame, 1), ElementsAre(98));
    EXPECT_THAT(Show(avc::kPlay, 10), ElementsAre(98, 99));
    EXPECT_THAT(Show(avc::kRewind, 10), ElementsAre(99, 39, 0));
    EXPECT_EQ(m_transport.mode(), avc::kStop);
    Show(avc::kPlayX1Reverse, 2);
    EXPECT_EQ(m_transport.mode(), avc::kReversePause);
}

TEST_F(Transport, RecordsLateAndAddsAtTheEnd) {
    Show(avc::kFastForward, 10);
    for (int period = 0; period < 20; ++period) {
        if (period == 0) m_transport.Control(avc::kRecord);
        if (period == 2) m_transport.Control(avc::kRecordPause);
        m_transport.Record(test::NumberedFrame(500 + period));
    }
    const std::vector<int> tape = test::TimecodeFramesOn(m_file);
    EXPECT_THAT(std::vector(tape.begin() + 98, tape.end()), ElementsAre(98, 99, 507, 508));
    File reader;
    EXPECT_FALSE(reader.Open(m_file, File::Mode::Read)) << "the tape is shared again";
}

TEST_F(Transport, RefusesWhatItCannotDo) {
    EXPECT_EQ(m_transport.Control({avc::Opcode::Play, 0x31}), avc::kNotImplemented);
    std::filesystem::permissions(m_file, std::filesystem::perms::owner_read);
    EXPECT_EQ(m_transport.Control(avc::kRecordPause), avc::kRejected);
    EXPECT_EQ(m_transport.Control(avc::kEject), avc::kAccepted);
    EXPECT_EQ(m_transport.Control(avc::kPlay), avc::kRejected);
    m_transport.Reload();
    EXPECT_THAT(Show(avc::kPlay, 1), ElementsAre(0));
}

TEST_F(Transport, NeverRecordsOverAFileThatIsBeingRead) {
    File reader;
    ASSERT_FALSE(reader.Open(m_file, File::Mode::Read));
    m_transport.Control(avc::kRecord);
    for (int period = 0; period < 10; ++period) m_transport.Record(test::NumberedFrame(500));
    EXPECT_TRUE(m_transport.writeFailed());
    EXPECT_THAT(Show(avc::kPlay, 2), ElementsAre(0, 1));
}

}  // namespace
}  // namespace vindral

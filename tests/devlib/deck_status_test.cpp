#include "devlib/deck_status.h"

#include <gmock/gmock.h>

#include "devlib/deck_tables.h"
#include "dv/codec.h"
#include "dv/frame_stamp.h"
#include "dv/subcode.h"

namespace vindral {
namespace {

constexpr Standard kStandard = Standard::Ntsc;
constexpr std::uint32_t kTimecode = 0x01020304;  // 01:02:03:04

/// A frame with that time code and every pack that the status block copies.
Bytes FrameWithTimecode(std::uint32_t bcd) {
    Bytes frame(BlackDvFrame(kStandard).begin(), BlackDvFrame(kStandard).end());
    StampDvFrame(frame, kStandard, bcd, false);
    StampTimecodePacks(frame, kStandard, bcd, 0x11223344);
    return frame;
}

/// The last pack of a DV frame's packs that the block keeps: audio block 5 of sequence 0.
Pack LastEarlyAaux(ConstByteSpan frame) { return ReadPack(frame, AauxPackOffset(0, 5)); }

class Status : public testing::Test {
protected:
    DeckStatusBlock m_block;
    DeckStatus m_status{m_block, kStandard};
};

TEST_F(Status, CopiesThePacksAndRemembersAConfirmedTimecode) {
    const Bytes frame = FrameWithTimecode(kTimecode);
    m_status.ParseFramePacks(frame);
    const DeckStatusBlock block = m_status.Snapshot();
    EXPECT_EQ(block.subcode[0], ReadPack(frame, SubcodePackOffset(0, 0, 3)));
    EXPECT_EQ(block.secondHalfSubcode[1], ReadPack(frame, SubcodePackOffset(5, 0, 5)));
    EXPECT_EQ(block.vaux[1], ReadPack(frame, VauxPackOffset(0, 2, 10)));
    EXPECT_EQ(block.laterVaux[3], ReadPack(frame, VauxPackOffset(8, 2, 14)));
    EXPECT_EQ(block.laterVaux[4], Pack{}) << "a 525-line frame has no sequence 10";
    EXPECT_EQ(block.aaux[0], ReadPack(frame, AauxPackOffset(0, 3)));
    EXPECT_EQ(block.earlyAaux[5], LastEarlyAaux(frame));
    EXPECT_EQ(block.fixed576[0], 0xFF);
    EXPECT_EQ(block.fixed607, 0xC0);
    EXPECT_EQ(m_status.Remembered().timecode, kTimecode);
    EXPECT_EQ(m_status.Remembered().binaryGroup, 0x11223344u);

    // A copy in another sequence disagrees: the packs still come, the time code does not.
    Bytes torn = FrameWithTimecode(0x05060708);
    WritePack(torn, SubcodePackOffset(3, 1, 5), Pack::FromData(PackId::Timecode, 0x05060709));
    m_status.ParseFramePacks(torn);
    EXPECT_EQ(m_status.Snapshot().subcode[0].data(), 0x05060708u);
    EXPECT_EQ(m_status.Remembered().timecode, kTimecode);
}

TEST_F(Status, FramesWithoutATimecodeRefreshItEveryFifthFrame) {
    m_status.ParseFramePacks(FrameWithTimecode(kTimecode));
    Bytes blank = FrameWithTimecode(kNoPackData);
    std::vector<bool> refreshed;
    for (std::uint32_t frame = 0; frame < 10; ++frame) {
        WritePack(blank, AauxPackOffset(0, 5), Pack::FromData(PackId::AudioControl, frame));
        m_status.ParseFramePacks(blank);
        refreshed.push_back(m_status.Snapshot().earlyAaux[5] == LastEarlyAaux(blank));
    }
    EXPECT_THAT(refreshed,
                testing::ElementsAre(false, false, false, false, true, false, false, false, false, true));
    EXPECT_EQ(m_status.Remembered().timecode, kTimecode) << "the last one seen stays";

    m_status.SetTimecode(std::nullopt);
    EXPECT_EQ(m_status.Remembered().timecode, kNoPackData);
    m_status.Reset();
    EXPECT_EQ(m_status.Snapshot().flags, 0xFF);
}

TEST_F(Status, ADeckAnswerReplacesOnlyTheDigits) {
    m_status.ParseFramePacks(FrameWithTimecode(kTimecode | kBcdDropFrame));
    m_status.SetTimecode(0x23595929);
    EXPECT_EQ(m_status.Remembered().timecode, 0x23595929u | kBcdDropFrame);
}

TEST(DeckTables, KeysDependOnTheStateAndCommandsDoNot) {
    const struct {
        std::uint32_t index;
        DeckState state;
        bool known;
        std::optional<avc::TransportMode> mode;
    } cases[] = {
        {4, DeckState::Stop, true, avc::kPlay},
        {4, DeckState::Play, true, std::nullopt},
        {5, DeckState::Play, true, avc::kPause},
        {9, DeckState::ReversePause, true, avc::kPreviousFrame},
        {86, DeckState::PlayPause, true, avc::kNextFrame},
        {91, DeckState::FastReverse6, true, avc::kFastReverse6},
        {0, DeckState::Play, true, std::nullopt},
        {15, DeckState::Play, false, std::nullopt},
        {92, DeckState::Play, false, std::nullopt},
        {5, DeckState{200}, false, std::nullopt},
        {DECK_CMD_PAUSE, DeckState{200}, true, avc::kPause},
        {DECK_CMD_FAST_REVERSE_6, DeckState::NoTape, true, avc::kFastReverse6},
        {152, DeckState::Stop, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const DeckAction action = LookUpDeckAction(c.index, c.state);
        EXPECT_EQ(action.known, c.known) << c.index;
        EXPECT_EQ(action.mode, c.mode) << c.index;
    }
}

TEST(DeckTables, DecodesTheTransportModes) {
    const std::pair<avc::TransportMode, DeckState> cases[] = {
        {{avc::Opcode::LoadMedium, 0x60}, DeckState::NoTape},
        {{avc::Opcode::Wind, 0x31}, DeckState::Stop},
        {{avc::Opcode::Wind, 0x45}, DeckState::Rewind},
        {{avc::Opcode::Record, 0x35}, DeckState::Unknown},
        {{avc::Opcode::Record, 0x48}, DeckState::RecordPause},
        {{avc::Opcode::Play, 0x30}, DeckState::PlayPause},
        {{avc::Opcode::Play, 0x3B}, DeckState::FastForward1},
        {{avc::Opcode::Play, 0x65}, DeckState::PlayX1Reverse},
        {{avc::Opcode::Play, 0x4C}, DeckState::FastReverse6},
        {{avc::Opcode::Play, 0x50}, DeckState::Unknown},
    };
    for (const auto& [mode, state] : cases) EXPECT_EQ(DecodeTransportState(mode), state) << int(mode.operand);
}

}  // namespace
}  // namespace vindral

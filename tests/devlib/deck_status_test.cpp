#include "devlib/deck_status.h"

#include <gmock/gmock.h>

#include <iterator>
#include <sstream>
#include <string_view>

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

/// Each fixed command by the frame it sends, and the keys' commands in each deck state.
TEST(DeckTables, EveryCellOfTheKeyTablesGivesItsCommand) {
    struct Command {
        std::string_view name;
        std::uint32_t index;
        avc::TransportMode mode;
    };
    using enum avc::Opcode;
    constexpr Command kCommands[] = {
        {"EJ", 129, {LoadMedium, 0x60}}, {"ST", 130, {Wind, 0x60}},   {"FF", 131, {Wind, 0x75}},
        {"RW", 132, {Wind, 0x65}},       {"RC", 133, {Record, 0x75}}, {"RP", 134, {Record, 0x7D}},
        {"PL", 135, {Play, 0x75}},       {"CF", 136, {Play, 0x3F}},   {"CR", 137, {Play, 0x4F}},
        {"PA", 138, {Play, 0x7D}},       {"NF", 139, {Play, 0x30}},   {"S3", 140, {Play, 0x35}},
        {"F1", 141, {Play, 0x39}},       {"RPA", 142, {Play, 0x6D}},  {"S6", 143, {Play, 0x32}},
        {"X1", 144, {Play, 0x38}},       {"F6", 145, {Play, 0x3E}},   {"PF", 146, {Play, 0x40}},
        {"R6", 147, {Play, 0x42}},       {"R3", 148, {Play, 0x45}},   {"XR", 149, {Play, 0x48}},
        {"FR1", 150, {Play, 0x49}},      {"FR6", 151, {Play, 0x4E}},
    };
    // Keys 1 to 14, then keys 65 to 91; "-" sends nothing.
    // clang-format off
    constexpr std::string_view kKeys[] = {
        "EJ  ST  RC  PL  -   FF  RW  -   -   -   -   -   -   -   | EJ  -   FF  RW  PA  PL  RC  NF  PF  S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  -   -   -   -   -   -",  // 0
        "-   -   -   -   -   -   -   -   -   -   -   -   -   -   | -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -",  // 1
        "EJ  ST  RC  PL  -   FF  RW  -   -   -   -   -   -   -   | EJ  -   FF  RW  PA  PL  RC  NF  PF  S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  -   -   -   -   -   -",  // 2
        "-   ST  -   PL  -   -   RW  -   -   -   -   -   -   -   | -   ST  ST  RW  PA  PL  -   -   RW  S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  -   S6  S3  PL  F1  F6",  // 3
        "-   ST  -   PL  -   FF  -   -   -   -   -   -   -   -   | -   ST  FF  ST  PA  PL  -   FF  -   S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  -   R6  R3  XR  FR1 FR6",  // 4
        "-   ST  -   -   RP  -   -   -   -   -   -   -   -   -   | -   ST  -   -   RP  -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -",  // 5
        "-   ST  RC  PA  RC  -   -   -   -   -   -   -   -   -   | -   ST  -   -   -   PA  RC  -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -   -",  // 6
        "-   ST  -   -   PA  CF  CR  X1  XR  S3  S6  X1  F1  F6  | -   ST  CF  CR  PA  -   -   -   XR  S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  -   S6  S3  PL  F1  F6",  // 7
        "-   ST  -   PL  PA  -   CR  -   CR  S3  S6  X1  F1  F6  | -   ST  PL  CR  PA  PL  -   -   CR  S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 PL  CR  -   S6  S3  PL  F1  F6",  // 8
        "-   ST  -   PL  PA  CF  -   CF  -   R3  R6  XR  FR1 FR6 | -   ST  CF  PL  PA  PL  -   CF  -   S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  PL  -   R6  R3  XR  FR1 FR6",  // 9
        "-   ST  RP  PL  PL  CF  CR  NF  RPA S3  S6  X1  F1  F6  | -   ST  CF  CR  -   PL  RP  NF  PF  S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  NF  S6  S3  PL  F1  F6",  // 10
        "-   ST  -   PL  PA  CF  CR  NF  RPA S3  S6  X1  F1  F6  | -   ST  CF  CR  PA  PL  RP  NF  PF  S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  NF  S6  S3  PL  F1  F6",  // 11
        "-   ST  -   PL  PA  CF  CR  -   R3  -   S6  X1  F1  F6  | -   ST  CF  CR  PA  PL  -   -   R3  S6  R6  -   R3  PL  XR  F1  FR1 F6  FR6 CF  CR  -   S6  S3  PL  F1  F6",  // 12
        "-   ST  -   PL  PA  CF  CR  -   FR1 S3  S6  X1  -   F6  | -   ST  CF  CR  PA  PL  -   -   FR1 S6  R6  S3  R3  PL  XR  -   FR1 F6  FR6 CF  CR  -   S6  S3  PL  F1  F6",  // 13
        "-   ST  RP  PL  XR  CF  CR  PA  PF  R3  R6  XR  FR1 FR6 | -   ST  CF  CR  -   PL  RP  NF  PF  S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  PF  R6  R3  XR  FR1 FR6",  // 14
        "-   ST  -   PL  PA  CF  CR  -   R6  S3  -   X1  F1  F6  | -   ST  CF  CR  PA  PL  -   -   R6  -   R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  -   S6  S3  PL  F1  F6",  // 15
        "-   ST  -   PL  PA  CF  CR  -   XR  S3  S6  -   F1  F6  | -   ST  CF  CR  PA  PL  -   -   XR  S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  -   S6  S3  PL  F1  F6",  // 16
        "-   ST  -   PL  PA  CF  CR  -   FR6 S3  S6  X1  F1  -   | -   ST  PL  CR  PA  PL  -   -   FR6 S6  R6  S3  R3  PL  XR  F1  FR1 -   FR6 CF  CR  -   S6  S3  PL  F1  F6",  // 17
        "-   ST  -   PL  RPA CF  CR  PA  PF  R3  R6  XR  FR1 FR6 | -   ST  CF  CR  RPA PL  RP  NF  PF  S6  R6  S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  PF  R6  R3  XR  FR1 FR6",  // 18
        "-   ST  -   PL  RPA CF  CR  S6  -   R3  -   XR  FR1 FR6 | -   ST  CF  CR  RPA PL  -   S6  -   S6  -   S3  R3  PL  XR  F1  FR1 F6  FR6 CF  CR  -   R6  R3  XR  FR1 FR6",  // 19
        "-   ST  -   PL  RPA CF  CR  S3  -   -   R6  XR  FR1 FR6 | -   ST  CF  CR  RPA PL  -   S3  -   S6  R6  S3  -   PL  XR  F1  FR1 F6  FR6 CF  CR  -   R6  R3  XR  FR1 FR6",  // 20
        "-   ST  -   PL  RPA CF  CR  X1  -   R3  R6  -   FR1 FR6 | -   ST  CF  CR  RPA PL  -   PL  -   S6  R6  S3  R3  PL  -   F1  FR1 F6  FR6 CF  CR  -   R6  R3  XR  FR1 FR6",  // 21
        "-   ST  -   PL  RPA CF  CR  F1  -   R3  R6  XR  -   FR6 | -   ST  CF  CR  RPA PL  -   F1  -   S6  R6  S3  R3  PL  XR  F1  -   F6  FR6 CF  CR  -   R6  R3  XR  FR1 FR6",  // 22
        "-   ST  -   PL  RPA CF  CR  F6  -   R3  R6  XR  FR1 -   | -   ST  CF  PL  RPA PL  -   F6  -   S6  R6  S3  R3  PL  XR  F1  FR1 F6  -   CF  CR  -   R6  R3  XR  FR1 FR6",  // 23
    };
    // clang-format on
    static_assert(std::size(kKeys) == 24, "a row for each deck state");
    constexpr std::uint32_t kKeyIndices[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                             65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78,
                                             79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91};
    const auto modeOf = [&](std::string_view name) -> std::optional<avc::TransportMode> {
        const auto* command = std::ranges::find(kCommands, name, &Command::name);
        if (command != std::end(kCommands)) return command->mode;
        EXPECT_EQ(name, "-");
        return std::nullopt;
    };

    for (int row = 0; row < std::ssize(kKeys); ++row) {
        const auto state = static_cast<DeckState>(row);
        std::istringstream cells{std::string(kKeys[row])};
        std::vector<std::string> names{std::istream_iterator<std::string>(cells), {}};
        std::erase(names, "|");
        ASSERT_EQ(names.size(), std::size(kKeyIndices)) << "state " << row;
        for (std::size_t key = 0; key < names.size(); ++key) {
            const DeckAction action = LookUpDeckAction(kKeyIndices[key], state);
            EXPECT_TRUE(action.known);
            EXPECT_EQ(action.mode, modeOf(names[key])) << "key " << kKeyIndices[key] << " in state " << row;
        }
        for (std::uint32_t index = 0; index < DECK_CMD_EJECT; ++index) {
            if (std::ranges::count(kKeyIndices, index) > 0) continue;
            const DeckAction action = LookUpDeckAction(index, state);
            EXPECT_EQ(action.known, index == 0) << "index " << index << " is no key";
            EXPECT_FALSE(action.mode);
        }
        for (const Command& command : kCommands)
            EXPECT_EQ(LookUpDeckAction(command.index, state).mode, command.mode);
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

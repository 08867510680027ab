#include "devlib/deck_tables.h"

#include <algorithm>

namespace vindral {
namespace {

/// From `DECK_CMD_EJECT` on.
constexpr avc::TransportMode kCommandModes[] = {
    avc::kEject,         avc::kStop,         avc::kFastForward,    avc::kRewind,         avc::kRecord,
    avc::kRecordPause,   avc::kPlay,         avc::kFastestForward, avc::kFastestReverse, avc::kPause,
    avc::kNextFrame,     avc::kSlowForward3, avc::kFastForward1,   avc::kReversePause,   avc::kSlowForward6,
    avc::kPlayX1,        avc::kFastForward6, avc::kPreviousFrame,  avc::kSlowReverse6,   avc::kSlowReverse3,
    avc::kPlayX1Reverse, avc::kFastReverse1, avc::kFastReverse6,
};
static_assert(std::size(kCommandModes) == DECK_CMD_FAST_REVERSE_6 - DECK_CMD_EJECT + 1);

/// Short names, so that the tables below can be read as tables.
enum Cell : std::uint8_t {
    no = 0,
    EJ = DECK_CMD_EJECT,
    ST = DECK_CMD_STOP,
    FF = DECK_CMD_FAST_FORWARD,
    RW = DECK_CMD_REWIND,
    RC = DECK_CMD_RECORD,
    RP = DECK_CMD_RECORD_PAUSE,
    PL = DECK_CMD_PLAY,
    CF = DECK_CMD_PLAY_FASTEST_FORWARD,
    CR = DECK_CMD_PLAY_FASTEST_REVERSE,
    PA = DECK_CMD_PAUSE,
    NF = DECK_CMD_NEXT_FRAME,
    S3 = DECK_CMD_SLOW_FORWARD_3,
    F1 = DECK_CMD_FAST_FORWARD_1,
    RV = DECK_CMD_REVERSE_PAUSE,
    S6 = DECK_CMD_SLOW_FORWARD_6,
    X1 = DECK_CMD_PLAY_X1,
    F6 = DECK_CMD_FAST_FORWARD_6,
    PF = DECK_CMD_PREVIOUS_FRAME,
    R6 = DECK_CMD_SLOW_REVERSE_6,
    R3 = DECK_CMD_SLOW_REVERSE_3,
    XR = DECK_CMD_PLAY_X1_REVERSE,
    B1 = DECK_CMD_FAST_REVERSE_1,
    B6 = DECK_CMD_FAST_REVERSE_6,
};

constexpr std::size_t kStates = 24;
constexpr std::uint32_t kFirstBasicKey = 1;
constexpr std::uint32_t kFirstFullKey = 65;

// A row for each deck state, a column for each key.
// clang-format off
constexpr Cell kBasicKeys[kStates][14] = {
//   1   2   3   4   5   6   7   8   9   10  11  12  13  14
    {EJ, ST, RC, PL, no, FF, RW, no, no, no, no, no, no, no},  // 0
    {no, no, no, no, no, no, no, no, no, no, no, no, no, no},  // 1
    {EJ, ST, RC, PL, no, FF, RW, no, no, no, no, no, no, no},  // 2
    {no, ST, no, PL, no, no, RW, no, no, no, no, no, no, no},  // 3
    {no, ST, no, PL, no, FF, no, no, no, no, no, no, no, no},  // 4
    {no, ST, no, no, RP, no, no, no, no, no, no, no, no, no},  // 5
    {no, ST, RC, PA, RC, no, no, no, no, no, no, no, no, no},  // 6
    {no, ST, no, no, PA, CF, CR, X1, XR, S3, S6, X1, F1, F6},  // 7
    {no, ST, no, PL, PA, no, CR, no, CR, S3, S6, X1, F1, F6},  // 8
    {no, ST, no, PL, PA, CF, no, CF, no, R3, R6, XR, B1, B6},  // 9
    {no, ST, RP, PL, PL, CF, CR, NF, RV, S3, S6, X1, F1, F6},  // 10
    {no, ST, no, PL, PA, CF, CR, NF, RV, S3, S6, X1, F1, F6},  // 11
    {no, ST, no, PL, PA, CF, CR, no, R3, no, S6, X1, F1, F6},  // 12
    {no, ST, no, PL, PA, CF, CR, no, B1, S3, S6, X1, no, F6},  // 13
    {no, ST, RP, PL, XR, CF, CR, PA, PF, R3, R6, XR, B1, B6},  // 14
    {no, ST, no, PL, PA, CF, CR, no, R6, S3, no, X1, F1, F6},  // 15
    {no, ST, no, PL, PA, CF, CR, no, XR, S3, S6, no, F1, F6},  // 16
    {no, ST, no, PL, PA, CF, CR, no, B6, S3, S6, X1, F1, no},  // 17
    {no, ST, no, PL, RV, CF, CR, PA, PF, R3, R6, XR, B1, B6},  // 18
    {no, ST, no, PL, RV, CF, CR, S6, no, R3, no, XR, B1, B6},  // 19
    {no, ST, no, PL, RV, CF, CR, S3, no, no, R6, XR, B1, B6},  // 20
    {no, ST, no, PL, RV, CF, CR, X1, no, R3, R6, no, B1, B6},  // 21
    {no, ST, no, PL, RV, CF, CR, F1, no, R3, R6, XR, no, B6},  // 22
    {no, ST, no, PL, RV, CF, CR, F6, no, R3, R6, XR, B1, no},  // 23
};

constexpr Cell kFullKeys[kStates][27] = {
//   65  66  67  68  69  70  71  72  73  74  75  76  77  78  79  80  81  82  83  84  85  86  87  88  89  90  91
    {EJ, no, FF, RW, PA, PL, RC, NF, PF, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, no, no, no, no, no, no},  // 0
    {no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no},  // 1
    {EJ, no, FF, RW, PA, PL, RC, NF, PF, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, no, no, no, no, no, no},  // 2
    {no, ST, ST, RW, PA, PL, no, no, RW, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, no, S6, S3, PL, F1, F6},  // 3
    {no, ST, FF, ST, PA, PL, no, FF, no, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, no, R6, R3, XR, B1, B6},  // 4
    {no, ST, no, no, RP, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no},  // 5
    {no, ST, no, no, no, PA, RC, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no},  // 6
    {no, ST, CF, CR, PA, no, no, no, XR, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, no, S6, S3, PL, F1, F6},  // 7
    {no, ST, PL, CR, PA, PL, no, no, CR, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, PL, CR, no, S6, S3, PL, F1, F6},  // 8
    {no, ST, CF, PL, PA, PL, no, CF, no, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, PL, no, R6, R3, XR, B1, B6},  // 9
    {no, ST, CF, CR, no, PL, RP, NF, PF, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, NF, S6, S3, PL, F1, F6},  // 10
    {no, ST, CF, CR, PA, PL, RP, NF, PF, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, NF, S6, S3, PL, F1, F6},  // 11
    {no, ST, CF, CR, PA, PL, no, no, R3, S6, R6, no, R3, PL, XR, F1, B1, F6, B6, CF, CR, no, S6, S3, PL, F1, F6},  // 12
    {no, ST, CF, CR, PA, PL, no, no, B1, S6, R6, S3, R3, PL, XR, no, B1, F6, B6, CF, CR, no, S6, S3, PL, F1, F6},  // 13
    {no, ST, CF, CR, no, PL, RP, NF, PF, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, PF, R6, R3, XR, B1, B6},  // 14
    {no, ST, CF, CR, PA, PL, no, no, R6, no, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, no, S6, S3, PL, F1, F6},  // 15
    {no, ST, CF, CR, PA, PL, no, no, XR, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, no, S6, S3, PL, F1, F6},  // 16
    {no, ST, PL, CR, PA, PL, no, no, B6, S6, R6, S3, R3, PL, XR, F1, B1, no, B6, CF, CR, no, S6, S3, PL, F1, F6},  // 17
    {no, ST, CF, CR, RV, PL, RP, NF, PF, S6, R6, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, PF, R6, R3, XR, B1, B6},  // 18
    {no, ST, CF, CR, RV, PL, no, S6, no, S6, no, S3, R3, PL, XR, F1, B1, F6, B6, CF, CR, no, R6, R3, XR, B1, B6},  // 19
    {no, ST, CF, CR, RV, PL, no, S3, no, S6, R6, S3, no, PL, XR, F1, B1, F6, B6, CF, CR, no, R6, R3, XR, B1, B6},  // 20
    {no, ST, CF, CR, RV, PL, no, PL, no, S6, R6, S3, R3, PL, no, F1, B1, F6, B6, CF, CR, no, R6, R3, XR, B1, B6},  // 21
    {no, ST, CF, CR, RV, PL, no, F1, no, S6, R6, S3, R3, PL, XR, F1, no, F6, B6, CF, CR, no, R6, R3, XR, B1, B6},  // 22
    {no, ST, CF, PL, RV, PL, no, F6, no, S6, R6, S3, R3, PL, XR, F1, B1, F6, no, CF, CR, no, R6, R3, XR, B1, B6},  // 23
};
// clang-format on

/// The operands from `first` to `last`, both included, that mean one state.
struct StateRule {
    avc::Opcode opcode;
    std::uint8_t first;
    std::uint8_t last;
    DeckState state;
};

using enum avc::Opcode;

constexpr StateRule kStateRules[] = {
    {LoadMedium, 0x00, 0xFF, DeckState::NoTape},   {Wind, 0x30, 0x31, DeckState::Stop},
    {Wind, 0x60, 0x60, DeckState::Stop},           {Wind, 0x75, 0x75, DeckState::FastForward},
    {Wind, 0x45, 0x45, DeckState::Rewind},         {Wind, 0x65, 0x65, DeckState::Rewind},
    {Record, 0x30, 0x34, DeckState::Record},       {Record, 0x36, 0x38, DeckState::Record},
    {Record, 0x75, 0x75, DeckState::Record},       {Record, 0x40, 0x44, DeckState::RecordPause},
    {Record, 0x46, 0x48, DeckState::RecordPause},  {Record, 0x7D, 0x7D, DeckState::RecordPause},
    {Play, 0x75, 0x75, DeckState::Play},           {Play, 0x3F, 0x3F, DeckState::FastestForward},
    {Play, 0x4F, 0x4F, DeckState::FastestReverse}, {Play, 0x30, 0x30, DeckState::PlayPause},
    {Play, 0x7D, 0x7D, DeckState::PlayPause},      {Play, 0x35, 0x37, DeckState::SlowForward3},
    {Play, 0x39, 0x3B, DeckState::FastForward1},   {Play, 0x40, 0x40, DeckState::ReversePause},
    {Play, 0x6D, 0x6D, DeckState::ReversePause},   {Play, 0x31, 0x34, DeckState::SlowForward6},
    {Play, 0x38, 0x38, DeckState::PlayX1},         {Play, 0x3C, 0x3E, DeckState::FastForward6},
    {Play, 0x41, 0x44, DeckState::SlowReverse6},   {Play, 0x45, 0x47, DeckState::SlowReverse3},
    {Play, 0x48, 0x48, DeckState::PlayX1Reverse},  {Play, 0x65, 0x65, DeckState::PlayX1Reverse},
    {Play, 0x49, 0x4B, DeckState::FastReverse1},   {Play, 0x4C, 0x4E, DeckState::FastReverse6},
};

/// Nothing when the index is no key, or the state has no row.
std::optional<Cell> KeyCell(std::uint32_t index, DeckState state) {
    const auto row = static_cast<std::size_t>(state);
    if (row >= kStates) return std::nullopt;
    if (index == 0) return no;
    if (index - kFirstBasicKey < std::size(kBasicKeys[row])) return kBasicKeys[row][index - kFirstBasicKey];
    if (index - kFirstFullKey < std::size(kFullKeys[row])) return kFullKeys[row][index - kFirstFullKey];
    return std::nullopt;
}

}  // namespace

DeckAction LookUpDeckAction(std::uint32_t index, DeckState state) {
    if (index > DECK_CMD_FAST_REVERSE_6) return {};
    if (index < DECK_CMD_EJECT) {
        const auto cell = KeyCell(index, state);
        if (!cell || *cell == no) return {.known = cell.has_value()};
        index = *cell;
    }
    return {.known = true, .mode = kCommandModes[index - DECK_CMD_EJECT]};
}

DeckState DecodeTransportState(avc::TransportMode mode) {
    const auto* rule = std::ranges::find_if(kStateRules, [mode](const StateRule& candidate) {
        return candidate.opcode == mode.opcode && candidate.first <= mode.operand &&
               mode.operand <= candidate.last;
    });
    return rule == std::end(kStateRules) ? DeckState::Unknown : rule->state;
}

}  // namespace vindral

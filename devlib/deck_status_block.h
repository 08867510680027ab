#pragma once

#include <array>
#include <cstddef>

#include "devlib/deck_commands.h"
#include "dv/subcode.h"
#include "dv/vaux.h"

namespace vindral {

/// The deck's state, and the packs of the last frame that came from it. Library threads write it at
/// any time: read it through `ReadDeckStatusBlock`. A default one is what input starts with.
struct DeckStatusBlock {
    static constexpr std::uint8_t kValid = 0x80;
    static constexpr std::uint8_t kStable = 0x40;

    template <std::size_t Size>
    struct Unused {
        constexpr Unused() { bytes.fill(0xFF); }
        std::array<std::uint8_t, Size> bytes;
    };

    /// Sync blocks 3 to 5 of the first subcode block: time code, binary group, time code.
    std::array<Pack, 3> subcode;
    /// Sync blocks 4 and 5 in the second half of the frame: recording date and time.
    std::array<Pack, 2> secondHalfSubcode;
    Unused<60> unused25;
    /// Source, source control, recording date, recording time and the next two.
    std::array<Pack, 6> vaux;
    /// The last of those six again, from sequences 2, 4, 6, 8 and 10.
    std::array<Pack, 5> laterVaux;
    Unused<372> unused140;
    /// From audio blocks 3 to 8, the source pack first.
    std::array<Pack, 6> aaux;
    /// From audio blocks 0 to 5.
    std::array<Pack, 6> earlyAaux;
    Unused<4> unused572;
    std::array<std::uint8_t, 8> fixed576 = {0xFF, 0x30, 0x00, 0x39, 0xF8, 0xF3, 0xFF, 0xFF};
    /// The absolute track number, which no deck fills in.
    Unused<4> trackNumber;
    std::array<std::uint8_t, 2> fixed588 = {0x80, 0x00};
    DeckState state = DeckState::Unknown;
    std::array<std::uint8_t, 5> fixed591 = {};
    Unused<10> unused596;
    std::uint8_t flags = 0xFF;
    std::uint8_t fixed607 = 0xC0;
    Unused<35> unused608;

    /// The deck has finished its last change of mode.
    constexpr bool isStable() const { return (flags & kStable) != 0; }
    constexpr bool isStableIn(DeckState expected) const { return isStable() && state == expected; }

    /// The first valid time code pack.
    std::optional<RecordedTimecode> timecode(Standard standard) const {
        for (const Pack& pack : subcode) {
            if (const auto timecode = ParseTimecodePack(pack, standard)) return timecode;
        }
        return std::nullopt;
    }

    constexpr std::optional<std::uint32_t> binaryGroup() const {
        for (const Pack& pack : subcode) {
            if (pack.id == PackId::BinaryGroup) return pack.data();
        }
        return std::nullopt;
    }

    bool isWide(Standard standard) const { return IsWideControlPack(vaux[1], standard); }
};

static_assert(offsetof(DeckStatusBlock, vaux) == 85);
static_assert(offsetof(DeckStatusBlock, aaux) == 512);
static_assert(offsetof(DeckStatusBlock, state) == 590);
static_assert(offsetof(DeckStatusBlock, flags) == 606);
static_assert(sizeof(DeckStatusBlock) == 643);

}  // namespace vindral

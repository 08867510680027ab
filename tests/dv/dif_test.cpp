#include "dv/dif.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace vindral {
namespace {

constexpr std::size_t kNtscFrameBytes = 120'000;
constexpr std::size_t kEndBytes = kFrameEndBlocks * kDifBlockBytes;
/// The first place of a run of blocks one behind the other: the subcode and VAUX blocks of
/// sequence 3, which stand far from a frame's end.
constexpr std::size_t kFarPlace = SubcodeBlockOffset(3, 0);

/// The ID that names the place of a frame's DIF block at `place`.
std::array<std::uint8_t, kDifBlockIdBytes> IdOf(std::size_t place) {
    const auto sequence = static_cast<std::uint8_t>(place / kDifSequenceBytes << 4);
    for (int type = 0; type < 8; ++type) {
        for (int number = 0; number < 256; ++number) {
            const std::array id{static_cast<std::uint8_t>(type << 5), sequence,
                                static_cast<std::uint8_t>(number)};
            if (PlaceOfId(id) == place) return id;
        }
    }
    ADD_FAILURE() << "No ID names place " << place;
    return {};
}

TEST(DifBlockId, NamesTheBlocksPlaceAndNoneForANumberItsSectionHasNot) {
    const auto id = [](int type, int sequence, int number) {
        return std::array{static_cast<std::uint8_t>(type << 5 | 0x1F),
                          static_cast<std::uint8_t>(sequence << 4 | 0x07), static_cast<std::uint8_t>(number)};
    };
    for (int sequence = 0; sequence < 16; ++sequence) {
        SCOPED_TRACE(sequence);
        EXPECT_EQ(PlaceOfId(id(0, sequence, 0)), DifBlockOffset(sequence, 0));
        EXPECT_EQ(PlaceOfId(id(0, sequence, 1)), std::nullopt);
        const struct {
            int type;
            int blocks;
            std::size_t (*offset)(int, int);
        } sections[] = {{1, kSubcodeBlocks, SubcodeBlockOffset},
                        {2, kVauxBlocks, VauxBlockOffset},
                        {3, kAudioBlocks, AudioBlockOffset},
                        {4, kVideoBlocks, VideoBlockOffset}};
        for (const auto& section : sections) {
            for (int number = 0; number < section.blocks; ++number)
                EXPECT_EQ(PlaceOfId(id(section.type, sequence, number)), section.offset(sequence, number));
            EXPECT_EQ(PlaceOfId(id(section.type, sequence, section.blocks)), std::nullopt);
            EXPECT_EQ(PlaceOfId(id(section.type, sequence, 255)), std::nullopt);
        }
        for (int type = 5; type < 8; ++type) EXPECT_EQ(PlaceOfId(id(type, sequence, 0)), std::nullopt);
    }
    EXPECT_EQ(PlaceOfId(std::array<std::uint8_t, 2>{}), std::nullopt);
}

TEST(FrameEnd, HoldsOtherPlacesBytesWhereFourIdsAtAShiftOrThreeToItsLastBlockNameFollowingPlacesOffTheirOwn) {
    const struct {
        const char* shape;
        std::uint8_t filler;
        std::size_t shift;
        std::size_t first;  // The first of the run's blocks at the shift, of the seven or eight.
        int ids;
        bool isOwnPlace;  // Whether the run's IDs name the places where they stand.
        bool holdsOtherPlaces;
        // Whether the run's IDs name the frame's last blocks, as its own end pulled forward does.
        bool namesTheLastBlocks = false;
    } cases[] = {
        {"zeros", 0x00, 0, 0, 0, false, false},
        {"bytes that are no ID", 0xFF, 0, 0, 0, false, false},
        {"a frame's own end", 0xFF, 0, 0, 8, true, false},
        {"its own last four blocks", 0xFF, 0, 4, 4, true, false},
        {"four blocks of other places at their edges", 0xFF, 0, 0, 4, false, true},
        {"the first four, off the edges", 0x00, 7, 0, 4, false, true},
        {"the second to the fifth", 0xFF, 7, 1, 4, false, true},
        {"the third to the sixth", 0xFF, 7, 2, 4, false, true},
        {"the fourth to the seventh", 0x00, 7, 3, 4, false, true},
        {"the last four", 0xFF, 7, 4, 4, false, true},
        {"the last four of seven", 0xFF, kDifBlockBytes - 1, 3, 4, false, true},
        {"the first four of seven", 0x00, kDifBlockBytes - 1, 0, 4, false, true},
        {"three", 0xFF, 7, 0, 3, false, false},
        {"three at the end", 0xFF, 7, 5, 3, false, false},
        {"three of seven", 0x00, kDifBlockBytes - 1, 4, 3, false, false},
        {"the frame's last three, off the edges at the start", 0xFF, 10, 0, 3, false, true, true},
        {"the frame's last three, at the edges a block early", 0x00, 0, 4, 3, false, true, true},
        {"the frame's last three of seven", 0xFF, kDifBlockBytes - 1, 2, 3, false, true, true},
        {"the frame's last three, behind their own places", 0xFF, 7, 5, 3, false, false, true},
        {"the frame's last two", 0xFF, 10, 0, 2, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        std::array<std::uint8_t, kEndBytes> end{};
        end.fill(c.filler);
        const std::size_t endPlace = kNtscFrameBytes - kEndBytes;
        for (int i = 0; i < c.ids; ++i) {
            const std::size_t at = c.shift + (c.first + i) * kDifBlockBytes;
            const std::size_t lastBlocks = kNtscFrameBytes - c.ids * kDifBlockBytes;
            const auto id = IdOf(c.isOwnPlace           ? endPlace + at
                                 : c.namesTheLastBlocks ? lastBlocks + i * kDifBlockBytes
                                                        : kFarPlace + i * kDifBlockBytes);
            std::ranges::copy(id, end.begin() + static_cast<std::ptrdiff_t>(at));
        }
        EXPECT_EQ(EndsInOtherPlacesBytes(end, kNtscFrameBytes), c.holdsOtherPlaces);
    }
}

}  // namespace
}  // namespace vindral

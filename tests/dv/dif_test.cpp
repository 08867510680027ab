#include "dv/dif.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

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

/// The checks of a frame's end read plainly, one ID at a time, against which the quicker ones in
/// `dv/` are held.
namespace plain {

bool IsTheIdOfItsPlace(ConstByteSpan id, std::size_t offset) {
    const int sequence = static_cast<int>(offset / kDifSequenceBytes);
    const int block = static_cast<int>(offset % kDifSequenceBytes / kDifBlockBytes);
    const auto [type, number] = [&]() -> std::pair<int, int> {
        if (block == 0) return {0, 0};
        if (block < 1 + kSubcodeBlocks) return {1, block - 1};
        if (block < 1 + kSubcodeBlocks + kVauxBlocks) return {2, block - 1 - kSubcodeBlocks};
        const int inAudio = block - 1 - kSubcodeBlocks - kVauxBlocks;
        const int audio = inAudio / (1 + kVideoBlocksPerAudioBlock);
        const int video = inAudio % (1 + kVideoBlocksPerAudioBlock);
        return video == 0 ? std::pair{3, audio} : std::pair{4, audio * kVideoBlocksPerAudioBlock + video - 1};
    }();
    return id.size() >= kDifBlockIdBytes && id[0] >> 5 == type && id[1] >> 4 == sequence && id[2] == number;
}

/// Whether the IDs at `at` and a block in front name places one behind the other.
bool Follows(ConstByteSpan end, std::size_t at) {
    const std::optional<std::size_t> place = PlaceOfId(end.subspan(at, kDifBlockIdBytes));
    const std::optional<std::size_t> before = PlaceOfId(end.subspan(at - kDifBlockBytes, kDifBlockIdBytes));
    return place && before && *place == *before + kDifBlockBytes;
}

bool EndsInOtherPlacesBytes(ConstByteSpan end, std::size_t frameBytes) {
    if (end.size() != kEndBytes || frameBytes < end.size()) return false;
    for (std::size_t shift = 0; shift < kDifBlockBytes; ++shift) {
        int run = 0;
        for (std::size_t at = shift; at + kDifBlockIdBytes <= end.size(); at += kDifBlockBytes) {
            const std::optional<std::size_t> place = PlaceOfId(end.subspan(at, kDifBlockIdBytes));
            run = at >= kDifBlockBytes && Follows(end, at) ? run + 1 : (place ? 1 : 0);
            if (run >= 4 && (shift != 0 || *place != frameBytes - end.size() + at)) return true;
            if (run >= 3 && *place == frameBytes - kDifBlockBytes && at < end.size() - kDifBlockBytes)
                return true;
        }
    }
    return false;
}

bool EndsInAFramesOrder(ConstByteSpan end, std::size_t frameBytes) {
    if (end.size() != kEndBytes || frameBytes < end.size()) return false;
    bool isZeroed = true;
    for (std::size_t at = 0; at < end.size(); at += kDifBlockBytes) {
        const ConstByteSpan id = end.subspan(at, kDifBlockIdBytes);
        if (IsTheIdOfItsPlace(id, frameBytes - end.size() + at)) return true;
        isZeroed = isZeroed && id[0] == 0 && id[1] == 0 && id[2] == 0;
    }
    return isZeroed;
}

}  // namespace plain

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

// The quick test of an ID pair must pass every pair whose places follow on, or a frame's end that
// holds other places' bytes would be passed over: every pair of IDs that name blocks, in every
// sequence, with their other bits set or not.
TEST(FrameEnd, EveryPairOfIdsThatNameFollowingPlacesMayFollow) {
    std::vector<std::array<std::uint8_t, kDifBlockIdBytes>> ids;
    for (int type = 0; type < 8; ++type) {
        for (int sequence = 0; sequence < 16; ++sequence) {
            for (int number = 0; number < 256; ++number) {
                for (const std::uint8_t others : {0x00, 0xFF}) {
                    const std::array id{static_cast<std::uint8_t>(type << 5 | (others & 0x1F)),
                                        static_cast<std::uint8_t>(sequence << 4 | (others & 0x0F)),
                                        static_cast<std::uint8_t>(number)};
                    if (PlaceOfId(id)) ids.push_back(id);
                }
            }
        }
    }
    int following = 0;
    for (const auto& a : ids) {
        for (const auto& b : ids) {
            if (*PlaceOfId(b) != *PlaceOfId(a) + kDifBlockBytes) continue;
            ++following;
            ASSERT_TRUE(MayFollow(a[0], a[1], a[2], b[0], b[1], b[2]))
                << *PlaceOfId(a) << " then " << *PlaceOfId(b);
        }
    }
    EXPECT_EQ(following, 4 * (16 * 150 - 1));
}

// Frames' ends as a writer leaves them and as damage does: a real frame's own end, bytes of its other
// places at or off the blocks' edges, the two spliced at a loss, zeros or random bytes over a
// stretch, bits flipped, and frames of other sizes than the standard's.
TEST(FrameEnd, TheChecksGiveWhatThePlainReadingOfEveryIdGives) {
    const test::TempFolder folder;
    std::mt19937 random(20270103);
    const auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    int withOtherPlaces = 0;
    int inOrder = 0;
    int cases = 0;
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        const Bytes clip =
            test::ReadBytes(test::MakeClip(folder / "clip.dv", {.standard = standard, .frames = 4}));
        const std::size_t frameBytes = FrameBytes(standard);
        ASSERT_EQ(clip.size(), 4 * frameBytes);
        const auto at = [&](std::size_t place) { return clip.begin() + static_cast<std::ptrdiff_t>(place); };
        for (int round = 0; round < 20000; ++round) {
            std::array<std::uint8_t, kEndBytes> end{};
            const std::size_t frame = below(4) * frameBytes;
            std::copy(at(frame + frameBytes - kEndBytes), at(frame + frameBytes), end.begin());
            const std::size_t elsewhere = below(clip.size() - kEndBytes);
            const std::size_t from = below(kEndBytes);
            switch (round % 6) {
            case 0: break;
            case 1: std::copy(at(elsewhere), at(elsewhere + kEndBytes), end.begin()); break;
            case 2: std::copy(at(elsewhere), at(elsewhere + kEndBytes - from), end.begin() + from); break;
            case 3: std::fill(end.begin() + from, end.end(), std::uint8_t{0}); break;
            case 4:
                for (std::size_t i = from; i < std::min(kEndBytes, from + below(kEndBytes)); ++i)
                    end[i] = static_cast<std::uint8_t>(random());
                break;
            case 5:
                for (int flips = 0; flips < 20; ++flips) end[below(kEndBytes)] ^= 1 << below(8);
                break;
            }
            if (round % 7 == 0) end[below(kEndBytes)] = 0;
            const std::size_t sizes[] = {
                frameBytes, FrameBytes(standard == Standard::Ntsc ? Standard::Pal : Standard::Ntsc),
                kEndBytes + below(2 * frameBytes)};
            for (const std::size_t size : sizes) {
                ++cases;
                const bool holdsOtherPlaces = plain::EndsInOtherPlacesBytes(end, size);
                const bool endsInOrder = plain::EndsInAFramesOrder(end, size);
                withOtherPlaces += holdsOtherPlaces;
                inOrder += endsInOrder;
                ASSERT_EQ(EndsInOtherPlacesBytes(end, size), holdsOtherPlaces) << round << " of " << size;
                ASSERT_EQ(EndsInAFramesOrder(end, size), endsInOrder) << round << " of " << size;
            }
        }
    }
    // Both checks meet both answers often.
    EXPECT_GT(withOtherPlaces, cases / 10);
    EXPECT_LT(withOtherPlaces, cases * 9 / 10);
    EXPECT_GT(inOrder, cases / 10);
    EXPECT_LT(inOrder, cases * 9 / 10);
}

}  // namespace
}  // namespace vindral

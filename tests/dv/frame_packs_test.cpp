#include <gmock/gmock.h>

#include "dv/burn_text.h"
#include "dv/codec.h"
#include "dv/frame_stamp.h"
#include "dv/subcode.h"
#include "dv/vaux.h"
#include "tests/support/movie.h"

namespace vindral {
namespace {

using test::ControlPackAspects;
using test::CountControlPackAspects;
using testing::ElementsAre;

Bytes BlackFrame(Standard standard) { return {BlackDvFrame(standard).begin(), BlackDvFrame(standard).end()}; }

Bytes BytesAt(const Bytes& frame, std::size_t offset, std::size_t count) {
    return {&frame[offset], &frame[offset + count]};
}

TEST(Subcode, CountsFramesInBcd) {
    EXPECT_EQ(FrameToBcdTimecode(1800, {Standard::Ntsc, false}), 0x00010000u);
    EXPECT_EQ(FrameToBcdTimecode(1800, {Standard::Ntsc, true}), 0x00010042u);
    EXPECT_EQ(FrameToBcdTimecode(17982, {Standard::Ntsc, true}), 0x00100040u);
}

// A recording that starts shortly before midnight goes on at 00:00:00:00, which a reader takes as
// a time code and a capture as the frame after 23:59:59:29.
TEST(Subcode, HoursPastMidnightStartTheNextDay) {
    struct Case {
        int frame;
        TimecodeFormat format;
        std::uint32_t bcd;
    };
    for (const auto& [frame, format, bcd] : {
             Case{24 * 108000 - 1, {Standard::Ntsc, false}, 0x23595929u},
             Case{24 * 108000, {Standard::Ntsc, false}, 0x00000000u},
             Case{24 * 107892 + 1800, {Standard::Ntsc, true}, 0x00010042u},
             Case{2250000 + 24, {Standard::Pal, true}, 0x01000024u},
             Case{100 * 90000 + 3, {Standard::Pal, false}, 0x04000003u},
         }) {
        EXPECT_EQ(FrameToBcdTimecode(frame, format), bcd) << frame;
        Bytes dv = BlackFrame(format.standard);
        StampTimecodePacks(dv, format.standard, FrameToBcdTimecode(frame, format), 0);
        EXPECT_TRUE(ReadFrameTimecode(dv, format.standard)) << frame;
    }
}

TEST(Subcode, ReadsTheFirstValidTimecode) {
    Bytes frame = BlackFrame(Standard::Ntsc);
    EXPECT_FALSE(ReadFrameTimecode(frame, Standard::Ntsc));
    EXPECT_FALSE(ReadBinaryGroup(frame));

    StampTimecodePacks(frame, Standard::Ntsc, 0xE3D9D969, 0x12345678);
    WritePack(frame, SubcodePackOffset(0, 0, 0), Pack::FromData(PackId::Timecode, 0x25000000));
    EXPECT_EQ(ReadFrameTimecode(frame, Standard::Ntsc), (RecordedTimecode{{23, 59, 59, 29}, true}));
    EXPECT_FALSE(ReadFrameTimecode(frame, Standard::Pal));
    EXPECT_EQ(ReadBinaryGroup(frame), 0x12345678u);

    EXPECT_EQ(ReadConfirmedBcdTimecode(frame), 0xE3D9D969);
    frame[SubcodePackOffset(2, 1, 3) + 1] ^= 1;
    EXPECT_FALSE(ReadConfirmedBcdTimecode(frame));
}

TEST(FrameStamp, WritesHeaderSubcodeAndBlockIds) {
    Bytes frame(FrameBytes(Standard::Pal));
    EXPECT_FALSE(ReadHeaderStandard(frame));
    StampDvFrame(frame, Standard::Pal, 0x01020304, true);
    EXPECT_EQ(ReadHeaderStandard(frame), Standard::Pal);

    EXPECT_THAT(BytesAt(frame, 132000, 9), ElementsAre(0x1F, 0xB7, 0x00, 0xBF, 0x08, 0x78, 0x78, 0x78, 0xFF));
    EXPECT_THAT(BytesAt(frame, 60080, 19), ElementsAre(0x3F, 0x57, 0x00, 0x80, 0x10, 0xFF, 0x13, 4, 3, 2, 1,
                                                       0xF0, 0x01, 0xFF, 0x14, 0, 0, 0, 0));
    EXPECT_THAT(BytesAt(frame, 72160 + 27, 25),
                ElementsAre(0x70, 0x19, 0xFF, 0x13, 4, 3, 2, 1, 0x70, 0x0A, 0xFF, 0x62, 0xFF, 0xFF, 0xFF,
                            0xFF, 0x00, 0x0B, 0xFF, 0x63, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF));
    EXPECT_THAT(BytesAt(frame, 12400, 3), ElementsAre(0x5F, 0x17, 2));
    EXPECT_THAT(BytesAt(frame, 480 + 8 * 1280, 3), ElementsAre(0x7F, 0x07, 8));
    EXPECT_THAT(BytesAt(frame, 143920, 4), ElementsAre(0x9F, 0xB7, 134, 0));
    EXPECT_THAT(BytesAt(frame, 453, 5), testing::Each(0)) << "there is no control pack to mark";
}

TEST(Vaux, ReadsTheDisplayModeByItsBroadcastSystem) {
    const auto isWide = [](Standard standard, std::uint8_t mode, std::uint8_t system) {
        return IsWideControlPack({.id = PackId::VideoControl, .pc2 = mode, .pc3 = system}, standard);
    };
    EXPECT_TRUE(isWide(Standard::Pal, 7, 1));
    EXPECT_TRUE(isWide(Standard::Pal, 2, 0));
    EXPECT_FALSE(isWide(Standard::Pal, 2, 1)) << "a letterbox";
    EXPECT_FALSE(isWide(Standard::Ntsc, 7, 0));

    Bytes letterbox = BlackFrame(Standard::Ntsc);
    letterbox[455] |= 1;
    SetFrameWide(letterbox, Standard::Ntsc);
    EXPECT_TRUE(ScanFrameWide(letterbox, Standard::Ntsc));
}

TEST(Vaux, MarksAspectStillnessAndTime) {
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        Bytes frame = BlackFrame(standard);
        EXPECT_EQ(ReadFrameStandard(frame), standard);
        EXPECT_FALSE(ScanFrameWide(frame, standard));
        SetFrameWide(frame, standard);
        frame[453] = 0xFF;  // The next sequence's pack must do.
        EXPECT_TRUE(ScanFrameWide(frame, standard));
        StampDisplayMode(frame, standard, false);
        EXPECT_FALSE(ScanFrameWide(frame, standard));
        StampVauxControl(frame, standard, StillField::Second);
        EXPECT_EQ(frame[12000 + 248 + 3], 0x1C);

        EXPECT_FALSE(ReadRecordingTime(frame));
        for (const RecordingTime time : {RecordingTime{1999, 12, 31, 23, 59, 58}, {2090, 1, 2, 3, 4, 5}}) {
            StampRecordingTime(frame, standard, time);
            EXPECT_EQ(ReadRecordingTime(frame), time);
        }
        EXPECT_THAT(BytesAt(frame, 458, 10),
                    ElementsAre(0x62, 0xFF, 0xC2, 0xE1, 0x90, 0x63, 0xFF, 0x85, 0x84, 0xC3));
    }
}

/// The offsets of the bytes in which two frames differ.
std::vector<std::size_t> ChangedBytes(const Bytes& before, const Bytes& after) {
    std::vector<std::size_t> changed;
    for (std::size_t at = 0; at < before.size(); ++at) {
        if (before[at] != after[at]) changed.push_back(at);
    }
    return changed;
}

/// The offsets of one byte of every source control pack, PC1 being 1.
std::vector<std::size_t> ControlPackBytes(const Bytes& frame, Standard standard, std::size_t byte) {
    std::vector<std::size_t> offsets;
    for (int sequence = 0; sequence < DifSequences(standard); ++sequence) {
        for (int block = 0; block < kVauxBlocks; ++block) {
            for (int index = 0; index < kPacksPerVauxBlock; ++index) {
                const std::size_t offset = VauxPackOffset(sequence, block, index);
                if (frame[offset] == static_cast<std::uint8_t>(PackId::VideoControl))
                    offsets.push_back(offset + byte);
            }
        }
    }
    return offsets;
}

// The codec repeats the control pack in each VAUX block. A frame that says 16:9 in one copy and
// 4:3 in another changes its aspect for a reader that looks at the other copy.
TEST(Vaux, MarksEveryCopyOfTheControlPackAndNothingElse) {
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        const Bytes encoded = BlackFrame(standard);
        const int copies = static_cast<int>(ControlPackBytes(encoded, standard, 0).size());
        EXPECT_EQ(copies, 6 * DifSequences(standard)) << "the codec's layout";
        EXPECT_EQ(CountControlPackAspects(encoded, standard), (ControlPackAspects{0, copies}));

        Bytes frame = encoded;
        SetFrameWide(frame, standard);
        EXPECT_EQ(CountControlPackAspects(frame, standard), (ControlPackAspects{copies, 0}));
        EXPECT_EQ(ChangedBytes(encoded, frame), ControlPackBytes(encoded, standard, 2));

        StampDisplayMode(frame, standard, false);
        EXPECT_EQ(CountControlPackAspects(frame, standard), (ControlPackAspects{0, copies}));
        StampVauxControl(frame, standard, StillField::Second);
        for (const std::size_t at : ControlPackBytes(frame, standard, 3)) ASSERT_EQ(frame[at], 0x1C) << at;

        // What the DV output sends.
        frame = encoded;
        StampDvFrame(frame, standard, 0, true);
        EXPECT_EQ(CountControlPackAspects(frame, standard), (ControlPackAspects{copies, 0}));
    }
}

/// A line of "#" and "." for each row of blocks.
std::vector<std::string> BrightBlocks(const Bytes& frame, Standard standard) {
    Picture picture(standard);
    SoftCodecDecodeDV(frame, picture);
    std::vector<std::string> rows(Lines(standard) / 8);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int x = 4; x < kFrameWidth; x += 8)
            rows[row] += PixelAt(picture, x, 8 * row + 4).y > 128 ? '#' : '.';
    }
    return rows;
}

TEST(BurnText, FindsEveryBlockOfThePicture) {
    // Each round marks the blocks whose number has one bit set, so no two blocks can be confused.
    for (const Standard standard : {Standard::Ntsc, Standard::Pal}) {
        for (int bit = 0; bit < 13; ++bit) {
            Bytes frame = BlackFrame(standard);
            std::vector<std::string> expected(Lines(standard) / 8, std::string(90, '.'));
            for (int block = 0; block < 90 * std::ssize(expected); ++block) {
                if ((block >> bit & 1) == 0) continue;
                MarkDctBlock(frame, standard, block % 90, block / 90);
                expected[block / 90][block % 90] = '#';
            }
            ASSERT_EQ(BrightBlocks(frame, standard), expected) << bit;
        }
    }
}

TEST(BurnText, DrawsGlyphsAndClipsAtTheEdge) {
    Bytes frame = BlackFrame(Standard::Ntsc);
    DrawTimecodeText(frame, Standard::Ntsc, 72, 56, "1:7?");
    const auto rows = BrightBlocks(frame, Standard::Ntsc);
    EXPECT_EQ(rows[56].substr(72), "..#.......#####.##");
    EXPECT_EQ(rows[58].substr(72), "..#....#.....#....");
    EXPECT_EQ(rows[0], std::string(90, '.'));
}

}  // namespace
}  // namespace vindral

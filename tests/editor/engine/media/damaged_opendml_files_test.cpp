#include "tests/editor/engine/media/damage_campaign.h"

// Damage to our captures, whose RIFF chunks each hold a movie list that standard indexes name and
// super indexes lead to, judged against a plain reading of the damaged bytes.

namespace vindral::test {
namespace {

// Bytes lost from inside a frame of our capture pull the next RIFF chunk's header, and the first
// frames of its movie list, in front of the end that the damaged list's size gives, which then leads
// into those frames: that list ends at the header, and the frames behind it are the next list's.
// Lost from the list's last frame, they leave its size running over that header, and the walk goes
// on at the header, not where the size leads. Bytes written twice leave that end inside the list's
// last frame, which an odd number of them moved to an odd place: the list still holds it whole. The
// damaged frame keeps its place, and every other frame is the whole file's, so each later picture
// still plays with its own sound. Lost over the next frame's header too, they leave that frame at
// its entry's place, unreadable, not the chunk behind the loss, which is the frame after it. Written
// twice inside a frame, they push the next frame off its entry's place, where damage to the header
// behind it may leave nothing but the frame itself to show where it stands: it is read whole there.
TEST_F(DamageCampaign, BytesLostOrWrittenTwiceInsideAFrameLeaveEveryListItsFrames) {
    const Subject ours = DescribeOurCaptureInTwoRiffs();
    const Subject behind = DescribeOursBehind();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    enum class HeaderTwoOn { kWhole, kIdChanged, kZeroed };
    const struct {
        const char* what;
        const Subject& subject;
        std::size_t frame;
        /// From the chunk's header.
        std::size_t from;
        std::size_t bytes;
        bool isWrittenTwice = false;
        /// How much smaller the size of the frame before was made.
        std::uint32_t shorterBefore = 0;
        /// An entry of the last frame index deleted first, those behind it moved up.
        std::optional<std::size_t> missingFromTheLastIndex;
        /// The damaged frame's header size, where that is damaged too: 0 where it is kept.
        std::uint32_t headerSize = 0;
        /// Whether zeros took the word of entry size and type of the frame index behind the frame.
        bool isKindOfTheIndexBehindZeroed = false;
        /// What became of the header of the frame two on, behind the frame that the bytes moved.
        HeaderTwoOn headerTwoOn = HeaderTwoOn::kWhole;
        /// Stretches of the whole file that random bytes took first, as rounds of the campaign left
        /// them: their place and length.
        std::vector<std::pair<std::size_t, std::size_t>> garbled = {};
        /// The whole frames that the words of the damage count, where a row asks for them.
        std::optional<int> wholeFramesTold = std::nullopt;
        /// Stretches of the whole file that zeros took first: their place and length.
        std::vector<std::pair<std::size_t, std::size_t>> zeroed = {};
    } cases[] = {
        {"NTSC, an odd number of bytes from the first RIFF chunk's fifth frame", ours, 4, 79'269, 445},
        {"PAL, an even number of bytes from the second RIFF chunk's fourth frame", pal, 11, 95'164, 2494},
        {"PAL, an odd number of bytes from the second RIFF chunk's seventh frame", pal, 14, 16'448, 921},
        {"PAL, 12 KB from the third RIFF chunk's last frame, whose size then runs over the next header", pal,
         23, 64'592, 12'288},
        {"NTSC, 986 bytes inside the ninth frame written twice, indexes behind each run", behind, 8, 36'600,
         986, true},
        {"NTSC, an odd number of bytes of the eleventh frame written twice, indexes behind each run", behind,
         10, 75'787, 2965, true},
        // Ending inside the next frame, they push it and the index behind it off the places that the
        // super index names: the frame is read whole where the copy pushed it.
        {"NTSC, 3,884 bytes from the eleventh frame's end into the twelfth written twice, indexes behind "
         "each run",
         behind, 10, 116'272, 3'884, true},
        // So do they where that frame is the last of its RIFF chunk: no entry of its own index stands
        // behind the copy, and the indexes of the RIFF chunks behind, moved whole, are read by their
        // moved bases, so only the pushed index shows the push.
        {"PAL, 64 KB from the second RIFF chunk's seventh frame into its last written twice", pal, 14, 78'736,
         65'536, true},
        // Ending inside the first frame of the next RIFF chunk, they hold that chunk's header and the
        // frame's own, and push the index behind the frame's run, whose base and first entries zeros
        // took: the frame's run is walked, which comes over the copy of the header from the broken
        // frame's end, and the whole frame behind stands for it.
        {"NTSC, 36 KB from the first RIFF chunk's last frame into the second's first written twice, "
         "indexes behind each run, the base and first entries of the one behind zeroed",
         behind,
         23,
         108'936,
         36'864,
         true,
         0,
         std::nullopt,
         0,
         false,
         HeaderTwoOn::kWhole,
         {},
         std::nullopt,
         {{3'635'748, 48}}},
        {"PAL, 64 KB from the third RIFF chunk's last frame into the fourth's first written twice, the base "
         "and first entries of the fourth's index zeroed",
         pal,
         23,
         126'032,
         65'536,
         true,
         0,
         std::nullopt,
         0,
         false,
         HeaderTwoOn::kWhole,
         {},
         std::nullopt,
         {{4'627'588, 48}}},
        // Bytes moved inside a frame push or pull the next frame off its entry's place; where damage
        // took the header behind that frame too, nothing behind shows where it stands but itself.
        {"NTSC, 1,695 bytes inside the second RIFF chunk's eighth frame written twice, the id of the frame "
         "two on changed",
         ours, 31, 116'377, 1'695, true, 0, std::nullopt, 0, false, HeaderTwoOn::kIdChanged},
        {"PAL, 1,149 bytes inside the second RIFF chunk's sixth frame written twice, the frame two on's "
         "header zeroed",
         pal, 13, 140'000, 1'149, true, 0, std::nullopt, 0, false, HeaderTwoOn::kZeroed},
        // Lost inside a frame, they pull the next one in front of its entry's place, whole, up to
        // the header that zeros took: it is read there, and the frame behind it alone is no whole one.
        // Read as the index has it, the frame would be black, and the one two on broken.
        {"NTSC, 1,444 bytes lost inside the first RIFF chunk's tenth frame, the frame two on's header zeroed",
         ours,
         9,
         100'000,
         1'444,
         false,
         0,
         std::nullopt,
         0,
         false,
         HeaderTwoOn::kZeroed,
         {},
         38},
        // Lost from a frame's end on over the next frame's header, which leaves that frame's place
        // unreadable and the chunk behind the loss, of the frame after, inside its bytes.
        {"NTSC, 1,845 bytes from the first RIFF chunk's sixth frame over the next header", ours, 5, 119'000,
         1'845},
        {"NTSC, 1,845 bytes from the second RIFF chunk's second frame over the next header", ours, 25,
         119'008, 1'845},
        {"NTSC, 12,000 bytes from the second RIFF chunk's second frame into the next frame", ours, 25,
         110'000, 12'000},
        {"PAL, 1,845 bytes from the second RIFF chunk's seventh frame over its last frame's header", pal, 14,
         143'000, 1'845},
        {"NTSC, 1,845 bytes from the eleventh frame over the next header, indexes behind each run", behind,
         10, 119'001, 1'845},
        // The list then ends at the first RIFF chunk's idx1 inside the frame's bytes, and the walk
        // reads nothing from the shortened end of the frame before on.
        {"PAL, 48 KB from the first RIFF chunk's last frame, the size of the frame before 4 short", pal, 7,
         63'048, 49'152, false, 4},
        // An odd number of bytes lost over the first RIFF chunk's last frame header moves the second
        // RIFF chunk whole to odd places, its lists and indexes with it, and its index lacks an entry:
        // its movie list still holds each of its frames.
        {"NTSC, 2,671 bytes over the first RIFF chunk's last frame header, an entry of the last index gone",
         ours, 22, 117'735, 2'671, false, 0, 4},
        // The frame's size damaged too, so that it leads into bytes that are no chunk, at the start of
        // a movie list, where no chunk in front of it ends: the walk goes on at the frame behind the
        // loss, which stands inside the damaged frame's bytes.
        {"NTSC, the first frame's size halved, 60 KB from inside it", ours, 0, 39'150, 61'440, false, 0,
         std::nullopt, 60'000},
        {"NTSC, the second RIFF chunk's first frame's size one more, 32 KB from its middle", ours, 24, 60'000,
         32'768, false, 0, std::nullopt, 120'001},
        // The index behind the run of the damaged frame, which names the frame's place, is known by
        // its id, size, count, chunk id and entries, though it no longer says its kind and the loss
        // moved it from where the super index names it.
        {"NTSC, 24 KB from the second RIFF chunk's tenth frame over the next header, indexes behind each "
         "run, the kind of the index behind it zeroed",
         behind, 33, 104'576, 24'576, false, 0, std::nullopt, 0, true},
        // The loss moves the standard indexes behind it off the places that the super index names,
        // and random bytes take the entries of the last: the second RIFF chunk's frames are its
        // movie list's whole chunks, and the frame whose header the loss took, kept at its entry's
        // place in the index that the movie list holds, is one of them beside those.
        {"NTSC, 52 KB from the second RIFF chunk's eighth frame over the next header, indexes behind each "
         "run, the last one's entries garbled",
         behind,
         31,
         74'256,
         53'248,
         false,
         0,
         std::nullopt,
         0,
         false,
         HeaderTwoOn::kWhole,
         {{5'092'250, 47}}},
        // So do random bytes over a frame's header in front of the loss, inside the frame itself, and
        // over the entries of the index behind it: the frame keeps its place.
        {"NTSC, 1,508 bytes from inside the second RIFF chunk's sixth frame, indexes behind each run, the "
         "third frame's header and the next index's garbled",
         behind,
         29,
         28'977,
         1'508,
         false,
         0,
         std::nullopt,
         0,
         false,
         HeaderTwoOn::kWhole,
         {{3'155'410, 955}, {4'428'056, 46}}},
    };
    for (const auto& [what, subject, frame, from, bytes, isWrittenTwice, shorterBefore,
                      missingFromTheLastIndex, headerSize, isKindOfTheIndexBehindZeroed, headerTwoOn, garbled,
                      wholeFramesTold, zeroed] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        std::vector<Piece> frameChunks;
        std::ranges::copy_if(subject.pieces, std::back_inserter(frameChunks),
                             [](const Piece& piece) { return piece.id.starts_with("00d"); });
        ASSERT_LT(frame, frameChunks.size());
        Bytes file = subject.bytes;
        std::minstd_rand random(7);
        for (const auto& [place, length] : garbled) {
            ASSERT_LE(place + length, file.size());
            for (std::size_t i = 0; i < length; ++i) file[place + i] = static_cast<std::uint8_t>(random());
        }
        for (const auto& [place, length] : zeroed) {
            ASSERT_LE(place + length, file.size());
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(place), length, std::uint8_t{0});
        }
        const auto isGarbled = [&](const Piece& chunk) {
            return std::ranges::any_of(garbled, [&](const auto& stretch) {
                return stretch.first < chunk.position + 8 + chunk.size &&
                       chunk.position < stretch.first + stretch.second;
            });
        };
        if (headerSize != 0) StoreLe<std::uint32_t>(&file[frameChunks[frame].position + 4], headerSize);
        if (shorterBefore != 0) {
            const std::size_t size = frameChunks[frame - 1].position + 4;
            StoreLe<std::uint32_t>(&file[size], U32(file, size) - shorterBefore);
        }
        if (missingFromTheLastIndex) {
            const auto index = std::ranges::find_if(subject.pieces | std::views::reverse,
                                                    [](const Piece& piece) { return piece.id == "ix00"; });
            ASSERT_NE(index, (subject.pieces | std::views::reverse).end());
            const std::uint32_t count = U32(file, index->position + 12);
            const auto entry = [&](std::size_t i) {
                return file.begin() + static_cast<std::ptrdiff_t>(index->position + 32 + i * 8);
            };
            std::copy(entry(*missingFromTheLastIndex + 1), entry(count), entry(*missingFromTheLastIndex));
            std::fill(entry(count - 1), entry(count), 0);
            StoreLe<std::uint32_t>(&file[index->position + 12], count - 1);
        }
        if (isKindOfTheIndexBehindZeroed) {
            const auto index = std::ranges::find_if(subject.pieces, [&](const Piece& piece) {
                return piece.id == "ix00" && piece.position > frameChunks[frame].position;
            });
            ASSERT_NE(index, subject.pieces.end());
            StoreLe<std::uint32_t>(&file[index->position + 8], 0);
        }
        if (headerTwoOn != HeaderTwoOn::kWhole) {
            ASSERT_LT(frame + 2, frameChunks.size());
            const auto twoOn = file.begin() + static_cast<std::ptrdiff_t>(frameChunks[frame + 2].position);
            if (headerTwoOn == HeaderTwoOn::kIdChanged) *twoOn = 0xb0;
            if (headerTwoOn == HeaderTwoOn::kZeroed)
                std::fill(twoOn, twoOn + kChunkHeaderBytes + kDifBlockBytes, std::uint8_t{0});
        }
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(frameChunks[frame].position + from);
        const auto end = first + static_cast<std::ptrdiff_t>(bytes);
        if (isWrittenTwice) {
            const Bytes twice(first, end);
            file.insert(end, twice.begin(), twice.end());
        } else {
            file.erase(first, end);
        }
        const auto [wholeFrames, wholeSound] = FramesAndSoundOf(subject.bytes, "whole");
        const auto damaged = OpenDamaged(file, "lost-inside-a-frame");
        ASSERT_TRUE(damaged);
        EXPECT_EQ(damaged->engine.GetFrameCount(), std::ssize(wholeFrames));
        if (damaged->engine.GetFrameCount() != std::ssize(wholeFrames)) continue;
        EXPECT_EQ(damaged->engine.GetFramePosition(static_cast<int>(frame)), frameChunks[frame].position);
        const bool tookTheNextHeader =
            !isWrittenTwice && frameChunks[frame].position + from + bytes > frameChunks[frame + 1].position;
        if (tookTheNextHeader) {
            EXPECT_EQ(damaged->engine.GetFramePosition(static_cast<int>(frame + 1)),
                      frameChunks[frame + 1].position);
        }
        // Zeros over the header and first bytes of the frame two on leave nothing in its bytes to
        // show where it stands but the frame in front of it, which the bytes moved as far: it stands
        // there, its picture whole behind its first block, not at its entry's place.
        Bytes picture(FrameBytes(subject.standard));
        if (headerTwoOn == HeaderTwoOn::kZeroed) {
            const std::uint64_t twoOn = frameChunks[frame + 2].position;
            EXPECT_EQ(damaged->engine.GetFramePosition(static_cast<int>(frame + 2)),
                      isWrittenTwice ? twoOn + bytes : twoOn - bytes);
            EXPECT_TRUE(damaged->engine.ReadFrameDirect(static_cast<int>(frame + 2), picture));
            EXPECT_TRUE(std::ranges::equal(std::span(picture).subspan(kDifBlockBytes),
                                           std::span(wholeFrames[frame + 2]).subspan(kDifBlockBytes)));
        }
        // The frame that the bytes moved inside, and the one whose header the loss took, end in
        // bytes of other places, up to their ends: neither can be read whole, and both show black,
        // and are told so. A stretch written twice that ends in the next frame leaves the frame whole.
        const bool movedInside =
            !isWrittenTwice || from + bytes <= kChunkHeaderBytes + frameChunks[frame].size;
        std::ptrdiff_t whole = std::ssize(wholeFrames);
        for (std::size_t i = 0; i < wholeFrames.size(); ++i) {
            const bool isRead = damaged->engine.ReadFrameDirect(static_cast<int>(i), picture);
            // A frame whose first bytes random bytes or zeros took is shown, but not counted whole.
            whole -= !isRead || (isGarbled(frameChunks[i]) && !StartsAsAFrame(picture)) ||
                     (headerTwoOn == HeaderTwoOn::kZeroed && i == frame + 2);
            if ((i == frame && movedInside) || (tookTheNextHeader && i == frame + 1)) {
                EXPECT_FALSE(isRead) << "frame " << i;
                continue;
            }
            if ((shorterBefore != 0 && i + 1 == frame) ||
                (headerTwoOn == HeaderTwoOn::kZeroed && i == frame + 2) || isGarbled(frameChunks[i]))
                continue;
            EXPECT_TRUE(isRead && picture == wholeFrames[i]) << "frame " << i;
        }
        EXPECT_THAT(
            damaged->ui.Messages(),
            testing::Contains(testing::HasSubstr(Format(" %zd whole frames were found in it.", whole))));
        EXPECT_TRUE(SoundOf(damaged->engine) == wholeSound);
        if (wholeFramesTold) {
            EXPECT_THAT(
                damaged->ui.Messages(),
                testing::Contains(testing::HasSubstr(Format(
                    "The file's index is damaged. %d whole frames were found in it.", *wholeFramesTold))));
        }
        EXPECT_THAT(Judge(subject, file, "lost-inside-a-frame-judged"), testing::IsEmpty());
        // Where the stretch ended inside the next frame, the frames behind stand where the copy
        // pushed them: a reading of each at the place that its entry names, as in the whole file, is
        // one of frames off their chunks. The file holds that frame once, so a reading of both the
        // broken frame at its entry's place and the whole one where the copy pushed it, as a reader
        // that knows no copy gives them, shows it twice, the second time from the copy: a byte of the
        // copy changed hides the copy from the reader, and the frames stay where they stand. Where the
        // pushed frame is the last of its RIFF chunk, or the first of the next, whose header the
        // stretch held, the frames behind are the next RIFF chunk's, whose indexes the push moved
        // whole and which are read by their moved bases: read at the whole file's places, every
        // picture is the file's own, and only the reading of both frames shows the copy.
        const std::size_t stretchEnd = frameChunks[frame].position + from + bytes;
        if (isWrittenTwice && stretchEnd > frameChunks[frame + 1].position) {
            Bytes copyUnknown = file;
            copyUnknown[stretchEnd + 16] ^= 0xff;
            const std::vector<std::uint64_t> both = PlacesReadOf(copyUnknown, "pushed-both");
            ASSERT_EQ(both.size(), wholeFrames.size() + 1);
            EXPECT_EQ(both[frame + 1], frameChunks[frame + 1].position);
            EXPECT_EQ(both[frame + 2], frameChunks[frame + 1].position + bytes);
            const PlainAvi plain = ReadPlainly(file, subject.kind);
            ExpectWrongReadingsFail(subject, file, plain,
                                    {{"the broken frame and the whole one", copyUnknown, "(m)"}},
                                    "pushed-wrong");
            const bool endsItsRiff = std::ranges::any_of(subject.pieces, [&](const Piece& piece) {
                return piece.id == "RIFF" && piece.position > frameChunks[frame].position &&
                       (frame + 2 == frameChunks.size() || piece.position < frameChunks[frame + 2].position);
            });
            if (!endsItsRiff) {
                ExpectWrongReadingsFail(subject, file, plain,
                                        {{"the frames where their entries name them", subject.bytes, "(m)"}},
                                        "pushed-wrong");
            }
        }
        if (garbled.empty()) continue;
        // The frame kept beside the whole chunks counts only as far as the super index gives the
        // RIFF chunk's indexes frames: with one fewer for its last index, the reading above adds one;
        // a 41st frame is one more than it gives in any case.
        Bytes fewerListed = file;
        const std::uint64_t superIndex = FindCode(fewerListed, "indx");
        const std::uint64_t lastListed = superIndex + 32 + 16 * (U32(fewerListed, superIndex + 12) - 1) + 12;
        StoreLe<std::uint32_t>(&fewerListed[lastListed], U32(fewerListed, lastListed) - 1);
        WriteAvi("ours-41.avi", MakeFrames({.frames = 41, .sound = kStereoSound}), {.riffLimit = 3'000'000});
        const Bytes more = ReadBytes(EachIndexBehindItsRun(m_folder / "ours-41.avi"));
        ExpectWrongReadingsFail(subject, fewerListed, ReadPlainly(fewerListed, subject.kind),
                                {{"the kept frame beyond the frames listed", file, "(b)"}}, "kept-wrong");
        ExpectWrongReadingsFail(subject, file, ReadPlainly(file, subject.kind),
                                {{"a 41st frame", more, "(b)"}}, "kept-more");
    }
    UseStandard(Standard::Ntsc);
}

// Bytes lost from inside a sound chunk that a frame follows pull that frame into the bytes that the
// sound chunk's size still claims, which then leads into the frame's picture. Where no index names
// the frame's place, as where the loss moved the RIFF chunk's standard index away from where the
// super index says, the walk of the movie list goes on at the frame inside those bytes, not at the
// next one behind them: every frame is read, each the whole file's.
TEST_F(DamageCampaign, BytesLostInsideASoundChunkLeaveTheFrameBehindItToTheWalk) {
    const Subject ours = DescribeOurCaptureInTwoRiffs();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const struct {
        const char* what;
        const Subject& subject;
        /// From the chunk's header.
        std::size_t from;
        std::size_t bytes;
    } cases[] = {
        {"NTSC, 36 KB from the second RIFF chunk's sound chunk", ours, 30'224, 36'864},
        {"PAL, 20 KB from the last RIFF chunk's sound chunk", pal, 4'096, 20'480},
    };
    for (const auto& [what, subject, from, bytes] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        // The last sound chunk that a frame follows.
        const auto sound = std::ranges::find_if(
            std::views::iota(std::size_t{1}, subject.pieces.size()) | std::views::reverse,
            [&](std::size_t i) {
                return subject.pieces[i - 1].id == "01wb" && subject.pieces[i].id == "00db";
            });
        ASSERT_NE(sound, std::ranges::end(std::views::iota(std::size_t{1}, subject.pieces.size()) |
                                          std::views::reverse));
        const Piece& chunk = subject.pieces[*sound - 1];
        ASSERT_LT(from + bytes, chunk.size);
        Bytes file = subject.bytes;
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(chunk.position + from);
        file.erase(first, first + static_cast<std::ptrdiff_t>(bytes));
        const Frames wholeFrames = FramesAndSoundOf(subject.bytes, "whole").first;
        const Frames read = FramesAndSoundOf(file, "lost-inside-a-sound-chunk").first;
        EXPECT_EQ(read.size(), wholeFrames.size());
        if (read.size() != wholeFrames.size()) continue;
        for (std::size_t i = 0; i < read.size(); ++i) EXPECT_TRUE(read[i] == wholeFrames[i]) << "frame " << i;
        EXPECT_THAT(Judge(subject, file, "lost-inside-a-sound-chunk-judged"), testing::IsEmpty());
    }
    UseStandard(Standard::Ntsc);
}

// A copy of a frame chunk put into the third RIFF chunk's movie list, no size grown, moves every later
// RIFF chunk; with the fourth one's id damaged, the third movie list runs over its header, and its
// standard index keeps the base of its old place: each entry names the chunk in front of its own.
// Its frames are read where its RIFF chunk moved them, each once and in its place.
TEST_F(DamageCampaign, AStandardIndexMovedWithItsRiffChunkWhoseIdIsDamagedNamesItsOwnFrames) {
    const Subject subject = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours.avi"), Standard::Pal);
    UseStandard(Standard::Pal);
    std::vector<Piece> riffs;
    std::ranges::copy_if(subject.pieces, std::back_inserter(riffs),
                         [](const Piece& piece) { return piece.id == "RIFF"; });
    ASSERT_EQ(riffs.size(), 5u);
    std::vector<Piece> thirdsFrames;
    std::ranges::copy_if(subject.pieces, std::back_inserter(thirdsFrames), [&](const Piece& piece) {
        return piece.id == "00db" && riffs[2].position < piece.position && piece.position < riffs[3].position;
    });
    ASSERT_GE(thirdsFrames.size(), 4u);
    Bytes file = subject.bytes;
    const auto copied = file.begin() + static_cast<std::ptrdiff_t>(thirdsFrames[0].position);
    const Bytes copy(
        copied, copied + static_cast<std::ptrdiff_t>(thirdsFrames[1].position - thirdsFrames[0].position));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(thirdsFrames[3].position), copy.begin(),
                copy.end());
    file[riffs[3].position + copy.size() + 3] = 'D';
    EXPECT_THAT(Judge(subject, file, "riff-moved"), testing::IsEmpty());
    UseStandard(Standard::Ntsc);
}

// Our PAL capture keeps the sound of each RIFF chunk in one chunk. Bytes lost or written twice in
// front of the last RIFF chunk move its sound chunk to an odd place, where no entry names it: the
// stream's sound is whole only up to there, and a reader that finds the moved chunk plays it too.
// Lost from the standard index in front of it, they leave the sound's standard index over the
// index's last entries, one of which names the sound chunk of that RIFF chunk by its place and size:
// that chunk of the sound's id, of no frame's size, is no frame, and the frames get none more.
TEST_F(DamageCampaign, ASoundChunkMovedToAnOddPlaceIsOneThatNoEntryNames) {
    const Subject subject = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours.avi"), Standard::Pal);
    UseStandard(Standard::Pal);
    const auto lastRiff = std::ranges::find(subject.pieces | std::views::reverse, "RIFF", &Piece::id);
    ASSERT_NE(lastRiff, std::ranges::rend(subject.pieces));
    const std::uint64_t riff = lastRiff->position;
    const struct {
        const char* what;
        std::uint64_t from;
        std::uint64_t bytes;
        bool isLost;
    } cases[] = {
        {"19 bytes in front of the RIFF chunk written twice", riff - 19, 19, false},
        {"a byte of the RIFF chunk's frames lost", riff + 1000, 1, true},
        {"1515 bytes of the RIFF chunk's frames lost", riff + 2000, 1515, true},
        {"40 bytes of the standard index in front of the RIFF chunk lost", riff - 82, 40, true},
    };
    for (const auto& [what, from, bytes, isLost] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = first + static_cast<std::ptrdiff_t>(bytes);
        if (isLost) {
            file.erase(first, end);
        } else {
            const Bytes twice(first, end);
            file.insert(end, twice.begin(), twice.end());
        }
        EXPECT_FALSE(StreamSoundOf(ReadPlainly(file, subject.kind), file).isWhole);
        EXPECT_THAT(Judge(subject, file, "ours-pal-moved"), testing::IsEmpty());
    }
}

// The headers hold chunks of no stream's id, such as the main header, and the filler that keeps room
// for the sound's super index gives the sound's id with a size of 0: neither is a chunk of the movie
// lists that no entry names, so the sound of each whole file is all of its stream's, and judged so.
TEST_F(DamageCampaign, TheSoundOfAWholeFileIsAllOfItsStream) {
    for (const Subject& subject : Subjects()) {
        SCOPED_TRACE(subject.name);
        const PlainAvi plain = ReadPlainly(subject.bytes, subject.kind);
        EXPECT_THAT(plain.damagedChunks, testing::IsEmpty());
        EXPECT_EQ(plain.UnnamedSoundChunks(), 0u);
        const PlainSound sound = StreamSoundOf(plain, subject.bytes);
        EXPECT_TRUE(sound.isWhole);
        std::size_t samples = 0;
        for (const PlainEntry& entry : plain.soundEntries) samples += entry.size / 2;
        EXPECT_EQ(sound.samples.size(), samples);
        EXPECT_GT(samples, 0u);
    }
}

// A copy of frame 12 put in where the second RIFF chunk's first sound chunk stood moves every chunk
// behind it, so the sound's standard index names the copy's place, and the super index names no
// frame index of that chunk any more: its frames are the movie list's. The copy is none of them,
// though an index of another stream names it, whether the lists grew to hold it or the movie
// list's size ends inside it.
TEST_F(DamageCampaign, ACopyOfAFrameAtASoundChunksPlaceIsNoFrame) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> sounds = ChunksOf(subject, "01wb");
    ASSERT_EQ(frames.size(), 40u);
    std::vector<Piece> movies;
    std::ranges::copy_if(subject.pieces, std::back_inserter(movies),
                         [](const Piece& piece) { return piece.type == "movi"; });
    const std::vector<Piece> riffs = ChunksOf(subject, "RIFF");
    ASSERT_EQ(movies.size(), 2u);
    ASSERT_FALSE(sounds.empty());
    const Piece& sound = sounds.front();
    ASSERT_GT(sound.position, movies[1].position);
    for (const bool isTheListShort : {false, true}) {
        SCOPED_TRACE(isTheListShort ? "the movie list's size ends inside the copy" : "the lists grown");
        Bytes file = subject.bytes;
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[12].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[12].end()));
        InsertIntoTheMovieList(file, sound.position, copy, movies[1], riffs[1]);
        if (isTheListShort) {
            StoreLe<std::uint32_t>(
                &file[movies[1].position + 4],
                static_cast<std::uint32_t>(sound.position + 5000 - movies[1].position - 8));
        }
        EXPECT_THAT(Judge(subject, file, "copy-at-a-sound-chunk"), testing::IsEmpty());

        EXPECT_THAT(PlacesReadOf(file, "copy-at-a-sound-chunk"),
                    testing::ElementsAreArray(PlacesWithBytesPutIn(frames, sound.position, copy.size())));
    }
}

// A copy of the second RIFF chunk's fifth frame put in at its fourth's place, the lists not grown,
// pushes every chunk behind it, the RIFF chunk's frame index among them, which then stands behind
// the place that the super index names: its entries, as they stand, name the copy and then each the
// frame in front of its own. Zeros that took the end of the fourth frame and the fifth's header
// and first bytes leave no whole chunk that holds the copy's bytes, but the fifth still holds the
// half of them behind the zeros. The copy holds no frame: each entry from its place on names the
// frame that the copy pushed, the fifth kept where its header was, and the file's 40 frames are
// read once each, every one with its sound. Read as they stand, the entries would show the fifth
// frame twice, around the fourth, and the frames behind a frame late; a copy whose bytes are
// changed in both halves is a frame of its own, which the entries name and which is read.
TEST_F(DamageCampaign, ACopyOfAFrameWhoseOriginalZerosTookIsSetAsideWhereItPushedTheIndex) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    ASSERT_EQ(frames.size(), 40u);
    const Piece& fourth = frames[27];
    const Piece& fifth = frames[28];
    Bytes file = subject.bytes;
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(fourth.end() - 888),
              file.begin() + static_cast<std::ptrdiff_t>(fifth.position + 2010), std::uint8_t{0});
    const Bytes copy(subject.bytes.begin() + static_cast<std::ptrdiff_t>(fifth.position),
                     subject.bytes.begin() + static_cast<std::ptrdiff_t>(fifth.end()));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(fourth.position), copy.begin(), copy.end());
    EXPECT_THAT(Judge(subject, file, "copy-of-a-zeroed-frame"), testing::IsEmpty());
    EXPECT_THAT(PlacesReadOf(file, "copy-of-a-zeroed-frame"),
                testing::ElementsAreArray(PlacesWithBytesPutIn(frames, fourth.position - 1, copy.size())));

    Bytes copyUnknown = file;
    copyUnknown[fourth.position + 16] ^= 0xff;
    copyUnknown[fourth.position + copy.size() - 16] ^= 0xff;
    ExpectWrongReadingsFail(subject, file, ReadPlainly(file, subject.kind),
                            {{"the copy read beside the frames that it pushed", copyUnknown, "(b)"}},
                            "copy-read");
    ExpectWrongReadingsFail(subject, copyUnknown, ReadPlainly(copyUnknown, subject.kind),
                            {{"a frame of its own set aside", file, "(g)"}}, "copy-set-aside");
}

// A copy of a frame put in in front of a later RIFF chunk moves that whole chunk, its frame index
// with it, from the places that the super index and the index's base give: each entry names a place
// that far in front of its chunk. Where the frames lie side by side, that is still the start of the
// frame in front; but the first entry, swapped with a later one, keeps the place of the RIFF chunk's
// first frame, which now lies inside another chunk: a frame of the RIFF chunk in front, or the copy
// where it went in between the two. Every entry of the index is read at the chunk that the move took
// it to: none from bytes off a whole frame's edges, and none at the frame in front, which would show
// that frame twice and lose the index's last; whether the lists grew to hold the copy or not.
TEST_F(DamageCampaign, AnEntrySwappedInAStandardIndexMovedWithItsRiffChunkIsReadWhereTheMoveLeads) {
    struct Case {
        const char* what;
        bool isPal;
        /// Of the frame indexes, in the file's order.
        std::size_t index;
        std::size_t swappedWith;
        std::size_t copied;
        /// The frame in front of which the copy goes, or in front of whose RIFF chunk.
        std::size_t inFrontOf;
        bool inFrontOfItsRiffChunk;
        bool growsTheLists;
    };
    const Case cases[] = {
        {"NTSC, the copy in the first movie list, the lists as they were", false, 1, 9, 16, 15, false, false},
        {"PAL, the copy in the third movie list, the lists grown", true, 3, 3, 8, 19, false, true},
        {"PAL, the copy between the first two RIFF chunks", true, 1, 3, 2, 8, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        UseStandard(row.isPal ? Standard::Pal : Standard::Ntsc);
        const Subject subject =
            row.isPal ? Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal)
                      : DescribeOurCaptureInTwoRiffs();
        const std::vector<Piece> frames = ChunksOf(subject, "00db");
        const std::vector<Piece> indexes = FrameIndexesOf(subject);
        ASSERT_LT(row.index, indexes.size());
        std::size_t first = 0;
        for (std::size_t i = 0; i < row.index; ++i) first += U32(subject.bytes, indexes[i].position + 12);
        ASSERT_LT(first + row.swappedWith, frames.size());
        const std::uint64_t frame = frames[row.inFrontOf].position;
        const auto holds = [&](const Piece& piece) { return piece.position < frame && frame < piece.end(); };
        const auto movie = std::ranges::find_if(
            subject.pieces, [&](const Piece& piece) { return piece.type == "movi" && holds(piece); });
        const auto riff = std::ranges::find_if(
            subject.pieces, [&](const Piece& piece) { return piece.id == "RIFF" && holds(piece); });
        ASSERT_NE(movie, subject.pieces.end());
        ASSERT_NE(riff, subject.pieces.end());
        const std::uint64_t place = row.inFrontOfItsRiffChunk ? riff->position : frame;
        ASSERT_LT(frames[row.copied].end(), frames[first].position);
        ASSERT_LE(place, frames[first].position);
        Bytes file = subject.bytes;
        const auto entries = file.begin() + static_cast<std::ptrdiff_t>(indexes[row.index].position + 32);
        std::swap_ranges(entries, entries + 8, entries + static_cast<std::ptrdiff_t>(8 * row.swappedWith));
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[row.copied].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[row.copied].end()));
        if (row.growsTheLists) {
            InsertIntoTheMovieList(file, place, copy, *movie, *riff);
        } else {
            file.insert(file.begin() + static_cast<std::ptrdiff_t>(place), copy.begin(), copy.end());
        }
        EXPECT_THAT(Judge(subject, file, "ours-swapped-moved"), testing::IsEmpty());

        const fs::path damaged = m_folder / "ours-swapped-moved.avi";
        WriteBytes(damaged, file);
        const std::vector<std::uint64_t> read = ReadFramesOf(damaged).places;
        const std::size_t count = U32(subject.bytes, indexes[row.index].position + 12);
        ASSERT_GE(read.size(), first + count);
        // Every entry of the index is read by its moved base, the two swapped ones as they stand.
        std::vector<std::uint64_t> moved;
        for (std::size_t i = 0; i < count; ++i) moved.push_back(frames[first + i].position + copy.size());
        std::swap(moved[0], moved[row.swappedWith]);
        const std::vector<std::uint64_t> slots(read.begin() + static_cast<std::ptrdiff_t>(first),
                                               read.begin() + static_cast<std::ptrdiff_t>(first + count));
        EXPECT_THAT(slots, testing::ElementsAreArray(moved));

        // The judge reads the moved index by the moved base too. A reading of each entry at its stale
        // place where that starts a chunk, the frame in front, and moved where it names none, fails
        // it: the index at the place that the super index names in a copy of the file gives it.
        std::vector<std::uint64_t> chunks = PlacesWithBytesPutIn(frames, place, copy.size());
        chunks.push_back(place);
        std::vector<std::uint64_t> stale;
        for (std::size_t i = 0; i < count; ++i) stale.push_back(frames[first + i].position);
        std::swap(stale[0], stale[row.swappedWith]);
        Bytes wrong = file;
        const std::uint64_t index = indexes[row.index].position + copy.size();
        const std::uint64_t superIndex = FindCode(wrong, "indx");
        StoreLe<std::uint64_t>(&wrong[superIndex + 32 + 16 * row.index], index);
        const std::uint64_t base = LoadLe<std::uint64_t>(&wrong[index + 20]);
        std::vector<std::uint64_t> staleWhereAChunkStarts;
        for (std::size_t i = 0; i < count; ++i) {
            const bool startsAChunk = std::ranges::count(chunks, stale[i]) > 0;
            staleWhereAChunkStarts.push_back(startsAChunk ? stale[i] : moved[i]);
            StoreLe<std::uint32_t>(&wrong[index + 32 + 8 * i],
                                   static_cast<std::uint32_t>(staleWhereAChunkStarts.back() + 8 - base));
        }
        const std::vector<std::uint64_t> wrongRead = PlacesReadOf(wrong, "ours-swapped-stale");
        ASSERT_GE(wrongRead.size(), first + count);
        ASSERT_THAT(std::vector(wrongRead.begin() + static_cast<std::ptrdiff_t>(first),
                                wrongRead.begin() + static_cast<std::ptrdiff_t>(first + count)),
                    testing::ElementsAreArray(staleWhereAChunkStarts));
        // Both are held to the reading that sets the copy aside, which the reader takes.
        const PlainAvi setAside =
            ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::Lost, CopyWrittenIn::SetAside);
        const auto right = OpenDamaged(file, "ours-swapped-moved");
        ASSERT_TRUE(right);
        EXPECT_THAT(FaultsAgainst(subject, file, right->engine, setAside, SoundOf(right->engine), {}, false),
                    testing::IsEmpty());
        ExpectWrongReadingsFail(subject, file, setAside,
                                {{"the stale places that start chunks", wrong, "(g)"}}, "ours-swapped-stale");
    }
    UseStandard(Standard::Ntsc);
}

// The same move, where zeros over the high bytes of an entry's offset left it naming its base, the
// RIFF chunk's start before the move, where the copy now stands outside every movie list. Moved, that
// entry names the RIFF chunk's own header, which no writer's entry names: it tells nothing of the
// move, which the other entries show, and is mended to its own frame, which inside the index the
// entry behind still names as it stands, no moved entry naming it. Where the zeros began over the
// size of the entry in front, that entry, zero-sized, is no writer's dropped frame: it names its own
// whole frame moved, which no other entry names; where they began over the high bytes of its offset,
// moved it names no chunk, and it and the damaged entry take the two frames between their neighbours
// in order, as they do with the entry in front of them, its place and size random, among the
// entries that lost their places. Every frame of the file is read once at its place, the copy never,
// in a RIFF chunk of one index or of three, the judge reading each of them by the moved base; a
// reading that moves only the entries whose places name no chunk, the index's first frame shown
// twice and the copy given for the damaged entry, fails.
TEST_F(DamageCampaign, AnEntryLeftNamingItsBaseInAStandardIndexMovedWithItsRiffChunkTellsNothingOfTheMove) {
    enum class File { TwoRiffs, Behind, Pal };
    struct Case {
        const char* what;
        File file;
        /// Of the frame indexes, in the file's order: the first of a later RIFF chunk.
        std::size_t index;
        std::size_t damaged;
        /// Of that index's frames, counted back from its first where negative: a frame of the RIFF
        /// chunk in front.
        std::ptrdiff_t copied;
        /// Whether the zeros began in front of the damaged entry's offset, over the size of the entry
        /// in front: that entry, zero-sized, names its own whole frame moved, which no entry names.
        bool takesTheSizeInFront = false;
        /// Whether they began further in front still, over the high bytes of that entry's offset:
        /// its moved place then names no chunk, and it and the damaged entry take the two frames
        /// between their neighbours in order.
        bool takesThePlaceInFront = false;
        /// Whether random bytes took the entry in front of those two as well, and the size of the one
        /// in front of that: three entries lost their places, and take the three frames between the
        /// entries that still name their whole frames in order.
        bool scramblesTheEntriesInFront = false;
    };
    const Case cases[] = {
        {"NTSC, the index's last entry, a copy of its RIFF chunk's second frame", File::TwoRiffs, 1, 5, 1},
        {"NTSC, the first of three indexes in the RIFF chunk, a sound chunk among their frames", File::Behind,
         2, 5, 1},
        {"PAL, the index's last entry, a copy of its RIFF chunk's second frame", File::Pal, 1, 7, 1},
        {"PAL, an entry inside the index, a copy of a frame of the RIFF chunk in front", File::Pal, 1, 2, -5},
        {"PAL, an entry inside the index and the size of the one in front, a copy of a frame of the RIFF "
         "chunk in front",
         File::Pal, 1, 3, -1, true},
        {"NTSC, an entry inside the index, the size and the offset's high bytes of the one in front, a "
         "copy of a frame of the RIFF chunk in front",
         File::TwoRiffs, 1, 3, -1, true, true},
        {"PAL, an entry inside the index, the size and the offset's high bytes of the one in front, a copy "
         "of a frame of the RIFF chunk in front",
         File::Pal, 1, 4, -1, true, true},
        {"NTSC, as the row before, and random bytes over the entry in front of those and the size of the "
         "one in front of that",
         File::TwoRiffs, 1, 4, -1, true, true, true},
        {"PAL, as the row before, and random bytes over the entry in front of those and the size of the one "
         "in front of that",
         File::Pal, 1, 4, 1, true, true, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const bool isPal = row.file == File::Pal;
        UseStandard(isPal ? Standard::Pal : Standard::Ntsc);
        const Subject subject =
            isPal ? Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal)
            : row.file == File::Behind ? DescribeOursBehind()
                                       : DescribeOurCaptureInTwoRiffs();
        const std::vector<Piece> frames = ChunksOf(subject, "00db");
        const std::vector<Piece> indexes = FrameIndexesOf(subject);
        ASSERT_LT(row.index, indexes.size());
        std::size_t first = 0;
        for (std::size_t i = 0; i < row.index; ++i) first += U32(subject.bytes, indexes[i].position + 12);
        const std::size_t count = U32(subject.bytes, indexes[row.index].position + 12);
        ASSERT_LT(row.damaged, count);
        const auto riff = std::ranges::find_if(subject.pieces, [&](const Piece& piece) {
            return piece.id == "RIFF" && piece.position < frames[first].position &&
                   frames[first].position < piece.end();
        });
        ASSERT_NE(riff, subject.pieces.end());
        const std::uint64_t base = LoadLe<std::uint64_t>(&subject.bytes[indexes[row.index].position + 20]);
        ASSERT_EQ(base, riff->position);
        Bytes file = subject.bytes;
        StoreLe<std::uint32_t>(&file[indexes[row.index].position + 32 + 8 * row.damaged],
                               row.takesTheSizeInFront ? 0 : 8);
        if (row.takesTheSizeInFront)
            StoreLe<std::uint32_t>(&file[indexes[row.index].position + 32 + 8 * row.damaged - 4], 0);
        if (row.takesThePlaceInFront)
            std::fill_n(&file[indexes[row.index].position + 32 + 8 * row.damaged - 7], 3, std::uint8_t{0});
        if (row.scramblesTheEntriesInFront) {
            const std::size_t entries = indexes[row.index].position + 32 + 8 * (row.damaged - 2);
            StoreLe<std::uint32_t>(&file[entries], 0x9260'5aee);
            StoreLe<std::uint32_t>(&file[entries + 4], 0x2d54'7778);
            StoreLe<std::uint32_t>(&file[entries - 4], 0x78f0'580c);
        }
        const std::size_t copied = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(first) + row.copied);
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[copied].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[copied].end()));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(riff->position), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file, "ours-base-moved"), testing::IsEmpty());

        const std::vector<std::uint64_t> places = PlacesWithBytesPutIn(frames, riff->position, copy.size());
        EXPECT_THAT(PlacesReadOf(file, "ours-base-moved"), testing::ElementsAreArray(places));

        // A reading that moves only the entries whose places now name no chunk, as where the damaged
        // entry counts among those that show the move, gives the index's first frame twice, every
        // frame behind a slot late and the damaged entry the copy: the index at the place that the
        // super index names in a copy of the file gives it, counting from the moved base.
        Bytes wrong = file;
        const std::uint64_t index = indexes[row.index].position + copy.size();
        StoreLe<std::uint64_t>(&wrong[FindCode(wrong, "indx") + 32 + 16 * row.index], index);
        const std::uint64_t movedBase = base + copy.size();
        StoreLe<std::uint64_t>(&wrong[index + 20], movedBase);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t place =
                i == row.damaged ? riff->position : places[first + (i == 0 ? 0 : i - 1)];
            StoreLe<std::uint32_t>(&wrong[index + 32 + 8 * i],
                                   static_cast<std::uint32_t>(place + 8 - movedBase));
        }
        const PlainAvi setAside =
            ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::Lost, CopyWrittenIn::SetAside);
        ExpectWrongReadingsFail(subject, file, setAside, {{"the index as it stands", wrong, "("}},
                                "ours-base-stale");
        if (!row.takesThePlaceInFront) continue;
        // Where the zero-sized entry is read as a writer's dropped frame, the frame in front shown
        // again, and the damaged entry behind it names nothing, that entry, mended to the first frame
        // between its neighbours, takes the zero-sized entry's frame, and its own is lost.
        Bytes dropped = wrong;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t zeroSized = row.damaged - 1;
            const std::uint64_t place = i == row.damaged ? riff->position
                                        : i == zeroSized ? places[first + i - 1]
                                                         : places[first + i];
            StoreLe<std::uint32_t>(&dropped[index + 32 + 8 * i],
                                   static_cast<std::uint32_t>(place + 8 - movedBase));
            StoreLe<std::uint32_t>(
                &dropped[index + 36 + 8 * i],
                i == zeroSized ? 0 : U32(subject.bytes, indexes[row.index].position + 36 + 8 * i));
        }
        ExpectWrongReadingsFail(subject, file, setAside,
                                {{"the zero-sized entry as a dropped frame", dropped, "("}},
                                "ours-base-dropped");
    }
    UseStandard(Standard::Ntsc);
}

// Bytes written in front of a later RIFF chunk of three frame indexes move all three, and each counts
// from the base that its writer gave. The first, two of whose entries were swapped, shows the move;
// the two behind it, whose entries stand in order, name the frame in front of their own as they
// stand, or bytes inside a sound chunk: they are read by the moved base too, so that every frame is
// read once, at its place, the RIFF chunk's last among them. So are they where the second one's first
// entry was made zero-sized: moved, that entry's place is the frame that the next entry's stale place
// still names, which so tells nothing against the move; the entry is a dropped frame, the one in
// front shown again, and every frame behind it stays with its sound. So are they where an entry of the
// last one was copied over the next: moved, the copy names the frame in front again, and the frame it
// hid, which the stale place of the entry behind still names, is the copy's own, read in its place.
TEST_F(DamageCampaign, TheIndexesBehindOneReadByTheMovedBaseInItsRiffChunkAreReadByItToo) {
    struct Case {
        const char* what;
        /// Of the frame indexes, in the file's order: the index whose frame was copied.
        std::size_t copiedIndex;
        std::size_t copiedEntry;
        /// The index whose first entry was made zero-sized, if any.
        std::optional<std::size_t> zeroSized = std::nullopt;
        /// The index and its entry that was copied over the next, if any.
        std::optional<std::pair<std::size_t, std::size_t>> copiedOverTheNext = std::nullopt;
    };
    const Case cases[] = {
        {"a copy of a frame of the RIFF chunk's last index", 4, 3},
        {"a copy of the RIFF chunk's second frame", 2, 1},
        {"a copy of the RIFF chunk's second frame, the next index's first entry zero-sized", 2, 1, 3},
        {"a copy of the RIFF chunk's second frame, the last index's second entry copied over the next", 2, 1,
         std::nullopt, std::pair(4, 1)},
    };
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> indexes = FrameIndexesOf(subject);
    ASSERT_EQ(indexes.size(), 5u);
    std::vector<std::size_t> firsts;
    std::size_t first = 0;
    for (const Piece& index : indexes) {
        firsts.push_back(first);
        first += U32(subject.bytes, index.position + 12);
    }
    ASSERT_EQ(first, frames.size());
    ASSERT_GE(U32(subject.bytes, indexes[2].position + 12), 6u);
    const auto riff = std::ranges::find_if(subject.pieces, [&](const Piece& piece) {
        return piece.id == "RIFF" && piece.position < frames[firsts[2]].position &&
               frames[firsts[2]].position < piece.end();
    });
    ASSERT_NE(riff, subject.pieces.end());
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        Bytes file = subject.bytes;
        const auto entries = file.begin() + static_cast<std::ptrdiff_t>(indexes[2].position + 32);
        std::swap_ranges(entries + 8 * 3, entries + 8 * 4, entries + 8 * 5);
        if (row.zeroSized) StoreLe<std::uint32_t>(&file[indexes[*row.zeroSized].position + 36], 0);
        if (row.copiedOverTheNext) {
            const auto [index, entry] = *row.copiedOverTheNext;
            const auto from =
                file.begin() + static_cast<std::ptrdiff_t>(indexes[index].position + 32 + 8 * entry);
            std::copy(from, from + 8, from + 8);
        }
        const Piece& copied = frames[firsts[row.copiedIndex] + row.copiedEntry];
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(copied.position),
                         file.begin() + static_cast<std::ptrdiff_t>(copied.end()));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(riff->position), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file, "ours-behind-moved"), testing::IsEmpty());

        std::vector<std::uint64_t> places = PlacesWithBytesPutIn(frames, riff->position, copy.size());
        std::swap(places[firsts[2] + 3], places[firsts[2] + 5]);
        if (row.zeroSized) places[firsts[*row.zeroSized]] = places[firsts[*row.zeroSized] - 1];
        EXPECT_THAT(PlacesReadOf(file, "ours-behind-moved"), testing::ElementsAreArray(places));
    }
}

// The same move, where the index's first entry was copied over the second: read by the moved base,
// the index names the first frame twice and the second none, while the third entry's stale place,
// the start of the frame in front, is still that second frame. The index is then read as it
// stands, with only the entries that name nothing moved, and the second frame is kept.
TEST_F(DamageCampaign, AnEntryCopiedOverTheNextInAStandardIndexMovedWithItsRiffChunkKeepsTheFrameItHid) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> indexes = FrameIndexesOf(subject);
    ASSERT_EQ(indexes.size(), 2u);
    const std::size_t first = U32(subject.bytes, indexes[0].position + 12);
    ASSERT_LT(first + 2, frames.size());
    ASSERT_EQ(frames[first + 1].end(), frames[first + 2].position);
    Bytes file = subject.bytes;
    const auto entries = file.begin() + static_cast<std::ptrdiff_t>(indexes[1].position + 32);
    std::copy(entries, entries + 8, entries + 8);
    const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[16].position),
                     file.begin() + static_cast<std::ptrdiff_t>(frames[16].end()));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(frames[15].position), copy.begin(), copy.end());
    EXPECT_THAT(Judge(subject, file, "ours-copied-moved"), testing::IsEmpty());

    const fs::path damaged = m_folder / "ours-copied-moved.avi";
    WriteBytes(damaged, file);
    EXPECT_THAT(ReadFramesOf(damaged).places, testing::Contains(frames[first + 1].position + copy.size()));
}

// A copy of a later frame inserted in front of an earlier one, between that frame and the chunk
// before it, moves every chunk behind it from where the standard indexes name it, the copied frame
// too. The copy is the earlier of the two alike and no entry names it: it shows no moment of its
// own, and a reader gives the file's own frames, each with its sound.
TEST_F(DamageCampaign, ACopyInsertedInFrontOfItsOriginalIsNoFrame) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    ASSERT_GT(frames.size(), 16u);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
    ASSERT_NE(movie, subject.pieces.end());
    for (const auto& [copied, inFrontOf] : {std::pair<std::size_t, std::size_t>{16, 8}, {20, 16}}) {
        SCOPED_TRACE(Format("a copy of frame %zu in front of frame %zu", copied, inFrontOf));
        const std::uint64_t place = frames[inFrontOf - 1].end();
        ASSERT_LT(place, frames[inFrontOf].position);
        Bytes file = subject.bytes;
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[copied].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[copied].end()));
        InsertIntoTheMovieList(file, place, copy, *movie, *riff);
        EXPECT_THAT(Judge(subject, file, "copy-in-front"), testing::IsEmpty());

        const fs::path damaged = m_folder / "copy-in-front.avi";
        WriteBytes(damaged, file);
        EXPECT_THAT(ReadFramesOf(damaged).places,
                    testing::ElementsAreArray(PlacesWithBytesPutIn(frames, place, copy.size())));
    }
}

// Zeros over the entries of the second RIFF chunk's frame index leave a run of zero-sized entries
// that stood for every frame of that chunk's movie list, and a copy of one of those frames, put in
// at a frame's place in a later RIFF chunk, is named by that chunk's index. The run's frame is no
// copy though the later one's entry names it: the run stood for it, and each of its frames is read
// once, in its order.
TEST_F(DamageCampaign, AFrameThatZeroedStandardIndexEntriesStoodForIsNoCopyOfALaterNamedFrame) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> riffs = ChunksOf(subject, "RIFF");
    std::vector<Piece> movies;
    std::ranges::copy_if(subject.pieces, std::back_inserter(movies),
                         [](const Piece& piece) { return piece.type == "movi"; });
    ASSERT_GE(movies.size(), 3u);
    const std::size_t index = FindCode(subject.bytes, "ix00", movies[1].position);
    ASSERT_LT(index, movies[2].position);
    const std::uint32_t count = U32(subject.bytes, index + 12);
    std::vector<std::size_t> run;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].position > movies[1].position && frames[i].position < index) run.push_back(i);
    }
    ASSERT_EQ(run.size(), count);
    const std::size_t copied = run[run.size() / 2];
    const auto place = std::ranges::find_if(
        frames, [&](const Piece& frame) { return frame.position > movies[2].position + frames[0].size * 3; });
    ASSERT_NE(place, frames.end());

    Bytes file = subject.bytes;
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(index + 32), 8 * count, std::uint8_t{0});
    const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[copied].position),
                     file.begin() + static_cast<std::ptrdiff_t>(frames[copied].end()));
    InsertIntoTheMovieList(file, place->position, copy, movies[2], riffs[2]);
    EXPECT_THAT(Judge(subject, file, "copy-of-a-run"), testing::IsEmpty());

    const std::vector<std::uint64_t> read = PlacesReadOf(file, "copy-of-a-run");
    std::vector<std::uint64_t> ofTheRun;
    std::ranges::copy_if(read, std::back_inserter(ofTheRun), [&](std::uint64_t frame) {
        return frame >= frames[run.front()].position && frame <= frames[run.back()].position;
    });
    std::vector<std::uint64_t> expected;
    for (const std::size_t i : run) expected.push_back(frames[i].position);
    EXPECT_THAT(ofTheRun, testing::ElementsAreArray(expected));
}

// In our capture, the first standard index's entries of frames 7 and 20 swapped, and the size of
// the one that now names frame 7 and the two entries behind it garbled. That entry takes the frame
// at its place, out of order, which no room that the list leaves gives to the gap in front of it as
// a frame that the index dropped: neither a copy of a frame put behind the index in the first movie
// list, which shows no moment of its own and takes no frame's place, nor the chunk of an entry that
// was deleted, which goes back to its own place. Every picture then stands where the entries put
// it, with its sound.
TEST_F(DamageCampaign, AnEntryWhoseSizeIsGarbledTakesItsFrameOutOfOrderAndACopyTakesNoFramesPlace) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const Subject subject =
        Describe("ours", WriteAvi("ours.avi", frames, {.riffLimit = 3'000'000}), Standard::Ntsc);
    constexpr std::size_t kEntries = 32;
    constexpr std::size_t kEntryBytes = 8;
    constexpr std::size_t kCount = 12;
    constexpr std::size_t kBase = 20;
    const std::size_t index = FindCode(subject.bytes, "ix00");
    const auto entry = [&](std::size_t i) { return index + kEntries + kEntryBytes * i; };
    const std::uint64_t base =
        U32(subject.bytes, index + kBase) + (std::uint64_t{U32(subject.bytes, index + kBase + 4)} << 32);
    const auto at = [](std::size_t place) { return static_cast<std::ptrdiff_t>(place); };
    Bytes swapped = subject.bytes;
    std::swap_ranges(swapped.begin() + at(entry(7)), swapped.begin() + at(entry(7) + kEntryBytes),
                     swapped.begin() + at(entry(20)));
    std::uint32_t noise = 0x2545f491;
    for (std::size_t place = entry(20) + 5; place <= entry(20) + 22; ++place) {
        noise = noise * 1664525 + 1013904223;
        swapped[place] = static_cast<std::uint8_t>(noise >> 24);
    }
    const std::uint32_t indexBytes = U32(swapped, index + 4);
    const auto copyBehindTheIndex = [&](Bytes& file) {
        const std::uint64_t copied = base + U32(subject.bytes, entry(21)) - 8;
        ASSERT_EQ(AsText(file).substr(copied, 4), "00db");
        const Bytes copy(file.begin() + at(copied), file.begin() + at(copied + 8 + frames[21].size()));
        file.insert(file.begin() + at(index + 8 + indexBytes), copy.begin(), copy.end());
    };
    const auto deleteEntry16 = [&](Bytes& file) {
        std::copy(file.begin() + at(entry(17)), file.begin() + at(index + 8 + indexBytes),
                  file.begin() + at(entry(16)));
        std::fill_n(file.begin() + at(index + 8 + indexBytes - kEntryBytes), kEntryBytes, std::uint8_t{0});
        StoreLe<std::uint32_t>(&file[index + kCount], U32(file, index + kCount) - 1);
    };
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"a copy of frame 21 behind the index", copyBehindTheIndex},
        {"entry 16 deleted", deleteEntry16},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        Bytes file = swapped;
        damage(file);
        EXPECT_THAT(Judge(subject, file, "ours-swapped"), testing::IsEmpty());
        const auto damaged = OpenDamaged(file, "ours-swapped");
        ASSERT_TRUE(damaged);
        CAVIThread& engine = damaged->engine;
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(frames));
        const Frames read = FramesOf(engine);
        for (std::size_t i = 0; i < read.size(); ++i) {
            const std::size_t shown = i == 7 ? 20 : i == 20 ? 7 : i;
            EXPECT_TRUE(read[i] == frames[shown]) << i;
        }
    }
}

// Zeros over the first RIFF chunk's idx1 header end the chunks of its movie list there: the next RIFF
// chunk's header behind them begins a list of its own, whose frames its own index names, also where
// filler inserted in front of that index moved it from the place that the super index gives.
TEST_F(DamageCampaign, ZerosOverTheFirstRiffChunksIndexEndItsMovieListBeforeTheNextRiffChunk) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::size_t movie = FindCode(subject.bytes, "movi");
    const std::size_t index = FindCode(subject.bytes, "idx1", movie);
    const std::size_t lastIndex = FindCode(subject.bytes, "ix00", FindCode(subject.bytes, "AVIX"));
    const auto zeroed = [&](std::size_t junk) {
        Bytes file = subject.bytes;
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(index), 52, std::uint8_t{0});
        if (junk == 0) return file;
        Bytes filler(junk + 8, 0);
        std::copy_n("JUNK", 4, filler.begin());
        StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(junk));
        const std::size_t riff = FindCode(file, "AVIX") - 8;
        const std::size_t list = FindCode(file, "movi", riff) - 8;
        for (const std::size_t size : {riff + 4, list + 4})
            StoreLe<std::uint32_t>(&file[size], U32(file, size) + static_cast<std::uint32_t>(filler.size()));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(lastIndex), filler.begin(), filler.end());
        return file;
    };
    for (const std::size_t junk : {std::size_t{0}, std::size_t{3726}}) {
        SCOPED_TRACE(Format("%zu bytes of filler in front of the last index", junk));
        EXPECT_THAT(Judge(subject, zeroed(junk), "ours-zeroed-idx1"), testing::IsEmpty());
    }
}

TEST_F(DamageCampaign, ACopyOfAnIndexDamagedAfterItIsNoIndexOfTheRiffChunkItStandsIn) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frameIndexes.size(), 2u);
    const Piece& first = frameIndexes[0];
    const Piece& second = frameIndexes[1];
    const auto copyOfTheFirst = [&](std::size_t copiedEntry) {
        Bytes file = subject.bytes;
        const auto begin = subject.bytes.begin() + static_cast<std::ptrdiff_t>(first.position);
        const Bytes copy(begin, begin + static_cast<std::ptrdiff_t>(first.end() - first.position));
        const std::uint64_t entry = first.position + 32 + 8 * copiedEntry;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(entry), 8,
                    file.begin() + static_cast<std::ptrdiff_t>(entry + 8));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(second.position), copy.begin(), copy.end());
        return file;
    };
    for (const std::size_t copiedEntry : {std::size_t{0}, std::size_t{15}, std::size_t{22}}) {
        SCOPED_TRACE(Format("entry %zu copied over the next", copiedEntry));
        EXPECT_THAT(Judge(subject, copyOfTheFirst(copiedEntry), "ours-copy"), testing::IsEmpty());
    }
}

// A whole copy of the first RIFF chunk's frame index put in among its frames, the lists grown, moves
// the index that it copies away from the place that the super index gives, and zeros then took that
// index's chunk id, its base and its first entries. The copy names the chunks in front of it; the
// index names none, its zeroed entries dropped frames that name no place. Read beside the copy, it
// gave the chunk's last frame again for each of them.
TEST_F(DamageCampaign, AZeroedIndexBesideACopyOfItGivesNoFrameOfItsRiffChunkAgain) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frameIndexes.size(), 2u);
    const Piece& index = frameIndexes[0];
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    const auto riff = std::ranges::find(subject.pieces, "RIFF", &Piece::id);
    const std::uint32_t count = U32(subject.bytes, index.position + 12);
    const auto at = [&](std::uint64_t place) {
        return subject.bytes.begin() + static_cast<std::ptrdiff_t>(place);
    };
    const Bytes copy(at(index.position), at(index.end()));
    for (const std::uint32_t zeroed : {5u, count}) {
        SCOPED_TRACE(Format("%u entries zeroed", zeroed));
        Bytes file = subject.bytes;
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(index.position + 16), 16 + 8 * zeroed,
                    std::uint8_t{0});
        InsertIntoTheMovieList(file, frames[4].position, copy, *movie, *riff);
        EXPECT_THAT(Judge(subject, file, "ours-zeroed-beside-a-copy"), testing::IsEmpty());
        const std::vector<std::uint64_t> read = PlacesReadOf(file, "ours-zeroed-beside-a-copy");
        EXPECT_EQ(read.size(), frames.size());
        EXPECT_EQ(std::set<std::uint64_t>(read.begin(), read.end()).size(), read.size());
    }
}

// Where neither the super index nor idx1 leads to a frame index, the movie lists' own indexes are
// read. Zeros that took each of them behind its count, its chunk id, base and entries, leave entries
// that name no place: no writer's dropped frames, so the lists are walked. Read as frames, they gave
// the file's last frame again for an entry whose chunk was lost, one more than the file holds. In
// our capture with sound, the sound's own indexes stand whole in the same lists: they index no
// frame, and taken among the frame indexes they kept the zeroed ones from being walked.
TEST_F(DamageCampaign, ZeroedIndexesOfTheMovieListsAloneGiveNoFrameAgain) {
    UseStandard(Standard::Ntsc);
    const struct {
        const char* name;
        ClipRecipe frames;
        AviWriterOptions options;
    } rows[] = {
        {"ours-mute", {.frames = 40}, {.videoOnly = true, .riffLimit = 3'000'000}},
        {"ours", {.frames = 40, .sound = kStereoSound}, {.riffLimit = 3'000'000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string name = std::string(row.name) + "-zeroed-lists-own-indexes";
        const Subject subject =
            Describe(row.name, WriteAvi(std::string(row.name) + ".avi", MakeFrames(row.frames), row.options),
                     Standard::Ntsc);
        const std::vector<Piece> frames = ChunksOf(subject, "00db");
        ASSERT_EQ(frames.size(), 40U);
        const auto superIndex = std::ranges::find_if(
            subject.pieces, [](const Piece& piece) { return piece.id == "indx" && piece.parent == "strl"; });
        const auto idx1 = std::ranges::find(subject.pieces, "idx1", &Piece::id);
        ASSERT_NE(superIndex, subject.pieces.end());
        ASSERT_NE(idx1, subject.pieces.end());
        Bytes file = subject.bytes;
        const auto zero = [&](std::uint64_t from, std::uint64_t to) {
            std::fill(file.begin() + static_cast<std::ptrdiff_t>(from),
                      file.begin() + static_cast<std::ptrdiff_t>(to), std::uint8_t{0});
        };
        // Each super index entry names a place past the file's end.
        constexpr std::uint64_t kEntriesAt = 32;
        constexpr std::uint64_t kSuperEntryBytes = 16;
        for (std::uint32_t entry = 0; entry < U32(file, superIndex->position + 12); ++entry) {
            StoreLe<std::uint64_t>(&file[superIndex->position + kEntriesAt + entry * kSuperEntryBytes],
                                   file.size() + 1'000'000);
        }
        zero(idx1->position, idx1->end());
        for (const Piece& index : FrameIndexesOf(subject)) zero(index.position + 16, index.end());
        // The last frame lost, its place in its index kept.
        zero(frames.back().position, frames.back().end());
        EXPECT_THAT(Judge(subject, file, name), testing::IsEmpty());
        const std::vector<std::uint64_t> read = PlacesReadOf(file, name);
        EXPECT_EQ(read.size(), frames.size() - 1);
        EXPECT_EQ(std::set<std::uint64_t>(read.begin(), read.end()).size(), read.size());
    }
}

// Bytes lost from the end of the headers pull the movie list inside the header list's size, where
// damage took the list's id and its first frame's: the list's type, and the whole DV frame that
// starts it, tell it, and the frames behind its code are read.
TEST_F(DamageCampaign, AMovieListInsideTheHeadersWhoseFirstFramesIdIsDamagedIsRead) {
    UseStandard(Standard::Ntsc);
    const Subject subject = Describe(
        "ours-mute",
        WriteAvi("ours-mute.avi", MakeFrames({.frames = 40}), {.videoOnly = true, .riffLimit = 3'000'000}),
        Standard::Ntsc);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const auto header = std::ranges::find(subject.pieces, "hdrl", &Piece::type);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    ASSERT_NE(header, subject.pieces.end());
    ASSERT_NE(movie, subject.pieces.end());
    ASSERT_EQ(frames.front().position, movie->position + 12);
    Bytes file = subject.bytes;
    const std::uint64_t lost = movie->position - (header->end() - 64);
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(header->end() - 64),
               file.begin() + static_cast<std::ptrdiff_t>(movie->position));
    const std::uint64_t list = movie->position - lost;
    file[list] = 0;
    file[list + 1] = 0;
    file[list + 14] = '$';
    EXPECT_THAT(Judge(subject, file, "ours-mute-list-inside-the-headers"), testing::IsEmpty());
    const std::vector<std::uint64_t> read = PlacesReadOf(file, "ours-mute-list-inside-the-headers");
    EXPECT_THAT(read, testing::Contains(frames[1].position - lost));
}

// A file cut behind its first frame whose movie list's header zeros took holds no movie list's code,
// and its first frame lost its id and the low byte of its size: the frame still stands behind the
// headers, where the list's chunks start, and is the file's. Grown into the header list's size, the
// same bytes stand inside the headers, where no writer puts a frame, and a reading that gives them
// adds one.
TEST_F(DamageCampaign, AFrameBehindTheHeadersOfALostMovieListCodeIsTheFilesAndOneInsideThemIsNone) {
    UseStandard(Standard::Ntsc);
    const Subject subject = Describe(
        "ours-mute",
        WriteAvi("ours-mute.avi", MakeFrames({.frames = 4}), {.videoOnly = true, .riffLimit = 3'000'000}),
        Standard::Ntsc);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const auto header = std::ranges::find(subject.pieces, "hdrl", &Piece::type);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    ASSERT_NE(header, subject.pieces.end());
    ASSERT_NE(movie, subject.pieces.end());
    Bytes behind(subject.bytes.begin(), subject.bytes.begin() + static_cast<std::ptrdiff_t>(frames[0].end()));
    std::fill_n(behind.begin() + static_cast<std::ptrdiff_t>(movie->position), 12, std::uint8_t{0});
    std::fill_n(behind.begin() + static_cast<std::ptrdiff_t>(frames[0].position), 5, std::uint8_t{0});
    EXPECT_EQ(ReadPlainly(behind, subject.kind).MostFramesGiven(), 1U);
    Bytes inside = behind;
    const auto grown = static_cast<std::uint32_t>(inside.size() - header->position - 8);
    for (int i = 0; i < 4; ++i)
        inside[header->position + 4 + i] = static_cast<std::uint8_t>(grown >> (8 * i));
    EXPECT_EQ(ReadPlainly(inside, subject.kind).MostFramesGiven(), 0U);
}

// Zeros over a standard index take its first entry's size and its second's offset, with the low
// byte of that one's size, and then the first entry is swapped with the third. The first entry names
// the third frame's chunk whole; the second names nothing; the third, of size 0, names the first
// frame's chunk out of the order that the entries around it keep. It is no dropped frame but that
// chunk's entry that lost its size, and the second stands for the chunk between, which no entry
// names: each of the three frames is read once, in the entries' order, as the swap has it. Read as a
// dropped frame, the third repeats the second's, and a frame is lost with a frame shown twice.
TEST_F(DamageCampaign, AZeroSizedEntrySwappedBesideOneThatLostItsOffsetGivesItsOwnChunk) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_FALSE(frameIndexes.empty());
    constexpr std::size_t kFirstEntry = 32;
    constexpr std::size_t kEntryBytes = 8;
    const struct {
        const char* what;
        std::size_t index;
    } cases[] = {
        {"in the first standard index", 0},
        {"in the last standard index", frameIndexes.size() - 1},
    };
    for (const auto& [what, index] : cases) {
        SCOPED_TRACE(what);
        const Piece& damaged = frameIndexes[index];
        const std::size_t count = U32(subject.bytes, damaged.position + 12);
        ASSERT_GE(count, 4u);
        // The frames that the index names follow its base in the file's order.
        const std::uint64_t base = LoadLe<std::uint64_t>(&subject.bytes[damaged.position + 20]);
        const auto first = std::ranges::find_if(frames, [&](const Piece& frame) {
            return frame.position + 8 == base + U32(subject.bytes, damaged.position + kFirstEntry);
        });
        ASSERT_NE(first, frames.end());
        const std::size_t frame = static_cast<std::size_t>(first - frames.begin());

        Bytes file = subject.bytes;
        const auto entry = [&](std::size_t i) {
            return file.begin() +
                   static_cast<std::ptrdiff_t>(damaged.position + kFirstEntry + i * kEntryBytes);
        };
        std::fill(entry(0) + 4, entry(1) + 5, std::uint8_t{0});
        std::swap_ranges(entry(0), entry(1), entry(2));

        EXPECT_THAT(Judge(subject, file, "ours-behind-swapped-and-zeroed"), testing::IsEmpty());
        std::vector<std::uint64_t> expected = PlacesOf(subject, "00db");
        std::swap(expected[frame], expected[frame + 2]);
        const ReadFrames read = FramesReadOf(file, "ours-behind-swapped-and-zeroed");
        EXPECT_THAT(read.places, testing::ElementsAreArray(expected));
        EXPECT_THAT(read.told, testing::Not(testing::IsEmpty()));
    }
}

// Zeros over a standard index take an entry whole and run on into the low bytes of the next one's
// offset, which then names a place inside the chunk in front of its own, or start in the high bytes
// of the size of the one before, which then names no chunk of its size. The entry of place 0 and size
// 0 is then no writer's dropped frame but what is left of the zeros' run: it stands for its own chunk
// of the hole, and its neighbour for the other, each frame read once in its place. Read as a dropped
// frame, it repeated the frame in front, the damaged neighbour took its chunk, and a chunk was lost.
TEST_F(DamageCampaign, AStandardIndexEntryThatZerosTookWithANeighbourIsNoDroppedFrame) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_FALSE(frameIndexes.empty());
    constexpr std::size_t kFirstEntry = 32;
    constexpr std::size_t kEntryBytes = 8;
    const struct {
        const char* what;
        std::size_t index;
        std::size_t entry;
        std::size_t bytesBefore;
        std::size_t bytesOfTheNext;
    } cases[] = {
        {"the next offset's two low bytes, first index", 0, 8, 0, 2},
        {"the next offset's low byte, first index", 0, 4, 0, 1},
        {"the next offset's two low bytes, last index", frameIndexes.size() - 1, 1, 0, 2},
        {"the size before's two high bytes, last index", frameIndexes.size() - 1, 2, 2, 0},
        {"the size before's three high bytes, first index", 0, 5, 3, 0},
    };
    for (const auto& [what, index, zeroedEntry, bytesBefore, bytesOfTheNext] : cases) {
        SCOPED_TRACE(what);
        const Piece& damaged = frameIndexes[index];
        ASSERT_GT(U32(subject.bytes, damaged.position + 12), zeroedEntry + 1);
        Bytes file = subject.bytes;
        const auto entry = file.begin() + static_cast<std::ptrdiff_t>(damaged.position + kFirstEntry +
                                                                      zeroedEntry * kEntryBytes);
        std::fill(entry - static_cast<std::ptrdiff_t>(bytesBefore),
                  entry + static_cast<std::ptrdiff_t>(kEntryBytes + bytesOfTheNext), std::uint8_t{0});

        EXPECT_THAT(Judge(subject, file, "ours-behind-entry-zeroed"), testing::IsEmpty());
        const ReadFrames read = FramesReadOf(file, "ours-behind-entry-zeroed");
        EXPECT_THAT(read.places, testing::ElementsAreArray(PlacesOf(subject, "00db")));
        EXPECT_THAT(read.told, testing::Not(testing::IsEmpty()));
    }
}

// Where zeros took a standard index entry whole, idx1's entry in the frame's slot still names its
// chunk, though damage took the ids of entries in front of it: each slot of an idx1 that indexes no
// other stream holds a frame's entry, whatever its id. Counted by the ids left, the frame is paired
// with a chunk further on, which here no standard index entry names either, the low bytes of its
// entry's offset zeroed too: the reader's frames, each in its place, then failed the check of the
// entries' order. Bytes other than zeros over the ids leave flags that may read as a list's, which
// tell no more of the entry's kind than its id does, and where they took the id of the frame's own
// entry too, the chunk that it names is a frame's by its header.
TEST_F(DamageCampaign, AZeroedStandardIndexEntryIsIdx1sEntryInItsSlotThoughIdsInFrontAreLost) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    const std::vector<Piece> idx1 = ChunksOf(subject, "idx1");
    ASSERT_FALSE(frameIndexes.empty());
    ASSERT_EQ(idx1.size(), 1u);
    constexpr std::size_t kFrame = 8;
    constexpr std::size_t kStandardEntryBytes = 8;
    constexpr std::size_t kIdx1EntryBytes = 16;
    // The place of the standard index entry that names the frame's chunk.
    const auto entryOf = [&](std::size_t frame) -> std::optional<std::uint64_t> {
        for (const Piece& index : frameIndexes) {
            const std::uint64_t base = LoadLe<std::uint64_t>(&subject.bytes[index.position + 20]);
            for (std::size_t i = 0; i < U32(subject.bytes, index.position + 12); ++i) {
                const std::uint64_t at = index.position + 32 + i * kStandardEntryBytes;
                if (base + U32(subject.bytes, at) == frames[frame].position + kChunkHeaderBytes) return at;
            }
        }
        return std::nullopt;
    };
    const std::uint64_t firstIdx1Entry = idx1[0].position + kChunkHeaderBytes;
    ASSERT_EQ(AsText(subject.bytes).substr(firstIdx1Entry + kFrame * kIdx1EntryBytes, 4), "00db");
    const struct {
        const char* what;
        std::size_t lostIds;
        // Bytes over the id alone, or over the id and the flags, whose lowest bit is a list's.
        std::uint8_t byte;
        std::size_t bytesOfAnEntry;
        bool takesTheFramesOwnId;
    } cases[] = {
        {"zeros over one id", 1, 0x00, 4, false},
        {"zeros over five ids", 5, 0x00, 4, false},
        {"other bytes over five ids and their flags", 5, 0xa7, 8, false},
        {"other bytes over the frame's own id and flags too", 5, 0xa7, 8, true},
    };
    for (const auto& [what, lostIds, byte, bytesOfAnEntry, takesTheFramesOwnId] : cases) {
        SCOPED_TRACE(what);
        const std::optional<std::uint64_t> zeroed = entryOf(kFrame);
        const std::optional<std::uint64_t> offTheChunk = entryOf(kFrame + lostIds);
        ASSERT_TRUE(zeroed && offTheChunk);
        Bytes file = subject.bytes;
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(*zeroed), kStandardEntryBytes,
                    std::uint8_t{0});
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(*offTheChunk), 2, std::uint8_t{0});
        for (std::size_t i = kFrame - lostIds; i < kFrame + (takesTheFramesOwnId ? 1 : 0); ++i)
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(firstIdx1Entry + i * kIdx1EntryBytes),
                        bytesOfAnEntry, byte);
        EXPECT_THAT(Judge(subject, file, "ours-behind-idx1-ids-lost"), testing::IsEmpty());
        std::vector<std::uint64_t> expected;
        for (const Piece& piece : frames) expected.push_back(piece.position);
        EXPECT_THAT(PlacesReadOf(file, "ours-behind-idx1-ids-lost"), testing::ElementsAreArray(expected));
    }
}

// Bytes written twice over the start of a standard index leave a whole copy of that start behind
// it, inside the entries that the index's size and count still cover: those bytes are the copy's,
// and the frames of the run that its lost entries named are read from the movie list, not a frame
// of the copy's header given for one of them, nor a dropped frame made of its zeros.
TEST_F(DamageCampaign, BytesWrittenTwiceOverAStandardIndexsStartAreNoEntriesOfIt) {
    const Subject behind = DescribeOursBehind();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const struct {
        const Subject& subject;
        std::size_t index;
        std::uint64_t bytes;
    } cases[] = {
        // The copy starts at an entry: the header's id and size read as one.
        {pal, 2, 56},
        // The copy starts inside an entry's size, and its base's zeros read as an entry of size 0.
        {pal, 2, 52},
        // The index's header alone: none of its entries is its own.
        {behind, 4, 32},
        // Its header and the first entries' places, the copy's zeros a place where no chunk of the
        // stream starts: no writer's dropped frame but an entry that lost its size, so that each
        // chunk of the RIFF chunk's movie list is read once, the last one too.
        {pal, 2, 20},
        {pal, 2, 28},
    };
    for (const auto& [subject, index, bytes] : cases) {
        SCOPED_TRACE(Format("%s: %llu bytes of index %zu", subject.name.c_str(),
                            static_cast<unsigned long long>(bytes), index));
        UseStandard(subject.standard);
        const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
        ASSERT_LT(index, frameIndexes.size());
        Bytes file = subject.bytes;
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(frameIndexes[index].position);
        const Bytes twice(first, first + static_cast<std::ptrdiff_t>(bytes));
        file.insert(first + static_cast<std::ptrdiff_t>(bytes), twice.begin(), twice.end());
        EXPECT_THAT(Judge(subject, file, "ours-index-twice"), testing::IsEmpty());
    }
}

// Bytes written twice inside a frame index's entries, its size kept, push as many of its last
// entries behind that size, into bytes that are no chunk, and move every chunk behind them: read by
// its size, the index would show the copied frames twice and lose the pushed ones, each frame in
// between off its sound. The copy, which repeats the stretch right in front of it, is no entries of
// the index, whatever the count says, and each frame of its RIFF chunk is read once, in its place;
// the frames of the moved RIFF chunks, whose indexes are lost, are read from their movie lists.
// Where an entry was deleted before, the copy pushes the empty place that the deletion left behind
// the count, whatever the count says, and the deleted entry's frame is its movie list's. Where random
// bytes took the index's size and its word of entry size and type too, nothing in the index tells
// where its entries end: the super index's entry, which gives its size and frames, bounds it, and the
// copy behind that bound is no entries of it. Zeros over entries of the stretch and behind it leave
// entries that name nothing both inside the size and among the pushed: those name no frame in common.
// The last pushed entry still gives its frame's place where damage took that frame's id.
TEST_F(DamageCampaign, BytesWrittenTwiceInsideAFrameIndexAreNoEntriesOfIt) {
    const Subject ours = DescribeOurCaptureInTwoRiffs();
    const Subject behind = DescribeOursBehind();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    enum class Count { Kept, OneMore, Huge };
    const struct {
        const char* what;
        const Subject& subject;
        std::size_t index;
        /// From the index's first entry.
        std::int64_t from;
        std::uint64_t bytes;
        Count count;
        /// An entry deleted first: the entries behind it move up, the count is one less, and the
        /// last place is left empty, so that the copy pushes that place behind the size.
        std::optional<std::uint32_t> missing = std::nullopt;
        /// Random bytes over the size's high byte and the word of entry size and type, first.
        bool isHeaderGarbled = false;
        /// A random byte over the last entry's size's high byte, first: that pushed entry still
        /// gives its frame's place.
        bool isLastSizeGarbled = false;
        /// Random bytes over the first entry that the copy pushes and the next one's place, first:
        /// those name no whole chunk, though the last pushed entry still gives its frame's place.
        bool isPushedPlaceGarbled = false;
        /// Zeros over these bytes from the index's first entry, first.
        std::optional<std::pair<std::int64_t, std::int64_t>> zeroed = std::nullopt;
        /// The id of the frame chunk that the last entry names changed to another number's, first.
        bool isLastFramesIdChanged = false;
    } cases[] = {
        {"five entries from an entry's last byte, the count huge", ours, 0, 5 * 8 + 7, 40, Count::Huge},
        {"five entries from an entry's last byte", ours, 0, 5 * 8 + 7, 40, Count::Kept},
        {"two whole entries", ours, 0, 3 * 8, 16, Count::Kept},
        // One entry of the stretch set aside is made of the copy's start and the entry behind it.
        {"three entries from an entry's third byte, the index behind its run", behind, 1, 7 * 8 + 2, 24,
         Count::Kept},
        // The index ends its movie list: the RIFF chunk behind it is where its entries end.
        {"an entry's size and the next one's place, the count one more", pal, 1, 3 * 8 + 4, 8,
         Count::OneMore},
        // The entry set aside behind the copied ones is made of the header's zeros and names no
        // frame, though it reads as an empty chunk of zeros among the headers.
        {"four entries from the header's base, the index in front of idx1", pal, 0, -7, 32, Count::Kept},
        {"an entry missing, then an entry's size and the next one's place", ours, 1, 8 * 8 + 6, 8,
         Count::Kept, 2},
        {"an entry missing, then three whole entries", ours, 1, 3 * 8, 24, Count::Kept, 5},
        // The count, left as it was, reaches the empty place: it ends in front of it all the same.
        {"an entry missing, the count one more, then three whole entries", ours, 1, 3 * 8, 24, Count::OneMore,
         5},
        {"an entry missing, the count huge, then an entry's size and the next one's place", ours, 1,
         8 * 8 + 6, 8, Count::Huge, 2},
        {"an entry missing, the count huge, then a whole entry", ours, 1, 3 * 8, 8, Count::Huge, 5},
        {"the size and kind garbled, the count huge, then an entry's last bytes, a whole entry and the next "
         "one's place, the index behind its run",
         behind, 3, 2 * 8 + 6, 16, Count::Huge, std::nullopt, true},
        {"the last entry's size garbled, then three whole entries", ours, 0, 1 * 8, 24, Count::Kept,
         std::nullopt, false, true},
        {"the first pushed entry and the next one's place garbled, then the header's last bytes, the first "
         "entry and the next one's first byte",
         pal, 2, -23, 32, Count::Kept, std::nullopt, false, false, true},
        {"zeros over five entries and the places around them, then the header's last bytes and eleven "
         "entries less two bytes",
         ours, 1, -2, 88, Count::Kept, std::nullopt, false, false, false, std::pair(3 * 8 + 5, 8 * 8 + 6)},
        {"the last frame's id changed, then the header's last bytes, the first entry and the next one's "
         "place",
         pal, 3, -10, 24, Count::Kept, std::nullopt, false, false, false, std::nullopt, true},
    };
    for (const auto& [what, subject, index, from, bytes, count, missing, isHeaderGarbled, isLastSizeGarbled,
                      isPushedPlaceGarbled, zeroed, isLastFramesIdChanged] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
        ASSERT_LT(index, frameIndexes.size());
        const Piece& frameIndex = frameIndexes[index];
        Bytes file = subject.bytes;
        const std::uint64_t countAt = frameIndex.position + 12;
        if (missing) {
            const std::uint32_t entries = U32(file, countAt);
            const auto entry = [&](std::uint32_t i) {
                return file.begin() + static_cast<std::ptrdiff_t>(frameIndex.position + 32 + 8 * i);
            };
            std::copy(entry(*missing + 1), entry(entries), entry(*missing));
            std::fill(entry(entries - 1), entry(entries), 0);
            StoreLe<std::uint32_t>(&file[countAt], entries - 1);
        }
        if (count == Count::OneMore) StoreLe<std::uint32_t>(&file[countAt], U32(file, countAt) + 1);
        if (count == Count::Huge) StoreLe<std::uint32_t>(&file[countAt], 0xFFFF'FFF0);
        if (isHeaderGarbled) {
            file[frameIndex.position + 7] = 0x8c;
            StoreLe<std::uint32_t>(&file[frameIndex.position + 8], 0x6f1e'2d8d);
        }
        if (isLastSizeGarbled) file[frameIndex.position + 32 + 8 * (U32(file, countAt) - 1) + 7] = 0x7f;
        if (isPushedPlaceGarbled) {
            const std::uint64_t pushedEntry = frameIndex.position + 32 + 8 * (U32(file, countAt) - bytes / 8);
            StoreLe<std::uint32_t>(&file[pushedEntry], 0xd7c8'1e14);
            StoreLe<std::uint32_t>(&file[pushedEntry + 4], 0xd3e2'5587);
            StoreLe<std::uint16_t>(&file[pushedEntry + 8], 0x2a0e);
            file[pushedEntry + 10] = 0x0a;
        }
        const std::uint64_t entries = frameIndex.position + 32;
        if (zeroed) std::fill(&file[entries + zeroed->first], &file[entries + zeroed->second], 0);
        if (isLastFramesIdChanged) {
            const std::uint64_t last = entries + 8 * (U32(file, countAt) - 1);
            file[LoadLe<std::uint64_t>(&file[frameIndex.position + 20]) + U32(file, last) - 8] = '8';
        }
        const std::uint64_t at = frameIndex.position + 32 + static_cast<std::uint64_t>(from);
        const auto twice = file.begin() + static_cast<std::ptrdiff_t>(at);
        const Bytes copy(twice, twice + static_cast<std::ptrdiff_t>(bytes));
        file.insert(twice + static_cast<std::ptrdiff_t>(bytes), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file, "ours-entries-twice"), testing::IsEmpty());
        EXPECT_THAT(PlacesReadOf(file, "ours-entries-twice"),
                    testing::ElementsAreArray(PlacesWithBytesPutIn(ChunksOf(subject, "00db"), at, bytes)));
    }
}

// Our capture ends with its second RIFF chunk's sound index, whose two entries name a second of
// sound and the rest. Bytes written twice over its first entry push the second to the file's end,
// where no chunk stands behind it, and leave a copy of the first in its place: read by its size, the
// index would play the first second twice and lose the rest. The file's sound is heard as written.
TEST_F(DamageCampaign, BytesWrittenTwiceInTheSoundIndexThatEndsTheFileAreNoEntriesOfIt) {
    const Subject ours = DescribeOurCaptureInTwoRiffs();
    Bytes file = ours.bytes;
    const std::size_t index = file.size() - 48;
    ASSERT_EQ(AsText(file).substr(index, 4), "ix01");
    ASSERT_EQ(U32(file, index + 4), 40u);
    ASSERT_NE(U32(file, index + 32 + 4), U32(file, index + 40 + 4));
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(index + 32);
    const Bytes copy(first, first + 8);
    file.insert(first + 8, copy.begin(), copy.end());
    ExpectReadAs(ours, file, ours.bytes, "ours-sound-entry-twice");
}

// Zeros over the header and first blocks of a frame in the fourth RIFF chunk, and a filler put
// in behind it, the lists grown, move the indexes of the fourth and fifth RIFF chunks from where the
// super index names them. The fourth chunk's own index still names its frames, the one whose header
// zeros took among them; the fifth's keeps its old base and names a place in the fourth, so the
// fifth chunk's frame is its movie list's. With an entry of the first chunk's index missing too,
// that frame is the movie list's. Each frame is read once, in its place, and the judge allows
// exactly the file's frames: a reader that gives one of them twice gives one too many.
TEST_F(DamageCampaign, EachRiffChunksFramesAreGivenByItsOwnIndexOrByItsMovieList) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> riffs = ChunksOf(subject, "RIFF");
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    std::vector<Piece> movies;
    std::ranges::copy_if(subject.pieces, std::back_inserter(movies),
                         [](const Piece& piece) { return piece.type == "movi"; });
    ASSERT_EQ(frames.size(), 32u);
    ASSERT_EQ(movies.size(), 5u);
    ASSERT_EQ(frameIndexes.size(), 5u);
    // The sixth of the fourth RIFF chunk's seven frames.
    const Piece& zeroed = frames[29];
    ASSERT_GT(zeroed.position, riffs[3].position);
    ASSERT_LT(frames[30].position, riffs[4].position);
    Bytes filler(212, 0);
    std::ranges::copy(std::string_view("JUNK"), filler.begin());
    StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(filler.size() - 8));

    for (const bool isAnEntryMissing : {false, true}) {
        SCOPED_TRACE(isAnEntryMissing ? "an entry of the first index missing" : "every entry there");
        Bytes file = subject.bytes;
        // From the end of the frame before, over the header and the first blocks, as a bad sector.
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(zeroed.position - 1436), 3886, 0);
        if (isAnEntryMissing) {
            // The entries behind the fourth move up, and the last place is left empty.
            const Piece& first = frameIndexes[0];
            const std::uint32_t count = U32(file, first.position + 12);
            const auto entry = [&](std::uint32_t i) {
                return file.begin() + static_cast<std::ptrdiff_t>(first.position + 32 + 8 * i);
            };
            std::copy(entry(4), entry(count), entry(3));
            std::fill(entry(count - 1), entry(count), 0);
            StoreLe<std::uint32_t>(&file[first.position + 12], count - 1);
        }
        InsertIntoTheMovieList(file, zeroed.end(), filler, movies[3], riffs[3]);
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        EXPECT_EQ(plain.MostFramesGiven(), frames.size());
        EXPECT_THAT(Judge(subject, file, "ours-pal-riffs-own-indexes"), testing::IsEmpty());

        EXPECT_THAT(PlacesReadOf(file, "ours-pal-riffs-own-indexes"),
                    testing::ElementsAreArray(PlacesWithBytesPutIn(frames, zeroed.position, filler.size())));
    }
}

// Random bytes from a frame's last bytes over the next frame's header and first blocks, in the
// third RIFF chunk, and that frame's entry deleted from its standard index, whose count drops by one:
// no entry names the frame, but its bytes fill a frame's chunk exactly between the whole chunks on
// either side, and the super index still gives that index a frame more than its entries. A writer
// puts its chunks side by side, so those bytes are the frame whose header was lost, and a reader
// keeps it in its place, every frame of the file where it stands. A zero-sized entry in the second
// RIFF chunk's index, its chunk whole and named by no other entry, is a writer's dropped frame of that
// chunk and of no other. A frame more than the file holds still fails, and so does a frame kept where
// zeros took its whole chunk.
TEST_F(DamageCampaign, AFrameWhoseHeaderAndEntryAreLostKeepsItsPlaceThatTheSuperIndexCounts) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> riffs = ChunksOf(subject, "RIFF");
    const std::vector<Piece> movies = [&] {
        std::vector<Piece> lists;
        std::ranges::copy_if(subject.pieces, std::back_inserter(lists),
                             [](const Piece& piece) { return piece.type == "movi"; });
        return lists;
    }();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frames.size(), 32u);
    ASSERT_EQ(riffs.size(), 5u);
    ASSERT_EQ(frameIndexes.size(), 5u);
    // The second frame of the third RIFF chunk.
    const Piece& lost = frames[17];
    ASSERT_GT(lost.position, riffs[2].position);
    ASSERT_LT(lost.position, frameIndexes[2].position);
    const auto entryOf = [](Bytes& file, const Piece& index, std::uint32_t i) {
        return file.begin() + static_cast<std::ptrdiff_t>(index.position + 32 + 8 * i);
    };
    Bytes file = subject.bytes;
    // The fifth entry of the second RIFF chunk's index made zero-sized.
    StoreLe<std::uint32_t>(&*entryOf(file, frameIndexes[1], 4) + 4, 0);
    std::mt19937 random(10'490);
    std::generate(file.begin() + static_cast<std::ptrdiff_t>(lost.position - 8),
                  file.begin() + static_cast<std::ptrdiff_t>(lost.position + 1'682),
                  [&] { return static_cast<std::uint8_t>(random()); });
    // The entries behind the lost frame's move up, and the last place is left empty.
    const std::uint32_t count = U32(file, frameIndexes[2].position + 12);
    std::copy(entryOf(file, frameIndexes[2], 2), entryOf(file, frameIndexes[2], count),
              entryOf(file, frameIndexes[2], 1));
    std::fill(entryOf(file, frameIndexes[2], count - 1), entryOf(file, frameIndexes[2], count), 0);
    StoreLe<std::uint32_t>(&file[frameIndexes[2].position + 12], count - 1);

    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_EQ(plain.frameEntries.size(), frames.size() - 1);
    EXPECT_EQ(plain.frameChunks.size(), frames.size() - 1);
    EXPECT_EQ(plain.MostFramesGiven(), frames.size());
    EXPECT_THAT(Judge(subject, file, "ours-pal-riffs-header-and-entry-lost"), testing::IsEmpty());
    // The zero-sized entry's slot repeats the frame in front, as a writer's dropped frame.
    std::vector<std::uint64_t> places;
    for (const Piece& frame : frames) places.push_back(frame.position);
    places[12] = places[11];
    EXPECT_THAT(PlacesReadOf(file, "ours-pal-riffs-header-and-entry-lost"),
                testing::ElementsAreArray(places));
    // A frame of pictures of its own put in behind a frame of the fourth RIFF chunk, which reads a
    // frame more.
    Bytes more = subject.bytes;
    Bytes added(more.begin() + static_cast<std::ptrdiff_t>(frames[26].position),
                more.begin() + static_cast<std::ptrdiff_t>(frames[26].end()));
    for (std::size_t at = 8 + 80 * 6; at < added.size(); at += 997) added[at] ^= 0x5a;
    InsertIntoTheMovieList(more, frames[26].end(), added, movies[3], riffs[3]);
    ExpectWrongReadingsFail(subject, file, plain, {{"a frame more", more, "(b)"}},
                            "ours-pal-riffs-header-and-entry-lost-wrong");

    // Zeros over the whole of the lost frame's chunk leave nothing of it: no frame stands there.
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(lost.position),
              file.begin() + static_cast<std::ptrdiff_t>(lost.end()), 0);
    const PlainAvi zeroed = ReadPlainly(file, subject.kind);
    EXPECT_EQ(zeroed.MostFramesGiven(), frames.size() - 1);
    places.erase(places.begin() + 17);
    EXPECT_THAT(PlacesReadOf(file, "ours-pal-riffs-frame-zeroed"), testing::ElementsAreArray(places));
    ExpectWrongReadingsFail(subject, file, zeroed, {{"the zeroed frame kept", subject.bytes, "(b)"}},
                            "ours-pal-riffs-frame-zeroed-wrong");

    // The same loss in the first RIFF chunk, which idx1 indexes too, with no zero-sized entry
    // anywhere: the kept frame is named by no standard index's entry, so each entry behind the
    // deleted one names the frame a slot behind its own, and the reader gives every frame in its
    // place.
    const Piece& first = frames[5];
    ASSERT_LT(first.position, frameIndexes[0].position);
    Bytes inFirst = subject.bytes;
    std::generate(inFirst.begin() + static_cast<std::ptrdiff_t>(first.position - 2'004),
                  inFirst.begin() + static_cast<std::ptrdiff_t>(first.position + 1'545),
                  [&] { return static_cast<std::uint8_t>(random()); });
    const std::uint32_t firstCount = U32(inFirst, frameIndexes[0].position + 12);
    std::copy(entryOf(inFirst, frameIndexes[0], 6), entryOf(inFirst, frameIndexes[0], firstCount),
              entryOf(inFirst, frameIndexes[0], 5));
    std::fill(entryOf(inFirst, frameIndexes[0], firstCount - 1),
              entryOf(inFirst, frameIndexes[0], firstCount), 0);
    StoreLe<std::uint32_t>(&inFirst[frameIndexes[0].position + 12], firstCount - 1);
    const PlainAvi plainOfFirst = ReadPlainly(inFirst, subject.kind);
    EXPECT_EQ(plainOfFirst.frameEntries.size(), frames.size() - 1);
    EXPECT_EQ(plainOfFirst.framesKeptOfRiffsThatNoEntryNames, 1u);
    EXPECT_THAT(Judge(subject, inFirst, "ours-pal-riffs-first-header-and-entry-lost"), testing::IsEmpty());
    std::vector<std::uint64_t> placesOfFirst;
    for (const Piece& frame : frames) placesOfFirst.push_back(frame.position);
    EXPECT_THAT(PlacesReadOf(inFirst, "ours-pal-riffs-first-header-and-entry-lost"),
                testing::ElementsAreArray(placesOfFirst));
    // The slot that the kept frame opens takes only the frame behind it: the two frames behind the
    // loss given the other way round still fail.
    Bytes swapped = subject.bytes;
    std::swap_ranges(entryOf(swapped, frameIndexes[0], 6), entryOf(swapped, frameIndexes[0], 7),
                     entryOf(swapped, frameIndexes[0], 7));
    ExpectWrongReadingsFail(
        subject, inFirst, plainOfFirst,
        {{"a frame more", more, "(b)"}, {"two frames behind the loss swapped", swapped, "(c)"}},
        "ours-pal-riffs-first-header-and-entry-lost-wrong");
    UseStandard(Standard::Ntsc);
}

// One sign of a frame index's kind damaged, its entry size or its sub type, or its own id, and bytes
// lost over the header of a frame in front of it in its RIFF chunk, which move that index and every
// later one from where the super index names them. An index whose entries are two longs and whose
// type indexes chunks is a standard index whatever its sub type or its own id says, found where the
// chunk in front of it ends, and the first RIFF chunk's frames are named by idx1 too: the chunk
// still holds every frame that those name, the one whose header the loss took among them, and the
// judge allows a reader exactly the file's frames.
TEST_F(DamageCampaign, AFrameIndexOfADamagedKindStillNamesTheFrameWhoseHeaderALossTook) {
    const Subject ours = DescribeOurCaptureInTwoRiffs();
    const Subject behind = DescribeOursBehind();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const struct {
        const char* what;
        const Subject& subject;
        std::size_t index;
        /// The byte of the index changed, from its id, and what it was made.
        std::size_t byte;
        std::uint8_t made;
        /// The frame from whose end the bytes were lost, over the next frame's header.
        std::size_t frame;
    } cases[] = {
        {"NTSC, the entry size of the first RIFF chunk's index, idx1 beside it", ours, 0, 9, 2, 17},
        {"NTSC, the entry size of the first of the first RIFF chunk's two indexes", behind, 0, 9, 1, 6},
        {"PAL, the sub type of the fourth RIFF chunk's index, which no idx1 names", pal, 3, 10, 0x80, 26},
        {"PAL, the id of the second RIFF chunk's index, the loss over its second frame", pal, 1, 1, '|', 8},
    };
    for (const auto& [what, subject, index, byte, made, frame] : cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        const std::vector<Piece> frames = ChunksOf(subject, "00db");
        const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
        ASSERT_LT(index, frameIndexes.size());
        ASSERT_LT(frames[frame + 1].position, frameIndexes[index].position);
        Bytes file = subject.bytes;
        file[frameIndexes[index].position + byte] = made;
        // From 3,600 bytes before the frame's end, as a run of lost sectors.
        const std::size_t lost = 28'672;
        const auto first = file.begin() + static_cast<std::ptrdiff_t>(frames[frame + 1].position - 3600);
        file.erase(first, first + static_cast<std::ptrdiff_t>(lost));
        EXPECT_EQ(ReadPlainly(file, subject.kind).MostFramesGiven(), frames.size());
        EXPECT_THAT(Judge(subject, file, "kind-damaged-header-lost"), testing::IsEmpty());
        EXPECT_EQ(PlacesReadOf(file, "kind-damaged-header-lost").size(), frames.size());
    }
}

// A frame index whose count was damaged, behind which zeros took the header of the sound index that
// the super index names there, holds the entries that its size holds: the zeroed header and the
// sound entries are the sound index's bytes, never dropped frames of the frame index.
TEST_F(DamageCampaign, AFrameIndexEndsWhereTheSuperIndexNamesTheSoundIndexBehindIt) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    std::optional<Piece> frameIndex;
    std::optional<Piece> soundIndex;
    for (std::size_t i = 0; i + 1 < subject.pieces.size(); ++i) {
        const Piece& piece = subject.pieces[i];
        if (piece.id == "ix00" && subject.pieces[i + 1].id == "ix01" &&
            subject.pieces[i + 1].position == piece.end()) {
            frameIndex = piece;
            soundIndex = subject.pieces[i + 1];
            break;
        }
    }
    ASSERT_TRUE(frameIndex && soundIndex);
    Bytes file = subject.bytes;
    constexpr std::uint64_t kZeroed = 28;
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(soundIndex->position), kZeroed, 0);
    StoreLe<std::uint32_t>(&file[frameIndex->position + 12], 0xFFFF'FFF0);
    EXPECT_THAT(Judge(subject, file, "ours-pal-counted-over"), testing::IsEmpty());
}

// Zeros over the pictures' super index entries leave the frames to idx1 and the movie lists, but
// the sound's super index still names its standard indexes, which name each sound chunk at its
// place and size: a chunk whose id is damaged is still the sound's, and no later sample moves.
// Our capture holds its sound in few large chunks, so that one id costs a good part of the sound.
TEST_F(DamageCampaign, ASoundChunkWhoseIdIsDamagedIsHeardByTheSoundsIndexBesideALostFrameIndex) {
    for (const Subject& subject : {DescribeOurs(), DescribeOursBehind()}) {
        SCOPED_TRACE(subject.name);
        Bytes file = subject.bytes;
        const std::uint64_t superIndex = FindCode(file, "indx");
        const std::uint64_t entries = superIndex + 8 + 24;
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(entries),
                  file.begin() + static_cast<std::ptrdiff_t>(superIndex + 8 + U32(file, superIndex + 4)),
                  std::uint8_t{0});
        const PlainAvi plain = ReadPlainly(subject.bytes, subject.kind);
        ASSERT_GE(plain.soundEntries.size(), 2u);
        for (const std::size_t damaged : {std::size_t{0}, plain.soundEntries.size() - 1}) {
            SCOPED_TRACE(damaged);
            Bytes damagedFile = file;
            damagedFile[plain.soundEntries[damaged].chunk] = '1';
            EXPECT_THAT(Judge(subject, damagedFile, "ours-sound-id"), testing::IsEmpty());
        }
    }
}

// Random bytes as rounds of the campaign left them over a sound index's header take both signs of its
// kind, and may take its own id and size with them. The chunks that it names have damaged ids too, so
// the movie list can't give them: the super index that names the index, and the chunk id that the
// header keeps, whole or but for the stream's number, tell it beside the chunks of the entries' sizes
// that its entries name, of the sound's kind or of no id that a writer gives, and those entries name
// the sound.
TEST_F(DamageCampaign, ASoundIndexThatLostItsKindStillGivesItsChunksWhoseIdsAreDamaged) {
    const Subject ours = DescribeOurs();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const struct {
        const char* what;
        /// The byte of each chunk's id that is damaged, and what it becomes.
        std::size_t idByte;
        char idBecomes;
        /// Where the random bytes start in the index, from its id.
        std::size_t from;
        std::vector<std::uint8_t> random;
    } cases[] = {
        {"over the size, entry size, sub type and type; ids of no stream's kind",
         2,
         '7',
         7,
         {0xbd, 0x0e, 0xbe, 0x96, 0x03}},
        {"from the size over the count to the chunk id's number; ids of the pictures' number",
         1,
         '0',
         6,
         {0xb4, 0x1c, 0xc7, 0x63, 0xc0, 0x6a, 0x19, 0x0a, 0xda, 0x29, 0xb9, 0xb9}},
        {"from the id over the count to the chunk id's number; ids of no stream's kind",
         2,
         'W',
         0,
         {0xa6, 0xda, 0xeb, 0x6f, 0x19, 0x4f, 0xdd, 0x8a, 0x5c, 0xa5, 0xfa, 0xcf, 0xdc, 0xc5, 0x4a, 0x2b,
          0x63, 0x9c}},
    };
    for (const auto& [what, idByte, idBecomes, from, random] : cases) {
        for (const Subject* subject : {&ours, &pal}) {
            SCOPED_TRACE(subject->name + ": " + what);
            UseStandard(subject->standard);
            Bytes file = subject->bytes;
            const std::size_t index = FindCode(file, "ix01");
            const std::uint64_t base = LoadLe<std::uint64_t>(&file[index + 20]);
            for (std::uint32_t i = 0; i < U32(file, index + 12); ++i) {
                const std::uint64_t chunk = base + U32(file, index + 32 + 8 * i) - 8;
                ASSERT_EQ(AsText(file).substr(chunk, 4), "01wb");
                file[chunk + idByte] = idBecomes;
            }
            std::ranges::copy(random, file.begin() + static_cast<std::ptrdiff_t>(index + from));
            EXPECT_THAT(Judge(*subject, file, "ours-sound-index-kind"), testing::IsEmpty());
        }
    }
    UseStandard(Standard::Ntsc);
}

// Random bytes over the header of the second RIFF chunk's first frame index, its size among them
// running past the file's end, where the super indexes no longer name the indexes behind it, leave
// its entries to name their run: the rest of the movie list is no part of that index, and its
// frames are read from the list.
TEST_F(DamageCampaign, AFrameIndexWhoseHeaderIsGarbledEndsBehindItsEntries) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 4u);
    const std::uint64_t garbled = frameIndexes[2].position;
    Bytes file = subject.bytes;
    // Random bytes as a round of the campaign left them, over all but the id's first two bytes and
    // the chunk id's last two: they give a size that runs past the file's end, and keep the index
    // known by its entries.
    constexpr std::array<std::uint8_t, 16> kRandom = {0x28, 0x11, 0xda, 0xd5, 0x2d, 0x69, 0x56, 0x6d,
                                                      0x05, 0x01, 0x2c, 0x30, 0x3e, 0x26, 0x43, 0x30};
    std::ranges::copy(kRandom, file.begin() + static_cast<std::ptrdiff_t>(garbled + 2));
    // The super indexes' entries from the garbled one on, but for it, name no index.
    constexpr std::uint64_t kSuperEntries = 32;
    constexpr std::uint64_t kSuperEntryBytes = 16;
    for (const Piece& piece : subject.pieces) {
        if (piece.id != "indx") continue;
        for (std::uint64_t i = 0; i < U32(file, piece.position + 12); ++i) {
            const std::uint64_t entry = piece.position + kSuperEntries + i * kSuperEntryBytes;
            if (LoadLe<std::uint64_t>(&file[entry]) > garbled) StoreLe<std::uint64_t>(&file[entry], 0);
        }
    }
    EXPECT_THAT(Judge(subject, file, "ours-behind-garbled"), testing::IsEmpty());
}

// Random bytes as a round of the campaign left them, from the size's last byte to the chunk id, take
// every field that bounds the index's entries: a size far past the file's end, no kind, and a count
// of billions. The size of the sound chunk behind the index, made huge too, leaves no whole chunk to
// end the entries at for megabytes, so only the few entries that the super index gives the index
// are its own: the chunks behind it are no frames.
TEST_F(DamageCampaign, AFrameIndexWhoseHeaderIsGarbledHoldsNoMoreEntriesThanTheSuperIndexGivesIt) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 4u);
    const std::uint64_t garbled = frameIndexes[2].position;
    Bytes file = subject.bytes;
    constexpr std::array<std::uint8_t, 13> kRandom = {0x9e, 0x5e, 0x55, 0x05, 0x59, 0xe1, 0xce,
                                                      0x52, 0xd9, 0x89, 0x26, 0xce, 0x62};
    std::ranges::copy(kRandom, file.begin() + static_cast<std::ptrdiff_t>(garbled + 7));
    const std::uint64_t behind = frameIndexes[2].end();
    ASSERT_EQ(AsText(file).substr(behind, 4), "01wb");
    StoreLe<std::uint32_t>(&file[behind + 4], 4'294'967'280);
    EXPECT_THAT(Judge(subject, file, "ours-behind-huge"), testing::IsEmpty());
}

// Zeros over the headers take the video super index, so a plain reading takes `idx1`, in which the
// entry of frame 17 was copied over frame 18's. The standard index behind the first run still names
// frame 18's own chunk: a reader that gives it there, as that index stands, shows the frame that the
// file holds rather than a repeat, and keeps every picture with its sound.
TEST_F(DamageCampaign, AFrameThatAStandardIndexNamesWhereIdx1RepeatsTheOneBeforeIsInPlace) {
    const Subject subject = DescribeOursBehind();
    Bytes file = subject.bytes;
    // As a round of the campaign left them: from the headers over the video super index's header
    // and first entries.
    const auto videoSuperIndex = std::ranges::find_if(
        subject.pieces, [](const Piece& piece) { return piece.id == "indx" && piece.parent == "strl"; });
    ASSERT_NE(videoSuperIndex, subject.pieces.end());
    ASSERT_LT(videoSuperIndex->position, 1926u);
    std::fill(file.begin() + 229, file.begin() + 1926, std::uint8_t{0});
    constexpr std::uint64_t kEntryBytes = 16;
    std::vector<std::uint64_t> frameEntries;
    const std::uint64_t index = FindCode(file, "idx1");
    for (std::uint64_t at = index + 8; at + kEntryBytes <= index + 8 + U32(file, index + 4);
         at += kEntryBytes)
        if (AsText(file).substr(at, 4) == "00db") frameEntries.push_back(at);
    ASSERT_GT(frameEntries.size(), 18u);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[17]), kEntryBytes,
                file.begin() + static_cast<std::ptrdiff_t>(frameEntries[18]));
    EXPECT_THAT(Judge(subject, file, "ours-behind-copied-entry"), testing::IsEmpty());
}

// Neighbouring idx1 entries swapped, the video super index's id changed, and a small chunk put in
// front of the first RIFF chunk's last frame, which moves that chunk's standard index from the place
// that the super index names. A plain reading then takes no super index and reads the first RIFF
// chunk by idx1; the standard index still stands whole in the movie list and names the frames in
// the file's order. A reader that takes it gives the frame that it names at each place, though the
// first swapped entry's chunk also stands at the next place: the file holds both indexes.
TEST_F(DamageCampaign, SwappedIdx1NeighboursBesideAMovedStandardIndexMayBeReadByThatIndex) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const auto videoSuperIndex = std::ranges::find_if(
        subject.pieces, [](const Piece& piece) { return piece.id == "indx" && piece.parent == "strl"; });
    ASSERT_NE(videoSuperIndex, subject.pieces.end());
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    constexpr std::uint64_t kEntryBytes = 16;
    std::vector<std::uint64_t> frameEntries;
    const std::uint64_t index = FindCode(subject.bytes, "idx1");
    for (std::uint64_t at = index + 8; at + kEntryBytes <= index + 8 + U32(subject.bytes, index + 4);
         at += kEntryBytes)
        if (AsText(subject.bytes).substr(at, 4) == "00db") frameEntries.push_back(at);
    ASSERT_GE(frameEntries.size(), 7u);
    // A chunk of the frames' id with 16 bytes, too small to be a frame.
    Bytes stray(24, 0);
    std::ranges::copy(std::string_view("00dc"), stray.begin());
    stray[4] = 16;
    const std::uint64_t lastOfTheFirstRiff = U32(subject.bytes, frameEntries.back() + 8);
    for (const std::size_t first : {0u, 5u}) {
        SCOPED_TRACE(Format("idx1 entries %zu and %zu swapped", first, first + 1));
        Bytes file = subject.bytes;
        file[videoSuperIndex->position] = 'y';
        std::swap_ranges(file.begin() + static_cast<std::ptrdiff_t>(frameEntries[first]),
                         file.begin() + static_cast<std::ptrdiff_t>(frameEntries[first] + kEntryBytes),
                         file.begin() + static_cast<std::ptrdiff_t>(frameEntries[first + 1]));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(lastOfTheFirstRiff), stray.begin(),
                    stray.end());
        EXPECT_THAT(Judge(subject, file, "ours-pal-riffs-swapped-beside-a-moved-index"), testing::IsEmpty());
        EXPECT_THAT(
            PlacesReadOf(file, "ours-pal-riffs-swapped-beside-a-moved-index"),
            testing::ElementsAreArray(PlacesWithBytesPutIn(frames, lastOfTheFirstRiff - 1, stray.size())));
    }
}

// Bytes lost inside frame 2 move every index behind it away from the places that the super index
// gives, so a plain reading takes no index; the first standard index still names frames 0 to 2 at
// their places. A reader that takes it keeps frame 1, whose header and first bytes zeros took, at
// its place, so that every picture behind it stays with its sound: one frame more than the whole
// chunks, which the entries of the indexes that the movie lists hold allow.
TEST_F(DamageCampaign, AFrameThatAMovedStandardIndexKeepsInPlaceIsNoFrameAdded) {
    const Subject subject = DescribeOursBehind();
    Bytes file = subject.bytes;
    constexpr std::uint64_t kHeader = 8;
    const std::uint64_t first = FindCode(file, "00db", FindCode(file, "movi"));
    const std::uint64_t second = first + kHeader + U32(file, first + 4);
    const std::uint64_t third = second + kHeader + U32(file, second + 4);
    ASSERT_EQ(AsText(file).substr(third, 4), "00db");
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(second), kHeader + 100, std::uint8_t{0});
    const auto lost = file.begin() + static_cast<std::ptrdiff_t>(third + kHeader + 40'000);
    file.erase(lost, lost + 36'864);
    EXPECT_THAT(Judge(subject, file, "ours-behind-lost"), testing::IsEmpty());
}

// Where each standard index stands behind its run, a copy of the second RIFF chunk's first index,
// made before an entry of it was damaged, stands where that chunk's next index stood, which the super
// index names. The copy is read as the index that it stands for, and its run is read again behind
// it. The frame that a reader keeps in the place of the damaged entry keeps the frames behind it
// with their sound, and holds a place that no frame of the runs whose indexes are lost can take:
// a frame that can't be read where the entry names nothing, or the whole chunk at the entry's
// place, which the copy names too, where the entry's size alone is damaged. Where the entry's place
// lies a few bytes off a whole frame's chunk, its size kept, the frame is still one that can't be
// read: the bytes there are that other frame's, off their DIF blocks' edges. Every frame that is
// read is one of the file's own pictures.
TEST_F(DamageCampaign, AFrameKeptForAnEntryThatNamesNothingHoldsItsPlace) {
    const Subject subject = DescribeOursBehind();
    std::set<Bytes> pictures;
    for (const Piece& frame : ChunksOf(subject, "00db")) {
        const auto body = subject.bytes.begin() + static_cast<std::ptrdiff_t>(frame.position + 8);
        pictures.emplace(body, body + frame.size);
    }
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frameIndexes.size(), 5u);
    const Piece& copied = frameIndexes[2];
    const Piece& replaced = frameIndexes[3];
    struct Damage {
        const char* what;
        std::size_t entry;
        /// From the entry's start.
        std::size_t at;
        Bytes bytes;
    };
    const Damage damages[] = {
        {"the offset's upper bytes and the size's lower ones zeroed", 1, 1, Bytes(5, 0)},
        {"the offset's upper bytes and the size's lower ones zeroed", 4, 1, Bytes(5, 0)},
        // Random bytes from the size's upper byte over the next entry, so that the copy names a
        // chunk that the damaged index no longer names.
        {"random bytes from the size's upper byte on", 2, 7,
         Bytes{0xb2, 0x92, 0xbd, 0xdd, 0xa0, 0x42, 0xa1, 0xe3, 0xdb, 0x17}},
        {"random bytes from the size's upper byte on", 0, 7,
         Bytes{0x40, 0x92, 0xbd, 0xdd, 0xa0, 0x42, 0xa1, 0xe3, 0xdb}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(Format("entry %zu: %s", damage.entry, damage.what));
        Bytes file = subject.bytes;
        const auto begin = subject.bytes.begin() + static_cast<std::ptrdiff_t>(copied.position);
        const Bytes copy(begin, begin + static_cast<std::ptrdiff_t>(copied.end() - copied.position));
        const std::uint64_t entry = copied.position + 32 + 8 * damage.entry;
        std::ranges::copy(damage.bytes, file.begin() + static_cast<std::ptrdiff_t>(entry + damage.at));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(replaced.position), copy.begin(), copy.end());
        const std::string name = Format("ours-copy-%zu-%zu", damage.entry, damage.at);
        EXPECT_THAT(Judge(subject, file, name), testing::IsEmpty());

        const fs::path damaged = m_folder / (name + ".avi");
        WriteBytes(damaged, file);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(damaged));
        Bytes picture(subject.kind.frameBytes);
        for (int i = 0; i < engine.GetFrameCount(); ++i) {
            if (!engine.ReadFrameDirect(i, picture)) continue;
            EXPECT_TRUE(pictures.contains(picture))
                << "frame " << i << " at " << engine.GetFramePosition(i) << " is no picture of the file";
        }
    }
}

// A frame kept for an entry whose place lies far past the file's end ends no chunk that the index
// gives: the frames of the RIFF chunk behind it, whose standard index the super index no longer
// names, are still walked for. Here the first frame index's entries 7 and 20 were swapped and random
// bytes took the size of entry 20 and entries 21 and 22, and a copy of frame 21's chunk was put
// behind the first movie list, which moved the second RIFF chunk away from where the super index
// names its index.
TEST_F(DamageCampaign, AFrameKeptPastTheFilesEndLeavesTheFramesOfTheNextRiffChunkToTheWalk) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frameIndexes.size(), 2u);
    const Piece& first = frameIndexes[0];
    std::vector<Piece> chunks;
    std::ranges::copy_if(subject.pieces, std::back_inserter(chunks), [&](const Piece& piece) {
        return piece.id == "00db" && piece.position < first.position;
    });
    ASSERT_GT(chunks.size(), 21u);
    const auto at = [](std::uint64_t place) { return static_cast<std::ptrdiff_t>(place); };
    Bytes file = subject.bytes;
    const std::uint64_t entries = first.position + 32;
    std::swap_ranges(file.begin() + at(entries + 7 * 8), file.begin() + at(entries + 8 * 8),
                     file.begin() + at(entries + 20 * 8));
    // As a round of the campaign left them: entry 22's offset lies far past the file's end.
    constexpr std::array<std::uint8_t, 18> kRandom = {0xc2, 0x41, 0x14, 0xa9, 0x26, 0x2c, 0x8d, 0x1a, 0x43,
                                                      0xa4, 0xf8, 0x29, 0x2a, 0x56, 0x8c, 0x58, 0xd3, 0x01};
    std::ranges::copy(kRandom, file.begin() + at(entries + 20 * 8 + 5));
    const Piece& copied = chunks[21];
    const Bytes copy(subject.bytes.begin() + at(copied.position), subject.bytes.begin() + at(copied.end()));
    file.insert(file.begin() + at(first.end()), copy.begin(), copy.end());
    EXPECT_THAT(Judge(subject, file, "ours-kept-past-the-end"), testing::IsEmpty());
}

// Zeros over the first frame index's entries leave their offsets 0, which that index counts from the
// file's start: places in front of the file, in no RIFF chunk, as much as places in the headers. A
// cut that took the last RIFF chunk's index leaves that chunk's frames to its movie list, and zeros
// over a frame's header in the first leave one fewer whole chunk than the entries there: the file
// holds every RIFF chunk's frames, the index's for the first and the list's for the last. Counted
// as pointing into the last RIFF chunk, the zeroed entries left its frames out of the bound, one
// short of the frames that a reader finds. A reading that also counts the frame that the cut left
// short is still caught. In the first RIFF chunk, idx1 still names frames 4 and 5 in their slots,
// where the index's entries name no place of that chunk: each frame keeps its place. Taken from the
// movie list's whole chunks alone, frame 5 stood in frame 4's place, and its own slot was left to
// the entry's place in front of the file.
TEST_F(DamageCampaign, AZeroedOffsetOfTheFirstFrameIndexPointsIntoNoRiffChunk) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    const std::vector<Piece> riffs = ChunksOf(subject, "RIFF");
    ASSERT_EQ(frames.size(), 32u);
    ASSERT_EQ(riffs.size(), 5u);
    const auto at = [](std::uint64_t place) { return static_cast<std::ptrdiff_t>(place); };
    // As a round of the campaign left them: from the high bytes of entry 1's size to entry 5's size.
    const std::uint64_t entries = frameIndexes[0].position + 32;
    Bytes damaged = subject.bytes;
    std::fill(damaged.begin() + at(entries + 8 + 6), damaged.begin() + at(entries + 5 * 8 + 4),
              std::uint8_t{0});
    // From 702 bytes before frame 4's header, over it and into its blocks.
    std::fill_n(damaged.begin() + at(frames[4].position - 702), 2825, std::uint8_t{0});
    const struct {
        const char* what;
        std::size_t cutFrame;
    } cuts[] = {
        {"cut inside the third RIFF chunk's last frame", 22},
        {"cut inside the fourth RIFF chunk's fifth frame", 28},
    };
    // Into the frame's bytes, as the round cut it.
    constexpr std::uint64_t kCutInto = 120'235;
    for (const auto& [what, cutFrame] : cuts) {
        SCOPED_TRACE(what);
        ASSERT_LT(riffs[2].position, frames[cutFrame].position);
        const Bytes file(damaged.begin(), damaged.begin() + at(frames[cutFrame].position + kCutInto));
        const PlainAvi plain = ReadPlainly(file, subject.kind);
        EXPECT_EQ(plain.MostFramesGiven(), cutFrame);
        EXPECT_THAT(Judge(subject, file, "ours-pal-riffs-offsets-zeroed"), testing::IsEmpty());
        std::vector<std::uint64_t> expected;
        for (std::size_t frame = 0; frame < cutFrame; ++frame) expected.push_back(frames[frame].position);
        EXPECT_THAT(PlacesReadOf(file, "ours-pal-riffs-offsets-zeroed"), testing::ElementsAreArray(expected));
        const Bytes longer(damaged.begin(), damaged.begin() + at(frames[cutFrame + 1].position));
        ExpectWrongReadingsFail(subject, file, plain,
                                {{"the frame that the cut left short counted", longer, "(b)"}},
                                "ours-pal-riffs-offsets-zeroed-wrong");
    }
    UseStandard(Standard::Ntsc);
}

// Where the filler in front of the movie list lost its id, a header list whose size so leads to no
// chunk reads on past it as far as chunks go. A cut that leaves the movie list short of its size
// hides that list from the search for the next chunk, which then finds the first frame behind the
// list's header, its own id damaged: that frame is the movie list's, and the headers end before it.
TEST_F(DamageCampaign, TheHeadersEndBeforeAMovieListThatACutLeftShort) {
    UseStandard(Standard::Ntsc);
    const Subject subject = Describe(
        "ours",
        WriteAvi("ours.avi", MakeFrames({.frames = 40, .sound = kStereoSound}), {.riffLimit = 3'000'000}),
        Standard::Ntsc);
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    const std::uint64_t filler = FindCode(subject.bytes, "JUNK");
    const std::uint64_t first = whole.frameChunks.front();
    ASSERT_LT(filler, first);
    const struct {
        const char* what;
        std::uint64_t cut;
    } cuts[] = {
        {"behind frame 11", whole.frameChunks[12]},
        {"inside frame 5", whole.frameChunks[5] + 60'000},
    };
    for (const auto& [what, cut] : cuts) {
        SCOPED_TRACE(what);
        Bytes file(subject.bytes.begin(), subject.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        file[filler + 2] = '^';
        file[first + 1] = 'p';
        EXPECT_THAT(Judge(subject, file, "ours-short-movie-list"), testing::IsEmpty());
        const auto damaged = OpenDamaged(file, "ours-short-movie-list");
        ASSERT_TRUE(damaged);
        ASSERT_GT(damaged->engine.GetFrameCount(), 0);
        EXPECT_EQ(damaged->engine.GetFramePosition(0), first);
    }
}

// A cut leaves the last RIFF chunk's movie list short, with the standard index behind its frames
// lost. A DV frame first in that list, whose header lost its id and its size, still fills the place
// from the list's header to the next chunk: one of the frames that the file holds whole.
TEST_F(DamageCampaign, AFrameWhoseHeaderLostItsIdAndSizeFirstInAListThatACutLeftShortIsWhole) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    const std::uint64_t riff = FindCode(subject.bytes, "AVIX");
    const auto first = std::ranges::upper_bound(whole.frameChunks, riff);
    ASSERT_GT(whole.frameChunks.end() - first, 4);
    Bytes file(subject.bytes.begin(), subject.bytes.begin() + static_cast<std::ptrdiff_t>(first[3] + 60'000));
    file[*first] = '0';
    file[*first + 1] = '8';
    StoreLe<std::uint32_t>(&file[*first + 4], 0xFFFF'FFF0);
    const PlainAvi plain = ReadPlainly(file, subject.kind);
    EXPECT_TRUE(std::ranges::binary_search(plain.frameChunks, *first));
    EXPECT_THAT(Judge(subject, file, "ours-lost-header-cut"), testing::IsEmpty());
}

// Zeros that begin inside a standard index entry that a copy of the entry before it took leave it
// naming the frame before with no size, as a writer's dropped frame would, and zero the entries
// behind it whole. The run is the damage's: its entries stand for the frames whose entries they
// lost, and none of them repeats the frame before.
TEST_F(DamageCampaign, AnEntryCopiedOverTheNextAndCutByZerosIsNoDroppedFrame) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 2u);
    const struct {
        const char* what;
        std::size_t index;
        std::size_t copied;
        std::size_t zeroedTo;
    } cases[] = {
        {"entry 0 over 1, zeros into entry 8", 1, 1, 8},
        {"entry 2 over 3, zeros into entry 5", 0, 3, 5},
    };
    for (const auto& [what, index, copied, zeroedTo] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        const auto at = [&](std::uint64_t place) {
            return file.begin() + static_cast<std::ptrdiff_t>(place);
        };
        const std::uint64_t entries = frameIndexes[index].position + 32;
        std::copy_n(at(entries + 8 * (copied - 1)), 8, at(entries + 8 * copied));
        std::fill(at(entries + 8 * copied + 3), at(entries + 8 * zeroedTo + 7), std::uint8_t{0});
        EXPECT_THAT(Judge(subject, file, Format("ours-behind-copied-and-zeroed-%zu", copied)),
                    testing::IsEmpty());
    }
}

// Random bytes over a standard index's header, from its size to its chunk id, leave its base and
// entries whole, and the super index still names its place, its size and how many frames it holds:
// a reader that takes it by them reads each frame at its entry's place, among them the frame whose
// header zeros took. The judge reads the file either way, the index lost and its frames the movie
// list's, or the index read by its super index entry, and holds the reader to one of them whole; an
// index whose entries zeros took with its header is lost in both.
TEST_F(DamageCampaign, AFrameIndexWhoseHeaderIsGarbledIsReadByItsSuperIndexEntry) {
    const Subject subject = DescribeOursBehind();
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    ASSERT_EQ(whole.frameEntries.size(), 40U);
    const std::uint64_t index = FrameIndexesOf(subject)[2].position;
    const std::uint64_t zeroedFrame = whole.frameEntries[26].chunk;
    ASSERT_LT(zeroedFrame, index);
    Bytes file = subject.bytes;
    for (std::uint64_t at = index + 4; at < index + 20; ++at)
        file[at] = static_cast<std::uint8_t>(0x61 + 59 * at);
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(zeroedFrame - 400),
              file.begin() + static_cast<std::ptrdiff_t>(zeroedFrame + 3500), std::uint8_t{0});
    std::vector<std::uint64_t> expected;
    for (const PlainEntry& entry : whole.frameEntries) expected.push_back(entry.chunk);
    EXPECT_THAT(PlacesReadOf(file, "garbled-index-header"), testing::ElementsAreArray(expected));
    EXPECT_EQ(ReadPlainly(file, subject.kind).lostIndexes, 1);
    const PlainAvi bySuperIndex =
        ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::ReadBySuperIndex);
    EXPECT_EQ(bySuperIndex.indexesReadBySuperIndex, 1U);
    EXPECT_EQ(bySuperIndex.frameEntries.size(), whole.frameEntries.size());
    EXPECT_THAT(Judge(subject, file, "garbled-index-header-judged"), testing::IsEmpty());

    // Zeros over the header reach into the entries behind it, which then give no place. The first
    // index's offsets count from the file's start, so that its base of 0 survives them.
    const std::uint64_t first = FrameIndexesOf(subject)[0].position;
    ASSERT_EQ(U32(subject.bytes, first + 20) | U32(subject.bytes, first + 24), 0U);
    Bytes zeroed = subject.bytes;
    std::fill(zeroed.begin() + static_cast<std::ptrdiff_t>(first + 8),
              zeroed.begin() + static_cast<std::ptrdiff_t>(first + 56), std::uint8_t{0});
    EXPECT_EQ(ReadPlainly(zeroed, subject.kind, std::nullopt, DamagedIndexHeader::ReadBySuperIndex)
                  .indexesReadBySuperIndex,
              0U);
    EXPECT_THAT(Judge(subject, zeroed, "zeroed-index-header"), testing::IsEmpty());
}

// Random bytes over a later RIFF chunk's frame index, from its chunk id over its base into its first
// entry, leave a base past the file's end, which no writer gives: the index still names the frames
// of its own RIFF chunk's movie list, counted from that chunk's start, among them the frame whose
// header random bytes took. The judge reads the index so, and no further: where the entries are
// garbled as well, no base in that RIFF chunk names its frames, and the index is not read so.
TEST_F(DamageCampaign, AFrameIndexWhoseBaseIsGarbledCountsFromItsOwnRiffChunk) {
    const Subject subject = DescribeFile("ours-pal-riffs");
    UseStandard(subject.standard);
    const ScopeExit ntsc([] { UseStandard(Standard::Ntsc); });
    const PlainAvi whole = ReadPlainly(subject.bytes, subject.kind);
    const std::uint64_t index = FrameIndexesOf(subject)[1].position;
    const auto baseOf = [&](const Bytes& bytes) {
        return U32(bytes, index + 20) | std::uint64_t{U32(bytes, index + 24)} << 32;
    };
    const std::uint64_t base = baseOf(subject.bytes);
    ASSERT_GT(base, 0U);
    const auto ofTheRiff =
        std::ranges::find_if(whole.frameEntries, [&](const PlainEntry& entry) { return entry.chunk > base; });
    ASSERT_GE(whole.frameEntries.end() - ofTheRiff, 16);
    const std::uint64_t frame = (ofTheRiff + 2)->chunk;
    Bytes file = subject.bytes;
    for (std::uint64_t at = index + 19; at < index + 41; ++at)
        file[at] = static_cast<std::uint8_t>(0x5B + 37 * at);
    for (std::uint64_t at = frame - 6; at < frame + 12; ++at)
        file[at] = static_cast<std::uint8_t>(0x29 + 71 * at);
    ASSERT_GE(baseOf(file), file.size());
    std::vector<std::uint64_t> expected;
    for (const PlainEntry& entry : whole.frameEntries) expected.push_back(entry.chunk);
    EXPECT_THAT(PlacesReadOf(file, "garbled-index-base"), testing::ElementsAreArray(expected));
    EXPECT_EQ(ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::ReadBySuperIndex)
                  .indexesReadBySuperIndex,
              1U);
    EXPECT_THAT(Judge(subject, file, "garbled-index-base-judged"), testing::IsEmpty());

    for (std::uint64_t at = index + 32; at < index + 8 + U32(file, index + 4); at += 8) file[at + 2] ^= 0x5A;
    EXPECT_EQ(ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::ReadBySuperIndex)
                  .indexesReadBySuperIndex,
              0U);
}

// A copy of a frame index put into the movie lists, the lists not grown, moves the indexes behind it
// from the places that the super index names, so the movie lists' own indexes are read. The copy
// stands in front of the chunks it names, or among them, and its original behind them: it is no
// index of its own, whichever comes first in the file, and adds no frame. Where the original lost an
// entry that the copy holds, the copy is read in its stead, and in its place among the indexes, though
// it stands behind the next run's index.
TEST_F(DamageCampaign, ACopyOfAFrameIndexPutIntoTheMovieListsAddsNoFrame) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 4u);
    const auto at = [](auto& bytes, std::uint64_t place) {
        return bytes.begin() + static_cast<std::ptrdiff_t>(place);
    };
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00db");
    const std::uint64_t firstMovieListsEnd = PlacesOf(subject, "idx1").at(0);
    const std::uint64_t firstRiffsEnd = std::ranges::find(subject.pieces, "RIFF", &Piece::id)->end();
    // Zeros from the second byte of entry 8's size to the third of entry 10's: entry 8 names its
    // frame's first 192 bytes, entry 9 is zero, and entry 10, its offset gone, names a place in
    // front of the file's start. Read beside the copy, the damaged index gave its RIFF chunk's frames
    // twice, entry 9 the frame in front again.
    constexpr std::pair<std::uint64_t, std::uint64_t> kZerosOverEntries8To10{32 + 8 * 8 + 5, 32 + 8 * 10 + 6};
    const struct {
        const char* what;
        std::size_t copied;
        std::uint64_t inFrontOf;
        bool zeroesTheFirstIndexsLastEntry;
        std::optional<std::size_t> lostEntry;
        bool lossShrinksTheSize = false;
        bool lossIsTheCopys = false;
        std::optional<std::size_t> zeroSizedEntry = std::nullopt;
        std::optional<std::pair<std::uint64_t, std::uint64_t>> zerosInTheOriginal = std::nullopt;
    } cases[] = {
        {"the second RIFF chunk's first, in front of frame 20", 2, frames[20], false, std::nullopt},
        {"the second RIFF chunk's first, in front of frame 14, the first index's last entry zeroed", 2,
         frames[14], true, std::nullopt},
        {"the second RIFF chunk's first, in front of frame 20, the first index's last entry zeroed", 2,
         frames[20], true, std::nullopt},
        {"the second RIFF chunk's first, in front of frame 23, the first index's last entry zeroed", 2,
         frames[23], true, std::nullopt},
        {"the second RIFF chunk's first, among its chunks in front of frame 26, the original's entry 3 lost",
         2, frames[26], false, 3, true},
        {"the first index, behind the first RIFF chunk's last, the original's entry 6 lost", 0,
         firstMovieListsEnd, false, 6},
        {"the first index, behind the first RIFF chunk's last, the original's entry 0 lost", 0,
         firstMovieListsEnd, false, 0},
        {"the first index, behind the first RIFF chunk's last, the original's last entry lost", 0,
         firstMovieListsEnd, false, 11},
        {"the first index, behind the first RIFF chunk's last, the original's entry 6 lost with its room", 0,
         firstMovieListsEnd, false, 6, true},
        {"the first RIFF chunk's second, in front of frame 20, the original's entry 2 lost", 1, frames[20],
         false, 2},
        {"the first RIFF chunk's second, in front of frame 5, the copy's entry 2 lost", 1, frames[5], false,
         2, false, true},
        {"the second RIFF chunk's first, at the last index's place, the original's entry 2 zero-sized", 2,
         frameIndexes.back().position, false, std::nullopt, false, false, 2},
        {"the first index, between the RIFF chunks, zeros over the original's entries 8 to 10", 0,
         firstRiffsEnd, false, std::nullopt, false, false, std::nullopt, kZerosOverEntries8To10},
    };
    for (const auto& [what, copied, inFrontOf, zeroesTheFirstIndexsLastEntry, lostEntry, lossShrinksTheSize,
                      lossIsTheCopys, zeroSizedEntry, zerosInTheOriginal] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        std::uint64_t place = inFrontOf;
        if (zeroesTheFirstIndexsLastEntry) {
            const Piece& first = frameIndexes[0];
            std::fill(at(file, first.end() - 8), at(file, first.end()), std::uint8_t{0});
        }
        const Piece& original = frameIndexes[copied];
        Bytes copy(at(subject.bytes, original.position), at(subject.bytes, original.end()));
        if (lostEntry && lossIsTheCopys) {
            const std::uint64_t entry = 32 + 8 * *lostEntry;
            std::copy(at(copy, entry + 8), copy.end(), at(copy, entry));
            std::fill(copy.end() - 8, copy.end(), std::uint8_t{0});
            StoreLe<std::uint32_t>(&copy[12], U32(copy, 12) - 1);
        } else if (lostEntry) {
            const std::uint64_t entry = original.position + 32 + 8 * *lostEntry;
            if (lossShrinksTheSize) {
                file.erase(at(file, entry), at(file, entry + 8));
                StoreLe<std::uint32_t>(&file[original.position + 4], U32(file, original.position + 4) - 8);
                if (place > entry) place -= 8;
            } else {
                std::copy(at(file, entry + 8), at(file, original.end()), at(file, entry));
                std::fill(at(file, original.end() - 8), at(file, original.end()), std::uint8_t{0});
            }
            StoreLe<std::uint32_t>(&file[original.position + 12], U32(file, original.position + 12) - 1);
        }
        if (zeroSizedEntry) {
            const std::uint64_t size = original.position + 32 + 8 * *zeroSizedEntry + 4;
            std::fill(at(file, size), at(file, size + 4), std::uint8_t{0});
        }
        if (zerosInTheOriginal) {
            const auto [from, to] = *zerosInTheOriginal;
            std::fill(at(file, original.position + from), at(file, original.position + to), std::uint8_t{0});
        }
        file.insert(at(file, place), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file,
                          Format("ours-behind-index-copy-%llu", static_cast<unsigned long long>(place))),
                    testing::IsEmpty());
    }
}

// A copy of a frame put into a RIFF chunk's movie list at a frame's start, the lists not grown,
// moves the standard index at the list's end behind the size that the list gives, and the super
// index no longer names it. The last frame in front of that index, its header's size zeroed, leads
// the walk to no chunk. The index still stands in front of the next RIFF chunk: it is the list's,
// and its entry names the copy at the place of the frame that the copy pushed away.
TEST_F(DamageCampaign, AStandardIndexThatACopyPushedBehindItsListsEndIsRead) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 3u);
    const auto at = [](auto& bytes, std::uint64_t place) {
        return bytes.begin() + static_cast<std::ptrdiff_t>(place);
    };
    std::vector<std::uint64_t> frames = PlacesOf(subject, "00db");
    // The frames of the third RIFF chunk, which its index behind them names.
    std::erase_if(frames, [&](std::uint64_t frame) {
        return frame < frameIndexes[1].position || frame > frameIndexes[2].position;
    });
    ASSERT_GE(frames.size(), 3u);
    for (const bool zeroesTheLastFramesSize : {false, true}) {
        SCOPED_TRACE(zeroesTheLastFramesSize ? "the last frame's size zeroed" : "the sizes whole");
        Bytes file = subject.bytes;
        if (zeroesTheLastFramesSize) StoreLe<std::uint32_t>(&file[frames.back() + 4], 0);
        const std::uint64_t copied = PlacesOf(subject, "00db")[4];
        const Bytes copy(at(subject.bytes, copied),
                         at(subject.bytes, copied + 8 + U32(subject.bytes, copied + 4)));
        file.insert(at(file, frames[1]), copy.begin(), copy.end());
        EXPECT_THAT(Judge(subject, file, Format("ours-pal-pushed-index-%d", zeroesTheLastFramesSize)),
                    testing::IsEmpty());
    }
}

// The first movie list's size a few bytes long ends inside the `idx1` behind it, and the size of the
// frame index in front of that `idx1`, grown, carries a walk of the list's chunks over the next RIFF
// chunk's header. A copy of a frame put into the second RIFF chunk then moves the frame indexes
// behind it away from the places that the super index names, so that only the movie lists hold
// them. The list ends with its RIFF chunk: the second RIFF chunk stays a movie list of its own, and
// its indexes give every frame that they name whole.
TEST_F(DamageCampaign, AListSizeAndAnIndexSizeGrownLeaveTheNextRiffChunkItsFrames) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    const auto riff = std::ranges::find(subject.pieces, "AVIX", &Piece::type);
    const auto movie = std::ranges::find(subject.pieces, "movi", &Piece::type);
    ASSERT_NE(riff, subject.pieces.end());
    ASSERT_NE(movie, subject.pieces.end());
    const auto lastInFirst =
        std::ranges::find_if(frameIndexes | std::views::reverse,
                             [&](const Piece& index) { return index.position < riff->position; });
    const auto firstInNext = std::ranges::find_if(
        frameIndexes, [&](const Piece& index) { return index.position > riff->position; });
    ASSERT_NE(lastInFirst, (frameIndexes | std::views::reverse).end());
    ASSERT_NE(firstInNext, frameIndexes.end());
    const std::uint64_t copied = PlacesOf(subject, "00db")[5];
    const Bytes copy(
        subject.bytes.begin() + static_cast<std::ptrdiff_t>(copied),
        subject.bytes.begin() + static_cast<std::ptrdiff_t>(copied + 8 + U32(subject.bytes, copied + 4)));
    for (const std::uint32_t longer : {2u, 4u, 12u, 100u}) {
        SCOPED_TRACE(testing::Message() << "the movie list " << longer << " bytes longer");
        Bytes file = subject.bytes;
        StoreLe<std::uint32_t>(&file[movie->position + 4], movie->size + longer);
        // Far enough to pass the next RIFF chunk's header, not the file's end.
        StoreLe<std::uint32_t>(&file[lastInFirst->position + 4], 29123);
        const std::uint64_t at = firstInNext->end();
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
        for (const std::uint64_t list : {riff->position, riff->position + 12})
            StoreLe<std::uint32_t>(&file[list + 4],
                                   U32(file, list + 4) + static_cast<std::uint32_t>(copy.size()));
        EXPECT_THAT(Judge(subject, file, Format("ours-behind-list-over-riff-%u", longer)),
                    testing::IsEmpty());
    }
}

TEST_F(DamageCampaign, AFrameIndexWrittenTwiceOverItsLastEntriesGivesItsFramesOnce) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_GE(frameIndexes.size(), 3u);
    const Piece& index = frameIndexes[frameIndexes.size() - 2];
    // The stretch written twice begins inside the frame in front of the index and ends inside its
    // entries, so the first of the two indexes keeps its header and first entries and takes the
    // frame's bytes for the rest: entries that name places past the file's end.
    constexpr std::uint64_t kIntoTheFrame = 2195;
    constexpr std::uint64_t kEntries = 32;
    constexpr std::uint64_t kEntryBytes = 8;
    const std::uint64_t entries = (index.end() - index.position - kEntries) / kEntryBytes;
    ASSERT_GE(entries, 3u);
    for (const std::uint64_t keptEntries : {entries - 2, entries - 1}) {
        for (const std::uint64_t intoTheEntry : {std::uint64_t{0}, std::uint64_t{4}}) {
            const std::uint64_t end = index.position + kEntries + keptEntries * kEntryBytes + intoTheEntry;
            SCOPED_TRACE(testing::Message() << "written twice up to " << end);
            Bytes file = subject.bytes;
            const auto first = file.begin() + static_cast<std::ptrdiff_t>(index.position - kIntoTheFrame);
            const auto last = file.begin() + static_cast<std::ptrdiff_t>(end);
            const Bytes twice(first, last);
            file.insert(last, twice.begin(), twice.end());
            EXPECT_THAT(Judge(subject, file, "ours-pal-index-written-twice"), testing::IsEmpty());
        }
    }
}

// A copy of a frame put into a later RIFF chunk's movie list, its sizes not grown, moves the
// standard indexes behind it from where the super index names them, and that list's size then ends
// short, inside the copy: the RIFF chunk's frames are those that its movie list holds. The walk of
// them goes on where the bytes show the next chunk: past a frame header whose size was halved, and
// not over the next RIFF chunk, whose id damage made "PIFF", which holds frames of its own. Every
// frame of the whole file is read, in its order.
TEST_F(DamageCampaign, AWalkOfAShortMovieListGoesOnPastDamagedSizesAndStopsAtTheNextRiffChunk) {
    const Subject behind = DescribeOursBehind();
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const struct {
        const char* what;
        const Subject& subject;
        /// The RIFF chunk, from 0, into whose movie list the copy goes, behind its first frame index
        /// or in front of its third frame.
        std::size_t riff;
        bool behindTheFirstIndex;
        bool halvesAFrameSizeBehindTheCopy;
        bool damagesTheNextRiffId;
    } cases[] = {
        {"NTSC, behind the second RIFF chunk's first index, a frame's size halved", behind, 1, true, true,
         false},
        {"PAL, in the third RIFF chunk, the fourth RIFF chunk's id damaged", pal, 2, false, false, true},
    };
    for (const auto& [what, subject, riff, behindTheFirstIndex, halvesAFrameSize, damagesTheNextRiffId] :
         cases) {
        SCOPED_TRACE(what);
        UseStandard(subject.standard);
        const std::vector<std::uint64_t> riffs = PlacesOf(subject, "RIFF");
        ASSERT_LT(riff, riffs.size());
        const std::uint64_t riffEnd = riff + 1 < riffs.size() ? riffs[riff + 1] : subject.bytes.size();
        const auto inRiff = [&](const Piece& piece) {
            return piece.position > riffs[riff] && piece.position < riffEnd;
        };
        std::vector<Piece> frames;
        std::optional<Piece> movie;
        std::optional<Piece> index;
        for (const Piece& piece : subject.pieces) {
            if (!inRiff(piece)) continue;
            if (piece.id == "LIST" && piece.type == "movi") movie = piece;
            if (piece.id.starts_with("ix00") && !index) index = piece;
            if (piece.id == "00db") frames.push_back(piece);
        }
        ASSERT_TRUE(movie && index);
        ASSERT_GE(frames.size(), 4U);
        const std::uint64_t at = behindTheFirstIndex ? index->end() : frames[2].position;
        Bytes file = subject.bytes;
        if (damagesTheNextRiffId) file[riffEnd] = 'P';
        // The first frame chunk behind the place, behind a chunk of sound where one follows it.
        const auto halved =
            std::ranges::find_if(frames, [&](const Piece& frame) { return frame.position > at; });
        ASSERT_NE(halved, frames.end());
        if (halvesAFrameSize) StoreLe<std::uint32_t>(&file[halved->position + 4], halved->size / 2);
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[0].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[0].end()));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
        // The list's size ends inside the copy.
        StoreLe<std::uint32_t>(&file[movie->position + 4],
                               static_cast<std::uint32_t>(at + 100 - (movie->position + 8)));

        const auto [wholeFrames, wholeSound] = FramesAndSoundOf(subject.bytes, "whole");
        const auto damaged = OpenDamaged(file, "short-list-past-damage");
        ASSERT_TRUE(damaged);
        const Frames read = FramesOf(damaged->engine);
        // The copy may be read as a frame at its place: no more.
        EXPECT_LE(read.size(), wholeFrames.size() + 1);
        std::size_t found = 0;
        for (const Bytes& frame : read) {
            if (found < wholeFrames.size() && frame == wholeFrames[found]) ++found;
        }
        EXPECT_EQ(found, wholeFrames.size()) << "of " << read.size() << " frames read";
        EXPECT_THAT(Judge(subject, file, "short-list-past-damage-judged"), testing::IsEmpty());
    }

    // The first list's size halved, and its last frame's size grown over the index behind it and
    // the next RIFF chunk's header: the walk past that size goes on in no other RIFF chunk's list,
    // whose frames are the movie list's where a filler put in front of its index, the sizes grown,
    // moved that index from where the super index names it.
    UseStandard(Standard::Pal);
    const std::vector<std::uint64_t> riffs = PlacesOf(pal, "RIFF");
    ASSERT_GE(riffs.size(), 2U);
    const auto movie =
        std::ranges::find_if(pal.pieces, [](const Piece& piece) { return piece.type == "movi"; });
    const auto last = std::ranges::find_if(pal.pieces | std::views::reverse, [&](const Piece& piece) {
        return piece.id == "00db" && piece.position < riffs[1];
    });
    ASSERT_TRUE(movie != pal.pieces.end() && last != pal.pieces.rend());
    Bytes file = pal.bytes;
    StoreLe<std::uint32_t>(&file[movie->position + 4], movie->size / 2);
    StoreLe<std::uint32_t>(&file[last->position + 4], last->size + 4096);
    ASSERT_GT(last->position + 8 + last->size + 4096, riffs[1] + 12);
    ASSERT_GE(riffs.size(), 3U);
    const auto secondIndex = std::ranges::find_if(pal.pieces, [&](const Piece& piece) {
        return piece.id == "ix00" && piece.position > riffs[1] && piece.position < riffs[2];
    });
    ASSERT_NE(secondIndex, pal.pieces.end());
    Bytes filler(1132);
    std::ranges::copy(std::string_view("JUNK"), filler.begin());
    StoreLe<std::uint32_t>(&filler[4], static_cast<std::uint32_t>(filler.size() - 8));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(secondIndex->position), filler.begin(),
                filler.end());
    for (const std::uint64_t size : {riffs[1] + 4, riffs[1] + 16})
        StoreLe<std::uint32_t>(&file[size], U32(file, size) + static_cast<std::uint32_t>(filler.size()));
    EXPECT_THAT(Judge(pal, file, "grown-over-the-next-riff"), testing::IsEmpty());
    UseStandard(Standard::Ntsc);
}

// A copy of a frame written into a movie list at another frame's place, its sizes grown or left as
// they were, moves the standard index behind it by the copy's length from where the super index
// names it. Where the frames are of one size with no sound between, each entry from that place on
// still names a whole frame, the one in front of its own: only the index's move shows the copy. A
// reader gives the file's own frames, each in its place, and no copy, whether its original stands
// in front of it or in a later RIFF chunk. A frame behind the copy whose header random bytes took
// stands where its neighbours leave it room, and hides neither the move nor the copy. A RIFF chunk's
// last frame copied right behind itself leaves no entry of its own behind the copy: the index alone,
// found behind the place named for it, shows the push, and the later of the two alike is the copy.
/// Copies the entry of the frame index that names `frame` over the entry behind it.
void CopyTheFramesEntryOverTheNext(const Subject& subject, Bytes& file, const Piece& frame) {
    for (const Piece& index : FrameIndexesOf(subject)) {
        const std::uint64_t base = LoadLe<std::uint64_t>(&subject.bytes[index.position + 20]);
        const std::uint32_t count = U32(subject.bytes, index.position + 12);
        for (std::uint32_t i = 0; i + 1 < count; ++i) {
            const std::uint64_t entry = index.position + 32 + 8 * std::uint64_t{i};
            if (base + U32(subject.bytes, entry) - 8 != frame.position) continue;
            std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(entry), 8,
                        file.begin() + static_cast<std::ptrdiff_t>(entry + 8));
            return;
        }
    }
    ADD_FAILURE() << "no frame index names the frame at " << frame.position;
}

TEST_F(DamageCampaign, ACopyThatMovedAStandardIndexIsNoFrame) {
    const Frames ntscFrames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const Subject ntsc =
        Describe("ours", WriteAvi("ours.avi", ntscFrames, {.riffLimit = 3'000'000}), Standard::Ntsc);
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const Subject behind = DescribeOursBehind();
    const struct {
        const char* name;
        const Subject& subject;
        std::size_t copied;
        std::size_t place;
        std::optional<std::size_t> garbled = std::nullopt;
        std::optional<std::size_t> grown = std::nullopt;
        /// A frame whose entry was copied over the next frame's before the copy went in.
        std::optional<std::size_t> copiedOverTheNext = std::nullopt;
        /// Bytes of the standard index of the place's RIFF chunk that zeros took before the copy
        /// went in, counted from the index's start up to the end given.
        std::optional<std::pair<std::uint64_t, std::uint64_t>> zeroedInItsIndex = std::nullopt;
        /// A later frame index, by its number, whose bytes random bytes took before the copy went in,
        /// counted from its start up to the end given.
        std::optional<std::tuple<std::size_t, std::uint64_t, std::uint64_t>> randomInALaterIndex =
            std::nullopt;
    } cases[] = {
        {"NTSC, frame 11 copied to frame 21's place", ntsc, 11, 21},
        {"NTSC, frame 2 copied to the first RIFF chunk's last frame's place", ntsc, 2, 23},
        {"NTSC, the second RIFF chunk's frame 30 copied to frame 34's place", ntsc, 30, 34},
        {"PAL, a later RIFF chunk's frame 21 copied to frame 12's place", pal, 21, 12},
        {"PAL, the fourth RIFF chunk's last frame copied to its own place, in front of its index", pal, 30,
         30},
        // The copy stands in front of the frames between it and its original, which its time code
        // follows: the later of the two alike is the frame's own.
        {"NTSC, frame 16 copied to frame 15's place", ntsc, 16, 15},
        {"PAL, frame 14 copied to frame 12's place", pal, 14, 12},
        // The copy's time code comes before the frame's between: it is the later of the two alike.
        {"NTSC, frame 14 copied to frame 16's place", ntsc, 14, 16},
        {"NTSC, frame 10 copied to frame 27's place, frame 33's header garbled", ntsc, 10, 27, 33},
        {"NTSC, frame 11 copied to frame 21's place, that frame's header garbled", ntsc, 11, 21, 21},
        {"PAL, frame 21 copied to frame 12's place, frame 14's header garbled", pal, 21, 12, 14},
        {"NTSC, each index behind its run, frame 34 copied to frame 38's place", behind, 34, 38},
        // The copy's entry and its original's name both alike chunks as they stand: the later is the
        // copy, and the frame that it pushed behind them is the next entry's.
        {"NTSC, each index behind its run, frame 28 copied to its own place", behind, 28, 28},
        // Moved past the copy, the entry copied over the next names the frame in front again, and the
        // frame that it named before, which the next entry's stale place names, is its own.
        {"NTSC, each index behind its run, frame 28 copied to its own place, frame 35's entry copied over "
         "the next",
         behind, 28, 28, std::nullopt, std::nullopt, 35},
        // Zeros over the index's id, base and first offset leave its RIFF chunk's frames to the walk,
        // which finds the two alike side by side: the index named behind them, found the copy's length
        // farther behind its place than the one in front, shows the push, and the later is the copy.
        {"PAL, the third RIFF chunk's frame 22 copied to its own place, zeros over its index's base", pal, 22,
         22, std::nullopt, std::nullopt, std::nullopt, std::pair(17, 35)},
        // Random bytes over two entries of the index of the RIFF chunk behind, which the copy pushed
        // whole: they name a whole chunk neither as they stand nor moved, and the frames between
        // their neighbours' moved places are theirs; the others, read as they stand, would each name
        // the frame in front, that RIFF chunk's first frame shown twice and the next chunk's last lost.
        {"PAL, the second RIFF chunk's frame 12 copied to its own place, random bytes over two entries of "
         "the third's index",
         pal, 12, 12, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::tuple(2, 59, 71)},
        {"NTSC, each index behind its run, frame 34 copied to frame 38's place, its size 4 more", behind, 34,
         38, std::nullopt, 38},
        // The last frame's header garbled: the copy pushes it, the sound behind it and the last index,
        // where the sizes are kept, past the end that the last RIFF chunk's size gives.
        {"NTSC, frame 23 copied to the last frame's place, that frame's header garbled", ntsc, 23, 39, 39},
        {"NTSC, each index behind its run, frame 23 copied to the last frame's place, that frame's header "
         "garbled",
         behind, 23, 39, 39},
    };
    for (const auto& [name, subject, copied, place, garbled, grown, copiedOverTheNext, zeroedInItsIndex,
                      randomInALaterIndex] : cases) {
        UseStandard(&subject == &pal ? Standard::Pal : Standard::Ntsc);
        const std::vector<Piece> frames = ChunksOf(subject, "00db");
        ASSERT_GT(frames.size(), std::max(copied, place));
        const auto movie = std::ranges::find_if(subject.pieces, [&](const Piece& piece) {
            return piece.type == "movi" && piece.position < frames[place].position &&
                   frames[place].position < piece.end();
        });
        const auto riff = std::ranges::find_if(subject.pieces, [&](const Piece& piece) {
            return piece.id == "RIFF" && piece.position < frames[place].position &&
                   frames[place].position < piece.end();
        });
        ASSERT_NE(movie, subject.pieces.end());
        ASSERT_NE(riff, subject.pieces.end());
        for (const auto& [growsTheSizes, damagesTheSuperIndexId] :
             {std::pair(false, false), std::pair(true, false), std::pair(false, true),
              std::pair(true, true)}) {
            SCOPED_TRACE(Format("%s, %s%s", name, growsTheSizes ? "the sizes grown" : "the sizes kept",
                                damagesTheSuperIndexId ? ", the super index's id damaged" : ""));
            Bytes file = subject.bytes;
            if (damagesTheSuperIndexId) file[FindCode(file, "indx")] = 'x';
            if (garbled) {
                // Its header and its DV header block, so that neither its id nor its bytes tell it.
                std::mt19937 random(*garbled);
                const auto header = file.begin() + static_cast<std::ptrdiff_t>(frames[*garbled].position);
                std::generate_n(header, 8 + 80, [&] { return static_cast<std::uint8_t>(random()); });
            }
            if (grown) {
                const std::uint64_t size = frames[*grown].position + 4;
                StoreLe<std::uint32_t>(&file[size], U32(file, size) + 4);
            }
            if (copiedOverTheNext) CopyTheFramesEntryOverTheNext(subject, file, frames[*copiedOverTheNext]);
            if (zeroedInItsIndex) {
                const std::vector<Piece> indexes = FrameIndexesOf(subject);
                const auto index = std::ranges::find_if(indexes, [&](const Piece& piece) {
                    return riff->position < piece.position && piece.position < riff->end();
                });
                ASSERT_NE(index, indexes.end());
                const auto [from, to] = *zeroedInItsIndex;
                std::fill(file.begin() + static_cast<std::ptrdiff_t>(index->position + from),
                          file.begin() + static_cast<std::ptrdiff_t>(index->position + to), 0);
            }
            if (randomInALaterIndex) {
                const auto [number, from, to] = *randomInALaterIndex;
                const Piece index = FrameIndexesOf(subject).at(number);
                ASSERT_GT(index.position, riff->end());
                std::mt19937 random(3);
                std::generate(file.begin() + static_cast<std::ptrdiff_t>(index.position + from),
                              file.begin() + static_cast<std::ptrdiff_t>(index.position + to),
                              [&] { return static_cast<std::uint8_t>(random()); });
            }
            const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[copied].position),
                             file.begin() + static_cast<std::ptrdiff_t>(frames[copied].end()));
            if (growsTheSizes) {
                InsertIntoTheMovieList(file, frames[place].position, copy, *movie, *riff);
            } else {
                file.insert(file.begin() + static_cast<std::ptrdiff_t>(frames[place].position), copy.begin(),
                            copy.end());
            }
            EXPECT_THAT(Judge(subject, file, "copy-moved-an-index"), testing::IsEmpty());

            const std::size_t firstPushed = copied == place ? place + 1 : place;
            std::vector<std::uint64_t> expected;
            for (std::size_t i = 0; i < frames.size(); ++i)
                expected.push_back(frames[i].position + (i >= firstPushed ? copy.size() : 0));
            EXPECT_THAT(PlacesReadOf(file, "copy-moved-an-index"), testing::ElementsAreArray(expected));
        }
    }
    // Where an entry of that index was copied over the next too, its entries no longer name each
    // next chunk, and the move shows nothing of where the copy went in: the index stands as it is.
    UseStandard(Standard::Ntsc);
    const Piece firstIndex = FrameIndexesOf(ntsc).front();
    const std::vector<Piece> frames = ChunksOf(ntsc, "00db");
    Bytes file = ntsc.bytes;
    const auto entry = [&](std::size_t i) { return firstIndex.position + 32 + 8 * i; };
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(entry(7)), 8,
                file.begin() + static_cast<std::ptrdiff_t>(entry(8)));
    const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[37].position),
                     file.begin() + static_cast<std::ptrdiff_t>(frames[37].end()));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(frames[4].position), copy.begin(), copy.end());
    EXPECT_THAT(Judge(ntsc, file, "copy-moved-a-damaged-index"), testing::IsEmpty());

    // Where random bytes took the entries of the copied frame and of the frames behind it but the
    // last, no entry names the copy: that last entry, whose frame stands a copy's length behind its
    // place, and the index's move show the push, and the later of the two alike is the copy.
    UseStandard(Standard::Pal);
    const Piece palIndex = FrameIndexesOf(pal).front();
    const std::vector<Piece> palFrames = ChunksOf(pal, "00db");
    const Bytes palCopy(pal.bytes.begin() + static_cast<std::ptrdiff_t>(palFrames[1].position),
                        pal.bytes.begin() + static_cast<std::ptrdiff_t>(palFrames[1].end()));
    Bytes garbled = pal.bytes;
    std::mt19937 random(1);
    std::generate_n(garbled.begin() + static_cast<std::ptrdiff_t>(palIndex.position + 32 + 8), 6 * 8,
                    [&] { return static_cast<std::uint8_t>(random()); });
    garbled.insert(garbled.begin() + static_cast<std::ptrdiff_t>(palFrames[1].position), palCopy.begin(),
                   palCopy.end());
    EXPECT_THAT(Judge(pal, garbled, "copy-behind-damaged-entries"), testing::IsEmpty());
    std::vector<std::uint64_t> expected;
    for (std::size_t i = 0; i < palFrames.size(); ++i)
        expected.push_back(palFrames[i].position + (i >= 2 ? palCopy.size() : 0));
    EXPECT_THAT(PlacesReadOf(garbled, "copy-behind-damaged-entries"), testing::ElementsAreArray(expected));

    // Where those random bytes took the copied frame's entry but left the last, which names the copy's
    // place, nothing tells which of the two alike that entry meant: the copy is read where it names it.
    const Piece secondIndex = FrameIndexesOf(pal)[1];
    Bytes lastNamed = pal.bytes;
    std::mt19937 other(2);
    std::generate_n(lastNamed.begin() + static_cast<std::ptrdiff_t>(secondIndex.position + 37), 50,
                    [&] { return static_cast<std::uint8_t>(other()); });
    const Bytes frame14(pal.bytes.begin() + static_cast<std::ptrdiff_t>(palFrames[14].position),
                        pal.bytes.begin() + static_cast<std::ptrdiff_t>(palFrames[14].end()));
    lastNamed.insert(lastNamed.begin() + static_cast<std::ptrdiff_t>(palFrames[15].position), frame14.begin(),
                     frame14.end());
    EXPECT_THAT(Judge(pal, lastNamed, "copy-named-beside-damaged-entries"), testing::IsEmpty());
    UseStandard(Standard::Ntsc);

    // Zeros over the entries of the copied frame and of the frames behind it, that end inside an
    // entry's place: that entry names a whole chunk neither as it stands nor moved, and tells nothing
    // of the move; the whole entries behind it still show it.
    Bytes zeroed = ntsc.bytes;
    std::fill(zeroed.begin() + static_cast<std::ptrdiff_t>(entry(2) + 7),
              zeroed.begin() + static_cast<std::ptrdiff_t>(entry(12) + 1), std::uint8_t{0});
    const Bytes ntscCopy(ntsc.bytes.begin() + static_cast<std::ptrdiff_t>(frames[6].position),
                         ntsc.bytes.begin() + static_cast<std::ptrdiff_t>(frames[6].end()));
    const auto holdsTheCopy = [&](const Piece& piece) {
        return piece.position < frames[7].position && frames[7].position < piece.end();
    };
    const auto movie = std::ranges::find_if(
        ntsc.pieces, [&](const Piece& piece) { return piece.type == "movi" && holdsTheCopy(piece); });
    const auto riff = std::ranges::find_if(
        ntsc.pieces, [&](const Piece& piece) { return piece.id == "RIFF" && holdsTheCopy(piece); });
    ASSERT_NE(movie, ntsc.pieces.end());
    ASSERT_NE(riff, ntsc.pieces.end());
    InsertIntoTheMovieList(zeroed, frames[7].position, ntscCopy, *movie, *riff);
    EXPECT_THAT(Judge(ntsc, zeroed, "copy-behind-zeroed-entries"), testing::IsEmpty());
    expected.clear();
    for (std::size_t i = 0; i < frames.size(); ++i)
        expected.push_back(frames[i].position + (i >= 7 ? ntscCopy.size() : 0));
    EXPECT_THAT(PlacesReadOf(zeroed, "copy-behind-zeroed-entries"), testing::ElementsAreArray(expected));

    // Zeros over the header of the index of the RIFF chunk that holds the copy, which the walk then
    // gives: the index of the RIFF chunk behind, found as far behind the place that the super index
    // names for it as the copy is long, names its chunks that far in front of them, from the base
    // that the writer gave it, and shows the push.
    UseStandard(Standard::Pal);
    const Piece fourthIndex = FrameIndexesOf(pal)[3];
    const auto holdsFrame25 = [&](const Piece& piece) {
        return piece.position < palFrames[25].position && palFrames[25].position < piece.end();
    };
    const auto palMovie = std::ranges::find_if(
        pal.pieces, [&](const Piece& piece) { return piece.type == "movi" && holdsFrame25(piece); });
    const auto palRiff = std::ranges::find_if(
        pal.pieces, [&](const Piece& piece) { return piece.id == "RIFF" && holdsFrame25(piece); });
    ASSERT_NE(palMovie, pal.pieces.end());
    ASSERT_NE(palRiff, pal.pieces.end());
    const Bytes frame25(pal.bytes.begin() + static_cast<std::ptrdiff_t>(palFrames[25].position),
                        pal.bytes.begin() + static_cast<std::ptrdiff_t>(palFrames[25].end()));
    for (const bool growsTheSizes : {true, false}) {
        SCOPED_TRACE(growsTheSizes ? "the sizes grown" : "the sizes kept");
        Bytes headerless = pal.bytes;
        // From inside its size to its second entry's size: the header and two entries.
        std::fill(headerless.begin() + static_cast<std::ptrdiff_t>(fourthIndex.position + 6),
                  headerless.begin() + static_cast<std::ptrdiff_t>(fourthIndex.position + 46),
                  std::uint8_t{0});
        if (growsTheSizes) {
            InsertIntoTheMovieList(headerless, palFrames[25].position, frame25, *palMovie, *palRiff);
        } else {
            headerless.insert(headerless.begin() + static_cast<std::ptrdiff_t>(palFrames[25].position),
                              frame25.begin(), frame25.end());
        }
        EXPECT_THAT(Judge(pal, headerless, "copy-in-front-of-a-zeroed-index"), testing::IsEmpty());
        expected.clear();
        for (std::size_t i = 0; i < palFrames.size(); ++i)
            expected.push_back(palFrames[i].position + (i >= 26 ? frame25.size() : 0));
        EXPECT_THAT(PlacesReadOf(headerless, "copy-in-front-of-a-zeroed-index"),
                    testing::ElementsAreArray(expected));
    }
    UseStandard(Standard::Ntsc);
}

// A copy of a frame written into the headers, the lists grown, pushes every RIFF chunk and each
// standard index with it. Where zeros took the size and the high bytes of the offset of one entry of
// the second RIFF chunk's index and the low bytes of the next one's, and a frame in front of them lost
// its id, the entry behind the two, read as it stands, names the frame that the second of them named:
// the zero-sized entry, its place lost, bounds no run of entries that name nothing, and that frame is
// still read.
TEST_F(DamageCampaign, AZeroSizedEntryThatLostItsPlaceBoundsNoRunOfDamagedEntriesOfAPushedIndex) {
    UseStandard(Standard::Pal);
    const Subject pal = Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(pal, "00db");
    const Piece secondIndex = FrameIndexesOf(pal).at(1);
    const auto strl =
        std::ranges::find_if(pal.pieces, [](const Piece& piece) { return piece.type == "strl"; });
    const auto hdrl =
        std::ranges::find_if(pal.pieces, [](const Piece& piece) { return piece.type == "hdrl"; });
    ASSERT_GT(frames.size(), 13U);
    ASSERT_TRUE(strl != pal.pieces.end() && hdrl != pal.pieces.end());
    Bytes file = pal.bytes;
    file[frames[12].position + 3] = 'r';
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(secondIndex.position + 74),
              file.begin() + static_cast<std::ptrdiff_t>(secondIndex.position + 82), std::uint8_t{0});
    const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[4].position),
                     file.begin() + static_cast<std::ptrdiff_t>(frames[4].end()));
    const std::uint64_t place = strl->position + 132;
    ASSERT_LT(place, strl->end());
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(place), copy.begin(), copy.end());
    for (const std::uint64_t size : {std::uint64_t{4}, hdrl->position + 4, strl->position + 4})
        StoreLe<std::uint32_t>(&file[size], U32(file, size) + static_cast<std::uint32_t>(copy.size()));
    EXPECT_THAT(Judge(pal, file, "copy-in-the-headers"), testing::IsEmpty());
    UseStandard(Standard::Ntsc);
}

// Bytes written into a movie list, its sizes kept, leave the list's chunks running on past the end
// that its size gives, up to the next RIFF chunk's header. Where that header's type is damaged too,
// its id and its first chunk, the movie list's header, still tell it: the walk of the short list
// ends there, and the later RIFF chunk's frames are read from its own list and index.
TEST_F(DamageCampaign, ARiffChunkWhoseTypeIsDamagedEndsTheShortListInFrontOfIt) {
    UseStandard(Standard::Pal);
    const Subject subject =
        Describe("ours-pal-riffs", WriteTwelveBitPalCapture("ours-pal.avi"), Standard::Pal);
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    std::vector<Piece> riffs;
    std::ranges::copy_if(subject.pieces, std::back_inserter(riffs),
                         [](const Piece& piece) { return piece.id == "RIFF" && piece.type == "AVIX"; });
    ASSERT_GE(riffs.size(), 3u);
    // A frame of the RIFF chunk in front of the damaged one, where the bytes go in.
    const Piece& damaged = riffs[1];
    const auto place = std::ranges::find_if(frames,
                                            [&](const Piece& frame) {
                                                return frame.position > riffs[0].position &&
                                                       frame.position < damaged.position;
                                            }) +
                       1;
    ASSERT_LT(place->position, damaged.position);
    const struct {
        const char* name;
        Bytes written;
    } cases[] = {
        {"a copy of an earlier RIFF chunk's frame",
         Bytes(subject.bytes.begin() + static_cast<std::ptrdiff_t>(frames[3].position),
               subject.bytes.begin() + static_cast<std::ptrdiff_t>(frames[3].end()))},
        {"a filler of 100 bytes",
         [] {
             Bytes filler(108);
             std::ranges::copy(std::string_view("JUNK\x64\0\0\0"), filler.begin());
             return filler;
         }()},
    };
    for (const auto& [name, written] : cases) {
        SCOPED_TRACE(name);
        Bytes file = subject.bytes;
        file[damaged.position + 10] = '\t';
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(place->position), written.begin(),
                    written.end());
        EXPECT_THAT(Judge(subject, file, "riff-type-damaged"), testing::IsEmpty());
        std::vector<std::uint64_t> expected;
        for (const Piece& frame : frames)
            expected.push_back(frame.position + (frame.position >= place->position ? written.size() : 0));
        EXPECT_THAT(PlacesReadOf(file, "riff-type-damaged"), testing::ElementsAreArray(expected));
    }
}

// Samples or a picture may hold bytes that spell the header of a later RIFF chunk: an id, a size
// running past the file's end, and that chunk's type. Inside a chunk that the file holds whole they
// are that chunk's, as the random bytes of a campaign round left them in the last sound chunk: every
// standard index still stands in the RIFF chunk whose frames it names, none is lost, and a reader
// that reads every frame has nothing to tell.
TEST_F(DamageCampaign, BytesThatSpellARiffChunksHeaderInsideAWholeChunkAreThatChunks) {
    const Subject ours = DescribeOurs();
    const Subject behind = DescribeOursBehind();
    const auto lastSoundChunk = [](const Subject& subject) { return ChunksOf(subject, "01wb").back(); };
    const auto frameInFrontOfTheFirstIndex = [](const Subject& subject) {
        const std::uint64_t index = FrameIndexesOf(subject).front().position;
        const std::vector<Piece> frames = ChunksOf(subject, "00db");
        const auto frame = std::ranges::find(frames, index, &Piece::end);
        EXPECT_NE(frame, frames.end());
        return *frame;
    };
    const struct {
        const char* what;
        const Subject& subject;
        std::function<Piece(const Subject&)> chunk;
    } cases[] = {
        {"the last sound chunk, in front of the indexes at the list's end", ours, lastSoundChunk},
        {"the last sound chunk, in front of the last indexes", behind, lastSoundChunk},
        {"the frame in front of the first frame index", behind, frameInFrontOfTheFirstIndex},
    };
    constexpr std::array<std::uint8_t, 12> kHeader = {0xbb, 0x76, 0x00, 0x4b, 0x27, 0xc3,
                                                      0xed, 0xab, 'A',  'V',  'I',  'X'};
    for (const auto& [what, subject, chunk] : cases) {
        SCOPED_TRACE(what);
        const Piece inside = chunk(subject);
        ASSERT_GT(inside.end(), inside.position + 1000);
        Bytes file = subject.bytes;
        std::ranges::copy(kHeader, file.begin() + static_cast<std::ptrdiff_t>(inside.end() - 1000));
        EXPECT_THAT(Judge(subject, file, "riff-header-spelled"), testing::IsEmpty());
        EXPECT_EQ(ReadPlainly(file, subject.kind).lostIndexes, 0);
    }
}

// Where the super index's id is damaged too, nothing but that index's own places shows the move, and
// the entries of `idx1` name whole frames both as they stand, the copy among them, and moved past the
// copy. A plain reading that sets the copy aside names each of the file's own frames once, in its
// place, and counts none for the copy, so a reader that drops a frame, or gives the copy beside them
// all, still fails it. A copy of the frame in front, written in at the next frame's place, is
// alike with its neighbour as a writer's repeat of a dropped frame is, but the entries behind it,
// each a copy's length in front of its frame, show that it was written in: it is set aside too.
TEST_F(DamageCampaign, AReadingThatSetsACopyAsideNamesEachFrameOnce) {
    const Subject subject = DescribeOurCaptureInTwoRiffs();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const auto copiedInto = [&](std::size_t copied, std::size_t place) {
        Bytes file = subject.bytes;
        file[FindCode(file, "indx")] = 'x';
        const Bytes copy(file.begin() + static_cast<std::ptrdiff_t>(frames[copied].position),
                         file.begin() + static_cast<std::ptrdiff_t>(frames[copied].end()));
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(frames[place].position), copy.begin(),
                    copy.end());
        return file;
    };
    constexpr std::size_t kPlace = 21;
    const Bytes file = copiedInto(11, kPlace);
    const PlainAvi asItStands = ReadPlainly(file, subject.kind);
    const PlainAvi setAside =
        ReadPlainly(file, subject.kind, std::nullopt, DamagedIndexHeader::Lost, CopyWrittenIn::SetAside);
    EXPECT_EQ(asItStands.copiesSetAside, 0u);
    EXPECT_EQ(setAside.copiesSetAside, 1u);
    EXPECT_EQ(asItStands.MostFramesGiven(), frames.size() + 1);
    EXPECT_EQ(setAside.MostFramesGiven(), frames.size());
    const std::uint64_t length = frames[11].end() - frames[11].position;
    std::vector<std::uint64_t> own;
    for (std::size_t i = 0; i < setAside.frameEntries.size(); ++i)
        own.push_back(frames[i].position + (i >= kPlace ? length : 0));
    std::vector<std::uint64_t> named;
    for (const PlainEntry& entry : setAside.frameEntries) {
        if (entry.named == Named::WholeChunk) named.push_back(entry.chunk);
    }
    EXPECT_THAT(named, testing::ElementsAreArray(own));

    const Bytes ofTheFrameInFront = copiedInto(kPlace - 1, kPlace);
    EXPECT_EQ(ReadPlainly(ofTheFrameInFront, subject.kind, std::nullopt, DamagedIndexHeader::Lost,
                          CopyWrittenIn::SetAside)
                  .copiesSetAside,
              1u);
}

// A standard index whose size was cut below its entries keeps them by its count where the last of
// them names a chunk of its stream. A bit flipped in that chunk's id leaves a chunk of the entry's
// size under an id that no stream the headers list writes: it is still the stream's, so the index
// keeps its count, the chunk its sound, and each frame the place that its entry gives, as where the
// id alone was damaged. Zeros over its first entries leave two entries alike, which are no stretch
// written twice that pushed the last entry behind the size: each stands for a frame of its run.
TEST_F(DamageCampaign, AStandardIndexWhoseSizeWasCutKeepsItsCountThoughItsLastChunksIdIsDamaged) {
    const Subject ours = DescribeOurs();
    const Subject behind = DescribeOursBehind();
    const struct {
        const Subject* subject;
        std::string_view index;
        std::uint32_t size;
        /// The byte of the last entry's chunk id changed, and the bit flipped in it.
        std::size_t idByte;
        std::uint8_t bit;
        /// Whether the index's third and fourth entries are swapped, so that the movie list's order
        /// is not theirs.
        bool swapped = false;
        /// How many of the index's first entries zeros took.
        std::uint32_t zeroed = 0;
    } cases[] = {
        // "01sb" and "p1wb": ids that no writer gives a chunk.
        {&behind, "ix01", 0, 2, 0x04},
        {&behind, "ix01", 20, 0, 0x40},
        {&ours, "ix01", 0, 2, 0x04},
        // "00wb", sound under the pictures' number, and "21wb", under one that no stream has.
        {&behind, "ix01", 0, 1, 0x01},
        {&behind, "ix01", 0, 0, 0x02},
        // "p0db", behind two frames' entries swapped.
        {&behind, "ix00", 21, 0, 0x40, true},
        // Its id whole, behind two zeroed entries.
        {&behind, "ix00", 56, 0, 0, false, 2},
    };
    for (const auto& [subject, id, size, idByte, bit, swapped, zeroed] : cases) {
        SCOPED_TRACE(
            Format("%s's last %s of size %u, byte %zu of its last chunk's id ^ %#x%s, %u entries zeroed",
                   subject->name.c_str(), std::string(id).c_str(), size, idByte, bit,
                   swapped ? ", two entries swapped" : "", zeroed));
        const auto index = std::ranges::find(subject->pieces | std::views::reverse, id, &Piece::id);
        ASSERT_NE(index, subject->pieces.rend());
        Bytes file = subject->bytes;
        const std::uint64_t entries = index->position + 32;
        const std::uint32_t count = U32(file, index->position + 12);
        ASSERT_GE(count, swapped ? 5u : 1u);
        const std::uint64_t base = LoadLe<std::uint64_t>(&file[index->position + 20]);
        const std::uint64_t chunk = base + U32(file, entries + 8 * (count - 1)) - 8;
        ASSERT_EQ(AsText(file).substr(chunk, 2), "0" + std::string(1, id[3]));
        if (swapped) {
            const auto entry = [&](std::uint64_t i) {
                return file.begin() + static_cast<std::ptrdiff_t>(entries + 8 * i);
            };
            std::swap_ranges(entry(2), entry(3), entry(3));
        }
        StoreLe<std::uint32_t>(&file[index->position + 4], size);
        file[chunk + idByte] ^= bit;
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(entries), 8 * zeroed, std::uint8_t{0});
        EXPECT_THAT(Judge(*subject, file, subject->name + "-cut-index"), testing::IsEmpty());
    }
}

// A frame whose chunk id took the sound stream's number, as "01db", is no chunk of the sound, whose
// chunks are "01wb": its DV frame stands whole at a frame's size, and the walk takes it as a frame.
// Where the standard index's entry for it is lost too, removed or garbled, no entry names it, and
// the frame is still read in its place, so that every later picture keeps its sound.
TEST_F(DamageCampaign, AFrameWhoseIdTookTheSoundsNumberIsReadWhereNoEntryNamesIt) {
    const Subject subject = DescribeOurs();
    const std::vector<Piece> indexes = FrameIndexesOf(subject);
    ASSERT_EQ(indexes.size(), 2u);
    const std::uint64_t index = indexes[0].position;
    constexpr std::uint64_t kEntries = 32;
    constexpr std::uint64_t kEntryBytes = 8;
    constexpr std::uint32_t kFrame = 5;
    const std::vector<std::uint64_t> frames = PlacesOf(subject, "00db");
    const auto entry = [&](Bytes& file, std::uint64_t i) {
        return file.begin() + static_cast<std::ptrdiff_t>(index + kEntries + kEntryBytes * i);
    };
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"its entry removed, the entries behind it moved up",
         [&](Bytes& file) {
             const std::uint32_t count = U32(file, index + 12);
             std::copy(entry(file, kFrame + 1), entry(file, count), entry(file, kFrame));
             std::fill(entry(file, count - 1), entry(file, count), 0);
             StoreLe<std::uint32_t>(&file[index + 12], count - 1);
         }},
        {"its entry's offset garbled",
         [&](Bytes& file) { StoreLe<std::uint32_t>(&*entry(file, kFrame), 0x9E3779B9); }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        Bytes file = subject.bytes;
        std::ranges::copy(std::string_view("01db"),
                          file.begin() + static_cast<std::ptrdiff_t>(frames[kFrame]));
        damage(file);
        EXPECT_THAT(Judge(subject, file, "sound-numbered-frame"), testing::IsEmpty());
        const std::vector<std::uint64_t> read = PlacesReadOf(file, "sound-numbered-frame");
        ASSERT_EQ(read.size(), frames.size());
        EXPECT_EQ(read[kFrame], frames[kFrame]);
    }
}

// A writer gives a dropped frame a zero-sized entry in both indexes. Where the first RIFF chunk's
// standard index alone sizes an entry 0, and idx1 names the frame's chunk whole, the chunk is the
// frame: so it is also where damage took the chunk's id, since idx1 names it by its place and size.
TEST_F(DamageCampaign, AFrameThatIdx1NamesWholeStandsForAZeroSizedEntryThoughItsIdIsDamaged) {
    const Subject subject = DescribeOurs();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frames.size(), 40u);
    ASSERT_FALSE(frameIndexes.empty());
    constexpr std::size_t kFrame = 8;
    // The entries of a standard index follow its 24 bytes of header, each an offset and a size.
    constexpr std::uint64_t kEntries = 8 + 24;
    const std::uint64_t entry = frameIndexes[0].position + kEntries + 8 * kFrame;
    ASSERT_EQ(U32(subject.bytes, entry + 4) & 0x7fff'ffff, frames[kFrame].size);
    // The id's last letter as damage leaves it ('b' where the id stands whole): a letter of another
    // case, or a byte that no chunk id holds.
    for (const char lastLetter : {'b', 'B', '`'}) {
        SCOPED_TRACE(std::string("its id 00d") + lastLetter);
        Bytes file = subject.bytes;
        StoreLe<std::uint32_t>(&file[entry + 4], 0);
        file[frames[kFrame].position + 3] = static_cast<std::uint8_t>(lastLetter);
        EXPECT_THAT(Judge(subject, file, "ours-zero-sized-beside-idx1"), testing::IsEmpty());
        std::vector<std::uint64_t> expected;
        for (const Piece& frame : frames) expected.push_back(frame.position);
        EXPECT_THAT(PlacesReadOf(file, "ours-zero-sized-beside-idx1"), testing::ElementsAreArray(expected));
    }
}

// Bytes written twice in front of idx1 push it off the end of the movie list, whose last standard
// index entries, read again there, look like an idx1 whose id is damaged. The index stands whole a
// few bytes behind them, and still names the whole chunk of the frame whose standard index entry
// is zero-sized: that chunk is the frame, where a repeat of the frame in front would lose it.
TEST_F(DamageCampaign, AFrameThatIdx1NamesWholeStandsForAZeroSizedEntryThoughBytesWrittenTwicePushIdx1) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> idx1 = ChunksOf(subject, "idx1");
    ASSERT_EQ(frames.size(), 40u);
    ASSERT_EQ(idx1.size(), 1u);
    const auto last = std::ranges::find_if(subject.pieces, [&](const Piece& piece) {
        return piece.id == "ix00" && piece.position + kChunkHeaderBytes + piece.size == idx1[0].position;
    });
    ASSERT_NE(last, subject.pieces.end());
    constexpr std::uint64_t kEntryBytes = 8;
    // The fourth entry from the index's end, whose place and size are what the list's end reads as
    // the header of the chunk there once the 32 bytes written twice end 15 bytes in front of idx1.
    const std::uint64_t entry = idx1[0].position - 4 * kEntryBytes;
    ASSERT_EQ(U32(subject.bytes, entry + 4) & 0x7fff'ffff, frames[0].size);
    Bytes file = subject.bytes;
    StoreLe<std::uint32_t>(&file[entry + 4], 0);
    const auto end = file.begin() + static_cast<std::ptrdiff_t>(idx1[0].position - 15);
    const Bytes twice(end - 32, end);
    file.insert(end, twice.begin(), twice.end());
    EXPECT_THAT(Judge(subject, file, "ours-behind-idx1-pushed"), testing::IsEmpty());
    std::vector<std::uint64_t> expected;
    for (const Piece& piece : frames)
        expected.push_back(piece.position + (piece.position > idx1[0].position ? 32 : 0));
    EXPECT_THAT(PlacesReadOf(file, "ours-behind-idx1-pushed"), testing::ElementsAreArray(expected));
}

// Bytes lost inside the first RIFF chunk's last frame pull idx1 and the next RIFF chunk in front of
// where the frame's size and the movie list's size end, so that both sizes run on into the next
// RIFF chunk's first frame. The list ends where idx1 starts, and idx1 still names the whole chunk
// of a frame whose standard index entry zeros took: the chunk is the frame, where a repeat of the
// frame in front would lose it, and the next RIFF chunk's frames are read where they stand.
TEST_F(DamageCampaign, AFrameThatIdx1NamesWholeStandsForAZeroedEntryThoughALossPullsIdx1IntoTheLastFrame) {
    const Subject subject = DescribeOursBehind();
    const std::vector<Piece> frames = ChunksOf(subject, "00db");
    const std::vector<Piece> idx1 = ChunksOf(subject, "idx1");
    const std::vector<Piece> frameIndexes = FrameIndexesOf(subject);
    ASSERT_EQ(frames.size(), 40u);
    ASSERT_EQ(idx1.size(), 1u);
    ASSERT_FALSE(frameIndexes.empty());
    const auto last = std::ranges::find_if(frames, [&](const Piece& frame) {
        return frame.position < idx1[0].position &&
               frame.position + kChunkHeaderBytes + frame.size > idx1[0].position - 200;
    });
    ASSERT_NE(last, frames.end());
    constexpr std::size_t kZeroed = 11;
    constexpr std::uint64_t kEntries = 8 + 24;
    constexpr std::uint64_t kLost = 1566;
    Bytes file = subject.bytes;
    const auto entry =
        file.begin() + static_cast<std::ptrdiff_t>(frameIndexes[0].position + kEntries + 8 * kZeroed);
    std::fill(entry, entry + 8, std::uint8_t{0});
    const auto lost = file.begin() + static_cast<std::ptrdiff_t>(last->position + 9141);
    file.erase(lost, lost + kLost);
    EXPECT_THAT(Judge(subject, file, "ours-behind-idx1-pulled"), testing::IsEmpty());
    std::vector<std::uint64_t> expected;
    for (const Piece& piece : frames)
        expected.push_back(piece.position - (piece.position > last->position ? kLost : 0));
    EXPECT_THAT(PlacesReadOf(file, "ours-behind-idx1-pulled"), testing::ElementsAreArray(expected));
}
}  // namespace
}  // namespace vindral::test

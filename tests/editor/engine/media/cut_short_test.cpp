#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <ranges>
#include <set>

#include "editor/engine/media/avi_outline.h"
#include "editor/engine/media/avi_parser.h"
#include "editor/engine/media/movie_walk.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/riff.h"
#include "editor/engine/media/wav_format.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/editor/engine/media/index_layouts.h"
#include "tests/editor/engine/media/media_fixture.h"

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCutShort = "cut short";

/// A whole file, and what a reader must find in it when it is cut at any byte.
struct WholeFile {
    std::string name;
    Standard standard = Standard::Ntsc;
    Bytes bytes;
    Frames frames;
    /// Where each frame's chunk ends, found by its bytes: the frames that a cut keeps are those
    /// that end before it.
    std::vector<std::size_t> frameEnds;
    /// The same for the chunks of the audio stream, with their sizes.
    std::vector<std::pair<std::size_t, std::size_t>> audioEnds;
};

std::size_t ChunkEnd(ConstByteSpan bytes, std::size_t body) {
    return body + LoadLe<std::uint32_t>(&bytes[body - 4]);
}

/// Where the frames' chunks end, found by their bytes in the file.
std::vector<std::size_t> FrameEnds(const Bytes& file, const Frames& frames) {
    std::vector<std::size_t> ends;
    auto from = file.begin();
    for (const Bytes& frame : frames) {
        from = std::search(from, file.end(), std::boyer_moore_searcher(frame.begin(), frame.end()));
        if (from == file.end()) throw std::runtime_error("A frame is not in the file");
        ends.push_back(from - file.begin() + frame.size());
        from += frame.size();
    }
    return ends;
}

/// Where the records of a reference AVI end.
std::vector<std::size_t> RecordEnds(const Bytes& file) {
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; (at = AsText(file).find("00db", at)) != std::string::npos; at += 4) {
        if (AsText(file).substr(at + 8, 4) == "REF ") ends.push_back(ChunkEnd(file, at + 8));
    }
    return ends;
}

/// The audio chunks that follow the frames' chunks.
std::vector<std::pair<std::size_t, std::size_t>> AudioEnds(const Bytes& file,
                                                           const std::vector<std::size_t>& frameEnds) {
    std::vector<std::pair<std::size_t, std::size_t>> ends;
    for (std::size_t at : frameEnds) {
        for (at += at % 2; at + 8 <= file.size() && AsText(file).substr(at, 4) == "01wb";) {
            const std::size_t size = LoadLe<std::uint32_t>(&file[at + 4]);
            ends.emplace_back(at + 8 + size, size);
            at += 8 + size + size % 2;
        }
    }
    return ends;
}

class CutShort : public MediaTest {
protected:
    WholeFile Describe(const std::string& name, const fs::path& file, Standard standard, Frames frames) {
        WholeFile whole{
            .name = name, .standard = standard, .bytes = ReadBytes(file), .frames = std::move(frames)};
        const bool isReference = AsText(whole.bytes).find("REF ") != std::string::npos;
        whole.frameEnds = isReference ? RecordEnds(whole.bytes) : FrameEnds(whole.bytes, whole.frames);
        whole.audioEnds = AudioEnds(whole.bytes, whole.frameEnds);
        EXPECT_EQ(whole.frameEnds.size(), whole.frames.size()) << name;
        return whole;
    }

    /// Our writer's file, made with the layout that the setting chooses.
    WholeFile OurFile(const std::string& name, Standard standard, bool avi1,
                      const AviWriterOptions& options) {
        UseStandard(standard);
        const Frames frames = MakeFrames({.standard = standard, .frames = 24, .sound = kStereoSound});
        SharedSettings().SetInt("Reelhaven", "AVI1", avi1);
        AviWriterOptions withStandard = options;
        withStandard.globals = {standard};
        const fs::path file = WriteAvi(name + ".avi", frames, withStandard);
        SharedSettings().SetInt("Reelhaven", "AVI1", 0);
        return Describe(name, file, standard, frames);
    }

    /// Writes our NTSC capture of `frameCount` frames with stereo sound as "riffs.avi", in RIFF chunks
    /// of at most `riffLimit` bytes, and reads the sound that the whole file plays.
    void WriteRiffs(int frameCount, std::uint64_t riffLimit, WholeFile& riffs, Samples& wholeSound) {
        UseStandard(Standard::Ntsc);
        const Frames frames = MakeFrames({.frames = frameCount, .sound = kStereoSound});
        riffs = Describe("riffs", WriteAvi("riffs.avi", frames, {.riffLimit = riffLimit}), Standard::Ntsc,
                         frames);
        CAVIThread wholeEngine;
        ASSERT_TRUE(wholeEngine.Open(m_folder / "riffs.avi"));
        wholeSound = SoundOf(wholeEngine);
    }

    WholeFile FfmpegFile(const std::string& name, Standard standard, bool interleaved) {
        UseStandard(standard);
        const fs::path file = m_folder / (name + ".avi");
        MakeClip(file, {.standard = standard, .frames = 20, .sound = kStereoSound});
        Bytes bytes = ReadBytes(file);
        if (interleaved) {
            // One "iavs" stream: the frames carry the sound.
            Ffmpeg("-y -i " + Quoted(file) + " -an -c copy " + Quoted(m_folder / "mute.avi"));
            bytes = ReadBytes(m_folder / "mute.avi");
            StoreLe<std::uint32_t>(&bytes[FindCode(bytes, "vids")], FourCc("iavs"));
            for (std::size_t at = 0; (at = AsText(bytes).find("00dc", at)) != std::string::npos;) {
                StoreLe<std::uint32_t>(&bytes[at], FourCc("00__"));
            }
            WriteBytes(file, bytes);
        }
        return Describe(name, file, standard, FramesByFfmpeg(file, standard));
    }

    /// Cuts at bytes that end a frame, fall just short of it, or part a header, and at some others.
    static std::vector<std::size_t> Cuts(const WholeFile& whole) {
        std::set<std::size_t> cuts{100, whole.frameEnds.front() - 1, whole.bytes.size() - 1,
                                   whole.bytes.size() - 20};
        for (std::size_t frame = 0; frame < whole.frameEnds.size(); frame += 5) {
            const std::size_t end = whole.frameEnds[frame];
            cuts.insert({end, end - 1, end + 4, end + 9});
        }
        // Inside idx1, where it holds no whole entry or a few.
        if (const std::size_t idx1 = AsText(whole.bytes).rfind("idx1"); idx1 != std::string::npos) {
            cuts.insert({idx1 + 9, idx1 + 8 + 3 * 16});
        }
        std::mt19937 random(whole.bytes.size());
        for (int i = 0; i < 6; ++i) cuts.insert(random() % whole.bytes.size());
        return {cuts.begin(), cuts.end()};
    }

    void ExpectReadsEveryWholeFrame(const WholeFile& whole) {
        UseStandard(whole.standard);
        CAVIThread wholeEngine;
        ASSERT_TRUE(wholeEngine.Open(m_folder / (whole.name + ".avi"))) << whole.name;
        const Samples wholeSound = SoundOf(wholeEngine);
        for (const std::size_t cut : Cuts(whole)) {
            SCOPED_TRACE(whole.name + " cut at " + std::to_string(cut));
            const fs::path file = m_folder / (whole.name + "-cut.avi");
            WriteBytes(file, std::span(whole.bytes).first(cut));
            const auto kept = std::ranges::upper_bound(whole.frameEnds, cut) - whole.frameEnds.begin();
            const RecordingUi ui;
            CAVIThread engine;
            if (kept == 0) {
                EXPECT_FALSE(engine.Open(file));
                EXPECT_TRUE(ui.Showed(kUnusableAvi));
                continue;
            }
            ASSERT_TRUE(engine.Open(file));
            ASSERT_EQ(engine.GetFrameCount(), kept);
            EXPECT_TRUE(std::ranges::equal(FramesOf(engine), std::span(whole.frames).first(kept)));
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_TRUE(ui.Showed(kCutShort));
            EXPECT_TRUE(ui.Showed(kept == 1 ? " 1 whole frame was "
                                            : " " + std::to_string(kept) + " whole frames were "));
            ExpectSoundIsAPrefix(engine, whole, wholeSound, cut);

            EXPECT_TRUE(CAVIThread().Open(file));
            EXPECT_EQ(ui.Messages().size(), 1u) << "told again";
        }
    }

    /// Opens `bytes` as a file, which must read as `whole` does. What the user was told.
    std::vector<std::string> OpenAsWhole(const WholeFile& whole, const Samples& wholeSound,
                                         const Bytes& bytes) {
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        EXPECT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(engine.GetFrameCount(), std::ssize(whole.frames));
        EXPECT_TRUE(FramesOf(engine) == whole.frames);
        EXPECT_TRUE(SoundOf(engine) == wholeSound);
        return ui.Messages();
    }
    fs::path DamagedFile() const { return m_folder / "damaged.avi"; }

    /// The audio stream holds the chunks that the cut left whole, and only those.
    static void ExpectSoundIsAPrefix(CAVIThread& engine, const WholeFile& whole, const Samples& wholeSound,
                                     std::size_t cut) {
        std::size_t wholeBytes = 0;
        for (const auto& [end, size] : whole.audioEnds) wholeBytes += end <= cut ? size : 0;
        const bool hasStream = engine.GetSourceInfo().hasAudioStream;
        if (hasStream) {
            EXPECT_EQ(engine.GetSourceInfo().audioSamples, wholeBytes / 4);
        }
        const std::size_t heard = hasStream ? wholeBytes / 2 : wholeSound.size();
        const Samples sound = SoundOf(engine);
        ASSERT_LE(std::min(heard, sound.size()), wholeSound.size());
        EXPECT_TRUE(
            std::equal(sound.begin(), sound.begin() + std::min(heard, sound.size()), wholeSound.begin()));
    }
};

TEST_F(CutShort, EveryWholeFrameBeforeTheCutIsReadAndTheUserIsToldOnce) {
    const std::vector<WholeFile> files{
        FfmpegFile("ffmpeg-ntsc", Standard::Ntsc, false),
        FfmpegFile("ffmpeg-pal", Standard::Pal, false),
        FfmpegFile("ffmpeg-type1", Standard::Ntsc, true),
        FfmpegFile("ffmpeg-type1-pal", Standard::Pal, true),
        OurFile("ours-avi1", Standard::Ntsc, true, {}),
        OurFile("ours-avi1-pal", Standard::Pal, true, {}),
        OurFile("ours-opendml", Standard::Ntsc, false, {}),
        // Five frames to a RIFF chunk: the cuts fall in the first, in its idx1 and in later ones.
        OurFile("ours-riffs", Standard::Ntsc, false, {.riffLimit = 700'000}),
        OurFile("ours-riffs-pal", Standard::Pal, false, {.riffLimit = 800'000}),
        OurFile("ours-reference", Standard::Ntsc, false, {.reference = true}),
    };
    for (const WholeFile& whole : files) ExpectReadsEveryWholeFrame(whole);
    EXPECT_THAT(m_ui.Messages(), testing::IsEmpty());
}

// A writer that brings the sizes of its last RIFF chunk up to date after each chunk, stopped while it
// writes the next, leaves sizes that end at its last whole chunk and the start of another behind
// them: the file was cut short, though none of its sizes claims more than it holds. Bytes there
// that are no chunk's start are damage.
TEST_F(CutShort, AChunkCutBehindSizesThatAWriterKeptUpToDateIsToldAsCutShort) {
    WholeFile riffs;
    Samples wholeSound;
    ASSERT_NO_FATAL_FAILURE(WriteRiffs(220, 20'000'000, riffs, wholeSound));
    const std::size_t avix = FindCode(riffs.bytes, "AVIX");
    constexpr std::size_t kKept = 200;
    const std::size_t lastEnd = riffs.frameEnds[kKept] - riffs.frames[kKept].size() - 8;
    ASSERT_GT(lastEnd, avix);
    const struct {
        const char* what;
        std::function<void(Bytes& tail)> change;
        std::string_view told;
        std::size_t tailBytes = 5000;
    } tails[] = {
        {"the start of a frame's chunk", {}, kCutShort},
        {"a part of a frame's chunk header", {}, kCutShort, 4},
        // The last RIFF chunk holds no index: its writer never closed it.
        {"nothing", {}, kCutShort, 0},
        // Bytes that claim more than the file holds where a chunk's size would.
        {"garbage", [](Bytes& tail) { std::ranges::fill(tail, 0xE7); }, "The file's index is damaged."},
    };
    for (const auto& [what, change, told, tailBytes] : tails) {
        SCOPED_TRACE(what);
        Bytes bytes(riffs.bytes.begin(), riffs.bytes.begin() + lastEnd + tailBytes);
        if (change) {
            Bytes tail(bytes.begin() + lastEnd, bytes.end());
            change(tail);
            std::ranges::copy(tail, bytes.begin() + lastEnd);
        }
        StoreLe<std::uint32_t>(&bytes[avix - 4], lastEnd - avix);
        const std::size_t movie = FindCode(bytes, "movi", avix);
        StoreLe<std::uint32_t>(&bytes[movie - 4], lastEnd - movie);
        // Its super indexes list the RIFF chunks that it has closed.
        const std::size_t videoIndex = FindCode(bytes, "indx");
        for (const std::size_t index : {videoIndex, FindCode(bytes, "indx", videoIndex + 4)})
            StoreLe<std::uint32_t>(&bytes[index + 12], 1);
        const fs::path file = m_folder / "stopped.avi";
        WriteBytes(file, bytes);

        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(file));
        ASSERT_EQ(engine.GetFrameCount(), kKept);
        EXPECT_TRUE(std::ranges::equal(FramesOf(engine), std::span(riffs.frames).first(kKept)));
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_TRUE(ui.Showed(told)) << ui.Messages().front();
        EXPECT_TRUE(ui.Showed(" 200 whole frames were "));
        ExpectSoundIsAPrefix(engine, riffs, wholeSound, bytes.size());
    }
}

TEST_F(CutShort, FfmpegsOpenDmlFileIsReadUpToTheCutInAnyRiffChunk) {
    const Frames frames = MakeFrames({.frames = 30, .sound = kStereoSound});
    const fs::path avi = m_folder / "long.avi";
    Ffmpeg("-stream_loop 309 -i " + Quoted(WriteAvi("short.avi", frames)) + " -c copy " + Quoted(avi));
    std::vector<std::uint64_t> positions;
    {
        CAVIThread whole;
        ASSERT_TRUE(whole.Open(avi));
        for (int frame = 0; frame < whole.GetFrameCount(); ++frame)
            positions.push_back(whole.GetFramePosition(frame));
    }
    const auto firstOfSecondRiff =
        std::ranges::adjacent_find(positions, [&](auto a, auto b) { return b - a > 2 * frames[0].size(); }) +
        1 - positions.begin();
    ASSERT_LT(firstOfSecondRiff, std::ssize(positions));
    {
        // An idx1 whose size is zero leaves its thousands of entries where the next chunk should be:
        // the second RIFF chunk, far behind them, is still found.
        SCOPED_TRACE("idx1's size zero");
        std::fstream file(avi, std::ios::in | std::ios::out | std::ios::binary);
        std::array<std::uint8_t, 8> header{};
        const auto bytes = [&](std::size_t at) { return reinterpret_cast<char*>(&header[at]); };
        std::uint64_t at = 12;
        for (; file.seekg(at).read(bytes(0), 8) && std::string_view(bytes(0), 4) != "idx1";) {
            at += 8 + (LoadLe<std::uint32_t>(&header[4]) + 1) / 2 * 2;
        }
        ASSERT_TRUE(file) << "no idx1";
        ASSERT_GT(LoadLe<std::uint32_t>(&header[4]), 64'000u);
        file.seekp(at + 4).write("\0\0\0\0", 4).flush();
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(avi));
        EXPECT_EQ(engine.GetFrameCount(), std::ssize(positions));
        Bytes frame(frames[0].size());
        EXPECT_TRUE(engine.ReadFrameDirect(firstOfSecondRiff, frame) &&
                    frame == frames[firstOfSecondRiff % 30]);
        EXPECT_EQ(ui.Messages(),
                  std::vector{Format("The file's index is damaged. %zu whole frames were found "
                                     "in it.\n\n",
                                     positions.size()) +
                              avi.native()});
        file.seekp(at + 4).write(bytes(4), 4);
    }
    // From the end backwards, cutting the same file shorter each time.
    const std::uint64_t frameChunk = 8 + frames[0].size();
    for (const int kept :
         {9299, 9000, static_cast<int>(firstOfSecondRiff) + 1, static_cast<int>(firstOfSecondRiff), 4000}) {
        for (const std::uint64_t cut : {positions[kept] + frameChunk - 1, positions[kept - 1] + frameChunk}) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            fs::resize_file(avi, cut);
            const RecordingUi ui;
            CAVIThread engine;
            ASSERT_TRUE(engine.Open(avi));
            ASSERT_EQ(engine.GetFrameCount(), kept);
            Bytes frame(frames[0].size());
            for (const int at : {kept - 1, kept / 2, static_cast<int>(firstOfSecondRiff) - 1}) {
                if (at >= kept) continue;
                EXPECT_TRUE(engine.ReadFrameDirect(at, frame) && frame == frames[at % 30]) << at;
            }
            EXPECT_TRUE(ui.Showed(kCutShort));
        }
    }
}

/// Where the `idx1` entry of the `number`th chunk whose id has `kind` as its third character begins.
std::size_t Idx1EntryOf(const Bytes& file, char kind, int number) {
    const std::size_t index = FindCode(file, "idx1");
    const std::size_t end = index + 8 + LoadLe<std::uint32_t>(&file[index + 4]);
    for (std::size_t entry = index + 8; entry + 16 <= end; entry += 16) {
        if (file[entry + 2] == kind && number-- == 0) return entry;
    }
    throw std::runtime_error("No such entry");
}

// However an entry is damaged, the frames keep their places and the sound stays with them.
TEST_F(CutShort, ADamagedIndexEntryCostsNoFrameAndTellsOnce) {
    using Damage = std::function<void(Bytes & file, std::size_t entry)>;
    const std::pair<const char*, Damage> damages[] = {
        {"third character of the id", [](Bytes& file, std::size_t entry) { file[entry + 2] = 'x'; }},
        {"offset", [](Bytes& file, std::size_t entry) { file[entry + 8] += 4; }},
        {"size", [](Bytes& file, std::size_t entry) { file[entry + 12] -= 2; }},
        {"dropped",
         [](Bytes& file, std::size_t entry) {
             file.erase(file.begin() + entry, file.begin() + entry + 16);
             const std::size_t index = FindCode(file, "idx1");
             StoreLe<std::uint32_t>(&file[index + 4], LoadLe<std::uint32_t>(&file[index + 4]) - 16);
             StoreLe<std::uint32_t>(&file[4], file.size() - 8);
         }},
        // The walk that finds the chunk goes on past the damaged header at the next place that an
        // entry names. (Between a sound entry's neighbours, which span the damaged header, which
        // chunk it meant is not known: it stands, so only a frame's entry is put behind one.)
        {"offset, behind a damaged chunk header",
         [](Bytes& file, std::size_t entry) {
             file[entry + 8] += 4;
             if (file[entry + 2] != 'd') return;
             const std::size_t index = FindCode(file, "idx1");
             const std::size_t movie = FindCode(file, "movi");
             const std::size_t base = LoadLe<std::uint32_t>(&file[index + 16]) < movie ? movie : 0;
             StoreLe<std::uint32_t>(&file[base + LoadLe<std::uint32_t>(&file[Idx1EntryOf(file, 'd', 2) + 8])],
                                    0);
         }},
        // Beside entries of chunks that follow each other: nothing in the list is left for it.
        {"put in, naming nothing",
         [](Bytes& file, std::size_t entry) {
             const Bytes added(file.begin() + entry, file.begin() + entry + 16);
             file.insert(file.begin() + entry + 16, added.begin(), added.end());
             file[entry + 16 + 8] += 4;
             const std::size_t index = FindCode(file, "idx1");
             StoreLe<std::uint32_t>(&file[index + 4], LoadLe<std::uint32_t>(&file[index + 4]) + 16);
             StoreLe<std::uint32_t>(&file[4], file.size() - 8);
         }},
    };
    const std::vector<WholeFile> files{FfmpegFile("ffmpeg", Standard::Ntsc, false),
                                       OurFile("ours", Standard::Ntsc, true, {})};
    for (const WholeFile& whole : files) {
        CAVIThread wholeEngine;
        ASSERT_TRUE(wholeEngine.Open(m_folder / (whole.name + ".avi")));
        const Samples wholeSound = SoundOf(wholeEngine);
        for (const auto& [what, damage] : damages) {
            for (const auto& [kind, number] : {std::pair{'d', 5}, std::pair{'w', 0}}) {
                SCOPED_TRACE(Format("%s: %s of chunk %d of kind %c", whole.name.c_str(), what, number, kind));
                Bytes bytes = whole.bytes;
                damage(bytes, Idx1EntryOf(bytes, kind, number));
                EXPECT_EQ(OpenAsWhole(whole, wholeSound, bytes),
                          std::vector{Format("The file's index is damaged. %zu whole frames were found in "
                                             "it.\n\n",
                                             whole.frames.size()) +
                                      DamagedFile().native()});
                const RecordingUi again;
                EXPECT_TRUE(CAVIThread().Open(DamagedFile()));
                EXPECT_THAT(again.Messages(), testing::IsEmpty()) << "told again";
            }
        }
    }
    EXPECT_THAT(m_ui.Messages(), testing::IsEmpty());
}

// Random damage to the index costs no frame and no sound, whatever it hits.
TEST_F(CutShort, RandomDamageToTheIndexCostsNoFrame) {
    const std::vector<WholeFile> files{
        FfmpegFile("ffmpeg", Standard::Ntsc, false), FfmpegFile("ffmpeg-type1", Standard::Ntsc, true),
        OurFile("ours", Standard::Ntsc, true, {}), OurFile("ours-pal", Standard::Pal, true, {})};
    std::mt19937 random(27);
    for (const WholeFile& whole : files) {
        UseStandard(whole.standard);
        CAVIThread wholeEngine;
        ASSERT_TRUE(wholeEngine.Open(m_folder / (whole.name + ".avi")));
        const Samples wholeSound = SoundOf(wholeEngine);
        const std::size_t index = FindCode(whole.bytes, "idx1");
        const std::size_t entries = LoadLe<std::uint32_t>(&whole.bytes[index + 4]) / 16;
        for (int round = 0; round < 100; ++round) {
            Bytes bytes = whole.bytes;
            // A few bytes, or a run of up to three entries.
            const bool isRun = round % 4 == 0;
            const std::size_t first = index + 8 + random() % (16 * entries);
            const std::size_t count =
                isRun ? std::min<std::size_t>(1 + random() % 48, bytes.size() - first) : 1 + random() % 3;
            std::string what = Format(" at entry %zu:", (first - index - 8) / 16);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t at = isRun ? first + i : index + 8 + random() % (16 * entries);
                const auto value = static_cast<std::uint8_t>(random());
                what += Format(" %zu %02x->%02x", at - index - 8, bytes[at], value);
                bytes[at] = value;
            }
            SCOPED_TRACE(whole.name + what);
            EXPECT_LE(OpenAsWhole(whole, wholeSound, bytes).size(), 1u);
        }
    }
}

/// `file` with its `idx1` listing first the entries whose chunk ids have `kind` as third character.
Bytes WithIdx1ListingFirst(Bytes file, char kind) {
    const std::size_t index = FindCode(file, "idx1");
    const auto body = file.begin() + index + 8;
    std::vector<Bytes> entries;
    for (auto entry = body; entry != body + LoadLe<std::uint32_t>(&file[index + 4]); entry += 16) {
        entries.emplace_back(entry, entry + 16);
    }
    std::ranges::stable_partition(entries, [&](const Bytes& entry) { return entry[2] == kind; });
    if (entries.front()[2] == entries.back()[2]) throw std::runtime_error("One kind of entry");
    std::ranges::copy(std::views::join(entries), body);
    return file;
}

// An index may list all of one stream's entries before the other's. Each stream's own order is
// what counts: whole, the index reads as it stands; damaged, each stream is mended alone.
TEST_F(CutShort, AnIndexInAnotherOrderThanTheFileIsJudgedStreamByStream) {
    const std::vector<WholeFile> files{FfmpegFile("ffmpeg", Standard::Ntsc, false),
                                       OurFile("ours", Standard::Ntsc, true, {})};
    struct Damage {
        const char* what;
        char kind = 0;
        int number = 0;
        std::function<void(Bytes& file, std::size_t entry)> damage;
    };
    const Damage damages[] = {
        {"whole"},
        {"offset of frame 5", 'd', 5, [](Bytes& file, std::size_t entry) { file[entry + 8] += 4; }},
        {"id of sound chunk 0", 'w', 0, [](Bytes& file, std::size_t entry) { file[entry + 2] = 'x'; }},
    };
    for (const WholeFile& whole : files) {
        CAVIThread wholeEngine;
        ASSERT_TRUE(wholeEngine.Open(m_folder / (whole.name + ".avi")));
        const Samples wholeSound = SoundOf(wholeEngine);
        for (const char first : {'d', 'w'}) {
            for (const auto& [what, kind, number, damage] : damages) {
                SCOPED_TRACE(Format("%s, entries of kind %c first: %s", whole.name.c_str(), first, what));
                Bytes bytes = WithIdx1ListingFirst(whole.bytes, first);
                if (damage) damage(bytes, Idx1EntryOf(bytes, kind, number));
                const std::vector<std::string> told = OpenAsWhole(whole, wholeSound, bytes);
                if (damage) {
                    EXPECT_THAT(told,
                                testing::ElementsAre(testing::StartsWith("The file's index is damaged.")));
                } else {
                    EXPECT_THAT(told, testing::IsEmpty());
                }
            }
        }
    }
}

/// A chunk as an index names it: where its header starts, and its size.
struct Named {
    std::size_t position = 0;
    std::uint32_t size = 0;
};

/// The entries of one stream in the index that a reader takes: `idx1`'s, or the standard indexes'.
class StreamEntries {
public:
    /// The `idx1` entries whose chunk ids have `kind` as third character.
    static StreamEntries Idx1(const Bytes& file, char kind) {
        StreamEntries entries(8, 12);
        const std::size_t index = FindCode(file, "idx1");
        const std::size_t end = index + 8 + LoadLe<std::uint32_t>(&file[index + 4]);
        // Offsets below the "movi" code count from it.
        const std::size_t movie = FindCode(file, "movi");
        const std::size_t base = LoadLe<std::uint32_t>(&file[index + 16]) < movie ? movie : 0;
        for (std::size_t entry = index + 8; entry + 16 <= end; entry += 16) {
            if (file[entry + 2] == kind) entries.m_entries.push_back({entry, base});
        }
        return entries;
    }
    /// The entries of every standard index of that code ("ix00", "ix01"), in the file's order.
    static StreamEntries Standard(const Bytes& file, std::string_view code) {
        StreamEntries entries(0, 4);
        for (std::size_t index = FindCode(file, code); index != std::string::npos;
             index = AsText(file).find(code, index + 4)) {
            const std::size_t count = LoadLe<std::uint32_t>(&file[index + 12]);
            // Offsets count from the base to the chunk's body.
            const std::size_t base = LoadLe<std::uint64_t>(&file[index + 20]) - 8;
            for (std::size_t i = 0; i < count; ++i) entries.m_entries.push_back({index + 32 + 8 * i, base});
        }
        return entries;
    }

    std::size_t Count() const { return m_entries.size(); }
    Named Names(const Bytes& file, std::size_t entry) const {
        const auto [at, base] = m_entries.at(entry);
        return {base + LoadLe<std::uint32_t>(&file[at + m_offset]),
                LoadLe<std::uint32_t>(&file[at + m_size])};
    }
    void Name(Bytes& file, std::size_t entry, Named chunk) const {
        const auto [at, base] = m_entries.at(entry);
        StoreLe<std::uint32_t>(&file[at + m_offset], chunk.position - base);
        StoreLe<std::uint32_t>(&file[at + m_size], chunk.size);
    }
    /// The entry names its chunk's place with another size.
    void Resize(Bytes& file, std::size_t entry, std::uint32_t size) const {
        Name(file, entry, {Names(file, entry).position, size});
    }
    /// The entry names its chunk `by` bytes later, with the same size.
    void Move(Bytes& file, std::size_t entry, std::size_t by) const {
        const Named chunk = Names(file, entry);
        Name(file, entry, {chunk.position + by, chunk.size});
    }
    /// Zeroes the entry's offset and size, as a zeroed range of a standard index leaves it.
    void Clear(Bytes& file, std::size_t entry) const {
        const std::size_t at = m_entries.at(entry).first;
        StoreLe<std::uint32_t>(&file[at + m_offset], 0);
        StoreLe<std::uint32_t>(&file[at + m_size], 0);
    }

private:
    StreamEntries(std::size_t offset, std::size_t size) : m_offset(offset), m_size(size) {}

    std::vector<std::pair<std::size_t, std::size_t>> m_entries;  ///< Where each lies, and its base.
    std::size_t m_offset;
    std::size_t m_size;
};

/// `whole`'s sound, its chunks taken in `order`, and as long as it was.
Samples SoundInOrder(const WholeFile& whole, const Samples& wholeSound, std::span<const std::size_t> order) {
    std::vector<std::size_t> starts{0};
    for (const auto& [end, size] : whole.audioEnds) starts.push_back(starts.back() + size / 2);
    Samples sound;
    for (const std::size_t chunk : order) {
        const auto from = wholeSound.begin() + std::min(starts[chunk], wholeSound.size());
        sound.insert(sound.end(), from, wholeSound.begin() + std::min(starts[chunk + 1], wholeSound.size()));
    }
    // Where the stream ends before the frames, the frames' own sound, which is the whole file's, is
    // heard from the same place on.
    if (sound.size() < wholeSound.size())
        sound.insert(sound.end(), wholeSound.begin() + std::ssize(sound), wholeSound.end());
    sound.resize(wholeSound.size());
    return sound;
}

using EntryDamage = std::function<void(Bytes& file, const StreamEntries& own, const StreamEntries& other)>;

/// The entry before the last names its chunk `movedBy` bytes later and `grownBy` bytes longer.
EntryDamage Reshaped(int movedBy, int grownBy) {
    return [=](Bytes& file, const StreamEntries& own, const StreamEntries&) {
        const std::size_t entry = own.Count() - 2;
        const Named chunk = own.Names(file, entry);
        own.Name(file, entry,
                 {chunk.position + static_cast<std::size_t>(movedBy),
                  chunk.size + static_cast<std::uint32_t>(grownBy)});
    };
}

/// The entry that `which` picks of the stream's `count` names its chunk 8 bytes later.
EntryDamage MovedBy8(std::function<std::size_t(std::size_t count)> which) {
    return [=](Bytes& file, const StreamEntries& own, const StreamEntries&) {
        own.Move(file, which(own.Count()), 8);
    };
}

/// The entry that `which` picks names its chunk's place with a size of random bytes, and the two
/// entries after it are random bytes whole.
EntryDamage SizeGarbledAndTheNextTwo(std::function<std::size_t(std::size_t count)> which) {
    return [=](Bytes& file, const StreamEntries& own, const StreamEntries&) {
        const std::size_t entry = which(own.Count());
        own.Resize(file, entry, 0x00D3'7A91);
        own.Name(file, entry + 1, {0x9E41'23C7, 0x5B0C'E2F6});
        own.Name(file, entry + 2, {0xC8A3'7051, 0x1D6F'94BE});
    };
}

/// The entry that `which` picks names a place inside the stream's first chunk, which another entry
/// names: neither its offset nor the chunk under it tells what it meant.
EntryDamage IntoTheFirstChunk(std::function<std::size_t(std::size_t count)> which) {
    return [=](Bytes& file, const StreamEntries& own, const StreamEntries&) {
        const std::size_t entry = which(own.Count());
        const Named first = own.Names(file, 0);
        own.Name(file, entry, {first.position + first.size / 2, own.Names(file, entry).size});
    };
}

/// The entry in the middle of the stream names a place inside a chunk that its stream's first
/// (`into` 0), the one before its own (1) or its own (2) holds, and its own chunk's header is
/// zeroed, so that no walk reads its place.
EntryDamage IntoAChunkItsOwnHeaderZeroed(int into) {
    return [=](Bytes& file, const StreamEntries& own, const StreamEntries&) {
        const std::size_t entry = own.Count() / 2;
        const Named mine = own.Names(file, entry);
        const Named host = own.Names(file, into == 0 ? 0 : into == 1 ? entry - 1 : entry);
        own.Name(file, entry, {host.position + host.size / 2, mine.size});
        std::fill_n(file.begin() + mine.position, 8, 0);
    };
}

/// The last entry whose chunk the other stream's next chunk follows in the file trades what it
/// names with the entry of that chunk: the chunks still lie side by side.
void TradeWithTheOtherStream(Bytes& file, const StreamEntries& own, const StreamEntries& other) {
    for (std::size_t entry = own.Count(); entry-- > 0;) {
        const Named mine = own.Names(file, entry);
        const std::size_t end = mine.position + 8 + mine.size + mine.size % 2;
        for (std::size_t theirs = 0; theirs < other.Count(); ++theirs) {
            if (other.Names(file, theirs).position != end) continue;
            own.Name(file, entry, other.Names(file, theirs));
            other.Name(file, theirs, mine);
            return;
        }
    }
    throw std::runtime_error("No chunk of the other stream follows one of this stream");
}

// Entries that name whole chunks of their stream stand as they are, in whatever order and however
// often; an entry that names none is mended and the user told. Either way no frame is added and each
// frame's sound stays with it.
TEST_F(CutShort, EntriesInAnotherOrderStandAndDamagedOnesAreMended) {
    struct Change {
        const char* what;
        /// Which of the chunks that the whole index names each entry names after the change.
        std::function<void(std::span<std::size_t> order)> reorder;
        /// And the damage to some entries.
        EntryDamage damage;
        /// The change needs a stream of so many entries at least.
        std::size_t fewestEntries = 0;
        /// Only a frame's bytes say what they are, where no header does.
        bool isOfFramesOnly = false;
    };
    const auto swapFar = [](auto order) { std::swap(order[order.size() / 8], order[5 * order.size() / 8]); };
    const Change changes[] = {
        {"far entries swapped", swapFar},
        // Beside an entry out of order, the damaged entry's neighbours name chunks apart: the chunk
        // that it meant is the one that follows its neighbour before, or precedes the one after.
        {"far entries swapped, the entry after the first damaged", swapFar,
         MovedBy8([](std::size_t count) { return count / 8 + 1; }), 8},
        {"far entries swapped, the entry before the second damaged", swapFar,
         MovedBy8([](std::size_t count) { return 5 * count / 8 - 1; }), 8},
        // The damaged entry's place is right, and the entries after it name nothing: its place,
        // not the gap between its neighbours, says what it meant, and the gap is theirs.
        {"far entries swapped, the first's size garbled and the two after it", swapFar,
         SizeGarbledAndTheNextTwo([](std::size_t count) { return count / 8; }), 8},
        {"far entries swapped, the second's size garbled and the two after it", swapFar,
         SizeGarbledAndTheNextTwo([](std::size_t count) { return 5 * count / 8; }), 8},
        // The same, where only the neighbours tell which chunk the damaged entry meant.
        {"far entries swapped, the entry after the first pointing into another chunk", swapFar,
         IntoTheFirstChunk([](std::size_t count) { return count / 8 + 1; }), 8},
        {"far entries swapped, the entry before the second pointing into another chunk", swapFar,
         IntoTheFirstChunk([](std::size_t count) { return 5 * count / 8 - 1; }), 8},
        // Its neighbours are out of order, and the chunk that it meant lies between theirs:
        // [2, x, 0, 3] in a stream of four chunks.
        {"entries two apart swapped, the one between damaged",
         [](auto order) { std::swap(order[order.size() / 2 - 2], order[order.size() / 2]); },
         MovedBy8([](std::size_t count) { return count / 2 - 1; }), 4},
        // Its neighbours name chunks that follow each other, and the chunk that it meant lies
        // elsewhere: [2, x, 3, 0].
        {"entries turned round, one between them damaged",
         [](auto order) {
             const std::size_t damaged = order.size() / 2 - 1;
             order[damaged - 1] = damaged + 1;
             order[damaged + 1] = damaged + 2;
             order[damaged + 2] = damaged - 1;
         },
         MovedBy8([](std::size_t count) { return count / 2 - 1; }), 4},
        // Its place is no chunk, and the walk can't read where its own chunk stands: the frame
        // there is known by what it holds.
        {"an entry pointing into another chunk, its own header zeroed",
         {},
         IntoAChunkItsOwnHeaderZeroed(0),
         4,
         true},
        {"an entry pointing into its own chunk, whose header is zeroed",
         {},
         IntoAChunkItsOwnHeaderZeroed(2),
         4,
         true},
        {"an entry pointing into the chunk before its own, whose header is zeroed",
         {},
         IntoAChunkItsOwnHeaderZeroed(1),
         4,
         true},
        {"neighbours swapped",
         [](auto order) { std::swap(order[order.size() / 2], order[order.size() / 2 + 1]); }},
        {"an entry copied over the next",
         [](auto order) { order[order.size() / 2 + 1] = order[order.size() / 2]; }},
        // Nothing follows the last chunk that the index names, which is not the last in the list.
        {"the entry before the last copied over the last",
         [](auto order) { order.back() = order[order.size() - 2]; }},
        {"offset moved by 8", {}, Reshaped(8, 0)},
        {"size changed", {}, Reshaped(0, -4)},
        // The entry still ends where its chunk's pad byte would.
        {"size one byte short", {}, Reshaped(0, -1)},
        {"traded with the other stream's next chunk", {}, TradeWithTheOtherStream},
    };
    struct File {
        WholeFile whole;
        std::function<StreamEntries(const Bytes& file, char kind)> entries;
        bool isOpenDml = false;
        /// The sound's entries are those of `idx1`, which holds only the first RIFF chunk's.
        bool soundIsInIdx1Only = false;
    };
    const auto idx1 = &StreamEntries::Idx1;
    const auto standard = [](const Bytes& file, char kind) {
        return StreamEntries::Standard(file, kind == 'd' ? "ix00" : "ix01");
    };
    const auto framesInIx00 = [](const Bytes& file, char kind) {
        return kind == 'd' ? StreamEntries::Standard(file, "ix00") : StreamEntries::Idx1(file, 'w');
    };
    UseStandard(Standard::Ntsc);
    const fs::path ffmpeg = m_folder / "ffmpeg.avi";
    MakeClip(ffmpeg, {.frames = 90, .sound = kStereoSound});
    const Frames ours = MakeFrames({.frames = 210, .sound = kStereoSound});
    SharedSettings().SetInt("Reelhaven", "AVI1", 1);
    const fs::path avi1 = WriteAvi("ours-avi1.avi", std::span(ours).first(100));
    SharedSettings().SetInt("Reelhaven", "AVI1", 0);
    // Two RIFF chunks, the second from frame 158 on, so that every change falls within one of them:
    // an entry of a standard index can't name a chunk before its RIFF chunk.
    const fs::path openDml = WriteAvi("ours-opendml.avi", ours, {.riffLimit = 20'000'000});
    // Without the sound's super index, its chunks are found by `idx1` and, past the first RIFF
    // chunk, by their headers.
    Bytes withoutSoundIndex = ReadBytes(openDml);
    const std::size_t soundIndex =
        AsText(withoutSoundIndex).find("indx", FindCode(withoutSoundIndex, "indx") + 4);
    StoreLe<std::uint32_t>(&withoutSoundIndex[soundIndex], FourCc("JUNK"));
    WriteBytes(m_folder / "ours-opendml-idx1-sound.avi", withoutSoundIndex);
    const File files[] = {
        {Describe("ffmpeg", ffmpeg, Standard::Ntsc, FramesByFfmpeg(ffmpeg)), idx1},
        {Describe("ours-avi1", avi1, Standard::Ntsc, Frames(ours.begin(), ours.begin() + 100)), idx1},
        {Describe("ours-opendml", openDml, Standard::Ntsc, ours), standard, true},
        {Describe("ours-opendml-idx1-sound", m_folder / "ours-opendml-idx1-sound.avi", Standard::Ntsc, ours),
         framesInIx00, true, true},
    };
    ASSERT_NO_THROW(FindCode(files[2].whole.bytes, "AVIX"));
    for (const auto& [whole, entriesOf, isOpenDml, soundIsInIdx1Only] : files) {
        CAVIThread wholeEngine;
        ASSERT_TRUE(wholeEngine.Open(m_folder / (whole.name + ".avi")));
        ASSERT_EQ(wholeEngine.GetSourceInfo().isOpenDml, isOpenDml);
        const Samples wholeSound = SoundOf(wholeEngine);
        for (const char kind : {'d', 'w'}) {
            const StreamEntries entries = entriesOf(whole.bytes, kind);
            const StreamEntries others = entriesOf(whole.bytes, kind == 'd' ? 'w' : 'd');
            std::vector<std::size_t> inOrder(kind == 'd' ? whole.frames.size() : whole.audioEnds.size());
            std::iota(inOrder.begin(), inOrder.end(), 0);
            if (kind == 'w' && soundIsInIdx1Only) {
                ASSERT_LT(entries.Count(), inOrder.size());
            } else {
                ASSERT_EQ(entries.Count(), inOrder.size());
            }
            if (kind == 'w') {
                ASSERT_TRUE(SoundInOrder(whole, wholeSound, inOrder) == wholeSound) << whole.name;
            }
            for (const auto& [what, reorder, damage, fewestEntries, isOfFramesOnly] : changes) {
                if (entries.Count() < fewestEntries || (isOfFramesOnly && kind != 'd')) continue;
                SCOPED_TRACE(Format("%s, entries of kind %c: %s", whole.name.c_str(), kind, what));
                Bytes bytes = whole.bytes;
                std::vector<std::size_t> order = inOrder;
                if (reorder) {
                    reorder(std::span(order).first(entries.Count()));
                    for (std::size_t i = 0; i < entries.Count(); ++i)
                        entries.Name(bytes, i, entries.Names(whole.bytes, order[i]));
                }
                if (damage) damage(bytes, entries, others);
                WriteBytes(DamagedFile(), bytes);
                const RecordingUi ui;
                CAVIThread engine;
                ASSERT_TRUE(engine.Open(DamagedFile()));
                EXPECT_EQ(engine.GetFrameCount(), std::ssize(whole.frames));
                const Frames frames = FramesOf(engine);
                for (std::size_t frame = 0; frame < std::min(frames.size(), whole.frames.size()); ++frame) {
                    EXPECT_TRUE(frames[frame] == whole.frames[kind == 'd' ? order[frame] : frame]) << frame;
                }
                EXPECT_TRUE(SoundOf(engine) ==
                            (kind == 'w' ? SoundInOrder(whole, wholeSound, order) : wholeSound));
                if (!damage) {
                    EXPECT_THAT(ui.Messages(), testing::IsEmpty());
                } else {
                    EXPECT_EQ(ui.Messages(),
                              std::vector{Format("The file's index is damaged. %zu whole frames "
                                                 "were found in it.\n\n",
                                                 whole.frames.size()) +
                                          DamagedFile().native()});
                }
            }
        }
    }
}

std::uint32_t U32At(const Bytes& file, std::size_t at) { return LoadLe<std::uint32_t>(&file[at]); }
void SetU32(Bytes& file, std::size_t at, std::uint32_t value) { StoreLe<std::uint32_t>(&file[at], value); }
/// Where the size field of the list of this type lies.
std::size_t ListSizeOf(const Bytes& file, std::string_view type, std::size_t from = 0) {
    return FindCode(file, type, from) - 4;
}

/// Where the `n`th chunk (from 0) with this id in the movie list begins, found by its bytes.
std::size_t NthChunk(const Bytes& file, std::string_view id, int n) {
    std::size_t at = FindCode(file, "movi");
    for (int i = 0; i <= n; ++i) at = FindCode(file, id, at + 4);
    return at;
}

/// The words that each kind of damage is told in, with the count of frames and the file's name.
enum class Told { Nothing, Index, Headers, HeadersAndIndex, CutShort };

std::vector<std::string> Telling(Told told, std::size_t frames, const fs::path& file) {
    if (told == Told::Nothing) return {};
    if (told == Told::CutShort) {
        return {Format("The file was cut short. %zu whole frames were found in it.\n\n", frames) +
                file.native()};
    }
    const char* what = told == Told::Index     ? "index is"
                       : told == Told::Headers ? "headers are"
                                               : "headers are damaged. The file's index is";
    return {Format("The file's %s damaged. %zu whole frames were found in it.\n\n", what, frames) +
            file.native()};
}

/// How many video packets ffprobe reads from the file.
int FramesByFfprobe(const fs::path& file) {
    const std::string told = Ffprobe(file, "stream=nb_read_packets", "-count_packets -select_streams v");
    const std::size_t lastLine = told.find_last_of('\n', told.size() - 2);
    return std::atoi(told.c_str() + (lastLine == std::string::npos ? 0 : lastLine + 1));
}

/// A chunk whose body is `body`, of even size.
Bytes ChunkOf(const char (&id)[5], ConstByteSpan body) {
    FieldWriter chunk;
    chunk.AddChunk(id, [&] {
        for (const std::uint8_t byte : body) chunk.U8(byte);
    });
    return chunk.Take();
}

/// Inserts the chunk that `chunkOf` makes of the file at `at`, and with `growing`, grows the sizes
/// of the lists whose fields lie at those places, so that they hold it.
std::function<void(Bytes& file)> InsertChunk(std::function<std::size_t(const Bytes& file)> at,
                                             std::function<Bytes(const Bytes& file)> chunkOf,
                                             std::vector<std::size_t> growing = {}) {
    return [=](Bytes& file) {
        const Bytes chunk = chunkOf(file);
        const std::size_t place = at(file);
        file.insert(file.begin() + place, chunk.begin(), chunk.end());
        for (const std::size_t field : growing) SetU32(file, field, U32At(file, field) + chunk.size());
    };
}

/// Inserts a filler chunk of `bytes` at `at`, growing the lists whose size fields lie at `growing`.
std::function<void(Bytes& file)> InsertFiller(std::function<std::size_t(const Bytes& file)> at,
                                              std::size_t bytes, std::vector<std::size_t> growing = {}) {
    return InsertChunk(
        at, [=](const Bytes&) { return ChunkOf("JUNK", Bytes(bytes)); }, growing);
}

struct WholeDamage {
    const char* what;
    std::function<void(Bytes& file)> damage;
    Told told;
    /// Another reader takes every frame of it too.
    bool isReadByFfprobe = true;
};

// A file whose chunks all stand whole, however its sizes, ids or indexes were damaged, reads every
// frame with its sound, as other readers take it, and says what was damaged.
TEST_F(CutShort, DamagedSizesAndIdsOfAWholeFileCostNoFrameAndAreToldForWhatTheyAre) {
    UseStandard(Standard::Ntsc);
    const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 305, .sound = kStereoSound});
    const auto grow = [](std::size_t field, std::int64_t by) {
        return [=](Bytes& file) { SetU32(file, field, U32At(file, field) + by); };
    };
    const auto scale = [](std::size_t field, std::uint32_t numerator, std::uint32_t denominator) {
        return [=](Bytes& file) { SetU32(file, field, U32At(file, field) / denominator * numerator); };
    };
    const Bytes wholeBytes = ReadBytes(ffmpeg);
    const std::size_t hdrl = ListSizeOf(wholeBytes, "hdrl");
    const std::size_t movi = ListSizeOf(wholeBytes, "movi");
    const std::size_t idx1 = FindCode(wholeBytes, "idx1") + 4;
    const std::size_t videoList = ListSizeOf(wholeBytes, "strl");
    const std::size_t audioList = ListSizeOf(wholeBytes, "strl", videoList + 8);
    // The size of the filler that ends where the movie list starts.
    const std::size_t filler = AsText(wholeBytes).rfind("JUNK", movi) + 4;
    ASSERT_EQ(filler + 4 + U32At(wholeBytes, filler), movi - 4);
    const auto idx1Damaged = [=](char idsLastCharacter, std::int64_t sizeChange) {
        return [=](Bytes& file) {
            SetU32(file, idx1, U32At(file, idx1) + sizeChange);
            file[idx1 - 1] = static_cast<std::uint8_t>(idsLastCharacter);
        };
    };
    const auto beforeTheMovieList = [](const Bytes& file) { return ListSizeOf(file, "movi") - 4; };
    const auto beforeTheStreamLists = [](const Bytes& file) { return ListSizeOf(file, "strl") - 4; };
    // The RIFF chunk's size, where one is given, is set to end that far into the copy.
    const auto copyBehindTheHeaders = [](char typeByte,
                                         std::optional<std::size_t> riffEndInTheCopy = std::nullopt) {
        return [=](Bytes& file) {
            const std::size_t frame = NthChunk(file, "00dc", 200);
            const Bytes copy(file.begin() + frame, file.begin() + frame + 8 + 120'000);
            file[ListSizeOf(file, "movi") + 5] = static_cast<std::uint8_t>(typeByte);
            const std::size_t headers = ListSizeOf(file, "hdrl");
            const std::size_t at = headers + 4 + U32At(file, headers);
            file.insert(file.begin() + at, copy.begin(), copy.end());
            if (riffEndInTheCopy) SetU32(file, 4, at + *riffEndInTheCopy - 8);
        };
    };
    const auto strayInTheInformationList = [](char typesFirstCharacter) {
        return [=](Bytes& file) {
            const std::size_t info = ListSizeOf(file, "INFO");
            const std::size_t frame = NthChunk(file, "00dc", 100);
            const Bytes copy(file.begin() + frame, file.begin() + frame + 8 + U32At(file, frame + 4));
            file[info + 4] = typesFirstCharacter;
            file.insert(file.begin() + info + 8, copy.begin(), copy.end());
        };
    };
    const auto strayBeforeALongFiller = [=](Bytes& file) {
        copyBehindTheHeaders('o')(file);
        file[ListSizeOf(file, "movi") - 4] = 'x';
        SetU32(file, AsText(file).rfind("JUNK", ListSizeOf(file, "movi")) + 4, 0x7FFF'FFFF);
    };
    const WholeDamage damages[] = {
        {"a small frame chunk appended behind idx1",
         [](Bytes& file) {
             FieldWriter stray;
             stray.AddChunk("00dc", [&] { stray.Zeros(16); });
             const Bytes chunk = stray.Take();
             file.insert(file.end(), chunk.begin(), chunk.end());
             SetU32(file, 4, file.size() - 8);
         },
         Told::Nothing},
        {"idx1's size halved", scale(idx1, 1, 2), Told::Index},
        // ffmpeg keeps the room for a super index behind the video format in a filler that starts as
        // one: with its id damaged, it gives no index that the file is read by.
        {"the filler behind the video format's id changed",
         [](Bytes& file) { file[FindCode(file, "JUNK", FindCode(file, "strf")) + 3] = 'C'; }, Told::Nothing},
        {"idx1's size a third", scale(idx1, 1, 3), Told::Index},
        {"idx1's size zero", scale(idx1, 0, 1), Told::Index},
        // The file still ends where its sizes say.
        {"idx1's size huge", [=](Bytes& file) { SetU32(file, idx1, 0xFFFFFFF0); }, Told::Index},
        {"idx1's id changed", [](Bytes& file) { file[FindCode(file, "idx1") + 3] = 'x'; }, Told::Index},
        // Where idx1 belongs, a chunk whose entries name the movie list's chunks is idx1, and the
        // bytes that its short size leaves are what is left of its entries, not a chunk cut short.
        {"idx1's id changed and its size 4 less", idx1Damaged('x', -4), Told::Index},
        {"idx1's id changed and its size 8 less", idx1Damaged('x', -8), Told::Index},
        {"idx1's id changed and its size 16 less", idx1Damaged('x', -16), Told::Index},
        {"idx1's id changed and its size 4 more", idx1Damaged('x', 4), Told::Index},
        {"idx1's id unprintable and its size 4 less", idx1Damaged('\xB0', -4), Told::Index},
        {"idx1's id changed and its size huge",
         [=](Bytes& file) {
             SetU32(file, idx1, 0xFFFFFFF0);
             file[idx1 - 1] = 'x';
         },
         Told::Index},
        // The last frame's size runs on over idx1, known by its entries where its id is damaged
        // into bytes that are no chunk's: the movie list ends where its size says, and the entry
        // names the frame whole.
        {"the last frame's size 100 more and idx1's id unprintable",
         [=](Bytes& file) {
             grow(NthChunk(file, "00dc", 304) + 4, 100)(file);
             file[FindCode(file, "idx1") + 2] = 0xF8;
         },
         Told::Index},
        {"the last frame's size 4,000 more and idx1's id unprintable",
         [=](Bytes& file) {
             grow(NthChunk(file, "00dc", 304) + 4, 4000)(file);
             file[FindCode(file, "idx1") + 2] = 0xF8;
         },
         Told::Index},
        {"hdrl's size 4 more", grow(hdrl, 4), Told::Headers},
        {"hdrl's size 4 less", grow(hdrl, -4), Told::Headers},
        {"hdrl's size 100 more", grow(hdrl, 100), Told::Headers},
        {"INFO's size 8 more", grow(ListSizeOf(wholeBytes, "INFO"), 8), Told::Headers},
        {"the video strl's size 4 more", grow(ListSizeOf(wholeBytes, "strl"), 4), Told::Headers},
        // Grown over the sound's list header, stream header and format: the sound's list stands whole
        // inside the video's, and is the file's second stream.
        {"the video strl's size 100 more", grow(videoList, 100), Told::Headers},
        // Grown by the whole of the sound's list, it ends where that list does: nothing but the list
        // that it holds tells the damage.
        {"the video strl's size grown by the sound's list", grow(videoList, 8 + U32At(wholeBytes, audioList)),
         Told::Headers},
        {"the audio strl's id changed",
         [](Bytes& file) { file[ListSizeOf(file, "strl", FindCode(file, "strl") + 4) - 2] = 'x'; },
         Told::Headers},
        {"the id of the movie list changed", [=](Bytes& file) { file[movi - 1] = 'x'; }, Told::Headers},
        // A filler's id over the only movie list that the index names hides none of its frames.
        {"the movie list's id made a filler's",
         [=](Bytes& file) { std::ranges::copy(std::string_view("JUNK"), file.begin() + movi - 4); },
         Told::Headers},
        // Bytes gained inside the list move idx1 off the filler's end, to where the RIFF chunk ends.
        {"the movie list's id made a filler's and bytes gained in front of idx1",
         [=](Bytes& file) {
             std::ranges::copy(std::string_view("JUNK"), file.begin() + movi - 4);
             file.insert(file.begin() + static_cast<std::ptrdiff_t>(idx1 - 4), 64, std::uint8_t{0});
             SetU32(file, 4, U32At(file, 4) + 64);
         },
         Told::Headers},
        {"RIFF's size 1000 less", grow(4, -1000), Told::Headers},
        {"RIFF's size zero", [](Bytes& file) { SetU32(file, 4, 0); }, Told::Headers},
        // The file ends where its movie list does, which no size of a writer that stopped leaves.
        {"RIFF's size halved and idx1 cut off",
         [=](Bytes& file) {
             scale(4, 1, 2)(file);
             file.resize(FindCode(file, "idx1"));
         },
         Told::HeadersAndIndex},
        // A byte behind the movie list, where idx1 started, is too little to tell a chunk cut short:
        // the RIFF chunk still ends inside the list, as no writer leaves its sizes.
        {"RIFF's size halved and idx1 cut behind its first byte",
         [=](Bytes& file) {
             scale(4, 1, 2)(file);
             file.resize(FindCode(file, "idx1") + 1);
         },
         Told::HeadersAndIndex},
        {"the movie list's size halved", scale(movi, 1, 2), Told::Headers},
        {"the movie list's size zero", scale(movi, 0, 1), Told::Headers},
        {"the movie list's size huge", [=](Bytes& file) { SetU32(file, movi, 0xFFFFFFF0); }, Told::Headers},
        // The damage hides where the movie list's chunks end; idx1 still ends the RIFF chunk.
        {"the movie list's size huge and idx1's id changed",
         [=](Bytes& file) {
             SetU32(file, movi, 0xFFFFFFF0);
             file[FindCode(file, "idx1") + 3] = 'x';
         },
         Told::HeadersAndIndex},
        // The walk of the movie list's chunks from the short size's end passes over the index, which
        // is whole and ends the file where its RIFF size says: the list ends where the index starts.
        {"the movie list's size a third and idx1's id changed",
         [=](Bytes& file) {
             scale(movi, 1, 3)(file);
             file[FindCode(file, "idx1") + 3] = 'x';
         },
         Told::HeadersAndIndex},
        {"the movie list's size huge and a sound chunk's id zeroed",
         [=](Bytes& file) {
             SetU32(file, movi, 0xFFFFFFF0);
             SetU32(file, FindCode(file, "01wb", movi), 0);
         },
         Told::Headers},
        // A list whose type or size is damaged is known by what it holds.
        {"the movie list's type changed", [=](Bytes& file) { file[movi + 5] = 'x'; }, Told::Headers, false},
        // Where the chunk that it starts with is damaged too, the next one tells it.
        {"the movie list's type and its first chunk's id changed",
         [=](Bytes& file) {
             file[movi + 5] = 'x';
             file[movi + 8] = 'x';
         },
         Told::Headers, false},
        {"the movie list's size and type and its first chunk's header garbage",
         [=](Bytes& file) { std::fill_n(file.begin() + movi + 2, 14, 0xB5); }, Told::Headers, false},
        // No chunk then stands near where the walk meets the damage: the stream's chunks behind it
        // are the list's.
        {"the movie list's header and its first chunk's header garbage",
         [=](Bytes& file) { std::fill_n(file.begin() + movi - 4, 20, 0xB5); }, Told::Headers, false},
        // The list found behind a lost header holds its chunks past one whose id is damaged, as a
        // list whose header stands does: the frames behind that one are the list's too.
        {"the movie list's header and its first chunk's header garbage, and the 150th frame's id changed",
         [=](Bytes& file) {
             file[NthChunk(file, "00dc", 150) + 2] = '$';
             std::fill_n(file.begin() + movi - 4, 20, 0xB5);
         },
         Told::Headers, false},
        // Damage from the filler before the movie list on hides where the list's header stood; the
        // offsets in idx1 count from its "movi" code, which lies where they name the chunks behind.
        {"the filler before the movie list and the list's header garbage",
         [=](Bytes& file) { std::fill(file.begin() + filler - 4, file.begin() + movi + 8, 0xB5); },
         Told::Headers, false},
        {"the filler before the movie list, the list's header and the first frame's header garbage",
         [=](Bytes& file) { std::fill(file.begin() + filler - 4, file.begin() + movi + 16, 0xB5); },
         Told::Headers, false},
        {"the filler before the movie list, the list's header and the first frame's header zeroed",
         [=](Bytes& file) { std::fill(file.begin() + filler - 4, file.begin() + movi + 16, 0); },
         Told::Headers, false},
        {"a filler of 9 KB before the movie list, it and the list's header garbage",
         [=](Bytes& file) {
             constexpr std::size_t kMore = 8000;
             file.insert(file.begin() + filler + 4, kMore, 0);
             SetU32(file, filler, U32At(file, filler) + kMore);
             SetU32(file, 4, U32At(file, 4) + kMore);
             std::fill(file.begin() + filler - 4, file.begin() + movi + kMore + 8, 0xB5);
         },
         Told::Headers, false},
        {"hdrl's size zero", scale(hdrl, 0, 1), Told::Headers},
        {"hdrl's size huge", [=](Bytes& file) { SetU32(file, hdrl, 0xFFFFFFF0); }, Told::Headers},
        {"the video strl's size zero", scale(videoList, 0, 1), Told::Headers},
        {"the audio strl's size a third", scale(audioList, 1, 3), Told::Headers},
        {"the audio strl's type changed", [=](Bytes& file) { file[audioList + 7] = 'x'; }, Told::Headers},
        // A chunk at the top level whose size leads into the movie list leaves its place to the list.
        {"the filler before the movie list 8 bytes longer", grow(filler, 8), Told::Headers, false},
        {"the filler before the movie list 12 bytes longer", grow(filler, 12), Told::Headers, false},
        // Far off, it leads into the first frame, and no chunk header lies near.
        {"the filler before the movie list 10,000 bytes longer", grow(filler, 10'000), Told::Headers, false},
        // The list is known by its type where its id is damaged too.
        {"the filler before the movie list 10,000 bytes longer and the list's id changed",
         [=](Bytes& file) {
             grow(filler, 10'000)(file);
             file[movi - 4] = 'x';
         },
         Told::Headers, false},
        {"the filler before the movie list's size huge",
         [=](Bytes& file) { SetU32(file, filler, 0xFFFFFFF0); }, Told::Headers},
        {"INFO's size huge", [](Bytes& file) { SetU32(file, ListSizeOf(file, "INFO"), 0xFFFFFFF0); },
         Told::Headers, false},
        // A size that leads past what holds it, beside a damaged chunk header: the index still gives
        // the entries that the file holds, and the list the chunks up to the index behind them.
        {"idx1's size 100 more and a frame's id changed",
         [=](Bytes& file) {
             SetU32(file, idx1, U32At(file, idx1) + 100);
             file[NthChunk(file, "00dc", 150)] = 'x';
         },
         Told::Index},
        {"the movie list's size halved and a sound chunk's size halved",
         [=](Bytes& file) {
             scale(movi, 1, 2)(file);
             scale(NthChunk(file, "01wb", 90) + 4, 1, 2)(file);
         },
         Told::Headers},
        // Another program added bytes to the movie list and grew no size, so that its end by its
        // size falls far from the index.
        {"a filler inserted before a frame, the sizes kept, and a sound chunk's size huge",
         [](Bytes& file) {
             SetU32(file, NthChunk(file, "01wb", 90) + 4, 0xFFFFFFF0);
             FieldWriter inserted;
             inserted.AddChunk("JUNK", [&] { inserted.Zeros(8000); });
             const Bytes chunk = inserted.Take();
             file.insert(file.begin() + NthChunk(file, "00dc", 150), chunk.begin(), chunk.end());
         },
         Told::HeadersAndIndex},
        // The filler takes the last frame's place and size, and the frame stands behind the movie
        // list by its size: a filler is no frame, whatever entry names it.
        {"a filler of a frame's size inserted before the last frame, the sizes kept",
         [](Bytes& file) {
             FieldWriter inserted;
             inserted.AddChunk("JUNK", [&] { inserted.Zeros(U32At(file, NthChunk(file, "00dc", 304) + 4)); });
             const Bytes chunk = inserted.Take();
             file.insert(file.begin() + NthChunk(file, "00dc", 304), chunk.begin(), chunk.end());
         },
         Told::HeadersAndIndex},
        // The last chunks then run past the sizes, as a writer that stopped leaves them; but the file
        // ends with its index, known by its entries where its id is damaged: nothing was cut.
        {"a filler of a frame's size inserted before the 150th frame, the sizes kept, and idx1's id "
         "changed",
         [](Bytes& file) {
             file[FindCode(file, "idx1") + 1] = '8';
             const Bytes chunk = ChunkOf("JUNK", Bytes(U32At(file, NthChunk(file, "00dc", 150) + 4)));
             file.insert(file.begin() + NthChunk(file, "00dc", 150), chunk.begin(), chunk.end());
         },
         Told::HeadersAndIndex},
        // A stream's chunk in a stream list, whose sizes no longer reach past it, is a stray one: the
        // format and the stream lists behind it are still the file's.
        {"a copy of a frame chunk inserted behind the video stream header, the lists not grown",
         InsertChunk(
             [](const Bytes& file) {
                 return FindCode(file, "strh") + 8 + U32At(file, FindCode(file, "strh") + 4);
             },
             [](const Bytes& file) {
                 const std::size_t frame = NthChunk(file, "00dc", 100);
                 return Bytes(file.begin() + frame, file.begin() + frame + 8 + 120'000);
             }),
         Told::Headers, false},
        // Behind the filler, the copy runs past the end of the stream list that holds it, and the
        // movie list is known by its type alone: the first frame is the one that idx1 names.
        {"a copy of a frame chunk inserted behind the video filler, the lists not grown, and the movie "
         "list's id changed",
         [](Bytes& file) {
             const std::size_t junk = FindCode(file, "JUNK", FindCode(file, "strf"));
             const std::size_t frame = NthChunk(file, "00dc", 290);
             const Bytes copy(file.begin() + frame, file.begin() + frame + 8 + 120'000);
             file[ListSizeOf(file, "movi") - 4] = 'x';
             file.insert(file.begin() + junk + 8 + U32At(file, junk + 4), copy.begin(), copy.end());
         },
         Told::Headers, false},
        // A frame chunk at the start of the information list, whose sizes no longer reach past it, is
        // followed by that list's own chunks: it is a stray, and the movie list behind is the file's,
        // whether the information list's type tells it or not.
        {"a copy of a frame chunk inserted into the information list, the sizes kept",
         strayInTheInformationList('I'), Told::Headers, false},
        {"a copy of a frame chunk inserted into the information list, the sizes kept, and its type "
         "changed",
         strayInTheInformationList('K'), Told::Headers, false},
        // A frame chunk behind the header list, at the RIFF chunk's top level, is a stray in front of a
        // movie list known by its first chunk where its type is damaged, with bytes that an id holds
        // or not.
        {"a copy of a frame chunk inserted behind the header list, the RIFF size kept, and the movie "
         "list's type changed",
         copyBehindTheHeaders('6'), Told::Headers, false},
        {"a copy of a frame chunk inserted behind the header list, the RIFF size kept, and the movie "
         "list's type changed to bytes of no id",
         copyBehindTheHeaders('}'), Told::Headers, false},
        // Where a chunk that the file does not hold whole stands between the copy and the movie
        // list, the list is known by its type alone.
        {"a copy of a frame chunk inserted behind the header list, the movie list's id changed, and "
         "the filler in front of it given a size past the file's end",
         strayBeforeALongFiller, Told::Headers, false},
        // A RIFF size that ends before the movie list, inside the copy, behind it or in front of it,
        // bounds neither the search for the list's header nor the chunks that lead to it.
        {"a copy of a frame chunk inserted behind the header list, and the RIFF size zeroed",
         [=](Bytes& file) {
             copyBehindTheHeaders('o')(file);
             SetU32(file, 4, 0);
         },
         Told::Headers, false},
        {"a copy of a frame chunk inserted behind the header list, the RIFF size ending inside it, and "
         "the movie list's type changed",
         copyBehindTheHeaders('6', 60'000), Told::Headers, false},
        {"a copy of a frame chunk inserted behind the header list, the RIFF size ending behind it",
         copyBehindTheHeaders('o', 120'008 + 20), Told::Headers, false},
        {"a copy of a frame chunk inserted behind the header list, the movie list's id changed, the "
         "filler in front of it given a size past the file's end, and the RIFF size zeroed",
         [=](Bytes& file) {
             strayBeforeALongFiller(file);
             SetU32(file, 4, 0);
         },
         Told::Headers, false},
        // Only an idx1 behind the movie list is its index; one before it names nothing.
        {"an empty idx1 before the movie list",
         InsertChunk(beforeTheMovieList, [](const Bytes&) { return ChunkOf("idx1", {}); }, {4}),
         Told::Nothing},
        // A filler that took a list's place keeps the list's bytes, and is no list.
        {"a filler that keeps a movie list's type before the movie list",
         InsertChunk(beforeTheMovieList, [](const Bytes&) { return ChunkOf("JUNK", AsBytes("movi00dc")); },
                     {4}),
         Told::Nothing},
        {"a filler that keeps a stream list's bytes before the stream lists",
         InsertChunk(beforeTheStreamLists,
                     [](const Bytes& file) {
                         const std::size_t list = ListSizeOf(file, "strl");
                         return ChunkOf("JUNK", std::span(file).subspan(list + 4, U32At(file, list)));
                     },
                     {4, hdrl}),
         Told::Nothing},
        {"a filler that keeps a stream list's type, its chunks zeroed",
         InsertChunk(beforeTheStreamLists,
                     [](const Bytes&) {
                         Bytes body(64);
                         std::ranges::copy(std::string_view("strl"), body.begin());
                         return ChunkOf("JUNK", body);
                     },
                     {4, hdrl}),
         Told::Nothing},
        // A RIFF chunk holds one movie list: another behind it is no sign of a writer that stopped.
        {"idx1's id changed and an empty movie list appended",
         [](Bytes& file) {
             file[FindCode(file, "idx1") + 3] = 'x';
             const Bytes movie = ChunkOf("LIST", AsBytes("movi"));
             file.insert(file.end(), movie.begin(), movie.end());
             SetU32(file, 4, file.size() - 8);
         },
         Told::Index},
        // Bytes behind the last chunk that start no chunk's id are no header that a cut left.
        {"idx1 cut off and 4 bytes that start no chunk in its place",
         [](Bytes& file) {
             file.resize(FindCode(file, "idx1"));
             file.insert(file.end(), {0x00, 0x4B, 0x00, 0x00});
             SetU32(file, 4, file.size() - 8);
         },
         Told::Index},
    };
    const WholeFile whole = Describe("ffmpeg", ffmpeg, Standard::Ntsc, FramesByFfmpeg(ffmpeg));
    ASSERT_EQ(whole.frames.size(), 305u);
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(ffmpeg));
    const Samples wholeSound = SoundOf(wholeEngine);
    for (const auto& [what, damage, told, isReadByFfprobe] : damages) {
        SCOPED_TRACE(what);
        Bytes bytes = whole.bytes;
        damage(bytes);
        EXPECT_EQ(OpenAsWhole(whole, wholeSound, bytes), Telling(told, 305, DamagedFile()));
        if (isReadByFfprobe) {
            EXPECT_GE(FramesByFfprobe(DamagedFile()), 305);
        }
    }
}

// A writer writes idx1 as it closes the file, so a file that ends with one lost nothing, whatever
// the sizes in front of it say; bytes added inside its last entry push that entry past the index's
// size, and leave the index whole inside the file. Here sizes that a writer that stopped left
// behind the 200th frame, and the size of the sound chunk behind the 201st made huge, keep every
// walk over the top level from the index.
TEST_F(CutShort, AFileThatEndsWithItsIndexAndBytesOfNoChunkWasNotCutShort) {
    UseStandard(Standard::Ntsc);
    const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 305, .sound = kStereoSound});
    const WholeFile whole = Describe("ffmpeg", ffmpeg, Standard::Ntsc, FramesByFfmpeg(ffmpeg));
    ASSERT_EQ(whole.frames.size(), 305u);
    const struct {
        const char* what;
        Bytes added;
    } cases[] = {
        {"2 bytes", {0x16, 0xFF}},
        {"1,540 zeros", Bytes(1540, 0)},
    };
    for (const auto& [what, added] : cases) {
        SCOPED_TRACE(what);
        Bytes bytes = whole.bytes;
        const std::size_t lastFrame = NthChunk(bytes, "00dc", 199);
        const std::size_t stoppedAt = lastFrame + 8 + U32At(bytes, lastFrame + 4);
        SetU32(bytes, 4, stoppedAt - 8);
        const std::size_t movie = ListSizeOf(bytes, "movi");
        SetU32(bytes, movie, stoppedAt - movie - 4);
        const std::size_t nextFrame = NthChunk(bytes, "00dc", 200);
        SetU32(bytes, nextFrame + 8 + U32At(bytes, nextFrame + 4) + 4, 0xFFFFFFF0);
        bytes.insert(bytes.end() - 2, added.begin(), added.end());
        WriteBytes(DamagedFile(), bytes);

        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_TRUE(FramesOf(engine) == whole.frames);
        EXPECT_EQ(ui.Messages(), Telling(Told::HeadersAndIndex, 305, DamagedFile()));
    }
}

// Bytes lost from the header list's filler on, through the movie list's header into the first frame,
// move every chunk behind them back, and with them the "movi" code that the offsets in idx1 count
// from: to a place in front of the list, in the headers or before the file's start. Counted from
// there, the entries give each chunk in its place. The first frame, whose bytes the loss took, can't
// be read, but keeps its place, so that its sound, which the loss left whole, is heard with it and
// every later picture with its own. So it does where its entry was also copied over the next: the
// second frame's chunk, which no entry then names, is that copy's frame, not the first one's.
TEST_F(CutShort, BytesLostIntoTheFirstFrameKeepItsPlaceAndEveryPictureWithItsSound) {
    UseStandard(Standard::Pal);
    const fs::path pal =
        MakeClip(m_folder / "pal.avi", {.standard = Standard::Pal, .frames = 12, .sound = kStereoSound});
    const WholeFile whole = Describe("pal", pal, Standard::Pal, FramesByFfmpeg(pal, Standard::Pal));
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(pal));
    const Samples wholeSound = SoundOf(wholeEngine);
    const std::size_t code = FindCode(whole.bytes, "movi");
    const std::size_t firstFrame = FindCode(whole.bytes, "00dc", code);
    const struct {
        const char* what;
        std::size_t from;
        std::size_t to;
        bool firstEntryCopiedOverTheNext = false;
    } losses[] = {
        {"4 KB: the code falls in the headers", 8192, 12'288},
        {"an odd count: the code falls in the headers", 8201, 11'267},
        {"16 KB: the code falls before the file's start", 8192, 24'576},
        {"40 KB: the code falls far before the file's start", 8192, 49'152},
        {"4 KB, the first entry copied over the next", 8192, 12'288, true},
        {"an odd count, the first entry copied over the next", 8201, 11'267, true},
        {"16 KB, the first entry copied over the next", 8192, 24'576, true},
    };
    const std::size_t index = FindCode(whole.bytes, "idx1", code);
    const std::size_t firstEntry = FindCode(whole.bytes, "00dc", index);
    const std::size_t secondEntry = FindCode(whole.bytes, "00dc", firstEntry + 16);
    ASSERT_EQ((secondEntry - firstEntry) % 16, 0U);
    for (const auto& [what, from, to, firstEntryCopiedOverTheNext] : losses) {
        SCOPED_TRACE(what);
        ASSERT_LT(from, code - 8);
        ASSERT_GT(to, firstFrame + 8);
        ASSERT_LT(to, whole.frameEnds.front());
        Bytes bytes = whole.bytes;
        if (firstEntryCopiedOverTheNext)
            std::copy_n(bytes.begin() + firstEntry, 16, bytes.begin() + secondEntry);
        bytes.erase(bytes.begin() + from, bytes.begin() + to);
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(whole.frames));
        Bytes frame(FrameBytes(Standard::Pal));
        EXPECT_FALSE(engine.ReadFrameDirect(0, frame));
        for (int i = 1; i < engine.GetFrameCount(); ++i) {
            EXPECT_TRUE(engine.ReadFrameDirect(i, frame) && frame == whole.frames[i]) << i;
        }
        EXPECT_TRUE(SoundOf(engine) == wholeSound);
        EXPECT_EQ(ui.Messages(), Telling(Told::CutShort, whole.frames.size() - 1, DamagedFile()));
    }
}

// A video stream list whose size grew ends anywhere in the sound's list behind it, or past it. Read
// as the format stands, it then holds the start of the sound's list, whose own header still says
// where that list ends: every frame keeps its sound, and the headers are told as damaged.
TEST_F(CutShort, AVideoStreamListGrownIntoTheSoundsCostsNoSoundWhereverItEnds) {
    const WholeFile files[] = {FfmpegFile("ffmpeg", Standard::Ntsc, false),
                               OurFile("ours-opendml", Standard::Ntsc, false, {}),
                               OurFile("ours-avi1", Standard::Ntsc, true, {})};
    /// Where in the file the grown list ends, given where the sound's list starts.
    using Place = std::function<std::size_t(const Bytes& file, std::size_t soundList)>;
    const auto inHeader = [](std::string_view id, std::size_t by) -> Place {
        return [=](const Bytes& file, std::size_t soundList) { return FindCode(file, id, soundList) + by; };
    };
    const auto behind = [](std::string_view id, std::size_t by) -> Place {
        return [=](const Bytes& file, std::size_t soundList) {
            const std::size_t chunk = FindCode(file, id, soundList);
            return chunk + 8 + U32At(file, chunk + 4) + by;
        };
    };
    const struct {
        const char* what;
        Place end;
    } ends[] = {
        {"in the sound list's size", [](const Bytes&, std::size_t list) { return list + 4; }},
        {"at the sound list's type", [](const Bytes&, std::size_t list) { return list + 8; }},
        {"at the sound's stream header", inHeader("strh", 0)},
        // Its first field, the stream type, reads as the id of a chunk there.
        {"at the sound's stream type", inHeader("strh", 8)},
        {"inside the sound's stream header", inHeader("strh", 32)},
        {"at the sound's format", inHeader("strf", 0)},
        {"inside the sound's format", inHeader("strf", 8)},
        {"behind the sound's format", behind("strf", 0)},
        {"8 bytes behind the sound's format", behind("strf", 8)},
        {"at the sound list's end",
         [](const Bytes& file, std::size_t list) { return list + 8 + U32At(file, list + 4); }},
        {"8 bytes past the sound list",
         [](const Bytes& file, std::size_t list) { return list + 16 + U32At(file, list + 4); }},
    };
    for (const WholeFile& whole : files) {
        UseStandard(whole.standard);
        WriteBytes(m_folder / "whole.avi", whole.bytes);
        CAVIThread wholeEngine;
        ASSERT_TRUE(wholeEngine.Open(m_folder / "whole.avi"));
        const Samples wholeSound = SoundOf(wholeEngine);
        const std::size_t videoList = ListSizeOf(whole.bytes, "strl");
        const std::size_t videoEnd = videoList + 4 + U32At(whole.bytes, videoList);
        for (const auto& [what, end] : ends) {
            SCOPED_TRACE(whole.name + ", the video list grown to end " + what);
            Bytes bytes = whole.bytes;
            SetU32(bytes, videoList, U32At(bytes, videoList) + end(bytes, videoEnd) - videoEnd);
            EXPECT_EQ(OpenAsWhole(whole, wholeSound, bytes),
                      Telling(Told::Headers, whole.frames.size(), DamagedFile()));
            CAVIThread engine;
            ASSERT_TRUE(engine.Open(DamagedFile()));
            EXPECT_EQ(engine.GetSourceInfo().audioSamples, wholeEngine.GetSourceInfo().audioSamples);
        }
    }
    // The last stream list grown to the header list's end takes in the OpenDML header list behind it,
    // which no stream list holds: the sound stands, and the damage is told.
    const WholeFile& openDml = files[1];
    SCOPED_TRACE("the sound list grown over the OpenDML header list");
    UseStandard(openDml.standard);
    WriteBytes(m_folder / "whole.avi", openDml.bytes);
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(m_folder / "whole.avi"));
    Bytes bytes = openDml.bytes;
    const std::size_t soundList = ListSizeOf(bytes, "strl", ListSizeOf(bytes, "strl") + 8);
    const std::size_t odml = ListSizeOf(bytes, "odml");
    ASSERT_EQ(soundList + 4 + U32At(bytes, soundList), odml - 4);
    SetU32(bytes, soundList, U32At(bytes, soundList) + 8 + U32At(bytes, odml));
    EXPECT_EQ(OpenAsWhole(openDml, SoundOf(wholeEngine), bytes), Telling(Told::Headers, 24, DamagedFile()));
}

// A walk of a movie list that its limits stop leaves the rest of the list unknown, as damaged bytes
// are: an entry there may name a chunk, and is not dropped for naming none.
TEST_F(CutShort, AListWalkThatItsLimitsStopLeavesTheRestUnknown) {
    UseStandard(Standard::Ntsc);
    const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 4, .sound = kStereoSound});
    CNoBufferingFile file;
    ASSERT_TRUE(file.Open(ffmpeg, File::Mode::Read));
    const AviOutline outline = ReadAviOutline(file);
    ASSERT_EQ(outline.movieLists.size(), 1u);
    const Chunk& movie = outline.movieLists.front();
    ASSERT_EQ(ListMovieChunks(file, movie, {}).chunks.size(), 8u);
    EXPECT_TRUE(ListMovieChunks(file, movie, {}).unreadable.empty());
    const ListedChunks few = ListMovieChunks(file, movie, {}, std::nullopt, {.maxEntries = 1});
    ASSERT_EQ(few.chunks.size(), 2u);
    ASSERT_EQ(few.unreadable.size(), 1u);
    EXPECT_EQ(few.unreadable[0].begin, few.chunks.back().end());
    EXPECT_EQ(few.unreadable[0].end, movie.end());
    const ListedChunks late =
        ListMovieChunks(file, movie, {}, std::nullopt, {.maxTime = -std::chrono::seconds(1)});
    EXPECT_TRUE(late.chunks.empty());
    ASSERT_EQ(late.unreadable.size(), 1u);
    EXPECT_EQ(late.unreadable[0].begin, movie.firstChild());
    EXPECT_EQ(late.unreadable[0].end, movie.end());
}

// A file cut short has no index, and its frames are found by walking the movie list. A chunk header
// that a failing disk damaged gives the walk no size or no id to go on by; the chunks behind it still
// stand where they stood, and the walk goes on at the next. A frame is known by what it holds.
TEST_F(CutShort, AWalkGoesOnBehindADamagedChunkHeader) {
    UseStandard(Standard::Ntsc);
    const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 40, .sound = kStereoSound});
    const WholeFile whole = Describe("ffmpeg", ffmpeg, Standard::Ntsc, FramesByFfmpeg(ffmpeg));
    constexpr std::size_t kDamaged = 10;
    constexpr std::size_t kLastKept = 30;
    const std::size_t header = whole.frameEnds[kDamaged] - whole.frames[kDamaged].size() - 8;
    const std::size_t nextHeader = whole.frameEnds[kDamaged + 1] - whole.frames[kDamaged + 1].size() - 8;
    struct HeaderDamage {
        const char* what;
        std::function<void(Bytes&)> damage;
        /// A header zeroed whole no longer says that a frame stands there.
        bool costsItsFrame = false;
    };
    // A frame's header of another size still says that a frame stands there, where a frame's size
    // leads to the next chunk; one of another id, where a DV frame of a frame's size follows it, and
    // so it does where the walk looks past damage for the next chunk.
    const auto zeroItsHeaderAndTheSounds = [=](Bytes& file) {
        std::fill_n(&file[header], 8, 0);
        for (std::size_t sound = FindCode(file, "01wb", header); sound < nextHeader;
             sound = FindCode(file, "01wb", sound))
            std::fill_n(&file[sound], 8, 0);
    };
    const HeaderDamage damages[] = {
        {"its header and the sound's behind it zeroed, before a frame whose id is unprintable",
         [=](Bytes& file) {
             zeroItsHeaderAndTheSounds(file);
             file[nextHeader] = 0xB0;
         },
         true},
        {"its header and the sound's behind it zeroed, before a frame whose size is 4 more",
         [=](Bytes& file) {
             zeroItsHeaderAndTheSounds(file);
             SetU32(file, nextHeader + 4, U32At(file, nextHeader + 4) + 4);
         },
         true},
        // A size that is no frame's and leads into the next frame's bytes hides that frame, which
        // stands where it stood; the frame itself, known by its id and its bytes, keeps its place.
        {"its size one and a half frames, and the sound's behind it zeroed",
         [=](Bytes& file) {
             zeroItsHeaderAndTheSounds(file);
             std::ranges::copy(AsBytes("00dc"), &file[header]);
             SetU32(file, header + 4, 180'000);
         }},
        {"its id unprintable", [=](Bytes& file) { file[header] = 0xB0; }},
        {"its id unprintable behind the stream's number", [=](Bytes& file) { file[header + 3] = 0xE2; }},
        {"its id another stream's", [=](Bytes& file) { std::ranges::copy(AsBytes("15dc"), &file[header]); }},
        // A header of a stream that the headers do not list, put in front of it, claims a frame's
        // size and leads into the frame's bytes: the frame stands whole behind it.
        {"a header of another stream of a frame's size inserted in front of it",
         [=](Bytes& file) {
             Bytes stray(16, 0xB5);
             std::ranges::copy(AsBytes("15dc"), stray.begin());
             SetU32(stray, 4, U32At(file, header + 4));
             file.insert(file.begin() + static_cast<std::ptrdiff_t>(header), stray.begin(), stray.end());
         }},
        {"its id zeroed", [=](Bytes& file) { std::fill_n(&file[header], 4, 0); }},
        {"its size huge", [=](Bytes& file) { SetU32(file, header + 4, 0xFFFFFFF0); }},
        {"its size halved", [=](Bytes& file) { SetU32(file, header + 4, U32At(file, header + 4) / 2); }},
        {"the next sound chunk's size huge",
         [=](Bytes& file) { SetU32(file, FindCode(file, "01wb", header) + 4, 0xFFFFFFF0); }},
    };
    // A cut in the movie list, and one that leaves idx1 without a whole entry.
    const std::size_t cuts[] = {whole.frameEnds[kLastKept], FindCode(whole.bytes, "idx1") + 9};
    for (const auto& [what, damage, costsItsFrame] : damages) {
        for (const std::size_t cut : cuts) {
            SCOPED_TRACE(std::string(what) + ", cut at " + std::to_string(cut));
            const auto kept = std::ranges::upper_bound(whole.frameEnds, cut) - whole.frameEnds.begin();
            Frames expected(whole.frames.begin(), whole.frames.begin() + kept);
            if (costsItsFrame) expected.erase(expected.begin() + kDamaged);
            Bytes bytes(whole.bytes.begin(), whole.bytes.begin() + cut);
            damage(bytes);
            WriteBytes(m_folder / "damaged.avi", bytes);
            const RecordingUi ui;
            CAVIThread engine;
            ASSERT_TRUE(engine.Open(m_folder / "damaged.avi"));
            EXPECT_TRUE(FramesOf(engine) == expected);
            EXPECT_EQ(ui.Messages(),
                      std::vector{Format("The file was cut short. %zu whole frames were found in it.\n\n",
                                         expected.size()) +
                                  (m_folder / "damaged.avi").native()});
        }
    }
    // A sound chunk's size 4 bytes too large leads into the header of the frame behind it, which the
    // cut leaves as the last chunk of the file: that frame stands.
    std::size_t last = kLastKept;
    std::size_t sound = 0;
    for (; sound == 0; ++last) {
        const std::size_t frame = whole.frameEnds[last] - whole.frames[last].size() - 8;
        const std::size_t before = AsText(whole.bytes).rfind("01wb", frame);
        if (before + 8 + U32At(whole.bytes, before + 4) == frame) sound = before;
    }
    Bytes bytes(whole.bytes.begin(), whole.bytes.begin() + whole.frameEnds[last - 1]);
    SetU32(bytes, sound + 4, U32At(bytes, sound + 4) + 4);
    WriteBytes(m_folder / "damaged.avi", bytes);
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(m_folder / "damaged.avi"));
    EXPECT_TRUE(FramesOf(engine) == Frames(whole.frames.begin(), whole.frames.begin() + last));
}

/// Where the chunk with this id in the `number`th stream list (from 0) begins.
std::size_t StreamChunk(const Bytes& file, std::string_view id, int number) {
    std::size_t at = FindCode(file, "strl");
    for (int list = 0; list < number; ++list) at = FindCode(file, "strl", at + 4);
    return FindCode(file, id, at);
}

// A stream list's first chunk is its header and the next its format, so a header whose id is
// damaged still says what its stream is: the file keeps every frame and its sound, and the user is
// told. Where the list holds no header at all, the stream can't be read, and that is told too.
TEST_F(CutShort, AStreamWhoseHeaderIsDamagedIsToldAndCostsNoFrame) {
    UseStandard(Standard::Ntsc);
    // The stream's sound differs from the frames' own, so that a lost stream shows.
    const fs::path raw = MakeClip(m_folder / "frames.dv", {.frames = 20});
    const fs::path dubbed = m_folder / "dubbed.avi";
    Ffmpeg("-f dv -i " + Quoted(raw) + " -f lavfi -t 1 -i '" + kStereoSound +
           "' -map 0:v -map 1:a -c:v copy -c:a pcm_s16le -shortest " + Quoted(dubbed));
    const WholeFile whole = Describe("dubbed", dubbed, Standard::Ntsc, FramesByFfmpeg(dubbed));
    ASSERT_EQ(whole.frames.size(), 20u);
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(dubbed));
    const Samples wholeSound = SoundOf(wholeEngine);
    ASSERT_FALSE(wholeSound == SoundIn(whole.frames));

    const auto setByte = [](std::string_view id, int list, std::size_t at, std::uint8_t value) {
        return [=](Bytes& file) { file[StreamChunk(file, id, list) + at] = value; };
    };
    const auto setSize = [](std::string_view id, int list, std::uint32_t size) {
        return [=](Bytes& file) { SetU32(file, StreamChunk(file, id, list) + 4, size); };
    };
    const auto overwrite = [](std::string_view id, int list, bool isRandom) {
        return [=](Bytes& file) {
            const std::size_t at = StreamChunk(file, id, list);
            std::mt19937 random(at);
            const std::size_t end = at + 8 + U32At(file, at + 4);
            for (std::size_t i = at; i < end; ++i) file[i] = isRandom ? random() : 0;
        };
    };
    const struct {
        const char* what;
        std::function<void(Bytes& file)> damage;
    } mended[] = {
        {"the video strh's id", setByte("strh", 0, 3, 'x')},
        {"the audio strh's id", setByte("strh", 1, 3, 'x')},
        {"the audio strh's id, one bit out of a letter", setByte("strh", 1, 0, 's' ^ 0x80)},
        {"the video strf's id", setByte("strf", 0, 2, 'x')},
        {"the audio strf's id", setByte("strf", 1, 0, 0)},
        {"the audio strh's id changed and its size 4 more",
         [](Bytes& file) {
             const std::size_t at = StreamChunk(file, "strh", 1);
             file[at + 3] = 'x';
             SetU32(file, at + 4, U32At(file, at + 4) + 4);
         }},
        // A header's size that leads over the format behind its fields, or into it.
        {"the video strh's size 100", setSize("strh", 0, 100)},
        {"the audio strh's size 100", setSize("strh", 1, 100)},
        {"the audio strh's size 60", setSize("strh", 1, 60)},
        // The lists give the streams that it does not count.
        {"the main header's stream count 1",
         [](Bytes& file) { SetU32(file, FindCode(file, "avih") + 32, 1); }},
        {"both ids of the audio stream",
         [](Bytes& file) {
             file[StreamChunk(file, "strf", 1) + 3] = 'x';
             file[StreamChunk(file, "strh", 1) + 3] = 'x';
         }},
        // The video's list reads on into the chunks of the sound's, whose format tells the sound;
        // its chunks are no frames, though the file then seems to hold one stream.
        {"the audio stream list's header garbled",
         [](Bytes& file) {
             std::fill_n(file.begin() + FindCode(file, "strl", FindCode(file, "strl") + 4) - 8, 12, 0x9F);
         }},
        {"the audio stream list's header garbled and the main header's stream count zeroed",
         [](Bytes& file) {
             const std::size_t list = FindCode(file, "strl", FindCode(file, "strl") + 4) - 8;
             std::fill_n(file.begin() + list, 12, 0x9F);
             SetU32(file, FindCode(file, "avih") + 32, 0);
         }},
        // A sound's format that can't be read is told by its stream header: 16-bit stereo at its rate.
        {"the audio strf zeroed", overwrite("strf", 1, false)},
        {"random bytes over the audio strf", overwrite("strf", 1, true)},
        {"the audio strf's id changed and its body zeroed",
         [](Bytes& file) {
             const std::size_t at = StreamChunk(file, "strf", 1);
             file[at + 3] = 'x';
             std::fill_n(file.begin() + at + 8, U32At(file, at + 4), 0);
         }},
        {"the audio stream list's header garbled and random bytes over the audio strf",
         [=](Bytes& file) {
             overwrite("strf", 1, true)(file);
             std::fill_n(file.begin() + FindCode(file, "strl", FindCode(file, "strl") + 4) - 8, 12, 0x9F);
         }},
    };
    for (const auto& [what, damage] : mended) {
        SCOPED_TRACE(what);
        Bytes bytes = whole.bytes;
        damage(bytes);
        EXPECT_EQ(OpenAsWhole(whole, wholeSound, bytes), Telling(Told::Headers, 20, DamagedFile()));
        CAVIThread engine;
        EXPECT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(engine.GetSourceInfo().audioSamples, wholeEngine.GetSourceInfo().audioSamples);
    }

    // A chunk behind the video's format that tells no sound is no stream: the sound's own list stands.
    {
        SCOPED_TRACE("the video's vprp id changed to a format's");
        Bytes bytes = whole.bytes;
        std::ranges::copy(std::string_view("strf"), bytes.begin() + StreamChunk(bytes, "vprp", 0));
        EXPECT_THAT(OpenAsWhole(whole, wholeSound, bytes), testing::IsEmpty());
    }

    // A chunk there that is no stream header, by its size or by what it says, is none.
    const struct {
        const char* what;
        std::function<void(Bytes& file)> damage;
        bool keepsTheVideo;
    } lost[] = {
        {"the audio strh zeroed", overwrite("strh", 1, false), true},
        {"random bytes over the audio strh", overwrite("strh", 1, true), true},
        {"the audio strh's id and type changed",
         [](Bytes& file) {
             const std::size_t at = StreamChunk(file, "strh", 1);
             file[at + 3] = 'x';
             file[at + 8] = 'x';
         },
         true},
        {"the audio strh's id changed and its size beyond a header's",
         [](Bytes& file) {
             const std::size_t at = StreamChunk(file, "strh", 1);
             file[at + 3] = 'x';
             SetU32(file, at + 4, 100);
         },
         true},
        {"the audio strh's id changed and its size below a header's",
         [](Bytes& file) {
             const std::size_t at = StreamChunk(file, "strh", 1);
             file[at + 3] = 'x';
             SetU32(file, at + 4, 20);
         },
         true},
        {"the audio stream list made a filler",
         [](Bytes& file) {
             StoreLe<std::uint32_t>(&file[FindCode(file, "strl", FindCode(file, "strl") + 4) - 8],
                                    FourCc("JUNK"));
         },
         true},
        {"the video strh zeroed", overwrite("strh", 0, false), false},
        {"random bytes over the video strh", overwrite("strh", 0, true), false},
    };
    for (const auto& [what, damage, keepsTheVideo] : lost) {
        SCOPED_TRACE(what);
        Bytes bytes = whole.bytes;
        damage(bytes);
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        EXPECT_EQ(engine.Open(DamagedFile()), keepsTheVideo);
        EXPECT_EQ(ui.Messages().size(), 1u);
        if (keepsTheVideo) {
            EXPECT_TRUE(FramesOf(engine) == whole.frames);
            EXPECT_FALSE(engine.GetSourceInfo().hasAudioStream);
            EXPECT_EQ(ui.Messages(), Telling(Told::Headers, 20, DamagedFile()));
        }
    }
}

// Where the sound's stream list lost its header, the video's list reads on into what it held; the
// sound's super index there is no frame index, though the video's own was known only by what it
// holds. The sound's format and super index behind the video's own still give the sound.
TEST_F(CutShort, ASoundWhoseListWasLostIsReadByItsFormatAndSuperIndexAndNotAsFrames) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const fs::path riffsFile = WriteAvi("riffs.avi", frames, {.riffLimit = 3'000'000});
    const WholeFile riffs = Describe("riffs", riffsFile, Standard::Ntsc, frames);
    ASSERT_NE(AsText(riffs.bytes).find("AVIX"), std::string::npos);
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(riffsFile));
    const Samples wholeSound = SoundOf(wholeEngine);

    const std::size_t videoIndex = FindCode(riffs.bytes, "indx");
    // The sound's list header and its stream header's first bytes.
    const std::size_t soundList = FindCode(riffs.bytes, "strl", videoIndex) - 8;
    const std::size_t soundFormat = FindCode(riffs.bytes, "strf", soundList);
    const std::size_t soundFormatEnd = soundFormat + 8 + U32At(riffs.bytes, soundFormat + 4);
    const struct {
        const char* what;
        std::size_t from;
        std::size_t to;
        /// Random bytes over the sound's format as well: its stream header tells it.
        bool overTheFormat = false;
    } damages[] = {
        {"the list header and the stream header's type", soundList, soundList + 28},
        // From the room that the video's super index keeps, up to the sound's format.
        {"random bytes from the video's super index's room", soundList - 1733, soundFormat - 33},
        {"the list header and the format", soundList, soundList + 12, true},
    };
    for (const auto& [what, from, to, overTheFormat] : damages) {
        SCOPED_TRACE(what);
        Bytes bytes = riffs.bytes;
        bytes[videoIndex] = 0xE9;
        std::mt19937 random(from);
        for (std::size_t i = from; i < to; ++i) bytes[i] = static_cast<std::uint8_t>(random());
        for (std::size_t i = soundFormat; overTheFormat && i < soundFormatEnd; ++i) {
            bytes[i] = static_cast<std::uint8_t>(random());
        }
        WriteBytes(DamagedFile(), bytes);

        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(engine.GetFrameCount(), 40);
        EXPECT_TRUE(FramesOf(engine) == riffs.frames);
        EXPECT_TRUE(engine.GetSourceInfo().hasAudioStream);
        EXPECT_EQ(engine.GetSourceInfo().audioSamples, wholeEngine.GetSourceInfo().audioSamples);
        EXPECT_TRUE(SoundOf(engine) == wholeSound);
        EXPECT_EQ(ui.Messages(), Telling(Told::HeadersAndIndex, 40, DamagedFile()));
    }
}

// Random bytes over the id of the chunks that a super index names leave it its stream's own: no
// header was lost, and the index is told as damaged.
TEST_F(CutShort, ASuperIndexWhoseChunksIdIsGarbledIsToldAsTheIndex) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const WholeFile riffs =
        Describe("riffs", WriteAvi("riffs.avi", frames, {.riffLimit = 3'000'000}), Standard::Ntsc, frames);
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(m_folder / "riffs.avi"));
    const Samples wholeSound = SoundOf(wholeEngine);
    const std::size_t videoIndex = FindCode(riffs.bytes, "indx");
    for (const std::size_t index : {videoIndex, FindCode(riffs.bytes, "indx", videoIndex + 4)}) {
        SCOPED_TRACE(index == videoIndex ? "the video's" : "the sound's");
        Bytes bytes = riffs.bytes;
        // Behind the header: longs per entry, sub type, type and count.
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(index + 8 + 8), 4, 0x9F);
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_TRUE(FramesOf(engine) == riffs.frames);
        EXPECT_TRUE(SoundOf(engine) == wholeSound);
        EXPECT_EQ(ui.Messages(), Telling(Told::Index, 40, DamagedFile()));
    }
}

// Only a file whose header or index says so holds references: a small frame chunk that the walk
// finds in another file is neither a reference to a file that is missing nor a frame.
TEST_F(CutShort, ASmallFrameChunkThatNoIndexGivesIsNoReference) {
    UseStandard(Standard::Ntsc);
    const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 20, .sound = kStereoSound});
    const Frames frames = FramesByFfmpeg(ffmpeg);
    Bytes bytes = ReadBytes(ffmpeg);
    bytes[FindCode(bytes, "idx1") + 3] = 'x';
    FieldWriter stray;
    stray.AddChunk("00dc", [&] { stray.Zeros(16); });
    const Bytes chunk = stray.Take();
    const std::size_t movi = ListSizeOf(bytes, "movi");
    const std::size_t secondFrame = FindCode(bytes, "00dc", FindCode(bytes, "00dc", movi) + 4);
    bytes.insert(bytes.begin() + secondFrame, chunk.begin(), chunk.end());
    SetU32(bytes, movi, U32At(bytes, movi) + chunk.size());
    SetU32(bytes, 4, U32At(bytes, 4) + chunk.size());
    WriteBytes(DamagedFile(), bytes);

    const RecordingUi ui;
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(DamagedFile()));
    EXPECT_FALSE(engine.GetSourceInfo().isReference);
    EXPECT_TRUE(FramesOf(engine) == frames);
    EXPECT_EQ(ui.Messages(), Telling(Told::Index, 20, DamagedFile()));
}

// Nor does an entry whose size alone was damaged to a record's make one: the chunk that it names
// says that it is a frame. Here the entry stands, since the chunks behind it are named by no entry
// and one of them can't be read, so that nothing tells which chunk it meant.
TEST_F(CutShort, AnEntryWhoseSizeAloneIsARecordsIsNoReference) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const fs::path capture = WriteAvi("capture.avi", frames);
    Bytes bytes = ReadBytes(capture);
    const std::size_t entries = FindCode(bytes, "ix00") + 32;
    SetU32(bytes, entries + 8 * 20 + 4, 192);
    std::fill_n(bytes.begin() + entries + 8 * 21, 16, 0);
    const auto frame22 = std::search(bytes.begin(), bytes.end(), frames[22].begin(), frames[22].end());
    *(frame22 - 8) = 0x10;
    WriteBytes(DamagedFile(), bytes);

    const RecordingUi ui;
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(DamagedFile()));
    EXPECT_FALSE(engine.GetSourceInfo().isReference);
    ASSERT_EQ(engine.GetFrameCount(), 40);
    Bytes frame(FrameBytes(Standard::Ntsc));
    for (int i = 0; i < 40; ++i) {
        if (i >= 20 && i < 23) continue;
        EXPECT_TRUE(engine.ReadFrameDirect(i, frame) && frame == frames[i]) << i;
    }
    EXPECT_EQ(ui.Messages(), Telling(Told::Index, 40, DamagedFile()));
}

/// Where the `number`th entry of the first super index (the video's) begins.
std::size_t SuperIndexEntry(const Bytes& file, int number) {
    return FindCode(file, "indx") + 32 + 16 * number;
}

/// Grows the size field at `field` by `by`.
std::function<void(Bytes& file)> GrowField(std::size_t field, std::int64_t by) {
    return [=](Bytes& file) { SetU32(file, field, U32At(file, field) + by); };
}

/// Inserts a filler of `bytes` behind the first RIFF chunk's idx1, growing that chunk to hold it,
/// with the filler's size `over` more: the OpenDML indexes name the later chunks where they now lie.
std::function<void(Bytes& file)> FillerBehindIdx1(std::size_t bytes, std::uint32_t over) {
    return [=](Bytes& file) {
        const std::size_t at = FindCode(file, "AVIX") - 8;
        InsertFiller([=](const Bytes&) { return at; }, bytes, {4})(file);
        const auto shift = [&](std::size_t field) {
            const std::uint64_t offset = LoadLe<std::uint64_t>(&file[field]);
            if (offset >= at) StoreLe<std::uint64_t>(&file[field], offset + bytes + 8);
        };
        const std::string_view text = AsText(file);
        for (std::size_t index = text.find("indx"); index < at; index = text.find("indx", index + 4)) {
            for (std::uint32_t entry = 0; entry < U32At(file, index + 12); ++entry) {
                shift(index + 32 + 16 * entry);
            }
        }
        // A standard index's base offset: the movie list whose chunks it names.
        for (const char* id : {"ix00", "ix01"}) {
            for (std::size_t index = text.find(id, at); index != std::string_view::npos;
                 index = text.find(id, index + 4)) {
                if (file[index + 11] == 1) shift(index + 20);
            }
        }
        GrowField(at + 4, over)(file);
    };
}

// Damage to the OpenDML indexes of our capture costs no frame, and is told as the index's: the
// file is whole. A super index entry that names no standard index of its own RIFF chunk leaves
// that chunk's frames to be found in its movie list, once.
TEST_F(CutShort, ADamagedOpenDmlIndexOfAWholeFileIsToldAsTheIndexAndCostsNoFrame) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 300, .sound = kStereoSound});
    const WholeFile capture = Describe("capture", WriteAvi("capture.avi", frames), Standard::Ntsc, frames);
    // Three RIFF chunks.
    const WholeFile riffs =
        Describe("riffs", WriteAvi("riffs.avi", frames, {.riffLimit = 14'000'000}), Standard::Ntsc, frames);
    ASSERT_NO_THROW(FindCode(riffs.bytes, "AVIX", FindCode(riffs.bytes, "AVIX") + 4));
    const auto garbage = [](std::size_t at, std::size_t count) {
        return [=](Bytes& file) {
            std::mt19937 random(at);
            for (std::size_t i = 0; i < count; ++i) file[at + i] = static_cast<std::uint8_t>(random());
        };
    };
    const auto superEntry = [](int number, std::function<std::uint64_t(const Bytes& file)> names) {
        return
            [=](Bytes& file) { StoreLe<std::uint64_t>(&file[SuperIndexEntry(file, number)], names(file)); };
    };
    const auto namesEntry = [](int number) {
        return [=](const Bytes& file) { return LoadLe<std::uint64_t>(&file[SuperIndexEntry(file, number)]); };
    };
    const std::size_t ix00 = FindCode(capture.bytes, "ix00");
    // A frame chunk's id damaged: a walk of the movie list would not know it for a frame.
    const std::size_t frame150 = capture.frameEnds[150] - FrameBytes(Standard::Ntsc) - 8;
    const auto idx1Damaged = [](std::int64_t sizeChange) {
        return [=](Bytes& file) {
            const std::size_t idx1 = FindCode(file, "idx1");
            SetU32(file, idx1 + 4, U32At(file, idx1 + 4) + sizeChange);
            file[idx1 + 3] = 'x';
        };
    };
    // A copy of the first RIFF chunk's frame index inserted where the last one's stands, so that
    // the super index names the copy, with the real index behind it.
    const std::size_t lastRiff = AsText(riffs.bytes).rfind("AVIX") - 4;
    const auto copyOfTheFirstIndex = [=](std::vector<std::size_t> growing) {
        return InsertChunk(
            namesEntry(2),
            [=](const Bytes& file) {
                const std::uint64_t first = namesEntry(0)(file);
                const auto begin = file.begin() + static_cast<std::ptrdiff_t>(first);
                return Bytes(begin, begin + 8 + U32At(file, first + 4));
            },
            growing);
    };
    // The standard indexes that the super indexes' `number`th entries name, their sizes and the
    // frame index's count made huge.
    const auto indexesSizedHuge = [=](int number) {
        return [=](Bytes& file) {
            const std::uint64_t frameIndex = namesEntry(number)(file);
            const std::size_t soundSuperIndex = FindCode(file, "indx", FindCode(file, "indx") + 4);
            const std::uint64_t soundIndex = LoadLe<std::uint64_t>(&file[soundSuperIndex + 32 + 16 * number]);
            ASSERT_EQ(soundIndex, frameIndex + 8 + U32At(file, frameIndex + 4));
            SetU32(file, frameIndex + 4, 0xFFFFFFF0);
            SetU32(file, frameIndex + 12, 0xFFFFFFF0);
            SetU32(file, soundIndex + 4, 0xFFFFFFF0);
        };
    };
    // The frame index that the super indexes' `number`th entry names counts every entry up to the
    // end of the sound index behind it, whose header zeros took: the zeros are no dropped frames,
    // nor the sound entries frames.
    const auto countRunningOverTheZeroedSoundIndex = [=](int number) {
        return [=](Bytes& file) {
            const std::uint64_t frameIndex = namesEntry(number)(file);
            const std::uint64_t soundIndex = frameIndex + 8 + U32At(file, frameIndex + 4);
            ASSERT_EQ(AsText(file).substr(soundIndex, 4), "ix01");
            const std::uint64_t soundEnd = soundIndex + 8 + U32At(file, soundIndex + 4);
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(soundIndex), 32, 0);
            SetU32(file, frameIndex + 12, static_cast<std::uint32_t>((soundEnd - frameIndex - 32) / 8));
        };
    };
    // As above, and the sound index's offsets damaged too: bytes behind a frame index whose count
    // was damaged that name nothing, entry after entry, are no damaged entries of its own.
    const auto countRunningOverTheDamagedSoundIndex = [=](int number) {
        return [=](Bytes& file) {
            const std::uint64_t frameIndex = namesEntry(number)(file);
            const std::uint64_t soundIndex = frameIndex + 8 + U32At(file, frameIndex + 4);
            const std::uint32_t entries = U32At(file, soundIndex + 12);
            ASSERT_GE(entries, 2u);
            for (std::uint32_t i = 0; i < entries; ++i)
                SetU32(file, soundIndex + 32 + 8 * i, 0xA5A50000 + 24 * i);
            countRunningOverTheZeroedSoundIndex(number)(file);
        };
    };
    // The super index keeps the room of 8 entries, and a filler fills the rest of its list, as a
    // writer that reserves less room leaves it.
    const auto superIndexBeforeAFiller = [](Bytes& file) {
        const std::size_t indx = FindCode(file, "indx");
        const std::uint32_t room = U32At(file, indx + 4);
        const std::uint32_t kept = 24 + 16 * 8;
        SetU32(file, indx + 4, kept);
        const std::size_t filler = indx + 8 + kept;
        StoreLe<std::uint32_t>(&file[filler], FourCc("JUNK"));
        SetU32(file, filler + 4, room - kept - 8);
    };
    const struct {
        const WholeFile& whole;
        const char* what;
        std::function<void(Bytes& file)> damage;
        Told told;
    } damages[] = {
        {capture, "ix00 counting 400 of its 300 entries", [=](Bytes& file) { SetU32(file, ix00 + 12, 400); },
         Told::Index},
        // The copy names another RIFF chunk's frames: it is no index of the chunk it stands in, whose
        // frames its own index or its movie list give.
        {riffs, "a copy of the first ix00 where the last stood, the lists grown",
         copyOfTheFirstIndex({lastRiff, ListSizeOf(riffs.bytes, "movi", lastRiff)}), Told::Index},
        {riffs, "a copy of the first ix00 where the last stood", copyOfTheFirstIndex({}),
         Told::HeadersAndIndex},
        {capture, "4 KB of garbage from ix00's header", garbage(ix00, 4096), Told::Index},
        // The super index still counts every RIFF chunk, so the last one was closed: its movie list
        // is walked, and the file is whole.
        {riffs, "garbage over the last RIFF chunk's standard indexes",
         [=](Bytes& file) {
             for (const char* id : {"ix00", "ix01"}) {
                 const std::size_t at = FindCode(file, id, lastRiff);
                 garbage(at, 8 + U32At(file, at + 4))(file);
             }
         },
         Told::Index},
        // An index's kind is given by its type and by the size of its entries: one of them tells.
        {capture, "ix00's type damaged, and a frame's chunk id",
         [=](Bytes& file) {
             file[ix00 + 11] ^= 0x20;
             file[frame150] = '1';
         },
         Told::Index},
        // Random bytes took the sound index's type, count and chunk id, and kept its entry size: it
        // is still known by the chunks its entries name, and gives the sound chunk whose id is damaged.
        {capture, "random bytes over ix01's type, count and chunk id, and a sound chunk's id",
         [](Bytes& file) {
             const std::size_t ix01 = FindCode(file, "ix01");
             const std::uint8_t bytes[] = {0x5c, 0xa0, 0x79, 0xda, 0x50, 0x83, 0xe1};
             std::ranges::copy(bytes, file.begin() + ix01 + 11);
             file[FindCode(file, "01wb", FindCode(file, "movi")) + 2] = 's';
         },
         Told::Index},
        {capture, "the super index's entry size damaged, and a frame's chunk id",
         [=](Bytes& file) {
             file[FindCode(file, "indx") + 8] ^= 0x20;
             file[frame150] = '1';
         },
         Told::Index},
        {capture, "a super index entry moved by 8",
         superEntry(0, [=](const Bytes& file) { return namesEntry(0)(file) + 8; }), Told::Index},
        {capture, "a super index entry past the end",
         superEntry(0, [](const Bytes& file) { return file.size() + 1000; }), Told::Index},
        {capture, "a huge super index count",
         [](Bytes& file) { SetU32(file, FindCode(file, "indx") + 12, 0xFFFFFFF0); }, Told::Index},
        {capture, "the super index's room kept small, a filler behind it", superIndexBeforeAFiller,
         Told::Nothing},
        // Its size then leads into the filler, and its count still gives its entries.
        {capture, "the super index's size 4096 more, far into the filler behind it",
         [=](Bytes& file) {
             superIndexBeforeAFiller(file);
             GrowField(FindCode(file, "indx") + 4, 4096)(file);
         },
         Told::Headers},
        // Its count then leads past its list too, so the size still gives the entries.
        {capture, "the super index's size halved, its count huge, and a frame's chunk id",
         [=](Bytes& file) {
             const std::size_t indx = FindCode(file, "indx");
             SetU32(file, indx + 4, U32At(file, indx + 4) / 2);
             SetU32(file, indx + 12, 0xFFFFFFF0);
             file[frame150] = '1';
         },
         Told::Index},
        {capture, "idx1's size zero", [](Bytes& file) { SetU32(file, FindCode(file, "idx1") + 4, 0); },
         Told::Index},
        {riffs, "idx1's size huge", [](Bytes& file) { SetU32(file, FindCode(file, "idx1") + 4, 0xFFFFFFF0); },
         Told::Index},
        // The RIFF chunk's movie list is walked for the frames of an index that can't be read, and an
        // index whose size disagrees with its chunks holds the entries that its count gives.
        {riffs, "the first RIFF chunk's standard indexes of another type",
         [](Bytes& file) {
             file[FindCode(file, "ix00") + 11] ^= 4;
             file[FindCode(file, "ix01") + 11] ^= 4;
         },
         Told::Index},
        {riffs, "the second ix00's size a third",
         [](Bytes& file) {
             const std::size_t size = FindCode(file, "ix00", FindCode(file, "ix00") + 4) + 4;
             SetU32(file, size, U32At(file, size) / 3);
         },
         Told::Index},
        // Where its last entry is damaged too, the count is not believed: the movie list gives the
        // frames that the index names no more.
        {riffs, "the second ix00's size a third, its last entry's offset damaged",
         [](Bytes& file) {
             const std::size_t index = FindCode(file, "ix00", FindCode(file, "ix00") + 4);
             SetU32(file, index + 4, U32At(file, index + 4) / 3);
             SetU32(file, index + 32 + 8 * (U32At(file, index + 12) - 1), 0x5a5a5a5a);
         },
         Told::Index},
        {capture, "ix00's chunk id zeroed", [](Bytes& file) { SetU32(file, FindCode(file, "ix00") + 16, 0); },
         Told::Index},
        {riffs, "the first ix00's size huge",
         [](Bytes& file) { SetU32(file, FindCode(file, "ix00") + 4, 0xFFFFFFF0); }, Told::Index},
        {riffs, "the first ix00's size running over the chunks behind it to the next ix00",
         [=](Bytes& file) {
             const std::uint64_t first = namesEntry(0)(file);
             SetU32(file, first + 4, namesEntry(1)(file) - first - 8);
         },
         Told::Index},
        {riffs, "a super index entry naming the index before", superEntry(1, namesEntry(0)), Told::Index},
        // A frame index whose size and count are damaged ends in front of the sound index that
        // follows it, whose size is damaged too, in each RIFF chunk: that index's header is no
        // entry of the frames', nor its zeros a dropped frame.
        {riffs, "the first ix00's size and count huge, the ix01 behind it sized huge", indexesSizedHuge(0),
         Told::Index},
        {riffs, "the second ix00's size and count huge, the ix01 behind it sized huge", indexesSizedHuge(1),
         Told::Index},
        {riffs, "the last ix00's size and count huge, the ix01 behind it sized huge", indexesSizedHuge(2),
         Told::Index},
        {riffs, "a super index entry naming the next RIFF chunk's index", superEntry(1, namesEntry(2)),
         Told::Index},
        {riffs, "the first ix00 counting up to the end of the ix01 behind it, whose header is zeroed",
         countRunningOverTheZeroedSoundIndex(0), Told::Index},
        {riffs,
         "the first ix00 counting up to the end of the ix01 behind it, whose header is zeroed and "
         "whose offsets are damaged",
         countRunningOverTheDamagedSoundIndex(0), Told::Index},
        {riffs, "the last ix00 counting up to the end of the ix01 behind it, whose header is zeroed",
         countRunningOverTheZeroedSoundIndex(2), Told::Index},
        // The zeros are no dropped frames: the count gives none of the index's own entries more.
        {riffs, "the first ix00 counting one more, the ix01 behind it zeroed whole",
         [=](Bytes& file) {
             const std::uint64_t frameIndex = namesEntry(0)(file);
             const std::uint64_t soundIndex = frameIndex + 8 + U32At(file, frameIndex + 4);
             ASSERT_EQ(AsText(file).substr(soundIndex, 4), "ix01");
             std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(soundIndex),
                         8 + U32At(file, soundIndex + 4), 0);
             SetU32(file, frameIndex + 12, U32At(file, frameIndex + 12) + 1);
         },
         Told::Index},
        // A sound index gives no frames, though the sound's own super index lost it.
        {riffs, "a super index entry naming its RIFF chunk's sound index, which the sound's names not",
         [](Bytes& file) {
             const std::size_t soundIndex = FindCode(file, "indx", FindCode(file, "indx") + 4);
             const std::size_t ix01 = FindCode(file, "ix01", FindCode(file, "AVIX"));
             StoreLe<std::uint64_t>(&file[SuperIndexEntry(file, 1)], ix01);
             StoreLe<std::uint64_t>(&file[soundIndex + 32 + 16], ix01 + 8);
         },
         Told::Index},
        {capture, "idx1's id changed and its size 4 less", idx1Damaged(-4), Told::Index},
        {riffs, "idx1's id changed and its size 8 less", idx1Damaged(-8), Told::Index},
        {riffs, "idx1's id changed and its size 16 more", idx1Damaged(16), Told::Index},
        // Behind an idx1 whose size is damaged, the next RIFF chunk is found where it lies.
        {riffs, "idx1's size halved",
         [](Bytes& file) {
             SetU32(file, FindCode(file, "idx1") + 4, U32At(file, FindCode(file, "idx1") + 4) / 2);
         },
         Told::Index},
        {riffs, "idx1's size zero", [](Bytes& file) { SetU32(file, FindCode(file, "idx1") + 4, 0); },
         Told::Index},
        {riffs, "hdrl's id changed", [](Bytes& file) { file[FindCode(file, "hdrl") - 6] = 'x'; },
         Told::Headers},
        {riffs, "the second RIFF chunk's movie list's id changed",
         [](Bytes& file) { file[ListSizeOf(file, "movi", FindCode(file, "AVIX")) - 1] = 'x'; },
         Told::Headers},
        {riffs, "the first RIFF chunk's movie list's id made a filler's",
         [](Bytes& file) {
             std::ranges::copy(std::string_view("JUNK"), file.begin() + ListSizeOf(file, "movi") - 4);
         },
         Told::Headers},
        {riffs, "the second RIFF chunk's movie list's id made a filler's",
         [](Bytes& file) {
             const std::size_t list = ListSizeOf(file, "movi", FindCode(file, "AVIX")) - 4;
             std::ranges::copy(std::string_view("JUNK"), file.begin() + list);
         },
         Told::Headers},
        {riffs, "the second RIFF chunk's movie list's size halved",
         [](Bytes& file) {
             const std::size_t size = ListSizeOf(file, "movi", FindCode(file, "AVIX"));
             SetU32(file, size, U32At(file, size) / 2);
         },
         Told::Headers},
        {riffs, "the second RIFF chunk's size 1000 less",
         [](Bytes& file) {
             const std::size_t size = FindCode(file, "AVIX") - 4;
             SetU32(file, size, U32At(file, size) - 1000);
         },
         Told::Headers},
        {riffs, "a small frame chunk appended to the last RIFF chunk",
         [](Bytes& file) {
             FieldWriter stray;
             stray.AddChunk("00db", [&] { stray.Zeros(16); });
             const Bytes chunk = stray.Take();
             file.insert(file.end(), chunk.begin(), chunk.end());
             const std::size_t last = AsText(file).rfind("AVIX") - 4;
             SetU32(file, last, U32At(file, last) + chunk.size());
         },
         Told::Nothing},
        // The later RIFF chunks still end each with its own index, though no super index names it.
        {riffs, "the super index's id changed", [](Bytes& file) { file[FindCode(file, "indx") + 3] = 'y'; },
         Told::Index},
        // The super index is known by what it holds, so the standard indexes name the frames of the
        // first RIFF chunk that idx1 no longer does.
        {riffs, "the super index's id changed, and zeros over five of idx1's entries",
         [](Bytes& file) {
             file[FindCode(file, "indx") + 3] = 'y';
             const std::size_t entries = FindCode(file, "idx1") + 8;
             std::fill(file.begin() + entries + 16 * 50 + 5, file.begin() + entries + 16 * 55 - 4, 0);
         },
         Told::Index},
        {riffs, "a filler inserted into the headers, the lists grown",
         InsertFiller([](const Bytes& file) { return FindCode(file, "odml") - 8; }, 100,
                      {4, ListSizeOf(riffs.bytes, "hdrl")}),
         Told::Index},
        // A size that runs over the next RIFF chunk's header leaves the walk inside that chunk.
        {riffs, "the first RIFF chunk's size 1000 more", GrowField(4, 1000), Told::Headers},
        {riffs, "the second RIFF chunk's size 1000 more",
         [](Bytes& file) { GrowField(FindCode(file, "AVIX") - 4, 1000)(file); }, Told::Headers},
        {riffs, "the first RIFF chunk's size 16 more, idx1's 32 more",
         [](Bytes& file) {
             GrowField(4, 16)(file);
             GrowField(FindCode(file, "idx1") + 4, 32)(file);
         },
         Told::HeadersAndIndex},
        {riffs, "a filler behind idx1 whose size runs to the next RIFF chunk's movie list",
         FillerBehindIdx1(64, 12), Told::Headers},
        {riffs, "a filler behind idx1 whose size runs into the next RIFF chunk's header",
         FillerBehindIdx1(64, 4), Told::Headers},
        {riffs, "a filler behind idx1 whose size runs into the next RIFF chunk's movie list",
         FillerBehindIdx1(64, 16), Told::Headers},
        {riffs, "a filler inserted into the first movie list, the sizes kept",
         InsertFiller([](const Bytes& file) { return FindCode(file, "movi") + 4; }, 2000),
         Told::HeadersAndIndex},
    };
    std::map<std::string, Samples> wholeSounds;
    for (const WholeFile* whole : {&capture, &riffs}) {
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(m_folder / (whole->name + ".avi")));
        ASSERT_TRUE(engine.GetSourceInfo().isOpenDml);
        wholeSounds[whole->name] = SoundOf(engine);
    }
    for (const auto& [whole, what, damage, told] : damages) {
        SCOPED_TRACE(whole.name + ": " + what);
        Bytes bytes = whole.bytes;
        damage(bytes);
        EXPECT_EQ(OpenAsWhole(whole, wholeSounds[whole.name], bytes), Telling(told, 300, DamagedFile()));
    }
}

// A writer that drops a run's last frame ends the run's standard index with an entry of size 0.
// Where that index's size is damaged, its count still gives the dropped frame.
TEST_F(CutShort, ADroppedFrameThatEndsAStandardIndexStandsThoughTheIndexsSizeIsDamaged) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 300, .sound = kStereoSound});
    const WholeFile riffs =
        Describe("riffs", WriteAvi("riffs.avi", frames, {.riffLimit = 14'000'000}), Standard::Ntsc, frames);
    Bytes dropped = riffs.bytes;
    const std::size_t index = FindCode(dropped, "ix00", FindCode(dropped, "ix00") + 4);
    const std::size_t last = index + 32 + 8 * (U32At(dropped, index + 12) - 1);
    // The dropped frame's chunk is a filler, which no entry names.
    const std::size_t chunk = LoadLe<std::uint64_t>(&dropped[index + 20]) + U32At(dropped, last) - 8;
    std::ranges::copy(std::string_view("JUNK"), dropped.begin() + static_cast<std::ptrdiff_t>(chunk));
    SetU32(dropped, last + 4, 0);
    Bytes damaged = dropped;
    SetU32(damaged, index + 4, U32At(damaged, index + 4) / 3);

    WriteBytes(DamagedFile(), dropped);
    CAVIThread asWritten;
    ASSERT_TRUE(asWritten.Open(DamagedFile()));
    ASSERT_EQ(asWritten.GetFrameCount(), 300);
    WriteBytes(m_folder / "sized.avi", damaged);
    const RecordingUi ui;
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(m_folder / "sized.avi"));
    EXPECT_EQ(engine.GetFrameCount(), 300);
    EXPECT_TRUE(FramesOf(engine) == FramesOf(asWritten));
    EXPECT_THAT(ui.Messages(), testing::ElementsAre(testing::StartsWith("The file's index is damaged.")));
}

// A RIFF chunk may hold several standard indexes of a stream, each naming a run of its chunks and
// named by the super index, at the end of its movie list, each behind its run or each before it:
// together they index the chunk. One of them damaged costs no frame.
TEST_F(CutShort, SeveralStandardIndexesOfAStreamInARiffChunkIndexItTogether) {
    WholeFile riffs;
    Samples wholeSound;
    ASSERT_NO_FATAL_FAILURE(WriteRiffs(40, 3'000'000, riffs, wholeSound));
    const auto nth = [](const Bytes& file, const char* id, int n) {
        std::size_t at = FindCode(file, id);
        for (int i = 0; i < n; ++i) at = FindCode(file, id, at + 4);
        return at;
    };
    const auto split = [&](Bytes& file) {
        SplitStandardIndex(file, nth(file, "ix00", 1), 3);
        SplitStandardIndex(file, nth(file, "ix00", 0), 2);
        SplitStandardIndex(file, nth(file, "ix01", 0), 2);
    };
    // The fourth part of the frame index sized 0 and its id's last byte zeroed, its count kept, and
    // `damage` done to the header of the frame that its last entry names.
    const auto lastFrameOfAPartSizedZero = [&](std::function<void(Bytes & file, std::size_t frame)> damage) {
        return [=](Bytes& file) {
            const std::size_t part = nth(file, "ix00", 3);
            const std::uint64_t base = LoadLe<std::uint64_t>(&file[part + 20]);
            const std::size_t last = part + 32 + 8 * (U32At(file, part + 12) - 1);
            const std::size_t frame = base + U32At(file, last) - 8;
            ASSERT_EQ(AsText(file).substr(frame, 4), "00db");
            file[part + 3] = 0;
            SetU32(file, part + 4, 0);
            damage(file, frame);
        };
    };
    const struct {
        const char* what;
        std::function<void(Bytes& file)> damage;
        Told told;
    } files[] = {
        {"whole", [](Bytes&) {}, Told::Nothing},
        {"the second part of the first RIFF chunk's frame index zeroed",
         [&](Bytes& file) {
             const std::size_t index = nth(file, "ix00", 1);
             std::fill_n(file.begin() + index + 32, 8 * U32At(file, index + 12), 0);
         },
         Told::Index},
        {"the first part of the first RIFF chunk's frame index zeroed",
         [&](Bytes& file) {
             const std::size_t index = nth(file, "ix00", 0);
             std::fill_n(file.begin() + index + 32, 8 * U32At(file, index + 12), 0);
         },
         Told::Index},
        {"a part of the second RIFF chunk's frame index counting huge",
         [&](Bytes& file) { SetU32(file, nth(file, "ix00", 3) + 12, 0xFFFFFFF0); }, Told::Index},
        {"a part of the second RIFF chunk's frame index sized huge",
         [&](Bytes& file) { SetU32(file, nth(file, "ix00", 3) + 4, 0xFFFFFF00); }, Told::Index},
        // The part's size zeroed, its count kept, and the header of the frame that its last entry
        // names damaged in one field: the entry still names its frame, so the count stands and the
        // frame is read in its place, not dropped with every later frame a place early.
        {"a part of the second RIFF chunk's frame index sized 0, its last frame's header size halved",
         lastFrameOfAPartSizedZero([](Bytes& file, std::size_t frame) { SetU32(file, frame + 4, 60'000); }),
         Told::Index},
        {"a part of the second RIFF chunk's frame index sized 0, its last frame's header size 8 more",
         lastFrameOfAPartSizedZero(
             [](Bytes& file, std::size_t frame) { SetU32(file, frame + 4, U32At(file, frame + 4) + 8); }),
         Told::Index},
        {"a part of the second RIFF chunk's frame index sized 0, its last frame's header id damaged",
         lastFrameOfAPartSizedZero([](Bytes& file, std::size_t frame) { file[frame] = 'x'; }), Told::Index},
        {"a part of the first RIFF chunk's frame index counting huge",
         [&](Bytes& file) { SetU32(file, nth(file, "ix00", 0) + 12, 0xFFFFFFF0); }, Told::Index},
        {"a part of the first RIFF chunk's frame index sized huge",
         [&](Bytes& file) { SetU32(file, nth(file, "ix00", 0) + 4, 0xFFFFFF00); }, Told::Index},
        // Neither leads to a chunk: the part must end where its own entries can, not read the
        // frames that follow it as entries.
        {"a part of the first RIFF chunk's frame index sized and counting huge",
         [&](Bytes& file) {
             SetU32(file, nth(file, "ix00", 0) + 4, 0xFFFFFF00);
             SetU32(file, nth(file, "ix00", 0) + 12, 0xFFFFFFF0);
         },
         Told::Index},
        // Where an entry's offset reads as a chunk's id, as in the upper part of a RIFF chunk of
        // a gigabyte, the entry still names its chunk, and no chunk ends the index there.
        {"a part of the first RIFF chunk's frame index counting huge, its offsets reading as ids",
         [&](Bytes& file) {
             const std::size_t index = nth(file, "ix00", 0);
             const std::uint32_t shift = FourCc("Ab0c") - U32At(file, index + 32);
             StoreLe<std::uint64_t>(&file[index + 20], LoadLe<std::uint64_t>(&file[index + 20]) - shift);
             for (std::uint32_t entry = 0; entry < U32At(file, index + 12); ++entry)
                 SetU32(file, index + 32 + 8 * entry, U32At(file, index + 32 + 8 * entry) + shift);
             SetU32(file, index + 12, 0xFFFFFFF0);
         },
         Told::Index},
        // A copy names chunks that another part names already, and its own run's chunks are
        // named by no index: each chunk is read once, the run from the movie list.
        {"a part of the second RIFF chunk's frame index overwritten by a copy of the next part",
         [&](Bytes& file) {
             const std::size_t copy = nth(file, "ix00", 2);
             const std::size_t next = nth(file, "ix00", 3);
             ASSERT_GE(U32At(file, copy + 4), U32At(file, next + 4));
             std::copy_n(file.begin() + next + 8, U32At(file, next + 4), file.begin() + copy + 8);
         },
         Told::Index},
        // Random bytes over a part's header took both signs of its kind, its size and its count,
        // and the size of the last frame that it names was zeroed: the walk of its run can't step
        // over that frame, and the part, known by its chunk id and its entries, still gives it.
        {"random bytes over the kind, size and count of the last part of the first RIFF chunk's "
         "frame index, its last frame's size zeroed",
         [&](Bytes& file) {
             const std::size_t index = nth(file, "ix00", 1);
             const std::uint32_t count = U32At(file, index + 12);
             const std::uint64_t base = LoadLe<std::uint64_t>(&file[index + 20]);
             SetU32(file, base + U32At(file, index + 32 + 8 * (count - 1)) - 8 + 4, 0);
             const std::uint8_t garbage[] = {0x75, 0x91, 0x47, 0x95, 0x23, 0x13, 0xf7,
                                             0xc7, 0x76, 0x20, 0x27, 0x21, 0x97, 0xb2};
             std::ranges::copy(garbage, file.begin() + index + 2);
         },
         Told::Index},
        // The part, too short for its header, can't be read, and the frame that the walk finds
        // next is the one whose header it can't read: the run that the part named stands before
        // that frame in the file, and so in time.
        {"a part of the second RIFF chunk's frame index sized too short for its header, the id of "
         "the first frame that the next part names damaged",
         [&](Bytes& file) {
             SetU32(file, nth(file, "ix00", 3) + 4, 21);
             const std::size_t next = nth(file, "ix00", 4);
             file[LoadLe<std::uint64_t>(&file[next + 20]) + U32At(file, next + 32) - 8 + 3] = 0xe2;
         },
         Told::Index},
        // Random bytes over a part's id, size, kind and count, which they left at tens of thousands:
        // the part is still known by its stream's chunk id and its entries, and its entries end at
        // the first whole chunk among them, never reading the frames behind it as entries.
        {"random bytes over the id, size, kind and count of the first part of the second RIFF "
         "chunk's frame index",
         [&](Bytes& file) {
             const std::size_t index = nth(file, "ix00", 2);
             const std::uint8_t garbage[] = {0x86, 0x9f, 0x46, 0x92, 0x15, 0xd7, 0x9d, 0x9f,
                                             0xe0, 0x2f, 0x10, 0x0a, 0x83, 0x90, 0x00};
             std::ranges::copy(garbage, file.begin() + index);
         },
         Told::Index},
        {"a super index entry naming the part before",
         [&](Bytes& file) {
             const std::size_t entry = FindCode(file, "indx") + 32 + 16 * 3;
             StoreLe<std::uint64_t>(&file[entry], LoadLe<std::uint64_t>(&file[entry - 16]));
         },
         Told::Index},
        // The part can't be read, its kind damaged both ways, and its size leads past the file: its
        // run is taken from the movie list, where its bytes, too few to hold a frame, hide none. So
        // the damaged entry before it meant the frame that no entry names, and every frame of the
        // run stays in its place.
        {"a part of the second RIFF chunk's frame index whose header is damaged, the last entry of "
         "the part before naming nothing",
         [&](Bytes& file) {
             const std::size_t part = nth(file, "ix00", 3);
             SetU32(file, part + 4, 0x75D00040);
             SetU32(file, part + 8, 0x78CCF4DE);
             SetU32(file, part + 12, 0xCA);
             const std::size_t before = nth(file, "ix00", 2);
             const std::size_t last = before + 32 + 8 * (U32At(file, before + 12) - 1);
             SetU32(file, last, 0xA50D2808);
             SetU32(file, last + 4, 0x102DD);
         },
         Told::Index},
    };
    enum class Place { AtTheEnd, BehindItsRun, BeforeItsRun };
    const auto placed = [](Place place) {
        return place == Place::BehindItsRun   ? ", each index behind its run"
               : place == Place::BeforeItsRun ? ", each index before its run"
                                              : "";
    };
    // The capture with its indexes split, and put where `place` says.
    const auto layOut = [&](Bytes& bytes, Place place) {
        bytes = riffs.bytes;
        split(bytes);
        if (place == Place::BehindItsRun) {
            ASSERT_NO_FATAL_FAILURE(PutEachIndexBehindItsRun(bytes));
            // The first index stands in its movie list among the frames.
            const std::size_t first = nth(bytes, "ix00", 0);
            ASSERT_EQ(AsText(bytes).substr(first + 8 + U32At(bytes, first + 4), 4), "00db");
        } else if (place == Place::BeforeItsRun) {
            ASSERT_NO_FATAL_FAILURE(PutEachIndexBeforeItsRun(bytes));
            // The first index of each RIFF chunk opens its movie list.
            for (int riff = 0; riff < 2; ++riff)
                ASSERT_EQ(nth(bytes, "movi", riff) + 4, nth(bytes, "ix00", riff == 0 ? 0 : 2));
        }
    };
    for (const Place place : {Place::AtTheEnd, Place::BehindItsRun, Place::BeforeItsRun}) {
        for (const auto& [what, damage, told] : files) {
            SCOPED_TRACE(std::string(what) + placed(place));
            Bytes bytes;
            ASSERT_NO_FATAL_FAILURE(layOut(bytes, place));
            ASSERT_EQ(U32At(bytes, FindCode(bytes, "indx") + 12), 5u);
            damage(bytes);
            EXPECT_EQ(OpenAsWhole(riffs, wholeSound, bytes), Telling(told, 40, DamagedFile()));
        }
    }
    // The last part of the first RIFF chunk's index damaged, and a chunk inserted before frame 12,
    // the sizes kept: the first RIFF chunk's size, its movie list's and the super index lead into
    // frame bytes, and the movie list's size ends inside the chunk's last frame, which a walk of the
    // movie list and the next RIFF chunk's header, found where it stands, show whole. Every picture
    // of the file is read in its place; a frame's copy is a chunk of the stream too, and a filler no
    // frame, whatever its size.
    const auto copyOfTheFrame = [](const Bytes& file, std::size_t at) {
        const auto begin = file.begin() + static_cast<std::ptrdiff_t>(at);
        return Bytes(begin, begin + 8 + U32At(file, at + 4));
    };
    const auto filler = [](std::size_t bytes) {
        return [=](const Bytes&, std::size_t) { return ChunkOf("JUNK", Bytes(bytes)); };
    };
    const struct {
        const char* what;
        std::function<Bytes(const Bytes& file, std::size_t at)> chunk;
        bool isAFrame;
    } insertions[] = {
        {"a copy of frame 12", copyOfTheFrame, true},
        {"a filler of 2000 bytes", filler(2000), false},
        {"a filler of a frame's size", filler(FrameBytes(Standard::Ntsc)), false},
    };
    for (const Place place : {Place::AtTheEnd, Place::BehindItsRun, Place::BeforeItsRun}) {
        for (const auto& [what, chunk, isAFrame] : insertions) {
            SCOPED_TRACE(std::string(what) +
                         " inserted before frame 12, the last index of the first RIFF chunk damaged" +
                         placed(place));
            Bytes bytes;
            ASSERT_NO_FATAL_FAILURE(layOut(bytes, place));
            bytes[nth(bytes, "ix00", 1)] = 0xE9;
            const std::size_t frame12 = FrameEnds(bytes, riffs.frames)[12] - FrameBytes(Standard::Ntsc) - 8;
            ASSERT_EQ(AsText(bytes).substr(frame12, 4), "00db");
            InsertChunk([=](const Bytes&) { return frame12; },
                        [&](const Bytes& file) { return chunk(file, frame12); })(bytes);
            // With each index behind its run or at the end of its movie list, the indexes behind the
            // frame's copy, found a frame's length behind their places, show the push: the copy is no
            // frame of the file. With each before its run, the damaged index stands in front of the
            // copy and names it, and the copy is still read.
            Frames whole = riffs.frames;
            if (isAFrame && place == Place::BeforeItsRun) whole.insert(whole.begin() + 12, whole[12]);
            WriteBytes(DamagedFile(), bytes);
            const RecordingUi ui;
            CAVIThread engine;
            ASSERT_TRUE(engine.Open(DamagedFile()));
            EXPECT_TRUE(FramesOf(engine) == whole) << engine.GetFrameCount() << " frames";
            // The stream's sound plays as it stands; a frame's copy only makes the pictures longer.
            const Samples sound = SoundOf(engine);
            ASSERT_GE(sound.size(), wholeSound.size());
            EXPECT_TRUE(std::ranges::equal(std::span(sound).first(wholeSound.size()), wholeSound));
            EXPECT_EQ(ui.Messages(), Telling(Told::HeadersAndIndex, whole.size(), DamagedFile()));
        }
    }
    // The first two entries of the second RIFF chunk's second part swapped: the file, read as its
    // index stands, shows those two frames swapped, which its movie list shows in order. The part's
    // size then damaged, its count kept, and one field of the header of the frame that its last
    // entry names, or that entry itself: the count still stands, and the part's frames are read as
    // its entries give them, not in the order of the movie list.
    const auto sized = [&](std::uint32_t size, std::function<void(Bytes & file, std::size_t frame)> damage) {
        return [=](Bytes& file) {
            const std::size_t part = nth(file, "ix00", 3);
            const std::uint64_t base = LoadLe<std::uint64_t>(&file[part + 20]);
            const std::size_t frame = base + U32At(file, part + 32 + 8 * (U32At(file, part + 12) - 1)) - 8;
            ASSERT_EQ(AsText(file).substr(frame, 4), "00db");
            SetU32(file, part + 4, size);
            damage(file, frame);
        };
    };
    const auto idDamaged = [](Bytes& file, std::size_t frame) { file[frame] = 'x'; };
    const auto sizeHalved = [](Bytes& file, std::size_t frame) { SetU32(file, frame + 4, 60'000); };
    const struct {
        const char* what;
        std::function<void(Bytes& file)> damage;
    } besideASwap[] = {
        {"sized too short for its header, its last frame's header id damaged", sized(21, idDamaged)},
        {"sized 0, its last frame's header id damaged", sized(0, idDamaged)},
        {"sized too short for its header, its last frame's header size halved", sized(21, sizeHalved)},
        // The last entry damaged in its turn, among the part's own, which name their frames.
        {"sized too short for its header, its last entry's offset damaged",
         [&](Bytes& file) {
             const std::size_t part = nth(file, "ix00", 3);
             SetU32(file, part + 4, 21);
             SetU32(file, part + 32 + 8 * (U32At(file, part + 12) - 1), 0x5a5a5a5a);
         }},
    };
    for (const Place place : {Place::AtTheEnd, Place::BehindItsRun, Place::BeforeItsRun}) {
        Bytes swapped;
        ASSERT_NO_FATAL_FAILURE(layOut(swapped, place));
        const std::size_t first = nth(swapped, "ix00", 3) + 32;
        std::swap_ranges(swapped.begin() + static_cast<std::ptrdiff_t>(first),
                         swapped.begin() + static_cast<std::ptrdiff_t>(first + 8),
                         swapped.begin() + static_cast<std::ptrdiff_t>(first + 8));
        WriteBytes(m_folder / "swapped.avi", swapped);
        CAVIThread asSwapped;
        ASSERT_TRUE(asSwapped.Open(m_folder / "swapped.avi"));
        const Frames byTheIndex = FramesOf(asSwapped);
        Frames expected = riffs.frames;
        const auto swappedAt = std::ranges::mismatch(byTheIndex, expected).in2;
        ASSERT_LT(swappedAt + 1, expected.end());
        std::iter_swap(swappedAt, swappedAt + 1);
        ASSERT_TRUE(byTheIndex == expected);
        for (const auto& [what, damage] : besideASwap) {
            SCOPED_TRACE(std::string("neighbours swapped in a part of the second RIFF chunk's frame index ") +
                         what + placed(place));
            Bytes bytes = swapped;
            damage(bytes);
            WriteBytes(DamagedFile(), bytes);
            const RecordingUi ui;
            CAVIThread engine;
            ASSERT_TRUE(engine.Open(DamagedFile()));
            EXPECT_TRUE(FramesOf(engine) == byTheIndex) << engine.GetFrameCount() << " frames";
            EXPECT_TRUE(SoundOf(engine) == wholeSound);
            EXPECT_EQ(ui.Messages(), Telling(Told::Index, 40, DamagedFile()));
        }
    }
}

/// A count that the system keeps of this thread's input and output, such as "syscr" for its reads.
std::uint64_t ThisThreadsIo(std::string_view counter) {
    std::ifstream io("/proc/thread-self/io");
    for (std::string field; io >> field;) {
        std::uint64_t value = 0;
        io >> value;
        if (field.starts_with(counter) && field.size() == counter.size() + 1) return value;
    }
    throw std::runtime_error("The system counts no reads");
}

/// How many reads this thread has asked the system for.
std::uint64_t ReadsOfThisThread() { return ThisThreadsIo("syscr"); }
/// How many bytes this thread has read from files.
std::uint64_t BytesReadByThisThread() { return ThisThreadsIo("rchar"); }

// A super index that names one standard index in all its entries gives that index once, and a
// repeat costs no read: the work and the memory that a forged super index costs stay those of
// reading it.
TEST_F(CutShort, ASuperIndexThatNamesAnIndexAgainAndAgainReadsItOnce) {
    WholeFile riffs;
    Samples wholeSound;
    ASSERT_NO_FATAL_FAILURE(WriteRiffs(40, 3'000'000, riffs, wholeSound));
    Bytes bytes = riffs.bytes;
    const std::size_t indx = FindCode(bytes, "indx");
    const std::uint32_t entries = (U32At(bytes, indx + 4) - 24) / 16;
    const std::uint32_t repeats = entries - U32At(bytes, indx + 12);
    ASSERT_GT(repeats, 1000u);
    for (std::uint32_t entry = 1; entry < entries; ++entry)
        std::copy_n(bytes.begin() + indx + 32, 16, bytes.begin() + indx + 32 + 16 * entry);
    SetU32(bytes, indx + 12, entries);
    // The second RIFF chunk's frames then come from walking its movie list.
    const auto readsToParse = [&](const fs::path& path) {
        CNoBufferingFile file;
        EXPECT_TRUE(file.Open(path, File::Mode::Read));
        const std::uint64_t before = ReadsOfThisThread();
        const auto contents = ParseAvi(file, true, Standard::Ntsc);
        const std::uint64_t reads = ReadsOfThisThread() - before;
        EXPECT_TRUE(std::holds_alternative<AviContents>(contents));
        return reads;
    };
    const std::uint64_t wholeReads = readsToParse(m_folder / "riffs.avi");
    WriteBytes(DamagedFile(), bytes);
    const std::uint64_t reads = readsToParse(DamagedFile());
    EXPECT_LT(reads, wholeReads + repeats / 4);
    EXPECT_EQ(OpenAsWhole(riffs, wholeSound, bytes), Telling(Told::Index, 40, DamagedFile()));
    // One whose size is shorter than its own header holds no entry, whatever count it gives.
    Bytes shortIndex = riffs.bytes;
    SetU32(shortIndex, indx + 4, 16);
    SetU32(shortIndex, indx + 12, 1'000'000);
    WriteBytes(DamagedFile(), shortIndex);
    EXPECT_LT(readsToParse(DamagedFile()), wholeReads + 1000);
}

// Bytes that are no chunk leave the walk nothing to go on by but the next chunk that stands whole:
// it looks for one in the next few frames' bytes, and never reads the rest of the file to find it.
TEST_F(CutShort, AWalkPastDamageReadsTheBytesOfAFewFramesAtMost) {
    UseStandard(Standard::Ntsc);
    const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 305, .sound = kStereoSound});
    Bytes bytes = ReadBytes(ffmpeg);
    const std::size_t index = FindCode(bytes, "idx1");
    bytes.resize(index);
    SetU32(bytes, 4, bytes.size() - 8);
    bytes[FindCode(bytes, "01wb", FindCode(bytes, "00dc", FindCode(bytes, "movi")))] = 0xB0;
    WriteBytes(DamagedFile(), bytes);
    CNoBufferingFile file;
    ASSERT_TRUE(file.Open(DamagedFile(), File::Mode::Read));
    const std::uint64_t before = BytesReadByThisThread();
    const auto contents = ParseAvi(file, true, Standard::Ntsc);
    const std::uint64_t read = BytesReadByThisThread() - before;
    ASSERT_TRUE(std::holds_alternative<AviContents>(contents));
    EXPECT_EQ(std::get<AviContents>(contents).frames.size(), 305u);
    EXPECT_LT(read, bytes.size() / 8);
}

// Random bytes over a standard index's header that happen to keep its type give no index: its
// movie list is walked for the frames.
TEST_F(CutShort, RandomBytesThatKeepAnIndexsTypeGiveNoIndex) {
    WholeFile riffs;
    Samples wholeSound;
    ASSERT_NO_FATAL_FAILURE(WriteRiffs(40, 3'000'000, riffs, wholeSound));
    Bytes bytes = riffs.bytes;
    const std::uint8_t garbage[] = {0x0e, 0x5f, 0x3f, 0x21, 0x21, 0x01, 0x5c, 0xc9, 0xbf, 0x17,
                                    0x86, 0x66, 0x6e, 0xd6, 0x96, 0xef, 0x39, 0x9d, 0x93, 0x07,
                                    0x0f, 0xb1, 0x22, 0xfb, 0x04, 0x33, 0x42, 0x73, 0x42, 0xf9,
                                    0x95, 0xb2, 0xe4, 0xdf, 0xfb, 0xb8, 0x72, 0x00};
    // From the upper half of its size on; the type, 1, is among them.
    std::ranges::copy(garbage, bytes.begin() + FindCode(bytes, "ix00") + 6);
    EXPECT_EQ(OpenAsWhole(riffs, wholeSound, bytes), Telling(Told::Index, 40, DamagedFile()));
}

// An entry copied over the next repeats its frame, and the chunk that the next named is left out, as
// in a whole file: a later RIFF chunk whose index can't be read gives its own frames, and no room
// for another one here.
TEST_F(CutShort, AChunkBesideACopiedEntryIsNoFrameWhereALaterIndexIsLost) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const fs::path riffs = WriteAvi("riffs.avi", frames, {.riffLimit = 3'000'000});
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(riffs));
    const Samples wholeSound = SoundOf(wholeEngine);
    Bytes bytes = ReadBytes(riffs);
    const std::size_t entries = FindCode(bytes, "ix00") + 32;
    std::copy_n(bytes.begin() + entries + 8 * 3, 8, bytes.begin() + entries + 8 * 4);
    const std::size_t lastIndex = FindCode(bytes, "ix00", FindCode(bytes, "AVIX"));
    std::fill_n(bytes.begin() + lastIndex + 8, 24, 0);
    WriteBytes(DamagedFile(), bytes);

    const RecordingUi ui;
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(DamagedFile()));
    Frames expected = frames;
    expected[4] = frames[3];
    EXPECT_EQ(engine.GetFrameCount(), 40);
    EXPECT_TRUE(FramesOf(engine) == expected);
    EXPECT_TRUE(SoundOf(engine) == wholeSound);
    EXPECT_EQ(ui.Messages(), Telling(Told::Index, 40, DamagedFile()));
}

// A writer that keeps room for more entries than it uses leaves the rest zero behind the count's.
// Where the index's size is damaged too, the count's entries and the room behind them still lead to
// the next chunk: every entry stands, an entry copied over the next repeats its frame, and the chunk
// that no entry names keeps its place from the movie list.
TEST_F(CutShort, AStandardIndexWithRoomBehindItsCountStandsThoughItsSizeIsDamaged) {
    WholeFile riffs;
    Samples wholeSound;
    ASSERT_NO_FATAL_FAILURE(WriteRiffs(40, 3'000'000, riffs, wholeSound));
    Bytes bytes = riffs.bytes;
    const std::size_t index = FindCode(bytes, "ix00", FindCode(bytes, "AVIX"));
    const std::size_t entries = index + 32;
    const std::uint32_t count = U32At(bytes, index + 12);
    // The first entry left out, the room of the last kept zero.
    std::copy(bytes.begin() + entries + 8, bytes.begin() + entries + 8 * count, bytes.begin() + entries);
    std::fill_n(bytes.begin() + entries + 8 * (count - 1), 8, 0);
    SetU32(bytes, index + 12, count - 1);
    // Past the entries that the halved size holds.
    const std::uint32_t copied = count - 4;
    std::copy_n(bytes.begin() + entries + 8 * copied, 8, bytes.begin() + entries + 8 * (copied + 1));
    SetU32(bytes, index + 4, U32At(bytes, index + 4) / 2);
    WriteBytes(DamagedFile(), bytes);

    const RecordingUi ui;
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(DamagedFile()));
    const int firstOfLastRiff = 40 - static_cast<int>(count);
    Frames expected = riffs.frames;
    expected[firstOfLastRiff + copied + 2] = riffs.frames[firstOfLastRiff + copied + 1];
    EXPECT_TRUE(FramesOf(engine) == expected) << engine.GetFrameCount() << " frames";
    EXPECT_TRUE(SoundOf(engine) == wholeSound);
    EXPECT_EQ(ui.Messages(), Telling(Told::Index, 40, DamagedFile()));
}

// One bit lost from a standard index's entry size gives a field index's, which its sub type denies:
// the index is read as the standard index that it is, so an entry copied over the next still
// repeats its frame, as in the index whose header is whole, wherever the index stands.
TEST_F(CutShort, AStandardIndexWhoseEntrySizeIsAFieldIndexsIsReadByItsEntries) {
    WholeFile riffs;
    Samples wholeSound;
    ASSERT_NO_FATAL_FAILURE(WriteRiffs(40, 3'000'000, riffs, wholeSound));
    for (const bool behindItsRun : {false, true}) {
        SCOPED_TRACE(behindItsRun ? "each index behind its run" : "each index at the end");
        Bytes bytes = riffs.bytes;
        if (behindItsRun) {
            ASSERT_NO_FATAL_FAILURE(PutEachIndexBehindItsRun(bytes));
        }
        const std::size_t index = FindCode(bytes, "ix00");
        ASSERT_EQ(U32At(bytes, index + 8), 2u | avi::kIndexOfChunks << 24);
        bytes[index + 8] ^= 1;
        std::copy_n(bytes.begin() + index + 32 + 8 * 3, 8, bytes.begin() + index + 32 + 8 * 4);
        WriteBytes(DamagedFile(), bytes);

        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        Frames expected = riffs.frames;
        expected[4] = riffs.frames[3];
        EXPECT_TRUE(FramesOf(engine) == expected) << engine.GetFrameCount() << " frames";
        EXPECT_TRUE(SoundOf(engine) == wholeSound);
        EXPECT_EQ(ui.Messages(), Telling(Told::Index, 40, DamagedFile()));
    }
}

// A cut inside the last RIFF chunk's standard index leaves the entries before it whole: they stand,
// an entry copied over the next repeats its frame there as in a whole file, and the frames past them
// come from the movie list, every one, each with its sound.
TEST_F(CutShort, TheWholeEntriesOfAnIndexThatACutEndsStand) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const fs::path riffs = WriteAvi("riffs.avi", frames, {.riffLimit = 3'000'000});
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(riffs));
    const Samples wholeSound = SoundOf(wholeEngine);
    Bytes bytes = ReadBytes(riffs);
    const std::size_t entries = FindCode(bytes, "ix00", FindCode(bytes, "AVIX")) + 32;
    std::copy_n(bytes.begin() + entries + 8 * 2, 8, bytes.begin() + entries + 8 * 3);
    bytes.resize(entries + 8 * 7 + 1);
    WriteBytes(DamagedFile(), bytes);

    const RecordingUi ui;
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(DamagedFile()));
    const int firstOfLastRiff = engine.GetFrameCount() - 16;
    Frames expected = frames;
    expected[firstOfLastRiff + 3] = frames[firstOfLastRiff + 2];
    EXPECT_EQ(engine.GetFrameCount(), 40);
    EXPECT_TRUE(FramesOf(engine) == expected);
    EXPECT_TRUE(SoundOf(engine) == wholeSound);
    EXPECT_TRUE(ui.Showed(kCutShort));
}

// The lists of our captures are known by what they hold where a type, an id or a size is damaged:
// no frame, RIFF chunk or stream is lost, and the headers are told as damaged.
TEST_F(CutShort, DamagedListsOfOurCapturesCostNoFrameAndAreToldAsTheHeaders) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 300, .sound = kStereoSound});
    // Three RIFF chunks.
    const WholeFile riffs =
        Describe("riffs", WriteAvi("riffs.avi", frames, {.riffLimit = 14'000'000}), Standard::Ntsc, frames);
    const WholeFile reference =
        Describe("reference", WriteAvi("reference.avi", frames, {.reference = true}), Standard::Ntsc, frames);
    const WholeFile mute =
        Describe("mute", WriteAvi("mute.avi", frames, {.videoOnly = true}), Standard::Ntsc, frames);
    // The code of the `n`th list or chunk of that code, from 0.
    const auto nth = [](const Bytes& file, std::string_view code, int n) {
        std::size_t at = FindCode(file, code);
        for (int i = 0; i < n; ++i) at = FindCode(file, code, at + 4);
        return at;
    };
    const auto changeType = [=](int list) {
        return [=](Bytes& file) { file[nth(file, "movi", list) + 1] = 'x'; };
    };
    const auto breakRiffId = [=](int riff, std::uint8_t byte) {
        return [=](Bytes& file) { file[nth(file, "AVIX", riff) - 8 + 2] = byte; };
    };
    const auto resize = [=](std::string_view type, int list, std::uint32_t size) {
        return [=](Bytes& file) { SetU32(file, nth(file, type, list) - 4, size); };
    };
    // The movie list's size made to end where the frame's chunk starts.
    const auto cutBefore = [=, &riffs](int list, std::size_t frame) {
        return [=, &riffs](Bytes& file) {
            const std::size_t type = nth(file, "movi", list);
            const std::size_t header = riffs.frameEnds.at(frame) - FrameBytes(Standard::Ntsc) - 8;
            ASSERT_GT(header, type);
            ASSERT_LT(header, type + U32At(file, type - 4));
            SetU32(file, type - 4, header - type);
        };
    };
    // The third RIFF chunk's frames and sound are then found by walking its movie list.
    const auto withoutItsIndexes = [=](std::function<void(Bytes & file)> damage) {
        return [=](Bytes& file) {
            file[nth(file, "ix00", 2) + 11] ^= 4;
            file[nth(file, "ix01", 2) + 11] ^= 4;
            damage(file);
        };
    };
    const struct {
        const WholeFile& whole;
        const char* what;
        std::function<void(Bytes& file)> damage;
        /// Nothing where the words are not this test's: a last RIFF chunk without indexes may be
        /// one that a writer never finished.
        std::optional<Told> told = Told::Headers;
    } damages[] = {
        {riffs, "the first movie list's type changed", changeType(0)},
        {riffs, "the second movie list's type changed", changeType(1)},
        // The list is then a chunk of no known kind whose size is whole, with the frames behind it.
        {riffs, "the first movie list's id and type changed",
         [=](Bytes& file) {
             const std::size_t type = nth(file, "movi", 0);
             file[type - 8] = 'M';
             file[type] = '-';
         }},
        {riffs, "the third movie list's id made no id",
         [=](Bytes& file) { file[nth(file, "movi", 2) - 6] = 1; }},
        {riffs, "the second RIFF chunk's id changed", breakRiffId(0, 'x')},
        {riffs, "the third RIFF chunk's id made no id", breakRiffId(1, 1)},
        // Its size is then no more to be trusted than its type: the file was not cut short.
        {riffs, "the third RIFF chunk's type changed and its size huge",
         [=](Bytes& file) {
             const std::size_t type = nth(file, "AVIX", 1);
             file[type + 1] = 'x';
             SetU32(file, type - 4, 0xB104'0000);
         }},
        // Known by its type alone inside the RIFF chunk before it, it is no RIFF chunk that the sizes
        // lead to: its huge size tells no cut.
        {riffs, "the third RIFF chunk's id made no id and its size huge, inside the second's grown size",
         [=](Bytes& file) {
             const std::size_t type = nth(file, "AVIX", 1);
             file[type - 8] = file[type - 7] = 0;
             SetU32(file, type - 4, 0xB104'0000);
             const std::size_t second = nth(file, "AVIX", 0) - 8;
             SetU32(file, second + 4, U32At(file, second + 4) + 24);
         }},
        // Its frames are then found by walking its movie list, one byte further on.
        {riffs, "a byte inserted before the third RIFF chunk's type",
         [=](Bytes& file) { file.insert(file.begin() + nth(file, "AVIX", 1), 1, 0); }, Told::HeadersAndIndex},
        // At an odd place, where no writer puts a chunk, a list known by its type alone may as well be
        // a copy of a RIFF chunk's start: its huge size tells no cut.
        {riffs, "a byte inserted before idx1, the third RIFF chunk's id made no id and its size huge",
         [=](Bytes& file) {
             file.insert(file.begin() + FindCode(file, "idx1"), 1, 0);
             const std::size_t header = nth(file, "AVIX", 1) - 8;
             file[header] = file[header + 1] = 0;
             SetU32(file, header + 4, 0xB104'0000);
         },
         Told::HeadersAndIndex},
        // The index then starts behind the end that the first RIFF chunk's size gives, or runs over
        // the end where that size leads into bytes that are no chunk: it ends at the next RIFF chunk.
        {riffs, "idx1's size huge, a filler inserted before it",
         [=](Bytes& file) {
             const std::size_t index = FindCode(file, "idx1");
             SetU32(file, index + 4, 0xFFFF'FFF0);
             InsertFiller([=](const Bytes&) { return index; }, 16)(file);
         },
         Told::HeadersAndIndex},
        {riffs, "idx1's size huge, the first RIFF chunk's size 8 less",
         [=](Bytes& file) {
             SetU32(file, FindCode(file, "idx1") + 4, 0xFFFF'FFF0);
             SetU32(file, 4, U32At(file, 4) - 8);
         },
         Told::HeadersAndIndex},
        {riffs, "the third RIFF chunk's id made no id, its indexes of another type",
         withoutItsIndexes(breakRiffId(1, 1)), std::nullopt},
        {riffs, "the third movie list's type changed, its indexes of another type",
         withoutItsIndexes(changeType(2)), std::nullopt},
        // The super index behind it is still read: a walk would not know the frame for one.
        {riffs, "the video format's size huge, and a frame's chunk id",
         [=](Bytes& file) {
             SetU32(file, nth(file, "strf", 0) + 4, 0xFFFF'FFF0);
             file[riffs.frameEnds[200] - FrameBytes(Standard::Ntsc) - 8] = '1';
         }},
        // The super index is the stream list's last chunk, and ends with the list.
        {riffs, "the video super index's size huge, and a frame's chunk id",
         [=](Bytes& file) {
             SetU32(file, nth(file, "indx", 0) + 4, 0xFFFF'FFF0);
             file[riffs.frameEnds[200] - FrameBytes(Standard::Ntsc) - 8] = 'p';
         }},
        // The video list's size then leads to the sound's list, whose own size leads nowhere: the
        // video list ends there, and the sound's is read by what it holds.
        {riffs, "the video super index's size and the audio strl's size huge",
         [=](Bytes& file) {
             SetU32(file, nth(file, "indx", 0) + 4, 0xFFFF'FFF0);
             resize("strl", 1, 0xFFFF'FFF0)(file);
         }},
        // The list's standard indexes stand behind the end that its size gives, and show it short,
        // where its chunks end in damage before.
        {riffs, "the second movie list's size halved, and a frame's size a third before that end",
         [=](Bytes& file) {
             const std::size_t type = nth(file, "movi", 1);
             SetU32(file, type - 4, U32At(file, type - 4) / 2);
             const std::size_t frame = riffs.frameEnds[150] - FrameBytes(Standard::Ntsc) - 8;
             ASSERT_LT(frame, type + U32At(file, type - 4));
             SetU32(file, frame + 4, FrameBytes(Standard::Ntsc) / 3);
         }},
        // A size cut to end right at a chunk's start leads to a chunk as a whole list's does; the
        // standard index behind the list's end still shows it short.
        {riffs, "the first movie list's size cut to end at a frame's start", cutBefore(0, 50)},
        {riffs, "the second movie list's size cut to end at a frame's start", cutBefore(1, 150)},
        {riffs, "the third movie list's size cut to end at a frame's start", cutBefore(2, 250)},
        // The list is then known by the stream's chunks that stand where it began.
        {riffs, "16 bytes inserted into the first movie list's size",
         [=](Bytes& file) { file.insert(file.begin() + nth(file, "movi", 0) - 2, 16, 0xFF); },
         Told::HeadersAndIndex},
        // No chunk then stands near where the walk meets the damage, and the next RIFF chunk's movie
        // list holds none of this one's chunks.
        {riffs, "the first movie list's header and its first chunk's overwritten",
         [=](Bytes& file) {
             const std::size_t list = nth(file, "movi", 0) - 8;
             std::fill_n(file.begin() + list, 20, 0xA5);
         }},
        // Its entries then name nothing, and a stray byte follows the list: its chunks are taken.
        {mute, "a byte inserted into the standard index's entries",
         [=](Bytes& file) { file.insert(file.begin() + nth(file, "ix00", 0) + 35, 1, 0x3A); },
         Told::HeadersAndIndex},
        // The lists' sizes then end short of what they hold, and the super index's id reads as the
        // size of an idx1 that runs past the file's end. No cut ends inside an idx1 before the movie
        // list: the walk goes on past it, and the frames are read by the idx1 behind the list.
        {mute, "an idx1 id inserted before the video super index",
         [=](Bytes& file) {
             const std::string_view id = "idx1";
             file.insert(file.begin() + nth(file, "indx", 0), id.begin(), id.end());
         },
         Told::HeadersAndIndex},
        // Where the walk looks for a chunk past that damage, the second reads as one too.
        {mute, "two idx1 ids inserted before the video super index",
         [=](Bytes& file) {
             const std::string_view ids = "idx1idx1";
             file.insert(file.begin() + nth(file, "indx", 0), ids.begin(), ids.end());
         },
         Told::HeadersAndIndex},
        // A list whose id reads as a stream chunk's is still known by its type and its chunks, where
        // the sizes of the lists before it lead nowhere.
        {mute, "bytes lost from the video super index, and the movie list's id made a frame chunk's",
         [=](Bytes& file) {
             const std::size_t index = nth(file, "indx", 0);
             file.erase(file.begin() + index + 100, file.begin() + index + 606);
             SetU32(file, 4, file.size() - 8);
             const std::string_view id = "00db";
             std::ranges::copy(id, file.begin() + nth(file, "movi", 0) - 8);
         },
         Told::HeadersAndIndex},
        {reference, "the video strl's size zero", resize("strl", 0, 0)},
        // The super index then runs into the sound's list: it ends before that list, which stays.
        {riffs, "the video strl's size zero, the video super index's size 4096 more",
         [=](Bytes& file) {
             resize("strl", 0, 0)(file);
             GrowField(nth(file, "indx", 0) + 4, 4096)(file);
         }},
        // The size then ends inside the stream header, which stands whole with its format behind it.
        {reference, "the video strl's size 13", resize("strl", 0, 13)},
        {reference, "the audio strl's size 34", resize("strl", 1, 34)},
        {reference, "hdrl's size huge", resize("hdrl", 0, 0xFFFF'FFF0)},
        // The stream list is then as long as what it holds, and so the header list.
        {reference, "hdrl's size halved and the video strl's size huge",
         [=](Bytes& file) {
             SetU32(file, nth(file, "hdrl", 0) - 4, U32At(file, nth(file, "hdrl", 0) - 4) / 2);
             resize("strl", 0, 0xFFFF'FFF0)(file);
         }},
        {reference, "the movie list's type changed", changeType(0)},
        {reference, "the filler behind the header list's size huge",
         [=](Bytes& file) { SetU32(file, nth(file, "JUNK", 0) + 4, 0xFFFF'FFF0); }},
        // A copy of the header list's first bytes inside the list, in the sound's super index's
        // unused entries, its id garbled and its size huge, holds the letters of a header list's
        // type. A RIFF chunk holds one header list: behind the one read, the walk that looks past
        // the garbled filler takes no header list known by its type alone, and finds the movie list.
        {riffs, "a garbled copy of the header list's start inside it, and the filler behind it garbled",
         [=](Bytes& file) {
             const std::size_t filler = nth(file, "JUNK", 0);
             const std::size_t copy = filler - 200;
             std::copy_n(file.begin() + nth(file, "hdrl", 0) - 8, 64, file.begin() + copy);
             std::ranges::copy(std::string_view("<0><"), file.begin() + copy);
             SetU32(file, copy + 4, 0x3C3E'303C);
             file[filler] = 1;
         }},
    };
    std::map<std::string, Samples> wholeSounds;
    for (const WholeFile* whole : {&riffs, &reference, &mute}) {
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(m_folder / (whole->name + ".avi")));
        wholeSounds[whole->name] = SoundOf(engine);
    }
    for (const auto& [whole, what, damage, told] : damages) {
        SCOPED_TRACE(whole.name + ": " + what);
        Bytes bytes = whole.bytes;
        damage(bytes);
        ASSERT_NE(bytes, whole.bytes);
        const std::vector<std::string> messages = OpenAsWhole(whole, wholeSounds[whole.name], bytes);
        if (told) {
            EXPECT_EQ(messages, Telling(*told, 300, DamagedFile()));
        }
    }
}

// A stream list whose size is lost, made zero or cut inside its stream header, is read by what it
// holds up to the next stream's list, whatever else of the headers is damaged beside it: every
// stream stays, and the headers are told.
TEST_F(CutShort, AStreamListWhoseSizeIsLostKeepsEveryStreamBesideOtherHeaderDamage) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 300, .sound = kStereoSound});
    const WholeFile riffs =
        Describe("riffs", WriteAvi("riffs.avi", frames, {.riffLimit = 14'000'000}), Standard::Ntsc, frames);
    const WholeFile reference =
        Describe("reference", WriteAvi("reference.avi", frames, {.reference = true}), Standard::Ntsc, frames);
    const WholeFile mute =
        Describe("mute", WriteAvi("mute.avi", frames, {.videoOnly = true}), Standard::Ntsc, frames);
    // The field at `offset` from the `n`th code, from 0, or nothing where the file holds no such.
    const auto field = [](const Bytes& file, std::string_view code, int n, std::ptrdiff_t offset) {
        std::size_t at = AsText(file).find(code);
        for (int i = 0; i < n && at != std::string::npos; ++i) at = AsText(file).find(code, at + 4);
        const bool isHeader = at != std::string::npos && at < FindCode(file, "movi");
        return isHeader ? std::optional<std::size_t>(at + offset) : std::nullopt;
    };
    const auto set = [=](std::string_view code, int n, std::ptrdiff_t offset, std::uint32_t size) {
        return [=](Bytes& file) {
            if (const auto at = field(file, code, n, offset)) SetU32(file, *at, size);
        };
    };
    const auto grow = [=](std::string_view code, int n, std::ptrdiff_t offset, std::int64_t by) {
        return [=](Bytes& file) {
            if (const auto at = field(file, code, n, offset)) GrowField(*at, by)(file);
        };
    };
    const auto scale = [=](std::string_view code, int n, std::ptrdiff_t offset) {
        return [=](Bytes& file) {
            if (const auto at = field(file, code, n, offset)) SetU32(file, *at, U32At(file, *at) / 2);
        };
    };
    const struct {
        const char* what;
        std::function<void(Bytes& file)> damage;
    } lostSizes[] = {
        {"the video strl's size zero", set("strl", 0, -4, 0)},
        {"the video strl's size 40, inside its stream header", set("strl", 0, -4, 40)},
    };
    const struct {
        const char* what;
        std::function<void(Bytes& file)> damage;
    } besides[] = {
        {"nothing else", [](Bytes&) {}},
        {"hdrl's size 4 more", grow("hdrl", 0, -4, 4)},
        {"hdrl's size 4 less", grow("hdrl", 0, -4, -4)},
        {"hdrl's size halved", scale("hdrl", 0, -4)},
        {"hdrl's size huge", set("hdrl", 0, -4, 0xFFFF'FFF0)},
        {"the video stream header's size 8 more", grow("strh", 0, 4, 8)},
        {"the video format's size huge", set("strf", 0, 4, 0xFFFF'FFF0)},
        {"the video super index's size 4096 more", grow("indx", 0, 4, 4096)},
        {"the video super index's size huge", set("indx", 0, 4, 0xFFFF'FFF0)},
        {"the video super index's size zero", set("indx", 0, 4, 0)},
        {"the video super index's size halved", scale("indx", 0, 4)},
        {"the audio strl's size zero", set("strl", 1, -4, 0)},
        {"the audio strl's size 4 more", grow("strl", 1, -4, 4)},
        {"the sound's super index's size 4096 more", grow("indx", 1, 4, 4096)},
        {"the filler behind the header list's size huge", set("JUNK", 0, 4, 0xFFFF'FFF0)},
    };
    for (const WholeFile* whole : {&riffs, &reference, &mute}) {
        Samples wholeSound;
        {
            CAVIThread engine;
            ASSERT_TRUE(engine.Open(m_folder / (whole->name + ".avi")));
            wholeSound = SoundOf(engine);
        }
        for (const auto& lost : lostSizes) {
            for (const auto& beside : besides) {
                SCOPED_TRACE(Format("%s: %s, %s", whole->name.c_str(), lost.what, beside.what));
                Bytes bytes = whole->bytes;
                beside.damage(bytes);
                lost.damage(bytes);
                EXPECT_EQ(OpenAsWhole(*whole, wholeSound, bytes), Telling(Told::Headers, 300, DamagedFile()));
            }
        }
    }
}

/// What a reader must make of a damaged copy of a whole file.
struct DamagedCopy {
    const char* what;
    const WholeFile* whole;
    std::function<void(Bytes& file)> damage;
    /// Which of the whole file's frames each frame reads as, when not its own.
    std::function<void(std::vector<std::size_t>& order)> reorder;
    /// What the user is told: `true` for the index's damage.
    struct Tells {
        Tells(bool isTold = false) : told(isTold ? Told::Index : Told::Nothing) {}
        Tells(Told what) : told(what) {}
        Told told;
    } tells;
};

void RandomBytes(Bytes& file, std::size_t at, std::size_t count);

class DamagedCopies : public CutShort {
protected:
    void ExpectReads(std::span<const DamagedCopy> copies) {
        for (const DamagedCopy& copy : copies) {
            SCOPED_TRACE(Format("%s: %s", copy.whole->name.c_str(), copy.what));
            ExpectReads(copy);
        }
    }

    void ExpectReads(const DamagedCopy& copy) {
        const WholeFile& whole = *copy.whole;
        Samples& wholeSound = m_sounds[&whole];
        if (wholeSound.empty()) {
            CAVIThread wholeEngine;
            ASSERT_TRUE(wholeEngine.Open(m_folder / (whole.name + ".avi")));
            wholeSound = SoundOf(wholeEngine);
        }
        Bytes bytes = whole.bytes;
        copy.damage(bytes);
        ASSERT_NE(bytes, whole.bytes);
        std::vector<std::size_t> order(whole.frames.size());
        std::iota(order.begin(), order.end(), 0);
        if (copy.reorder) copy.reorder(order);

        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(ui.Messages(), Telling(copy.tells.told, order.size(), DamagedFile()));
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(order));
        const Frames frames = FramesOf(engine);
        const auto wrong = std::ranges::mismatch(
            frames, order,
            [&](const Bytes& frame, std::size_t wholeFrame) { return frame == whole.frames[wholeFrame]; });
        EXPECT_TRUE(wrong.in1 == frames.end()) << "from frame " << wrong.in1 - frames.begin();
        // A frame that a dropped one adds plays the stream on: its sound, then what lies past its end.
        const Samples sound = SoundOf(engine);
        EXPECT_TRUE(sound.size() >= wholeSound.size() &&
                    std::equal(wholeSound.begin(), wholeSound.end(), sound.begin()));
    }

    /// Opens `bytes`, a damaged copy of `whole` in which every chunk stands at the whole file's
    /// place, and expects the index's damage told with `wholeFrames` whole frames, and every frame
    /// read as its bytes stand there.
    void ExpectReadsAsTheBytesStand(const WholeFile& whole, const Bytes& bytes, std::size_t wholeFrames) {
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(ui.Messages(), Telling(Told::Index, wholeFrames, DamagedFile()));
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(whole.frames));
        Bytes frame(whole.frames[0].size());
        for (std::size_t at = 0; at < whole.frames.size(); ++at) {
            const auto stands = std::span(bytes).subspan(FrameHeader(whole, at) + 8, frame.size());
            EXPECT_TRUE(engine.ReadFrameDirect(static_cast<int>(at), frame) &&
                        std::ranges::equal(frame, stands))
                << at;
        }
    }

    /// An ffmpeg file with its own interleaved sound chunks, one for each frame.
    WholeFile Ffmpeg305() {
        const fs::path file = MakeClip(m_folder / "ffmpeg.avi", {.frames = 305, .sound = kStereoSound});
        return Describe("ffmpeg", file, Standard::Ntsc, FramesByFfmpeg(file));
    }
    /// Our OpenDML capture; with a RIFF limit, in two RIFF chunks.
    WholeFile Ours(const std::string& name, std::uint64_t riffLimit = kMaxRiffBytes) {
        if (m_ours.empty()) m_ours = MakeFrames({.frames = 300, .sound = kStereoSound});
        WholeFile whole =
            Describe(name, WriteAvi(name + ".avi", m_ours, {.riffLimit = riffLimit}), Standard::Ntsc, m_ours);
        EXPECT_EQ(AsText(whole.bytes).find("AVIX") != std::string::npos, riffLimit != kMaxRiffBytes);
        return whole;
    }

    static std::size_t FrameHeader(const WholeFile& whole, std::size_t frame) {
        return whole.frameEnds.at(frame) - whole.frames.at(frame).size() - 8;
    }
    static std::size_t SoundHeader(const WholeFile& whole, std::size_t chunk) {
        const auto [end, size] = whole.audioEnds.at(chunk);
        return end - size - 8;
    }

    /// Loses the sound chunk header at `soundHeader` and the header and first block of each of the
    /// `framesTaken` frames from `frame` on, to zeros or to random bytes, and opens the damaged copy:
    /// it reads every frame of the whole file, those whose headers were lost at their places and every
    /// other as its own, and tells of the damaged index.
    void ExpectFramesInPlaceWhereHeadersAreLost(const WholeFile& whole, Bytes bytes, std::size_t soundHeader,
                                                std::size_t frame, std::size_t framesTaken, bool isRandom) {
        const auto lose = [&](std::size_t at, std::size_t count) {
            if (isRandom) {
                RandomBytes(bytes, at, count);
            } else {
                std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), count, 0);
            }
        };
        lose(soundHeader, 8);
        for (std::size_t taken = frame; taken < frame + framesTaken; ++taken)
            lose(FrameHeader(whole, taken), 88);
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(engine.GetFrameCount(), std::ssize(whole.frames));
        for (std::size_t taken = frame; taken < frame + framesTaken; ++taken)
            EXPECT_EQ(engine.GetFramePosition(static_cast<int>(taken)), FrameHeader(whole, taken));
        const Frames frames = FramesOf(engine);
        std::vector<std::size_t> notTheirOwn;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const bool isWhole = i < frame || i >= frame + framesTaken;
            if (isWhole && (i >= whole.frames.size() || frames[i] != whole.frames[i]))
                notTheirOwn.push_back(i);
        }
        EXPECT_THAT(notTheirOwn, testing::IsEmpty());
        EXPECT_EQ(ui.Messages(), Telling(Told::Index, whole.frames.size() - framesTaken, DamagedFile()));
    }

private:
    Frames m_ours;
    std::map<const WholeFile*, Samples> m_sounds;
};

/// Changes the chunk id at `header` to `id`.
void Rename(Bytes& file, std::size_t header, const char (&id)[5]) {
    StoreLe<std::uint32_t>(&file[header], FourCc(id));
}

/// Fills the chunk header at `header`, its id and its size, with bytes that name no chunk.
void Garble(Bytes& file, std::size_t header) { std::fill_n(file.begin() + header, 8, 0xEE); }

/// Random bytes over `count` bytes from `at`.
void RandomBytes(Bytes& file, std::size_t at, std::size_t count) {
    std::mt19937 random(at);
    for (std::size_t i = at; i < at + count; ++i) file[i] = static_cast<std::uint8_t>(random());
}

/// Swaps what two entries of a stream name.
void SwapEntries(Bytes& file, const StreamEntries& entries, std::size_t a, std::size_t b) {
    const Named first = entries.Names(file, a);
    entries.Name(file, a, entries.Names(file, b));
    entries.Name(file, b, first);
}

/// Removes the `idx1` entry that starts at `entry`.
void DropIdx1Entry(Bytes& file, std::size_t entry) {
    file.erase(file.begin() + entry, file.begin() + entry + 16);
    const std::size_t index = FindCode(file, "idx1");
    SetU32(file, index + 4, U32At(file, index + 4) - 16);
    SetU32(file, 4, file.size() - 8);
}

/// Gives the chunk header at `header` another size.
std::function<void(Bytes& file)> Resize(std::size_t header, std::uint32_t size) {
    return [=](Bytes& file) { StoreLe<std::uint32_t>(&file[header + 4], size); };
}

/// Gives the chunk header at `header` the size that makes its chunk end where `end` is.
std::function<void(Bytes& file)> ResizeTo(std::size_t header, std::size_t end) {
    return Resize(header, static_cast<std::uint32_t>(end - header - 8));
}

/// Makes the chunk at `header` an empty chunk of its id, as a writer leaves a dropped frame, and
/// fills the rest of its place with "JUNK".
void EmptyChunk(Bytes& file, std::size_t header) {
    const std::uint32_t size = LoadLe<std::uint32_t>(&file[header + 4]);
    StoreLe<std::uint32_t>(&file[header + 4], 0);
    Rename(file, header + 8, "JUNK");
    StoreLe<std::uint32_t>(&file[header + 12], size - 8);
}

// A damaged chunk header costs no frame and no sound, and moves no other: an entry whose place and
// size match a chunk stands, whatever its id says.
TEST_F(DamagedCopies, ADamagedChunkHeaderCostsNoFrameAndNoSound) {
    const WholeFile ffmpeg = Ffmpeg305();
    const WholeFile ours = Ours("ours");
    const auto swapFar = [](std::vector<std::size_t>& order) { std::swap(order[100], order[200]); };
    // The far entries swapped, the entry `damaged` moved by 8, overwritten or zeroed, and the entry
    // `lost` missing or zeroed.
    enum class Entry { Moved, Overwritten, Zeroed };
    const auto swappedFarAndDamaged = [](std::size_t damaged, Entry how, std::size_t lost, bool zeroed) {
        return [=](Bytes& file) {
            SwapEntries(file, StreamEntries::Idx1(file, 'd'), 100, 200);
            const std::size_t damagedAt = Idx1EntryOf(file, 'd', damaged);
            const std::size_t lostAt = Idx1EntryOf(file, 'd', lost);
            if (how == Entry::Overwritten) {
                std::mt19937 random(7);
                for (std::size_t at = damagedAt; at < damagedAt + 16; ++at)
                    file[at] = static_cast<std::uint8_t>(random());
            } else if (how == Entry::Zeroed) {
                std::fill_n(file.begin() + damagedAt, 16, 0);
            } else {
                SetU32(file, damagedAt + 8, U32At(file, damagedAt + 8) + 8);
            }
            if (zeroed) {
                std::fill_n(file.begin() + lostAt, 16, 0);
            } else {
                DropIdx1Entry(file, lostAt);
            }
        };
    };
    // The far entries swapped, the entry after the first of size 0, as a dropped frame's, and the
    // entry `missing` removed.
    const auto swappedFarWithAFrameDropped = [](std::size_t missing) {
        return [=](Bytes& file) {
            const StreamEntries frames = StreamEntries::Idx1(file, 'd');
            SwapEntries(file, frames, 100, 200);
            frames.Resize(file, 101, 0);
            DropIdx1Entry(file, Idx1EntryOf(file, 'd', missing));
        };
    };
    // The dropped frame repeats the one before it.
    const auto repeatingTheFirst = [swapFar](std::vector<std::size_t>& order) {
        swapFar(order);
        order[101] = order[100];
    };
    const auto ix00 = [](const Bytes& file, char) { return StreamEntries::Standard(file, "ix00"); };
    // The far frames' entries swapped, and then the entry `moved` naming its chunk 8 bytes later.
    const auto swappedFarAndMoved = [](std::function<StreamEntries(const Bytes&, char)> entriesOf,
                                       std::size_t moved) {
        return [=](Bytes& file) {
            const StreamEntries frames = entriesOf(file, 'd');
            SwapEntries(file, frames, 100, 200);
            frames.Move(file, moved, 8);
        };
    };
    const DamagedCopy copies[] = {
        {"a frame's id changed", &ffmpeg,
         [&](Bytes& file) { Rename(file, FrameHeader(ffmpeg, 150), "x0dc"); }},
        // The index gives each chunk's place and size: a header's size is not needed to read it.
        {"a frame's size 4 more", &ffmpeg, Resize(FrameHeader(ffmpeg, 150), 120'004)},
        {"a frame's size zeroed", &ours, Resize(FrameHeader(ours, 150), 0)},
        {"the first frame's size huge", &ffmpeg, Resize(FrameHeader(ffmpeg, 0), 0xFFFF'FF00)},
        {"a sound chunk's size 4 less", &ffmpeg,
         Resize(SoundHeader(ffmpeg, 90), ffmpeg.audioEnds[90].second - 4)},
        {"the first sound chunk's size zeroed", &ours, Resize(SoundHeader(ours, 0), 0)},
        {"a sound chunk's size huge", &ours, Resize(SoundHeader(ours, 5), 0xFFFF'FF00)},
        {"far entries swapped, a frame's id changed", &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 100, 200);
             Rename(file, FrameHeader(ffmpeg, 150), "x0dc");
         },
         swapFar},
        // Its pad byte makes it end where it did: of a size that no frame has, it is the frame all
        // the same, since the entry names its place and no other chunk starts in the entry's bytes.
        {"far entries swapped, a frame's size 1 less", &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 100, 200);
             Resize(FrameHeader(ffmpeg, 150), 119'999)(file);
         },
         swapFar},
        // The walk steps over the header as over damaged bytes.
        // The walk can't list a chunk whose id is unprintable, but the entry names its place.
        {"neighbours swapped, the id of the frame that one names made unprintable", &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 100, 101);
             file[FrameHeader(ffmpeg, 100)] = 0xB0;
         },
         [](std::vector<std::size_t>& order) { std::swap(order[100], order[101]); }},
        {"far entries swapped, a frame's id zeroed", &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 100, 200);
             StoreLe<std::uint32_t>(&file[FrameHeader(ffmpeg, 150)], 0);
         },
         swapFar},
        // A size a few bytes too large hides the header of the chunk behind it, which still stands
        // where no entry names it.
        {"a sound chunk's size 4 more, the next frame's entry missing",
         &ffmpeg,
         [&](Bytes& file) {
             Resize(SoundHeader(ffmpeg, 90), ffmpeg.audioEnds[90].second + 4)(file);
             DropIdx1Entry(file, Idx1EntryOf(file, 'd', 91));
         },
         {},
         true},
        // Where an entry names its place, the header's size still gives the chunk that a zeroed id
        // hides, though the entry's own size is damaged.
        {"a frame's id zeroed, its entry's size 4 less",
         &ffmpeg,
         [&](Bytes& file) {
             const StreamEntries frames = StreamEntries::Idx1(file, 'd');
             const Named chunk = frames.Names(file, 150);
             frames.Name(file, 150, {chunk.position, chunk.size - 4});
             StoreLe<std::uint32_t>(&file[FrameHeader(ffmpeg, 150)], 0);
         },
         {},
         true},
        // Bytes that are no chunk behind a sound chunk tell nothing of where it ends: where its entry's
        // size is damaged, the header's size stands.
        {"a sound entry's size 4 less, the header behind its chunk garbled",
         &ffmpeg,
         [&](Bytes& file) {
             const StreamEntries sound = StreamEntries::Idx1(file, 'w');
             const Named chunk = sound.Names(file, 90);
             sound.Name(file, 90, {chunk.position, chunk.size - 4});
             const std::size_t next = chunk.position + 8 + chunk.size + chunk.size % 2;
             Garble(file, next);
         },
         {},
         true},
        // A stream's chunk past damaged bytes that runs past the list is none to go on at: the walk
        // reads the bytes behind the damage as unknown, where the entries still name their chunks,
        // the sound chunk's by its right size: the file reads as its index gives it, and nothing is told.
        {"a frame's header garbled, the sound chunk's size behind it grown to the file's end", &ffmpeg,
         [&](Bytes& file) {
             Garble(file, FrameHeader(ffmpeg, 150));
             const std::size_t at = SoundHeader(ffmpeg, 150);
             ResizeTo(at, file.size())(file);
         }},
        // Damage that takes a sound chunk's size and the header of the frame right behind it leaves
        // both where their entries name them: the file reads as its index gives it.
        {"a sound chunk's size huge, the header of the frame behind it garbled", &ffmpeg,
         [&](Bytes& file) {
             const auto endsAt = [&](std::size_t frame) {
                 return std::ranges::find(ffmpeg.audioEnds, FrameHeader(ffmpeg, frame),
                                          [](const auto& chunk) { return chunk.first; });
             };
             std::size_t frame = 150;
             while (frame < ffmpeg.frames.size() && endsAt(frame) == ffmpeg.audioEnds.end()) ++frame;
             ASSERT_LT(frame, ffmpeg.frames.size());
             Resize(SoundHeader(ffmpeg, endsAt(frame) - ffmpeg.audioEnds.begin()), 0xFFFF'FFF0)(file);
             Garble(file, FrameHeader(ffmpeg, frame));
         }},
        // A sound chunk's size 8 more leads past the header of the frame behind it, whose own size is
        // damaged too, so that neither header leads on: both stand where their entries name them.
        {"a sound chunk's size 8 more, the size of the frame behind it huge", &ffmpeg,
         [&](Bytes& file) {
             const auto endsAt = [&](std::size_t frame) {
                 return std::ranges::find(ffmpeg.audioEnds, FrameHeader(ffmpeg, frame),
                                          [](const auto& chunk) { return chunk.first; });
             };
             std::size_t frame = 150;
             while (frame < ffmpeg.frames.size() && endsAt(frame) == ffmpeg.audioEnds.end()) ++frame;
             ASSERT_LT(frame, ffmpeg.frames.size());
             const std::size_t sound = SoundHeader(ffmpeg, endsAt(frame) - ffmpeg.audioEnds.begin());
             Resize(sound, U32At(file, sound + 4) + 8)(file);
             Resize(FrameHeader(ffmpeg, frame), 0xFFFF'FFF0)(file);
         }},
        // The frame that the filler's size leads over stands whole where its entry names it.
        {"a sound chunk's header made a filler's over the next frame",
         &ffmpeg,
         [&](Bytes& file) {
             const std::size_t header = SoundHeader(ffmpeg, 150);
             Rename(file, header, "JUNK");
             ResizeTo(header, ffmpeg.frameEnds[151])(file);
         },
         {},
         true},
        // Offsets count from the movie list's code, though the first entry's chunk has another id.
        {"the first frame's id changed", &ffmpeg, [&](Bytes& file) { Rename(file, FrameHeader(ffmpeg, 0), "x0dc"); }},
        {"two sound chunks' ids changed", &ffmpeg,
         [&](Bytes& file) {
             Rename(file, SoundHeader(ffmpeg, 90), "0xwb");
             Rename(file, SoundHeader(ffmpeg, 91), "0xwb");
         }},
        // Its stream's number now is the video's, and it still holds no frame.
        {"a sound chunk's stream number changed", &ffmpeg,
         [&](Bytes& file) { Rename(file, SoundHeader(ffmpeg, 90), "00wb"); }},
        {"garbage over four entries, a frame's id changed",
         &ffmpeg,
         [&](Bytes& file) {
             std::mt19937 random(5);
             const std::size_t entry = Idx1EntryOf(file, 'd', 50);
             for (std::size_t at = entry; at < entry + 64; ++at)
                 file[at] = static_cast<std::uint8_t>(random());
             Rename(file, FrameHeader(ffmpeg, 200), "x0dc");
         },
         {},
         true},
        // The chunk whose entry is missing lies between the neighbours of its place in the index, not
        // between those of the entries out of order, which name chunks far apart.
        {"far entries swapped, an entry between them missing", &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 100, 200);
             DropIdx1Entry(file, Idx1EntryOf(file, 'd', 150));
         },
         swapFar, true},
        // Where the neighbours of the missing entry's place name chunks out of order, its chunk is
        // the one that follows the chunk of the entry before, or precedes that of the entry after.
        {"far entries swapped, the two entries after the first moved", &ffmpeg,
         [&](Bytes& file) {
             const StreamEntries frames = StreamEntries::Idx1(file, 'd');
             SwapEntries(file, frames, 100, 200);
             for (const std::size_t entry : {101, 102}) frames.Move(file, entry, 8);
         },
         swapFar, true},
        // The chunk that ends the movie list, behind a header that is garbage, is found where it stands
        // though no entry names it and the chunk behind the list is damaged too.
        {"the headers before the last chunk and of idx1 garbage, random bytes over its entry after its id",
         &ffmpeg,
         [&](Bytes& file) {
             const bool isAFrame = ffmpeg.frameEnds.back() > ffmpeg.audioEnds.back().first;
             const int frames = static_cast<int>(ffmpeg.frames.size());
             const int sounds = static_cast<int>(ffmpeg.audioEnds.size());
             RandomBytes(file, isAFrame ? SoundHeader(ffmpeg, sounds - 1) : FrameHeader(ffmpeg, frames - 1), 8);
             RandomBytes(file, Idx1EntryOf(file, isAFrame ? 'd' : 'w', (isAFrame ? frames : sounds) - 1) + 4, 12);
             RandomBytes(file, FindCode(file, "idx1"), 4);
         },
         {},
         true},
        // Beside a dropped frame, too, the damaged entries take the chunks right before the one after
        // them in the file's order.
        {"far entries swapped, the entry after the second of size 0, the two after it moved", &ffmpeg,
         [&](Bytes& file) {
             const StreamEntries frames = StreamEntries::Idx1(file, 'd');
             SwapEntries(file, frames, 100, 200);
             frames.Name(file, 201, {frames.Names(file, 201).position, 0});
             for (const std::size_t entry : {202, 203}) {
                 const Named chunk = frames.Names(file, entry);
                 frames.Name(file, entry, {chunk.position + 8, chunk.size});
             }
         },
         [swapFar](std::vector<std::size_t>& order) {
             swapFar(order);
             order[201] = order[200];
         },
         true},
        // The chunk whose entry is missing lies beside the dropped frame's, in its place.
        {"far entries swapped, the entry after the first of size 0, the one after it missing", &ffmpeg,
         swappedFarWithAFrameDropped(102), repeatingTheFirst, true},
        {"far entries swapped, the entry after the second missing", &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 100, 200);
             DropIdx1Entry(file, Idx1EntryOf(file, 'd', 201));
         },
         swapFar, true},
        // A chunk that is missing from the index beside an entry out of order, with an entry beside
        // it damaged too, may lie far from the place that the index lost, and the entries around
        // these places do not say which chunk goes where. The sound does: each picture in the movie
        // list stands beside the sound of its time, so the chunk goes where the pictures behind it
        // keep their sound, and the damaged entry takes the chunk beside its neighbours'.
        {"far entries swapped, the entry after the first moved, the first missing", &ffmpeg,
         swappedFarAndDamaged(101, Entry::Moved, 100, false), swapFar, true},
        {"far entries swapped, random bytes over the entry after the first, the first missing", &ffmpeg,
         swappedFarAndDamaged(101, Entry::Overwritten, 100, false), swapFar, true},
        {"far entries swapped, random bytes over the entry after the first, the first zeroed", &ffmpeg,
         swappedFarAndDamaged(101, Entry::Overwritten, 100, true), swapFar, true},
        {"far entries swapped, the entry after the second moved, the first zeroed", &ffmpeg,
         swappedFarAndDamaged(201, Entry::Moved, 100, true), swapFar, true},
        {"far entries swapped, the entry before the first moved, the second missing", &ffmpeg,
         swappedFarAndDamaged(99, Entry::Moved, 200, false), swapFar, true},
        {"far entries swapped, random bytes over the entry before the first, the second missing", &ffmpeg,
         swappedFarAndDamaged(99, Entry::Overwritten, 200, false), swapFar, true},
        {"far entries swapped, random bytes over the entry after the first, the second missing", &ffmpeg,
         swappedFarAndDamaged(101, Entry::Overwritten, 200, false), swapFar, true},
        {"far entries swapped, the entry after the first zeroed, the second missing", &ffmpeg,
         swappedFarAndDamaged(101, Entry::Zeroed, 200, false), swapFar, true},
        {"far entries swapped, the entry before the first zeroed, the first zeroed", &ffmpeg,
         swappedFarAndDamaged(99, Entry::Zeroed, 100, true), swapFar, true},
        {"far entries swapped, random bytes over the entry before the second, the first missing", &ffmpeg,
         swappedFarAndDamaged(199, Entry::Overwritten, 100, false), swapFar, true},
        {"far entries swapped, random bytes over the entry before the second, the second missing", &ffmpeg,
         swappedFarAndDamaged(199, Entry::Overwritten, 200, false), swapFar, true},
        {"far entries swapped, the entry after the second zeroed, the second zeroed", &ffmpeg,
         swappedFarAndDamaged(201, Entry::Zeroed, 200, true), swapFar, true},
        // A dropped frame's entry beside an entry out of order holds the place of no chunk beside it:
        // the chunk whose entry is missing further on is still the frame there.
        {"far entries swapped, the entry after the first of size 0, the entry after the second missing",
         &ffmpeg, swappedFarWithAFrameDropped(201), repeatingTheFirst, true},
        {"neighbours swapped, the entry before them missing", &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 151, 152);
             DropIdx1Entry(file, Idx1EntryOf(file, 'd', 150));
         },
         [](std::vector<std::size_t>& order) { std::swap(order[151], order[152]); }, true},
        // With an entry copied elsewhere, the index gives as many frames as the list holds chunks:
        // the chunk is no further frame.
        {"neighbours swapped, the entry before them missing, another copied", &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 151, 152);
             const std::size_t copied = Idx1EntryOf(file, 'd', 200);
             const Bytes entry(file.begin() + copied, file.begin() + copied + 16);
             file.insert(file.begin() + copied + 16, entry.begin(), entry.end());
             SetU32(file, FindCode(file, "idx1") + 4, U32At(file, FindCode(file, "idx1") + 4) + 16);
             DropIdx1Entry(file, Idx1EntryOf(file, 'd', 150));
         },
         [](std::vector<std::size_t>& order) {
             order[150] = 152;
             order[151] = 151;
             for (std::size_t frame = 152; frame < 200; ++frame) order[frame] = frame + 1;
         }},
        // A frame whose header the walk can't read, its id or its size damaged and the header behind
        // it too, still stands where its entry names it: the chunk whose entry is missing later is the
        // frame there, and no other.
        {"a frame's id and the next header's made unprintable, a later entry missing",
         &ffmpeg,
         [&](Bytes& file) {
             file[FrameHeader(ffmpeg, 150)] = 0xB0;
             file[SoundHeader(ffmpeg, 150)] = 0xB0;
             DropIdx1Entry(file, Idx1EntryOf(file, 'd', 200));
         },
         {},
         true},
        {"a frame's size huge and the next header's id unprintable, a later entry missing",
         &ffmpeg,
         [&](Bytes& file) {
             Resize(FrameHeader(ffmpeg, 150), 0xFFFF'FF00)(file);
             file[SoundHeader(ffmpeg, 150)] = 0xB0;
             DropIdx1Entry(file, Idx1EntryOf(file, 'd', 200));
         },
         {},
         true},
        // Past a garbled frame header the walk goes on at the sound chunk behind it, though no entry
        // names that chunk's place, and not at the next place that one names: the entry is mended to it.
        {"a frame's header garbled, the entry of the sound chunk behind it moved by 8",
         &ffmpeg,
         [&](Bytes& file) {
             Garble(file, FrameHeader(ffmpeg, 150));
             StreamEntries::Idx1(file, 'w').Move(file, 150, 8);
         },
         {},
         true},
        // A printable id whose size leads over the chunks behind it, into a frame's bytes: the walk
        // goes on at the first whole chunk behind it, not at the first whole one that an entry names.
        {"two frames' headers garbled, the entry of the sound chunk between them moved by 8",
         &ffmpeg,
         [&](Bytes& file) {
             Rename(file, FrameHeader(ffmpeg, 150), "Qz7a");
             Resize(FrameHeader(ffmpeg, 150), 1'122'386)(file);
             Garble(file, FrameHeader(ffmpeg, 151));
             StreamEntries::Idx1(file, 'w').Move(file, 150, 8);
         },
         {},
         true},
        // The bytes of a garbled header that the sound's entry names are that sound chunk, and hide
        // no frame: the frame whose entry is moved is the one that the walk found beside them.
        {"two sound chunks' headers garbled, the entry of the frame between them moved by 8",
         &ffmpeg,
         [&](Bytes& file) {
             Garble(file, SoundHeader(ffmpeg, 149));
             Garble(file, SoundHeader(ffmpeg, 150));
             StreamEntries::Idx1(file, 'd').Move(file, 150, 8);
         },
         {},
         true},
        // Between two garbled headers the frame still stands: the sound's entry names the place where
        // it ends.
        {"the headers on each side of a frame garbled, the frame's entry moved by 8",
         &ffmpeg,
         [&](Bytes& file) {
             Garble(file, FrameHeader(ffmpeg, 149));
             Garble(file, SoundHeader(ffmpeg, 150));
             StreamEntries::Idx1(file, 'd').Move(file, 150, 8);
         },
         {},
         true},
        // Garbled headers that end the movie list leave its last bytes unknown, though an entry
        // elsewhere is damaged: the entries there still name the last frame and its sound.
        {"the last frame's header and its sound chunk's garbled, a sound entry moved by 8",
         &ffmpeg,
         [&](Bytes& file) {
             Garble(file, FrameHeader(ffmpeg, 304));
             Garble(file, SoundHeader(ffmpeg, 304));
             StreamEntries::Idx1(file, 'w').Move(file, 100, 8);
         },
         {},
         true},
        // The frame's entry names its place, and the sound chunk's names a whole chunk inside what its
        // size claims: the walk goes on there, and neither is lost.
        {"a frame's id changed and its size grown over the sound chunk behind it, a sound entry moved",
         &ffmpeg,
         [&](Bytes& file) {
             const std::size_t at = FrameHeader(ffmpeg, 150);
             Rename(file, at, "x0dc");
             ResizeTo(at, FrameHeader(ffmpeg, 151))(file);
             StreamEntries::Idx1(file, 'w').Move(file, 100, 8);
         },
         {},
         true},
        // A size that leads over the chunks behind it is damaged, though it is a stream's chunk: the
        // walk goes on at the frame that an entry names inside what the size claims.
        {"a sound chunk's size grown over the frame behind it, a sound entry moved",
         &ffmpeg,
         [&](Bytes& file) {
             const std::size_t at = SoundHeader(ffmpeg, 149);
             ResizeTo(at, SoundHeader(ffmpeg, 150))(file);
             StreamEntries::Idx1(file, 'w').Move(file, 100, 8);
         },
         {},
         true},
        // So is a filler's: the entries of the frame and the sound inside it name their whole chunks.
        {"a sound chunk made a filler over the next frame and its sound, a sound entry moved",
         &ffmpeg,
         [&](Bytes& file) {
             const std::size_t at = SoundHeader(ffmpeg, 149);
             Rename(file, at, "JUNK");
             ResizeTo(at, FrameHeader(ffmpeg, 151))(file);
             StreamEntries::Idx1(file, 'w').Move(file, 100, 8);
         },
         {},
         true},
        // A standard index's entries hold no ids, and their order is still the order that the file
        // gives: the same as in `idx1`.
        {"ix00 far entries swapped", &ours,
         [&](Bytes& file) { SwapEntries(file, StreamEntries::Standard(file, "ix00"), 100, 200); }, swapFar},
        {"ix00 far entries swapped, a frame's id changed", &ours,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Standard(file, "ix00"), 100, 200);
             Rename(file, FrameHeader(ours, 150), "x0db");
         },
         swapFar},
        // The entry names no chunk, and the one that its place is 8 bytes off is the one that no
        // other entry names: it is that frame's, not the one that its neighbours would give.
        {"far entries swapped, the first's offset moved by 8", &ffmpeg,
         swappedFarAndMoved(StreamEntries::Idx1, 100), swapFar, true},
        {"far entries swapped, the second's offset moved by 8", &ffmpeg,
         swappedFarAndMoved(StreamEntries::Idx1, 200), swapFar, true},
        {"ix00 far entries swapped, the first's offset moved by 8", &ours, swappedFarAndMoved(ix00, 100),
         swapFar, true},
        {"ix00 far entries swapped, the second's offset moved by 8", &ours, swappedFarAndMoved(ix00, 200),
         swapFar, true},
        {"ix00 far entries swapped, the first's offset moved by 8, a frame's id changed", &ours,
         [&](Bytes& file) {
             swappedFarAndMoved(ix00, 100)(file);
             Rename(file, FrameHeader(ours, 150), "x0db");
         },
         swapFar, true},
        {"an ix00 offset moved, a frame's id changed",
         &ours,
         [&](Bytes& file) {
             StreamEntries::Standard(file, "ix00").Move(file, 50, 8);
             Rename(file, FrameHeader(ours, 150), "x0db");
         },
         {},
         true},
        // Another program's filler at the start of the movie list moves every chunk behind the place
        // that its entry gives, and the walk can't read where the first frames lie.
        {"a filler at the start of the movie list, the first frames' headers zeroed",
         &ffmpeg,
         [&](Bytes& file) {
             constexpr std::size_t kFiller = 2112;
             const std::size_t code = FindCode(file, "movi");
             InsertFiller([=](const Bytes&) { return code + 4; }, kFiller, {4, code - 4})(file);
             for (std::size_t frame = 0; frame < 20; ++frame) {
                 const std::size_t header = FrameHeader(ffmpeg, frame) + kChunkHeaderBytes + kFiller;
                 std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(header), kChunkHeaderBytes, 0);
             }
         },
         {},
         true},
    };
    ExpectReads(copies);
}

// Offsets that count from the file's start are read so where they name chunks counted from the
// "movi" code too: here the code lies a whole number of frames with their sound into the file.
TEST_F(DamagedCopies, OffsetsFromTheFilesStartStandWhereTheyAlsoNameChunksFromTheCode) {
    UseStandard(Standard::Pal);
    const Frames frames = MakeFrames({.standard = Standard::Pal, .frames = 8, .sound = kStereoSound});
    SharedSettings().SetInt("Reelhaven", "AVI1", 1);
    const fs::path avi = WriteAvi("ours.avi", frames, {.globals = {Standard::Pal}});
    SharedSettings().SetInt("Reelhaven", "AVI1", 0);
    const WholeFile ours = Describe("ours", avi, Standard::Pal, frames);
    const std::size_t stride = FrameHeader(ours, 1) - FrameHeader(ours, 0);
    ASSERT_EQ(FrameHeader(ours, 7) - FrameHeader(ours, 0), 7 * stride) << "sound chunks of one size";
    const DamagedCopy moved{
        "a filler before the movie list, the offsets moved with it", &ours, [&](Bytes& file) {
            const std::size_t code = FindCode(file, "movi");
            const std::size_t filler = (code / stride + 1) * stride - code;
            const StreamEntries entries[] = {StreamEntries::Idx1(file, 'd'), StreamEntries::Idx1(file, 'w')};
            for (const StreamEntries& stream : entries) {
                for (std::size_t entry = 0; entry < stream.Count(); ++entry) stream.Move(file, entry, filler);
            }
            InsertFiller([=](const Bytes&) { return code - 8; }, filler - 8, {4})(file);
            ASSERT_EQ(FindCode(file, "movi") % stride, 0u);
        }};
    ExpectReads(moved);
}

// Random bytes over the first entries give places that count from neither base: the first entry
// behind them that gives a chunk of its id tells that the offsets count from the code, or from the
// file's start, so the entries that stand are read as they are, far ones swapped in their swapped
// places. A damaged offset that falls below the code tells no more than any other damaged one.
TEST_F(DamagedCopies, DamagedEntriesThatLeadTheIndexTellNothingOfItsBase) {
    UseStandard(Standard::Ntsc);
    const fs::path clip = MakeClip(m_folder / "ffmpeg.avi", {.frames = 60, .sound = kStereoSound});
    const WholeFile ffmpeg = Describe("ffmpeg", clip, Standard::Ntsc, FramesByFfmpeg(clip));
    const Frames frames = MakeFrames({.frames = 70, .sound = kStereoSound});
    const WholeFile capture =
        Describe("reference", WriteAvi("reference.avi", frames, {.reference = true}), Standard::Ntsc, frames);
    const WholeFile save = Describe(
        "reference-save", WriteAvi("reference-save.avi", frames, {.reference = true, .isCapture = false}),
        Standard::Ntsc, frames);
    // Random bytes over the first `entries` entries, or over their offsets alone, the first of which
    // then lies below the code.
    const auto damaged = [](std::size_t entries, bool offsetsAlone) {
        return [=](Bytes& file) {
            SwapEntries(file, StreamEntries::Idx1(file, 'd'), 30, 50);
            const std::size_t first = FindCode(file, "idx1") + 8;
            std::mt19937 random(11);
            if (!offsetsAlone) {
                for (std::size_t at = first; at < first + entries * 16; ++at)
                    file[at] = static_cast<std::uint8_t>(random());
                return;
            }
            for (std::size_t entry = 0; entry < entries; ++entry)
                SetU32(file, first + entry * 16 + 8, random());
            SetU32(file, first + 8, FindCode(file, "movi") - 100);
        };
    };
    const auto swapped = [](std::vector<std::size_t>& order) { std::swap(order[30], order[50]); };
    const DamagedCopy copies[] = {
        {"far entries swapped, random bytes over the first 40 entries", &ffmpeg, damaged(40, false), swapped,
         true},
        {"far entries swapped, random offsets over the first 16, the first below the code", &capture,
         damaged(16, true), swapped, true},
        {"far entries swapped, random offsets over the first 16, the first below the code", &save,
         damaged(16, true), swapped, true},
    };
    ExpectReads(copies);
}

// The same damage at either end of a stream, in a later RIFF chunk, or giving the id of another
// stream, read or not, costs nothing either.
TEST_F(DamagedCopies, ADamagedChunkHeaderAnywhereCostsNoFrameAndNoSound) {
    const WholeFile ffmpeg = Ffmpeg305();
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const fs::path twoSounds = MakeTwoSoundAvi(m_folder / "two-sounds.avi", 60);
    const WholeFile two = Describe("two-sounds", twoSounds, Standard::Ntsc, FramesByFfmpeg(twoSounds));
    // The tone in chunks of 1,600 samples, as most of the frames' own sound chunks hold, its first
    // chunk before the sound's first, in the chunks and in their entries.
    const WholeFile toneFirst = [&] {
        Bytes bytes = ReadBytes(MakeTwoSoundAvi(m_folder / "alike.avi", 60, 1600));
        const auto swapIds = [&](std::size_t from) {
            const std::size_t sound = FindCode(bytes, "01wb", from);
            const std::size_t tone = FindCode(bytes, "02wb", from);
            ASSERT_EQ(U32At(bytes, sound + 4), U32At(bytes, tone + 4)) << "chunks of one size";
            std::swap_ranges(bytes.begin() + sound, bytes.begin() + sound + 4, bytes.begin() + tone);
        };
        swapIds(FindCode(bytes, "movi"));
        swapIds(FindCode(bytes, "idx1"));
        const fs::path file = m_folder / "tone-first.avi";
        WriteBytes(file, bytes);
        return Describe("tone-first", file, Standard::Ntsc, FramesByFfmpeg(file));
    }();
    const std::size_t secondRiff = FindCode(riffs.bytes, "AVIX");
    const auto firstInSecondRiff = [&](const std::vector<std::size_t>& ends) {
        return std::ranges::upper_bound(ends, secondRiff) - ends.begin();
    };
    std::vector<std::size_t> riffsSoundEnds;
    for (const auto& [end, size] : riffs.audioEnds) riffsSoundEnds.push_back(end);
    const std::size_t lastSound = ffmpeg.audioEnds.size() - 1;
    const std::size_t secondFrom = firstInSecondRiff(riffs.frameEnds);
    // The second RIFF chunk's standard index of frames counting from the first one's base, as the
    // format allows, so that its entries can name chunks of either RIFF chunk.
    const auto rebaseSecondIx00 = [](Bytes& file) {
        const std::size_t first = FindCode(file, "ix00");
        const std::size_t second = FindCode(file, "ix00", first + 4);
        const std::uint64_t base = LoadLe<std::uint64_t>(&file[first + 20]);
        const std::uint64_t own = LoadLe<std::uint64_t>(&file[second + 20]);
        StoreLe<std::uint64_t>(&file[second + 20], base);
        for (std::size_t entry = 0; entry < U32At(file, second + 12); ++entry) {
            const std::size_t at = second + 32 + 8 * entry;
            SetU32(file, at, static_cast<std::uint32_t>(U32At(file, at) + own - base));
        }
    };
    // The frames `a` and `b` of the standard indexes swapped, then, where `moved`, the entry `a`
    // naming its chunk 8 bytes later, and the frame `renamed`'s chunk id changed.
    const auto farInIx00 = [&](std::size_t a, std::size_t b, bool moved = false,
                               std::optional<std::size_t> renamed = {}) {
        return [=, &riffs](Bytes& file) {
            if ((a < secondFrom) != (b < secondFrom)) rebaseSecondIx00(file);
            const StreamEntries frames = StreamEntries::Standard(file, "ix00");
            SwapEntries(file, frames, a, b);
            if (moved) frames.Move(file, a, 8);
            if (renamed) Rename(file, FrameHeader(riffs, *renamed), "x0db");
        };
    };
    const auto swapped = [](std::size_t a, std::size_t b) {
        return [=](std::vector<std::size_t>& order) { std::swap(order[a], order[b]); };
    };
    // Its last sound chunk silent, so that the frames' own sound, heard where the stream ends, is not
    // the stream's there.
    const WholeFile quietEnd = [&] {
        Bytes bytes = ffmpeg.bytes;
        const auto [end, size] = ffmpeg.audioEnds[lastSound];
        std::fill(bytes.begin() + end - size, bytes.begin() + end, 0);
        WriteBytes(m_folder / "quiet-end.avi", bytes);
        return Describe("quiet-end", m_folder / "quiet-end.avi", Standard::Ntsc, ffmpeg.frames);
    }();
    // Zeroes the place and size of the sound entry, of either sound stream, that names `header`.
    const auto clearSoundEntry = [](Bytes& file, std::size_t header) {
        const StreamEntries sound = StreamEntries::Idx1(file, 'w');
        for (std::size_t entry = 0; entry < sound.Count(); ++entry) {
            if (sound.Names(file, entry).position == header) return sound.Clear(file, entry);
        }
        FAIL() << "no entry names the chunk at " << header;
    };
    // Takes `idx1` out of the file, as a writer that keeps no index leaves it.
    const auto removeIdx1 = [](Bytes& file) {
        const std::size_t index = FindCode(file, "idx1");
        file.erase(file.begin() + index, file.begin() + index + 8 + U32At(file, index + 4));
        SetU32(file, 4, file.size() - 8);
    };
    // Rows whose damage gives the chunk at `header` the id `id` and then does `more`; the index's
    // damage is told unless `tells` says otherwise.
    const auto renamedAnd = [](const char* what, const WholeFile& whole, std::size_t header,
                               const char(&id)[5], std::function<void(Bytes&)> more,
                               DamagedCopy::Tells tells = true) {
        return DamagedCopy{what,
                           &whole,
                           [=](Bytes& file) {
                               Rename(file, header, id);
                               more(file);
                           },
                           {},
                           tells};
    };
    // The same, then the sound entry that names the chunk cleared.
    const auto entryCleared = [=](const char* what, const WholeFile& whole, std::size_t header,
                                  const char(&id)[5]) {
        return renamedAnd(what, whole, header, id, [=](Bytes& file) { clearSoundEntry(file, header); });
    };
    // The same, then `idx1` taken out: the file is one whose writer stopped before the index.
    const auto idx1Removed = [=](const char* what, const WholeFile& whole, std::size_t header,
                                 const char(&id)[5]) {
        return renamedAnd(what, whole, header, id, removeIdx1, Told::CutShort);
    };
    // A filler inserted before the 91st sound chunk, a byte of whose id then becomes `damaged`.
    const auto fillerBeforeSound = [&](std::size_t fillerBytes, std::uint8_t damaged) {
        return [=, &ffmpeg](Bytes& file) {
            const std::size_t at = SoundHeader(ffmpeg, 90);
            InsertFiller([=](const Bytes&) { return at; }, fillerBytes, {4, ListSizeOf(file, "movi")})(file);
            file[at + 8 + fillerBytes + (damaged == 'x' ? 1 : 0)] = damaged;
        };
    };
    const DamagedCopy copies[] = {
        {"the first frame's id changed", &ffmpeg,
         [&](Bytes& file) { Rename(file, FrameHeader(ffmpeg, 0), "x0dc"); }},
        {"the last frame's id changed", &ffmpeg,
         [&](Bytes& file) { Rename(file, FrameHeader(ffmpeg, 304), "x0dc"); }},
        // A header whose id, now of neither stream, and size were both damaged: the entry's size
        // leads right to the next chunk, so the chunk is what the entry says, and that is told.
        renamedAnd("a frame given the sound's number and a third of its size in a file of two sound streams",
                   two, FrameHeader(two, 30), "01dc",
                   [&](Bytes& file) {
                       Resize(FrameHeader(two, 30), 40'000)(file);
                   }),
        // The same with the id of the sound stream that is not read, and a size 8 bytes short that
        // leads into the frame's last bytes: that id is damage as much, and takes no frame away.
        renamedAnd("a frame given the second sound stream's id and 8 bytes less of its size",
                   two, FrameHeader(two, 30), "02dc",
                   [&](Bytes& file) { Resize(FrameHeader(two, 30), 119'992)(file); }),
        renamedAnd("a frame given the sound's id and 8 bytes less of its size", two, FrameHeader(two, 30),
                   "01wb", [&](Bytes& file) { Resize(FrameHeader(two, 30), 119'992)(file); }),
        // A size one byte short, whose pad byte ends the chunk where the frame does, meets the next
        // chunk as the entry's does; the entry's, which reads every byte, names the frame.
        renamedAnd("a frame's id zeroed and its size one byte less", two, FrameHeader(two, 30),
                   "\0\0\0\0", [&](Bytes& file) { Resize(FrameHeader(two, 30), 119'999)(file); }),
        {"the first sound chunk's id changed", &ffmpeg,
         [&](Bytes& file) { Rename(file, SoundHeader(ffmpeg, 0), "0xwb"); }},
        {"the last sound chunk's id changed", &ffmpeg,
         [&](Bytes& file) { Rename(file, SoundHeader(ffmpeg, lastSound), "0xwb"); }},
        // Its place, between the two sound chunks that entries name and of their size, makes it the
        // sound's: it is taken, and the chunks behind it keep theirs. Where the other sound stream's
        // entry names the chunk, it stays that stream's.
        entryCleared("a sound chunk's id changed and its entry cleared",
                     ffmpeg, SoundHeader(ffmpeg, 90), "0xwb"),
        // At the stream's first or last place, its size and its place beside the chunks around it
        // make it the sound's.
        entryCleared("the first sound chunk's id changed and its entry cleared",
                     ffmpeg, SoundHeader(ffmpeg, 0), "0xwb"),
        entryCleared("the last sound chunk's id changed and its entry cleared",
                     quietEnd, SoundHeader(quietEnd, lastSound), "0xwb"),
        // Without an index the walk finds it by the same signs. A file that ends with its movie list
        // and holds no index is one whose writer stopped before it wrote the index.
        idx1Removed("a sound chunk's id changed, idx1 removed", ffmpeg, SoundHeader(ffmpeg, 90), "0xwb"),
        idx1Removed("the first sound chunk's id changed, idx1 removed",
                    ffmpeg, SoundHeader(ffmpeg, 0), "0xwb"),
        idx1Removed("the last sound chunk's id changed, idx1 removed",
                    quietEnd, SoundHeader(quietEnd, lastSound), "0xwb"),
        // Bytes that are no sound leave the sound behind them in step with the frames, and a chunk
        // of the other sound stream may be that stream's: neither is taken.
        {"a chunk of no stream, of a sound chunk's size, inserted before a sound chunk, idx1 removed",
         &ffmpeg,
         [&](Bytes& file) {
             const Bytes stray = ChunkOf("abcd", Bytes(ffmpeg.audioEnds[90].second));
             InsertChunk([&](const Bytes&) { return SoundHeader(ffmpeg, 90); },
                         [=](const Bytes&) { return stray; }, {ListSizeOf(file, "movi")})(file);
             removeIdx1(file);
         },
         {},
         Told::CutShort},
        // Bytes that are no chunk may hold what looks like a sound chunk's header: no chunk follows
        // it, so it is none, and the walk goes on at the frame behind those bytes.
        {"bytes holding a sound chunk's header of 8 bytes inserted before a frame, idx1 removed",
         &ffmpeg,
         [&](Bytes& file) {
             Bytes garbage(64, 0xB7);
             std::ranges::copy(AsBytes("01wb"), garbage.begin() + 4);
             StoreLe<std::uint32_t>(&garbage[8], 8);
             file.insert(file.begin() + FrameHeader(ffmpeg, 150), garbage.begin(), garbage.end());
             const std::size_t movie = ListSizeOf(file, "movi");
             SetU32(file, movie, U32At(file, movie) + garbage.size());
             removeIdx1(file);
         },
         {},
         Told::CutShort},
        idx1Removed("the other sound stream's chunk's id changed, idx1 removed",
                    two, FindCode(two.bytes, "02wb", SoundHeader(two, 5)), "0xwb"),
        // Where a second sound stream is listed, a sound chunk of a size that the other stream's
        // chunks don't have is still known by its size and its place.
        idx1Removed("a sound chunk given an unlisted stream's number in a file of two sound streams, "
                    "idx1 removed",
                    two, SoundHeader(two, 5), "05wb"),
        // So is one whose id keeps the video stream's number, or its own with a byte of its type
        // that is no letter: a sound chunk's size and place make it the sound's.
        idx1Removed("a sound chunk given the video stream's number, idx1 removed",
                    ffmpeg, SoundHeader(ffmpeg, 90), "00wb"),
        {"a byte of a sound chunk's type made one that no id holds, idx1 removed",
         &ffmpeg,
         [&](Bytes& file) {
             file[SoundHeader(ffmpeg, 90) + 2] = 0xf7;
             removeIdx1(file);
         },
         {},
         Told::CutShort},
        idx1Removed("the first sound chunk's id changed in a file of two sound streams, idx1 removed",
                    two, SoundHeader(two, 0), "0xwb"),
        // A chunk of the other stream before the first sound chunk, of a size that the sound's
        // chunks have, has no sound before it to tell that it is none.
        {"the other sound stream's first chunk's id changed where it comes first and both streams' "
         "chunks are of a size, idx1 removed",
         &toneFirst,
         [&](Bytes& file) {
             const std::size_t tone = FindCode(file, "02wb", FindCode(file, "movi"));
             ASSERT_LT(tone, FindCode(file, "01wb", FindCode(file, "movi")));
             Rename(file, tone, "0xwb");
             removeIdx1(file);
         },
         {},
         Told::CutShort},
        // An entry of random bytes names no whole chunk, though the chunk it named is still read.
        {"the last sound chunk's id changed and random bytes over its entry",
         &ffmpeg,
         [&](Bytes& file) {
             RandomBytes(file, Idx1EntryOf(file, 'w', static_cast<int>(lastSound)), 16);
             Rename(file, SoundHeader(ffmpeg, lastSound), "0xwb");
         },
         {},
         true},
        // A sound entry's size a byte or two more than its chunk's names no chunk, and is told; a sound
        // chunk's header a pad byte short of its entry's ends where the entry's chunk does, and is the
        // entry's. Either way the chunk is the one that meets the next, and its sound is read whole.
        {"a sound entry's size one more than its chunk's",
         &ffmpeg,
         [&](Bytes& file) {
             const std::size_t size = Idx1EntryOf(file, 'w', 90) + 12;
             SetU32(file, size, U32At(file, size) + 1);
         },
         {},
         true},
        {"a sound entry's size two more than its chunk's",
         &ffmpeg,
         [&](Bytes& file) {
             const std::size_t size = Idx1EntryOf(file, 'w', 90) + 12;
             SetU32(file, size, U32At(file, size) + 2);
         },
         {},
         true},
        {"a sound chunk's header a pad byte short of its entry's size", &ffmpeg,
         [&](Bytes& file) {
             const std::size_t size = SoundHeader(ffmpeg, 90) + 4;
             SetU32(file, size, U32At(file, size) - 1);
         }},
        renamedAnd("a sound chunk's id changed, idx1 zeroed", ffmpeg, SoundHeader(ffmpeg, 90), "0xwb",
                   [&](Bytes& file) {
                       const std::size_t index = FindCode(file, "idx1");
                       std::fill(file.begin() + index, file.begin() + index + 8 + U32At(file, index + 4), 0);
                   }),
        entryCleared("a sound chunk's id changed and its entry cleared in a file of two sound streams",
                     two, SoundHeader(two, 5), "0xwb"),
        {"the other sound stream's chunk's id changed beside a sound chunk whose entry is cleared",
         &two,
         [&](Bytes& file) {
             Rename(file, FindCode(file, "02wb", SoundHeader(two, 5)), "0xwb");
             clearSoundEntry(file, SoundHeader(two, 5));
         },
         {},
         true},
        {"a frame's id changed to the sound's", &ffmpeg,
         [&](Bytes& file) { Rename(file, FrameHeader(ffmpeg, 150), "01wb"); }},
        // A sound chunk given the video stream's number is no frame by its size: where zeroed entries
        // elsewhere leave frames without an entry, its own entry still names it, and it stays the
        // sound's, so the sound behind it keeps its place.
        renamedAnd("a sound chunk given the video stream's number, zeroed bytes over later entries",
                   ffmpeg, SoundHeader(ffmpeg, 90), "00sb",
                   [&](Bytes& file) {
                       const std::size_t from = Idx1EntryOf(file, 'd', 200) + 13;
                       std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(from), 80, 0);
                   }),
        renamedAnd("a sound chunk given the video stream's number, a frame entry's size damaged",
                   ffmpeg, SoundHeader(ffmpeg, 90), "00sb",
                   [&](Bytes& file) {
                       SetU32(file, Idx1EntryOf(file, 'd', 200) + 12, 128);
                   }),
        // So is a frame given the sound's id, of a DV frame's size that no sound entry names, though
        // a sound entry is damaged.
        renamedAnd("a frame's id changed to the sound's, a sound entry's size damaged",
                   ffmpeg, FrameHeader(ffmpeg, 150), "01wb",
                   [&](Bytes& file) {
                       SetU32(file, Idx1EntryOf(file, 'w', 200) + 12, 128);
                   }),
        {"a frame's id changed in the second RIFF chunk", &riffs,
         [&](Bytes& file) {
             Rename(file, FrameHeader(riffs, firstInSecondRiff(riffs.frameEnds) + 20), "x0db");
         }},
        {"a sound chunk's id changed in the second RIFF chunk", &riffs,
         [&](Bytes& file) {
             Rename(file, SoundHeader(riffs, firstInSecondRiff(riffsSoundEnds) + 1), "0xwb");
         }},
        // Far entries of a standard index swapped stand as the index gives them, within the second
        // RIFF chunk or across the two, and beside a damaged header or with one of them moved by 8.
        {"far ix00 entries swapped in the second RIFF chunk", &riffs,
         farInIx00(secondFrom + 20, secondFrom + 120), swapped(secondFrom + 20, secondFrom + 120)},
        {"far ix00 entries swapped in the second RIFF chunk, a frame's id changed", &riffs,
         farInIx00(secondFrom + 20, secondFrom + 120, false, secondFrom + 70),
         swapped(secondFrom + 20, secondFrom + 120)},
        {"far ix00 entries swapped in the second RIFF chunk, the first's offset moved by 8", &riffs,
         farInIx00(secondFrom + 20, secondFrom + 120, true), swapped(secondFrom + 20, secondFrom + 120),
         true},
        {"far ix00 entries swapped across the RIFF chunks", &riffs, farInIx00(100, 200), swapped(100, 200)},
        // Offsets count from any base: one whose first offset reads as a frame chunk's id, in an index
        // whose count gives more entries than it holds, still names that frame, and the index stands.
        {"far ix00 entries swapped, the first offset reading as a chunk id, the count too large", &riffs,
         [](Bytes& file) {
             SwapEntries(file, StreamEntries::Standard(file, "ix00"), 10, 20);
             const std::size_t index = FindCode(file, "ix00");
             const std::uint32_t count = U32At(file, index + 12);
             const std::uint32_t first = U32At(file, index + 32);
             const std::uint32_t asId = FourCc("00db");
             StoreLe<std::uint64_t>(&file[index + 20],
                                    LoadLe<std::uint64_t>(&file[index + 20]) + first - asId);
             for (std::uint32_t entry = 0; entry < count; ++entry) {
                 const std::size_t at = index + 32 + 8 * entry;
                 SetU32(file, at, U32At(file, at) - first + asId);
             }
             SetU32(file, index + 12, count + 1000);
         },
         swapped(10, 20), true},
        {"far ix00 entries swapped across the RIFF chunks, a frame's id changed", &riffs,
         farInIx00(100, 200, false, 150), swapped(100, 200)},
        {"far ix00 entries swapped across the RIFF chunks, the first's offset moved by 8", &riffs,
         farInIx00(100, 200, true), swapped(100, 200), true},
        {"far ix00 entries swapped across the RIFF chunks, the second's offset moved by 8", &riffs,
         farInIx00(200, 100, true), swapped(100, 200), true},
        // An id of bytes that no id holds ends the walk of the stream list, but the super index
        // behind the video format is known by what it holds: the standard indexes it names give the
        // frames as they stand, two neighbours swapped or one repeated, and not the movie lists' order.
        {"the super index's id unprintable, neighbours swapped in the second RIFF chunk's index", &riffs,
         [&](Bytes& file) {
             file[FindCode(file, "indx") + 2] = '$';
             const std::size_t first = firstInSecondRiff(riffs.frameEnds) + 12;
             SwapEntries(file, StreamEntries::Standard(file, "ix00"), first, first + 1);
         },
         [&](std::vector<std::size_t>& order) {
             const std::size_t first = firstInSecondRiff(riffs.frameEnds) + 12;
             std::swap(order[first], order[first + 1]);
         },
         true},
        // Its stream list's size ends at it too: the list holds the super index all the same, and
        // the audio stream's list behind it stands.
        {"the super index's id unprintable and its stream list's size ending at it, neighbours swapped in "
         "the second RIFF chunk's index",
         &riffs,
         [&](Bytes& file) {
             const std::size_t index = FindCode(file, "indx");
             file[index + 2] = '$';
             const std::size_t list = FindCode(file, "strl");
             SetU32(file, list - 4, index - list);
             const std::size_t first = firstInSecondRiff(riffs.frameEnds) + 12;
             SwapEntries(file, StreamEntries::Standard(file, "ix00"), first, first + 1);
         },
         [&](std::vector<std::size_t>& order) {
             const std::size_t first = firstInSecondRiff(riffs.frameEnds) + 12;
             std::swap(order[first], order[first + 1]);
         },
         Told::HeadersAndIndex},
        // The video format's size made zero leads the list's walk into the format's bytes, in front
        // of the super index: it is still found in its list by what it holds, and its standard
        // indexes give the frames, not idx1, which names them in the movie list's order.
        {"the super index's id changed and the video format's size zero, neighbours swapped in the "
         "first RIFF chunk's index",
         &riffs,
         [](Bytes& file) {
             file[FindCode(file, "indx") + 3] = 'y';
             SetU32(file, FindCode(file, "strf") + 4, 0);
             SwapEntries(file, StreamEntries::Standard(file, "ix00"), 0, 1);
         },
         [](std::vector<std::size_t>& order) { std::swap(order[0], order[1]); }, Told::HeadersAndIndex},
        {"the super index's id unprintable, an entry of the first RIFF chunk's index copied over the next",
         &riffs,
         [](Bytes& file) {
             file[FindCode(file, "indx") + 2] = '$';
             const StreamEntries frames = StreamEntries::Standard(file, "ix00");
             frames.Name(file, 5, frames.Names(file, 4));
         },
         [](std::vector<std::size_t>& order) { order[5] = 4; }, true},
        {"a frame's id changed to the sound's in a file of two sound streams", &two,
         [&](Bytes& file) { Rename(file, FrameHeader(two, 30), "01wb"); }},
        {"a sound chunk's id changed to a frame's in a file of two sound streams", &two,
         [&](Bytes& file) { Rename(file, SoundHeader(two, 5), "00dc"); }},
        {"a frame's id changed in a file of two sound streams", &two,
         [&](Bytes& file) { Rename(file, FrameHeader(two, 30), "x0dc"); }},
        {"a sound chunk's id changed in a file of two sound streams", &two,
         [&](Bytes& file) { Rename(file, SoundHeader(two, 5), "0xwb"); }},
        // A frame's header whose id is of no stream and whose size is zero still holds the frame that
        // its entry names, whole behind it: that frame stands in its place, and every later one in its.
        {"a frame's id made another stream's and its size zero in a file of two sound streams", &two,
         [&](Bytes& file) {
             Rename(file, FrameHeader(two, 37), "10dc");
             Resize(FrameHeader(two, 37), 0)(file);
         }},
        renamedAnd("a frame's id made another stream's and its size zero, a sound entry moved",
                   ffmpeg, FrameHeader(ffmpeg, 150), "10dc",
                   [&](Bytes& file) {
                       Resize(FrameHeader(ffmpeg, 150), 0)(file);
                       StreamEntries::Idx1(file, 'w').Move(file, 100, 8);
                   }),
        // Bytes inserted before a sound chunk leave the entries behind them stale, naming none by its
        // place and size: the chunk whose id is damaged is still the sound's whose entry names most
        // of it, and neither the filler nor a place inside that chunk is. Behind a longer filler no
        // sound entry names any of it, and the stale entry of its exact size takes it in order.
        {"a filler of 8 bytes before a sound chunk whose id is unprintable, the lists grown",
         &ffmpeg,
         fillerBeforeSound(0, 0xB0),
         {},
         true},
        {"a filler before a sound chunk whose id is changed, the lists grown",
         &ffmpeg,
         fillerBeforeSound(100, 'x'),
         {},
         true},
        {"a filler before a sound chunk whose id is unprintable, the lists grown",
         &ffmpeg,
         fillerBeforeSound(1000, 0xB0),
         {},
         true},
        {"a filler of a sound chunk's size before a sound chunk whose id is changed, the lists grown",
         &ffmpeg,
         fillerBeforeSound(6400, 'x'),
         {},
         true},
        {"a filler of a frame's size before a sound chunk whose id is changed, the lists grown",
         &ffmpeg,
         fillerBeforeSound(120'000, 'x'),
         {},
         true},
        {"a filler of two sound chunks' size before a sound chunk whose id is changed, the lists grown",
         &ffmpeg,
         fillerBeforeSound(12'808, 'x'),
         {},
         true},
        {"the other sound stream's chunk given the id of the sound read", &two,
         [&](Bytes& file) { Rename(file, FindCode(file, "02wb", FrameHeader(two, 30)), "01wb"); }},
        // Its header then is another stream's chunk of another size: the entry's bytes are still the
        // sound, and the damage is told.
        {"a sound chunk's size halved and its id made that of a stream the file does not have",
         &ffmpeg,
         [&](Bytes& file) {
             const std::size_t header = SoundHeader(ffmpeg, 25);
             Resize(header, ffmpeg.audioEnds[25].second / 2)(file);
             Rename(file, header, "41wb");
         },
         {},
         true},
        // Its entry made zero-sized names its place alone: the chunk there, whose id was damaged,
        // is the sound of that place, and every picture keeps its sound.
        renamedAnd("a sound chunk's id made that of a stream the file does not have and its entry zero-sized",
                   ffmpeg, SoundHeader(ffmpeg, 41), "09wb",
                   [&](Bytes& file) {
                       StreamEntries::Idx1(file, 'w').Resize(file, 41, 0);
                   }),
        renamedAnd("a sound chunk's id made the pictures' stream's with sound's letters and its entry "
                   "zero-sized",
                   ffmpeg, SoundHeader(ffmpeg, 41), "00wb",
                   [&](Bytes& file) {
                       StreamEntries::Idx1(file, 'w').Resize(file, 41, 0);
                   }),
    };
    ExpectReads(copies);
}

// An entry whose place and size were damaged into those of an index names no chunk of its stream:
// the index's bytes are neither a frame nor sound, and the chunk that the entry meant stands in the
// movie list.
TEST_F(DamagedCopies, AnEntryThatNamesAnIndexIsNoChunkOfItsStream) {
    const WholeFile ours = Ours("ours");
    const auto naming = [](std::string_view index, std::size_t entry, std::string_view named) {
        return [=](Bytes& file) {
            const std::size_t chunk = FindCode(file, named);
            StreamEntries::Standard(file, index).Name(file, entry, {chunk, U32At(file, chunk + 4)});
        };
    };
    const DamagedCopy copies[] = {
        {"a sound entry naming the sound's index", &ours, naming("ix01", 5, "ix01"), {}, true},
        {"a sound entry naming the frames' index", &ours, naming("ix01", 5, "ix00"), {}, true},
        {"a frame entry naming the sound's index", &ours, naming("ix00", 10, "ix01"), {}, true},
        // The index it names is no chunk that the frames lack: the chunk whose entry the next one's
        // copy took is no further frame.
        {"a frame entry naming the frames' index, another copied over the next", &ours,
         [&](Bytes& file) {
             naming("ix00", 10, "ix00")(file);
             const StreamEntries frames = StreamEntries::Standard(file, "ix00");
             frames.Name(file, 201, frames.Names(file, 200));
         },
         [](std::vector<std::size_t>& order) { order[201] = 200; }, true},
    };
    ExpectReads(copies);
}

// Where no index gives a RIFF chunk's frames, the walk finds them by their headers: a frame whose
// header's size is damaged is still a frame, and the chunks behind it are still found.
TEST_F(DamagedCopies, AFrameWhoseSizeIsDamagedWhereNoIndexGivesItIsFound) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const std::size_t secondRiff = FindCode(riffs.bytes, "AVIX");
    const std::size_t inSecondRiff =
        std::ranges::upper_bound(riffs.frameEnds, secondRiff) - riffs.frameEnds.begin() + 20;
    const std::size_t videoSuperIndex = FindCode(riffs.bytes, "indx");
    const auto loseSecondIndex = [=](Bytes& file) { StoreLe<std::uint32_t>(&file[videoSuperIndex + 12], 1); };
    const auto zeroSecondBase = [=](Bytes& file) {
        const std::size_t index = FindCode(file, "ix00", secondRiff);
        std::fill_n(file.begin() + index + 20, 8, 0);
    };
    const auto then = [](auto first, auto second) {
        return [=](Bytes& file) {
            first(file);
            second(file);
        };
    };
    const DamagedCopy copies[] = {
        {"its index lost, a frame's size halved",
         &riffs,
         then(loseSecondIndex, Resize(FrameHeader(riffs, inSecondRiff), 60'000)),
         {},
         true},
        {"its index lost, a frame's size huge",
         &riffs,
         then(loseSecondIndex, Resize(FrameHeader(riffs, inSecondRiff), 0xFFFF'FFF0)),
         {},
         true},
        {"its index's base zeroed, a frame's size halved",
         &riffs,
         then(zeroSecondBase, Resize(FrameHeader(riffs, inSecondRiff), 60'000)),
         {},
         true},
        // Its pad byte ends it where a frame would end.
        {"its index lost, a frame's size 1 less",
         &riffs,
         then(loseSecondIndex, Resize(FrameHeader(riffs, inSecondRiff), 119'999)),
         {},
         true},
    };
    ExpectReads(copies);

    // A file cut before its index is read by its headers alone, even where the cut leaves nothing
    // whole behind the frame whose size is damaged: the header of the chunk that it cut follows it,
    // or that of the index behind the last frame. A frame that the cut leaves short of its last byte
    // is no whole frame, whatever its size says.
    const WholeFile ours = Ours("ours");
    const WholeFile ffmpeg = Ffmpeg305();
    const auto cutAt = [](std::size_t at) { return [=](Bytes& file) { file.resize(at); }; };
    const std::size_t endOf100th = FrameHeader(ours, 99) + 8 + 120'000;
    const std::size_t firstIx00 = FindCode(riffs.bytes, "ix00");
    const std::size_t lastInFirstRiff =
        std::ranges::upper_bound(riffs.frameEnds, firstIx00) - riffs.frameEnds.begin() - 1;
    // A short chunk that holds a copy of a frame's first bytes, as a writer stopped inside it leaves
    // it, before that frame, whose header is damaged: the copy is no frame, though a frame's size
    // behind its header ends just before the cut, and the frame behind it is.
    const auto copyOfTheStartOf = [&](std::size_t frame) {
        return [&ours, frame](Bytes& file) {
            const std::size_t header = FrameHeader(ours, frame);
            Bytes copy(file.begin() + header, file.begin() + header + 8 + 4'096);
            StoreLe<std::uint32_t>(&copy[4], 4'096);
            file[header] = 0xB0;
            file.insert(file.begin() + header, copy.begin(), copy.end());
        };
    };
    // So is one that leads on to the chunk behind it, though a frame's size behind its header ends at
    // the chunk that the cut left: here the 101st frame's start, before the 101st sound chunk.
    const std::size_t sound = SoundHeader(ffmpeg, 100);
    const std::size_t frameBehindTheCopy = sound + 8 + 120'000;
    const auto copyBeforeTheSound = [&](Bytes& file) {
        const auto bytes = static_cast<std::uint32_t>(frameBehindTheCopy - (ffmpeg.audioEnds[100].first + 8));
        Bytes copy(file.begin() + FrameHeader(ffmpeg, 100),
                   file.begin() + FrameHeader(ffmpeg, 100) + 8 + bytes);
        StoreLe<std::uint32_t>(&copy[4], bytes);
        file.insert(file.begin() + sound, copy.begin(), copy.end());
    };
    const struct {
        const char* what;
        const WholeFile* whole;
        std::function<void(Bytes&)> damage;
        std::size_t kept;
    } cuts[] = {
        {"the first frame's size halved, cut in the 101st frame", &ours,
         then(Resize(FrameHeader(ours, 0), 60'000), cutAt(FrameHeader(ours, 100) + 50)), 100},
        {"the first frame's size zeroed, cut in the second frame", &ours,
         then(Resize(FrameHeader(ours, 0), 0), cutAt(FrameHeader(ours, 1) + 50)), 1},
        {"the first frame's size zeroed, cut in the second frame's header", &ours,
         then(Resize(FrameHeader(ours, 0), 0), cutAt(FrameHeader(ours, 1) + 4)), 1},
        {"the 100th frame's size 1 less, cut at its end", &ours,
         then(Resize(FrameHeader(ours, 99), 119'999), cutAt(endOf100th)), 100},
        {"the 100th frame's size 1 less, cut before its last byte", &ours,
         then(Resize(FrameHeader(ours, 99), 119'999), cutAt(endOf100th - 1)), 99},
        {"the last frame's size halved, cut in idx1's header", &ffmpeg,
         then(Resize(FrameHeader(ffmpeg, 304), 60'000), cutAt(FindCode(ffmpeg.bytes, "idx1") + 4)), 305},
        {"the first RIFF chunk's last frame's size halved, cut in its ix00's header", &riffs,
         then(Resize(FrameHeader(riffs, lastInFirstRiff), 60'000), cutAt(firstIx00 + 4)),
         lastInFirstRiff + 1},
        {"a copy of the 51st frame's start before it, cut in the 101st frame", &ours,
         then(cutAt(FrameHeader(ours, 100) + 50), copyOfTheStartOf(50)), 100},
        {"a copy of the 100th frame's start before it, cut 2 bytes behind a frame's size from the copy",
         &ours, then(copyOfTheStartOf(99), cutAt(endOf100th + 2)), 99},
        {"a copy of the 100th frame's start before it, cut 20 bytes behind a frame's size from the copy",
         &ours, then(copyOfTheStartOf(99), cutAt(endOf100th + 20)), 99},
        {"a copy of the 101st frame's start before its sound, cut in the 102nd frame", &ffmpeg,
         then(copyBeforeTheSound, cutAt(frameBehindTheCopy + 50)), 101},
        // A filler holds nothing that is read, though it holds a DV frame.
        {"the 100th frame's chunk made a filler, cut in the 101st frame", &ours,
         then([&](Bytes& file) { Rename(file, FrameHeader(ours, 99), "JUNK"); },
              cutAt(FrameHeader(ours, 100) + 50)),
         99},
    };
    for (const auto& [what, whole, damage, kept] : cuts) {
        SCOPED_TRACE(what);
        Bytes bytes = whole->bytes;
        damage(bytes);
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_TRUE(std::ranges::equal(FramesOf(engine), std::span(whole->frames).first(kept)));
        EXPECT_TRUE(ui.Showed(kCutShort));
    }

    // Where the frame's first bytes are damaged with its size, a whole header that the cut left
    // behind a frame's size of its bytes still ends the frame; a header of its sound there ends it
    // too, so that a size that leads over that sound takes none of it. A frame that the cut leaves
    // short of its last byte is no whole frame, whatever its size says, and nor is one that lost
    // bytes: a frame's size from it ends inside the frame behind, which is read.
    const auto soundBehind = [](const WholeFile& whole, std::size_t frame) {
        const auto behind =
            std::ranges::find(whole.audioEnds, whole.frameEnds.at(frame),
                              [](const auto& chunk) { return chunk.first - chunk.second - 8; });
        if (behind == whole.audioEnds.end()) throw std::runtime_error("No sound chunk behind the frame");
        return static_cast<std::size_t>(behind - whole.audioEnds.begin());
    };
    const std::size_t ffmpegsSound = soundBehind(ffmpeg, 100);
    const std::size_t oursSound = soundBehind(ours, 119);
    const std::size_t endOf101st = ffmpeg.frameEnds[100];
    const auto overItsSound = [](const WholeFile& whole, std::size_t frame, std::size_t behind) {
        return static_cast<std::uint32_t>(whole.audioEnds[behind].first - FrameHeader(whole, frame) - 8);
    };
    const struct {
        const char* what;
        const WholeFile* whole;
        std::size_t frame;
        std::uint32_t size;
        bool isStartDamaged;
        /// Bytes taken out of the middle of the frame.
        std::size_t lost;
        /// In the whole file: the frames that end before it are those that it keeps whole.
        std::size_t cut;
    } damagedStarts[] = {
        {"the 100th frame's size and start random, cut in the 101st frame", &ours, 99, 0x5C3B'91E7, true, 0,
         endOf100th + 50},
        {"the 100th frame's size and start random, cut behind the 101st frame's header", &ours, 99,
         0x5C3B'91E7, true, 0, endOf100th + 8},
        {"the 100th frame's size and start random, cut before its last byte", &ours, 99, 0x5C3B'91E7, true, 0,
         endOf100th - 1},
        {"the 100th frame's size halved and its start random, cut before its last byte", &ours, 99, 60'000,
         true, 0, endOf100th - 1},
        {"the 100th frame's size random and 1,000 of its bytes gone, cut in the 102nd frame", &ours, 99,
         0x5C3B'91E7, false, 1'000, ours.frameEnds[101] - 50},
        {"the 101st frame's size and start random, cut in its sound", &ffmpeg, 100, 0x5C3B'91E7, true, 0,
         endOf101st + 50},
        {"the 101st frame's size over its sound, cut in the 102nd frame", &ffmpeg, 100,
         overItsSound(ffmpeg, 100, ffmpegsSound), false, 0, ffmpeg.frameEnds[101] - 50},
        {"the 101st frame's size over its sound and its start random, cut at the sound's end", &ffmpeg, 100,
         overItsSound(ffmpeg, 100, ffmpegsSound), true, 0, ffmpeg.audioEnds[ffmpegsSound].first},
        {"the 101st frame's size over its sound and its start random, cut before the sound's end", &ffmpeg,
         100, overItsSound(ffmpeg, 100, ffmpegsSound), true, 0, ffmpeg.audioEnds[ffmpegsSound].first - 1},
        {"the 120th frame's size over its sound, cut in the 122nd frame", &ours, 119,
         overItsSound(ours, 119, oursSound), false, 0, ours.frameEnds[121] - 50},
    };
    for (const auto& [what, whole, frame, size, isStartDamaged, lost, cut] : damagedStarts) {
        SCOPED_TRACE(what);
        CAVIThread wholeEngine;
        ASSERT_TRUE(wholeEngine.Open(m_folder / (whole->name + ".avi")));
        const Samples wholeSound = SoundOf(wholeEngine);
        Bytes bytes = whole->bytes;
        const std::size_t header = FrameHeader(*whole, frame);
        Resize(header, size)(bytes);
        if (isStartDamaged) RandomBytes(bytes, header + 8, 64);
        bytes.resize(cut);
        bytes.erase(bytes.begin() + header + 60'000, bytes.begin() + header + 60'000 + lost);
        WriteBytes(DamagedFile(), bytes);
        const auto kept = std::ranges::upper_bound(whole->frameEnds, cut) - whole->frameEnds.begin();
        Frames expected(whole->frames.begin(), whole->frames.begin() + kept);
        if (expected.size() > frame) {
            if (lost > 0) {
                expected.erase(expected.begin() + frame);
            } else {
                expected[frame].assign(bytes.begin() + header + 8, bytes.begin() + header + 8 + 120'000);
            }
        }
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(engine.GetFrameCount(), std::ssize(expected));
        EXPECT_TRUE(FramesOf(engine) == expected);
        ExpectSoundIsAPrefix(engine, *whole, wholeSound, cut);
        EXPECT_TRUE(ui.Showed(kCutShort));
    }
}

// A header that can't be mended leaves the walk to find the next chunk of a stream, one that a
// header follows. In a file cut while a writer wrote the header of the chunk behind that one, only
// the start of that header follows it: the chunk is taken all the same, and the file is told as cut
// short. Bytes inside a frame that look like a header, of a size that leads to bytes that look like
// the start of another, are no chunk unless the file ends inside those.
TEST_F(DamagedCopies, AChunkPastAHeaderThatCantBeMendedIsFoundBeforeACutHeader) {
    const WholeFile ffmpeg = Ffmpeg305();
    const WholeFile ours = Ours("ours");
    enum class Header { Frame, Sound };
    // Random bytes over the header of frame or sound chunk `damaged`, and a cut `bytes` into the
    // header of frame or sound chunk `cut`; `kept`, the frames that the file still holds whole.
    const struct {
        const char* what;
        const WholeFile* whole;
        Header damagedKind;
        std::size_t damaged;
        Header cutKind;
        std::size_t cut;
        std::vector<std::size_t> kept;
        bool strayHeader = false;
    } rows[] = {
        {"ours, the first frame's header, cut in the third's",
         &ours,
         Header::Frame,
         0,
         Header::Frame,
         2,
         {0, 1}},
        {"ours, the second frame's header, cut in the fourth's",
         &ours,
         Header::Frame,
         1,
         Header::Frame,
         3,
         {0, 1, 2}},
        {"ffmpeg, the second sound chunk's header, cut in the header behind the second frame",
         &ffmpeg,
         Header::Sound,
         1,
         Header::Sound,
         2,
         {0, 1}},
        {"ours, the first frame's header, cut in the third's, a stray header in the first frame",
         &ours,
         Header::Frame,
         0,
         Header::Frame,
         2,
         {0, 1},
         true},
    };
    for (const auto& row : rows) {
        const WholeFile& whole = *row.whole;
        const auto headerOf = [&](Header kind, std::size_t chunk) {
            return kind == Header::Frame ? FrameHeader(whole, chunk) : SoundHeader(whole, chunk);
        };
        // Inside the id and inside the size.
        for (const std::size_t bytesOfTheHeader : {1, 3, 5, 7}) {
            SCOPED_TRACE(std::string(row.what) + ", " + std::to_string(bytesOfTheHeader) + " bytes of it");
            Bytes bytes = whole.bytes;
            RandomBytes(bytes, headerOf(row.damagedKind, row.damaged), 8);
            if (row.strayHeader) {
                // A sound chunk's header in the first frame whose size leads into the second frame,
                // to bytes that start as a stream's id and go on as none.
                const std::size_t stray = FrameHeader(whole, 0) + 1000;
                const std::size_t leadsTo = FrameHeader(whole, 1) + 1000;
                Rename(bytes, stray, "01wb");
                ResizeTo(stray, leadsTo)(bytes);
                std::ranges::copy(std::array<std::uint8_t, 8>{'0', '1', 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE},
                                  bytes.begin() + leadsTo);
            }
            bytes.resize(headerOf(row.cutKind, row.cut) + bytesOfTheHeader);
            WriteBytes(DamagedFile(), bytes);
            Frames kept;
            for (const std::size_t frame : row.kept) {
                const std::size_t end = whole.frameEnds[frame];
                kept.emplace_back(bytes.begin() + end - whole.frames[frame].size(), bytes.begin() + end);
            }
            const RecordingUi ui;
            CAVIThread engine;
            EXPECT_TRUE(engine.Open(DamagedFile()));
            const Frames frames = FramesOf(engine);
            EXPECT_EQ(frames.size(), kept.size());
            EXPECT_TRUE(frames == kept);
            EXPECT_TRUE(ui.Showed(kCutShort));
        }
    }
}

// A standard index whose header is damaged gives none of its RIFF chunk's frames, and the bytes that
// its size claims can't be walked; but the frames between the list's start and the next entry's
// chunk are whole, and were dropped from no index but that one.
TEST_F(DamagedCopies, TheFramesOfAMovieListWhoseIndexCantBeReadAreTaken) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const std::size_t index = FindCode(riffs.bytes, "ix00");
    const DamagedCopy copies[] = {
        {"the first index's kind and size damaged",
         &riffs,
         [=](Bytes& file) {
             StoreLe<std::uint32_t>(&file[index + 4], 0x7FFF'FFF0);
             StoreLe<std::uint16_t>(&file[index + 8], 0x1234);
         },
         {},
         true},
        // The super index's entry then names bytes inside a frame; the list's own index and its copy
        // still name every frame of the list that stands before the copy.
        {"a copy of the second RIFF chunk's index inserted among its frames, the lists grown",
         &riffs,
         [&](Bytes& file) {
             const std::size_t last = FindCode(file, "ix00", index + 4);
             const Bytes copy(file.begin() + last, file.begin() + last + 8 + U32At(file, last + 4));
             file.insert(file.begin() + FrameHeader(riffs, 250), copy.begin(), copy.end());
             const std::size_t riff = FindCode(file, "AVIX") - 4;
             GrowField(riff, copy.size())(file);
             GrowField(ListSizeOf(file, "movi", riff), copy.size())(file);
         },
         {},
         true},
    };
    ExpectReads(copies);
}

// A video format whose size or id is damaged leaves the super index behind it in its stream list:
// the file is still read by its standard indexes, not by the `idx1` that covers only the first RIFF
// chunk. A dropped frame in `idx1` shows which is read.
TEST_F(DamagedCopies, ADamagedVideoFormatLeavesTheSuperIndexToReadBy) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(m_folder / "ours-riffs.avi"));
    const Samples wholeSound = SoundOf(wholeEngine);
    const std::size_t format = FindCode(riffs.bytes, "strf");
    const struct {
        const char* what;
        std::function<void(Bytes& file)> damage;
    } damages[] = {
        {"its size 13", Resize(format, 13)},
        {"its id, one bit out of a letter", [=](Bytes& file) { file[format] ^= 0x80; }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        Bytes bytes = riffs.bytes;
        damage(bytes);
        const StreamEntries entries = StreamEntries::Idx1(bytes, 'd');
        entries.Name(bytes, 7, {entries.Names(bytes, 7).position, 0});
        EXPECT_EQ(OpenAsWhole(riffs, wholeSound, bytes), Telling(Told::Headers, 300, DamagedFile()));
    }
}

// A small chunk that no entry names, a writer's or another program's leftover, can be neither a DV
// frame nor a reference record: it is no frame, and no reason to refuse the file, wherever it lies.
TEST_F(DamagedCopies, ASmallChunkThatNoEntryNamesIsNoFrame) {
    const WholeFile ffmpeg = Ffmpeg305();
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const WholeFile reference =
        Describe("reference", WriteAvi("reference.avi", frames, {.reference = true}), Standard::Ntsc, frames);
    // The chunk goes in at `where`; the movie list that holds the place and its RIFF chunk grow by it.
    const auto insertAt = [](std::function<std::size_t(const Bytes&)> where) {
        return [=](Bytes& file) {
            FieldWriter stray;
            stray.AddChunk("00dc", [&] { stray.Zeros(16); });
            const Bytes chunk = stray.Take();
            const std::size_t at = where(file);
            std::size_t movi = FindCode(file, "movi");
            while (movi + U32At(file, movi - 4) < at) movi = FindCode(file, "movi", movi + 4);
            const std::size_t riff = AsText(file).rfind("RIFF", movi);
            SetU32(file, movi - 4, U32At(file, movi - 4) + chunk.size());
            SetU32(file, riff + 4, U32At(file, riff + 4) + chunk.size());
            file.insert(file.begin() + at, chunk.begin(), chunk.end());
        };
    };
    const std::size_t record = AsText(reference.bytes).rfind("00db", reference.frameEnds[20]);
    const DamagedCopy copies[] = {
        // The entries behind it name their chunks 24 bytes early.
        {"inserted before a frame",
         &ffmpeg,
         insertAt([&](const Bytes&) { return FrameHeader(ffmpeg, 150); }),
         {},
         true},
        {"appended to the last movie list", &riffs, insertAt([](const Bytes& file) { return file.size(); })},
        // Every super index entry now names no standard index, and the last movie list that holds its
        // own is still a finished one: the file was not cut short.
        {"inserted before a frame of the first RIFF chunk",
         &riffs,
         insertAt([&](const Bytes&) { return FrameHeader(riffs, 100); }),
         {},
         true},
        {"inserted before a record", &reference, insertAt([=](const Bytes&) { return record; }), {}, true},
    };
    ExpectReads(copies);
}

// A writer that stopped behind the 200th frame leaves the RIFF and movie list sizes ending there, and
// a program that wrote on without growing them leaves the rest of the frames and idx1 behind them. A
// damaged header among those chunks, of the first frame behind the list or of a sound chunk further
// on, is one of the list's chunks all the same: it ends neither the list nor its stream.
TEST_F(DamagedCopies, ChunksBehindSizesThatAWriterLeftShortStandPastADamagedHeader) {
    const WholeFile ffmpeg = Ffmpeg305();
    const std::size_t stoppedAt = ffmpeg.frameEnds[199];
    const auto stoppedAnd = [=](std::function<void(Bytes & file)> damage) {
        return [=](Bytes& file) {
            SetU32(file, 4, stoppedAt - 8);
            const std::size_t movie = ListSizeOf(file, "movi");
            SetU32(file, movie, stoppedAt - movie - 4);
            damage(file);
        };
    };
    const std::size_t next = FrameHeader(ffmpeg, 200);
    ASSERT_EQ(next, stoppedAt);
    const std::size_t soundBehind = next + 8 + ffmpeg.frames[200].size();
    ASSERT_EQ(AsText(ffmpeg.bytes).substr(soundBehind, 4), "01wb");
    const DamagedCopy copies[] = {
        {"the first frame behind them given another id",
         &ffmpeg,
         stoppedAnd([=](Bytes& file) { file[next + 1] = 'x'; }),
         {},
         Told::Headers},
        {"the first frame behind them given an id of no stream",
         &ffmpeg,
         stoppedAnd([=](Bytes& file) { Rename(file, next, "JJJJ"); }),
         {},
         Told::Headers},
        {"the first frame behind them with its header garbled",
         &ffmpeg,
         stoppedAnd([=](Bytes& file) { Garble(file, next); }),
         {},
         Told::Headers},
        {"the sound chunk behind the first frame behind them 4 GB long",
         &ffmpeg,
         stoppedAnd(Resize(soundBehind, 0xFFFF'FFF0)),
         {},
         Told::Headers},
        {"a sound chunk further on 4 GB long",
         &ffmpeg,
         stoppedAnd(Resize(SoundHeader(ffmpeg, 250), 0xFFFF'FFF0)),
         {},
         Told::Headers},
    };
    ExpectReads(copies);
}

// Bytes put into the movie list may move the records behind them onto the places that the entries
// give counted from the "movi" code; the entries still name the list's first record from the file's
// start, and a record whose header's size was damaged stands where its entry names it.
TEST_F(DamagedCopies, BytesThatMoveRecordsUnderTheOtherBaseKeepTheIndexsOwn) {
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const WholeFile reference =
        Describe("reference", WriteAvi("reference.avi", frames, {.reference = true}), Standard::Ntsc, frames);
    const auto record = [&](std::size_t frame) {
        return AsText(reference.bytes).rfind("00db", reference.frameEnds[frame]);
    };
    const std::size_t code = FindCode(reference.bytes, "movi");
    const std::size_t moved = 13;
    const auto movedUnderTheCode = [&](bool damagingASize) {
        return [=, &record](Bytes& file) {
            // A filler in front of a record moves it to where the first entry, counted from the
            // code, names a record, and each behind it to where the next entry does.
            const std::size_t at = record(moved);
            const std::size_t shift = code + record(0) - at;
            FieldWriter junk;
            junk.AddChunk("JUNK", [&] { junk.Zeros(shift - 8); });
            const Bytes chunk = junk.Take();
            SetU32(file, code - 4, U32At(file, code - 4) + chunk.size());
            SetU32(file, 4, U32At(file, 4) + chunk.size());
            file.insert(file.begin() + at, chunk.begin(), chunk.end());
            if (damagingASize) Resize(record(9), 0xFFFF'FFF0)(file);
        };
    };
    const DamagedCopy copies[] = {
        {"moved", &reference, movedUnderTheCode(false), {}, true},
        {"moved, and a record's size huge", &reference, movedUnderTheCode(true), {}, true},
    };
    ExpectReads(copies);
}

// Past damage longer than the walk searches for a stream's chunk, it goes on at the first place that
// an entry names: the chunks behind it, which a short index no longer names, are still found.
TEST_F(DamagedCopies, TheWalkGoesOnAtANamedChunkPastLongDamage) {
    const WholeFile ffmpeg = Ffmpeg305();
    // A frame's header garbled, and the ids of more than a megabyte of chunks behind it changed.
    const auto damagedOver = [&](std::size_t frames) {
        return [=, &ffmpeg](Bytes& file) {
            std::fill_n(file.begin() + FrameHeader(ffmpeg, 100), kChunkHeaderBytes, 0xEE);
            for (std::size_t frame = 100; frame < 100 + frames; ++frame) {
                if (frame > 100) Rename(file, FrameHeader(ffmpeg, frame), "x0dc");
                Rename(file, SoundHeader(ffmpeg, frame), "x1wb");
            }
            const std::size_t idx1 = FindCode(file, "idx1");
            SetU32(file, idx1 + 4, U32At(file, idx1 + 4) / 2);
        };
    };
    ASSERT_GT(FrameHeader(ffmpeg, 110) - FrameHeader(ffmpeg, 100), 1u << 20);
    const DamagedCopy copies[] = {
        {"over a frame", &ffmpeg, damagedOver(1), {}, true},
        {"over ten frames", &ffmpeg, damagedOver(10), {}, true},
    };
    ExpectReads(copies);
}

// Behind the last movie list that the index gives frames in, the movie data has ended, as behind
// `idx1`: a whole frame chunk there, inside the last RIFF chunk or past it, adds no frame.
TEST_F(DamagedCopies, AFrameChunkBehindTheLastIndexedMovieListIsNoFrame) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const auto appendLastFrame = [&](bool growingTheRiff) {
        return [=, &riffs](Bytes& file) {
            const std::size_t header = FrameHeader(riffs, 299);
            const Bytes chunk(file.begin() + header, file.begin() + riffs.frameEnds[299]);
            const std::size_t riff = AsText(file).rfind("AVIX") - 8;
            file.insert(file.end(), chunk.begin(), chunk.end());
            if (growingTheRiff) SetU32(file, riff + 4, file.size() - riff - 8);
        };
    };
    const DamagedCopy copies[] = {
        {"behind the RIFF chunks", &riffs, appendLastFrame(false), {}, Told::Headers},
        {"inside the last RIFF chunk", &riffs, appendLastFrame(true)},
    };
    ExpectReads(copies);
}

// A file whose single RIFF chunk claims room behind its movie list was closed with its index there,
// though damage took that index's header and entries: it was not cut short, whatever follows.
TEST_F(DamagedCopies, AnIdx1WhoseHeaderDamageTookStillClosesTheFile) {
    UseStandard(Standard::Pal);
    const fs::path file =
        MakeClip(m_folder / "pal.avi", {.standard = Standard::Pal, .frames = 36, .sound = kStereoSound});
    const WholeFile pal = Describe("pal", file, Standard::Pal, FramesByFfmpeg(file, Standard::Pal));
    // Zeros from the index's header on, all but the last `bytesLeft` of it.
    const auto zeroed = [](std::size_t bytesLeft) {
        return [=](Bytes& bytes) {
            const std::size_t index = FindCode(bytes, "idx1");
            const std::size_t end = index + 8 + U32At(bytes, index + 4);
            std::fill(bytes.begin() + index, bytes.begin() + end - bytesLeft, 0);
        };
    };
    // Then a copy of the first sound chunk appended, with the RIFF chunk grown to hold it or not.
    const std::size_t sound = FrameHeader(pal, 0) + 8 + pal.frames[0].size();
    ASSERT_EQ(AsText(pal.bytes).substr(sound, 4), "01wb");
    const auto soundAppended = [&](std::size_t bytesLeft, bool growingTheRiff) {
        return [=](Bytes& bytes) {
            const Bytes chunk(bytes.begin() + sound, bytes.begin() + sound + 8 + U32At(bytes, sound + 4));
            zeroed(bytesLeft)(bytes);
            bytes.insert(bytes.end(), chunk.begin(), chunk.end());
            if (growingTheRiff) SetU32(bytes, 4, bytes.size() - 8);
        };
    };
    // 160 bytes are the last ten entries; 3 more, what zeros left of the size of the entry before.
    // The RIFF chunk's size holds an appended chunk, the movie list's does not: the headers are
    // damaged too.
    const Told both = Told::HeadersAndIndex;
    const DamagedCopy copies[] = {
        {"all zeroed", &pal, zeroed(0), {}, true},
        {"ten entries left", &pal, zeroed(160), {}, true},
        {"all zeroed, a sound chunk appended", &pal, soundAppended(0, true), {}, both},
        {"ten entries left, a sound chunk appended", &pal, soundAppended(160, true), {}, both},
        {"ten entries and 3 bytes left, a sound chunk appended", &pal, soundAppended(163, true), {}, both},
        {"all zeroed, a sound chunk appended behind the RIFF chunk", &pal, soundAppended(0, false), {}, both},
    };
    ExpectReads(copies);
}

// Where a damaged chunk header keeps the walk from reading the list whole, an entry that names bytes
// far past the end names nothing, and is told; the frame that it meant is the DV frame behind that
// header, between the frames of the entries beside it.
TEST_F(DamagedCopies, AnEntryPastTheEndBesideADamagedChunkHeaderIsTold) {
    const WholeFile ffmpeg = Ffmpeg305();
    Bytes bytes = ffmpeg.bytes;
    const StreamEntries entries = StreamEntries::Idx1(bytes, 'd');
    entries.Move(bytes, 100, 0x7000'0000);
    // Of a header with no id, the walk can't tell a chunk whose size was damaged.
    Resize(FrameHeader(ffmpeg, 100), 0)(bytes);
    StoreLe<std::uint32_t>(&bytes[FrameHeader(ffmpeg, 100)], 0);
    // The damage leaves every frame's own bytes whole.
    ExpectReadsAsTheBytesStand(ffmpeg, bytes, 305);
}

// Zeros from inside a frame's idx1 entry's size over the entries behind it, and over the frame's
// chunk header, leave an entry that names the frame's place with a size that no chunk has, and
// bytes that the walk can't read where a frame's chunk fits exactly between the chunks it found:
// that is the entry's frame, read in its place. Where zeros took the start of its bytes too, it
// still holds its place, so that every picture behind it keeps its sound.
TEST_F(DamagedCopies, AFrameWhoseEntrysSizeAndChunkHeaderAreBothLostKeepsItsPlace) {
    const WholeFile ffmpeg = Ffmpeg305();
    const WholeFile ours = Ours("ours-riffs", 20'000'000);
    // Zeros from byte `from` of the frame's entry, counted from its size, up to byte `to` of the
    // entries behind it, and over the frame's first `frameBytes` bytes, its header among them.
    const auto zeros = [&](int frame, std::size_t from, std::size_t to, std::size_t frameBytes) {
        return [=, &ffmpeg](Bytes& file) {
            const std::size_t size = Idx1EntryOf(file, 'd', frame) + 12;
            std::fill(file.begin() + size + from, file.begin() + size + to, 0);
            std::fill_n(file.begin() + FrameHeader(ffmpeg, frame), frameBytes, 0);
        };
    };
    // The same in a standard index: the frame's entry keeps its size's low byte, and the `zeroed`
    // entries behind it lose their places and sizes.
    const auto zerosInIx00 = [&](std::size_t frame, std::size_t zeroed) {
        return [=, &ours](Bytes& file) {
            const StreamEntries entries = StreamEntries::Standard(file, "ix00");
            entries.Resize(file, frame, entries.Names(file, frame).size & 0xFF);
            for (std::size_t entry = frame + 1; entry <= frame + zeroed && entry < entries.Count(); ++entry)
                entries.Clear(file, entry);
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(FrameHeader(ours, frame)), 8, 0);
        };
    };
    const DamagedCopy copies[] = {
        {"the size's high bytes", &ffmpeg, zeros(100, 1, 4, 8), {}, true},
        {"the size's low byte", &ffmpeg, zeros(100, 0, 1, 8), {}, true},
        {"the size's high bytes, and the entries behind it up to frame 102's",
         &ffmpeg,
         zeros(100, 1, 52, 8),
         {},
         true},
        {"the size's high bytes, and all entries behind", &ffmpeg, zeros(100, 2, 3200, 8), {}, true},
        {"the first frame's", &ffmpeg, zeros(0, 1, 52, 8), {}, true},
        {"the last frame's", &ffmpeg, zeros(304, 1, 4, 8), {}, true},
        // A standard index's zeroed entries stay the stream's, zero-sized: they stand for the chunks
        // behind the frame, not for repeats of it.
        {"ix00: the size's high bytes, and the entries of frames 101 to 103",
         &ours,
         zerosInIx00(100, 3),
         {},
         true},
        {"ix00: the size's high bytes, and every entry behind", &ours, zerosInIx00(100, 1000), {}, true},
        {"ix00: in the second RIFF chunk", &ours, zerosInIx00(250, 3), {}, true},
    };
    ExpectReads(copies);

    // With its first bytes lost too, the frame is no whole frame, and is read as its bytes stand.
    Bytes bytes = ffmpeg.bytes;
    zeros(100, 1, 52, 100)(bytes);
    ExpectReadsAsTheBytesStand(ffmpeg, bytes, 304);
}

// Where no chunk of the sound is left in the movie list and its entries name none, every frame is
// read with its own sound, and the damage is told.
TEST_F(CutShort, SoundEntriesWithNoSoundChunkLeftCostNoFrame) {
    const WholeFile whole = OurFile("ours-avi1", Standard::Ntsc, true, {});
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(m_folder / "ours-avi1.avi"));
    Bytes bytes = whole.bytes;
    const StreamEntries sound = StreamEntries::Idx1(bytes, 'w');
    ASSERT_GT(sound.Count(), 0u);
    for (std::size_t entry = 0; entry < sound.Count(); ++entry) {
        const Named chunk = sound.Names(bytes, entry);
        Rename(bytes, chunk.position, "JUNK");
        sound.Name(bytes, entry, {chunk.position + 2, chunk.size});
    }
    WriteBytes(DamagedFile(), bytes);

    const RecordingUi ui;
    CAVIThread engine;
    ASSERT_TRUE(engine.Open(DamagedFile()));
    EXPECT_EQ(ui.Messages(), Telling(Told::Index, whole.frames.size(), DamagedFile()));
    EXPECT_TRUE(FramesOf(engine) == whole.frames);
    EXPECT_TRUE(SoundOf(engine) == SoundOf(wholeEngine));
}

// A file that ends inside `idx1` has lost the entries behind the end, and the chunks behind the last
// that the index gives are taken as theirs; the entries that it still holds whole stand, a damaged
// one among them taking a chunk that no entry names. So the chunks taken behind it are no more than
// the frames' entries that the end can have taken: none where the entry it ends in holds a sound's
// or a garbled id.
TEST_F(DamagedCopies, AnIndexThatEndsInItsLastEntryTakesNoFrameBehindItsEntriesTwice) {
    const WholeFile ffmpeg = Ffmpeg305();
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    const WholeFile reference =
        Describe("reference", WriteAvi("reference.avi", frames, {.reference = true}), Standard::Ntsc, frames);
    // From the last frame entry's place to the index's end, then the file ends a byte short of it.
    const auto overTheEnd = [](void (*damage)(Bytes&, std::size_t, std::size_t), std::size_t copied = 0) {
        return [=](Bytes& file) {
            const StreamEntries entries = StreamEntries::Idx1(file, 'd');
            if (copied != 0) entries.Name(file, copied + 1, entries.Names(file, copied));
            const std::size_t index = FindCode(file, "idx1");
            const std::size_t end = index + 8 + U32At(file, index + 4);
            const std::size_t from = AsText(file).rfind("00d", end) + 8;
            damage(file, from, end - from);
            file.resize(end - 1);
        };
    };
    const auto zeros = [](Bytes& file, std::size_t at, std::size_t count) {
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(at), count, 0);
    };
    const DamagedCopy copies[] = {
        {"the last frame entry's place zeroed on to the end",
         &reference,
         overTheEnd(zeros),
         {},
         Told::CutShort},
        {"the last frame entry's place zeroed on to the end", &ffmpeg, overTheEnd(zeros), {}, Told::CutShort},
        // The entry that the end takes held the sound's id, which random bytes replaced.
        {"an entry copied over the next, the last frame entry's place garbled on to the end", &reference,
         overTheEnd(RandomBytes, 37),
         [](std::vector<std::size_t>& order) {
             order[38] = 37;
             order[39] = 38;
         },
         Told::CutShort},
    };
    ExpectReads(copies);
}

// Zeros over the movie list's header, the first second's records and its sound chunk's header leave
// the entries of that second naming nothing, and a code that shifts each entry a second on names
// nearly as many records as the file's own places do: each later frame still reads as its own.
TEST_F(CutShort, ZeroedFirstRecordsOfAReferenceFileKeepTheLaterFramesInPlace) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 300, .sound = kStereoSound});
    constexpr std::size_t kZeroedRecords = 30;
    for (const bool isCapture : {true, false}) {
        SCOPED_TRACE(isCapture ? "a capture" : "a save");
        const WholeFile whole = Describe(
            "reference", WriteAvi("reference.avi", frames, {.reference = true, .isCapture = isCapture}),
            Standard::Ntsc, frames);
        Bytes bytes = whole.bytes;
        const std::size_t from = FindCode(bytes, "movi") - 5;
        const std::size_t sound = FindCode(bytes, "01wb", whole.frameEnds[kZeroedRecords - 1]);
        ASSERT_LT(sound, whole.frameEnds[kZeroedRecords]);
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                  bytes.begin() + static_cast<std::ptrdiff_t>(sound + kChunkHeaderBytes), 0);
        WriteBytes(DamagedFile(), bytes);

        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(frames));
        Bytes frame(FrameBytes(Standard::Ntsc));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const bool isWhole = i >= kZeroedRecords;
            ASSERT_EQ(engine.ReadFrameDirect(static_cast<int>(i), frame), isWhole) << i;
            if (isWhole) {
                ASSERT_TRUE(frame == frames[i]) << i;
            }
        }
        // The words count the frames that the file holds whole.
        EXPECT_EQ(ui.Messages(),
                  Telling(Told::HeadersAndIndex, frames.size() - kZeroedRecords, DamagedFile()));
    }
}

// A standard index gives the frames in its own order, and so it does where the size of the super
// index that names it is damaged: the super index holds the entries that its count gives.
TEST_F(DamagedCopies, ASuperIndexWhoseSizeIsDamagedStillGivesItsStandardIndexes) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const auto swapped = [](Bytes& file) { SwapEntries(file, StreamEntries::Standard(file, "ix00"), 1, 9); };
    const auto superIndexSized = [](int stream, std::uint32_t size) {
        return [=](Bytes& file) {
            std::size_t index = FindCode(file, "indx");
            if (stream == 1) index = FindCode(file, "indx", index + 4);
            SetU32(file, index + 4, size);
        };
    };
    const auto reordered = [](std::vector<std::size_t>& order) { std::swap(order[1], order[9]); };
    const DamagedCopy copies[] = {
        {"two entries swapped", &riffs, swapped, reordered},
        {"two entries swapped, the super index's size zeroed", &riffs,
         [&](Bytes& file) {
             swapped(file);
             superIndexSized(0, 0)(file);
         },
         reordered, Told::Headers},
        {"two entries swapped, the super index's size short of its second entry", &riffs,
         [&](Bytes& file) {
             swapped(file);
             superIndexSized(0, 40)(file);
         },
         reordered, Told::Headers},
        {"the sound's super index's size zeroed", &riffs, superIndexSized(1, 0), {}, Told::Headers},
    };
    ExpectReads(copies);
}

// A video super index whose entries zeros took names no standard index: the file reads as a reader
// that knows no super index reads it, by idx1, whose entries stand in their own order, and the RIFF
// chunks behind it give their frames as their movie lists hold them; unless idx1 lost a frame that
// the standard indexes in the movie lists name. Zeros that took its count and chunk id as well leave
// no sign that only the count was damaged.
TEST_F(DamagedCopies, ASuperIndexThatNamesNoPlaceLeavesTheFirstRiffChunkToIdx1WhereItLostNoFrame) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const auto withZerosFrom = [](std::size_t from, std::function<void(Bytes&)> idx1Damage) {
        return [=](Bytes& file) {
            idx1Damage(file);
            const std::size_t index = FindCode(file, "indx");
            std::fill(file.begin() + index + from, file.begin() + index + 32 + 16 * U32At(file, index + 12),
                      0);
        };
    };
    const auto swapped = [](Bytes& file) { SwapEntries(file, StreamEntries::Idx1(file, 'd'), 1, 2); };
    // idx1 then names the 7th frame twice and the 8th not at all.
    const auto copiedOverTheNext = [](Bytes& file) {
        const StreamEntries entries = StreamEntries::Idx1(file, 'd');
        entries.Name(file, 7, entries.Names(file, 6));
    };
    // A zero-sized entry is a dropped frame as idx1 stands, which names no chunk at the place it
    // gives; the standard index names the 8th frame's whole chunk there.
    const auto madeZeroSized = [](Bytes& file) { StreamEntries::Idx1(file, 'd').Resize(file, 7, 0); };
    const auto reordered = [](std::vector<std::size_t>& order) { std::swap(order[1], order[2]); };
    const DamagedCopy copies[] = {
        {"neighbours swapped in idx1, the video super index's entries zeroed", &riffs,
         withZerosFrom(32, swapped), reordered, true},
        {"neighbours swapped in idx1, zeros over the video super index from its chunk id on", &riffs,
         withZerosFrom(17, swapped), reordered, true},
        // A frame that idx1 lost is one that the movie list's own standard index still names: that
        // index, and those of the RIFF chunks behind it, give the frames.
        {"an entry copied over the next in idx1, the video super index's entries zeroed",
         &riffs,
         withZerosFrom(32, copiedOverTheNext),
         {},
         true},
        {"an entry copied over the next in idx1, zeros over the video super index from its chunk id on",
         &riffs,
         withZerosFrom(17, copiedOverTheNext),
         {},
         true},
        {"an entry made zero-sized in idx1, the video super index's entries zeroed",
         &riffs,
         withZerosFrom(32, madeZeroSized),
         {},
         true},
        {"neighbours swapped in idx1, zeros over the video super index from its count on", &riffs,
         withZerosFrom(12, swapped), reordered, true},
        {"an entry copied over the next in idx1, zeros over the video super index from its count on",
         &riffs,
         withZerosFrom(12, copiedOverTheNext),
         {},
         true},
    };
    ExpectReads(copies);
}

// A video super index that counts no entry is damaged, and names no standard index: the movie lists
// still give every RIFF chunk's frames, as their standard indexes do, and idx1, which indexes the
// first RIFF chunk alone, costs none of them, whatever its entries say.
TEST_F(DamagedCopies, ASuperIndexThatCountsNoEntryLeavesTheStandardIndexesTheirFrames) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const auto countedNone = [](std::function<void(Bytes&)> idx1Damage) {
        return [=](Bytes& file) {
            StoreLe<std::uint32_t>(&file[FindCode(file, "indx") + 12], 0);
            if (idx1Damage) idx1Damage(file);
        };
    };
    const auto firstDropped = [](Bytes& file) { StreamEntries::Idx1(file, 'd').Resize(file, 0, 0); };
    const DamagedCopy copies[] = {
        {"the video super index's count made 0", &riffs, countedNone({}), {}, true},
        {"the video super index's count made 0, idx1's first frame entry zero-sized",
         &riffs,
         countedNone(firstDropped),
         {},
         true},
    };
    ExpectReads(copies);
}

// Random bytes over a standard index's header, its chunk id among them, leave the entries that name
// whole chunks of the stream: each gives the chunk it names in its place, two swapped as they stand,
// wherever the writer put its indexes.
TEST_F(DamagedCopies, AStandardIndexWhoseHeaderIsGarbledGivesEachChunkInItsPlace) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    // The capture with its frame indexes split in parts, laid out by `place`.
    const auto laidOut = [&](const std::string& name, std::function<void(Bytes&)> place) {
        Bytes bytes = riffs.bytes;
        SplitStandardIndex(bytes, FindCode(bytes, "ix00", FindCode(bytes, "ix00") + 4), 3);
        SplitStandardIndex(bytes, FindCode(bytes, "ix00"), 2);
        place(bytes);
        WriteBytes(m_folder / (name + ".avi"), bytes);
        return Describe(name, m_folder / (name + ".avi"), Standard::Ntsc, riffs.frames);
    };
    const WholeFile atTheEnd = laidOut("parts-at-the-end", [](Bytes&) {});
    const WholeFile behind = laidOut("parts-behind", PutEachIndexBehindItsRun);
    const WholeFile before = laidOut("parts-before", PutEachIndexBeforeItsRun);
    // Where the `nth` frame index in the file lies, and the number of its first entry among all.
    const auto nthIndex = [](const Bytes& file, int nth) {
        std::size_t index = FindCode(file, "ix00");
        std::size_t first = 0;
        for (int i = 0; i < nth; ++i) {
            first += U32At(file, index + 12);
            index = FindCode(file, "ix00", index + 4);
        }
        return std::pair(index, first);
    };
    // The entries `a` and `b` of the `nth` frame index swapped, counted from its first, then random
    // bytes over its header from byte `from` up to `to`, short of its base.
    const auto garbledAfterSwap = [=](int nth, std::size_t a, std::size_t b, std::size_t from,
                                      std::size_t to) {
        return [=](Bytes& file) {
            const auto [index, first] = nthIndex(file, nth);
            SwapEntries(file, StreamEntries::Standard(file, "ix00"), first + a, first + b);
            std::mt19937 random(static_cast<std::uint32_t>(nth * 100 + from));
            for (std::size_t at = index + from; at < index + to; ++at)
                file[at] = static_cast<std::uint8_t>(random());
        };
    };
    const auto swappedIn = [=](const WholeFile& whole, int nth, std::size_t a, std::size_t b) {
        const std::size_t first = nthIndex(whole.bytes, nth).second;
        return [=](std::vector<std::size_t>& order) { std::swap(order[first + a], order[first + b]); };
    };
    std::vector<DamagedCopy> copies;
    for (const WholeFile* whole : {&riffs, &atTheEnd, &behind, &before}) {
        // The first RIFF chunk's first index, all but its id's first byte and its chunk id's last.
        copies.push_back({"neighbours swapped, random bytes over the first frame index's header", whole,
                          garbledAfterSwap(0, 4, 5, 1, 19), swappedIn(*whole, 0, 4, 5), true});
        // The second RIFF chunk's first index, its whole header up to its base.
        const int second = whole == &riffs ? 1 : 2;
        copies.push_back(
            {"far entries swapped, random bytes over the second RIFF chunk's first frame index's "
             "id, size, kind, count and chunk id",
             whole, garbledAfterSwap(second, 3, 30, 0, 20), swappedIn(*whole, second, 3, 30), true});
    }
    // The random bytes may leave the sound's chunk id in the header: the entries, which name whole
    // frames, still tell a frame index.
    copies.push_back(
        {"neighbours swapped, random bytes over the first frame index's header, its chunk id "
         "the sound's",
         &riffs,
         [=](Bytes& file) {
             const std::size_t index = nthIndex(file, 0).first;
             garbledAfterSwap(0, 4, 5, 1, 16)(file);
             Rename(file, index + 16, "01wb");
         },
         swappedIn(riffs, 0, 4, 5), true});
    ExpectReads(copies);
}

// The pictures taken back for a run of zeroed entries lie between the pictures around them in the
// file, which is their order in time: a sound that lost a chunk, here one whose id was changed to
// that of a stream the headers don't list, moves none of them. That chunk is still the sound's: it
// stands in the sound's place in the run, of the sound's size, and no other stream has chunks of
// that size. A chunk of the other sound stream damaged the same way stays out of the sound, and so
// does one of a size that both streams' chunks have: it may be either stream's.
TEST_F(DamagedCopies, PicturesTakenBackForZeroedEntriesKeepTheFilesOrder) {
    const WholeFile ffmpeg = Ffmpeg305();
    const fs::path twoSounds = MakeTwoSoundAvi(m_folder / "two-sounds.avi", 60);
    const WholeFile two = Describe("two-sounds", twoSounds, Standard::Ntsc, FramesByFfmpeg(twoSounds));
    // The tone in chunks of 1,600 samples, as most of the frames' own sound chunks hold.
    const fs::path alike = MakeTwoSoundAvi(m_folder / "alike.avi", 60, 1600);
    const WholeFile sameSizes = Describe("alike", alike, Standard::Ntsc, FramesByFfmpeg(alike));
    // The entries of the frames `first` to `last` zeroed, with those between them; the last frame's
    // entry keeps its place and size, but no id. Then the first chunk of `id` behind the frame
    // `renamed` gets the id `as`.
    const auto zeroedRenaming = [&](const WholeFile& whole, int first, int last, std::size_t renamed,
                                    const char* id, const char(&as)[5]) {
        return [=, &whole](Bytes& file) {
            std::fill(file.begin() + Idx1EntryOf(file, 'd', first),
                      file.begin() + Idx1EntryOf(file, 'd', last) + 8, 0);
            const std::size_t header = FindCode(file, id, FrameHeader(whole, renamed));
            ASSERT_LT(header, FrameHeader(whole, last));
            Rename(file, header, as);
        };
    };
    // Another program's chunk of `bytes`, of an id no stream has, inserted before the sound chunk
    // `before`, the index's offsets moved to keep naming the chunks behind it.
    const auto strayBefore = [&](std::size_t before, std::uint32_t bytes) {
        return [=, &ffmpeg](Bytes& file) {
            const Bytes stray = ChunkOf("abcd", Bytes(bytes, 0x11));
            const std::size_t place = SoundHeader(ffmpeg, before);
            const std::size_t movi = FindCode(file, "movi");
            const std::size_t index = FindCode(file, "idx1");
            for (std::size_t entry = index + 8; entry + 16 <= index + 8 + U32At(file, index + 4);
                 entry += 16) {
                const std::uint32_t offset = U32At(file, entry + 8);
                if (U32At(file, entry + 12) != 0 && movi + offset >= place)
                    SetU32(file, entry + 8, offset + stray.size());
            }
            InsertChunk([=](const Bytes&) { return place; }, [=](const Bytes&) { return stray; },
                        {ListSizeOf(file, "movi"), 4})(file);
        };
    };
    const auto zeroedWithStray = [&](std::size_t before, std::uint32_t bytes) {
        return [=](Bytes& file) {
            std::fill(file.begin() + Idx1EntryOf(file, 'd', 101),
                      file.begin() + Idx1EntryOf(file, 'd', 105) + 8, 0);
            strayBefore(before, bytes)(file);
        };
    };
    const DamagedCopy copies[] = {
        // Where every entry is whole, no chunk that none names is taken, whatever its size.
        {"a stray chunk of a sound chunk's size inserted, every entry whole", &ffmpeg,
         strayBefore(102, 6408)},
        // In the run, a chunk of neither stream is the sound's only by a size that the sound's
        // entries name.
        {"a stray chunk of a size no sound entry names inserted in the run",
         &ffmpeg,
         zeroedWithStray(103, 6000),
         {},
         true},
        // Nor where the run holds more such chunks than it has zeroed entries: one of them was put in.
        {"a stray chunk of a sound chunk's size inserted in the run",
         &ffmpeg,
         zeroedWithStray(103, 6408),
         {},
         true},
        {"a sound chunk in the run given an unlisted stream's number",
         &ffmpeg,
         zeroedRenaming(ffmpeg, 101, 105, 102, "01wb", "05wb"),
         {},
         true},
        {"a sound chunk in the run given the video's number",
         &ffmpeg,
         zeroedRenaming(ffmpeg, 101, 105, 102, "01wb", "00wb"),
         {},
         true},
        {"a sound chunk in the run given another kind",
         &ffmpeg,
         zeroedRenaming(ffmpeg, 101, 105, 102, "01wb", "01xb"),
         {},
         true},
        {"a sound chunk in the run given an unlisted stream's number",
         &two,
         zeroedRenaming(two, 20, 25, 21, "01wb", "05wb"),
         {},
         true},
        {"a chunk of the other sound stream in the run given an unlisted stream's number",
         &two,
         zeroedRenaming(two, 20, 25, 21, "02wb", "05wb"),
         {},
         true},
        {"a chunk of the other sound stream in the run given an unlisted stream's number",
         &sameSizes,
         zeroedRenaming(sameSizes, 20, 25, 21, "02wb", "05wb"),
         {},
         true},
    };
    ExpectReads(copies);
}

// Bytes lost from inside the last frame pull the chunks behind it, and the index, into the bytes
// that its entry gives, which now run past the file's end: that frame is lost with them. Its entry
// takes none of the chunks that the walk found, so a run of zeroed entries before it keeps every
// frame of its hole, and no picture behind the run moves off its sound. Where random bytes took
// every entry from a frame up to the last frame's, the hole's chunks are the frames in front of
// the last: none of them moves behind it. Where the loss is inside the frame before the last, whose
// header's size was halved first, the walk reads a short chunk there that is no frame, and the next
// frame starts inside the bytes that the entry gives: that frame is kept in its place, cut inside,
// and takes none of the chunks that the walk found either.
TEST_F(DamagedCopies, AFrameCutInsideLeavesAZeroedRunAllItsFrames) {
    const WholeFile ffmpeg = Ffmpeg305();
    const fs::path twoSounds = MakeTwoSoundAvi(m_folder / "two-sounds.avi", 60);
    const WholeFile two = Describe("two-sounds", twoSounds, Standard::Ntsc, FramesByFfmpeg(twoSounds));
    const struct {
        const WholeFile* whole;
        int damagedFrom;
        /// Random bytes over the entries from `damagedFrom` up to the last frame's; else zeros over five.
        bool upToTheLast;
        /// The frame that loses bytes, with its header's size halved, before the last; else the last.
        bool isBeforeTheLast = false;
    } rows[] = {{&two, 40, false}, {&ffmpeg, 290, false}, {&two, 23, true}, {&two, 7, false, true}};
    for (const auto& [whole, damagedFrom, upToTheLast, isBeforeTheLast] : rows) {
        SCOPED_TRACE(std::string(whole->name) + (upToTheLast ? ", random bytes up to the last" : "") +
                     (isBeforeTheLast ? ", the frame before the last cut" : ""));
        Bytes bytes = whole->bytes;
        const int lastFrame = static_cast<int>(whole->frames.size()) - 1;
        const std::size_t from = Idx1EntryOf(bytes, 'd', damagedFrom);
        if (upToTheLast) {
            RandomBytes(bytes, from, Idx1EntryOf(bytes, 'd', lastFrame) - 16 - from);
        } else {
            // The entries of five frames zeroed, with those between them, as zeroed bytes leave them.
            std::fill(bytes.begin() + from, bytes.begin() + Idx1EntryOf(bytes, 'd', damagedFrom + 5), 0);
        }
        // 16 KB lost from the middle of the frame, the RIFF and movie list sizes made to fit.
        constexpr std::size_t kLost = 16'384;
        const std::size_t cutFrame = whole->frames.size() - (isBeforeTheLast ? 2 : 1);
        const std::size_t cut = FrameHeader(*whole, cutFrame);
        if (isBeforeTheLast) SetU32(bytes, cut + 4, U32At(bytes, cut + 4) / 2);
        bytes.erase(bytes.begin() + cut + 40'000, bytes.begin() + cut + 40'000 + kLost);
        SetU32(bytes, 4, U32At(bytes, 4) - kLost);
        const std::size_t movie = ListSizeOf(bytes, "movi");
        SetU32(bytes, movie, U32At(bytes, movie) - kLost);
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        const std::size_t kept = whole->frames.size() - (isBeforeTheLast ? 0 : 1);
        // The frame cut inside before the last ends in the last frame's bytes: it shows black, and
        // is no whole frame.
        EXPECT_EQ(ui.Messages(), Telling(Told::Index, kept - (isBeforeTheLast ? 1 : 0), DamagedFile()));
        ASSERT_EQ(engine.GetFrameCount(), static_cast<int>(kept));
        Bytes picture(FrameBytes(Standard::Ntsc));
        for (std::size_t frame = 0; frame < kept; ++frame) {
            const bool isRead = engine.ReadFrameDirect(static_cast<int>(frame), picture);
            if (frame == cutFrame) {
                EXPECT_FALSE(isRead);
                continue;
            }
            EXPECT_TRUE(isRead && picture == whole->frames[frame]) << "frame " << frame;
        }
    }
}

// A run of zeroed entries up to the last frame's, whose header and first bytes zeros took too:
// the walk can't read the frame's bytes, but they are a frame's, no more and no less, right up to
// the chunk behind them, and the frame stands there, behind the last picture though it is.
TEST_F(DamagedCopies, AFrameWhoseHeaderZerosTookStandsBehindTheLastPicture) {
    const WholeFile ffmpeg = Ffmpeg305();
    const fs::path twoSounds = MakeTwoSoundAvi(m_folder / "two-sounds.avi", 60);
    const WholeFile two = Describe("two-sounds", twoSounds, Standard::Ntsc, FramesByFfmpeg(twoSounds));
    for (const WholeFile* whole : {&two, &ffmpeg}) {
        SCOPED_TRACE(whole->name);
        Bytes bytes = whole->bytes;
        const int last = static_cast<int>(whole->frames.size()) - 1;
        std::fill(bytes.begin() + Idx1EntryOf(bytes, 'd', last - 20),
                  bytes.begin() + Idx1EntryOf(bytes, 'd', last) + 16, 0);
        std::fill_n(bytes.begin() + FrameHeader(*whole, last), 8 + 310, 0);
        ExpectReadsAsTheBytesStand(*whole, bytes, whole->frames.size() - 1);
    }
}

// A frame's entry copied over an entry of a sound stream, away from its own, keeps its place and
// repeats that frame, as a dropped frame does: it takes no chunk, and leaves a run of zeroed entries
// every frame of its hole, whether the copy stands behind the run or in front of it.
TEST_F(DamagedCopies, ACopyOfAFramesEntryOverASoundsLeavesAZeroedRunItsFrames) {
    const fs::path twoSounds = MakeTwoSoundAvi(m_folder / "two-sounds.avi", 45);
    const WholeFile two = Describe("two-sounds", twoSounds, Standard::Ntsc, FramesByFfmpeg(twoSounds));
    // The entries of frames 10 to 19 zeroed, and frame `copied`'s entry copied over the entry that
    // follows frame `copied + 1`'s, one of sound.
    const auto zeroedAndCopied = [](int copied) {
        return [=](Bytes& file) {
            const std::size_t over = Idx1EntryOf(file, 'd', copied + 1) + 16;
            ASSERT_EQ(file[over + 2], 'w');
            std::copy_n(file.begin() + Idx1EntryOf(file, 'd', copied), 16, file.begin() + over);
            std::fill(file.begin() + Idx1EntryOf(file, 'd', 10), file.begin() + Idx1EntryOf(file, 'd', 20),
                      0);
        };
    };
    const auto repeated = [](std::size_t copied) {
        return [=](std::vector<std::size_t>& order) {
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(copied) + 2, copied);
        };
    };
    const DamagedCopy copies[] = {
        {"frame 25's entry copied behind frame 26's", &two, zeroedAndCopied(25), repeated(25), true},
        {"frame 5's entry copied behind frame 6's", &two, zeroedAndCopied(5), repeated(5), true},
    };
    ExpectReads(copies);
}

// Where the walk reads a hole of deleted entries whole, its chunks are its frames: frame 2's entry,
// which names the first frame whole, stands as a repeat, and the chunk that it left takes none of
// the hole's room, which would show a frame of the hole frame 2's picture and lose its own chunk.
TEST_F(DamagedCopies, AHoleThatTheWalkReadsWholeIsNoRoomForAChunkElsewhere) {
    const WholeFile ffmpeg = Ffmpeg305();
    const WholeFile odml = Ours("odml");
    const auto deleted = [](std::vector<int> frames) {
        return [=](Bytes& file) {
            const StreamEntries entries = StreamEntries::Idx1(file, 'd');
            entries.Name(file, 2, entries.Names(file, 0));
            std::vector<std::size_t> gone;
            for (const int frame : frames) gone.push_back(Idx1EntryOf(file, 'd', frame));
            for (auto entry = gone.rbegin(); entry != gone.rend(); ++entry) DropIdx1Entry(file, *entry);
        };
    };
    // The same in our OpenDML capture's standard index, its count 2 less.
    const auto deletedFromTheStandardIndex = [](Bytes& file) {
        const StreamEntries entries = StreamEntries::Standard(file, "ix00");
        entries.Name(file, 2, entries.Names(file, 0));
        const std::size_t index = FindCode(file, "ix00");
        const std::size_t count = U32At(file, index + 12);
        const auto entry = [&](std::size_t number) { return file.begin() + index + 32 + 8 * number; };
        std::copy(entry(18), entry(count), entry(16));
        std::fill(entry(count - 2), entry(count), 0);
        SetU32(file, index + 12, count - 2);
    };
    const auto frame2ShowsFrame0 = [](std::vector<std::size_t>& order) { order[2] = 0; };
    const DamagedCopy copies[] = {
        {"frame 2's entry naming frame 0, frames 16 and 17's deleted", &ffmpeg, deleted({16, 17}),
         frame2ShowsFrame0, true},
        {"frame 2's entry naming frame 0, frames 16, 17 and 100's deleted", &ffmpeg, deleted({16, 17, 100}),
         frame2ShowsFrame0, true},
        {"frame 2's entry naming frame 0, frame 100's deleted", &ffmpeg, deleted({100}), frame2ShowsFrame0,
         true},
        {"frame 2's entry naming frame 0, frames 16 and 17's deleted", &odml, deletedFromTheStandardIndex,
         frame2ShowsFrame0, true},
    };
    ExpectReads(copies);
}

// Where the walk can't read a hole whole and a damaged entry of the stream lies in it, its entries
// take none of its chunks but the one under the place that each names; nor are the rest room for a
// chunk that no entry names elsewhere. Taken beside an entry left naming an earlier frame, one
// would show every frame between the two the picture before its own, off its sound.
TEST_F(DamagedCopies, AHoleThatCantBeReadIsNoRoomForAChunkElsewhere) {
    // Zeros over a frame's whole chunk leave nothing of it.
    const auto zeroTheChunk = [](Bytes& file, const WholeFile& whole, std::size_t frame) {
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(FrameHeader(whole, frame)),
                    8 + whole.frames[frame].size(), 0);
    };
    // Frame 2's entry names the first frame, its id's last byte and its flags zeroed; the entry of
    // frame `n` is 16 bytes longer, so that it names its chunk and the bytes behind; the entries of
    // the frames `zeroed` after it are zeroed, and `hole` makes the bytes of the first unreadable.
    const auto besideAnEarlierFrameNamed = [](int n, const std::function<void(Bytes&)>& hole,
                                              std::vector<int> zeroed) {
        return [=](Bytes& file) {
            const std::size_t second = Idx1EntryOf(file, 'd', 2);
            std::copy_n(file.begin() + Idx1EntryOf(file, 'd', 0) + 8, 4, file.begin() + second + 8);
            std::fill_n(file.begin() + second + 3, 5, 0);
            const std::size_t longer = Idx1EntryOf(file, 'd', n);
            SetU32(file, longer + 12, U32At(file, longer + 12) + 16);
            std::vector<std::size_t> cleared;
            for (const int after : zeroed) cleared.push_back(Idx1EntryOf(file, 'd', n + after));
            for (const std::size_t entry : cleared) std::fill_n(file.begin() + entry, 16, 0);
            hole(file);
        };
    };
    // Opens the damaged file, which tells its index as damaged with the frames but the `damaged`
    // ones whole, and reads each frame but the unreadable ones as the whole file's frame that `order`
    // gives.
    const auto expectTheFramesOf = [this](const WholeFile& whole, const std::vector<std::size_t>& order,
                                          const std::vector<std::size_t>& unreadable,
                                          std::size_t damaged = 0) {
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(ui.Messages(), Telling(Told::Index, order.size() - damaged, DamagedFile()));
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(order));
        Bytes frame(FrameBytes(Standard::Ntsc));
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (std::ranges::find(unreadable, i) != unreadable.end()) continue;
            EXPECT_TRUE(engine.ReadFrameDirect(static_cast<int>(i), frame) && frame == whole.frames[order[i]])
                << i;
        }
    };
    // In ffmpeg's file a sound chunk follows each frame: the longer entry names its frame and the
    // sound chunk's header, which the walk read, and takes that frame; the zeroed entries, parted
    // by sound entries, stand for the frame with the garbled header, unreadable in its place, and
    // for those behind, so that every later picture keeps its sound. Alone in its hole, the zeroed
    // entry has no chunk found whole there, and stands for the unreadable frame all the same.
    const WholeFile ffmpeg = Ffmpeg305();
    for (const std::vector<int>& zeroed : std::vector<std::vector<int>>{{1}, {1, 2}, {1, 3}, {1, 2, 3}}) {
        SCOPED_TRACE(testing::PrintToString(zeroed));
        Bytes bytes = ffmpeg.bytes;
        besideAnEarlierFrameNamed(
            40, [&](Bytes& file) { Garble(file, FrameHeader(ffmpeg, 41)); }, zeroed)(bytes);
        WriteBytes(DamagedFile(), bytes);
        std::vector<std::size_t> order(305);
        std::iota(order.begin(), order.end(), 0);
        order[2] = 0;
        expectTheFramesOf(ffmpeg, order, {41});
    }
    // Our AVI 1.0 file holds its frames side by side. Where zeros took frame 16's chunk whole, the
    // longer entry names bytes that the walk could not read, and stands as it is, its frame
    // unreadable, no chunk under it. A sound entry parts the zeroed entries: the second takes the
    // frame behind the unreadable bytes, which the walk found whole; the first stands for the frame
    // that the longer entry left, which goes right behind it in the file's order. An entry left whole
    // between them names the frame behind the unreadable bytes itself. With frame 16's entry whole
    // and frame 17's alone zeroed, the zeroed entry stands behind frame 16's in the index and takes
    // the frame behind the unreadable bytes: the frame that the longer entry left lies before frame
    // 16's place, no frame of the run, nor one more than the index's entries. Where the bytes left
    // are frame 16's, its header garbled or its first 4 KB random, they fill a frame's chunk exactly
    // between frames 15 and 17 and are that frame: the longer entry names frame 15 and the header
    // behind it, as in ffmpeg's file, and every frame stands in its own place, none in another's.
    const WholeFile ours = OurFile("ours", Standard::Ntsc, true, {});
    const struct {
        const char* what;
        std::function<void(Bytes&)> hole;
        /// Whether the damage reaches into frame 16's picture.
        bool damagesItsPicture;
        /// Whether bytes of frame 16 are left between the whole frames around it.
        bool leavesItsBytes;
    } holes[] = {
        {"a garbled header", [&](Bytes& file) { Garble(file, FrameHeader(ours, 16)); }, false, true},
        {"4 KB of garbage", [&](Bytes& file) { RandomBytes(file, FrameHeader(ours, 16), 4096); }, true, true},
        {"zeros over the chunk", [&](Bytes& file) { zeroTheChunk(file, ours, 16); }, true, false},
    };
    const struct {
        std::vector<int> zeroed;
        std::size_t sixteenth;
    } runs[] = {{{1, 2}, 15}, {{1, 3}, 15}, {{2}, 16}};
    for (const auto& [what, hole, damagesItsPicture, leavesItsBytes] : holes)
        for (const auto& [zeroed, sixteenth] : runs) {
            SCOPED_TRACE(what + testing::PrintToString(zeroed));
            Bytes bytes = ours.bytes;
            besideAnEarlierFrameNamed(15, hole, zeroed)(bytes);
            WriteBytes(DamagedFile(), bytes);
            std::vector<std::size_t> order(24);
            std::iota(order.begin(), order.end(), 0);
            order[2] = 0;
            if (!leavesItsBytes) order[16] = sixteenth;
            // Frame 16's own chunk, its header and first bytes garbage, is no whole frame.
            const bool showsTheDamage = damagesItsPicture && order[16] == 16;
            std::vector<std::size_t> unreadable;
            if (!leavesItsBytes) unreadable.push_back(15);
            if (showsTheDamage) unreadable.push_back(16);
            expectTheFramesOf(ours, order, unreadable, showsTheDamage ? 1 : 0);
        }

    // Nothing else damaged, a zeroed entry over a frame whose header is garbled holds that frame's
    // place all the same, so that every later picture keeps its sound, and the index is told as
    // damaged when the file opens. So it does behind a frame whose header is garbled too, which its
    // own entry still names: the bytes that each frame lost its header over hold it.
    const struct {
        const char* what;
        int zeroed;
        std::vector<int> garbled;
    } alone[] = {
        {"its own header garbled", 41, {41}},
        {"the header before it garbled too", 42, {41, 42}},
    };
    for (const auto& [what, zeroed, garbled] : alone) {
        SCOPED_TRACE(what);
        Bytes bytes = ffmpeg.bytes;
        std::fill_n(bytes.begin() + Idx1EntryOf(bytes, 'd', zeroed), 16, 0);
        for (const int frame : garbled) Garble(bytes, FrameHeader(ffmpeg, frame));
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(ui.Messages(), Telling(Told::Index, 305, DamagedFile()));
        ASSERT_EQ(engine.GetFrameCount(), 305);
        Bytes frame(FrameBytes(Standard::Ntsc));
        for (const int i : {40, 41, 42, 43, 304})
            EXPECT_TRUE(engine.ReadFrameDirect(i, frame) && frame == ffmpeg.frames[i]) << i;
    }

    // So it does in a run of zeroed entries that reaches the index's end, the zeros starting at the
    // entry of frame 290 or inside its id, and stopping at the end or short of the last size: the
    // whole chunks that the walk found behind frame 297, where the run ends, keep their places
    // behind it, whether its header is garbled or random bytes took it with its first bytes.
    const struct {
        const char* what;
        std::size_t intoTheId;
        std::size_t keptAtTheEnd;
        bool takesItsBytes;
    } toTheEnd[] = {
        {"from an entry's start to the end, a header garbled", 0, 0, false},
        {"from an entry's start to the end, random bytes over a frame's start", 0, 0, true},
        {"from inside an id to the last size, a header garbled", 3, 7, false},
        {"from inside an id to the last size, random bytes over a frame's start", 3, 7, true},
    };
    for (const auto& [what, intoTheId, keptAtTheEnd, takesItsBytes] : toTheEnd) {
        SCOPED_TRACE(what);
        Bytes bytes = ffmpeg.bytes;
        const std::size_t index = FindCode(bytes, "idx1");
        const std::size_t end = index + 8 + U32At(bytes, index + 4);
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(Idx1EntryOf(bytes, 'd', 290) + intoTheId),
                  bytes.begin() + static_cast<std::ptrdiff_t>(end - keptAtTheEnd), 0);
        if (takesItsBytes) {
            RandomBytes(bytes, FrameHeader(ffmpeg, 297) - 1'882, 3'826);
        } else {
            Garble(bytes, FrameHeader(ffmpeg, 297));
        }
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(ui.Messages(), Telling(Told::Index, takesItsBytes ? 304 : 305, DamagedFile()));
        ASSERT_EQ(engine.GetFrameCount(), 305);
        Bytes frame(FrameBytes(Standard::Ntsc));
        for (const int i : {289, 290, 296, 298, 304})
            EXPECT_TRUE(engine.ReadFrameDirect(i, frame) && frame == ffmpeg.frames[i]) << i;
        EXPECT_EQ(engine.GetFramePosition(297), FrameHeader(ffmpeg, 297));
    }
    // Deleted from the index rather than zeroed, the entries of frames 16 and 17 leave their hole
    // more chunks than entries, frame 15's offset leading past the file and frame 16's header
    // garbled: the chunks that the gap's entry doesn't take are still the hole's own, not room for
    // the chunk beside frame 2's entry, which would show each frame from 3 to 14 the picture before
    // its own. The index names two frames less, the movie list holds one less whole: frame 15, the
    // hole's chunk, stands beside the entry that leads nowhere, where zeros took frame 16's chunk
    // whole. Where its bytes are left, its header garbled, they fill a frame's chunk exactly between
    // the whole chunks around it and are that frame: the walk reads the hole whole, and frames 15 to
    // 17 stand in their places.
    const auto deletedInAnUnreadHole = [&](const WholeFile& whole, bool zerosOverTheChunk = false) {
        return [&whole, &zeroTheChunk, zerosOverTheChunk](Bytes& file) {
            const std::size_t second = Idx1EntryOf(file, 'd', 2);
            std::copy_n(file.begin() + Idx1EntryOf(file, 'd', 0) + 8, 4, file.begin() + second + 8);
            std::fill_n(file.begin() + second + 3, 5, 0);
            SetU32(file, Idx1EntryOf(file, 'd', 15) + 8, 0xFFFFFF00);
            for (int i = 0; i < 2; ++i) DropIdx1Entry(file, Idx1EntryOf(file, 'd', 16));
            if (zerosOverTheChunk) {
                zeroTheChunk(file, whole, 16);
            } else {
                Garble(file, FrameHeader(whole, 16));
            }
        };
    };
    // The same in our OpenDML capture's standard index, its count 2 less.
    const WholeFile odml = Ours("odml");
    const auto deletedFromTheStandardIndex = [&](bool zerosOverTheChunk) {
        return [&odml, &zeroTheChunk, zerosOverTheChunk](Bytes& file) {
            const StreamEntries entries = StreamEntries::Standard(file, "ix00");
            entries.Name(file, 2, entries.Names(file, 0));
            const std::size_t index = FindCode(file, "ix00");
            SetU32(file, index + 32 + 8 * 15, 0xFFFFFF00);
            const std::size_t count = U32At(file, index + 12);
            const auto entry = [&](std::size_t number) { return file.begin() + index + 32 + 8 * number; };
            std::copy(entry(18), entry(count), entry(16));
            std::fill(entry(count - 2), entry(count), 0);
            SetU32(file, index + 12, count - 2);
            if (zerosOverTheChunk) {
                zeroTheChunk(file, odml, 16);
            } else {
                Garble(file, FrameHeader(odml, 16));
            }
        };
    };
    // What the frames from 15 on show before frame 18: their own, frame 15, or the entry that leads
    // nowhere.
    constexpr std::size_t kLeadsNowhere = SIZE_MAX;
    const struct {
        const WholeFile* whole;
        std::function<void(Bytes&)> damage;
        std::vector<std::size_t> hole;
    } deleted[] = {
        {&ffmpeg, deletedInAnUnreadHole(ffmpeg), {15, 16, 17}},
        {&ffmpeg, deletedInAnUnreadHole(ffmpeg, true), {15, kLeadsNowhere}},
        {&ours, deletedInAnUnreadHole(ours), {15, 16, 17}},
        {&ours, deletedInAnUnreadHole(ours, true), {kLeadsNowhere, 15}},
        {&odml, deletedFromTheStandardIndex(false), {15, 16, 17}},
        {&odml, deletedFromTheStandardIndex(true), {kLeadsNowhere, 15}},
    };
    for (const auto& [whole, damage, hole] : deleted) {
        SCOPED_TRACE(whole->name + testing::PrintToString(hole));
        Bytes bytes = whole->bytes;
        damage(bytes);
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        std::vector<std::size_t> shown(whole->frames.size());
        std::iota(shown.begin(), shown.end(), 0);
        shown[2] = 0;
        shown.erase(shown.begin() + 15, shown.begin() + 18);
        shown.insert(shown.begin() + 15, hole.begin(), hole.end());
        // The frame that leads nowhere holds its place, but is no whole frame.
        const auto leadingNowhere = static_cast<std::size_t>(std::ranges::count(hole, kLeadsNowhere));
        EXPECT_EQ(ui.Messages(), Telling(Told::Index, shown.size() - leadingNowhere, DamagedFile()));
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(shown));
        Bytes frame(FrameBytes(Standard::Ntsc));
        const auto isInPlace = [&](std::size_t i) {
            return shown[i] == kLeadsNowhere ||
                   (engine.ReadFrameDirect(static_cast<int>(i), frame) && frame == whole->frames[shown[i]]);
        };
        std::size_t inPlace = 0;
        while (inPlace < shown.size() && isInPlace(inPlace)) ++inPlace;
        EXPECT_EQ(inPlace, shown.size()) << "the first frame out of place";
    }

    // Zeros over a frame's header and its first bytes, and over idx1 from inside an earlier frame's
    // entry up to a later frame's. From inside its offset, they leave that entry its id and no size:
    // one of the run of zeroed entries behind it, no dropped frame. From inside its size, it names
    // its frame's place with a size that is no chunk's, and still means that frame. From the next
    // entry on, the run is alone in its hole. Either way the run stands for every frame up to the
    // later one's, the damaged frame unreadable in its own place among them, wherever it lies.
    // Where a later run was zeroed too, read whole, that entry's frame is the first of its own
    // hole, not one that the later run needed, which would stand it far out of place and every
    // frame between a place late.
    const fs::path twoSounds = MakeTwoSoundAvi(m_folder / "two-sounds.avi", 60);
    const WholeFile two = Describe("two-sounds", twoSounds, Standard::Ntsc, FramesByFfmpeg(twoSounds));
    constexpr std::size_t kInItsOffset = 10;
    constexpr std::size_t kInItsSize = 14;
    constexpr std::size_t kFromTheNext = 16;
    const struct {
        const WholeFile* whole;
        /// The frame whose entry the zeros start in, the one whose header they take, and the first
        /// whose entry is whole again.
        int first;
        int hit;
        int next;
        /// How far into the first entry the zeros start.
        std::size_t into;
        /// The first frame whose entry a later run of zeros takes, and the first whose entry is
        /// whole again behind it; none where no later run was zeroed.
        int laterFirst = 0;
        int laterNext = 0;
    } acrossAnEntry[] = {
        {&two, 23, 29, 38, kInItsOffset},
        {&two, 23, 23, 38, kInItsOffset},
        {&two, 23, 37, 38, kInItsOffset},
        {&two, 23, 24, 25, kInItsOffset},
        {&ffmpeg, 100, 105, 110, kInItsOffset},
        {&ours, 5, 10, 15, kInItsOffset},
        {&two, 23, 30, 38, kInItsSize},
        {&ffmpeg, 100, 105, 110, kInItsSize},
        {&ours, 5, 10, 15, kInItsSize},
        {&two, 23, 30, 38, kFromTheNext},
        {&two, 3, 8, 9, kFromTheNext},
        {&ffmpeg, 100, 105, 110, kFromTheNext},
        {&ours, 5, 10, 15, kFromTheNext},
        {&two, 5, 26, 30, kInItsOffset, 31, 42},
        {&ffmpeg, 100, 105, 110, kInItsOffset, 200, 210},
    };
    for (const auto& [whole, first, hit, next, into, laterFirst, laterNext] : acrossAnEntry) {
        SCOPED_TRACE(Format("%s: zeros from byte %zu of frame %d's entry, over frame %d, later from %d",
                            whole->name.c_str(), into, first, hit, laterFirst));
        Bytes bytes = whole->bytes;
        const std::size_t header = FrameHeader(*whole, hit);
        std::fill(bytes.begin() + header, bytes.begin() + header + 2386, 0);
        if (laterNext > 0) {
            std::fill(bytes.begin() + Idx1EntryOf(bytes, 'd', laterFirst),
                      bytes.begin() + Idx1EntryOf(bytes, 'd', laterNext), 0);
        }
        std::fill(bytes.begin() + Idx1EntryOf(bytes, 'd', first) + into,
                  bytes.begin() + Idx1EntryOf(bytes, 'd', next), 0);
        WriteBytes(DamagedFile(), bytes);
        std::vector<std::size_t> order(whole->frames.size());
        std::iota(order.begin(), order.end(), 0);
        expectTheFramesOf(*whole, order, {static_cast<std::size_t>(hit)}, 1);
    }
}

// A zero-sized entry is a dropped frame, which repeats the one before. A run of them where the movie
// list holds whole chunks that no entry names is damage: those chunks are their frames.
TEST_F(DamagedCopies, ZeroedStandardIndexEntriesAreMendedFromTheMovieList) {
    const WholeFile ours = Ours("ours");
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const std::size_t secondRiff = LoadLe<std::uint32_t>(&riffs.bytes[FindCode(riffs.bytes, "ix00") + 12]);
    const WholeFile ffmpeg = Ffmpeg305();
    const WholeFile oneStream = FfmpegFile("ffmpeg-one-stream", Standard::Ntsc, true);
    const std::size_t secondRiffSound =
        LoadLe<std::uint32_t>(&riffs.bytes[FindCode(riffs.bytes, "ix01") + 12]);
    const auto clear = [](std::size_t first, std::size_t count, std::string_view index = "ix00") {
        return [=](Bytes& file) {
            const StreamEntries entries = StreamEntries::Standard(file, index);
            for (std::size_t entry = first; entry < std::min(count, entries.Count() - first) + first; ++entry)
                entries.Clear(file, entry);
        };
    };
    const auto repeat = [](std::size_t frame) {
        return [=](std::vector<std::size_t>& order) { order[frame] = order[frame - 1]; };
    };
    // The 102nd frame's entry sized 0, as a writer leaves a dropped frame's, and swapped with the 101st.
    const auto droppedAndSwapped = [](Bytes& file, const StreamEntries& entries) {
        entries.Resize(file, 101, 0);
        SwapEntries(file, entries, 100, 101);
    };
    const auto swappedBack = [](std::vector<std::size_t>& order) { std::swap(order[100], order[101]); };
    // The 102nd frame's entry zeroed but for its id and swapped with the 101st: it names no place,
    // between two frames side by side, and takes a chunk only where a run leaves one over.
    const auto namesNoPlaceSwapped = [](Bytes& file) {
        const StreamEntries entries = StreamEntries::Idx1(file, 'd');
        entries.Clear(file, 101);
        SwapEntries(file, entries, 100, 101);
    };
    // The idx1 entries of the frames `first` up to `last` zeroed, their sound's kept whole.
    const auto zeroedFrameEntries = [](Bytes& file, int first, int last) {
        std::vector<std::size_t> at;
        for (int frame = first; frame < last; ++frame) at.push_back(Idx1EntryOf(file, 'd', frame));
        for (const std::size_t entry : at) std::fill_n(file.begin() + entry, 16, 0);
    };
    // The idx1 entries from the frame `first`'s up to the frame `last`'s zeroed, the sound's among them.
    const auto zeroedEntries = [](Bytes& file, int first, int last) {
        std::fill(file.begin() + Idx1EntryOf(file, 'd', first), file.begin() + Idx1EntryOf(file, 'd', last),
                  0);
    };
    // A copy of the `frame`th frame's idx1 entry inserted right behind it, as a writer leaves a
    // frame that it repeated.
    const auto copiedBehind = [](Bytes& file, int frame) {
        const std::size_t at = Idx1EntryOf(file, 'd', frame);
        const Bytes copy(file.begin() + at, file.begin() + at + 16);
        file.insert(file.begin() + at + 16, copy.begin(), copy.end());
        GrowField(FindCode(file, "idx1") + 4, 16)(file);
        GrowField(4, 16)(file);
    };
    // The `frame`th frame's idx1 entry zeroed from its id's last byte, or from behind its id, to its end.
    const auto zeroedBehindTheId = [](int frame, std::size_t from = 3) {
        return [=](Bytes& file) {
            const std::size_t entry = Idx1EntryOf(file, 'd', frame);
            std::fill(file.begin() + entry + from, file.begin() + entry + 16, 0);
        };
    };
    // An entry of size 0 appended to idx1, its id's first byte `first` and the rest zero.
    const auto appendedToIdx1 = [](char first) {
        return [=](Bytes& file) {
            const std::size_t index = FindCode(file, "idx1");
            Bytes entry(16, 0);
            entry[0] = static_cast<std::uint8_t>(first);
            file.insert(file.begin() + index + 8 + U32At(file, index + 4), entry.begin(), entry.end());
            GrowField(index + 4, 16)(file);
            GrowField(4, 16)(file);
        };
    };
    const DamagedCopy copies[] = {
        {"every entry zeroed", &ours, clear(0, 300), {}, true},
        {"the second RIFF chunk's entries zeroed", &riffs, clear(secondRiff, 300), {}, true},
        {"ten entries zeroed", &ours, clear(100, 10), {}, true},
        {"ten entries zeroed before one out of order", &ours,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Standard(file, "ix00"), 110, 200);
             clear(100, 10)(file);
         },
         [](std::vector<std::size_t>& order) { std::swap(order[110], order[200]); }, true},
        {"the first ten entries zeroed", &ours, clear(0, 10), {}, true},
        {"the last ten entries zeroed", &ours, clear(290, 10), {}, true},
        // The sound's index too: its entries have no chunk of their own.
        {"every sound entry zeroed", &ours, clear(0, SIZE_MAX, "ix01"), {}, true},
        {"the second RIFF chunk's sound entries zeroed",
         &riffs,
         clear(secondRiffSound, SIZE_MAX, "ix01"),
         {},
         true},
        {"two entries zeroed", &riffs, clear(200, 2), {}, true},
        // Zeros that end inside an entry leave it a wrong size; the last chunk of the run has its id
        // damaged, and no entry names its place: it is still a frame where it stands.
        {"an entry's size made small, the seven behind it zeroed, the last one's chunk id damaged",
         &ours,
         [&](Bytes& file) {
             const StreamEntries entries = StreamEntries::Standard(file, "ix00");
             entries.Resize(file, 100, 192);
             clear(101, 7)(file);
             file[FrameHeader(ours, 107)] = 0x10;
         },
         {},
         true},
        // As the format stands, it is a dropped frame.
        {"one entry zeroed", &riffs, clear(200, 1), repeat(200)},
        // In the first RIFF chunk idx1 names the frame too, and a writer's dropped frame is sized 0 in
        // both: where idx1 names the whole chunk that no other entry names, the indexes disagree, and
        // that chunk is the frame. Where idx1's entry names the frame before, which the standard
        // index names too, the entry stays the dropped frame.
        {"one entry of the first RIFF chunk sized 0, idx1 naming its chunk whole",
         &riffs,
         [](Bytes& file) { StreamEntries::Standard(file, "ix00").Resize(file, 100, 0); },
         {},
         true},
        {"one entry of the first RIFF chunk zeroed, idx1 naming its chunk whole",
         &riffs,
         clear(100, 1),
         {},
         true},
        {"one entry of the first RIFF chunk sized 0, idx1's entry a copy of the one before", &riffs,
         [](Bytes& file) {
             StreamEntries::Standard(file, "ix00").Resize(file, 100, 0);
             std::copy_n(file.begin() + Idx1EntryOf(file, 'd', 99), 16,
                         file.begin() + Idx1EntryOf(file, 'd', 100));
         },
         repeat(100)},
        // A copy of its index from before it lost its size, appended where no super index names it,
        // is no index of the file: the entry stays the dropped frame.
        {"one entry zeroed, a copy of its index from before appended to the movie list", &riffs,
         [&](Bytes& file) {
             const std::size_t riff = FindCode(file, "AVIX");
             const std::size_t index = FindCode(file, "ix00", riff);
             const Bytes copy(file.begin() + index, file.begin() + index + 8 + U32At(file, index + 4));
             clear(200, 1)(file);
             ASSERT_EQ(riff + U32At(file, riff - 4), file.size());
             file.insert(file.end(), copy.begin(), copy.end());
             GrowField(riff - 4, copy.size())(file);
             GrowField(ListSizeOf(file, "movi", riff), copy.size())(file);
         },
         repeat(200)},
        // The frame that it drops is no further one where chunks that no entry names are taken.
        {"one entry zeroed and idx1's sized 0, the second RIFF chunk's index lost", &riffs,
         [&](Bytes& file) {
             clear(100, 1)(file);
             StreamEntries::Idx1(file, 'd').Resize(file, 100, 0);
             StoreLe<std::uint32_t>(&file[FindCode(file, "indx") + 12], 1);
         },
         repeat(100), true},
        // Zeros that start inside a frame's entry of idx1 leave it an id and no size, and the
        // entries behind it no id: it is one of the run, no dropped frame.
        {"idx1 zeroed from the last byte of a frame entry's id on",
         &ffmpeg,
         [&](Bytes& file) {
             std::size_t entry = FindCode(file, "idx1") + 8;
             for (int frame = 0; frame <= 120; entry += 16) frame += file[entry + 2] == 'd';
             std::fill_n(file.begin() + entry - 16 + 3, 5 * 16, 0);
         },
         {},
         true},
        // A chunk whose header is overwritten, where an entry names it beside the chunks that the walk
        // found, is one of the frames that the list holds: the run's frames keep their room.
        {"ten frames' entries zeroed in idx1, a later frame's header overwritten",
         &ffmpeg,
         [&](Bytes& file) {
             zeroedEntries(file, 100, 110);
             std::mt19937 random(5);
             const std::size_t header = FrameHeader(ffmpeg, 304);
             for (std::size_t at = header; at < header + 8; ++at)
                 file[at] = static_cast<std::uint8_t>(random());
         },
         {},
         true},
        // A writer's dropped frame names an empty chunk or the one that it repeats, in the file's
        // order. A zero-sized entry out of that order at the start of a whole chunk that no entry
        // names lost its size: that chunk is its frame, and it takes none of the room of the run of
        // zeroed entries behind it.
        {"the 102nd frame's entry sized 0 and swapped with the 101st, nine frames' entries zeroed behind",
         &ffmpeg,
         [&](Bytes& file) {
             droppedAndSwapped(file, StreamEntries::Idx1(file, 'd'));
             zeroedEntries(file, 102, 111);
         },
         swappedBack, true},
        {"the 102nd frame's entry sized 0 and swapped with the 101st, nine entries zeroed behind", &ours,
         [&](Bytes& file) {
             droppedAndSwapped(file, StreamEntries::Standard(file, "ix00"));
             clear(102, 9)(file);
         },
         swappedBack, true},
        {"the 102nd frame's entry sized 0 and swapped with the 101st", &ffmpeg,
         [&](Bytes& file) { droppedAndSwapped(file, StreamEntries::Idx1(file, 'd')); }, swappedBack, true},
        // Out of order where the next entry names bytes before it, of a chunk whose header is one
        // byte short of a frame's size: with its pad byte it ends where the frame does, and is it.
        {"the 102nd frame's entry sized 0, the next naming bytes before it, its chunk's size 1 less",
         &ours,
         [&](Bytes& file) {
             const StreamEntries entries = StreamEntries::Standard(file, "ix00");
             entries.Resize(file, 101, 0);
             entries.Name(file, 102, {FrameHeader(ours, 101) - 32, 65'536});
             Resize(FrameHeader(ours, 101), 119'999)(file);
         },
         {},
         true},
        // Where the zeros leave the entry no place either, it names no chunk, as no writer's dropped
        // frame does. The run of zeroed entries behind stands for every frame up to the next entry,
        // the 101st's chunk among them: the entry was that frame's, and gives up its place, so that
        // no frame is added and every picture stays with its sound.
        {"the 102nd frame's entry zeroed but for its id and swapped with the 101st, nine frames' entries "
         "zeroed behind",
         &ffmpeg,
         [&](Bytes& file) {
             const StreamEntries entries = StreamEntries::Idx1(file, 'd');
             entries.Clear(file, 101);
             SwapEntries(file, entries, 100, 101);
             zeroedEntries(file, 102, 111);
         },
         {},
         true},
        // So where its place lies inside the chunk that the entry before it names, at the file's start.
        {"the second frame's entry sized 0 and named inside the first frame's chunk, swapped with the "
         "first, seventeen frames' entries zeroed behind",
         &ffmpeg,
         [&](Bytes& file) {
             const StreamEntries entries = StreamEntries::Idx1(file, 'd');
             entries.Name(file, 1, {FrameHeader(ffmpeg, 0) + 224, 0});
             SwapEntries(file, entries, 0, 1);
             zeroedEntries(file, 2, 19);
         },
         {},
         true},
        // Nine frames' entries zeroed without their sound's stand for nine of the ten chunks in their
        // hole behind the 101st frame's, which the entry in front of it names. The entry that names
        // no place is no dropped frame, though its flags are left: zeros took its place and size,
        // and it stood for a chunk that no entry names as much as the run's entries did. The whole
        // sound entries between the run's give each of them its frame, the 103rd to the 111th: the
        // 102nd is the one that the entry that names no place stood for, swapped with the 101st's.
        {"the 102nd frame's entry zeroed but for its id and swapped with the 101st, nine frames' entries "
         "zeroed behind, their sound's kept",
         &ffmpeg,
         [&](Bytes& file) {
             namesNoPlaceSwapped(file);
             zeroedFrameEntries(file, 102, 111);
         },
         swappedBack, true},
        // With one sound entry zeroed among them, the run's entries are as many as the hole's chunks:
        // they stand for every one of them, and the entry that names no place gives up its own.
        {"the 102nd frame's entry zeroed but for its id and swapped with the 101st, nine frames' entries "
         "and one sound entry zeroed behind",
         &ffmpeg,
         [&](Bytes& file) {
             namesNoPlaceSwapped(file);
             zeroedFrameEntries(file, 102, 111);
             std::fill_n(file.begin() + Idx1EntryOf(file, 'w', 105), 16, 0);
         },
         {},
         true},
        // A copy of the entry before, between two frames side by side, takes no chunk either.
        {"the 101st frame's entry copied behind it, nine frames' entries zeroed behind", &ffmpeg,
         [&](Bytes& file) {
             copiedBehind(file, 100);
             zeroedEntries(file, 103, 112);
         },
         [](std::vector<std::size_t>& order) { order.insert(order.begin() + 101, 100); }, true},
        // A copy over the next entry holds the place of the chunk that the next named. The entry after
        // it, its size cut to its low bytes, still names the start of its own chunk and takes that
        // one; the run of zeroed entries behind stands for the chunks that follow.
        {"the 101st frame's entry copied over the next, the 103rd's size cut to its low bytes, nine "
         "frames' entries zeroed behind",
         &ffmpeg,
         [&](Bytes& file) {
             std::copy_n(file.begin() + Idx1EntryOf(file, 'd', 100), 16,
                         file.begin() + Idx1EntryOf(file, 'd', 101));
             std::fill(file.begin() + Idx1EntryOf(file, 'd', 102) + 14,
                       file.begin() + Idx1EntryOf(file, 'd', 112), 0);
         },
         repeat(101), true},
        // So in a standard index, where the entry before the cut one is a dropped frame: the chunk
        // that it leaves before the cut entry's is no frame of the run, which would move the rest.
        {"the 101st frame's entry sized 0 there and in idx1, the 102nd's size cut to its low bytes, nine "
         "entries zeroed behind",
         &ours,
         [&](Bytes& file) {
             const StreamEntries entries = StreamEntries::Standard(file, "ix00");
             entries.Resize(file, 100, 0);
             StreamEntries::Idx1(file, 'd').Resize(file, 100, 0);
             entries.Resize(file, 101, 120'000 & 0xFFFF);
             clear(102, 9)(file);
         },
         repeat(100), true},
        // With most pictures a frame off their sound, from an entry moved far ahead up to its own
        // place, the chunks that a run of zeroed entries stood for still stand between the run's
        // neighbours: the sound moves none of them to where the moved entry left a picture missing.
        {"the 201st frame's entry moved before the 5th, the 12th's missing, the 211th's size cut to "
         "its low bytes and the next two frames' entries zeroed",
         &ffmpeg,
         [&](Bytes& file) {
             file[Idx1EntryOf(file, 'd', 210) + 14] = 0;
             zeroedFrameEntries(file, 211, 213);
             DropIdx1Entry(file, Idx1EntryOf(file, 'd', 11));
             // With the 12th frame's entry gone, the 201st frame's is the 200th.
             const std::size_t moved = Idx1EntryOf(file, 'd', 199);
             const Bytes entry(file.begin() + moved, file.begin() + moved + 16);
             file.erase(file.begin() + moved, file.begin() + moved + 16);
             file.insert(file.begin() + Idx1EntryOf(file, 'd', 4), entry.begin(), entry.end());
         },
         [](std::vector<std::size_t>& order) {
             order.erase(order.begin() + 200);
             order.insert(order.begin() + 4, 200);
         },
         true},
        // Behind the last entry that stands, the list's chunks that no entry names are the stream's
        // last frames, though an entry out of order names one of the chunks among them. The chunk
        // that the entry out of order left goes to the run's place, so the frames between keep theirs.
        {"idx1 zeroed from the 241st frame's entry on, the 201st and 251st frames' entries swapped", &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 200, 250);
             const std::size_t index = FindCode(file, "idx1");
             std::fill(file.begin() + Idx1EntryOf(file, 'd', 240),
                       file.begin() + index + 8 + U32At(file, index + 4), 0);
         },
         [](std::vector<std::size_t>& order) {
             order[200] = 250;
             order.erase(order.begin() + 250);
             order.insert(order.begin() + 240, 200);
         },
         true},
        // A sound entry that the zeros left between them and a zero-sized frame entry keeps it in
        // the run.
        {"idx1 zeroed over the entries of frames, a sound entry behind them, the next frame's entry "
         "zero-sized",
         &ffmpeg,
         [&](Bytes& file) {
             int frame = 125;
             while (file[Idx1EntryOf(file, 'd', frame) - 16 + 2] != 'w') ++frame;
             const std::size_t next = Idx1EntryOf(file, 'd', frame);
             SetU32(file, next + 12, 0);
             std::fill(file.begin() + Idx1EntryOf(file, 'd', 120), file.begin() + next - 16, 0);
         },
         {},
         true},
        // Between neighbours whose chunks lie apart, with a chunk that an entry out of order names
        // among them, the chunk that the run's one frame entry named takes that entry's place: the
        // frames between keep theirs.
        {"idx1 zeroed from behind the 131st frame entry's id up to the 139th, the 111th and 131st swapped",
         &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 110, 130);
             std::fill(file.begin() + Idx1EntryOf(file, 'd', 130) + 4,
                       file.begin() + Idx1EntryOf(file, 'd', 138), 0);
         },
         [](std::vector<std::size_t>& order) { std::swap(order[110], order[130]); }, true},
        // Among the run's chunks lies one that an entry behind the run names out of order: the chunks
        // beyond it are the run's frames all the same, in the file's order right behind those before
        // it, and the chunk that the zeros took the entry of is the frame beside its neighbours.
        {"idx1 zeroed from the 111th frame entry's size up to the 135th, the 131st and 137th swapped",
         &ffmpeg,
         [&](Bytes& file) {
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 130, 136);
             std::fill(file.begin() + Idx1EntryOf(file, 'd', 110) + 12,
                       file.begin() + Idx1EntryOf(file, 'd', 134), 0);
         },
         [](std::vector<std::size_t>& order) {
             order.erase(order.begin() + 130);
             order.insert(order.begin() + 135, 130);
         },
         true},
        // In a file of one stream, every entry that names a chunk is a frame's, whatever its id
        // says; one of size 0 names none, and is a dropped frame only by the stream's own id.
        {"a zeroed entry appended to idx1", &oneStream, appendedToIdx1(0)},
        {"an entry of no stream's id and size 0 appended to idx1", &oneStream, appendedToIdx1('>'), {}, true},
        {"a dropped frame in idx1", &ffmpeg,
         [&](Bytes& file) {
             StreamEntries::Idx1(file, 'd').Name(file, 120, {FrameHeader(ffmpeg, 120), 0});
             EmptyChunk(file, FrameHeader(ffmpeg, 120));
         },
         repeat(120)},
        // A dropped frame's empty chunk holds its own place: the chunk whose entry is missing is
        // still the one frame that the index lacks.
        {"a dropped frame in idx1, a later frame's entry missing", &ffmpeg,
         [&](Bytes& file) {
             StreamEntries::Idx1(file, 'd').Name(file, 120, {FrameHeader(ffmpeg, 120), 0});
             EmptyChunk(file, FrameHeader(ffmpeg, 120));
             DropIdx1Entry(file, Idx1EntryOf(file, 'd', 200));
         },
         repeat(120), true},
        // Zeros from inside an entry's id, or from behind it, to its end leave it a zero-sized entry
        // of the stream that names no place, as no writer's dropped frame does: it stands for the
        // chunk that no entry names, beside its neighbours' or not.
        {"a frame entry of idx1 zeroed from its id's last byte on",
         &ffmpeg,
         zeroedBehindTheId(120),
         {},
         true},
        {"a frame entry of idx1 zeroed behind its id", &ffmpeg, zeroedBehindTheId(120, 4), {}, true},
        {"a frame entry of idx1 zeroed from its id's last byte on, the entries of the 111th and the "
         "next frame swapped",
         &ffmpeg,
         [&](Bytes& file) {
             zeroedBehindTheId(120)(file);
             SwapEntries(file, StreamEntries::Idx1(file, 'd'), 110, 121);
         },
         [](std::vector<std::size_t>& order) { std::swap(order[110], order[121]); }, true},
    };
    ExpectReads(copies);
}

// Zeroed entries name no place, so bytes that the walk can't read beside them hide no chunk that
// one of them meant: where a RIFF chunk's frame entries are zeroed and zeros took a frame's header
// there, the chunks of that movie list are still its frames, and the frame that lost its header
// holds its place, so that no picture repeats another and every one keeps its sound.
TEST_F(DamagedCopies, ZeroedStandardIndexEntriesBesideBytesThatCantBeReadKeepEveryFrameInItsPlace) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const std::size_t secondRiff = LoadLe<std::uint32_t>(&riffs.bytes[FindCode(riffs.bytes, "ix00") + 12]);
    Samples wholeSound;
    {
        CAVIThread whole;
        ASSERT_TRUE(whole.Open(m_folder / (riffs.name + ".avi")));
        wholeSound = SoundOf(whole);
    }
    // The first frame of the second RIFF chunk, from its 20th on, whose chunk follows a sound chunk.
    std::size_t behindSound = secondRiff + 20;
    std::optional<std::size_t> soundHeader;
    for (; !soundHeader; ++behindSound) {
        for (std::size_t chunk = 0; chunk < riffs.audioEnds.size(); ++chunk) {
            const std::size_t end = riffs.audioEnds[chunk].first;
            if (end + end % 2 == FrameHeader(riffs, behindSound)) soundHeader = SoundHeader(riffs, chunk);
        }
    }
    --behindSound;
    const struct {
        const char* what;
        /// Of the frames of the RIFF chunk whose entries are zeroed, the one whose header zeros take.
        std::size_t frame;
        /// Zeros from this far in front of its header up to this far into it.
        std::size_t zerosInFront;
        std::size_t zerosInto;
        /// Where zeros take the header of the sound chunk in front of it too, if they do.
        std::optional<std::size_t> soundHeader = std::nullopt;
        /// Whether the first RIFF chunk's entries are zeroed, and `frame` counts from its start.
        bool isTheFirstRiff = false;
        /// How many frames from `frame` on the zeros take so.
        std::size_t framesTaken = 1;
        /// Whether the zeros over the entries begin inside the first one's size, which then names its
        /// chunk's place with a wrong size.
        bool keepsTheFirstPlace = false;
    } cases[] = {
        {"a frame's header and first block", 20, 0, 88},
        {"the end of the frame before and the start of the frame", 20, 1449, 637},
        {"the first frame's header and first block", 0, 0, 88},
        {"the last frame's header and first block", 300 - secondRiff - 1, 0, 88},
        {"a frame's header and first block, and the header of the sound chunk in front of it",
         behindSound - secondRiff, 0, 88, soundHeader},
        {"the first RIFF chunk's entries zeroed, its first frame's header and first block", 0, 0, 88,
         std::nullopt, true},
        {"the first RIFF chunk's entries zeroed, a frame's header and first block", 30, 0, 88, std::nullopt,
         true},
        {"the first RIFF chunk's entries zeroed, the headers and first blocks of its first two frames", 0, 0,
         88, std::nullopt, true, 2},
        {"the headers and first blocks of three frames side by side", 40, 0, 88, std::nullopt, false, 3},
        {"the first entry's place kept, a frame's header and first block", 20, 0, 88, std::nullopt, false, 1,
         true},
        {"the first RIFF chunk's entries zeroed but the first one's place, its last frame's header and first "
         "block",
         secondRiff - 1, 0, 88, std::nullopt, true, 1, true},
    };
    for (const auto& [what, inRiff, zerosInFront, zerosInto, soundHeaderToo, isTheFirstRiff, framesTaken,
                      keepsTheFirstPlace] : cases) {
        SCOPED_TRACE(what);
        const std::size_t frame = (isTheFirstRiff ? 0 : secondRiff) + inRiff;
        Bytes bytes = riffs.bytes;
        const StreamEntries entries = StreamEntries::Standard(bytes, "ix00");
        for (std::size_t entry = isTheFirstRiff ? 0 : secondRiff;
             entry < (isTheFirstRiff ? secondRiff : entries.Count()); ++entry)
            entries.Clear(bytes, entry);
        if (keepsTheFirstPlace) {
            const std::size_t firstZeroed = isTheFirstRiff ? 0 : secondRiff;
            entries.Name(bytes, firstZeroed, {FrameHeader(riffs, firstZeroed), 192});
        }
        for (std::size_t taken = frame; taken < frame + framesTaken; ++taken) {
            const std::size_t header = FrameHeader(riffs, taken);
            std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(header - zerosInFront),
                      bytes.begin() + static_cast<std::ptrdiff_t>(header + zerosInto), 0);
        }
        if (soundHeaderToo) std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(*soundHeaderToo), 8, 0);
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        ASSERT_EQ(engine.GetFrameCount(), std::ssize(riffs.frames));
        for (std::size_t taken = frame; taken < frame + framesTaken; ++taken)
            EXPECT_EQ(engine.GetFramePosition(static_cast<int>(taken)), FrameHeader(riffs, taken));
        const Frames frames = FramesOf(engine);
        // The frames that the zeros took bytes of are not whole; every other one is its own.
        std::vector<std::size_t> notTheirOwn;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const bool isWhole =
                (i < frame || i >= frame + framesTaken) && !(zerosInFront > 0 && i + 1 == frame);
            if (isWhole && frames[i] != riffs.frames[i]) notTheirOwn.push_back(i);
        }
        EXPECT_THAT(notTheirOwn, testing::IsEmpty());
        EXPECT_EQ(ui.Messages(), Telling(Told::Index, riffs.frames.size() - framesTaken, DamagedFile()));
        const Samples sound = SoundOf(engine);
        EXPECT_TRUE(sound.size() >= wholeSound.size() &&
                    std::equal(wholeSound.begin(), wholeSound.end(), sound.begin()));
    }
}

// Where the damage also took the header and the entry of a sound chunk beside the frames whose headers
// it took, the bytes that the walk can't read are no whole number of frames: the frames among them
// still hold their places, so that no picture behind them moves and none repeats another at the end.
TEST_F(DamagedCopies, FramesBesideASoundChunkWhoseHeaderAndEntryAreLostKeepTheirPlaces) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const std::size_t secondRiff = LoadLe<std::uint32_t>(&riffs.bytes[FindCode(riffs.bytes, "ix00") + 12]);
    // A sound chunk of the second RIFF chunk, and the frames right in front of it and behind it.
    std::size_t behind = secondRiff + 20;
    std::optional<std::size_t> sound;
    for (; !sound; ++behind) {
        for (std::size_t chunk = 0; chunk < riffs.audioEnds.size(); ++chunk) {
            const std::size_t end = riffs.audioEnds[chunk].first;
            if (end + end % 2 == FrameHeader(riffs, behind)) sound = chunk;
        }
    }
    --behind;
    ASSERT_EQ(FrameHeader(riffs, behind - 1) + 8 + riffs.frames[behind - 1].size(),
              SoundHeader(riffs, *sound));
    const struct {
        const char* what;
        std::size_t frame;
        std::size_t framesTaken = 1;
        bool isRandom = false;
    } cases[] = {
        {"the header and first block of the frame behind it", behind},
        {"the headers and first blocks of the two frames behind it", behind, 2},
        {"random bytes over the header and first block of the frame behind it", behind, 1, true},
        {"the header and first block of the frame in front of it", behind - 1},
    };
    for (const auto& [what, frame, framesTaken, isRandom] : cases) {
        SCOPED_TRACE(what);
        Bytes bytes = riffs.bytes;
        const StreamEntries entries = StreamEntries::Standard(bytes, "ix00");
        for (std::size_t entry = secondRiff; entry < entries.Count(); ++entry) entries.Clear(bytes, entry);
        StreamEntries::Standard(bytes, "ix01").Clear(bytes, *sound);
        ExpectFramesInPlaceWhereHeadersAreLost(riffs, bytes, SoundHeader(riffs, *sound), frame, framesTaken,
                                               isRandom);
    }
}

// So in idx1, where zeros took the entries of frames and sound alike, and the header of a frame with
// that of the sound chunk behind it.
TEST_F(DamagedCopies, FramesBesideASoundChunkWhoseHeaderIsLostKeepTheirPlacesWhereIdx1WasZeroed) {
    const WholeFile ffmpeg = Ffmpeg305();
    const struct {
        const char* what;
        std::size_t framesTaken;
        bool isRandom = false;
    } cases[] = {
        {"the header and first block of a frame", 1},
        {"the headers and first blocks of two frames", 2},
        {"random bytes over the header and first block of a frame", 1, true},
    };
    constexpr std::size_t kFrame = 105;
    for (const auto& [what, framesTaken, isRandom] : cases) {
        SCOPED_TRACE(what);
        Bytes bytes = ffmpeg.bytes;
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(Idx1EntryOf(bytes, 'd', 100)),
                  bytes.begin() + static_cast<std::ptrdiff_t>(Idx1EntryOf(bytes, 'd', 111)), 0);
        const std::size_t sound = FrameHeader(ffmpeg, kFrame) + 8 + ffmpeg.frames[kFrame].size();
        ASSERT_EQ(AsText(bytes).substr(sound, 4), "01wb");
        ExpectFramesInPlaceWhereHeadersAreLost(ffmpeg, bytes, sound, kFrame, framesTaken, isRandom);
    }
}

// A writer closes its last RIFF chunk with the standard indexes of its chunks. Where damage took
// their ids, they are still known by what they hold: the file was not cut short, and where no super
// index lists them, the frames that they name are read as they are where the ids are whole.
TEST_F(DamagedCopies, StandardIndexesWhoseIdsAreDamagedStillCloseTheFile) {
    const WholeFile riffs = Ours("ours-riffs", 20'000'000);
    const std::size_t riff = FindCode(riffs.bytes, "AVIX");
    const std::size_t movie = FindCode(riffs.bytes, "movi", riff);
    const std::size_t secondRiff = LoadLe<std::uint32_t>(&riffs.bytes[FindCode(riffs.bytes, "ix00") + 12]);
    const auto superIndexLost = [](Bytes& file) { std::fill_n(file.begin() + FindCode(file, "indx"), 8, 0); };
    const auto superIndexOfOneRiff = [](Bytes& file) { SetU32(file, FindCode(file, "indx") + 12, 1); };
    const auto listHalved = [=](Bytes& file) { SetU32(file, movie - 4, U32At(file, movie - 4) / 2); };
    const auto swapped = [=](Bytes& file) {
        SwapEntries(file, StreamEntries::Standard(file, "ix00"), secondRiff + 10, secondRiff + 20);
    };
    const struct {
        const char* what;
        std::vector<std::function<void(Bytes& file)>> damages;
    } cases[] = {
        {"the super index's header lost", {superIndexLost}},
        {"the super index counting one RIFF chunk", {superIndexOfOneRiff}},
        {"the super index's header lost, the last movie list's size halved", {superIndexLost, listHalved}},
        {"the super index counting one RIFF chunk, the last movie list's size halved",
         {superIndexOfOneRiff, listHalved}},
        {"the super index's header lost, two entries of the last frame index swapped",
         {superIndexLost, swapped}},
    };
    for (const auto& [what, damages] : cases) {
        SCOPED_TRACE(what);
        Bytes bytes = riffs.bytes;
        for (const auto& damage : damages) damage(bytes);
        const auto read = [&](const Bytes& file) {
            WriteBytes(DamagedFile(), file);
            const RecordingUi ui;
            CAVIThread engine;
            EXPECT_TRUE(engine.Open(DamagedFile()));
            return std::pair(FramesOf(engine), ui.Messages());
        };
        const auto [wholeIds, toldWithWholeIds] = read(bytes);
        ASSERT_EQ(wholeIds.size(), riffs.frames.size());
        ASSERT_EQ(toldWithWholeIds.size(), 1U);
        EXPECT_THAT(toldWithWholeIds.front(), testing::Not(testing::HasSubstr(std::string(kCutShort))));
        // Each index's id changed by a byte, so that no id of either reads as a standard index's.
        bytes[FindCode(bytes, "ix00", riff) + 1] = 'y';
        bytes[FindCode(bytes, "ix01", riff)] = 'y';
        const auto [damagedIds, told] = read(bytes);
        EXPECT_EQ(told, toldWithWholeIds);
        EXPECT_TRUE(damagedIds == wholeIds);
    }
}

// A writer that drops two frames side by side writes no chunk for either, and two entries of size 0
// that name the place of the frame before them, which they repeat. They are no run of zeroed entries,
// and take none of the chunks of the entries behind them that damage took, wherever the bytes among
// them can or can't be read.
TEST_F(DamagedCopies, TwoDroppedFramesSideBySideTakeNoChunkOfTheDamagedEntriesBehindThem) {
    const WholeFile ffmpeg = Ffmpeg305();
    Bytes dropped = ffmpeg.bytes;
    // Frames 100 and 101 dropped: their chunks gone, their entries of size 0 at frame 99's place.
    const auto removeChunk = [&](std::size_t at, std::size_t length) {
        dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(at),
                      dropped.begin() + static_cast<std::ptrdiff_t>(at + length));
        const std::size_t index = FindCode(dropped, "idx1");
        const std::size_t movie = FindCode(dropped, "movi");
        const std::size_t base = U32At(dropped, index + 16) < movie ? movie : 0;
        for (std::size_t entry = index + 8; entry + 16 <= index + 8 + U32At(dropped, index + 4);
             entry += 16) {
            if (base + U32At(dropped, entry + 8) > at)
                SetU32(dropped, entry + 8, U32At(dropped, entry + 8) - length);
        }
        SetU32(dropped, 4, U32At(dropped, 4) - length);
        SetU32(dropped, movie - 4, U32At(dropped, movie - 4) - length);
    };
    for (const std::size_t frame : {101, 100})
        removeChunk(FrameHeader(ffmpeg, frame), ffmpeg.frames[frame].size() + 8);
    const StreamEntries frames = StreamEntries::Idx1(dropped, 'd');
    const Named shown = frames.Names(dropped, 99);
    for (const std::size_t frame : {100, 101}) frames.Name(dropped, frame, {shown.position, 0});
    const std::size_t hole = shown.position + 8 + shown.size;
    WriteBytes(DamagedFile(), dropped);
    Frames wholeFrames;
    Samples wholeSound;
    {
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        wholeFrames = FramesOf(engine);
        wholeSound = SoundOf(engine);
    }
    ASSERT_EQ(wholeFrames.size(), ffmpeg.frames.size());
    ASSERT_TRUE(wholeFrames[100] == ffmpeg.frames[99] && wholeFrames[101] == ffmpeg.frames[99]);
    const struct {
        const char* what;
        std::function<void(Bytes& file)> damage;
    } damages[] = {
        {"the size of the entry behind them garbled",
         [&](Bytes& file) { frames.Resize(file, 102, 0x00D3'7A91); }},
        {"the entry behind them moved by 8", [&](Bytes& file) { frames.Move(file, 102, 8); }},
        {"the sizes of the two entries behind them garbled",
         [&](Bytes& file) {
             frames.Resize(file, 102, 0x00D3'7A91);
             frames.Resize(file, 103, 0x00D3'7A91);
         }},
    };
    for (const auto& [what, damage] : damages) {
        for (const bool isUnread : {false, true}) {
            SCOPED_TRACE(Format("%s%s", what,
                                isUnread ? ", the header of the sound chunk behind frame 99 garbled" : ""));
            Bytes bytes = dropped;
            damage(bytes);
            if (isUnread) Garble(bytes, hole);
            WriteBytes(DamagedFile(), bytes);
            const RecordingUi ui;
            CAVIThread engine;
            ASSERT_TRUE(engine.Open(DamagedFile()));
            EXPECT_EQ(ui.Messages(), Telling(Told::Index, wholeFrames.size(), DamagedFile()));
            EXPECT_EQ(engine.GetFrameCount(), std::ssize(wholeFrames));
            const Frames read = FramesOf(engine);
            const auto wrong = std::ranges::mismatch(read, wholeFrames);
            EXPECT_TRUE(wrong.in1 == read.end()) << "from frame " << wrong.in1 - read.begin();
            if (!isUnread) {
                EXPECT_TRUE(SoundOf(engine) == wholeSound);
            }
        }
    }
}

// A dropped frame's entry holds the place of no chunk: where a cut ends idx1 behind such entries, every
// chunk that the lost entries named still stands in the movie list, and is read from there.
TEST_F(DamagedCopies, TheChunksBehindAnIdx1CutBehindDroppedFramesAreEachRead) {
    const WholeFile ffmpeg = Ffmpeg305();
    Bytes bytes = ffmpeg.bytes;
    for (const int frame : {30, 60}) {
        EmptyChunk(bytes, FrameHeader(ffmpeg, frame));
        const StreamEntries frames = StreamEntries::Idx1(bytes, 'd');
        frames.Name(bytes, frame, {frames.Names(bytes, frame).position, 0});
    }
    const fs::path dropped = m_folder / "dropped.avi";
    WriteBytes(dropped, bytes);
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(dropped));
    const Frames wholeFrames = FramesOf(wholeEngine);
    ASSERT_EQ(wholeFrames.size(), ffmpeg.frames.size());
    ASSERT_TRUE(wholeFrames[60] == ffmpeg.frames[59]);
    const Samples wholeSound = SoundOf(wholeEngine);
    // Each cut lies behind both dropped frames' entries, the first right behind the second one's.
    for (const int entries : {122, 200, 300, 501}) {
        SCOPED_TRACE("idx1 cut behind " + std::to_string(entries) + " entries");
        WriteBytes(DamagedFile(), std::span(bytes).first(FindCode(bytes, "idx1") + 8 + 16 * entries + 5));
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(engine.GetFrameCount(), std::ssize(wholeFrames));
        EXPECT_TRUE(FramesOf(engine) == wholeFrames);
        EXPECT_TRUE(SoundOf(engine) == wholeSound);
        EXPECT_EQ(ui.Messages().size(), 1u);
        EXPECT_TRUE(ui.Showed("The file was cut short. 305 whole frames were found in it."));
    }
}

TEST_F(CutShort, WavGivesEverySampleBeforeTheCutAndTellsOnce) {
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    WriteAvi("ours.avi", frames, {.companionWav = true});
    Ffmpeg("-f lavfi -t 1.5 -i '" + std::string(kStereoSound) + "' -ar 44100 " +
           Quoted(m_folder / "ffmpeg.wav"));
    for (const fs::path& wav : {m_folder / "ours.wav", m_folder / "ffmpeg.wav"}) {
        const Bytes whole = ReadBytes(wav);
        CAVIThread wholeEngine;
        ASSERT_TRUE(wholeEngine.OpenWav(wav));
        const Samples wholeSound = SoundOf(wholeEngine);
        const std::size_t data = FindCode(whole, "data") + 8;
        for (const std::size_t cut :
             {data - 4, data + 1, data + 4 * 800 + 2, data + 4 * 1601, whole.size() / 2, whole.size() - 3}) {
            SCOPED_TRACE(wav.filename().string() + " cut at " + std::to_string(cut));
            const fs::path file = m_folder / "cut.wav";
            WriteBytes(file, std::span(whole).first(cut));
            const RecordingUi ui;
            CAVIThread engine;
            if (cut < data) {
                EXPECT_FALSE(engine.OpenWav(file));
                EXPECT_TRUE(ui.Showed(kUnusableWav));
                continue;
            }
            ASSERT_TRUE(engine.OpenWav(file));
            const std::size_t kept = 2 * ((cut - data) / 4);
            EXPECT_EQ(engine.GetSourceInfo().audioSamples, kept / 2);
            // Every frame whose samples are all there, and one that has half of them or more.
            int wholeFrames = 0;
            for (std::size_t end = 0; (end += 2 * wholeEngine.GetSamplesPerFrame(wholeFrames)) <= kept;)
                ++wholeFrames;
            EXPECT_GE(engine.GetFrameCount(), wholeFrames);
            EXPECT_LE(engine.GetFrameCount(), wholeFrames + 1);
            const Samples sound = SoundOf(engine);
            const std::size_t heard = std::min(kept, sound.size());
            EXPECT_TRUE(std::equal(sound.begin(), sound.begin() + heard, wholeSound.begin()));
            EXPECT_TRUE(
                std::all_of(sound.begin() + heard, sound.end(), [](auto sample) { return sample == 0; }))
                << "at " << heard << ": " << sound[heard] << " " << wholeSound[heard];
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_TRUE(ui.Showed(kCutShort));
            EXPECT_TRUE(ui.Showed(" " + std::to_string(engine.GetFrameCount()) + " "));
            EXPECT_TRUE(CAVIThread().OpenWav(file));
            EXPECT_EQ(ui.Messages().size(), 1u) << "told again";
        }
    }
    EXPECT_THAT(m_ui.Messages(), testing::IsEmpty());
}

// Bytes lost or written twice inside a frame move every chunk behind them, and with them the
// standard indexes away from the places that the super index gives. Those indexes still stand in
// their movie lists, each behind its run of frames: an entry whose place and size match a whole
// frame there gives it. So the frame before the loss, whose header zeros took, the frame that the
// loss cut inside, and a whole frame in front of bytes written twice, behind an index whose header
// zeros took, each stand in their places; every other frame is the file's own.
TEST_F(DamagedCopies, FramesThatAMovedStandardIndexNamesStandInTheirPlaces) {
    UseStandard(Standard::Ntsc);
    const Frames frames = MakeFrames({.frames = 40, .sound = kStereoSound});
    Bytes laidOut = ReadBytes(WriteAvi("riffs.avi", frames, {.riffLimit = 3'000'000}));
    SplitStandardIndex(laidOut, FindCode(laidOut, "ix00", FindCode(laidOut, "ix00") + 4), 3);
    SplitStandardIndex(laidOut, FindCode(laidOut, "ix00"), 2);
    PutEachIndexBehindItsRun(laidOut);
    WriteBytes(m_folder / "behind.avi", laidOut);
    const WholeFile whole = Describe("behind", m_folder / "behind.avi", Standard::Ntsc, frames);
    CAVIThread wholeEngine;
    ASSERT_TRUE(wholeEngine.Open(m_folder / "behind.avi"));
    const Samples wholeSound = SoundOf(wholeEngine);
    const auto header = [&](std::size_t frame) { return FrameHeader(whole, frame); };
    const auto nthFrameIndex = [](const Bytes& file, int nth) {
        std::size_t index = FindCode(file, "ix00");
        for (int i = 0; i < nth; ++i) index = FindCode(file, "ix00", index + 4);
        return index;
    };
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
        /// The frames whose bytes the damage changed, which stand where their headers are.
        std::set<std::size_t> changed;
        /// Frames whose bytes the damage changed, wherever they are read.
        std::set<std::size_t> lost = {};
    } rows[] = {
        {"frame 1's header and first bytes zeroed, 36,864 bytes lost inside frame 2",
         [&](Bytes& file) {
             std::fill_n(file.begin() + header(1), 8 + 100, 0);
             const auto lost = file.begin() + header(2) + 8 + 40'000;
             file.erase(lost, lost + 36'864);
         },
         {1, 2}},
        {"the fourth frame index's header zeroed, 1,266 bytes inside the frame behind it written twice",
         [&](Bytes& file) {
             const std::size_t index = nthFrameIndex(file, 3);
             ASSERT_EQ(index + 72, header(35));
             std::fill(file.begin() + index + 2, file.begin() + index + 24, 0);
             const std::size_t from = header(35) + 2'751;
             const Bytes twice(file.begin() + from, file.begin() + from + 1'266);
             file.insert(file.begin() + from + 1'266, twice.begin(), twice.end());
         },
         {35}},
        // The chunks behind the stray sit 24 bytes behind their entries' places: frame 14's lies
        // behind the bytes that the walk could not read, frame 13's, and is still its entry's.
        {"a 16-byte chunk put in between frames 8 and 9, the lists grown, frame 13's header zeroed",
         [&](Bytes& file) {
             const Bytes stray = ChunkOf("00dc", Bytes(16, 0x11));
             file.insert(file.begin() + header(9), stray.begin(), stray.end());
             const std::size_t movie = FindCode(file, "movi") - 4;
             SetU32(file, 4, U32At(file, 4) + 24);
             SetU32(file, movie, U32At(file, movie) + 24);
             std::fill_n(file.begin() + header(13) + 24, 8, 0);
         },
         {},
         {13}},
        // The index behind the frame, which the loss pulled into its bytes, still names the frame at
        // its place and size: a frame cut short, not a header whose size is damaged.
        {"the first frame index's entries zeroed but its last, 1,054 bytes lost inside frame 11",
         [&](Bytes& file) {
             const std::size_t index = nthFrameIndex(file, 0);
             ASSERT_EQ(index, header(11) + 8 + 120'000);
             std::fill_n(file.begin() + index + 32, 84, 0);
             const auto lost = file.begin() + header(11) + 16'319;
             file.erase(lost, lost + 1'054);
         },
         {11}},
        // A size that damage took gives the fourth index no reach over the fifth, which alone names
        // frame 35: the super index gives the fourth no more than its five entries.
        {"the fourth frame index's header garbled, its size and count too, 4 KB inside frame 35 "
         "written twice",
         [&](Bytes& file) {
             const std::size_t index = nthFrameIndex(file, 3);
             ASSERT_EQ(index + 72, header(35));
             for (std::size_t i = 1; i < 20; ++i) file[index + i] = static_cast<std::uint8_t>(0xE9 - 37 * i);
             const std::size_t from = header(35) + 3'752;
             const Bytes twice(file.begin() + from, file.begin() + from + 4'096);
             file.insert(file.begin() + from + 4'096, twice.begin(), twice.end());
         },
         {35}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Bytes bytes = whole.bytes;
        ASSERT_NO_FATAL_FAILURE(row.damage(bytes));
        WriteBytes(DamagedFile(), bytes);
        const RecordingUi ui;
        CAVIThread engine;
        ASSERT_TRUE(engine.Open(DamagedFile()));
        EXPECT_EQ(engine.GetFrameCount(), std::ssize(frames));
        if (engine.GetFrameCount() != std::ssize(frames)) continue;
        // A frame whose bytes were lost or written twice inside ends in other places' bytes, and
        // shows black; every frame that the damage left alone reads whole. A frame that the damage
        // changed and that is read shows its own picture, but for the first bytes that zeros took.
        Bytes picture(FrameBytes(Standard::Ntsc));
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const bool isRead = engine.ReadFrameDirect(static_cast<int>(frame), picture);
            if (row.changed.contains(frame) || row.lost.contains(frame)) {
                if (row.changed.contains(frame)) {
                    EXPECT_EQ(engine.GetFramePosition(static_cast<int>(frame)), header(frame))
                        << "frame " << frame;
                }
                if (!isRead) continue;
                const auto behindZeros =
                    std::ranges::find_if(picture, [](std::uint8_t byte) { return byte != 0; });
                const auto own = frames[frame].begin() + (behindZeros - picture.begin());
                EXPECT_TRUE(std::equal(behindZeros, picture.end(), own, frames[frame].end()))
                    << "frame " << frame;
            } else {
                EXPECT_TRUE(isRead && picture == frames[frame]) << "frame " << frame;
            }
        }
        EXPECT_TRUE(SoundOf(engine) == wholeSound);
        EXPECT_TRUE(ui.Showed("The file's index is damaged."));
    }
}

}  // namespace
}  // namespace vindral::test

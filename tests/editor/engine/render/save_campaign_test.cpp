#include <algorithm>
#include <map>
#include <optional>

#include "dv/audio_12bit.h"
#include "dv/frame_audio.h"
#include "editor/engine/media/avi_writer.h"
#include "editor/engine/media/samples.h"
#include "editor/engine/render/own_sound.h"
#include "platform/text.h"
#include "tests/editor/engine/render/render_fixture.h"
#include "tests/support/avi_damage.h"
#include "tests/support/plain_avi.h"

// The same seeded damage as the reader's campaign, saved: a timeline that holds a damaged file as its
// one clip is saved, read back plainly, and judged against what the engine reads of the damaged file.
// VINDRAL_DAMAGE_SEED and VINDRAL_DAMAGE_ROUND ("file/round") replay one round, and leave the damaged
// file as "damaged.avi" and its save as "saved.avi" in the working folder.

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

/// What the engine reads of a file: each frame, whether it could be read, and the sound that it
/// gives with it.
struct Read {
    std::vector<Bytes> frames;
    std::vector<bool> isReadable;
    /// Where each frame's samples begin in `sound`, and where the last one's end.
    std::vector<std::size_t> soundStarts{0};
    Samples sound;
};

Read ReadByEngine(CAVIThread& engine) {
    Read read;
    for (int i = 0; i < engine.GetFrameCount(); ++i) {
        Bytes& frame = read.frames.emplace_back(FrameBytes(engine.GetStandard()));
        read.isReadable.push_back(engine.ReadFrameDirect(i, frame));
        Samples block(2 * std::size_t(engine.GetSamplesPerFrame(i)));
        engine.GetFrameAudio(i, block);
        read.sound.insert(read.sound.end(), block.begin(), block.end());
        read.soundStarts.push_back(read.sound.size());
    }
    return read;
}

/// A saved file's frames, each at the chunk that its entry names, and the sound packed into them.
struct Saved {
    std::vector<Bytes> frames;
    /// Where each frame's samples begin in `sound`, and where the last one's end.
    std::vector<std::size_t> soundStarts{0};
    Samples sound;
    /// The saved file's sound stream, as ffmpeg reads it.
    Samples stream;
};

Saved ReadSaved(const Bytes& file, std::uint32_t frameBytes, std::vector<std::string>& faults) {
    const Standard standard = frameBytes == FrameBytes(Standard::Pal) ? Standard::Pal : Standard::Ntsc;
    Saved saved;
    const PlainAvi plain = ReadPlainly(file, {.frameBytes = frameBytes});
    for (const PlainEntry& entry : plain.frameEntries) {
        if (entry.named != Named::WholeChunk || entry.size != frameBytes) {
            faults.push_back("the save's entry for frame " + std::to_string(saved.frames.size()) +
                             " names no whole frame");
            return saved;
        }
        const Bytes& frame = saved.frames.emplace_back(file.begin() + entry.chunk + 8,
                                                       file.begin() + entry.chunk + 8 + frameBytes);
        FrameAudioBuffer buffer;
        SampleHold hold;
        // By the standard of the frame's size, as a reader knows it, whatever damaged packs say.
        const int count = ExtractDvAudioOf(frame, standard, buffer, hold).samples;
        saved.sound.insert(saved.sound.end(), buffer.begin(), buffer.begin() + 2 * count);
        saved.soundStarts.push_back(saved.sound.size());
    }
    return saved;
}

/// A DV frame holds no sample of the lowest value, which stands for "no sample" there: sound is
/// packed into a frame one short of it.
std::int16_t AsPacked(std::int16_t sample) { return std::max<std::int16_t>(sample, kNoSample + 1); }

/// The frame of the save that holds sample value `at`.
std::size_t FrameHolding(const Saved& saved, std::size_t at) {
    return std::ranges::upper_bound(saved.soundStarts, at) - saved.soundStarts.begin() - 1;
}

class DamageCampaign : public RenderTest {
protected:
    /// Each save takes a good part of a second, most of it in putting the file safely on the disk,
    /// so each seed saves one round in four, and the next seeds the others.
    static constexpr int kSavedShare = 4;

    /// Of the seed's share, the rounds whose damage keeps the bytes that say what the file's streams
    /// are: a save of any other may as well be refused, or be a file of another kind.
    static bool IsSaved(const Subject& subject, const DamagedRound& round, std::uint64_t seed, int number,
                        bool isReplayed) {
        return (isReplayed || (seed + number) % kSavedShare == 0) &&
               KeepsBytes(subject.bytes, round.bytes, subject.identity);
    }

    /// What went wrong with the save of the file: nothing when it holds what the engine reads.
    std::vector<std::string> Judge(const Subject& subject, const Bytes& bytes, const fs::path& file,
                                   const fs::path& keptSave) {
        WriteBytes(file, bytes);
        CAVIThread engine;
        // Whether a file is opened is the reader's campaign's to judge; here what opens is saved.
        if (!engine.Open(file)) return {};
        const Read read = ReadByEngine(engine);
        CMltAvi timeline;
        timeline.SetProjectAudioRate(48000);
        if (!timeline.AppendMainAvClip(file)) return {"the engine opens it, the timeline does not"};
        if (timeline.GetTimelineLength() != std::ssize(read.frames)) {
            return {Format("the clip has %d frames of the %zu that the engine reads",
                           timeline.GetTimelineLength(), read.frames.size())};
        }
        const Outcome outcome = Save({}, {0, timeline.GetTimelineLength()}, {.timeline = &timeline});
        if (outcome != Outcome::Saved) return {"the save did not end as saved"};
        const Bytes savedBytes = ReadBytes(m_target);
        if (!keptSave.empty()) WriteBytes(keptSave, savedBytes);

        std::vector<std::string> faults;
        Saved saved = ReadSaved(savedBytes, subject.kind.frameBytes, faults);
        const Bytes stream = Ffmpeg("-i " + Quoted(m_target) + " -map 0:a:0 -f s16le -");
        saved.stream.resize(stream.size() / 2);
        std::ranges::copy(stream, StoredForm(saved.stream).begin());
        if (saved.frames.size() != read.frames.size()) {
            faults.push_back(Format("%zu frames saved of the %zu that the engine reads", saved.frames.size(),
                                    read.frames.size()));
            return faults;
        }
        for (std::size_t i = 0; i < read.frames.size(); ++i) {
            if (read.isReadable[i] && !HaveSamePicture(saved.frames[i], read.frames[i])) {
                faults.push_back(Format("frame %zu is saved with another picture", i));
                break;
            }
        }
        ExpectTheEnginesSound(read, saved, faults);
        ExpectTheFramesSoundInTheSavedStream(saved, faults);
        ExpectTheStreamsSound(subject, bytes, saved, faults);
        return faults;
    }

    /// (d') Sample for sample, the save holds what the engine gives with the file's frames. A frame
    /// that the engine can't read is saved black, and may be silent. A kept last frame may end a few
    /// samples beside the engine's, as frames of a tape count their samples in their own order.
    static void ExpectTheEnginesSound(const Read& read, const Saved& saved,
                                      std::vector<std::string>& faults) {
        const std::size_t common = std::min(read.sound.size(), saved.sound.size());
        for (std::size_t at = 0; at < common; ++at) {
            if (saved.sound[at] == AsPacked(read.sound[at])) continue;
            const std::size_t frame = FrameHolding(saved, at);
            if (!read.isReadable[frame] && saved.sound[at] == 0) continue;
            faults.push_back(
                Format("(d') the saved sound differs from the engine's from sample %zu, in frame %zu", at / 2,
                       frame));
            return;
        }
        const std::size_t slack = 2 * std::size_t(OwnSoundCheck::kSlack);
        if (saved.sound.size() + slack < read.sound.size() ||
            saved.sound.size() > read.sound.size() + slack) {
            faults.push_back(Format("(d') %zu samples saved of the %zu that the engine gives",
                                    saved.sound.size() / 2, read.sound.size() / 2));
        }
    }

    /// (d') The saved file's sound stream holds what its frames do, so that every reader hears it.
    static void ExpectTheFramesSoundInTheSavedStream(const Saved& saved, std::vector<std::string>& faults) {
        const std::size_t common = std::min(saved.sound.size(), saved.stream.size());
        const auto differs =
            std::mismatch(saved.stream.begin(), saved.stream.begin() + common, saved.sound.begin());
        if (differs.first != saved.stream.begin() + common) {
            const std::size_t at = differs.first - saved.stream.begin();
            faults.push_back(Format(
                "(d') the saved stream differs from the saved frames' sound from sample %zu, in frame %zu",
                at / 2, FrameHolding(saved, at)));
        } else if (saved.stream.size() != saved.sound.size()) {
            faults.push_back(Format("(d') %zu samples in the saved stream, of %zu in the saved frames",
                                    saved.stream.size() / 2, saved.sound.size() / 2));
        }
    }

    /// (d) Where the sound's entries are whole, the save holds the stream's sound: in the entries'
    /// order, or in the file's, to which a reader may take entries out of order back, as the
    /// reader's own campaign allows.
    static void ExpectTheStreamsSound(const Subject& subject, const Bytes& bytes, const Saved& saved,
                                      std::vector<std::string>& faults) {
        const PlainAvi plain = ReadPlainly(bytes, subject.kind);
        const std::optional<std::size_t> differs = FirstDifference(saved, StreamSoundOf(plain, bytes));
        if (!differs || !FirstDifference(saved, StreamSoundInFileOrder(plain, bytes))) return;
        faults.push_back(Format("(d) the saved sound differs from the stream's from sample %zu, in frame %zu",
                                *differs / 2, FrameHolding(saved, *differs)));
    }

    /// Where the saved sound first differs from as much of the stream's as both hold.
    static std::optional<std::size_t> FirstDifference(const Saved& saved, const PlainSound& stream) {
        const std::size_t common = std::min(stream.samples.size(), saved.sound.size());
        const auto differs = std::mismatch(
            saved.sound.begin(), saved.sound.begin() + common, stream.samples.begin(),
            [](std::int16_t kept, std::int16_t streamed) { return kept == AsPacked(streamed); });
        if (differs.first == saved.sound.begin() + common) return std::nullopt;
        return static_cast<std::size_t>(differs.first - saved.sound.begin());
    }

    /// ffmpeg's AVI 1.0 file and our capture in two RIFF chunks, as the reader's campaign damages
    /// them.
    std::vector<Subject> Subjects() {
        std::vector<Subject> subjects;
        const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 45, .sound = kStereoSound});
        subjects.push_back(Describe("ffmpeg", ffmpeg, Standard::Ntsc));

        const Bytes raw = ReadBytes(MakeClip(m_folder / "frames.dv", {.frames = 40, .sound = kStereoSound}));
        const fs::path ours = m_folder / "ours.avi";
        // Two RIFF chunks, the second from frame 24 on.
        const std::unique_ptr<AviWriter> writer = AviWriter::Create(ours, {.riffLimit = 3'000'000});
        const std::size_t frameBytes = FrameBytes(Standard::Ntsc);
        for (std::size_t at = 0; at + frameBytes <= raw.size(); at += frameBytes)
            EXPECT_EQ(writer->WriteFrame(ConstByteSpan(raw).subspan(at, frameBytes)), WriteResult::Written);
        EXPECT_TRUE(writer->Finish());
        subjects.push_back(Describe("ours", ours, Standard::Ntsc));
        return subjects;
    }
};

// Whatever the damage, the save of a clip of the file holds the frames that the engine reads of it,
// and the sound that the engine plays with them, which is the stream's wherever its entries are whole.
TEST_F(DamageCampaign, ASaveOfADamagedFileHoldsWhatTheEngineReads) {
    const std::uint64_t seed = DamageSeedFromEnvironment();
    const char* only = DamageRoundFromEnvironment();
    std::map<std::string, int> failedByFamily;
    int saves = 0;
    for (const Subject& subject : Subjects()) {
        {
            SCOPED_TRACE(subject.name + " whole");
            EXPECT_THAT(Judge(subject, subject.bytes, m_folder / (subject.name + "-whole.avi"), {}),
                        testing::IsEmpty());
        }
        for (int round = 0; round < kDamageRoundsPerFile; ++round) {
            if (only && subject.name + "/" + std::to_string(round) != only) continue;
            const DamagedRound damaged = DamageRound(subject, seed, round);
            if (!IsSaved(subject, damaged, seed, round, only != nullptr)) continue;
            ++saves;
            const fs::path file = m_folder / (subject.name + "-" + std::to_string(round) + ".avi");
            // A replayed damage and its save are kept for a look at their bytes.
            if (only) WriteBytes(fs::current_path() / "damaged.avi", damaged.bytes);
            const std::vector<std::string> faults =
                Judge(subject, damaged.bytes, file, only ? fs::current_path() / "saved.avi" : fs::path());
            fs::remove(file);
            if (faults.empty()) continue;
            ++failedByFamily[subject.name + ": " + damaged.families];
            ADD_FAILURE() << ReplayLine(seed, damaged) << "\n  " << testing::PrintToString(faults);
        }
    }
    EXPECT_THAT(failedByFamily, testing::IsEmpty());
    RecordProperty("saves", saves);
    if (!only) {
        EXPECT_GT(saves, kDamageRoundsPerFile / kSavedShare / 2);
    }
}

// Zeros from a sound entry's flags over the rest of idx1 take its place and size, and a far entry
// swapped in right behind it keeps the next entry's id: the lost entry is no sound left out but one
// whose chunk a reader takes back from the chunks that no entry names, and the stream's sound is
// known up to it. The far entry names the chunk of the slot that the swap zeroed, which a reader
// may hear in that slot, as the file holds it. The judge still holds the save to every sample
// before the lost entry.
TEST_F(DamageCampaign, ASoundEntryWhosePlaceAndSizeZerosTookEndsTheSoundThatIsKnown) {
    const fs::path ffmpeg = MakeClip(m_folder / "ffmpeg.avi", {.frames = 45, .sound = kStereoSound});
    const Subject subject = Describe("ffmpeg", ffmpeg, Standard::Ntsc);
    Bytes file = subject.bytes;
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    const std::uint64_t idx1 = text.rfind("idx1");
    const std::uint64_t end = idx1 + 8 + U32(file, idx1 + 4);
    std::vector<std::uint64_t> sound;
    for (std::uint64_t at = idx1 + 8; at + 16 <= end; at += 16) {
        if (text.substr(at, 4) == "01wb") sound.push_back(at);
    }
    ASSERT_EQ(sound.size(), 45u);
    constexpr std::size_t kLost = 25;
    const auto at = [&](std::uint64_t place) { return file.begin() + static_cast<std::ptrdiff_t>(place); };
    std::fill(at(sound[kLost] + 5), at(end - 18), std::uint8_t{0});
    std::swap_ranges(at(sound[14]), at(sound[14] + 16), at(sound[kLost + 1]));

    const fs::path kept = m_folder / "kept.avi";
    EXPECT_THAT(Judge(subject, file, m_folder / "damaged.avi", kept), testing::IsEmpty());
    std::vector<std::string> faults;
    Saved offByAChunk = ReadSaved(ReadBytes(kept), subject.kind.frameBytes, faults);
    ASSERT_THAT(faults, testing::IsEmpty());
    ASSERT_GT(offByAChunk.soundStarts.size(), 11u);
    // From frame 10 on, every sample a chunk early, as where a reader lost the chunk of frame 10.
    const auto from = offByAChunk.sound.begin() + static_cast<std::ptrdiff_t>(offByAChunk.soundStarts[10]);
    offByAChunk.sound.erase(from, from + 2 * 1602);
    ExpectTheStreamsSound(subject, file, offByAChunk, faults);
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("(d) the saved sound differs")));
}

}  // namespace
}  // namespace vindral::test

#include <functional>

#include "dv/audio_12bit.h"
#include "dv/audio_timing.h"
#include "dv/frame_audio.h"
#include "dv/vaux.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/engine/compose/audio_mixer.h"
#include "editor/engine/media/avi_writer.h"
#include "editor/engine/render/own_sound.h"
#include "platform/settings.h"
#include "tests/editor/engine/render/render_fixture.h"

// A save writes the sound that the engine plays, whatever another program did to the file's sound
// stream or index; a frame keeps its stored bytes only where its own sound is that sound.

namespace vindral::test {
namespace {

namespace fs = std::filesystem;

/// Differs between the channels and never repeats within a test's length.
std::string StereoSound(int rate) {
    return "aevalsrc=0.4*sin(2773*t)+0.1*sin(31*t)|0.3*sin(1931*t):s=" + std::to_string(rate);
}

constexpr int kFrames = 20;

using Frames = std::vector<Bytes>;

Frames RawFrames(const fs::path& file, Standard standard) {
    const Bytes bytes = ReadBytes(file);
    Frames frames;
    for (std::size_t at = 0; at + FrameBytes(standard) <= bytes.size(); at += FrameBytes(standard))
        frames.emplace_back(bytes.begin() + at, bytes.begin() + at + FrameBytes(standard));
    return frames;
}

/// A frame's sound, where it lies in a frame of its size: as a file's reader knows the standard by
/// its chunks, whatever the frame's packs say.
void AppendSoundOf(ConstByteSpan dv, Samples& sound) {
    FrameAudioBuffer buffer;
    SampleHold hold;
    const Standard standard = dv.size() == FrameBytes(Standard::Pal) ? Standard::Pal : Standard::Ntsc;
    const int count = ExtractDvAudioOf(dv, standard, buffer, hold).samples;
    sound.insert(sound.end(), buffer.begin(), buffer.begin() + 2 * count);
}

Frames FramesOf(const fs::path& file) {
    CAVIThread reader;
    EXPECT_TRUE(reader.Open(file));
    Frames frames(reader.GetFrameCount(), Bytes(FrameBytes(reader.GetStandard())));
    for (int frame = 0; frame < reader.GetFrameCount(); ++frame) reader.ReadFrameDirect(frame, frames[frame]);
    return frames;
}

/// What the engine plays with the frames of a file, one after the other: the sound of the frames
/// that playback hands to the deck.
Samples PlayedSound(const fs::path& file, FrameRange range) {
    CAVIThread engine;
    EXPECT_TRUE(engine.Open(file));
    engine.PreparePlayback();
    engine.SetMode(TransportMode::Playing);
    engine.ResetAudioState(AVIJOB_PLAY);
    Bytes dv(FrameBytes(engine.GetStandard()));
    Samples sound;
    for (int frame = range.start; frame < range.end(); ++frame) {
        EXPECT_TRUE(engine.ReadFrameFrom(frame, dv)) << frame;
        AppendSoundOf(dv, sound);
    }
    return sound;
}

/// What the timeline plays: its frames' mix, one after the other.
Samples MixedSound(CMltAvi& engine, FrameRange range) {
    AudioMixer mixer(engine.Composing());
    FrameAudioBuffer buffer;
    Samples sound;
    for (int frame = range.start; frame < range.end(); ++frame) {
        const SampleSpan mixed = mixer.MixAudioAt(frame, buffer);
        sound.insert(sound.end(), mixed.begin(), mixed.end());
    }
    return sound;
}

Samples SoundOfFrames(std::span<const Bytes> frames) {
    Samples sound;
    for (const Bytes& frame : frames) AppendSoundOf(frame, sound);
    return sound;
}

/// The places of a file's chunks that matter here, found by walking its lists.
struct Layout {
    std::vector<std::pair<std::size_t, std::size_t>> audioChunks;  ///< Bodies and sizes.
    std::size_t idx1 = 0;                                          ///< Its body; 0 when there is none.
    std::size_t idx1Size = 0;
    std::size_t ix00 = 0;  ///< The first one's body.
};

void Walk(const Bytes& file, std::size_t at, std::size_t end, Layout& layout) {
    while (at + 8 <= end) {
        const std::string_view id = AsText(file).substr(at, 4);
        const std::size_t size = LoadLe<std::uint32_t>(&file[at + 4]);
        const std::size_t body = at + 8;
        const std::string_view type = AsText(file).substr(body, 4);
        if ((id == "RIFF" || id == "LIST") && (type == "AVI " || type == "AVIX" || type == "movi")) {
            Walk(file, body + 4, std::min(end, body + size), layout);
        } else if (id.substr(2) == "wb") {
            layout.audioChunks.emplace_back(body, size);
        } else if (id == "idx1") {
            layout.idx1 = body;
            layout.idx1Size = size;
        } else if (id == "ix00" && layout.ix00 == 0) {
            layout.ix00 = body;
        }
        at = body + size + size % 2;
    }
}

Layout LayoutOf(const Bytes& file) {
    Layout layout;
    Walk(file, 0, file.size(), layout);
    return layout;
}

Samples StreamOf(const Bytes& file) {
    Samples stream;
    for (const auto& [body, size] : LayoutOf(file).audioChunks) {
        const auto* first = reinterpret_cast<const std::int16_t*>(&file[body]);
        stream.insert(stream.end(), first, first + size / 2);
    }
    return stream;
}

/// Puts the samples back into the chunks that they came from.
void SetStream(Bytes& file, const Samples& stream) {
    std::size_t from = 0;
    for (const auto& [body, size] : LayoutOf(file).audioChunks) {
        std::copy_n(reinterpret_cast<const std::uint8_t*>(stream.data()) + from, size, &file[body]);
        from += size;
    }
}

/// Moves the sound against the pictures, later by a positive count of samples, and keeps its length.
void MoveStream(Bytes& file, int samples) {
    const Samples stream = StreamOf(file);
    Samples moved(stream.size(), 0);
    const std::ptrdiff_t by = 2 * std::ptrdiff_t{samples};
    for (std::ptrdiff_t at = 0; at < std::ssize(stream); ++at) {
        if (at - by >= 0 && at - by < std::ssize(stream)) moved[at] = stream[at - by];
    }
    SetStream(file, moved);
}

/// The place of the offset and size of a frame's entry in `idx1`.
std::uint8_t* Idx1EntryOf(Bytes& file, int frame) {
    const Layout layout = LayoutOf(file);
    for (std::size_t at = layout.idx1; at + 16 <= layout.idx1 + layout.idx1Size; at += 16) {
        const std::string_view id = AsText(file).substr(at + 2, 2);
        if ((id == "dc" || id == "db") && frame-- == 0) return &file[at + 8];
    }
    throw std::runtime_error("No such idx1 entry");
}

/// The same in the first `ix00`.
std::uint8_t* Ix00EntryOf(Bytes& file, int frame) {
    const std::size_t ix00 = LayoutOf(file).ix00;
    if (ix00 == 0) throw std::runtime_error("No ix00");
    return &file[ix00 + 24 + 8 * std::size_t(frame)];
}

using EntryOf = std::uint8_t* (*)(Bytes&, int);

void ZeroSize(Bytes& file, EntryOf entry, int frame) { StoreLe<std::uint32_t>(entry(file, frame) + 4, 0); }
void CopyOverNext(Bytes& file, EntryOf entry, int frame) {
    std::copy_n(entry(file, frame), 8, entry(file, frame + 1));
}
void SwapWithNext(Bytes& file, EntryOf entry, int frame) {
    std::swap_ranges(entry(file, frame), entry(file, frame) + 8, entry(file, frame + 1));
}

/// Garbage over the start of a frame from its first audio block on. The blocks before it, which
/// say the frame's standard, stay whole, so that the sound saved into the frame can be read back.
void DamageAudioBlocks(Bytes& file, std::uint64_t chunk) {
    const std::size_t first = chunk + 8 + AudioBlockOffset(0, 0);
    for (std::size_t at = 0; at < 4096; ++at) file[first + at] = static_cast<std::uint8_t>(at * 37 + 11);
}

// The saved sound may begin a sample or two into the played, and end as far beside it.
void ExpectSameSound(const Samples& saved, const Samples& played, const std::string& what) {
    for (std::size_t start = 0; start <= OwnSoundCheck::kSlack; ++start) {
        const std::span later = std::span(played).subspan(2 * start);
        const std::size_t common = std::min(saved.size(), later.size());
        if (!std::ranges::equal(std::span(saved).first(common), later.first(common))) continue;
        EXPECT_LE(std::max(saved.size(), later.size()) - common, 2 * std::size_t(OwnSoundCheck::kSlack))
            << what;
        return;
    }
    ADD_FAILURE() << what << ": the saved sound is not the played";
}

struct SoundFormat {
    const char* name;
    Standard standard;
    int rateCode;  ///< The project's.

    int rate() const { return ProjectAudioRate{rateCode}.hertz(); }
    bool isTwelveBit() const { return ProjectAudioRate{rateCode}.isTwelveBitAt(rate()); }
    /// About 33 ms or 40 ms: a frame's time.
    int frameSamples() const { return rate() * (IsPal(standard) ? 40 : 33) / 1000; }
};

void PrintTo(const SoundFormat& format, std::ostream* out) { *out << format.name; }

class SavedSound : public RenderTest, public testing::WithParamInterface<SoundFormat> {
protected:
    SavedSound() : RenderTest(GetParam().standard) { m_engine.SetProjectAudioRate(GetParam().rateCode); }

    enum class Made { ByFfmpeg, AsAvi1Capture, AsOpenDmlCapture };

    /// ffmpeg's DV AVI file, or our capture of ffmpeg's frames. 12-bit sound only a capture has.
    fs::path MakeSource(const std::string& name, Made made) {
        const SoundFormat& format = GetParam();
        const ClipRecipe recipe{.standard = format.standard,
                                .frames = kFrames,
                                .sound = StereoSound(format.rate()),
                                .sampleRate = format.rate()};
        if (made == Made::ByFfmpeg && !format.isTwelveBit())
            return MakeClip(m_folder / (name + ".avi"), recipe);
        // ffmpeg writes 32 kHz only in 16 bits, and in NTSC not at all.

        Frames frames =
            RawFrames(MakeClip(m_folder / (name + ".dv"),
                               {.standard = format.standard, .frames = kFrames, .sound = StereoSound(48000)}),
                      format.standard);
        if (format.isTwelveBit()) PackTwelveBitSound(frames);
        return WriteCapture(name, frames, made != Made::AsOpenDmlCapture);
    }

    /// Channels 3 and 4 get `otherPair`, where it is given.
    void PackTwelveBitSound(Frames& frames, const std::string& otherPair = {}) const {
        const auto soundOf = [](const std::string& source) {
            return source.empty() ? Bytes() : Ffmpeg("-f lavfi -i \"" + source + "\" -t 1 -f s16le -");
        };
        const Bytes stream = soundOf(StereoSound(32000));
        const Bytes otherStream = soundOf(otherPair);
        ConstSampleSpan sound(reinterpret_cast<const std::int16_t*>(stream.data()), stream.size() / 2);
        ConstSampleSpan other(reinterpret_cast<const std::int16_t*>(otherStream.data()),
                              otherStream.size() / 2);
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const std::size_t values =
                2 * std::size_t(LockedFrameSamples(std::int64_t(frame), 32000, GetParam().standard));
            InsertDvAudio(frames[frame], GetParam().standard, {.rate = 32000, .twelveBit = true},
                          sound.first(values), other.first(std::min(values, other.size())));
            sound = sound.subspan(values);
            other = other.subspan(std::min(values, other.size()));
        }
    }

    fs::path WriteCapture(const std::string& name, std::span<const Bytes> frames, bool avi1) {
        SharedSettings().SetInt("Reelhaven", "AVI1", avi1);
        const fs::path file = m_folder / (name + ".avi");
        const std::unique_ptr<AviWriter> writer =
            AviWriter::Create(file, {.globals = DvStandardGlobals{GetParam().standard}});
        for (const Bytes& frame : frames) EXPECT_EQ(writer->WriteFrame(frame), WriteResult::Written);
        EXPECT_TRUE(writer->Finish());
        SharedSettings().SetInt("Reelhaven", "AVI1", 0);
        return file;
    }

    /// Sound as it comes back from frames that it was packed into at the project's sample size.
    static Samples InSampleSize(Samples sound) {
        if (!GetParam().isTwelveBit()) return sound;
        for (std::int16_t& sample : sound) sample = ExpandDvSample12(CompressDvSample12(sample));
        return sound;
    }

    /// Saves the file as it is and as the only clip of a timeline, and checks each save's sound
    /// against what the engine plays, sample for sample, and which frames keep their bytes.
    ///
    /// The saved sound may run on past the heard by up to `runsOn` samples, where a kept last frame
    /// holds more of its own sound than the engine plays of it.
    void ExpectSavesPlayedSound(const std::string& what, const fs::path& file, std::function<bool(int)> keeps,
                                int runsOn = 0) {
        const Frames source = FramesOf(file);
        ASSERT_EQ(std::ssize(source), kFrames) << what;
        const Samples played = PlayedSound(file, {0, kFrames});
        for (const bool ofTimeline : {false, true}) {
            CMltAvi engine;
            engine.SetProjectAudioRate(GetParam().rateCode);
            ASSERT_TRUE(engine.AppendMainAvClip(file)) << what;
            // The timeline counts the samples of its last frame as of any other; what it mixes
            // goes into the frames at the project's sample size.
            const Samples heard = ofTimeline ? InSampleSize(MixedSound(engine, {0, kFrames})) : played;
            const Outcome outcome =
                ofTimeline ? Save({}, {0, kFrames}, {.timeline = &engine}) : Save(file, {0, kFrames}, {});
            ASSERT_EQ(outcome, Outcome::Saved) << what;

            const Frames frames = FramesOf(m_target);
            ASSERT_EQ(std::ssize(frames), kFrames) << what;
            for (int frame = 0; frame < kFrames; ++frame) {
                EXPECT_TRUE(HaveSamePicture(frames[frame], source[frame])) << what << " at " << frame;
                EXPECT_EQ(frames[frame] == source[frame], keeps(frame))
                    << what << (ofTimeline ? " on the timeline" : "") << " at " << frame;
            }
            const Samples sound = SoundOfFrames(frames);
            EXPECT_GE(sound.size(), heard.size()) << what << (ofTimeline ? " on the timeline" : "");
            EXPECT_LE(sound.size(), heard.size() + 2 * std::size_t(runsOn))
                << what << (ofTimeline ? " on the timeline" : "");
            EXPECT_TRUE(
                std::ranges::equal(std::span(sound).first(std::min(sound.size(), heard.size())), heard))
                << what << (ofTimeline ? " on the timeline" : "");
            // The saved sound stream holds what the frames do.
            EXPECT_TRUE(StreamOf(ReadBytes(m_target)) == sound)
                << what << (ofTimeline ? " on the timeline" : "");
        }
    }
};

constexpr SoundFormat kNtsc32k12Bit{"Ntsc32k12Bit", Standard::Ntsc, 32012};
constexpr SoundFormat kPal32k12Bit{"Pal32k12Bit", Standard::Pal, 32012};

INSTANTIATE_TEST_SUITE_P(Formats, SavedSound,
                         testing::Values(SoundFormat{"Ntsc48k", Standard::Ntsc, 48000}, kNtsc32k12Bit,
                                         SoundFormat{"Pal48k", Standard::Pal, 48000}, kPal32k12Bit),
                         [](const auto& format) { return std::string(format.param.name); });

// A lip-sync fix or a re-mux leaves the stream moved against the frames; the engine plays the
// stream, so the frames' own sound, a moment off, is kept nowhere.
TEST_P(SavedSound, FollowsAStreamMovedAgainstTheFrames) {
    const fs::path whole = MakeSource("whole", Made::ByFfmpeg);
    const Bytes bytes = ReadBytes(whole);
    const int millisecond = GetParam().rate() / 1000;
    const int frame = GetParam().frameSamples();
    for (const int move : {millisecond, -millisecond, frame / 2, -frame / 2, frame, -frame}) {
        Bytes moved = bytes;
        MoveStream(moved, move);
        const fs::path file = m_folder / ("moved by " + std::to_string(move) + ".avi");
        WriteBytes(file, moved);
        const Samples stream = StreamOf(moved);
        const Samples played = PlayedSound(file, {0, kFrames});
        ASSERT_TRUE(std::ranges::equal(played, std::span(stream).first(played.size()))) << move;
        ExpectSavesPlayedSound("moved by " + std::to_string(move), file, [](int) { return false; });
    }
    ExpectSavesPlayedSound("whole", whole, [](int) { return true; });
}

// A frame that repeats or trades places with another carries its own sound, which is not the
// stream's at its place; the frames after it are kept again, with the stream's sound in step.
TEST_P(SavedSound, PacksTheStreamsSoundIntoRepeatedAndSwappedFrames) {
    using Damage = std::function<void(Bytes&, EntryOf, std::uint64_t chunk)>;
    const struct {
        const char* what;
        Damage damage;
        std::function<bool(int)> keeps;
    } cases[] = {
        // A writer sizes a dropped frame 0 in idx1 too, which indexes the first RIFF chunk beside
        // ix00: a whole chunk that idx1 names would be the frame.
        {"an entry of size 0",
         [](Bytes& file, EntryOf entry, std::uint64_t) {
             ZeroSize(file, entry, 8);
             if (entry == &Ix00EntryOf) ZeroSize(file, &Idx1EntryOf, 8);
         },
         [](int frame) { return frame != 8; }},
        {"an entry copied over the next",
         [](Bytes& file, EntryOf entry, std::uint64_t) { CopyOverNext(file, entry, 7); },
         [](int frame) { return frame != 8; }},
        {"two entries swapped",
         [](Bytes& file, EntryOf entry, std::uint64_t) { SwapWithNext(file, entry, 7); },
         [](int frame) { return frame != 7 && frame != 8; }},
        {"damaged audio blocks",
         [](Bytes& file, EntryOf, std::uint64_t chunk) { DamageAudioBlocks(file, chunk); },
         [](int frame) { return frame != 7; }},
        // Its packs then say the other standard, in which its sound would lie elsewhere.
        {"a damaged start",
         [&](Bytes& file, EntryOf, std::uint64_t chunk) {
             const Standard standard = GetParam().standard;
             std::fill_n(&file[chunk + 8], 4096, IsPal(standard) ? 0x00 : 0xFF);
             EXPECT_NE(ReadFrameStandard(ConstByteSpan(file).subspan(chunk + 8, FrameBytes(standard))),
                       standard);
         },
         [](int frame) { return frame != 7; }},
    };
    const fs::path idx1 = MakeSource("idx1", GetParam().isTwelveBit() ? Made::AsAvi1Capture : Made::ByFfmpeg);
    const fs::path ix00 = MakeSource("ix00", Made::AsOpenDmlCapture);
    for (const auto& [index, whole, entry] :
         {std::tuple{"idx1", idx1, &Idx1EntryOf}, std::tuple{"ix00", ix00, &Ix00EntryOf}}) {
        CAVIThread reader;
        ASSERT_TRUE(reader.Open(whole));
        const std::uint64_t seventh = reader.GetFramePosition(7);
        reader.Open({});
        for (const auto& [what, damage, keeps] : cases) {
            Bytes bytes = ReadBytes(whole);
            damage(bytes, entry, seventh);
            const std::string name = std::string(what) + " in " + index;
            WriteBytes(m_folder / (name + ".avi"), bytes);
            ExpectSavesPlayedSound(name, m_folder / (name + ".avi"), keeps);
        }
    }
}

// Where the stream ends before the pictures, each frame's own sound is heard, and saved as it is.
// A stream cut partway into a frame is heard as far as it goes there, and the frame's own sound
// from the same place on: the frame keeps its length, and nothing is lost or repeated.
TEST_P(SavedSound, KeepsTheFramesOwnSoundWhereTheStreamEnds) {
    const SoundFormat& format = GetParam();
    const fs::path whole = MakeSource("whole", Made::ByFfmpeg);
    const auto startOf = [&](int frame) {
        return AudioBytesForFrame(frame, format.rate(), format.standard) / kStereoSampleBytes;
    };
    const int half = LockedFrameSamples(13, format.rate(), format.standard) / 2;
    const int last = kFrames - 1;
    const struct {
        const char* what;
        std::int64_t end;  ///< The stream's last sample, and one.
        int cutFrame;      ///< The frame that it ends in; none at a boundary.
        /// The engine plays a last frame as far as the stream goes, where that is a frame's worth;
        /// the frame, kept, holds its own sound to its end.
        int runsOn = 0;
    } cases[] = {
        {"at a frame's start", startOf(13), -1},
        {"a sample into a frame", startOf(13) + 1, 13},
        {"the slack into a frame", startOf(13) + OwnSoundCheck::kSlack, 13},
        {"halfway into a frame", startOf(13) + half, 13},
        {"a sample before a frame's end", startOf(13) - 1, 12},
        {"the slack before the last frame's end", startOf(kFrames) - OwnSoundCheck::kSlack, last,
         OwnSoundCheck::kSlack},
        {"a sample before the last frame's end", startOf(kFrames) - 1, last, 1},
        {"halfway into the last frame", startOf(last) + half, last},
    };
    const Frames frames = FramesOf(whole);
    for (const auto& [what, end, cutFrame, runsOn] : cases) {
        const fs::path file = m_folder / (std::string(what) + ".avi");
        Ffmpeg("-i " + Quoted(whole) + " -map 0:v -map 0:a -c:v copy -c:a pcm_s16le -af atrim=end_sample=" +
               std::to_string(end) + " " + Quoted(file));
        ASSERT_EQ(StreamOf(ReadBytes(file)).size(), 2 * std::size_t(end)) << what;
        // The stream's sound is the frames' own, so every frame is heard with its own sound.
        const int from = cutFrame < 0 ? 13 : cutFrame;
        const Samples own = SoundOfFrames(std::span(frames).subspan(from));
        const Samples played = PlayedSound(file, {from, kFrames - from});
        EXPECT_EQ(played.size() + 2 * std::size_t(runsOn), own.size()) << what;
        EXPECT_TRUE(std::ranges::equal(played, std::span(own).first(std::min(own.size(), played.size()))))
            << what;
        ExpectSavesPlayedSound(
            what, file, [](int) { return true; }, runsOn);
    }
}

// A stream at another rate than the frames' own sound, cut halfway into a frame, is heard there as
// far as it goes, and then the frame's own sound from the same moment on, converted as any sound of
// another rate is: the frame is never silent in part.
TEST_P(SavedSound, ConvertsTheFramesOwnSoundOfAnotherRateWhereTheStreamEnds) {
    const SoundFormat& format = GetParam();
    const fs::path whole = MakeSource("whole", Made::ByFfmpeg);
    const int streamRate = format.rate() == 48000 ? 32000 : 48000;
    const std::int64_t end = AudioBytesForFrame(13, format.rate(), format.standard) / kStereoSampleBytes +
                             LockedFrameSamples(13, format.rate(), format.standard) / 2;
    const fs::path file = m_folder / "another rate.avi";
    Ffmpeg("-i " + Quoted(whole) + " -map 0:v -map 0:a -c:v copy -c:a pcm_s16le -af atrim=end_sample=" +
           std::to_string(end) + " -ar " + std::to_string(streamRate) + " " + Quoted(file));

    const Frames frames = FramesOf(whole);
    const Samples own = SoundOfFrames(std::span(frames).subspan(13, 1));
    const Samples played = PlayedSound(file, {13, 1});
    ASSERT_EQ(played.size(), own.size());
    // Converted there and back, sound of a few hundred hertz stays near its own; silence is far off.
    int worst = 0;
    for (std::size_t at = 0; at < own.size(); ++at) worst = std::max(worst, std::abs(played[at] - own[at]));
    EXPECT_LT(worst, 1024);
    // Where the engine's converter changes from raising 32 kHz to copying 48 kHz, it still owes the
    // sample between the stream's last and the frame's first: given, the later frames stay in step.
    ExpectSavesPlayedSound("another rate", file, [](int frame) { return frame > 13; });
    EXPECT_THAT(m_ui.Messages(), testing::Not(testing::Contains(testing::HasSubstr("Invalid DV data"))));
}

// A recording whose frames each hold two samples more than the engine plays with them runs ahead
// of the engine's sound; its frames keep their bytes only while they stay within a few samples of
// it, so that the saved sound never drifts off the pictures.
TEST_P(SavedSound, KeepsFramesThatRunAheadOfTheEnginesSoundOnlyWhileTheyStayBesideIt) {
    const SoundFormat& format = GetParam();
    Frames frames =
        RawFrames(MakeClip(m_folder / "frames.dv",
                           {.standard = format.standard, .frames = kFrames, .sound = StereoSound(48000)}),
                  format.standard);
    const Bytes stream = Ffmpeg("-f lavfi -i \"" + StereoSound(format.rate()) + "\" -t 1 -f s16le -");
    ConstSampleSpan sound(reinterpret_cast<const std::int16_t*>(stream.data()), stream.size() / 2);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const int count = LockedFrameSamples(std::int64_t(frame), format.rate(), format.standard) + 2;
        InsertDvAudio(frames[frame], format.standard,
                      {.rate = format.rate(), .twelveBit = format.isTwelveBit()},
                      sound.first(2 * std::size_t(count)));
        sound = sound.subspan(2 * std::size_t(count));
    }
    const fs::path file = WriteCapture("ahead", frames, true);
    const Samples played = PlayedSound(file, {0, kFrames});
    for (const bool ofTimeline : {false, true}) {
        CMltAvi engine;
        engine.SetProjectAudioRate(format.rateCode);
        ASSERT_TRUE(engine.AppendMainAvClip(file));
        ASSERT_EQ(ofTimeline ? Save({}, {0, kFrames}, {.timeline = &engine}) : Save(file, {0, kFrames}, {}),
                  Outcome::Saved);
        const Frames saved = FramesOf(m_target);
        ASSERT_EQ(std::ssize(saved), kFrames);
        // The first two run 2 and 4 samples ahead; from the third on the frames are packed anew.
        for (int frame = 0; frame < kFrames; ++frame)
            EXPECT_EQ(saved[frame] == frames[frame], frame < 2)
                << frame << (ofTimeline ? " on the timeline" : "");
        ExpectSameSound(SoundOfFrames(saved), played, ofTimeline ? "on the timeline" : "as a file");
    }
}

Samples OtherChannelsOf(ConstByteSpan dv) {
    FrameAudioBuffer buffer;
    SampleHold hold;
    const int count = ExtractSecondAudioPair(dv, buffer, hold).samples;
    return Samples(buffer.begin(), buffer.begin() + 2 * count);
}

// 12-bit sound at 32 kHz has four channels, of which the engine mixes the first two.
using FourChannelSound = SavedSound;

INSTANTIATE_TEST_SUITE_P(Formats, FourChannelSound, testing::Values(kNtsc32k12Bit, kPal32k12Bit),
                         [](const auto& format) { return std::string(format.param.name); });

// A frame whose sound is packed anew keeps its channels 3 and 4 as they were, wherever its picture
// is its own.
TEST_P(FourChannelSound, KeepsChannels3And4OfAFramePackedAnew) {
    Frames frames =
        RawFrames(MakeClip(m_folder / "frames.dv", {.standard = GetParam().standard, .frames = kFrames}),
                  GetParam().standard);
    PackTwelveBitSound(frames, "aevalsrc=0.2*sin(997*t)|0.35*sin(3001*t):s=32000");
    const fs::path file = WriteCapture("four channels", frames, true);
    ASSERT_THAT(OtherChannelsOf(frames[3]), testing::Contains(testing::Ne(0)));
    Bytes moved = ReadBytes(file);
    MoveStream(moved, GetParam().frameSamples() / 2);
    WriteBytes(m_folder / "moved.avi", moved);
    Ffmpeg("-f lavfi -i sine=frequency=1000:d=1 -ac 2 -ar 32000 " + Quoted(m_folder / "tone.wav"));

    CClipFilterParam gain;
    ASSERT_TRUE(gain.AddFilter("Gain", m_engine.AudioFilterDriver()));
    CClipFilterParam monochrome;
    ASSERT_TRUE(monochrome.AddFilter("Monochrome", m_engine.VideoFilterDriver()));
    const struct {
        const char* what;
        fs::path source;  ///< Of a timeline save, where empty.
        std::function<void(CMltAvi&)> edit;
        SaveOptions options;
        std::function<bool(int)> changes;  ///< Whether the frame's bytes change.
    } cases[] = {
        {"a moved stream", m_folder / "moved.avi", {}, {}, [](int) { return true; }},
        {"a moved stream on the timeline",
         {},
         [&](CMltAvi& timeline) { ASSERT_TRUE(timeline.AppendMainAvClip(m_folder / "moved.avi")); },
         {},
         [](int) { return true; }},
        {"sound beside",
         {},
         [&](CMltAvi& timeline) {
             ASSERT_TRUE(timeline.AppendMainAvClip(file));
             ASSERT_TRUE(timeline.AppendExAudioClip(4, m_folder / "tone.wav", 0, 3, 5));
         },
         {},
         [](int frame) { return frame >= 5 && frame <= 8; }},
        {"fading",
         {},
         [&](CMltAvi& timeline) {
             ASSERT_TRUE(timeline.AppendMainAvClip(file));
             ASSERT_TRUE(timeline.SetMainAvEdgeLevels(0, 100, 0));
         },
         {},
         [](int frame) { return frame != 0; }},
        {"a video filter",
         file,
         {},
         {.effects = &m_engine, .videoFilters = &monochrome},
         [](int) { return true; }},
        {"a video filter on the timeline",
         {},
         [&](CMltAvi& timeline) {
             timeline.LoadPlugins();
             ASSERT_TRUE(timeline.AppendMainAvClip(file));
             ASSERT_TRUE(timeline.GetClip(MainAvClip(0))
                             ->videoFilters.AddFilter("Monochrome", timeline.VideoFilterDriver()));
         },
         {},
         [](int) { return true; }},
        // At unity gain, each frame is packed anew into the very bytes that it held.
        {"an audio filter",
         file,
         {},
         {.effects = &m_engine, .audioFilters = &gain},
         [](int) { return false; }},
    };
    for (const auto& [what, source, edit, options, changes] : cases) {
        CMltAvi timeline;
        timeline.SetProjectAudioRate(GetParam().rateCode);
        SaveOptions saving = options;
        if (edit) {
            edit(timeline);
            saving.timeline = &timeline;
        }
        ASSERT_EQ(Save(source, {0, kFrames}, saving), Outcome::Saved) << what;
        const Frames saved = FramesOf(m_target);
        ASSERT_EQ(std::ssize(saved), kFrames) << what;
        for (int frame = 0; frame < kFrames; ++frame) {
            EXPECT_EQ(saved[frame] == frames[frame], !changes(frame)) << what << " at " << frame;
            EXPECT_EQ(OtherChannelsOf(saved[frame]), OtherChannelsOf(frames[frame]))
                << what << " at " << frame;
        }
    }
}

/// Takes the frame's sound packs away, so that its sound can't be used.
void RemoveSoundPacks(Bytes& file, std::uint64_t chunk, Standard standard) {
    for (std::size_t block = 0; block < FrameBytes(standard); block += kDifBlockBytes) {
        if (file[chunk + 8 + block] >> 5 == 3) std::fill_n(&file[chunk + 8 + block + 3], kPackBytes, 0xFF);
    }
}

// Where neither the stream nor the frame has sound, the frame gets silence of its length, and the
// user hears of it once for each save; so does the rest of a frame in which the stream ends.
TEST_P(SavedSound, GivesSilenceWhereNeitherTheStreamNorTheFrameHasSoundAndTellsOnce) {
    const SoundFormat& format = GetParam();
    const fs::path whole = MakeSource("whole", Made::ByFfmpeg);
    Bytes bytes = ReadBytes(whole);
    {
        CAVIThread reader;
        ASSERT_TRUE(reader.Open(whole));
        // The stream ends by frame 13: the first frame that it holds no sound for is mute too.
        for (const int frame : {13, 14})
            RemoveSoundPacks(bytes, reader.GetFramePosition(frame), format.standard);
    }
    WriteBytes(m_folder / "mute.avi", bytes);
    const auto startOf = [&](int frame) {
        return AudioBytesForFrame(frame, format.rate(), format.standard) / kStereoSampleBytes;
    };
    const int half = LockedFrameSamples(13, format.rate(), format.standard) / 2;
    for (const std::int64_t end : {startOf(13), startOf(13) + half}) {
        const std::string what = "short sound to " + std::to_string(end);
        const fs::path file = m_folder / (what + ".avi");
        Ffmpeg("-i " + Quoted(m_folder / "mute.avi") +
               " -map 0:v -map 0:a -c:v copy -c:a pcm_s16le -af atrim=end_sample=" + std::to_string(end) +
               " " + Quoted(file));
        const Samples played = PlayedSound(file, {13, 2});
        ASSERT_EQ(std::ssize(played), 2 * (startOf(15) - startOf(13))) << what;
        EXPECT_EQ(Samples(played.begin() + 2 * (end - startOf(13)), played.end()),
                  Samples(2 * (startOf(15) - end), 0))
            << what;
        const std::size_t before = m_ui.Messages().size();
        ExpectSavesPlayedSound(what, file, [](int frame) { return frame != 13 && frame != 14; });
        std::vector<std::string> told = m_ui.Messages();
        told.erase(told.begin(), told.begin() + std::ptrdiff_t(before));
        ASSERT_EQ(told.size(), 2u) << what;
        EXPECT_THAT(told, testing::Each(testing::AllOf(testing::HasSubstr("Invalid DV data"),
                                                       testing::HasSubstr("2 frames"),
                                                       testing::HasSubstr("out.avi"))))
            << what;
    }
}

// Frames saved byte for byte as they are must stay so: ffmpeg's files, our captures that start at
// any frame of the tape, and clips cut at any frame. Frames of a tape may count their samples in
// another order than the engine, so the saved sound may end a sample or two beside the played.
class TodaysCopies : public RenderTest {
protected:
    /// ffmpeg's file, and our captures of a tape from each of its first five frames on.
    std::vector<std::pair<std::string, fs::path>> Files() {
        const fs::path clip =
            MakeClip(m_folder / "ffmpeg.avi", {.frames = kFrames, .sound = StereoSound(48000)});
        std::vector<std::pair<std::string, fs::path>> files{{"ffmpeg's file", clip}};
        for (int tapeFrame = 0; tapeFrame < 5; ++tapeFrame) {
            const fs::path file = m_folder / ("from " + std::to_string(tapeFrame) + ".avi");
            const std::unique_ptr<AviWriter> writer = AviWriter::Create(file, {});
            for (int frame = 0; frame < kFrames; ++frame)
                EXPECT_EQ(writer->WriteFrame(NumberedFrame(tapeFrame + frame)), WriteResult::Written);
            EXPECT_TRUE(writer->Finish());
            files.emplace_back("a capture from tape frame " + std::to_string(tapeFrame), file);
        }
        return files;
    }
};

TEST_F(TodaysCopies, StayByteForByte) {
    const std::vector<std::pair<std::string, fs::path>> files = Files();
    for (const auto& [what, file] : files) {
        for (const int in : {0, 1, 2, 3, 4, 7}) {
            const FrameRange range{in, kFrames - 7};
            const Frames source = FramesOf(file);
            const Samples played = PlayedSound(file, range);
            for (const bool ofTimeline : {false, true}) {
                const std::string name =
                    what + " from " + std::to_string(in) + (ofTimeline ? " on the timeline" : "");
                CMltAvi engine;
                engine.SetProjectAudioRate(48000);
                ASSERT_TRUE(engine.AppendMainAvClip(file, range.start, range.last())) << name;
                ASSERT_EQ(
                    ofTimeline ? Save({}, {0, range.length}, {.timeline = &engine}) : Save(file, range, {}),
                    Outcome::Saved)
                    << name;
                const Frames saved = FramesOf(m_target);
                ASSERT_EQ(std::ssize(saved), range.length) << name;
                for (int frame = 0; frame < range.length; ++frame)
                    EXPECT_TRUE(saved[frame] == source[range.start + frame]) << name << " at " << frame;
                ExpectSameSound(SoundOfFrames(saved), played, name);
            }
        }
    }
}

// Where a clip begins after a cut, a frame before that ended a sample or two after the engine's
// boundary costs the next clip's first frame nothing.
TEST_F(TodaysCopies, StayByteForByteAcrossACut) {
    for (const auto& [what, file] : Files()) {
        const Frames source = FramesOf(file);
        for (const int in : {0, 1, 2, 3, 4}) {
            const FrameRange first{in, 5};
            const FrameRange second{in + 9, 6};
            CMltAvi engine;
            engine.SetProjectAudioRate(48000);
            ASSERT_TRUE(engine.AppendMainAvClip(file, first.start, first.last())) << what;
            ASSERT_TRUE(engine.AppendMainAvClip(file, second.start, second.last())) << what;
            ASSERT_EQ(Save({}, {0, first.length + second.length}, {.timeline = &engine}), Outcome::Saved)
                << what;
            const Frames saved = FramesOf(m_target);
            ASSERT_EQ(std::ssize(saved), first.length + second.length) << what;
            for (int frame = 0; frame < std::ssize(saved); ++frame) {
                const int shown =
                    frame < first.length ? first.start + frame : second.start + frame - first.length;
                EXPECT_TRUE(saved[frame] == source[shown]) << what << " from " << in << " at " << frame;
            }
        }
    }
}

}  // namespace
}  // namespace vindral::test

#include "tests/fuzz/targets.h"

#include "dv/codec.h"
#include "dv/dif.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/effects/title/title_defaults.h"
#include "editor/effects/title/title_obj.h"
#include "editor/effects/ui/filter/clip_effects.h"
#include "editor/engine/capture/scene_cut.h"
#include "editor/engine/compose/audio_mixer.h"
#include "editor/engine/compose/compositor.h"
#include "editor/engine/compose/frame_reader.h"
#include "editor/engine/edit/clip.h"
#include "editor/engine/media/file_names.h"
#include "pip/vesk.h"
#include "platform/archive.h"
#include "platform/scoped_value.h"
#include "tests/device_support/test_device.h"
#include "tests/support/plain_avi.h"
#include "tests/support/recorders.h"
#include "wipe/catalogue.h"

namespace vindral::fuzz {
namespace {

using Seeds = std::vector<Bytes>;

constexpr Standard kStandard = Standard::Ntsc;

/// Where a file or a timeline of that length is sampled.
std::array<int, 3> SomeFrames(int count) { return {0, count / 2, std::max(count - 1, 0)}; }

// ---- Media files

void ReadAround(CAVIThread& source) {
    Bytes frame(FrameBytes(kStandard));
    FrameAudioBuffer sound;
    source.ResetAudioState(AVIJOB_PLAY);
    for (const int number : SomeFrames(source.GetFrameCount())) {
        source.ReadFrame(number, frame);
        source.GetFrameAudio(number, sound);
    }
}

/// A seed's bytes, and those of them that say what the file and its streams are.
struct SeedHeaders {
    Bytes bytes;
    std::vector<test::ByteRange> identity;
};

/// Those of the AVI seeds that were made last.
std::vector<SeedHeaders>& AviSeedHeaders() {
    static std::vector<SeedHeaders> seeds;
    return seeds;
}

Seeds AviSeeds(Workbench& bench) {
    constexpr std::uint64_t kTwoFramesARiff = 400'000;
    const std::filesystem::path files[] = {bench.WriteClip("plain.avi", 3),
                                           bench.WriteClip("mute.avi", 2, {.videoOnly = true}),
                                           bench.WriteClip("long.avi", 5, {.riffLimit = kTwoFramesARiff})};
    Seeds seeds;
    AviSeedHeaders().clear();
    for (const std::filesystem::path& file : files) {
        const Bytes bytes = test::ReadBytes(file);
        AviSeedHeaders().push_back({.bytes = bytes, .identity = test::IdentityOf(bytes)});
        seeds.push_back(bench.InputFrom(file));
    }
    return seeds;
}

/// The reference seeds that were made last, each with the data file that its records name.
struct ReferenceSeed {
    SeedHeaders headers;
    std::filesystem::path dataFile;
};

std::vector<ReferenceSeed>& ReferenceSeedFiles() {
    static std::vector<ReferenceSeed> seeds;
    return seeds;
}

Seeds ReferenceSeeds(Workbench& bench) {
    CAVIThread clip;
    clip.Open(bench.PathOf("clip.avi"));
    ReferenceRun run{bench.PathOf("clip.avi"), {}};
    for (int frame = 0; frame < 3; ++frame) run.positions.push_back(clip.GetFramePosition(frame));
    const std::filesystem::path files[] = {bench.WriteClip("data.avi", 3, {.reference = true}),
                                           bench.WriteClip("runs.avi", 3, {.reference = true}, {&run, 1})};
    Seeds seeds;
    ReferenceSeedFiles().clear();
    for (const std::filesystem::path& file : files) {
        const Bytes bytes = test::ReadBytes(file);
        ReferenceSeedFiles().push_back(
            {{.bytes = bytes, .identity = test::IdentityOf(bytes)}, DataFileName(file, 0)});
        seeds.push_back(bench.InputFrom(file));
    }
    return seeds;
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

/// Where the type codes of the lists that may be movie lists stand, at any place.
struct MovieListCodes {
    /// Lists', or those of lists whose ids damage took.
    std::vector<std::uint64_t> lists;
    /// Those of fillers that took a list's place.
    std::vector<std::uint64_t> fillers;
    /// The first of `lists` that starts a list whose chunks may be the file's.
    std::optional<std::uint64_t> firstList;

    explicit MovieListCodes(std::string_view file) {
        constexpr std::size_t kIdAndSize = 8;
        for (std::size_t at = file.find("movi"); at != std::string_view::npos;
             at = file.find("movi", at + 1)) {
            const bool isFillers = at >= kIdAndSize && file.substr(at - kIdAndSize, 4) == "JUNK";
            (isFillers ? fillers : lists).push_back(at);
        }
        // A code at an odd place starts no list where one stands at an even place: a file's chunks
        // stand at even places, and damage may put a copy of a list's start at an odd one, inside
        // the header list's size or behind it. Where the file holds no code at an even place, the
        // first may be the file's only list; where a later RIFF chunk's header stands between it and
        // the first code at an even place, it may be the first RIFF chunk's list, which a byte lost
        // or gained in front of it moved. The plain reading takes the first list so too.
        if (lists.empty()) return;
        const auto even = std::ranges::find_if(lists, [](std::uint64_t at) { return at % 2 == 0; });
        const bool isFirstRiffs = even != lists.end() && lists.front() >= kIdAndSize &&
                                  file.substr(lists.front() - kIdAndSize, 4) == "LIST" &&
                                  HoldsALaterRiffHeader(file.substr(lists.front(), *even - lists.front()));
        firstList = even == lists.end() || isFirstRiffs ? lists.front() : *even;
    }

    /// Whether the bytes hold the header of a RIFF chunk of the kind that follows the first.
    static bool HoldsALaterRiffHeader(std::string_view bytes) {
        constexpr std::size_t kTypeAt = 8;
        for (std::size_t at = bytes.find("AVIX"); at != std::string_view::npos;
             at = bytes.find("AVIX", at + 1)) {
            if (at >= kTypeAt && bytes.substr(at - kTypeAt, 4) == "RIFF") return true;
        }
        return false;
    }

    // A whole frame that no entry names is the file's where it starts behind a movie list's code.
    // One whose header overlaps a code, of whichever list, lies across that list's own header, and
    // is none of its chunks. A filler of the movie list's type is no list as the format stands: a
    // reader takes it for the movie list where an index names its chunks, and those entries count.
    bool HoldAFrameAt(std::uint64_t chunk) const {
        constexpr std::uint64_t kCode = 4;
        constexpr std::uint64_t kChunkHeader = 8;
        const auto isCrossed = [&](std::uint64_t code) {
            return code < chunk + kChunkHeader && chunk < code + kCode;
        };
        return firstList && chunk >= *firstList + kCode && std::ranges::none_of(lists, isCrossed) &&
               std::ranges::none_of(fillers, isCrossed);
    }
};

bool KeepsTheHeadersOfOne(std::span<const SeedHeaders> seeds, ConstByteSpan bytes) {
    return std::ranges::any_of(
        seeds, [&](const SeedHeaders& seed) { return test::KeepsBytes(seed.bytes, bytes, seed.identity); });
}

void RequireOpenedAndNotCutShort(bool opened, bool isASeed, bool holdsAFrame, const test::RecordingUi& told,
                                 const test::PlainAvi& plain) {
    Require(opened || !isASeed || !holdsAFrame, "Refused, though it holds a whole frame");
    Require(!told.Showed("cut short") || plain.endsBeforeRiffSizes,
            "Said to be cut short, though it ends where its RIFF sizes say");
}

// Whatever the damage, a file that keeps a seed's headers opens when an index entry or a movie list
// holds a whole frame, gives no more frames than the larger of the entries and the whole frames (or
// than idx1's entries with the whole frames of the RIFF chunks behind it), and is said to be cut
// short only when it ends before its RIFF sizes say.
void RunAvi(Workbench& bench, ConstByteSpan input) {
    const std::filesystem::path file = bench.FileFrom(input, "input.avi");
    const Bytes bytes = test::ReadBytes(file);
    const test::PlainAvi plain = test::ReadPlainly(bytes, {.frameBytes = FrameBytes(kStandard)});
    const test::RecordingUi told;
    CAVIThread source;
    const bool opened = source.Open(file);
    // A finding replayed alone is judged against the same seeds as in the run that found it.
    if (AviSeedHeaders().empty()) AviSeeds(bench);
    const bool isASeed = KeepsTheHeadersOfOne(AviSeedHeaders(), bytes);
    const std::size_t movieList = AsText(bytes).find("movi");
    const bool holdsAFrame =
        std::ranges::any_of(plain.frameChunks,
                            [&, codes = MovieListCodes(AsText(bytes))](std::uint64_t chunk) {
                                return codes.HoldAFrameAt(chunk);
                            }) ||
        std::ranges::any_of(plain.frameEntries, &test::PlainEntry::NamesAChunk);
    RequireOpenedAndNotCutShort(opened, isASeed, holdsAFrame, told, plain);
    if (!opened) return;
    // `idx1` indexes the first RIFF chunk alone: a file of several, whose super index is lost, may
    // be read by its entries there and by the whole frames of the later RIFF chunks' movie lists.
    const std::size_t idx1 = AsText(bytes).find("idx1", movieList);
    const std::size_t laterRiff = idx1 == std::string_view::npos ? idx1 : AsText(bytes).find("AVIX", idx1);
    const auto isInALaterRiff = [&](std::uint64_t chunk) {
        return laterRiff != std::string_view::npos && chunk > laterRiff;
    };
    const auto framesInLaterRiffs =
        static_cast<std::size_t>(std::ranges::count_if(plain.frameChunks, isInALaterRiff) +
                                 std::ranges::count_if(plain.shiftedFrameChunks, isInALaterRiff));
    const std::size_t idx1Entries =
        plain.isOpenDml ? 0 : std::max(plain.frameEntries.size(), plain.idx1FrameEntriesBesideTheIndexRead);
    Require(static_cast<std::size_t>(source.GetFrameCount()) <=
                std::max(plain.MostFramesGiven(), idx1Entries + framesInLaterRiffs),
            "More frames than its index has entries or its movie lists whole frames");
    ReadAround(source);
}

// A reference capture that keeps a seed's headers opens when an index entry names a whole record
// of the data file, and is said to be cut short only when it ends before its RIFF sizes say. Its
// records are read as those of the data file whose name it holds.
void RunReferenceAvi(Workbench& bench, ConstByteSpan input) {
    if (ReferenceSeedFiles().empty()) ReferenceSeeds(bench);
    const std::filesystem::path file = bench.FileFrom(input, "input.avi");
    const Bytes bytes = test::ReadBytes(file);
    const auto named = std::ranges::find_if(ReferenceSeedFiles(), [&](const ReferenceSeed& seed) {
        return AsText(bytes).find(seed.dataFile.native()) != std::string_view::npos;
    });
    const std::filesystem::path& dataFile =
        (named == ReferenceSeedFiles().end() ? ReferenceSeedFiles().front() : *named).dataFile;
    const test::PlainAvi plain =
        test::ReadPlainly(bytes, {.frameBytes = FrameBytes(kStandard),
                                  .dataFileBytes = std::filesystem::file_size(dataFile),
                                  .dataFileName = dataFile.native()});
    const test::RecordingUi told;
    CAVIThread source;
    const bool opened = source.Open(file);
    const bool isASeed = std::ranges::any_of(ReferenceSeedFiles(), [&](const ReferenceSeed& seed) {
        return test::KeepsBytes(seed.headers.bytes, bytes, seed.headers.identity);
    });
    RequireOpenedAndNotCutShort(opened, isASeed,
                                std::ranges::any_of(plain.frameEntries, &test::PlainEntry::NamesAChunk), told,
                                plain);
    if (opened) ReadAround(source);
}

Seeds WavSeeds(Workbench& bench) { return {bench.InputFrom(bench.PathOf("sound.wav"))}; }

void RunWav(Workbench& bench, ConstByteSpan input) {
    CAVIThread source;
    if (source.OpenWav(bench.FileFrom(input, "input.wav"))) ReadAround(source);
}

// ---- Projects and filter lists

void PlayAround(CMltAvi& engine) {
    Compositor compositor(engine.Composing(), Compositor::Threads::One);
    AudioMixer mixer(engine.Composing());
    FrameSlot slot;
    Picture picture(kStandard);
    FrameAudioBuffer sound;
    for (const int frame : SomeFrames(engine.GetTimelineLength())) {
        engine.BuildMissingTitleOverlays({frame, 1});  // As a still does.
        ReadFrameSources(engine.Composing(), frame, slot);
        compositor.ComposeFrame(slot, picture);
        mixer.MixAudioAt(frame, sound);
    }
}

void GiveEveryEffect(CMltAvi& engine, Clip& clip) {
    for (const FxBlock block : {FxBlock::Pip, FxBlock::ChromaKey, FxBlock::LuminanceKey})
        clip.fx.EnsureBlock(block);
    clip.fx.pipEnabled = clip.fx.chromaKeyEnabled = clip.fx.luminanceKeyEnabled = true;
    clip.videoFilters.AddFilter("Monochrome", engine.VideoFilterDriver());
    clip.audioFilters.AddFilter("Gain", engine.AudioFilterDriver());
}

Seeds ProjectSeeds(Workbench& bench) {
    CMltAvi& engine = bench.Engine();
    const ScopeExit clear([&] { engine.ClearTimeline(); });
    Seeds seeds;
    const auto keep = [&] {
        engine.SaveProject(bench.PathOf("seed.qlt"));
        seeds.push_back(bench.InputFrom(bench.PathOf("seed.qlt")));
    };

    engine.AppendMainAvClip(bench.PathOf("clip.avi"));
    engine.AppendMainAvClip(bench.PathOf("clip.avi"));
    engine.AddTransition({.clip = 0, .length = 6});
    engine.PlaceClip(ExAudioRow(0), SourceId::wav(bench.PathOf("sound.wav")), 0, kSourceEnd, 0);
    engine.LinkAudio(MainAvClip(0), {ExAudioRow(0), 0});
    engine.SetMainAvLevelAt(3, 50);
    engine.AddGroup({0, engine.GetTimelineLength()});
    keep();

    engine.PlaceClip(ROW_INSERT_AV, SourceId::avi(bench.PathOf("clip.avi")), 0, 2, 8);
    engine.SetClipSpeed(InsertAvClip(0), 50);
    GiveEveryEffect(engine, *engine.GetClip(InsertAvClip(0)));
    keep();

    auto title = std::make_shared<CTitleObj>();
    title->AddTextObj().text = "A";
    engine.InsertTitle({0, 5}, {}, {}, std::move(title));
    keep();
    return seeds;
}

void RunProject(Workbench& bench, ConstByteSpan input) {
    CMltAvi& engine = bench.Engine();
    if (!engine.LoadProject(bench.FileFrom(input, "input.qlt"))) return;
    PlayAround(engine);
    engine.MoveMainAvClip(0, 2);
    engine.DeleteMainAvClip(0);
    engine.ValidateTimeline();
    engine.ClearTimeline();
}

Seeds FilterListSeeds(Workbench& bench) {
    Clip clip;
    GiveEveryEffect(bench.Engine(), clip);
    if (SaveFilterList(bench.PathOf("seed.fdf"), ClipEffects::of(clip), bench.Engine().VideoFilterDriver()))
        return {};
    return {bench.InputFrom(bench.PathOf("seed.fdf"))};
}

void RunFilterList(Workbench& bench, ConstByteSpan input) {
    CMltAvi& engine = bench.Engine();
    const std::optional<ClipEffects> effects =
        LoadFilterList(bench.FileFrom(input, "input.fdf"), engine.VideoFilterDriver());
    if (!effects) return;
    engine.PlaceClip(ROW_INSERT_AV, SourceId::avi(bench.PathOf("clip.avi")), 0, kSourceEnd, 0);
    effects->applyTo(*engine.GetClip(InsertAvClip(0)));
    PlayAround(engine);
    engine.ClearTimeline();
}

// ---- Titles, insets and wipe lists

Seeds TitleSeeds(Workbench& bench) {
    CTextObj element;
    element.text = "A\r\n字";
    element.SetEdgeEnabled(true);
    SaveDefaultText(element);
    return {bench.InputFrom(TitleDefaultsPath())};
}

void RunTitleDefaults(Workbench& bench, ConstByteSpan input) {
    bench.FileFrom(input, TitleDefaultsPath());
    CTitleObj title;
    if (LoadDefaultText(title.AddTextObj())) title.BuildOverlay({kStandard, false});
}

Seeds PipSeeds(Workbench&) {
    PipParameter pip;
    VESK_InitParameter(&pip);
    Bytes packed(VESK_CalcPackedParameterSize(&pip));
    VESK_PackParameter(packed.data(), &pip);
    VESK_DeleteParameter(&pip);

    Bytes legacy(156, 0);
    for (std::size_t word = 0; word < legacy.size(); word += 4) legacy[word] = 1;
    return {packed, legacy};
}

void RunPip(Workbench&, ConstByteSpan input) {
    if (input.size() < sizeof(std::uint32_t)) return;
    // The caller's duty: the block is as long as it says.
    Bytes block(input.begin(), input.end());
    StoreLe<std::uint32_t>(block.data(), block.size());

    PipParameter pip;
    VESK_UnpackParameter(&pip, block.data());
    Picture background(kStandard);
    Picture inset(kStandard);
    constexpr int kFields = 160;
    for (const int field : {3, kFields / 2, kFields - 4}) {
        VESK_Rendering8(background.view().data, inset.view().data, &pip, kFields, field, field % 2, 0);
        Rect place;
        VESK_GetInsertRect2(&place, &pip, field % 2, kFields, field);
    }
    VESK_DeleteParameter(&pip);
}

Seeds WipeListSeeds(Workbench&) {
    const ConstByteSpan list = AsBytes(
        "[ListNum]\r\nA\r\nB\r\n[TabNum]\r\nOne\r\n@\r\n\x95\x5C\r\n[Data]\r\n0:5=7,,0:24=8\r\n1:5=9\r\n[End]"
        "\r\n");
    return {Bytes(list.begin(), list.end())};
}

void RunWipeList(Workbench&, ConstByteSpan input) {
    for (const WipeList& list : BuildCatalogue(ParseListFile(AsText(input)))) {
        if (const std::optional<int> entry = list.FindNumber(7)) list.NextVisible(*entry, 1);
    }
}

// ---- Tape frames. For each frame the input holds the start of the first sequence: header, subcode,
// VAUX, the audio blocks with the main packs, and the picture between them.

constexpr std::size_t kTapeBytesPerFrame = AudioBlockOffset(0, 5);

Seeds TapeSeeds(Workbench&) {
    Bytes tape;
    for (const int timecode : {0, 1, 500, 501}) {
        const Bytes frame = test::NumberedFrame(timecode);
        tape.insert(tape.end(), frame.begin(), frame.begin() + kTapeBytesPerFrame);
    }
    return {tape};
}

void RunTape(Workbench& bench, ConstByteSpan input) {
    const std::unique_ptr<AviWriter> writer =
        AviWriter::Create(bench.PathOf("capture.avi"), {.companionWav = true});
    SceneCutDetector scenes({.continueTc = 1}, kStandard, false);
    Picture picture(kStandard);
    Bytes frame = bench.Frame();
    for (int count = 100; input.size() >= kTapeBytesPerFrame;
         ++count, input = input.subspan(kTapeBytesPerFrame)) {
        for (int sequence = 0; sequence < DifSequences(kStandard); sequence += 2) {
            std::copy_n(input.begin(), kTapeBytesPerFrame, &frame[DifBlockOffset(sequence, 0)]);
        }
        if (const std::optional<SceneCut> cut = scenes.Check(frame, count)) writer->TakeBack(cut->rewind);
        writer->WriteFrame(frame);
        bench.Engine().PatchAudioAux(frame, 150);
    }
    SoftCodecDecodeDV(frame, picture);
    writer->Finish();
}

constexpr Target kTargets[] = {
    {"avi", AviSeeds, RunAvi},
    {"reference_avi", ReferenceSeeds, RunReferenceAvi},
    {"wav", WavSeeds, RunWav},
    {"project", ProjectSeeds, RunProject},
    {"filter_list", FilterListSeeds, RunFilterList},
    {"title_defaults", TitleSeeds, RunTitleDefaults},
    {"packed_pip", PipSeeds, RunPip},
    {"wipe_list", WipeListSeeds, RunWipeList},
    {"tape", TapeSeeds, RunTape},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

}  // namespace vindral::fuzz

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "bench/measure.h"
#include "dv/dif.h"
#include "editor/engine/media/avi_container.h"
#include "editor/engine/media/avi_parser.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/riff.h"
#include "platform/bytes.h"

namespace vindral::bench {
namespace {

namespace fs = std::filesystem;

constexpr double kOpenAim = 100;
constexpr double kReadAim = 0.1;
/// A damaged header costs a look behind it, not a slower reading of the whole file.
constexpr double kGarbledOpenAim = 3;
/// A file cut short costs a walk of its list's chunks, not a read of every byte of it.
constexpr double kCutOpenAim = 3;
/// The look at each frame's end that a damaged file's open makes costs a small part of the open.
constexpr double kFrameEndsAim = 1.25;
constexpr int kHourFrames = 107892;
/// The frames that are read, at the start, in the middle and at the end.
constexpr int kReadFrames = 64;
constexpr std::array kReadStarts = {0, kHourFrames / 2, kHourFrames - kReadFrames};

/// An hour of NTSC with its sound in 47 chunks a second, which is the hard case. To spare the disk
/// its 13 GB, the frames that no benchmark reads are holes.
class HourLongFile {
public:
    HourLongFile() {
        const AviStreams streams{.audioRate = 48000};
        AviContainer container(AviLayout::OpenDml, Standard::Ntsc, kMaxRiffBytes);
        if (!container.Create(m_path, streams)) return;
        const int descriptor = open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
        const Bytes sound(1024 * kStereoSampleBytes, 1);
        std::int64_t soundBytes = 0;
        for (int frame = 0; frame < kHourFrames && container.AddVideo(NoisyFrame()); ++frame) {
            const auto isRead = [&](int start) { return frame >= start && frame < start + kReadFrames; };
            if (std::ranges::none_of(kReadStarts, isRead)) {
                fallocate(descriptor, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE,
                          container.End() - NoisyFrame().size(), NoisyFrame().size());
            }
            for (; soundBytes < AudioBytesForFrame(frame + 1, 48000, Standard::Ntsc);
                 soundBytes += sound.size()) {
                container.AddAudio(sound);
            }
        }
        close(descriptor);
        container.Finish(streams, {});
    }
    ~HourLongFile() { RemoveFile(m_path); }

    static bool OpenIn(CAVIThread& engine) {
        static const HourLongFile file;
        return engine.Open(file.m_path) && engine.GetFrameCount() == kHourFrames;
    }

private:
    fs::path m_path = TemporaryNameBeside(fs::temp_directory_path() / "hour.avi");
};

/// Nine minutes of NTSC in an AVI 1.0 file, near its 2 GB, with a chunk of sound a second: an
/// index whose entries are not each checked against their chunks. Its frames are holes.
class LongAvi1File {
public:
    static constexpr int kFrames = 16000;

    LongAvi1File() {
        const AviStreams streams{.audioRate = 48000};
        AviContainer container(AviLayout::Avi1, Standard::Ntsc, kMaxRiffBytes);
        if (!container.Create(m_path, streams)) return;
        const int descriptor = open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
        const Bytes sound(1602 * 30 * kStereoSampleBytes, 1);
        for (int frame = 0; frame < kFrames && container.AddVideo(NoisyFrame()); ++frame) {
            if (frame > 0) {
                fallocate(descriptor, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE,
                          container.End() - NoisyFrame().size(), NoisyFrame().size());
            }
            if (frame % 30 == 29) container.AddAudio(sound);
        }
        close(descriptor);
        container.Finish(streams, {});
    }
    ~LongAvi1File() { RemoveFile(m_path); }

    static bool OpenIn(CAVIThread& engine) {
        static const LongAvi1File file;
        return engine.Open(file.m_path) && engine.GetFrameCount() == kFrames;
    }

private:
    fs::path m_path = TemporaryNameBeside(fs::temp_directory_path() / "avi1.avi");
};

/// Twelve minutes of NTSC as a capture writes it, an OpenDML file in two RIFF chunks with a chunk of
/// sound for each frame. Its frames are holes but for the first ones. The garbled copy damages the
/// first frame's header, which an open reads, as it reads a list's frame headers where their sizes
/// change: a printable id, and a size that leads over the hundred frames behind it.
class LongCapture {
public:
    static constexpr int kFrames = 21600;
    static constexpr int kGarbledFrame = 0;
    static constexpr int kWholeFrames = 64;
    static constexpr std::uint32_t kGarbledSize = 12'345'678;

    explicit LongCapture(bool isGarbled) {
        const std::optional<std::uint64_t> garbledHeader = Write();
        if (!isGarbled || !garbledHeader) return;
        std::array<std::uint8_t, kChunkHeaderBytes> header = {'Q', 'z', '7', 'a'};
        StoreLe<std::uint32_t>(&header[4], kGarbledSize);
        const int descriptor = open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
        pwrite(descriptor, header.data(), header.size(), static_cast<off_t>(*garbledHeader));
        close(descriptor);
    }
    ~LongCapture() { RemoveFile(m_path); }

    bool OpenIn(CAVIThread& engine) const { return engine.Open(m_path) && engine.GetFrameCount() == kFrames; }
    const fs::path& Path() const { return m_path; }

private:
    /// Writes the file, and gives the place of the garbled frame's header.
    std::optional<std::uint64_t> Write() const {
        const AviStreams streams{.audioRate = 48000};
        AviContainer container(AviLayout::OpenDml, Standard::Ntsc, kMaxRiffBytes);
        if (!container.Create(m_path, streams)) return std::nullopt;
        const int descriptor = open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
        const Bytes sound(AudioBytesForFrame(1, 48000, Standard::Ntsc), 1);
        std::uint64_t garbledHeader = 0;
        for (int frame = 0; frame < kFrames && container.AddVideo(NoisyFrame()); ++frame) {
            const std::uint64_t body = container.End() - NoisyFrame().size();
            if (frame == kGarbledFrame) garbledHeader = body - kChunkHeaderBytes;
            if (frame >= kWholeFrames)
                fallocate(descriptor, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, body, NoisyFrame().size());
            const auto bytes = AudioBytesForFrame(frame + 1, 48000, Standard::Ntsc) -
                               AudioBytesForFrame(frame, 48000, Standard::Ntsc);
            container.AddAudio(ConstByteSpan(sound).first(static_cast<std::size_t>(bytes)));
        }
        close(descriptor);
        if (!container.Finish(streams, {})) return std::nullopt;
        return garbledHeader;
    }

    fs::path m_path = TemporaryNameBeside(fs::temp_directory_path() / "capture.avi");
};

/// The seconds that an open of the whole capture and one of another file take, summed over the
/// iterations, the two made one behind the other in each.
struct OpenSeconds {
    double whole = 0;
    double other = 0;
};

template <typename OpenOther>
OpenSeconds TimeAgainstTheWholeOpen(benchmark::State& state, CAVIThread& engine, const LongCapture& whole,
                                    OpenOther openOther) {
    OpenSeconds seconds;
    for ([[maybe_unused]] const auto iteration : state) {
        const double begun = ProcessorSeconds();
        whole.OpenIn(engine);
        const double wholeOpened = ProcessorSeconds();
        openOther();
        seconds.whole += wholeOpened - begun;
        seconds.other += ProcessorSeconds() - wholeOpened;
    }
    return seconds;
}

/// How many times as long as the whole capture its copy with one frame's header garbled takes to
/// open: the walk looks behind the garbled header for the chunks that stand there.
void OpenALongCaptureWithAGarbledHeader(benchmark::State& state) {
    const LongCapture whole(false);
    const LongCapture garbled(true);
    CAVIThread engine;
    if (!whole.OpenIn(engine) || !garbled.OpenIn(engine))
        return state.SkipWithError("The files could not be written or read whole.");
    const OpenSeconds seconds =
        TimeAgainstTheWholeOpen(state, engine, whole, [&] { garbled.OpenIn(engine); });
    state.counters["whole open in D"] =
        seconds.whole / static_cast<double>(state.iterations()) / DecodeUnit();
    Report(state, seconds.other / seconds.whole, kGarbledOpenAim, "times");
}
BENCHMARK(OpenALongCaptureWithAGarbledHeader);

/// How many times as long as it would take without it the open of the capture with a garbled
/// header takes with the look at every frame's last DIF blocks that a damaged file's open makes, to
/// know the frames that end in bytes of other places. The walk of the movie lists reads those blocks
/// with the header behind each frame that it reaches, so the open checks every frame's end but reads
/// only the ends of the frames that the walk did not reach. The open can't be made without the look,
/// so what it pays for it is made alone and taken from it: for each frame, the search among the
/// walked frames, the read of its end where the walk left it to the open, and the checks; and for
/// each walked frame, what the walk's read of the header behind it costs more with the end in front
/// of it than without.
void OpenALongCaptureWithAGarbledHeaderLooksAtEveryFramesEnd(benchmark::State& state) {
    using FrameEnd = std::array<std::uint8_t, kFrameEndBlocks * kDifBlockBytes>;
    const LongCapture garbled(true);
    CAVIThread engine;
    CNoBufferingFile file;
    if (!garbled.OpenIn(engine) || !file.Open(garbled.Path(), File::Mode::Read))
        return state.SkipWithError("The file could not be written or read.");
    const auto parsed = ParseAvi(file, true, Standard::Ntsc);
    if (!std::holds_alternative<AviContents>(parsed))
        return state.SkipWithError("The file could not be read.");
    const std::vector<avi::IndexEntry>& walked = std::get<AviContents>(parsed).framesEndingInOrder;
    const auto frameBytes = static_cast<std::uint32_t>(NoisyFrame().size());
    std::vector<std::uint64_t> chunks;
    // The ends that the walk read, as it holds them in memory; the others are read in the loop.
    std::vector<FrameEnd> ends(LongCapture::kFrames);
    for (int frame = 0; frame < LongCapture::kFrames; ++frame) {
        chunks.push_back(engine.GetFramePosition(frame));
        file.ReadAt(chunks.back() + kChunkHeaderBytes + frameBytes - sizeof(FrameEnd), ends[frame]);
    }
    double openSeconds = 0;
    double endsSeconds = 0;
    int outOfOrder = 0;
    std::int64_t reads = 0;
    // The walk reads the header behind each walked frame with the frame's end in front of it.
    std::vector<std::uint64_t> headersBehind;
    for (const avi::IndexEntry& chunk : walked)
        headersBehind.push_back(chunk.position + kChunkHeaderBytes + chunk.size);
    std::array<std::uint8_t, sizeof(FrameEnd) + kListHeaderBytes> header{};
    for ([[maybe_unused]] const auto iteration : state) {
        const double begun = ProcessorSeconds();
        garbled.OpenIn(engine);
        const double opened = ProcessorSeconds();
        for (std::size_t frame = 0; frame < chunks.size(); ++frame) {
            const auto found =
                std::ranges::lower_bound(walked, chunks[frame], {}, &avi::IndexEntry::position);
            const bool isWalked =
                found != walked.end() && found->position == chunks[frame] && found->size == frameBytes;
            if (!isWalked) {
                ++reads;
                const std::uint64_t end = chunks[frame] + kChunkHeaderBytes + frameBytes - sizeof(FrameEnd);
                if (file.ReadAt(end, ends[frame]) != sizeof(FrameEnd)) continue;
            }
            outOfOrder += !EndsInAFramesOrder(ends[frame], frameBytes) ||
                          EndsInOtherPlacesBytes(ends[frame], frameBytes);
        }
        const double looked = ProcessorSeconds();
        for (const std::uint64_t behind : headersBehind)
            file.ReadAt(behind, ByteSpan(header).subspan(sizeof(FrameEnd)));
        const double headersRead = ProcessorSeconds();
        for (const std::uint64_t behind : headersBehind) file.ReadAt(behind - sizeof(FrameEnd), header);
        const double readWithTheirEnds = ProcessorSeconds();
        openSeconds += opened - begun;
        endsSeconds += looked - opened + (readWithTheirEnds - headersRead) - (headersRead - looked);
    }
    benchmark::DoNotOptimize(outOfOrder);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ends in D"] = endsSeconds / iterations / DecodeUnit();
    state.counters["ends read"] = static_cast<double>(reads) / iterations;
    Report(state, openSeconds / (openSeconds - endsSeconds), kFrameEndsAim, "times");
}
BENCHMARK(OpenALongCaptureWithAGarbledHeaderLooksAtEveryFramesEnd);

/// How many times as long as the whole capture a copy of it cut inside its first RIFF chunk, as a
/// capture that stopped is, takes to open: a file whose sizes claim more than it holds is searched
/// for an index that ends it or that a reference save's runs follow, and then walked.
void OpenALongCaptureCutShort(benchmark::State& state) {
    constexpr int kCutFrame = 4000;
    const LongCapture whole(false);
    const LongCapture cut(false);
    CAVIThread engine;
    if (!whole.OpenIn(engine)) return state.SkipWithError("The file could not be written or read whole.");
    fs::resize_file(cut.Path(), engine.GetFramePosition(kCutFrame) + kChunkHeaderBytes + 1000);
    if (!engine.Open(cut.Path()) || engine.GetFrameCount() != kCutFrame)
        return state.SkipWithError("The cut file could not be read.");
    const OpenSeconds seconds =
        TimeAgainstTheWholeOpen(state, engine, whole, [&] { engine.Open(cut.Path()); });
    state.counters["cut open in D"] = seconds.other / static_cast<double>(state.iterations()) / DecodeUnit();
    Report(state, seconds.other / seconds.whole, kCutOpenAim, "times");
}
BENCHMARK(OpenALongCaptureCutShort);

void OpenNineMinutesOfAvi1(benchmark::State& state) {
    CAVIThread engine;
    if (!LongAvi1File::OpenIn(engine)) return state.SkipWithError("The file could not be written.");
    MeasureInD(state, kOpenAim / 25, [&] { LongAvi1File::OpenIn(engine); });
}
BENCHMARK(OpenNineMinutesOfAvi1);

void OpenAnHourOfAvi(benchmark::State& state) {
    CAVIThread engine;
    if (!HourLongFile::OpenIn(engine)) return state.SkipWithError("The file could not be written.");
    MeasureInD(state, kOpenAim, [&] { HourLongFile::OpenIn(engine); });
}
BENCHMARK(OpenAnHourOfAvi);

void ReadFrameWithSound(benchmark::State& state, int start) {
    CAVIThread engine;
    if (!HourLongFile::OpenIn(engine)) return state.SkipWithError("The file could not be written.");
    Bytes frame(NoisyFrame().size());
    Samples sound(2 * 1602);
    int offset = 0;
    MeasureInD(state, kReadAim, [&] {
        offset = (offset + 7) % kReadFrames;  // Every read seeks.
        engine.ReadFrameDirect(start + offset, frame);
        engine.GetFrameAudio(start + offset, sound);
    });
}
BENCHMARK_CAPTURE(ReadFrameWithSound, start, kReadStarts[0]);
BENCHMARK_CAPTURE(ReadFrameWithSound, middle, kReadStarts[1]);
BENCHMARK_CAPTURE(ReadFrameWithSound, end, kReadStarts[2]);

}  // namespace
}  // namespace vindral::bench

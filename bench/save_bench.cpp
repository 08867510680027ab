// Saving a timeline, against the ffmpeg command that does the same. Both run as programs, in turn,
// and the best of a few rounds counts. The figure is wall time, since both use every processor;
// the ratio of processor time stands beside it.
//
// A save that draws its frames is also held against its limit: the decodes and encodes that it
// needs, each timed on one thread in the same run, shared out over the processors it may use.

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "bench/measure.h"
#include "dv/codec.h"
#include "platform/places.h"
#include "platform/text.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::bench {
namespace {

constexpr int kFrames = 900;
constexpr int kRounds = 3;

struct Cost {
    double wallSeconds = std::numeric_limits<double>::max();
    double processorSeconds = std::numeric_limits<double>::max();
    double peakMebibytes = 0;

    void takeBest(const Cost& round) {
        wallSeconds = std::min(wallSeconds, round.wallSeconds);
        processorSeconds = std::min(processorSeconds, round.processorSeconds);
    }
};

/// Two noisy clips of 30 seconds, the second with a green backdrop.
const test::TempFolder& Clips() {
    static const test::TempFolder folder;
    if (std::filesystem::is_empty(folder.Path())) {
        const std::string noise = "noise=alls=12:allf=t";
        test::MakeClip(folder / "a.avi", {.frames = kFrames, .filter = noise});
        test::MakeClip(folder / "b.avi",
                       {.frames = kFrames, .filter = "drawbox=0:0:720:480:lime:140," + noise});
    }
    return folder;
}

double Seconds(timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

/// What becomes of "out.avi" around a run.
struct Output {
    bool replaced = false;  ///< The file of the last run is there to be replaced, not removed first.
    bool synced = false;    ///< `sync` waits for it to be on the disk, as part of the run.
};

/// Runs a program among the clips. Throws when it fails.
Cost Run(const std::string& command, Output output = {}) {
    if (!output.replaced) std::filesystem::remove(Clips() / "out.avi");
    const std::string line = "cd " + test::Quoted(Clips().Path()) +
                             (output.synced ? " && " + command + " && sync out.avi" : " && exec " + command);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) _exit(execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));
    int status = -1;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) throw std::runtime_error(command);

    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            Seconds(usage.ru_utime) + Seconds(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024};
}

Cost RunHost(const std::string& script, Output output = {}) {
    test::WriteBytes(Clips() / "script.txt", AsBytes(script));
    return Run(test::Quoted(ProgramFolder() / "testhost") + " script.txt", output);
}

Cost SaveTimeline(const std::string& script, Output output = {}) {
    return RunHost(script + "render out.avi\n", output);
}

/// The processors that this process, and so the programs it runs, may use: `taskset` narrows them.
int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

/// One thread's processor time for decoding a frame of the clips, and for encoding its picture.
struct CodecCost {
    double decodeSeconds = 0;
    double encodeSeconds = 0;
};

/// Every `kSampleStep`th stored frame of a DV AVI file.
std::vector<Bytes> SampledFrames(const std::filesystem::path& file) {
    constexpr int kSampleStep = 30;
    const Bytes bytes = test::Ffmpeg("-i " + test::Quoted(file) + " -map 0:v -c copy -f rawvideo -");
    const std::size_t size = FrameBytes(Standard::Ntsc);
    std::vector<Bytes> frames;
    for (std::size_t at = 0; at + size <= bytes.size(); at += kSampleStep * size) {
        frames.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
    }
    return frames;
}

/// What a save encodes: the clips' own pictures, or each frame of `a` dissolved into the same frame
/// of `b` as far as the dissolve has come there.
enum class Drawn { AsTheyAre, Dissolved };

/// A frame of the dissolve over the whole clip, as the save draws it: every byte of the two
/// pictures mixed by how far the dissolve has come.
Picture DissolvedPicture(const Picture& from, const Picture& into, double progress) {
    Picture mixed(Standard::Ntsc);
    const auto a = from.view().bytes();
    const auto b = into.view().bytes();
    const auto out = mixed.view().bytes();
    for (std::size_t at = 0; at < out.size(); ++at)
        out[at] = static_cast<std::uint8_t>(std::lround((1 - progress) * a[at] + progress * b[at]));
    return mixed;
}

/// The best of a few rounds over frames spread through both clips, each decoded into a picture of
/// its own, and each picture that the save would encode encoded once, as a save does: a picture
/// encoded again and again would find the codec's tables and the picture itself in the cache.
CodecCost OneThreadCodecCost(Drawn drawn) {
    constexpr int kCostRounds = 5;
    const std::vector<Bytes> a = SampledFrames(Clips() / "a.avi");
    const std::vector<Bytes> b = SampledFrames(Clips() / "b.avi");
    std::vector<Bytes> frames = a;
    frames.insert(frames.end(), b.begin(), b.end());
    std::vector<Picture> decoded(frames.size(), Picture(Standard::Ntsc));
    for (std::size_t frame = 0; frame < frames.size(); ++frame)
        SoftCodecDecodeDV(frames[frame], decoded[frame]);

    std::vector<Picture> encodedPictures = decoded;
    if (drawn == Drawn::Dissolved) {
        encodedPictures.clear();
        for (std::size_t frame = 0; frame < a.size(); ++frame) {
            const double progress =
                static_cast<double>(frame * kFrames) / static_cast<double>(a.size() * (kFrames - 1));
            encodedPictures.push_back(DissolvedPicture(decoded[frame], decoded[a.size() + frame], progress));
        }
    }

    CodecCost best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Bytes encoded(FrameBytes(Standard::Ntsc));
    for (int round = 0; round < kCostRounds; ++round) {
        const double start = ProcessorSeconds();
        for (std::size_t frame = 0; frame < frames.size(); ++frame)
            SoftCodecDecodeDV(frames[frame], decoded[frame]);
        const double decodedAll = ProcessorSeconds();
        for (const Picture& picture : encodedPictures) SoftCodecEncodeDV(picture, encoded);
        best.decodeSeconds =
            std::min(best.decodeSeconds, (decodedAll - start) / static_cast<double>(frames.size()));
        best.encodeSeconds = std::min(best.encodeSeconds, (ProcessorSeconds() - decodedAll) /
                                                              static_cast<double>(encodedPictures.size()));
    }
    return best;
}

/// The least wall time for drawing `frames` frames of two layers each: two decodes and an encode a
/// frame, with every usable processor at work and nothing else to do.
double LimitSeconds(int frames, const CodecCost& cost) {
    return frames * (2 * cost.decodeSeconds + cost.encodeSeconds) / UsableProcessors();
}

/// Both clips under one frame each: the ratios against ffmpeg and against the limit.
void CompareDrawn(benchmark::State& state, double ffmpegAim, double limitAim, int drawnFrames, Drawn drawn,
                  const std::string& script, const std::string& ffmpegArguments) {
    Cost ours;
    Cost theirs;
    for ([[maybe_unused]] const auto round : state) {
        ours.takeBest(SaveTimeline(script));
        theirs.takeBest(Run("ffmpeg -v error -nostdin " + ffmpegArguments + " out.avi"));
    }
    const CodecCost cost = OneThreadCodecCost(drawn);
    const double limit = LimitSeconds(drawnFrames, cost);
    const double toFfmpeg = ours.wallSeconds / theirs.wallSeconds;
    const double toLimit = ours.wallSeconds / limit;
    state.counters["frames/s"] = kFrames / ours.wallSeconds;
    state.counters["processors"] = UsableProcessors();
    state.counters["decode ms"] = 1000 * cost.decodeSeconds;
    state.counters["encode ms"] = 1000 * cost.encodeSeconds;
    state.counters["processor ratio"] = ours.processorSeconds / theirs.processorSeconds;
    state.counters["processor x codec"] = ours.processorSeconds / (limit * UsableProcessors());
    state.SetLabel(Format("%.3g x ffmpeg (aim %g)%s, %.3g x limit (aim %g)%s", toFfmpeg, ffmpegAim,
                          toFfmpeg > ffmpegAim ? " MISSED" : "", toLimit, limitAim,
                          toLimit > limitAim ? " MISSED" : ""));
}

std::string DissolveScript() { return Format("main a.avi\nmain b.avi\ntransition 0 %d\n", kFrames - 1); }

/// Interlaced, as ours is: the encoder then weighs each block's fields.
std::string ThroughFilter(const std::string& graph) {
    return "-i a.avi -i b.avi -filter_complex '" + graph +
           "' -c:v dvvideo -flags +ildct -pix_fmt yuv411p -c:a pcm_s16le";
}

/// Three cuts from the two clips, a third of each in turn, for us and for ffmpeg's concat demuxer.
struct Cuts {
    std::string script;
    std::string ffmpegList;
};

Cuts ThreeCuts() {
    constexpr int kCut = kFrames / 3;
    const auto seconds = [](int frame) { return Format("%.6f", frame * 1001.0 / 30000); };
    Cuts cuts;
    for (int cut = 0; cut < 3; ++cut) {
        const char* clip = cut == 1 ? "b.avi" : "a.avi";
        cuts.script += Format("main %s %d %d\n", clip, cut * kCut, kCut);
        cuts.ffmpegList += Format("file %s\ninpoint %s\noutpoint %s\n", clip, seconds(cut * kCut).c_str(),
                                  seconds((cut + 1) * kCut).c_str());
    }
    return cuts;
}

/// A cuts-only save, synced to the disk as ffmpeg's file is: into a new file, or over the one that
/// the round before saved. Start-up is the test host reading a script that asks for nothing.
void CompareCuts(benchmark::State& state, double aim, bool overAFile) {
    const Cuts cuts = ThreeCuts();
    test::WriteBytes(Clips() / "cuts.txt", AsBytes(cuts.ffmpegList));
    const Output output{.replaced = overAFile, .synced = true};
    if (overAFile)
        std::filesystem::copy_file(Clips() / "a.avi", Clips() / "out.avi",
                                   std::filesystem::copy_options::overwrite_existing);
    Cost ours;
    Cost theirs;
    Cost startUp;
    for ([[maybe_unused]] const auto round : state) {
        ours.takeBest(SaveTimeline(cuts.script, output));
        theirs.takeBest(Run("ffmpeg -v error -nostdin -y -f concat -i cuts.txt -c copy out.avi", output));
        startUp.takeBest(RunHost("standard ntsc\n", {.replaced = true}));
    }
    state.counters["frames/s"] = kFrames / ours.wallSeconds;
    state.counters["processor ratio"] = ours.processorSeconds / theirs.processorSeconds;
    state.counters["start-up ms"] = 1000 * startUp.wallSeconds;
    state.counters["start-up share"] = startUp.wallSeconds / ours.wallSeconds;
    Report(state, ours.wallSeconds / theirs.wallSeconds, aim, "x ffmpeg");
}

void SaveCutsIntoANewFile(benchmark::State& state) { CompareCuts(state, 1.1, false); }

void SaveCutsOverAFile(benchmark::State& state) { CompareCuts(state, 1.2, true); }

// The clips overlap but for a frame at each end, which is copied.
void SaveDissolve(benchmark::State& state) {
    CompareDrawn(state, 0.25, 1.3, kFrames - 1, Drawn::Dissolved, DissolveScript(),
                 ThroughFilter("xfade=duration=30:offset=0"));
}

void SaveChromaKey(benchmark::State& state) {
    CompareDrawn(state, 0.14, 1.4, kFrames, Drawn::AsTheyAre, "main a.avi\ninsert b.avi 0\nkey 0 145 54 34\n",
                 ThroughFilter("[1:v]chromakey=lime:0.15:0.05[keyed];[0:v][keyed]overlay"));
}

/// The test host's start: it opens the device and a clip, and ends. Processor time counts most, as
/// the machine may be busy; wall time stands beside it.
void TestHostStartUp(benchmark::State& state) {
    Cost best;
    for ([[maybe_unused]] const auto round : state) best.takeBest(RunHost("standard ntsc\nmain a.avi\n"));
    state.counters["wall ms"] = 1000 * best.wallSeconds;
    Report(state, 1000 * best.processorSeconds, 60, "ms of processor time");
}

/// The most that a save takes, and how much more that is at four times the length.
void SavePeakMemory(benchmark::State& state) {
    const auto peakOf = [](int dissolves) {
        std::string script = "main a.avi\n";
        for (int clip = 0; clip < dissolves; ++clip)
            script += Format("main b.avi\ntransition %d 400\n", clip);
        return SaveTimeline(script + "insert b.avi 0\nkey 0 145 54 34\ntitle 0 0 900 Title\n").peakMebibytes;
    };
    for ([[maybe_unused]] const auto round : state) {
        const double longer = peakOf(9);
        state.counters["growth MiB"] = longer - peakOf(1);
        Report(state, longer, 350, "MiB");
    }
}

BENCHMARK(SaveCutsIntoANewFile)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveCutsOverAFile)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDissolve)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveChromaKey)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(TestHostStartUp)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vindral::bench

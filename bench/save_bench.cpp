// Saving a timeline, against the ffmpeg command that does the same. Both run as programs, in turn,
// and the best of a few rounds counts. The figure is wall time, since both use every processor;
// the ratio of processor time stands beside it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "bench/measure.h"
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

/// Runs a program among the clips. Throws when it fails.
Cost Run(const std::string& command) {
    std::filesystem::remove(Clips() / "out.avi");
    const std::string line = "cd " + test::Quoted(Clips().Path()) + " && exec " + command;

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) _exit(execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));
    int status = -1;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) throw std::runtime_error(command);

    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            Seconds(usage.ru_utime) + Seconds(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024};
}

Cost SaveTimeline(const std::string& script) {
    test::WriteBytes(Clips() / "script.txt", AsBytes(script + "render out.avi\n"));
    return Run(test::Quoted(ProgramFolder() / "testhost") + " script.txt");
}

void Compare(benchmark::State& state, double aim, const std::string& script,
             const std::string& ffmpegArguments) {
    Cost ours;
    Cost theirs;
    for ([[maybe_unused]] const auto round : state) {
        ours.takeBest(SaveTimeline(script));
        theirs.takeBest(Run("ffmpeg -v error -nostdin " + ffmpegArguments + " out.avi"));
    }
    state.counters["frames/s"] = kFrames / ours.wallSeconds;
    state.counters["processor ratio"] = ours.processorSeconds / theirs.processorSeconds;
    Report(state, ours.wallSeconds / theirs.wallSeconds, aim, "x ffmpeg");
}

std::string DissolveScript() { return Format("main a.avi\nmain b.avi\ntransition 0 %d\n", kFrames - 1); }

/// Interlaced, as ours is: the encoder then weighs each block's fields.
std::string ThroughFilter(const std::string& graph) {
    return "-i a.avi -i b.avi -filter_complex '" + graph +
           "' -c:v dvvideo -flags +ildct -pix_fmt yuv411p -c:a pcm_s16le";
}

void SaveCuts(benchmark::State& state) {
    std::string script;
    for (int in = 0; in < kFrames; in += 90) script += Format("main a.avi %d 90\n", in);
    Compare(state, 2, script, "-i a.avi -c copy");
}

void SaveDissolve(benchmark::State& state) {
    Compare(state, 0.5, DissolveScript(), ThroughFilter("xfade=duration=30:offset=0"));
}

void SaveChromaKey(benchmark::State& state) {
    Compare(state, 0.33, "main a.avi\ninsert b.avi 0\nkey 0 145 54 34\n",
            ThroughFilter("[1:v]chromakey=lime:0.15:0.05[keyed];[0:v][keyed]overlay"));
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

BENCHMARK(SaveCuts)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDissolve)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveChromaKey)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vindral::bench

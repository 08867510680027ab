#include <sys/resource.h>

#include <algorithm>
#include <sstream>
#include <thread>
#include <utility>

#include "bench/measure.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/playback/output_queue.h"
#include "platform/places.h"
#include "platform/text.h"
#include "tests/device_support/test_device.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::bench {
namespace {

using namespace std::chrono_literals;
using test::Quoted;

constexpr int kMinuteFrames = 1800;
constexpr int kShortFrames = 300;

/// Of a core, with the DV output on and off.
constexpr double kCoresAim = 0.35;
constexpr double kCoresWithoutDvOutputAim = 0.25;
/// Each output plays the minute this often, in turn with the other, so that the load of the
/// machine, which changes, weighs on both alike.
constexpr int kRounds = 2;
constexpr double kMebibytesAim = 350;
constexpr double kGrowthAim = 1.05;
constexpr double kIdlePercentAim = 2;

/// A minute of noisy pictures, with a frame to spare, and of sound that must be resampled.
struct Footage {
    Footage() {
        const auto second =
            test::MakeClip(folder / "second.avi", {.frames = 30, .filter = "noise=alls=12:allf=t"});
        test::Ffmpeg(Format("-stream_loop -1 -i %s -frames:v %d -c copy %s", Quoted(second).c_str(),
                            kMinuteFrames + 2, Quoted(video).c_str()));
        test::Ffmpeg("-f lavfi -i sine=r=44100:d=60 -ac 2 " + Quoted(sound));
    }

    static const Footage& get() {
        static const Footage footage;
        return footage;
    }

    test::TempFolder folder;
    std::filesystem::path video = folder / "video.avi";
    std::filesystem::path sound = folder / "sound.wav";
};

/// A dissolve over the whole length, under a keyed inset, a title and ten audio tracks.
std::string HeavyTimelineScript(int frames) {
    const Footage& footage = Footage::get();
    const std::filesystem::path sound = footage.folder / Format("sound%d.wav", frames);
    test::Ffmpeg(
        Format("-y -i %s -t %d %s", Quoted(footage.sound).c_str(), frames / 30, Quoted(sound).c_str()));

    std::ostringstream script;
    script << "main " << footage.video << " 0 " << frames << "\nmain " << footage.video << " 1 " << frames
           << "\ntransition 0 " << frames - 1 << "\ninsert " << footage.video << " 0 2 " << frames
           << "\npip 0\nkey 0 145 54 34\ntitle 0 0 " << frames << " Vindral\n";
    for (int track = 0; track < MAX_EX_AUDIO_TRACKS; ++track)
        script << "audio " << track << ' ' << sound << " 0\n";
    script << "play\n";
    return script.str();
}

double ChildrenProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct PlayedTimeline {
    bool played = false;
    int underruns = 0;
    double cores = 0;
    double peakMebibytes = 0;
};

enum class DvOutput { On, Off };

/// The settings that switch the DV output off, in a folder of their own for the test host.
const std::filesystem::path& ConfigWithoutDvOutput() {
    static const std::filesystem::path home = [] {
        const std::filesystem::path folder = Footage::get().folder / "no_dv_output";
        std::filesystem::create_directories(folder / "vindral");
        test::WriteBytes(folder / "vindral" / "ostrevane.ini",
                         AsBytes(std::string("[Prelvox]\nEnableDVout=0x0001\n")));
        return folder;
    }();
    return home;
}

/// The test host does the playing, so that the memory is that of an engine alone.
PlayedTimeline PlayHeavyTimeline(int frames, DvOutput output = DvOutput::On) {
    const std::filesystem::path script = Footage::get().folder / "script";
    test::WriteBytes(script, AsBytes(HeavyTimelineScript(frames)));
    const std::string settings =
        output == DvOutput::Off ? "XDG_CONFIG_HOME=" + Quoted(ConfigWithoutDvOutput()) + ' ' : "";

    const double before = ChildrenProcessorSeconds();
    const test::CommandResult run =
        test::RunCommand(settings + Quoted(ProgramFolder() / "testhost") + ' ' + Quoted(script) +
                         " & while grep -s VmHWM /proc/$!/status; do sleep 0.5; done; wait $!");
    const std::chrono::duration<double> length = PlayingTime(Standard::Ntsc, frames);

    PlayedTimeline result{.played = run.status == 0,
                          .cores = (ChildrenProcessorSeconds() - before) / length.count()};
    std::istringstream words(run.output);
    for (std::string word; words >> word;) {
        int kibibytes = 0;
        if (word == "VmHWM:" && words >> kibibytes) result.peakMebibytes = kibibytes / 1024.0;
        if (word == "underruns") words >> result.underruns;
    }
    return result;
}

/// The minute with either output, each played `kRounds` times in turn: the processor time is the
/// mean, the underruns and the memory the most of any round.
struct PlayedMinutes {
    PlayedMinutes() {
        for (int round = 0; round < kRounds; ++round) {
            for (auto [output, total] : {std::pair(DvOutput::On, &on), std::pair(DvOutput::Off, &off)}) {
                const PlayedTimeline played = PlayHeavyTimeline(kMinuteFrames, output);
                total->played = played.played && (round == 0 || total->played);
                total->underruns = std::max(total->underruns, played.underruns);
                total->cores += played.cores / kRounds;
                total->peakMebibytes = std::max(total->peakMebibytes, played.peakMebibytes);
            }
        }
    }

    static const PlayedMinutes& get() {
        static const PlayedMinutes minutes;
        return minutes;
    }

    PlayedTimeline on;
    PlayedTimeline off;
};

/// Reports one figure of a minute of that timeline, which is played once for all of them.
void PlayAMinute(benchmark::State& state, DvOutput output, double (*figure)(const PlayedTimeline&),
                 double aim, const char* unit) {
    const PlayedTimeline& minute =
        output == DvOutput::On ? PlayedMinutes::get().on : PlayedMinutes::get().off;
    if (!minute.played) return state.SkipWithError("The timeline did not play.");
    for ([[maybe_unused]] const auto iteration : state) Report(state, figure(minute), aim, unit);
}

double Cores(const PlayedTimeline& minute) { return minute.cores; }
double Underruns(const PlayedTimeline& minute) { return minute.underruns; }
double PeakMemory(const PlayedTimeline& minute) { return minute.peakMebibytes; }
double MemoryGrowth(const PlayedTimeline& minute) {
    return minute.peakMebibytes / PlayHeavyTimeline(kShortFrames).peakMebibytes;
}

BENCHMARK_CAPTURE(PlayAMinute, processor, DvOutput::On, Cores, kCoresAim, "cores")->Iterations(1);
BENCHMARK_CAPTURE(PlayAMinute, processor_without_dv_output, DvOutput::Off, Cores, kCoresWithoutDvOutputAim,
                  "cores")
    ->Iterations(1);
BENCHMARK_CAPTURE(PlayAMinute, underruns, DvOutput::On, Underruns, 0, "underruns")->Iterations(1);
BENCHMARK_CAPTURE(PlayAMinute, underruns_without_dv_output, DvOutput::Off, Underruns, 0, "underruns")
    ->Iterations(1);
BENCHMARK_CAPTURE(PlayAMinute, memory, DvOutput::On, PeakMemory, kMebibytesAim, "MiB")->Iterations(1);
BENCHMARK_CAPTURE(PlayAMinute, memory_growth, DvOutput::On, MemoryGrowth, kGrowthAim, "times that of 10 s")
    ->Iterations(1);

void IdleEngine(benchmark::State& state, void (*comeToRest)(CMltAvi&)) {
    constexpr std::chrono::duration<double> kWatch = 3s;
    const test::TestDevice device({.speed = 1});
    CMltAvi engine;
    if (!engine.AppendMainAvClip(Footage::get().video)) return state.SkipWithError("The clip did not open.");
    comeToRest(engine);
    std::this_thread::sleep_for(1s);

    for ([[maybe_unused]] const auto iteration : state) {
        const double before = ProcessorSeconds();
        std::this_thread::sleep_for(kWatch);
        Report(state, 100 * (ProcessorSeconds() - before) / kWatch.count(), kIdlePercentAim, "% of a core");
    }
}

void ShowStill(CMltAvi& engine) { engine.GoToFrame(10); }
void StandInShuttle(CMltAvi& engine) { engine.Start(AVIJOB_SHUTTLE, {}, 0, nullptr); }
void PausePlayback(CMltAvi& engine) {
    engine.Start(AVIJOB_PLAY, {}, 0, nullptr);
    engine.SetPaused(true);
    // A paused playback works on until its queue is full.
    test::Eventually([&] { return engine.GetNextOutputFrame() >= OutputQueue::Capacity(); });
}

BENCHMARK_CAPTURE(IdleEngine, still, ShowStill)->Iterations(1);
BENCHMARK_CAPTURE(IdleEngine, paused, PausePlayback)->Iterations(1);
BENCHMARK_CAPTURE(IdleEngine, shuttle_at_0, StandInShuttle)->Iterations(1);

}  // namespace
}  // namespace vindral::bench

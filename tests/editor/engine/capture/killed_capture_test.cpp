#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "editor/engine/media/wav_source.h"
#include "platform/text.h"
#include "tests/editor/engine/capture/capture_fixture.h"
#include "tests/support/recorders.h"

// A capture that is killed leaves every frame that it took up to a second before, in a file that
// this editor and ffmpeg open. The captures run in the test host, on the real clock, while the
// test watches their files grow and kills each at its moment. What each must keep is judged by what
// its file held a second before the kill, not by what the clock says it could have taken: a busy
// machine makes a capture lag, which a killed writer need not make up for.

namespace vindral::test {
namespace {

namespace fs = std::filesystem;
using Wall = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr Standard kStandard = Standard::Pal;
constexpr int kFramesPerSecond = 25;
constexpr int kTapeFrames = 62 * kFramesPerSecond;
/// Seconds after the first frame reached the disk, spread over the first minute.
constexpr double kMoments[] = {1.2, 6.5, 12.8, 18.1, 24.6, 30.3, 36.9, 42.2, 48.7, 55.4};
/// What a killed capture may lose.
constexpr Wall::duration kMayLose = 1s;

/// The frames (DV frames or reference records) whose chunks lie whole in the first `bytes` of the
/// file. A plain walk of the movie lists as the writer lays them out, which enters every list and
/// RIFF chunk but the header lists, and stops at the first chunk that is not whole.
int WholeFramesWithin(const fs::path& avi, std::uintmax_t bytes) {
    std::ifstream in(avi, std::ios::binary);
    const auto read = [&](std::uint64_t at, std::size_t size) -> std::optional<std::string> {
        std::string text(size, '\0');
        if (!in.seekg(static_cast<std::streamoff>(at)) ||
            !in.read(text.data(), static_cast<std::streamsize>(size)))
            return std::nullopt;
        return text;
    };
    const auto number = [](std::string_view text) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(text[i]);
        return value;
    };
    int frames = 0;
    for (std::uint64_t at = 12;;) {
        const std::optional<std::string> header = read(at, 8);
        if (!header ||
            !std::ranges::all_of(header->substr(0, 4), [](char c) { return c >= ' ' && c <= '~'; }))
            break;
        const std::string code = header->substr(0, 4);
        const std::uint64_t end = at + 8 + number(header->substr(4));
        if (code == "LIST" || code == "RIFF") {
            const std::optional<std::string> type = read(at + 8, 4);
            if (!type) break;
            const bool isHeader = *type == "hdrl" || *type == "INFO";
            at = isHeader ? end + end % 2 : at + 12;
            continue;
        }
        if (end > bytes) break;
        if (code == "00db" || code == "00dc") ++frames;
        at = end + end % 2;
    }
    return frames;
}

/// The processor time that a process has used so far, in clock ticks; 0 when it is gone.
std::int64_t ProcessorTime(pid_t process) {
    std::ifstream in("/proc/" + std::to_string(process) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(in), {}};
    // The program's name comes third, in parentheses, and may hold blanks. The user and system
    // times are the 14th and 15th fields.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    std::int64_t user = 0;
    std::int64_t system = 0;
    fields >> user >> system;
    return user + system;
}

/// A test host that runs a script in a folder of its own.
class HostProcess {
public:
    HostProcess(const fs::path& folder, const std::string& script) {
        WriteBytes(folder / "script.txt", AsBytes(script));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, "host.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const char* arguments[] = {VINDRAL_TESTHOST, "script.txt", nullptr};
        const int error =
            posix_spawn(&m_pid, VINDRAL_TESTHOST, &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::runtime_error("Can't start the test host");
    }
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;
    ~HostProcess() { Kill(); }

    void Kill() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
    bool IsRunning() const { return m_pid > 0; }
    /// Grows while it works, which it does unseen until its first frame: it starts, reads the tape
    /// and cues the deck.
    std::int64_t Work() const { return m_pid > 0 ? ProcessorTime(m_pid) : 0; }
    /// Whether it ended by itself, as a capture that broke off does.
    bool HasEnded() {
        if (m_pid <= 0 || waitpid(m_pid, nullptr, WNOHANG) != m_pid) return false;
        m_pid = 0;
        return true;
    }

private:
    pid_t m_pid = 0;
};

/// The size of a file, and a moment by which it had grown to it.
struct Growth {
    Wall::time_point seen;
    std::uintmax_t bytes = 0;
};

struct KilledRun {
    fs::path folder;
    double moment = 0;
    std::unique_ptr<HostProcess> host;
    /// Until the first frame. Ten hosts start at once, on a machine that may be busy with much
    /// else: one that has stopped working is stuck, however long the others take.
    std::optional<Deadline> firstFramePatience;
    std::optional<Wall::time_point> firstFrame;
    /// Taken just before the kill.
    std::optional<Wall::time_point> killed;
    std::vector<Growth> growth;

    fs::path Avi() const { return folder / "cap.avi"; }

    void WatchGrowth() {
        const std::uintmax_t bytes = SizeNow(Avi());
        // After the look, so that the file had grown to the size by then.
        const Wall::time_point seen = Wall::now();
        if (bytes > 0 && !firstFrame) firstFrame = seen;
        if (growth.empty() || growth.back().bytes != bytes) growth.push_back({seen, bytes});
    }

    /// What the file had been seen to hold a second before the kill.
    std::uintmax_t BytesBeforeLoss() const {
        std::uintmax_t bytes = 0;
        for (const Growth& step : growth) {
            if (killed && step.seen <= *killed - kMayLose) bytes = step.bytes;
        }
        return bytes;
    }
    /// The frames that the capture must keep.
    int LeastFrames() const { return WholeFramesWithin(Avi(), BytesBeforeLoss()); }
    /// What the clock leaves time for: about `LeastFrames` on an idle machine, more where the capture lags.
    int FramesByTheClock() const { return static_cast<int>((moment - 1) * kFramesPerSecond); }
};

/// Starts all captures at once, and kills each at its moment after its file has appeared.
void KillEach(std::vector<KilledRun>& runs) {
    while (std::ranges::any_of(runs, [](const KilledRun& run) { return run.host->IsRunning(); })) {
        for (KilledRun& run : runs) {
            if (!run.host->IsRunning()) continue;
            // Before it cues the deck, the capture makes and removes an empty file of the name to see
            // that it can write there; the file that stays is made with the first frame.
            run.WatchGrowth();
            const auto moment =
                std::chrono::duration_cast<Wall::duration>(std::chrono::duration<double>(run.moment));
            const bool isDue =
                run.firstFrame ? Wall::now() >= *run.firstFrame + moment : run.firstFramePatience->Passed();
            if (!isDue && !run.host->HasEnded()) continue;
            run.killed = Wall::now();
            run.host->Kill();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

class KilledCapture : public testing::TestWithParam<const char*> {
protected:
    KilledCapture() { MakeNumberedTape(m_folder / "tape.dv", kTapeFrames, 0, kStandard); }

    std::vector<KilledRun> CaptureAndKill() {
        std::vector<KilledRun> runs;
        for (const double moment : kMoments) {
            const fs::path folder = m_folder / std::to_string(runs.size());
            fs::create_directory(folder);
            const std::string script = Format("standard pal\ntape ../tape.dv\ncapture cap.avi 0 %d %s\n",
                                              kTapeFrames - 1, GetParam());
            runs.push_back({.folder = folder, .moment = moment});
            runs.back().host = std::make_unique<HostProcess>(folder, script);
            runs.back().firstFramePatience.emplace([host = runs.back().host.get()] { return host->Work(); });
        }
        KillEach(runs);
        return runs;
    }

    /// The frames are the tape's from its first on, and there are at least `least` of them.
    static void ExpectTapeFrames(const std::vector<Bytes>& frames, int least) {
        EXPECT_GE(std::ssize(frames), least);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            ASSERT_TRUE(frames[i] == NumberedFrame(static_cast<int>(i), kStandard)) << "frame " << i;
        }
    }

    static std::vector<Bytes> FramesByEditor(const fs::path& avi) {
        CAVIThread engine;
        if (!engine.Open(avi)) return {};
        std::vector<Bytes> frames(engine.GetFrameCount(), Bytes(FrameBytes(kStandard)));
        for (int i = 0; i < engine.GetFrameCount(); ++i) EXPECT_TRUE(engine.ReadFrameDirect(i, frames[i]));
        return frames;
    }

    static std::vector<Bytes> FramesByFfmpeg(const fs::path& avi) {
        const Bytes stream = Ffmpeg("-i " + Quoted(avi) + " -map 0:v -c copy -f rawvideo -");
        std::vector<Bytes> frames;
        const std::size_t size = FrameBytes(kStandard);
        for (std::size_t at = 0; at + size <= stream.size(); at += size) {
            frames.emplace_back(stream.begin() + at, stream.begin() + at + size);
        }
        return frames;
    }

    Bytes TapeSound() const { return Ffmpeg("-i " + Quoted(m_folder / "tape.dv") + " -map 0:a -f s16le -"); }

    TempFolder m_folder;
    RecordingUi m_ui;
    TestDevice m_device{{.standard = kStandard}};
};

INSTANTIATE_TEST_SUITE_P(, KilledCapture, testing::Values("plain", "reference", "wav"),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(KilledCapture, LeavesEveryFrameUpToASecondBeforeTheKill) {
    const std::string kind = GetParam();
    std::vector<KilledRun> runs = CaptureAndKill();
    const Bytes tapeSound = TapeSound();
    for (const KilledRun& run : runs) {
        const int least = run.LeastFrames();
        SCOPED_TRACE(
            Format("killed %.1f s after the first frame, with %d frames a second before, %d by the clock",
                   run.moment, least, run.FramesByTheClock()));
        ASSERT_TRUE(run.firstFrame) << AsText(ReadBytes(run.folder / "host.log"));

        const std::vector<Bytes> written = FramesByEditor(run.Avi());
        ExpectTapeFrames(written, least);
        if (kind == "reference") {
            // Its frames lie in the data files, which only this editor reads; ffmpeg sees the records.
            const std::string packets = RunCommand(
                                            "ffprobe -v error -count_packets -select_streams v "
                                            "-show_entries stream=nb_read_packets -of csv=p=0 " +
                                            Quoted(run.Avi()) + " 2>/dev/null")
                                            .output;
            EXPECT_GE(std::atoi(packets.c_str()), least);
        } else {
            ExpectTapeFrames(FramesByFfmpeg(run.Avi()), least);
        }
        if (kind == "wav") {
            const fs::path wav = run.folder / "cap.wav";
            EXPECT_NE(WavSource::Open(wav, {.standard = kStandard}), nullptr);
            const Bytes sound = Ffmpeg("-i " + Quoted(wav) + " -f s16le -");
            // The sound goes out a second at a time, so it may lack the last second of the frames that
            // reached the file.
            const int framesWithSound = std::max(0, static_cast<int>(std::ssize(written)) - kFramesPerSecond);
            EXPECT_GE(sound.size(), AudioBytesForFrame(framesWithSound, 48000, kStandard));
            EXPECT_TRUE(std::ranges::equal(sound, std::span(tapeSound).first(sound.size())));
        }
    }
}

}  // namespace
}  // namespace vindral::test

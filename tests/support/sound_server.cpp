#include "tests/support/sound_server.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/commands.h"
#include "tests/support/recorders.h"

namespace vindral::test {
namespace {

constexpr int kCounterTop = 30000;

// Without norewinds a null sink holds a new stream back for seconds.
constexpr const char* kDevices = R"(
load-module module-null-sink sink_name=speakers rate=44100 format=s16le norewinds=1
load-module module-null-sink sink_name=into_microphone rate=44100 format=s16le norewinds=1
load-module module-null-sink sink_name=into_line_in rate=44100 format=s16le norewinds=1
load-module module-remap-source master=into_microphone.monitor source_name=microphone source_properties="device.description='Microphone'"
load-module module-remap-source master=into_line_in.monitor source_name=line_in source_properties="device.description='Line In'"
set-default-sink speakers
set-default-source microphone
)";

std::string DaemonCommand(const TempFolder& folder) {
    // The socket comes last, so that a server that answers is complete.
    const std::string script =
        kDevices + ("load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                    (folder / "socket").string() + "\n");
    WriteBytes(folder / "devices.pa", AsBytes(script));
    const std::string home = Quoted(folder.Path());
    return "env HOME=" + home + " XDG_RUNTIME_DIR=" + home + " XDG_CONFIG_HOME=" + home +
           " pulseaudio -n -F " + Quoted(folder / "devices.pa") +
           " --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm 2>/dev/null";
}

}  // namespace

BackgroundProcess::BackgroundProcess(const std::string& shellCommand) {
    const std::string command = "exec " + shellCommand;
    m_process = fork();
    if (m_process < 0) throw std::runtime_error("Can't run " + shellCommand);
    if (m_process > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    _exit(EXIT_FAILURE);
}

void BackgroundProcess::Kill() {
    if (m_process <= 0) return;
    kill(m_process, SIGKILL);
    waitpid(m_process, nullptr, 0);
    m_process = 0;
}

void BackgroundProcess::Terminate() const {
    if (m_process > 0) kill(m_process, SIGTERM);
}

std::optional<int> BackgroundProcess::ExitStatus() {
    if (int status = 0; m_process > 0 && waitpid(m_process, &status, WNOHANG) == m_process) {
        m_process = 0;
        m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return m_exitStatus;
}

SoundServer::SoundServer()
    : m_address("PULSE_SERVER", "unix:" + (m_folder / "socket").string()), m_daemon(DaemonCommand(m_folder)) {
    const auto answers = [this] {
        return exists(m_folder / "socket") && RunCommand("pactl info 2>&1").status == 0;
    };
    if (!Eventually(answers)) throw std::runtime_error("The sound server doesn't start.");
}

std::string SoundServer::Control(const std::string& arguments) {
    return RunCommand("LC_ALL=C pactl " + arguments).output;
}

BackgroundProcess SoundServer::Feed(const std::string& source, std::span<const std::int16_t> samples) const {
    const std::filesystem::path file = m_folder / (source + ".raw");
    WriteBytes(file, {reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size_bytes()});
    return BackgroundProcess(
        "pacat --raw --format=s16le --rate=44100 --channels=2 --latency-msec=2000 -d into_" + source + " " +
        Quoted(file) + " 2>/dev/null");
}

std::vector<std::int16_t> CounterSignal(int pairs) {
    std::vector<std::int16_t> samples;
    for (int pair = 0; pair < pairs; ++pair)
        samples.insert(samples.end(), 2, static_cast<std::int16_t>(pair % kCounterTop + 1));
    return samples;
}

int UnbrokenCount(ConstByteSpan recording) {
    const int pairs = static_cast<int>(recording.size() / 4);
    const auto left = [&](int pair) { return LoadLe<std::int16_t>(&recording[4 * pair]); };
    int first = 0;
    while (first < pairs && left(first) == 0) ++first;
    int end = std::min(first + 1, pairs);
    while (end < pairs && left(end) == left(end - 1) % kCounterTop + 1) ++end;
    return end - first;
}

}  // namespace vindral::test

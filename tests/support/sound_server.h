#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/sandbox.h"

namespace vindral::test {

/// A program that runs beside the test, and ends with this object or with the test's process.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const std::string& shellCommand);
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;
    ~BackgroundProcess() { Kill(); }

    void Kill();
    /// Asks it to end, as the system does when the user logs out.
    void Terminate() const;
    /// Nothing while it runs, and -1 when a signal has ended it.
    std::optional<int> ExitStatus();

private:
    pid_t m_process = 0;
    std::optional<int> m_exitStatus;
};

/// A sound server of the test's own, which this process and its children use while it lives.
///
/// It has the output "speakers" and the sources "microphone" and "line_in", all 44100 Hz stereo.
class SoundServer {
public:
    SoundServer();

    /// As if it had crashed.
    void Kill() { m_daemon.Kill(); }

    /// What `pactl` prints for these arguments.
    static std::string Control(const std::string& arguments);

    /// Plays the samples into a source for as long as the result lives.
    [[nodiscard]] BackgroundProcess Feed(const std::string& source,
                                         std::span<const std::int16_t> samples) const;

private:
    TempFolder m_folder;
    ScopedEnvironment m_address;
    BackgroundProcess m_daemon;
};

/// Stereo pairs in which a lost or doubled one shows: both channels count from 1 to 30000, over and over.
std::vector<std::int16_t> CounterSignal(int pairs);

/// For how many pairs the counter runs unbroken, from the first that isn't silent.
int UnbrokenCount(ConstByteSpan recording);

}  // namespace vindral::test

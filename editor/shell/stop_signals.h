#pragma once

#include <QSocketNotifier>
#include <csignal>
#include <functional>
#include <vector>

namespace vindral {

/// Has a write past the file size limit, or into a closed pipe, fail instead of ending the process.
void IgnoreWriteSignals();

/// While it lives SIGTERM, SIGINT and SIGHUP are requests, which reach `onStop` through the event loop.
///
/// A second SIGTERM or SIGINT ends the process at once. SIGHUP does not count, since one logout sends
/// it together with SIGTERM. A signal that the process was started to ignore, as by nohup, stays ignored.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> onStop);
    ~StopSignals();

private:
    struct Replaced {
        int signal;
        struct sigaction action;
    };

    QSocketNotifier m_notifier;
    std::vector<Replaced> m_replaced;
};

}  // namespace vindral

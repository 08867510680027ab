#include "editor/shell/stop_signals.h"

#include <sys/eventfd.h>

#include <atomic>
#include <cerrno>

#include "platform/scoped_value.h"

namespace vindral {
namespace {

std::atomic<int> g_wakeUp = -1;
std::atomic<bool> g_wasTold = false;

/// Never closed: a handler on another thread may be about to write to it.
int WakeUpDescriptor() {
    if (g_wakeUp < 0) g_wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return g_wakeUp;
}

bool TakeWakeUp() {
    eventfd_t count = 0;
    return eventfd_read(g_wakeUp, &count) == 0;
}

void OnSignal(int signal) {
    const ScopedValue keepErrno(errno, 0);
    if (signal != SIGHUP && g_wasTold.exchange(true)) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    eventfd_write(g_wakeUp, 1);
}

}  // namespace

void IgnoreWriteSignals() {
    for (const int signal : {SIGXFSZ, SIGPIPE}) std::signal(signal, SIG_IGN);
}

StopSignals::StopSignals(std::function<void()> onStop)
    : m_notifier(WakeUpDescriptor(), QSocketNotifier::Read) {
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [onStop = std::move(onStop)] {
        if (TakeWakeUp()) onStop();
    });

    // What came too late for an earlier object is not meant for this one.
    TakeWakeUp();
    g_wasTold = false;

    struct sigaction ours = {};
    ours.sa_handler = &OnSignal;
    ours.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Replaced& replaced = m_replaced.emplace_back(Replaced{signal, {}});
        sigaction(signal, nullptr, &replaced.action);
        if (replaced.action.sa_handler != SIG_IGN) sigaction(signal, &ours, nullptr);
    }
}

StopSignals::~StopSignals() {
    for (const Replaced& replaced : m_replaced) sigaction(replaced.signal, &replaced.action, nullptr);
}

}  // namespace vindral

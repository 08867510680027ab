#include "editor/shell/quit_signals.h"

#include <sys/eventfd.h>

#include <QApplication>
#include <QProgressDialog>
#include <QSocketNotifier>
#include <csignal>

namespace vindral {
namespace {

/// A signal handler may do little more than write to a descriptor.
int g_wakeUp = -1;

void Catch(int number) {
    struct sigaction action {};
    sigaction(number, nullptr, &action);
    if (action.sa_handler == SIG_IGN) return;  // As nohup asks.
    action.sa_handler = [](int) { eventfd_write(g_wakeUp, 1); };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(number, &action, nullptr);
}

void Quit() {
    // The work under a progress dialog runs in no event loop of its own.
    if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
        progress->cancel();
    QCoreApplication::exit();
}

}  // namespace

void QuitOnSignals() {
    g_wakeUp = eventfd(0, EFD_CLOEXEC);
    if (g_wakeUp < 0) return;
    auto* notifier = new QSocketNotifier(g_wakeUp, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        Quit();
    });
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) Catch(number);
}

}  // namespace vindral

#pragma once

#include <pulse/pulseaudio.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sound/pcm_format.h"

namespace vindral {

/// A connection to the sound server, and the thread on which libpulse calls back.
///
/// Hold its lock, with `std::scoped_lock`, around every use of the context and its streams.
/// Callbacks run with the lock held.
class ServerConnection {
public:
    /// Null when no server answers. `onLost` is called back when it goes away later. Throws
    /// `std::system_error`, as a thread does, when the system has no thread to give.
    static std::unique_ptr<ServerConnection> Open(std::function<void()> onLost = {});
    ~ServerConnection();

    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }

    pa_context* Context() const { return m_context; }

    /// Makes a stream whose changes of state end waits. Give it back with `Release`.
    pa_stream* NewStream(const char* name, PcmFormat format);
    static void Release(pa_stream* stream);

    /// These wait, with the lock held once, and give up on a server that has hung.
    bool WaitUntilReady(pa_stream* stream);
    /// Takes the operation over. False for null.
    bool Finish(pa_operation* operation);

    /// Calls back with the server's verdict, and waits for it: `request(callback, data)`.
    bool Command(const std::function<pa_operation*(pa_context_success_cb_t, void*)>& request);

    /// Lets go of an operation whose end is of no interest.
    static void Detach(pa_operation* operation);

    /// Ends a wait early, from a callback, so that it looks at the state again.
    void Wake() { m_changed.notify_all(); }

private:
    ServerConnection();

    bool Connect();
    void OnStateChanged();
    void RunLoop();
    bool WaitWhile(const std::function<bool()>& pending);

    /// The loop holds it, except while it waits for the server; callers take it in turn.
    std::recursive_mutex m_mutex;
    std::condition_variable_any m_changed;
    pa_mainloop* m_loop;
    pa_context* m_context;
    std::function<void()> m_onLost;
    std::jthread m_thread;
};

}  // namespace vindral

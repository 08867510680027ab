#include "platform/sound/server_connection.h"

#include <poll.h>

#include <csignal>

namespace vindral {
namespace {

constexpr std::chrono::seconds kLongestWait{5};

template <class Source>
void WakeConnection(Source*, void* connection) {
    static_cast<ServerConnection*>(connection)->Wake();
}

}  // namespace

ServerConnection::ServerConnection()
    : m_loop(pa_mainloop_new()), m_context(pa_context_new(pa_mainloop_get_api(m_loop), "Vindral")) {
    // The loop lets go of the lock only while it waits, so that callers get in between.
    const auto pollUnlocked = [](pollfd* fds, unsigned long count, int timeout, void* self) {
        std::recursive_mutex& mutex = static_cast<ServerConnection*>(self)->m_mutex;
        mutex.unlock();
        const int result = poll(fds, count, timeout);
        mutex.lock();
        return result;
    };
    pa_mainloop_set_poll_func(m_loop, pollUnlocked, this);
}

std::unique_ptr<ServerConnection> ServerConnection::Open(std::function<void()> onLost) {
    std::unique_ptr<ServerConnection> connection(new ServerConnection);
    if (!connection->Connect()) return nullptr;
    const std::scoped_lock lock(*connection);
    connection->m_onLost = std::move(onLost);
    return connection;
}

ServerConnection::~ServerConnection() {
    if (m_thread.joinable()) {
        {
            const std::scoped_lock lock(m_mutex);
            pa_mainloop_quit(m_loop, 0);
        }
        m_thread.join();
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_mainloop_free(m_loop);
}

/// libpulse's own loop thread does not tell when it could not be made, and the wait for the server would
/// never end: the loop runs on a thread of ours.
bool ServerConnection::Connect() {
    if (!m_context) return false;
    pa_context_set_state_callback(
        m_context, [](pa_context*, void* self) { static_cast<ServerConnection*>(self)->OnStateChanged(); },
        this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    m_thread = std::jthread([this] { RunLoop(); });

    const std::scoped_lock lock(*this);
    WaitWhile([this] {
        const pa_context_state_t state = pa_context_get_state(m_context);
        return PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY;
    });
    return pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

void ServerConnection::RunLoop() {
    // Signals are the program's to take, on its own threads.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    const std::scoped_lock lock(m_mutex);
    pa_mainloop_run(m_loop, nullptr);
}

void ServerConnection::OnStateChanged() {
    if (pa_context_get_state(m_context) == PA_CONTEXT_FAILED && m_onLost) m_onLost();
    Wake();
}

bool ServerConnection::WaitWhile(const std::function<bool()>& pending) {
    std::unique_lock lock(m_mutex, std::adopt_lock);
    const bool ended = m_changed.wait_for(lock, kLongestWait, [&] { return !pending(); });
    lock.release();  // It stays the caller's.
    return ended;
}

pa_stream* ServerConnection::NewStream(const char* name, PcmFormat format) {
    const pa_sample_spec samples{format.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                 static_cast<std::uint32_t>(format.sampleRate),
                                 static_cast<std::uint8_t>(format.channels)};
    pa_stream* stream = pa_stream_new(m_context, name, &samples, nullptr);
    if (stream) pa_stream_set_state_callback(stream, WakeConnection<pa_stream>, this);
    return stream;
}

void ServerConnection::Release(pa_stream* stream) {
    if (!stream) return;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

bool ServerConnection::WaitUntilReady(pa_stream* stream) {
    WaitWhile([stream] { return pa_stream_get_state(stream) == PA_STREAM_CREATING; });
    return pa_stream_get_state(stream) == PA_STREAM_READY;
}

bool ServerConnection::Finish(pa_operation* operation) {
    if (!operation) return false;
    pa_operation_set_state_callback(operation, WakeConnection<pa_operation>, this);
    // Cancelling keeps a late answer from calling back into a caller that has gone.
    if (!WaitWhile([operation] { return pa_operation_get_state(operation) == PA_OPERATION_RUNNING; })) {
        pa_operation_cancel(operation);
    }
    const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
    pa_operation_unref(operation);
    return done;
}

bool ServerConnection::Command(const std::function<pa_operation*(pa_context_success_cb_t, void*)>& request) {
    bool succeeded = false;
    const auto onVerdict = [](pa_context*, int success, void* result) {
        *static_cast<bool*>(result) = success != 0;
    };
    return Finish(request(onVerdict, &succeeded)) && succeeded;
}

void ServerConnection::Detach(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

}  // namespace vindral

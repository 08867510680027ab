#include "platform/sound/server_connection.h"

#include <mutex>

namespace vindral {
namespace {

constexpr pa_usec_t kLongestWait = 5 * PA_USEC_PER_SEC;

template <class Source>
void WakeConnection(Source*, void* connection) {
    static_cast<ServerConnection*>(connection)->Wake();
}

}  // namespace

ServerConnection::ServerConnection()
    : m_loop(pa_threaded_mainloop_new()),
      m_context(pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Vindral")) {}

std::unique_ptr<ServerConnection> ServerConnection::Open(std::function<void()> onLost) {
    std::unique_ptr<ServerConnection> connection(new ServerConnection);
    if (!connection->Connect()) return nullptr;
    const std::scoped_lock lock(*connection);
    connection->m_onLost = std::move(onLost);
    return connection;
}

ServerConnection::~ServerConnection() {
    pa_threaded_mainloop_stop(m_loop);
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_free(m_loop);
}

bool ServerConnection::Connect() {
    if (!m_context) return false;
    pa_context_set_state_callback(
        m_context, [](pa_context*, void* self) { static_cast<ServerConnection*>(self)->OnStateChanged(); },
        this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    if (pa_threaded_mainloop_start(m_loop) < 0) return false;

    const std::scoped_lock lock(*this);
    WaitWhile([this] {
        const pa_context_state_t state = pa_context_get_state(m_context);
        return PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY;
    });
    return pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

void ServerConnection::OnStateChanged() {
    if (pa_context_get_state(m_context) == PA_CONTEXT_FAILED && m_onLost) m_onLost();
    Wake();
}

bool ServerConnection::WaitWhile(const std::function<bool()>& pending) {
    const auto onTimeOut = [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
        auto& connection = *static_cast<ServerConnection*>(self);
        connection.m_timedOut = true;
        connection.Wake();
    };
    m_timedOut = false;
    pa_time_event* limit = pa_context_rttime_new(m_context, pa_rtclock_now() + kLongestWait, onTimeOut, this);
    while (pending() && !m_timedOut) pa_threaded_mainloop_wait(m_loop);
    pa_threaded_mainloop_get_api(m_loop)->time_free(limit);
    return !pending();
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

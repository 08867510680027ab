#include "platform/sound/sound_input.h"

#include <mutex>

#include "platform/sound/server_connection.h"

namespace vindral {

SoundInput::SoundInput(Listener listener)
    : m_listener(std::move(listener)), m_server(ServerConnection::Open()) {}

std::unique_ptr<SoundInput> SoundInput::Connect(Listener listener) {
    std::unique_ptr<SoundInput> input(new SoundInput(std::move(listener)));
    return input->m_server ? std::move(input) : nullptr;
}

SoundInput::~SoundInput() {
    if (!m_server) return;
    const std::scoped_lock lock(*m_server);
    ServerConnection::Release(m_stream);
}

pa_stream* SoundInput::OpenStream(const std::string& source, PcmFormat format) {
    pa_stream* stream = m_server->NewStream("Voice-over", format);
    if (!stream) return nullptr;

    constexpr int kDeliveriesPerSecond = 50;
    constexpr std::uint32_t kServersChoice = ~std::uint32_t{0};
    const pa_buffer_attr buffering{.maxlength = kServersChoice,
                                   .fragsize = static_cast<std::uint32_t>(
                                       format.sampleRate / kDeliveriesPerSecond * format.blockAlign())};
    const char* device = source.empty() ? nullptr : source.c_str();
    if (pa_stream_connect_record(stream, device, &buffering, PA_STREAM_ADJUST_LATENCY) == 0 &&
        m_server->WaitUntilReady(stream)) {
        return stream;
    }
    ServerConnection::Release(stream);
    return nullptr;
}

bool SoundInput::Supports(const std::string& source, PcmFormat format) {
    const std::scoped_lock lock(*m_server);
    pa_stream* trial = OpenStream(source, format);
    const bool supported = trial != nullptr;
    ServerConnection::Release(trial);
    return supported;
}

bool SoundInput::Start(const std::string& source, PcmFormat format) {
    const std::scoped_lock lock(*m_server);
    ServerConnection::Release(m_stream);
    m_stream = OpenStream(source, format);
    if (!m_stream) return false;

    const auto onReadable = [](pa_stream*, std::size_t, void* self) {
        static_cast<SoundInput*>(self)->Deliver();
    };
    const auto onStateChanged = [](pa_stream* stream, void* self) {
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            static_cast<SoundInput*>(self)->m_listener.onLost();
    };
    pa_stream_set_read_callback(m_stream, onReadable, this);
    pa_stream_set_state_callback(m_stream, onStateChanged, this);
    return true;
}

bool SoundInput::MoveTo(const std::string& source) {
    const std::scoped_lock lock(*m_server);
    if (!m_stream) return false;
    return m_server->Command([&](pa_context_success_cb_t done, void* data) {
        return pa_context_move_source_output_by_name(m_server->Context(), pa_stream_get_index(m_stream),
                                                     source.c_str(), done, data);
    });
}

void SoundInput::Deliver() {
    const void* samples = nullptr;
    std::size_t size = 0;
    while (pa_stream_peek(m_stream, &samples, &size) == 0 && size > 0) {
        if (samples) {
            m_listener.onSamples({static_cast<const std::uint8_t*>(samples), size});
        } else {
            // A hole: silence keeps what follows in time.
            const bool isUnsigned = pa_stream_get_sample_spec(m_stream)->format == PA_SAMPLE_U8;
            m_listener.onSamples(Bytes(size, isUnsigned ? 0x80 : 0));
        }
        pa_stream_drop(m_stream);
    }
}

}  // namespace vindral

#include "platform/sound/speaker_stream.h"

#include <mutex>

namespace vindral {

std::unique_ptr<SpeakerStream> SpeakerStream::Open(int sampleRate) {
    std::unique_ptr<ServerConnection> server = ServerConnection::Open();
    if (!server) return nullptr;
    std::unique_ptr<SpeakerStream> speakers(new SpeakerStream(std::move(server)));
    return speakers->Connect(sampleRate) ? std::move(speakers) : nullptr;
}

bool SpeakerStream::Connect(int sampleRate) {
    const std::scoped_lock lock(*m_server);
    m_stream = m_server->NewStream("Monitor", {sampleRate});
    if (!m_stream) return false;

    // The server takes seconds of sound ahead, yet asks the card for a short latency. A prebuffer of
    // one pair stops the stream when it runs dry, so that the next write is not taken as late.
    constexpr pa_usec_t kLatency = 60 * PA_USEC_PER_MSEC;
    constexpr std::uint32_t kServersChoice = ~std::uint32_t{0};
    const pa_sample_spec* format = pa_stream_get_sample_spec(m_stream);
    const pa_buffer_attr buffering{.maxlength = kServersChoice,
                                   .tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kLatency, format)),
                                   .prebuf = static_cast<std::uint32_t>(pa_frame_size(format)),
                                   .minreq = kServersChoice,
                                   .fragsize = kServersChoice};
    const auto flags =
        static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY |
                                       PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    return pa_stream_connect_playback(m_stream, nullptr, &buffering, flags, nullptr, nullptr) == 0 &&
           m_server->WaitUntilReady(m_stream);
}

SpeakerStream::~SpeakerStream() {
    const std::scoped_lock lock(*m_server);
    ServerConnection::Release(m_stream);
}

bool SpeakerStream::IsAlive() {
    const std::scoped_lock lock(*m_server);
    return pa_stream_get_state(m_stream) == PA_STREAM_READY;
}

void SpeakerStream::Write(std::span<const std::int16_t> samples) {
    if (samples.empty()) return;
    const std::scoped_lock lock(*m_server);
    pa_stream_write(m_stream, samples.data(), samples.size_bytes(), nullptr, 0, PA_SEEK_RELATIVE);
}

void SpeakerStream::SetPaused(bool paused) {
    const std::scoped_lock lock(*m_server);
    ServerConnection::Detach(pa_stream_cork(m_stream, paused, nullptr, nullptr));
}

void SpeakerStream::Flush() {
    const std::scoped_lock lock(*m_server);
    ServerConnection::Detach(pa_stream_flush(m_stream, nullptr, nullptr));
}

std::optional<std::chrono::microseconds> SpeakerStream::Unplayed() {
    const std::scoped_lock lock(*m_server);
    pa_usec_t latency = 0;
    if (pa_stream_get_latency(m_stream, &latency, nullptr) < 0) return std::nullopt;
    return std::chrono::microseconds(latency);
}

}  // namespace vindral

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/sound/server_connection.h"

namespace vindral {

/// A stream to the sound server's default output. Once the server has died, it does nothing.
class SpeakerStream {
public:
    /// Opens paused. Null without a server. Throws `std::system_error` when no thread can be had.
    static std::unique_ptr<SpeakerStream> Open(int sampleRate);
    ~SpeakerStream();

    bool IsAlive();
    void Write(std::span<const std::int16_t> samples);
    void SetPaused(bool paused);
    void Flush();

    /// How long it takes until all that was written has been heard, when the server has said so.
    std::optional<std::chrono::microseconds> Unplayed();

private:
    explicit SpeakerStream(std::unique_ptr<ServerConnection> server) : m_server(std::move(server)) {}

    bool Connect(int sampleRate);

    std::unique_ptr<ServerConnection> m_server;
    pa_stream* m_stream = nullptr;
};

}  // namespace vindral

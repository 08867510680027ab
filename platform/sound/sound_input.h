#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/bytes.h"
#include "platform/sound/pcm_format.h"

struct pa_stream;

namespace vindral {

class ServerConnection;

/// Captures sound from one of the sound server's sources.
class SoundInput {
public:
    /// Both run on the server connection's thread, and must neither wait nor call back into here.
    struct Listener {
        std::function<void(ConstByteSpan samples)> onSamples;
        std::function<void()> onLost;  ///< The server or the source has gone.
    };

    /// Null when no server answers. Throws `std::system_error` when no thread can be had.
    static std::unique_ptr<SoundInput> Connect(Listener listener);
    /// No call to the listener follows.
    ~SoundInput();

    /// Sources go by `MixerLine::name`; an empty name is the default source.
    bool Supports(const std::string& source, PcmFormat format);
    /// Delivers what is heard from now on.
    bool Start(const std::string& source, PcmFormat format);
    /// Goes on from another source. The system's default stays as it is.
    bool MoveTo(const std::string& source);

private:
    explicit SoundInput(Listener listener);

    pa_stream* OpenStream(const std::string& source, PcmFormat format);
    void Deliver();

    Listener m_listener;
    std::unique_ptr<ServerConnection> m_server;
    pa_stream* m_stream = nullptr;
};

}  // namespace vindral

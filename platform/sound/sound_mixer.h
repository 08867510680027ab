#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vindral {

class ServerConnection;

inline constexpr std::uint32_t kFullVolume = 65535;

/// An input or output of the sound server.
struct MixerLine {
    enum class Kind { Other, Microphone, LineIn, Speakers };

    std::string name;         ///< What the server knows it by.
    std::string description;  ///< What the user knows it by.
    Kind kind = Kind::Other;
    std::vector<std::uint32_t> volumes;  ///< 0 to `kFullVolume` for each channel, left first.
    bool muted = false;
};

struct MixerState {
    std::vector<MixerLine> sources;  ///< Without those that only repeat an output.
    std::string defaultSource;
    std::optional<MixerLine> speakers;  ///< The default output.
};

/// The sound server's volumes and switches. Use it from one thread.
class SoundMixer {
public:
    /// Null when no server answers, or no thread can be had. `onChanged` runs on another thread after any
    /// change, whoever made it; it must neither wait nor call back into here.
    static std::unique_ptr<SoundMixer> Connect(std::function<void()> onChanged);
    ~SoundMixer();

    /// Empty once the server has gone.
    MixerState Read();

    bool SetSourceVolumes(const std::string& source, const std::vector<std::uint32_t>& volumes);
    bool SetSpeakersMuted(bool muted);

private:
    explicit SoundMixer(std::function<void()> onChanged);

    void Subscribe();

    std::function<void()> m_onChanged;
    std::unique_ptr<ServerConnection> m_server;
};

}  // namespace vindral

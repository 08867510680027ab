#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vindral {

/// What an engine's thread can be started for.
enum AviJob : int {
    AVIJOB_NONE = 0,
    AVIJOB_CAPTURE = 1,
    AVIJOB_PLAY = 2,
    AVIJOB_DECK_CAPTURE = 3,
    AVIJOB_SHUTTLE = 4,
    AVIJOB_RENDER = 5,
    AVIJOB_RENDER_REFERENCE = 6,
    AVIJOB_EXPORT_FEED = 9,
    AVIJOB_DECK_CUE = 12,
};

/// What an engine is doing. A job's loop runs for as long as the mode that it set lasts.
enum class TransportMode {
    Stopped = 0,
    Capturing = 1,
    Playing = 2,
    DeckCapture = 3,
    Shuttling = 4,
    Rendering = 5,
};

constexpr bool IsRecording(TransportMode mode) {
    return mode == TransportMode::Capturing || mode == TransportMode::DeckCapture;
}

/// Whether an engine has the DV output.
enum class OutputState {
    None = 0,
    Running = 1,
    Held = 2,  ///< Begun, and standing on a frame.
};

/// The frames that playback is limited to, both included.
struct InOutRange {
    bool isSet = false;
    int in = -1;
    int out = -1;
};

/// What the status bar says about an engine.
struct TransportStatus {
    TransportMode mode = TransportMode::Stopped;
    bool paused = false;
    bool inOut = false;
    bool convertingSamples = false;
    int shuttleSpeed = 0;

    /// `speedNames` runs from the fastest reverse speed to the fastest forward one.
    std::string text(std::span<const std::string_view> speedNames) const;
};

}  // namespace vindral

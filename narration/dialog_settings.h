#pragma once

#include <optional>

#include "platform/geometry.h"

// What the voice-over dialog remembers, in the library's own settings file.

namespace vindral {

inline constexpr int kLargestInOffset = 20;

struct VoiceOverChoices {
    int inOffset = 0;  ///< In frames, at most `kLargestInOffset` either way.
    bool monaural = false;
};

VoiceOverChoices LoadVoiceOverChoices();
void SaveVoiceOverChoices(const VoiceOverChoices& choices);

/// Where the dialog's top left corner was.
std::optional<Point> LoadVoiceOverPosition();
void SaveVoiceOverPlacement(const Rect& frame);

}  // namespace vindral

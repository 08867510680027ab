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
/// `frame` is the dialog's place when it is neither maximised nor minimised.
void SaveVoiceOverPlacement(const Rect& frame, bool maximised);

/// How the dialog opens, from a show command that the user may store as "WindowShow". The dialog is
/// shown in every case, even when the command would hide it.
enum class VoiceOverShow { Normal, Minimised, Maximised };
VoiceOverShow LoadVoiceOverShow();

}  // namespace vindral

#pragma once

#include <QIcon>

namespace vindral {

enum class Icon {
    New,
    Open,
    Save,
    AddFiles,
    Undo,
    Redo,
    Separate,
    Delete,
    Transition,
    Title,
    Ripple,
    Snap,
    ZoomIn,
    ZoomOut,
    ZoomToFit,
    Microphone,
    Camera,
    Film,
    Play,
    Pause,
    Stop,
    Record,
    Loop,
    StepBack,
    StepForward,
    Rewind,
    FastForward,
    ToStart,
    ToEnd,
    MarkIn,
    MarkOut,
};

/// Drawn at whatever size is asked for, in the text colour of the palette in effect.
QIcon MakeIcon(Icon icon);

}  // namespace vindral

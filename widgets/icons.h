#pragma once

#include <QIcon>
#include <functional>

namespace vindral {

enum class Icon {
    New,
    Open,
    Save,
    Undo,
    Redo,
    Microphone,
    Camera,
    Film,
    Tape,
    Target,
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
};

/// Drawn at whatever size is asked for, in the text colour of the palette in effect.
QIcon MakeIcon(Icon icon);

/// The same for a drawing of the caller's own.
using IconPainter = std::function<void(QPainter& painter, const QRectF& area, const QColor& ink)>;
QIcon MakeIcon(IconPainter draw);

}  // namespace vindral

#pragma once

#include <QIcon>

class QPainter;

namespace vindral::timeline {

/// The pane's small line drawings. They are sharp at any size, and take the colour of the text.
enum class Glyph {
    Add,
    Scissors,
    Bin,
    Transition,
    Title,
    MarkIn,
    MarkOut,
    Ripple,
    FixedLength,
    Magnet,
    ZoomIn,
    ZoomOut,
    Fit,
    Eye,
    EyeShut,
    Speaker,
    SpeakerOff,
    LockOpen,
    LockShut,
    Folded,
    Unfolded,
};

/// As large as fits, in the middle of `rect`.
void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& rect, const QColor& colour);

/// Follows the application's palette; on a checked button it has the highlight colour.
QIcon GlyphIcon(Glyph glyph);

}  // namespace vindral::timeline

#pragma once

class QPainter;
class QRectF;

namespace vindral {

// The scales of the two scopes, for a trace that fills `area`.

/// Lines from black (0 %) to white (100 %), labelled to the left of the area.
void DrawWaveformGraticule(QPainter& painter, const QRectF& area);

/// The circle with its axes, the line of skin tones, and a target for each 75 % colour bar.
void DrawVectorGraticule(QPainter& painter, const QRectF& area);

}  // namespace vindral

#pragma once

#include <QRect>

#include "dv/standard.h"

class QColor;
class QPainter;

// The lines that help to place a title's elements. They are one screen pixel wide at any scale.

namespace vindral {

/// The safe areas for action and for titles, and a cross through the centre. The painter's units are frame
/// pixels.
void DrawGuideLines(QPainter& painter, Standard standard, const QColor& color);

/// A white line and a black one around `box`, so that one shows on any picture. In screen pixels.
void DrawSelectionFrame(QPainter& painter, const QRect& box, Qt::PenStyle style);

}  // namespace vindral

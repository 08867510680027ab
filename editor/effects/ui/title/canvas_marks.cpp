#include "editor/effects/ui/title/canvas_marks.h"

#include <QPainter>

#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

struct SafeAreas {
    Rect action;
    Rect title;
};

constexpr SafeAreas kPalAreas{{38, 32, 682, 544}, {72, 58, 648, 518}};
constexpr SafeAreas kNtscAreas{{29, 19, 691, 461}, {72, 48, 648, 432}};

QPen HairLine(const QColor& color, Qt::PenStyle style) { return {color, 0, style}; }

}  // namespace

void DrawGuideLines(QPainter& painter, Standard standard, const QColor& color) {
    const SafeAreas& areas = IsPal(standard) ? kPalAreas : kNtscAreas;
    const int lines = Lines(standard);
    painter.setPen(HairLine(color, Qt::SolidLine));
    painter.drawRect(ToQRect(areas.action));
    painter.drawLine(kFrameWidth / 2, 0, kFrameWidth / 2, lines);
    painter.drawLine(0, lines / 2, kFrameWidth, lines / 2);
    painter.setPen(HairLine(color, Qt::DotLine));
    painter.drawRect(ToQRect(areas.title));
}

void DrawSelectionFrame(QPainter& painter, const QRect& box, Qt::PenStyle style) {
    // An outline ends one pixel to the right of its rectangle and below it.
    painter.setPen(HairLine(Qt::white, style));
    painter.drawRect(box.adjusted(-2, -2, 1, 1));
    painter.setPen(HairLine(Qt::black, style));
    painter.drawRect(box.adjusted(-3, -3, 2, 2));
}

}  // namespace vindral

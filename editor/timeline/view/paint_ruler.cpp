#include <QPainter>

#include "devlib/halvo32.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/timeline/view/scene.h"

namespace vindral::timeline {
namespace {

constexpr int kLabelSpacing = 110;
constexpr int kLabelTick = 20;
constexpr int kSmallTick = 4;
constexpr int kMarkHeight = 11;

/// The labels' distance in time code frames, and the small ticks that divide it.
struct Graduation {
    int frames;
    int divisions;
};

Graduation GraduationFor(double pixelsPerFrame, int second) {
    const int minute = 60 * second;
    const Graduation choices[] = {{5, 5},           {second, 5},      {2 * second, 4},  {5 * second, 5},
                                  {10 * second, 5}, {30 * second, 6}, {minute, 6},      {2 * minute, 4},
                                  {5 * minute, 5},  {10 * minute, 5}, {30 * minute, 6}, {60 * minute, 6}};
    Graduation chosen{};
    for (const Graduation choice : choices) {
        chosen = choice;
        if (choice.frames * pixelsPerFrame >= kLabelSpacing) break;
    }
    while (chosen.frames * pixelsPerFrame < kLabelSpacing) chosen.frames *= 2;
    return chosen;
}

void PaintGraduation(QPainter& painter, const Scene& scene) {
    const TimeScale& scale = scene.layout.scale;
    const TimecodeFormat format = DeviceTimecodeFormat();
    const TimecodeFormat undropped{format.standard};
    const int begin = scene.document.Engine().Model().modes.m_nBeginTimecode;
    // Labels stand on round time codes, which drop-frame counting puts at uneven distances.
    const auto frameOf = [&](int count) {
        return ToFrameNumber(ToTimecode(count, undropped), format) - begin;
    };

    const Graduation step = GraduationFor(scale.pixelsPerFrame, format.framesPerSecond());
    const FrameRange visible = scene.layout.VisibleFrames();
    const int firstCount = ToFrameNumber(ToTimecode(visible.start + begin, format), undropped);
    const QColor tick = Mix(scene.theme.header, scene.theme.text, 0.3F);
    painter.setPen(scene.theme.dimText);
    for (int count = firstCount / step.frames * step.frames; frameOf(count) < visible.end();
         count += step.frames) {
        const int frame = frameOf(count);
        const int length = frameOf(count + step.frames) - frame;
        for (int division = 0; division < step.divisions; ++division) {
            const int height = division == 0 ? kLabelTick : kSmallTick;
            const int x = scale.x(frame + length * division / step.divisions);
            painter.fillRect(x, kRulerHeight - 1 - height, 1, height, tick);
        }
        if (frame >= 0)
            painter.drawText(scale.x(frame) + 5, kRulerHeight - 12, scene.document.PositionText(frame));
    }
}

/// A flag on the cut, which points into the marked range.
void PaintMark(QPainter& painter, const Scene& scene, int cut, int direction) {
    const QPointF foot(scene.layout.scale.x(cut), kRulerHeight - 1);
    painter.drawPolygon(QPolygonF{foot, foot + QPointF(0, -kMarkHeight), foot + QPointF(direction * 8, 0)});
}

void PaintMarks(QPainter& painter, const Scene& scene) {
    if (const auto marked = scene.document.MarkedRange()) {
        const QRect column = scene.layout.Column(*marked);
        painter.fillRect(QRect(column.left(), 0, column.width(), kRulerHeight) & scene.layout.Ruler(),
                         WithAlpha(scene.theme.accent, 60));
    }
    const Marks& marks = scene.document.GetMarks();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scene.theme.accent);
    if (marks.in) PaintMark(painter, scene, *marks.in, 1);
    if (marks.out) PaintMark(painter, scene, *marks.out + 1, -1);
}

}  // namespace

void PaintRuler(QPainter& painter, const Scene& scene) {
    const QRect ruler = scene.layout.Ruler();
    painter.save();
    painter.setClipRect(ruler);
    painter.fillRect(ruler, scene.theme.header);
    painter.fillRect(ruler.left(), ruler.bottom(), ruler.width(), 1, scene.theme.line);
    PaintGraduation(painter, scene);
    PaintMarks(painter, scene);
    painter.restore();
}

}  // namespace vindral::timeline

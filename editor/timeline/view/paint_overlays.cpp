#include <QPainter>

#include "editor/timeline/view/drag_feedback.h"
#include "editor/timeline/view/item_painter.h"

namespace vindral::timeline {
namespace {

constexpr int kHeadHalfWidth = 6;
constexpr int kHeadHeight = 13;

void PaintInsertion(QPainter& painter, const Scene& scene, int cut) {
    const Layout& layout = scene.layout;
    const double x = layout.scale.x(cut);
    const double top = layout.RectOf(layout.LaneOf(ClipTrack(ROW_MAIN_AV), 0)).top();
    const double bottom = layout.RectOf(layout.LaneOf(ClipTrack(ROW_MAIN_AV), 1)).bottom();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scene.theme.selection);
    painter.drawRect(QRectF(x - 2, top, 3, bottom - top));
    painter.drawPolygon(QPolygonF{{x - 7, top}, {x + 6, top}, {x - 0.5, top + 8}});
    painter.drawPolygon(QPolygonF{{x - 7, bottom}, {x + 6, bottom}, {x - 0.5, bottom - 8}});
}

void PaintLabel(QPainter& painter, const Scene& scene, const DragFeedback& feedback) {
    const QRect area = scene.layout.LanesArea();
    QRect label = painter.fontMetrics().boundingRect(feedback.label).adjusted(-8, -3, 8, 3);
    label.moveTo(std::min(feedback.pointer.x() + 14, area.right() - label.width()),
                 std::min(feedback.pointer.y() + 18, area.bottom() - label.height()));
    label.moveTo(std::max(label.left(), area.left()), std::max(label.top(), area.top()));
    FillBox(painter, label, area, QColor(20, 20, 24, 230));
    painter.setPen(Qt::white);
    painter.drawText(label, Qt::AlignCenter, feedback.label);
}

}  // namespace

void PaintFeedback(QPainter& painter, const Scene& scene, const DragFeedback& feedback) {
    const QRect area = scene.layout.LanesArea();
    painter.save();
    painter.setClipRect(area);
    for (const DragFeedback::Ghost& ghost : feedback.ghosts) {
        const QRect box = scene.layout.BoxOn(ghost.lane, ghost.range);
        FillBox(painter, box, area,
                WithAlpha(Mix(ColourOf(scene.theme, ghost.lane.track), Qt::white, 0.35F), 150));
        OutlineBox(painter, box, area, scene.theme.selection, 2);
    }
    if (feedback.guide) {
        painter.fillRect(scene.layout.scale.x(*feedback.guide), area.top(), 1, area.height(),
                         scene.theme.snap);
    }
    if (feedback.insertion) PaintInsertion(painter, scene, *feedback.insertion);
    if (!feedback.label.isEmpty()) PaintLabel(painter, scene, feedback);
    painter.restore();
}

void PaintPlayHead(QPainter& painter, const Scene& scene) {
    const Layout& layout = scene.layout;
    const QRect column = layout.Column({scene.document.PlayHead(), 1});
    const QColor& colour = scene.theme.playHead;
    painter.save();
    painter.setClipRect(layout.Ruler() | layout.LanesArea());
    if (scene.list().GetTimelineLength() > 0) {
        if (column.width() > 3) painter.fillRect(column, WithAlpha(colour, 40));
        painter.fillRect(column.left(), column.top() - 2, 1, column.height() + 2, colour);
    }

    painter.translate(column.left() + 0.5, kRulerHeight - 1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygon{{0, 0},
                                 {-kHeadHalfWidth, -kHeadHalfWidth},
                                 {-kHeadHalfWidth, -kHeadHeight},
                                 {kHeadHalfWidth, -kHeadHeight},
                                 {kHeadHalfWidth, -kHeadHalfWidth}});
    painter.restore();
}

QRect PlayHeadRect(const Layout& layout, int frame) {
    return layout.Column({frame, 1}).adjusted(-kHeadHalfWidth - 1, -kRulerHeight, kHeadHalfWidth + 1, 0);
}

}  // namespace vindral::timeline

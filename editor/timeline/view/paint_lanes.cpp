#include <QCoreApplication>
#include <QPainter>

#include "editor/timeline/view/glyphs.h"
#include "editor/timeline/view/item_painter.h"
#include "editor/timeline/view/thumbnails.h"

namespace vindral::timeline {
namespace {

void PaintBackground(QPainter& painter, const Scene& scene) {
    QRect below = scene.layout.LanesArea();
    for (const Lane& lane : scene.layout.Lanes()) {
        const QRect rect = scene.layout.RectOf(lane);
        const bool holdsMedia = lane.track.kind == ItemKind::Clip || lane.track.isTitleRow();
        painter.fillRect(rect, holdsMedia ? scene.theme.lane : scene.theme.recess);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, scene.theme.line);
        below.setTop(rect.bottom() + 1);
    }
    if (below.isValid()) painter.fillRect(below, scene.theme.recess);
}

/// Groups and the marked range tint every lane.
void PaintColumns(QPainter& painter, const Scene& scene) {
    const QRect area = scene.layout.LanesArea();
    for (const Item group : ItemsIn(scene.list(), {ItemKind::Group}, scene.layout.VisibleFrames())) {
        painter.fillRect(scene.layout.Column(RangeOf(scene.list(), group)) & area,
                         WithAlpha(scene.theme.group, 50));
    }
    if (const auto marked = scene.document.MarkedRange()) {
        painter.fillRect(scene.layout.Column(*marked) & area, WithAlpha(scene.theme.accent, 36));
    }
}

void PaintItems(QPainter& painter, const Scene& scene, ItemPainter& items, const Lane& lane) {
    int paintedUpTo = std::numeric_limits<int>::min();
    for (const Item item : Layout::ItemsOn(scene.list(), lane, scene.layout.VisibleFrames())) {
        const QRect box = scene.layout.BoxOn(lane, RangeOf(scene.list(), item));
        if (box.width() == 1 && box.right() <= paintedUpTo) continue;
        items.Paint(item, box);
        paintedUpTo = box.right();
    }
    if (IsSwitchedOff(scene.list(), lane.track)) {
        painter.fillRect(scene.layout.RectOf(lane),
                         WithAlpha(scene.theme.recess, lane.track.isTitleRow() ? 90 : 170));
    }
}

void PaintSelection(const Scene& scene, ItemPainter& items) {
    const auto outline = [&](Item item, bool isPartner) {
        const FrameRange range = RangeOf(scene.list(), item);
        if (!range.overlaps(scene.layout.VisibleFrames())) return;
        items.PaintSelection(scene.layout.BoxOn(scene.layout.LaneOf(scene.list(), item), range), isPartner);
    };
    const Item selected = scene.document.Selection();
    outline(selected, false);
    if (const Clip* clip = scene.list().FindClip(selected.clip())) {
        for (const ClipRef partner : clip->attr.links) outline(ClipItem(partner), true);
    }
}

void PaintHowToBegin(QPainter& painter, const Scene& scene) {
    const Layout& layout = scene.layout;
    const QRect mainAv = layout.RectOf(layout.LaneOf(ClipTrack(ROW_MAIN_AV), 0)) |
                         layout.RectOf(layout.LaneOf(ClipTrack(ROW_MAIN_AV), 1));
    const QRect zone = mainAv.adjusted(kLeadIn, kLeadIn, -kLeadIn, -kLeadIn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(WithAlpha(scene.theme.dimText, 140), 1, Qt::DashLine));
    painter.setBrush(scene.theme.lane);
    painter.drawRoundedRect(QRectF(zone).translated(0.5, 0.5), 6, 6);

    const int middle = zone.center().y();
    DrawGlyph(painter, Glyph::Add, QRectF(zone.left(), middle - 44, zone.width(), 30), scene.theme.dimText);
    painter.setPen(scene.theme.dimText);
    painter.drawText(
        QRect(zone.left(), middle + 18, zone.width(), 24), Qt::AlignHCenter,
        QCoreApplication::translate("Hint", "Or press Ctrl+I to choose them, or capture from the deck."));
    QFont large = scene.font;
    large.setPointSizeF(large.pointSizeF() * 1.35);
    painter.setFont(large);
    painter.setPen(scene.theme.text);
    painter.drawText(
        QRect(zone.left(), middle - 10, zone.width(), 26), Qt::AlignCenter,
        QCoreApplication::translate("Hint", "Drop DV AVI files, WAV files or images here to begin"));
}

}  // namespace

void PaintLanes(QPainter& painter, const Scene& scene, Thumbnails& thumbnails) {
    const QRect area = scene.layout.LanesArea();
    painter.save();
    painter.setClipRect(area);
    PaintBackground(painter, scene);
    PaintColumns(painter, scene);

    thumbnails.BeginPainting(qRound(kFilmHeight * painter.device()->devicePixelRatio()));
    ItemPainter items(painter, scene, thumbnails);
    for (const Lane& lane : scene.layout.Lanes()) {
        if (scene.layout.RectOf(lane).intersects(area)) PaintItems(painter, scene, items, lane);
    }
    thumbnails.EndPainting();

    PaintSelection(scene, items);
    if (scene.list().GetTimelineLength() == 0) PaintHowToBegin(painter, scene);
    painter.restore();
}

}  // namespace vindral::timeline

#include <QPainter>

#include "editor/timeline/view/glyphs.h"
#include "editor/timeline/view/item_painter.h"
#include "editor/timeline/view/item_texts.h"

namespace vindral::timeline {
namespace {

constexpr int kIndent = 12;
constexpr int kStripeWidth = 3;

Glyph SwitchGlyph(Track track, bool off) {
    if (track.isTitleRow()) return off ? Glyph::LockShut : Glyph::LockOpen;
    if (track.isExAudio()) return off ? Glyph::SpeakerOff : Glyph::Speaker;
    return off ? Glyph::EyeShut : Glyph::Eye;
}

void PaintSwitch(QPainter& painter, const Scene& scene, const Lane& lane) {
    const QRect button = scene.layout.SwitchOf(lane);
    if (button.isEmpty()) return;
    const bool off = IsSwitchedOff(scene.list(), lane.track);
    DrawGlyph(painter, SwitchGlyph(lane.track, off), button.adjusted(3, 3, -3, -3),
              off ? scene.theme.playHead : scene.theme.dimText);
}

void PaintHeading(QPainter& painter, const Scene& scene, const Lane& lane, const QRect& rect) {
    painter.fillRect(rect, scene.theme.recess);
    DrawGlyph(painter, scene.layout.IsUnfolded(lane.heading) ? Glyph::Unfolded : Glyph::Folded,
              QRectF(kIndent - 4, rect.top(), kIndent, rect.height()), scene.theme.dimText);
    painter.setPen(scene.theme.dimText);
    painter.drawText(rect.adjusted(2 * kIndent, 0, 0, 0), Qt::AlignVCenter,
                     lane.heading == Section::Titles ? ItemTexts::tr("Titles") : ItemTexts::tr("Ex Audio"));
}

void PaintTrackHeader(QPainter& painter, const Scene& scene, const Lane& lane, const QRect& rect) {
    const Theme& theme = scene.theme;
    const bool minor = lane.track.kind == ItemKind::Transition || lane.track.kind == ItemKind::Group;
    const QRect room = rect.adjusted(kIndent, 0, -kIndent, -1);
    painter.fillRect(0, rect.top(), kStripeWidth, rect.height(), ColourOf(theme, lane.track));
    painter.setPen(minor || IsSwitchedOff(scene.list(), lane.track) ? theme.dimText : theme.text);
    painter.drawText(room, Qt::AlignVCenter, ItemTexts::Name(lane.track));
    if (lane.track.isMainAv()) {
        painter.setPen(theme.dimText);
        painter.drawText(room, Qt::AlignVCenter | Qt::AlignRight, lane.roll == 0 ? "A" : "B");
    }
    PaintSwitch(painter, scene, lane);
}

/// Shows the length of the timeline.
void PaintCorner(QPainter& painter, const Scene& scene) {
    const QRect corner(0, 0, kHeaderWidth, kRulerHeight);
    painter.fillRect(corner, scene.theme.header);
    painter.fillRect(0, corner.bottom(), kHeaderWidth, 1, scene.theme.line);
    DrawGlyph(painter, Glyph::FixedLength, QRectF(kIndent, 0, 13, kRulerHeight), scene.theme.dimText);
    painter.setPen(scene.theme.dimText);
    painter.drawText(corner.adjusted(0, 0, -kIndent, 0), Qt::AlignVCenter | Qt::AlignRight,
                     Document::LengthText(scene.list().GetTimelineLength()));
}

}  // namespace

void PaintHeaders(QPainter& painter, const Scene& scene) {
    const int height = scene.layout.size.height();
    painter.fillRect(0, 0, kHeaderWidth, height, scene.theme.header);
    for (const Lane& lane : scene.layout.Lanes()) {
        const QRect rect = scene.layout.HeaderOf(lane);
        if (rect.bottom() < kRulerHeight || rect.top() >= height) continue;
        if (lane.heading == Section::None) {
            PaintTrackHeader(painter, scene, lane, rect);
        } else {
            PaintHeading(painter, scene, lane, rect);
        }
        painter.fillRect(0, rect.bottom(), kHeaderWidth, 1, scene.theme.line);
    }
    PaintCorner(painter, scene);
    painter.fillRect(kHeaderWidth - 1, 0, 1, height, scene.theme.line);
}

}  // namespace vindral::timeline

#include "editor/timeline/view/item_painter.h"

#include <QPainter>
#include <bit>

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/generated_clips.h"
#include "editor/timeline/edits/linked_sound.h"
#include "editor/timeline/view/item_texts.h"
#include "editor/timeline/view/thumbnails.h"
#include "widgets/qt_conversions.h"

namespace vindral::timeline {
namespace {

// The widths from which a box gets each of its details.
constexpr int kWidthForGap = 3;
constexpr int kWidthForContent = 14;
constexpr int kWidthForCorners = 30;
constexpr int kWidthForText = 44;

constexpr double kCornerRadius = 3.5;
constexpr double kPointRadius = 2;
constexpr int kTextPadding = 4;
/// Above and below the letters of a tag, so that a descender such as an underscore stays on it.
constexpr int kTagTextInset = 1;
constexpr int kTagMargin = 3;
constexpr QRgb kShade = qRgba(0, 0, 0, 60);
constexpr QRgb kTagShade = qRgba(0, 0, 0, 150);
constexpr QRgb kHiddenShade = qRgba(0, 0, 0, 110);

/// The box cut off a little outside the area, where its corners don't show.
QRect Reachable(const QRect& box, const QRect& area) {
    constexpr int kBeyond = 8;
    return box & QRect(area.left() - kBeyond, box.top(), area.width() + 2 * kBeyond, box.height());
}

bool IsFlat(const CAviAudioLevel& envelope) {
    return envelope.points.empty() && envelope.firstLevel == envelope.lastLevel;
}

/// Sets the brush and the pen, and smooths edges for as long as it lives.
class Smooth {
public:
    Smooth(QPainter& painter, const QBrush& brush, const QPen& pen = Qt::NoPen) : m_painter(painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(brush);
        painter.setPen(pen);
    }
    ~Smooth() { m_painter.setRenderHint(QPainter::Antialiasing, false); }

private:
    QPainter& m_painter;
};

}  // namespace

QColor ColourOf(const Theme& theme, Track track) {
    if (track.isMainAv()) return theme.mainClip;
    if (track.isInsertAv()) return theme.insertClip;
    if (track.isExAudio()) return theme.audioClip;
    if (track.isTitleRow()) return theme.title;
    return track.kind == ItemKind::Transition ? theme.transition : theme.group;
}

void FillBox(QPainter& painter, const QRect& box, const QRect& area, const QColor& colour) {
    if (box.width() < kWidthForCorners) return painter.fillRect(box, colour);
    const Smooth smooth(painter, colour);
    painter.drawRoundedRect(Reachable(box, area), kCornerRadius, kCornerRadius);
}

void OutlineBox(QPainter& painter, const QRect& box, const QRect& area, const QColor& colour, double width) {
    const Smooth smooth(painter, Qt::NoBrush, QPen(colour, width));
    const QRectF inner = QRectF(Reachable(box, area)).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.drawRoundedRect(inner.normalized(), kCornerRadius - 1, kCornerRadius - 1);
}

ItemPainter::ItemPainter(QPainter& painter, const Scene& scene, Thumbnails& thumbnails)
    : m_painter(painter),
      m_scene(scene),
      m_thumbnails(thumbnails),
      m_metrics(scene.font),
      m_area(scene.layout.LanesArea()) {}

void ItemPainter::Paint(Item item, const QRect& box) {
    const QColor colour = ColourOf(m_scene.theme, TrackOf(m_scene.list(), item));
    if (box.width() < kWidthForGap) {
        // Too narrow for a gap between neighbours, which differ in shade instead.
        return m_painter.fillRect(box, item.index % 2 == 0 ? colour : Mix(colour, Qt::black, 0.2F));
    }
    const QRect body = box.adjusted(0, 0, -1, 0);
    FillBox(m_painter, body, m_area, colour);
    if (box.width() < kWidthForContent) return;

    switch (item.kind) {
    case ItemKind::Clip: PaintClip(item.clip(), body); break;
    case ItemKind::Transition: PaintTransition(item, body); break;
    case ItemKind::Title: PaintTitle(item, body); break;
    default: PaintName(item, body); break;
    }
}

void ItemPainter::PaintSelection(const QRect& box, bool isPartner) {
    OutlineBox(m_painter, box.adjusted(-1, -1, 0, 1), m_area, m_scene.theme.selection, isPartner ? 1 : 2);
}

void ItemPainter::PaintClip(ClipRef ref, const QRect& box) {
    if (ref.isVideo())
        PaintFilm(m_scene.list().At(ref), {box.left() + 1, box.top() + 1, box.width() - 2, kFilmHeight});
    if (ref.isMainAv()) PaintHiddenParts(ref.col, box);
    PaintEnvelope(ref, SoundStrip::of(box, ref));
    if (box.width() >= kWidthForText) PaintClipLabels(ref, box);
}

/// Darkens the frames that a transition shows from its other side; a click there brings them forward.
void ItemPainter::PaintHiddenParts(int clip, const QRect& box) {
    const CMltAvi& engine = m_scene.document.Engine();
    const Clip& found = engine.List().At(MainAvClip(clip));
    const std::optional<int> incoming = engine.FindTransitionAt(found.start);
    const std::optional<int> outgoing = engine.FindTransitionOfASideClip(clip);
    for (const std::optional<int> transition : {incoming, outgoing == incoming ? std::nullopt : outgoing}) {
        const std::optional<int> from =
            transition ? engine.TestClipAgainstTransition(*transition, clip) : std::nullopt;
        if (!from) continue;
        const FrameRange hidden =
            FrameRange::between(*from == kNone ? found.start : *from,
                                std::min(engine.GetTransitionRange(*transition).end(), found.range().end()));
        const QRect part =
            m_scene.layout.BoxOn(m_scene.layout.LaneOf(ClipTrack(ROW_MAIN_AV), found.roll), hidden);
        m_painter.fillRect(QRect(part.left(), box.top(), part.width(), box.height()) & box & m_area,
                           QColor::fromRgba(kHiddenShade));
    }
}

void ItemPainter::PaintFilm(const Clip& clip, const QRect& film) {
    const QRect visible = film & m_area;
    if (visible.isEmpty()) return;
    if (clip.source->id.isColourClip()) {
        if (const auto name = ColorClipName::parse(clip.source->id.name)) {
            return m_painter.fillRect(visible, ToQColor(name->colour));
        }
    }
    m_painter.fillRect(visible, QColor::fromRgba(kShade));
    if (!m_scene.document.Engine().Model().modes.m_bShowFilmStrip) return;

    const TimeScale& scale = m_scene.layout.scale;
    const int tileWidth = qRound(kFilmHeight * AspectOf(*clip.source));
    // Tiles show frames from a coarse grid, so that a small change of zoom needs few new pictures.
    const int grid = static_cast<int>(
        std::bit_floor(static_cast<unsigned>(std::max(tileWidth / scale.pixelsPerFrame, 1.0))));
    const int firstTile = (visible.left() - film.left()) / tileWidth;
    for (int x = film.left() + firstTile * tileWidth; x <= visible.right(); x += tileWidth) {
        const int into = x == film.left() ? 0 : std::clamp(scale.frameAt(x) - clip.start, 0, clip.length - 1);
        const int frame = MapClipFrameToSource(clip, clip.in + into / grid * grid).frame;
        const QImage picture = m_thumbnails.Get(clip.source, frame);
        if (picture.isNull()) continue;
        const int width = std::min(tileWidth, film.right() + 1 - x);
        m_painter.drawImage(QRect(x, film.top(), width, kFilmHeight), picture,
                            QRect(0, 0, picture.width() * width / tileWidth, picture.height()));
    }
}

void ItemPainter::PaintEnvelope(ClipRef ref, const SoundStrip& strip) {
    const Clip& clip = m_scene.list().At(ref);
    const Theme& theme = m_scene.theme;
    const QColor fill = WithAlpha(theme.envelope, 45);
    const bool selected = m_scene.document.Selection().clip() == ref;
    if (IsFlat(clip.attr) && !selected) {
        QRect below = Reachable(strip.rect, m_area).adjusted(1, 0, -1, -1);
        below.setTop(static_cast<int>(strip.y(clip.attr.firstLevel)));
        m_painter.fillRect(below, fill);
        below.setHeight(1);
        return m_painter.fillRect(below, theme.envelope);
    }

    const double left = strip.rect.left() + 1;
    const double right = strip.rect.right();
    const double bottom = strip.rect.bottom();
    QPolygonF line{{left, strip.y(clip.attr.firstLevel)}};
    for (const LevelPoint point : clip.attr.points) {
        const double x = m_scene.layout.scale.exactX(clip.timelineFrameOf(point.position));
        line << QPointF(std::clamp(x, left, right), strip.y(point.level));
    }
    line << QPointF(right, strip.y(clip.attr.lastLevel));

    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(fill);
    m_painter.drawPolygon(line + QPolygonF{{right, bottom}, {left, bottom}});
    const Smooth smooth(m_painter, theme.envelope, QPen(theme.envelope, 1));
    m_painter.drawPolyline(line);
    if (strip.rect.width() < kWidthForText) return;
    // The two ends show their handles only on the selected clip.
    for (const QPointF point : selected ? line : line.mid(1, line.size() - 2)) {
        if (m_area.contains(point.toPoint())) m_painter.drawEllipse(point, kPointRadius, kPointRadius);
    }
}

void ItemPainter::PaintClipLabels(ClipRef ref, const QRect& box) {
    const EditList& list = m_scene.list();
    const Clip& clip = list.At(ref);
    const QColor shade = QColor::fromRgba(kTagShade);
    QRect room = box & QRect(m_area.left(), box.top(), m_area.width(), box.height());
    room = {room.left() + kTagMargin, box.top() + kTagMargin - (ref.isVideo() ? 0 : 2),
            room.width() - 2 * kTagMargin, m_metrics.ascent() + m_metrics.descent() + 2 * kTagTextInset};

    if (ref.isExAudio() && IsOutOfSync(m_scene.document.Engine(), ref)) {
        PaintTag(room, Qt::RightEdge, ItemTexts::tr("out of sync"), m_scene.theme.warning);
    }
    if (!clip.hasNormalSpeed())
        PaintTag(room, Qt::RightEdge, QStringLiteral("%1%").arg(clip.attr.speed), shade);
    if (clip.fx.isActive() || !clip.videoFilters.IsEmpty() || !clip.audioFilters.IsEmpty()) {
        PaintTag(room, Qt::RightEdge, QStringLiteral("fx"), shade);
    }
    if (ref.isExAudio() && clip.attr.playsOneChannel()) {
        PaintTag(room, Qt::LeftEdge, ref.track() % 2 == 0 ? QStringLiteral("L") : QStringLiteral("R"), shade);
    }
    const QString name = m_metrics.elidedText(ItemTexts::Name(list, ClipItem(ref)), Qt::ElideRight,
                                              room.width() - 2 * kTextPadding);
    if (name.size() > 1) PaintTag(room, Qt::LeftEdge, name, ref.isVideo() ? shade : QColor(Qt::transparent));
}

void ItemPainter::PaintTag(QRect& room, Qt::Edge side, const QString& text, const QColor& back) {
    const int width = m_metrics.horizontalAdvance(text) + 2 * kTextPadding;
    if (width > room.width() + 1) return;
    const QRect tag(side == Qt::LeftEdge ? room.left() : room.right() + 1 - width, room.top(), width,
                    room.height());
    side == Qt::LeftEdge ? room.setLeft(tag.right() + kTagMargin) : room.setRight(tag.left() - kTagMargin);
    if (back.alpha() > 0) {
        const Smooth smooth(m_painter, back);
        m_painter.drawRoundedRect(tag, kCornerRadius - 1, kCornerRadius - 1);
    }
    m_painter.setPen(m_scene.theme.itemText);
    m_painter.drawText(tag.left() + kTextPadding, tag.top() + kTagTextInset + m_metrics.ascent(), text);
}

/// A wedge leads from the outgoing clip's lane to the incoming one's.
void ItemPainter::PaintTransition(Item item, const QRect& box) {
    const Transition& transition = m_scene.list().Transitions()[item.index];
    const bool downwards = m_scene.list().At(MainAvClip(transition.bClip)).roll == 1;
    const QRectF inner = QRectF(box).adjusted(1, 1, -1, -1);
    {
        const Smooth smooth(m_painter, QColor::fromRgba(kShade));
        m_painter.drawPolygon(downwards
                                  ? QPolygonF{inner.topLeft(), inner.bottomRight(), inner.topRight()}
                                  : QPolygonF{inner.bottomLeft(), inner.topRight(), inner.bottomRight()});
    }
    PaintName(item, box);
}

/// The corners that the title's effects take are shaded.
void ItemPainter::PaintTitle(Item item, const QRect& box) {
    const Title& title = m_scene.list().Titles()[item.index];
    const double pixelsPerFrame = m_scene.layout.scale.pixelsPerFrame;
    const QRectF inner = QRectF(box).adjusted(1, 1, -1, -1);
    {
        const Smooth smooth(m_painter, QColor::fromRgba(kShade));
        const QPointF in(title.inEffect.duration * pixelsPerFrame, 0);
        const QPointF out(title.outEffect.duration * pixelsPerFrame, 0);
        m_painter.drawPolygon(QPolygonF{inner.bottomLeft(), inner.topLeft(), inner.topLeft() + in});
        m_painter.drawPolygon(QPolygonF{inner.bottomRight(), inner.topRight(), inner.topRight() - out});
    }
    PaintName(item, box);
}

void ItemPainter::PaintName(Item item, const QRect& box) {
    const QRect visible = box & QRect(m_area.left(), box.top(), m_area.width(), box.height());
    if (visible.width() < kWidthForText) return;
    const QRect room = visible.adjusted(kTextPadding + 2, 0, -kTextPadding, 0);
    m_painter.setPen(m_scene.theme.itemText);
    m_painter.drawText(
        room, Qt::AlignVCenter | Qt::TextDontClip,
        m_metrics.elidedText(ItemTexts::Name(m_scene.list(), item), Qt::ElideRight, room.width()));
}

}  // namespace vindral::timeline

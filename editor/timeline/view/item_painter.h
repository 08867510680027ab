#pragma once

#include <QFontMetrics>

#include "editor/timeline/view/scene.h"

namespace vindral::timeline {

/// The height of the pictures in a video clip's box.
inline constexpr int kFilmHeight = 35;

/// Paints the boxes of clips, transitions, titles and groups, with as much detail as each has room for.
class ItemPainter {
public:
    ItemPainter(QPainter& painter, const Scene& scene, Thumbnails& thumbnails);

    void Paint(Item item, const QRect& box);
    void PaintSelection(const QRect& box, bool isPartner);

private:
    void PaintClip(ClipRef ref, const QRect& box);
    void PaintHiddenParts(int clip, const QRect& box);
    void PaintFilm(const Clip& clip, const QRect& film);
    void PaintEnvelope(ClipRef ref, const SoundStrip& strip);
    void PaintClipLabels(ClipRef ref, const QRect& box);
    void PaintTransition(Item item, const QRect& box);
    void PaintTitle(Item item, const QRect& box);

    /// Takes the tag's width off one side of `room`; nothing is drawn when it doesn't fit.
    void PaintTag(QRect& room, Qt::Edge side, const QString& text, const QColor& back);
    void PaintName(Item item, const QRect& box);

    QPainter& m_painter;
    const Scene& m_scene;
    Thumbnails& m_thumbnails;
    QFontMetrics m_metrics;
    QRect m_area;
};

QColor ColourOf(const Theme& theme, Track track);

/// A box with round corners, however far it reaches out of `area`.
void FillBox(QPainter& painter, const QRect& box, const QRect& area, const QColor& colour);
void OutlineBox(QPainter& painter, const QRect& box, const QRect& area, const QColor& colour, double width);

}  // namespace vindral::timeline

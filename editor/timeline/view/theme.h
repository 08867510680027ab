#pragma once

#include <QColor>

class QPalette;

namespace vindral::timeline {

/// The pane's colours. Its surfaces follow the palette; the items keep their hues in light and dark.
struct Theme {
    QColor lane;
    QColor recess;  ///< Headings, the transition lane and what lies below the lanes.
    QColor header;
    QColor line;
    QColor text;
    QColor dimText;
    QColor accent;
    QColor selection;
    QColor playHead;
    QColor snap;

    QColor mainClip;
    QColor insertClip;
    QColor audioClip;
    QColor title;
    QColor transition;
    QColor group;
    QColor itemText;
    QColor envelope;
    QColor warning;

    static Theme of(const QPalette& palette);
};

/// `share` of the way from one colour to the other.
QColor Mix(const QColor& from, const QColor& to, float share);
QColor WithAlpha(QColor colour, int alpha);

}  // namespace vindral::timeline

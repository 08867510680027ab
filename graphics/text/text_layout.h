#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QStringList>
#include <vector>

namespace vindral {

struct TextFlow {
    bool vertical = false;       ///< lines run downwards and follow each other from right to left
    double alignment = 0;        ///< the share of a short line's slack that comes before it: 0, 0.5 or 1
    double horizontalScale = 1;  ///< frame pixels across for each square pixel
};

/// The distance between tab stops.
double TabWidth(const QFontMetricsF& metrics);

/// Lines of text measured and placed in frame pixels, with the top left corner at (0, 0).
/// Tabs are expanded, and an empty line is as long as a space.
class TextLayout {
public:
    TextLayout(const QStringList& lines, const QFont& font, const TextFlow& flow);

    int width() const;
    int height() const;
    /// The height of a line, or the width of a column.
    int lineAdvance() const;

    /// The letters' outlines. They are free of hinting, so a canvas and a render agree at any scale.
    QPainterPath Outline() const;

private:
    /// Characters that are drawn in one go.
    struct Run {
        QString text;
        double start = 0;      ///< along the line
        bool upright = false;  ///< in a column, stands as on a page instead of turning with the line
    };
    struct Line {
        std::vector<Run> runs;
        double length = 0;
    };

    Line MeasureLine(const QString& text) const;
    void AppendRun(Line& line, const QString& text, bool upright) const;
    QPainterPath PlaceRun(const Run& run, double lineStart, double along) const;
    double linePitch() const;
    double extentAcrossLines() const;

    QFont m_font;
    QFontMetricsF m_metrics;
    TextFlow m_flow;
    std::vector<Line> m_lines;
    double m_longestLine = 0;
};

}  // namespace vindral

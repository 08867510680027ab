#include "graphics/text/text_layout.h"

#include <QTextBoundaryFinder>
#include <QTransform>
#include <cmath>

namespace vindral {
namespace {

constexpr int kSpacesPerTab = 16;
/// The share of an ideograph's square that lies above the baseline.
constexpr double kIdeographAscent = 0.88;

/// East Asian characters stand upright in a column, except for those that follow the direction of writing.
bool StandsUpright(char32_t character) {
    constexpr std::u32string_view kTurning = U"ー〜～「」『』（）【】〔〕〈〉《》［］｛｝＜＞＝－：；＿｜";
    const bool isEastAsian = character >= 0x2E80 && (character < 0xFB00 || character >= 0xFF00);
    const bool isHalfWidth = 0xFF61 <= character && character <= 0xFFDC;
    return isEastAsian && !isHalfWidth && kTurning.find(character) == std::u32string_view::npos;
}

/// In a column, stops and small kana move from the bottom left of their square towards its top right; in ems.
double CornerShiftOf(const QString& character) {
    if (QStringView(u"、。，．").contains(character)) return 0.6;
    return QStringView(u"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ").contains(character) ? 0.1 : 0;
}

QStringList SplitIntoGraphemes(const QString& text) {
    QStringList graphemes;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0; finder.toNextBoundary() > start; start = finder.position()) {
        graphemes.append(text.mid(start, finder.position() - start));
    }
    return graphemes;
}

int WholePixels(double size) {
    constexpr double kLargest = 1 << 24;
    return static_cast<int>(std::clamp(std::ceil(size), 1.0, kLargest));
}

}  // namespace

double TabWidth(const QFontMetricsF& metrics) {
    return std::max(metrics.horizontalAdvance(u' ') * kSpacesPerTab, 1.0);
}

TextLayout::TextLayout(const QStringList& lines, const QFont& font, const TextFlow& flow)
    : m_font(font), m_metrics(font), m_flow(flow) {
    for (const QString& text : lines) {
        m_lines.push_back(MeasureLine(text.isEmpty() ? QStringLiteral(" ") : text));
        m_longestLine = std::max(m_longestLine, m_lines.back().length);
    }
}

int TextLayout::width() const {
    return WholePixels((m_flow.vertical ? extentAcrossLines() : m_longestLine) * m_flow.horizontalScale);
}

int TextLayout::height() const { return WholePixels(m_flow.vertical ? m_longestLine : extentAcrossLines()); }

int TextLayout::lineAdvance() const {
    return WholePixels(linePitch() * (m_flow.vertical ? m_flow.horizontalScale : 1));
}

QPainterPath TextLayout::Outline() const {
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    double lineStart = 0;
    for (const Line& line : m_lines) {
        const double indent = (m_longestLine - line.length) * m_flow.alignment;
        for (const Run& run : line.runs) {
            outline.addPath(PlaceRun(run, lineStart, indent + run.start));
        }
        lineStart += linePitch();
    }
    return QTransform::fromScale(m_flow.horizontalScale, 1).map(outline);
}

TextLayout::Line TextLayout::MeasureLine(const QString& text) const {
    Line line;
    QString pending;
    for (const QString& character : SplitIntoGraphemes(text)) {
        if (character == u'\t') {
            AppendRun(line, std::exchange(pending, {}), false);
            const double tabWidth = TabWidth(m_metrics);
            line.length = (std::floor(line.length / tabWidth) + 1) * tabWidth;
        } else if (m_flow.vertical && StandsUpright(character.toUcs4().first())) {
            AppendRun(line, std::exchange(pending, {}), false);
            AppendRun(line, character, true);
        } else {
            pending += character;
        }
    }
    AppendRun(line, pending, false);
    return line;
}

void TextLayout::AppendRun(Line& line, const QString& text, bool upright) const {
    if (!text.isEmpty()) {
        line.runs.push_back({text, line.length, upright});
        line.length += upright ? m_font.pixelSize() : m_metrics.horizontalAdvance(text);
    }
}

QPainterPath TextLayout::PlaceRun(const Run& run, double lineStart, double along) const {
    QPainterPath letters;
    letters.addText(0, 0, m_font, run.text);
    if (!m_flow.vertical) return letters.translated(along, lineStart + m_metrics.ascent());
    const double columnRight = extentAcrossLines() - lineStart;
    if (!run.upright) {
        return QTransform().translate(columnRight - m_metrics.ascent(), along).rotate(90).map(letters);
    }
    const double em = m_font.pixelSize();
    const double shift = CornerShiftOf(run.text) * em;
    return letters.translated(columnRight - (linePitch() + m_metrics.horizontalAdvance(run.text)) / 2 + shift,
                              along + kIdeographAscent * em - shift);
}

/// Whole pixels, so that every line falls alike on the two fields.
double TextLayout::linePitch() const { return std::ceil(m_metrics.height()); }

double TextLayout::extentAcrossLines() const { return linePitch() * static_cast<double>(m_lines.size()); }

}  // namespace vindral

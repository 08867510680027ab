#include "narration/ui/level_meter.h"

#include <QPainter>
#include <algorithm>

namespace vindral {
namespace {

constexpr int kDefaultBars = 8;
constexpr int kDefaultSegments = 8;
constexpr int kMarkerDarkening = 15;
constexpr int kPeakDarkening = 60;
constexpr int kUnsegmentedPeakStep = 5;

int Lowered(int value, int by) { return std::max(value - by, 0); }

QColor Darkened(const QColor& color, int by) {
    return {Lowered(color.red(), by), Lowered(color.green(), by), Lowered(color.blue(), by)};
}

}  // namespace

CLevelMeter::CLevelMeter(Qt::Orientation orientation, const Style& style, QWidget* parent)
    : QWidget(parent), m_orientation(orientation), m_style(style) {
    SetRange(kDefaultBars, kDefaultSegments);
    connect(&m_timer, &QTimer::timeout, this, [this] { DecayStep(); });
}

void CLevelMeter::SetRange(int bars, int segments) {
    if (bars <= 0 || segments <= 0) return;
    m_segments = segments;
    m_bars.assign(bars, {m_style.maximum, m_style.maximum, m_style.holdTicks});
}

bool CLevelMeter::SetValues(std::span<const int> values, int firstBar) {
    if (firstBar < 0 || values.empty()) return false;
    for (std::size_t i = 0; i < values.size() && firstBar + i < m_bars.size(); ++i) {
        Bar& bar = m_bars[firstBar + i];
        bar.level = values[i];
        if (bar.peak < bar.level) bar = {bar.level, bar.level, m_style.holdTicks};
    }
    m_decays ? m_timer.start() : update();
    return true;
}

void CLevelMeter::StartDecayTimer(std::chrono::milliseconds delay) {
    if (!std::exchange(m_decays, true)) m_timer.start(delay);
}

bool CLevelMeter::StopDecayTimer() {
    m_timer.stop();
    return std::exchange(m_decays, false);
}

void CLevelMeter::DecayStep() {
    update();
    bool idle = true;
    for (Bar& bar : m_bars) {
        if (Decay(bar)) idle = false;
    }
    if (idle) m_timer.stop();
}

bool CLevelMeter::Decay(Bar& bar) const {
    const bool active = bar.level > 0 || bar.hold > 0 || bar.peak > 0;
    const bool segmented = m_segments > 1;
    const int step = m_style.maximum / m_segments;
    bar.level = Lowered(bar.level, segmented ? step : m_style.maximum / 10);
    bar.hold = Lowered(bar.hold, 1);
    if (bar.hold == 0) bar.peak = Lowered(bar.peak, segmented ? step / 2 : kUnsegmentedPeakStep);
    return active;
}

QSize CLevelMeter::sizeHint() const {
    const QSize horizontal(8 * DrawnSegments(), 12 * static_cast<int>(m_bars.size()));
    return m_orientation == Qt::Horizontal ? horizontal : horizontal.transposed();
}

int CLevelMeter::DrawnSegments() const {
    return m_segments > 1 ? m_segments : std::max(m_style.maximum / 10, 1);
}

QRect CLevelMeter::Cell(int bar, int segment) const {
    const auto bars = static_cast<int>(m_bars.size());
    if (m_orientation == Qt::Horizontal) {
        const QSize size(width() / DrawnSegments(), height() / bars);
        return {{segment * size.width(), height() % bars + bar * size.height()}, size};
    }
    const QSize size(width() / bars, height() / DrawnSegments());
    return {{bar * size.width(), height() - (segment + 1) * size.height()}, size};
}

QRect CLevelMeter::WithoutMargins(const QRect& cell) const {
    const int along = m_segments > 1 ? 1 : 0;
    const int across = m_bars.size() > 1 ? 1 : 0;
    return cell.marginsRemoved(m_orientation == Qt::Horizontal ? QMargins(along, across, 0, across)
                                                               : QMargins(across, along, across, 0));
}

QColor CLevelMeter::SegmentColor(const Bar& bar, int segment) const {
    if (segment >= InSegments(bar.level)) {
        return Darkened(m_style.background,
                        m_style.markers == Markers::WithDimSegments ? kMarkerDarkening : 0);
    }
    if (segment < InSegments(m_style.greenLimit)) return m_style.green;
    return segment < InSegments(m_style.yellowLimit) ? m_style.yellow : m_style.red;
}

void CLevelMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_style.background);
    for (int bar = 0; bar < std::ssize(m_bars); ++bar) PaintBar(painter, bar);
}

void CLevelMeter::PaintBar(QPainter& painter, int bar) const {
    for (int segment = 0; segment < DrawnSegments(); ++segment) {
        const bool marked = segment == InSegments(m_style.greenLimit) || segment == DrawnSegments() - 1;
        if (marked && m_style.markers != Markers::None) PaintMarker(painter, Cell(bar, segment));
        painter.fillRect(WithoutMargins(Cell(bar, segment)), SegmentColor(m_bars[bar], segment));
    }
    if (m_orientation == Qt::Horizontal || !m_style.peakLine) return;

    const QRect lowest = WithoutMargins(Cell(bar, 0));
    const int y = height() - m_bars[bar].peak * DrawnSegments() * Cell(bar, 0).height() / m_style.maximum;
    painter.fillRect(lowest.left(), y, lowest.width(), 1, Darkened(m_style.background, kPeakDarkening));
}

void CLevelMeter::PaintMarker(QPainter& painter, const QRect& cell) const {
    const QPoint middle = WithoutMargins(cell).center();
    const QRect line = m_orientation == Qt::Horizontal ? QRect(middle.x(), cell.top(), 1, cell.height())
                                                       : QRect(cell.left(), middle.y(), cell.width(), 1);
    painter.fillRect(line, Darkened(m_style.background, kMarkerDarkening));
}

}  // namespace vindral

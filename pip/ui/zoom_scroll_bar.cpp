#include "pip/ui/zoom_scroll_bar.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

namespace vindral {
namespace {

constexpr int kSmallestPage = 16;
constexpr int kShortThumb = 23;

}  // namespace

CZoomScrollBar::CZoomScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::ArrowCursor);
}

void CZoomScrollBar::FitTrack() {
    const QRect groove = PartRect(QStyle::SC_ScrollBarGroove);
    const int length = std::max(Along({groove.width(), groove.height()}), 1);
    const int before = TrackLength();
    if (!m_fitted || before <= 0) {
        m_fitted = true;
        return SetTrack(length, 0, length);
    }
    const auto scaled = [&](int units) {
        return static_cast<int>(std::lround(static_cast<double>(units) * length / before));
    };
    const int page = std::clamp(scaled(pageStep()), 1, length);
    SetTrack(length, std::clamp(scaled(value()), 0, length - page), page);
}

bool CZoomScrollBar::SetThumb(int position, int page) {
    SetTrack(TrackLength(), position, std::min(std::max(page, kSmallestPage), TrackLength()));
    return value() == position && pageStep() == page;
}

void CZoomScrollBar::SetTrack(int trackLength, int position, int page) {
    const QSignalBlocker quiet(this);
    setRange(0, trackLength - page);
    setPageStep(page);
    setSingleStep(page < 8 ? 1 : page / 4);
    setValue(position);
}

QRect CZoomScrollBar::PartRect(int subControl) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, static_cast<QStyle::SubControl>(subControl),
                                   this);
}

QRect CZoomScrollBar::ThumbRect() const { return PartRect(QStyle::SC_ScrollBarSlider); }

QRect CZoomScrollBar::GripRect(Grip grip) const {
    const QRect thumb = ThumbRect();
    const int length = Along({thumb.width(), thumb.height()});
    const int thickness = length > kShortThumb ? 4 : 2;
    const int offset = grip == Grip::Start ? 0 : length - thickness;
    return orientation() == Qt::Horizontal ? QRect(thumb.x() + offset, thumb.y(), thickness, thumb.height())
                                           : QRect(thumb.x(), thumb.y() + offset, thumb.width(), thickness);
}

std::optional<CZoomScrollBar::Grip> CZoomScrollBar::GripAt(QPoint point) const {
    for (const Grip grip : {Grip::Start, Grip::End}) {
        if (GripRect(grip).contains(point)) return grip;
    }
    return std::nullopt;
}

void CZoomScrollBar::mousePressEvent(QMouseEvent* event) {
    const std::optional<Grip> grip = GripAt(event->pos());
    if (!grip || event->button() != Qt::LeftButton) {
        QScrollBar::mousePressEvent(event);
        return;
    }
    m_drag = {*grip, Along(event->pos()), value(), pageStep()};
    emit ZoomBegan();
}

void CZoomScrollBar::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag) {
        const Qt::CursorShape sizing =
            orientation() == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
        setCursor(GripAt(event->pos()) ? sizing : Qt::ArrowCursor);
        QScrollBar::mouseMoveEvent(event);
        return;
    }
    const int distance = Along(event->pos()) - m_drag->mouseStart;
    if (m_drag->grip == Grip::End) {
        SetThumb(m_drag->position, m_drag->page + distance);
    } else {
        // The end of the thumb stays where it is.
        const int page = std::max(m_drag->page - distance, kSmallestPage);
        SetThumb(m_drag->position + m_drag->page - page, page);
    }
    emit Zoomed();
}

void CZoomScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    m_drag.reset();
    QScrollBar::mouseReleaseEvent(event);
    update();
}

void CZoomScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (isSliderDown()) return;
    QPainter painter(this);
    const QMargins sides = orientation() == Qt::Horizontal ? QMargins(0, 2, 0, 2) : QMargins(2, 0, 2, 0);
    for (const Grip grip : {Grip::Start, Grip::End}) {
        qDrawShadePanel(&painter, GripRect(grip).marginsRemoved(sides), palette(), false, 1,
                        &palette().mid());
    }
}

}  // namespace vindral

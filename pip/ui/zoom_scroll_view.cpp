#include "pip/ui/zoom_scroll_view.h"

#include <QStyle>

#include "pip/ui/drawing.h"
#include "pip/ui/zoom_scroll_bar.h"

namespace vindral {
namespace {

constexpr int kMargin = 8;
constexpr int kPixelsPerScrollStep = 32;
constexpr int kScrollIntervalMs = 10;

/// The zoom bars are slimmer than the system's scroll bars, three quarters of their width.
int BarThickness(const QWidget& view) {
    return view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view) * 3 / 4;
}

/// Grows with the distance of `position` from a view that runs from 0 to `length`.
int ScrollStep(int position, int length) {
    const int inner = std::max(std::min(position, length - kPixelsPerScrollStep), kPixelsPerScrollStep);
    return (position - inner) / kPixelsPerScrollStep;
}

}  // namespace

CZoomScrollView::CZoomScrollView(QWidget* parent) : CCanvasCtrl(parent) {
    m_mapping.margin = {kMargin, kMargin};
    CreateZoomBars();
    m_scrollTimer.setSingleShot(true);
    connect(&m_scrollTimer, &QTimer::timeout, this, &CZoomScrollView::RepeatDrag);
}

void CZoomScrollView::CreateZoomBars() {
    m_axes = {{{new CZoomScrollBar(Qt::Horizontal, this), &Point::x},
               {new CZoomScrollBar(Qt::Vertical, this), &Point::y}}};
    for (const std::size_t index : {0, 1}) {
        const Axis axis = m_axes[index];
        const Axis other = m_axes[1 - index];
        connect(axis.bar, &CZoomScrollBar::valueChanged, this, [this, axis] { FollowBar(axis); });
        connect(axis.bar, &CZoomScrollBar::ZoomBegan, this,
                [this] { m_zoomAnchor = m_mapping.DeviceToDoc(GetViewRect().center()); });
        connect(axis.bar, &CZoomScrollBar::Zoomed, this, [this, axis, other] {
            FollowBar(axis);
            if (m_zoomBoth) ZoomLike(axis, other);
        });
    }
}

Rect CZoomScrollView::GetViewRect() const {
    return {0, 0, width() - BarThickness(*this), height() - BarThickness(*this)};
}

int CZoomScrollView::ViewLength(const Axis& axis) const {
    const Rect view = GetViewRect();
    return Point{view.width(), view.height()}.*axis.coordinate;
}

void CZoomScrollView::SetDocument(Point origin, Point extent) {
    m_mapping.documentOrigin = origin;
    m_mapping.documentExtent = extent;
    update();
}

void CZoomScrollView::FollowBar(const Axis& axis) {
    if (axis.bar->pageStep() <= 1) return;
    const int range = axis.bar->TrackLength() - 1;
    const int size = ViewLength(axis) * range / (axis.bar->pageStep() - 1);
    m_mapping.canvasSize.*axis.coordinate = size;
    m_mapping.canvasOrigin.*axis.coordinate = -axis.bar->value() * size / range;
    update();
}

void CZoomScrollView::ZoomLike(const Axis& dragged, const Axis& other) {
    if (dragged.bar->pageStep() <= 1 || ViewLength(other) <= 0) return;
    int& size = m_mapping.canvasSize.*other.coordinate;
    int& origin = m_mapping.canvasOrigin.*other.coordinate;
    size = ViewLength(other) * (dragged.bar->TrackLength() - 1) / (dragged.bar->pageStep() - 1);
    origin +=
        GetViewRect().center().*other.coordinate - m_mapping.DocToDevice(m_zoomAnchor).*other.coordinate;

    const int range = other.bar->TrackLength() - 1;
    if (!other.bar->SetThumb(-range * origin / size, ViewLength(other) * range / size + 1)) FollowBar(other);
}

void CZoomScrollView::ScrollToward(Point point) {
    const Point before = m_mapping.canvasOrigin;
    for (const Axis& axis : m_axes) {
        axis.bar->setValue(axis.bar->value() + ScrollStep(point.*axis.coordinate, ViewLength(axis)));
    }
    const Point after = m_mapping.canvasOrigin;
    if (after != before) {
        // The drag began at a point of the document, which has just moved.
        OffsetDragStart(after.x - before.x, after.y - before.y);
        m_scrollTimer.start(kScrollIntervalMs);
    }
}

void CZoomScrollView::resizeEvent(QResizeEvent*) {
    const Rect view = GetViewRect();
    const int thickness = BarThickness(*this);
    m_axes[0].bar->setGeometry(0, view.bottom, view.width(), thickness);
    m_axes[1].bar->setGeometry(view.right, 0, thickness, view.height());
    for (const Axis& axis : m_axes) {
        axis.bar->FitTrack();
        FollowBar(axis);
    }
}

void CZoomScrollView::paintEvent(QPaintEvent*) {
    if (GetViewRect().empty()) return;
    QPainter painter(this);
    painter.setClipRect(ToQRect(GetViewRect()));
    Draw(painter);
}

}  // namespace vindral

#include "editor/timeline/view/timeline_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace vindral::timeline {
namespace {

using namespace std::chrono_literals;

constexpr double kMostPixelsPerFrame = 24;
/// Scroll bars count pixels in an int.
constexpr double kWidestContent = 1e9;
/// The share of the width that the whole timeline takes; the rest is room to drop things in.
constexpr double kFittedShare = 0.92;
constexpr int kShortestFittedSeconds = 10;
constexpr int kScrollStep = 24;
constexpr double kZoomPerWheelNotch = 1.25;
/// Pictures that arrive in a run are painted together.
constexpr auto kThumbnailBatch = 40ms;

}  // namespace

TimelineView::TimelineView(Document& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_thumbnails(document.Engine().GetStandard()) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setSingleStep(kScrollStep / 2);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    m_thumbnailRefresh.setSingleShot(true);
    m_thumbnailRefresh.setInterval(kThumbnailBatch);
    connect(&m_thumbnailRefresh, &QTimer::timeout, this, &TimelineView::Invalidate);
    connect(&m_thumbnails, &Thumbnails::Arrived, this, [this] {
        if (!m_thumbnailRefresh.isActive()) m_thumbnailRefresh.start();
    });
    connect(&document, &Document::Changed, this, &TimelineView::Refresh);
    connect(&document.Transport(), &TimelineTransport::PlayHeadMoved, this, &TimelineView::MovePlayHead);
    Refresh();
}

QSize TimelineView::sizeHint() const {
    return {8 * kHeaderWidth,
            kRulerHeight + m_layout.LanesHeight() + horizontalScrollBar()->sizeHint().height()};
}

QSize TimelineView::minimumSizeHint() const { return {3 * kHeaderWidth, 5 * kRulerHeight}; }

void TimelineView::ToggleSection(Section section) {
    m_layout.ToggleSection(section);
    Refresh();
}

void TimelineView::SetFeedback(DragFeedback feedback) {
    m_feedback = std::move(feedback);
    viewport()->update();
}

void TimelineView::Refresh() {
    m_layout.size = viewport()->size();
    m_layout.Arrange(m_document.List());
    // An edit that shortens the timeline leaves the scale, so that nothing jumps under the pointer.
    double& scale = m_layout.scale.pixelsPerFrame;
    const bool outgrown =
        m_document.List().GetTimelineLength() * scale > m_layout.LanesArea().width() - kLeadIn;
    if (m_fitting && (outgrown || m_document.List().GetTimelineLength() == 0)) scale = LeastScale();
    scale = std::min(scale, MostScale());
    UpdateScrollBars();
    emit ZoomChanged();
}

// ---- Painting

Scene TimelineView::MakeScene() const {
    QFont small = font();
    small.setPointSizeF(fontInfo().pointSizeF() * 0.92);
    return {m_document, m_layout, Theme::of(palette()), small};
}

void TimelineView::Invalidate() {
    m_backdropValid = false;
    viewport()->update();
}

void TimelineView::paintEvent(QPaintEvent* /*event*/) {
    const Scene scene = MakeScene();
    if (!m_backdropValid || m_backdrop.devicePixelRatio() != devicePixelRatio()) PaintBackdrop(scene);
    QPainter painter(viewport());
    painter.setFont(scene.font);
    painter.drawPixmap(0, 0, m_backdrop);
    PaintPlayHead(painter, scene);
    PaintFeedback(painter, scene, m_feedback);
}

void TimelineView::PaintBackdrop(const Scene& scene) {
    const QSize pixels = viewport()->size() * devicePixelRatio();
    if (m_backdrop.size() != pixels) m_backdrop = QPixmap(pixels);
    m_backdrop.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(&m_backdrop);
    painter.setFont(scene.font);
    PaintLanes(painter, scene, m_thumbnails);
    PaintRuler(painter, scene);
    PaintHeaders(painter, scene);
    m_backdropValid = true;
}

void TimelineView::MovePlayHead(int frame) {
    const bool wasVisible = m_layout.VisibleFrames().contains(m_playHead);
    viewport()->update(PlayHeadRect(m_layout, std::exchange(m_playHead, frame)));
    viewport()->update(PlayHeadRect(m_layout, frame));
    // Who has scrolled away from a running play head is left there.
    if (wasVisible && m_document.Transport().IsRunning()) EnsureFrameVisible(frame);
}

void TimelineView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) Invalidate();
    QAbstractScrollArea::changeEvent(event);
}

// ---- Zooming

double TimelineView::LeastScale() const {
    const int shortest = kShortestFittedSeconds * FramesPerSecond(m_document.Engine().GetStandard());
    const int width = std::max(m_layout.LanesArea().width() - kLeadIn, kHeaderWidth);
    return std::min(kFittedShare * width / std::max(m_document.List().GetTimelineLength(), shortest),
                    MostScale() / 2);
}

double TimelineView::MostScale() const {
    return std::min(kMostPixelsPerFrame, kWidestContent / std::max(m_document.List().GetTimelineLength(), 1));
}

double TimelineView::Zoom() const {
    return std::max(
        std::log(m_layout.scale.pixelsPerFrame / LeastScale()) / std::log(MostScale() / LeastScale()), 0.0);
}

void TimelineView::SetZoom(double zoom) {
    ZoomAround(AnchorX(), LeastScale() * std::pow(MostScale() / LeastScale(), zoom));
}

void TimelineView::ZoomToFit() { ZoomAround(kHeaderWidth, 0); }

int TimelineView::AnchorX() const {
    const bool visible = m_layout.VisibleFrames().contains(m_playHead);
    return visible ? m_layout.scale.x(m_playHead) : m_layout.LanesArea().center().x();
}

void TimelineView::ZoomAround(int x, double pixelsPerFrame) {
    const double frame = m_layout.scale.exactFrame(x);
    m_fitting = pixelsPerFrame <= LeastScale();
    m_layout.scale.pixelsPerFrame = std::clamp(pixelsPerFrame, LeastScale(), MostScale());
    UpdateScrollBars();
    const double scroll = frame * m_layout.scale.pixelsPerFrame + kHeaderWidth + kLeadIn - x;
    horizontalScrollBar()->setValue(m_fitting ? 0 : qRound(std::clamp(scroll, 0.0, kWidestContent)));
    emit ZoomChanged();
}

// ---- Scrolling

void TimelineView::UpdateScrollBars() {
    const QRect area = m_layout.LanesArea();
    const double content = m_document.List().GetTimelineLength() * m_layout.scale.pixelsPerFrame;
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setRange(0, m_fitting ? 0 : std::max(qRound(content) - area.width() / 2, 0));
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setRange(0, std::max(m_layout.LanesHeight() - area.height(), 0));
    scrollContentsBy(0, 0);
}

void TimelineView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    m_layout.scale.origin = kHeaderWidth + kLeadIn - horizontalScrollBar()->value();
    m_layout.scrollY = verticalScrollBar()->value();
    Invalidate();
}

void TimelineView::resizeEvent(QResizeEvent* /*event*/) {
    const QSize growth = viewport()->size() - std::exchange(m_layout.size, viewport()->size());
    if (m_fitting && growth.width() != 0) m_layout.scale.pixelsPerFrame = LeastScale();
    // More height goes first to the lanes that are scrolled out at the top, where Main AV is.
    if (growth.height() > 0) verticalScrollBar()->setValue(m_layout.scrollY - growth.height());
    Refresh();
}

void TimelineView::EnsureFrameVisible(int frame) {
    const QRect area = m_layout.LanesArea();
    const double x = m_layout.scale.exactX(frame);
    if (x >= area.left() && x < area.right() - kLeadIn) return;
    // A page is turned, so that there is a long way to go before the next.
    const int margin = area.width() / 10;
    const int place = x < area.left() ? area.right() - margin : area.left() + margin;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(x) - place);
}

void TimelineView::EnsureItemVisible(Item item) {
    const FrameRange range = RangeOf(m_document.List(), item);
    if (range.empty()) return;
    if (!range.overlaps(m_layout.VisibleFrames())) EnsureFrameVisible(range.start);
    const Lane& lane = m_layout.LaneOf(m_document.List(), item);
    const int lowest = lane.top + lane.height - m_layout.LanesArea().height();
    verticalScrollBar()->setValue(std::min(std::max(m_layout.scrollY, lowest), lane.top));
}

void TimelineView::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    const int amount = std::abs(turn.x()) > std::abs(turn.y()) ? turn.x() : turn.y();
    const bool sideways =
        amount != turn.y() || event->modifiers() & Qt::ShiftModifier || verticalScrollBar()->maximum() == 0;
    if (event->modifiers() & Qt::ControlModifier) {
        const double factor =
            std::pow(kZoomPerWheelNotch, amount / double{QWheelEvent::DefaultDeltasPerStep});
        ZoomAround(std::max(qRound(event->position().x()), kHeaderWidth),
                   m_layout.scale.pixelsPerFrame * factor);
    } else if (sideways) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - amount);
    } else {
        verticalScrollBar()->setValue(verticalScrollBar()->value() - amount / 3);
    }
    event->accept();
}

}  // namespace vindral::timeline

#include "graphics/ui/scope_window.h"

#include <QPainter>

#include "graphics/qt_image.h"
#include "graphics/scope_trace.h"
#include "graphics/ui/graticules.h"

namespace vindral {
namespace {

constexpr std::chrono::milliseconds kRefreshPeriod{40};
constexpr QMargins kWaveformMargins{36, 8, 8, 8};
constexpr QMargins kVectorscopeMargins{12, 12, 12, 12};

/// As on a phosphor screen, a few samples already show, and many saturate towards white.
ArgbPixel Glow(int samples) {
    constexpr int kGreenHalfway = 8;
    constexpr int kWhiteHalfway = 400;
    const auto response = [samples](int halfway) { return ClampToByte(255 * samples / (samples + halfway)); };
    return ArgbPixel::Opaque({response(kWhiteHalfway), response(kGreenHalfway), response(kWhiteHalfway)});
}

QImage ImageOf(const ScopeTrace& trace) {
    ArgbImage image(trace.width(), trace.height());
    std::ranges::transform(trace.samples(), image.samples().begin(), Glow);
    return ToQImage(image);
}

}  // namespace

ScopeWindow::ScopeWindow(ScopeKind kind, const ScopeFeed& feed, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_kind(kind), m_feed(feed) {
    setWindowTitle(kind == ScopeKind::Waveform ? tr("Waveform") : tr("Vectorscope"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumSize(200, 200);
    m_refreshTimer.setInterval(kRefreshPeriod);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ScopeWindow::FollowFeed);
}

QSize ScopeWindow::sizeHint() const {
    if (m_kind == ScopeKind::Waveform) return QSize(kFrameWidth / 2, kScopeLevels).grownBy(kWaveformMargins);
    return QSize(kScopeLevels, kScopeLevels).grownBy(kVectorscopeMargins);
}

void ScopeWindow::showEvent(QShowEvent*) {
    FollowFeed();
    m_refreshTimer.start();
}

void ScopeWindow::hideEvent(QHideEvent*) { m_refreshTimer.stop(); }

void ScopeWindow::closeEvent(QCloseEvent*) { emit Closed(); }

void ScopeWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::black);
    const QRectF area = TraceArea();
    if (HasSignal()) painter.drawImage(area, m_trace);
    if (m_kind == ScopeKind::Waveform) {
        DrawWaveformGraticule(painter, area);
    } else {
        DrawVectorGraticule(painter, area);
    }
    if (!HasSignal()) {
        painter.setPen(Qt::white);
        painter.drawText(area.adjusted(0, 0, 0, -area.height() / 5), Qt::AlignCenter, tr("No signal"));
    }
}

void ScopeWindow::FollowFeed() {
    const std::uint64_t revision = m_feed.Revision();
    if (std::exchange(m_shownRevision, revision) == revision) return;
    m_trace = {};
    if (const std::optional<Picture> picture = m_feed.LatestPicture()) {
        m_trace = ImageOf(m_kind == ScopeKind::Waveform ? TraceWaveform(*picture) : TraceVectors(*picture));
    }
    update();
}

QRectF ScopeWindow::TraceArea() const {
    if (m_kind == ScopeKind::Waveform) return rect().marginsRemoved(kWaveformMargins);
    const QRectF room = rect().marginsRemoved(kVectorscopeMargins);
    QRectF square({}, QSizeF(1, 1).scaled(room.size(), Qt::KeepAspectRatio));
    square.moveCenter(room.center());
    return square;
}

}  // namespace vindral

#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "graphics/scope_feed.h"

namespace vindral {

enum class ScopeKind { Waveform, Vectorscope };

/// A tool window with the waveform or the vectorscope of the feed's picture. It is shown, hidden and moved as
/// any widget, and costs nothing while it is hidden.
class ScopeWindow : public QWidget {
    Q_OBJECT

public:
    /// The feed must outlive the window.
    ScopeWindow(ScopeKind kind, const ScopeFeed& feed, QWidget* parent = nullptr);

    bool HasSignal() const { return !m_trace.isNull(); }
    QSize sizeHint() const override;

signals:
    /// The user has closed the window.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowFeed();
    QRectF TraceArea() const;

    ScopeKind m_kind;
    const ScopeFeed& m_feed;
    std::uint64_t m_shownRevision = 0;
    QImage m_trace;
    QTimer m_refreshTimer;
};

}  // namespace vindral

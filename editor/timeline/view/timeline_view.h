#pragma once

#include <QAbstractScrollArea>
#include <QTimer>

#include "editor/timeline/view/drag_feedback.h"
#include "editor/timeline/view/scene.h"
#include "editor/timeline/view/thumbnails.h"

namespace vindral::timeline {

/// Shows a document, and scrolls and zooms over it. The mouse belongs to tools/mouse_input.h.
class TimelineView : public QAbstractScrollArea {
    Q_OBJECT

public:
    TimelineView(Document& document, QWidget* parent);

    const Layout& GetLayout() const { return m_layout; }
    void ToggleSection(Section section);
    void SetFeedback(DragFeedback feedback);
    /// Takes the document in anew.
    void Refresh();
    bool IsWaitingForThumbnails() const { return m_thumbnails.IsBusy() || m_thumbnailRefresh.isActive(); }

    /// From 0, which shows the whole timeline and goes on doing so as it changes, to 1, which shows
    /// single frames. The play head, or else the middle, keeps its place.
    double Zoom() const;
    void SetZoom(double zoom);
    void ZoomBy(double factor) { ZoomAround(AnchorX(), m_layout.scale.pixelsPerFrame * factor); }
    void ZoomToFit();

    void EnsureFrameVisible(int frame);
    void EnsureItemVisible(Item item);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void ZoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    Scene MakeScene() const;
    void PaintBackdrop(const Scene& scene);
    void Invalidate();
    void MovePlayHead(int frame);

    double LeastScale() const;
    double MostScale() const;
    int AnchorX() const;
    void ZoomAround(int x, double pixelsPerFrame);
    void UpdateScrollBars();

    Document& m_document;
    Layout m_layout;
    Thumbnails m_thumbnails;
    QTimer m_thumbnailRefresh;
    DragFeedback m_feedback;
    QPixmap m_backdrop;
    bool m_backdropValid = false;
    bool m_fitting = true;
    int m_playHead = 0;
};

}  // namespace vindral::timeline

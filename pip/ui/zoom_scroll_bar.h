#pragma once

#include <QScrollBar>
#include <optional>

namespace vindral {

/// A scroll bar whose thumb has a grip at each end; dragging one changes the page, and so the zoom.
/// Position and page are counted in pixels of the track.
class CZoomScrollBar : public QScrollBar {
    Q_OBJECT

public:
    CZoomScrollBar(Qt::Orientation orientation, QWidget* parent);

    int TrackLength() const { return maximum() + pageStep(); }
    /// Takes the track's new length in pixels after a resize. The thumb keeps its share of the track and
    /// its place in it, so the view keeps its zoom and scroll; at first it fills the track.
    void FitTrack();
    /// Sends no signal. False when the thumb had to be limited to fit.
    bool SetThumb(int position, int page);

    QRect ThumbRect() const;

signals:
    void ZoomBegan();
    /// A grip was dragged. Ordinary scrolling sends `valueChanged`.
    void Zoomed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Grip { Start, End };

    struct GripDrag {
        Grip grip;
        int mouseStart;
        int position;
        int page;
    };

    QRect PartRect(int subControl) const;
    QRect GripRect(Grip grip) const;
    std::optional<Grip> GripAt(QPoint point) const;
    int Along(QPoint point) const { return orientation() == Qt::Horizontal ? point.x() : point.y(); }
    void SetTrack(int trackLength, int position, int page);

    std::optional<GripDrag> m_drag;
    bool m_fitted = false;
};

}  // namespace vindral

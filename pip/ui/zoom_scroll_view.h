#pragma once

#include <array>

#include "pip/ui/canvas_ctrl.h"
#include "pip/ui/canvas_mapping.h"

namespace vindral {

class CZoomScrollBar;

/// A canvas that shows a document, with a bar for each axis that scrolls and zooms it.
class CZoomScrollView : public CCanvasCtrl {
public:
    explicit CZoomScrollView(QWidget* parent);

    const CanvasMapping& Mapping() const { return m_mapping; }
    /// The widget without its bars.
    Rect GetViewRect() const;

protected:
    virtual void Draw(QPainter& painter) = 0;

    /// Whether the grips of one bar zoom the other axis too.
    bool& ZoomBoth() { return m_zoomBoth; }

    void SetDocument(Point origin, Point extent);
    void SetAspect(Point aspect) { m_mapping.aspect = aspect; }

    /// Scrolls, and goes on scrolling, while a drag is at a `point` outside the view.
    void ScrollToward(Point point);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// A bar, and the coordinate that it stands for.
    struct Axis {
        CZoomScrollBar* bar;
        int Point::*coordinate;
    };

    void CreateZoomBars();
    int ViewLength(const Axis& axis) const;
    void FollowBar(const Axis& axis);
    void ZoomLike(const Axis& dragged, const Axis& other);

    CanvasMapping m_mapping;
    std::array<Axis, 2> m_axes{};
    bool m_zoomBoth = true;
    Point m_zoomAnchor;  ///< The point of the document that was in the middle when the zoom began.
    QTimer m_scrollTimer;
};

}  // namespace vindral

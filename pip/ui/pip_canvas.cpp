#include "pip/ui/pip_canvas.h"

#include "pip/ui/drawing.h"

namespace vindral {

void CPipCanvas::DrawSheet(QPainter& painter, const Rect& document) const {
    constexpr QColor kSurround(0x5A, 0x66, 0x72);
    painter.fillRect(ToQRect(GetViewRect()), kSurround);
    painter.fillRect(ToQRect(Mapping().DocToDevice(document)), Qt::lightGray);
}

void CPipCanvas::DrawLine(QPainter& painter, Point from, Point to) const {
    from = Mapping().DocToDevice(from);
    to = Mapping().DocToDevice(to);
    painter.drawLine(from.x, from.y, to.x, to.y);
}

void CPipCanvas::OnDrag(Point point) {
    CObjectCanvas::OnDrag(point);
    m_model.RefreshPages();
}

}  // namespace vindral

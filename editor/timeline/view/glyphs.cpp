#include "editor/timeline/view/glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include "widgets/icons.h"

namespace vindral::timeline {
namespace {

constexpr double kGrid = 16;

/// Strokes on a grid of 16 by 16.
class Drawing {
public:
    Drawing& Line(std::initializer_list<QPointF> points) {
        m_path.addPolygon(QPolygonF(QList<QPointF>(points)));
        return *this;
    }
    Drawing& Box(const QRectF& rect) {
        m_path.addRoundedRect(rect, 1, 1);
        return *this;
    }
    Drawing& Circle(QPointF centre, double radius) {
        m_path.addEllipse(centre, radius, radius);
        return *this;
    }
    Drawing& Arc(const QRectF& rect, double from, double degrees) {
        m_path.arcMoveTo(rect, from);
        m_path.arcTo(rect, from, degrees);
        return *this;
    }
    operator QPainterPath() const { return m_path; }

private:
    QPainterPath m_path;
};

Drawing Lens() { return Drawing().Circle({7, 7}, 4.5).Line({{10.5, 10.5}, {14, 14}}).Line({{5, 7}, {9, 7}}); }
Drawing Eye() {
    return Drawing().Arc({0.5, 4, 15, 15}, 28, 124).Arc({0.5, -3, 15, 15}, 208, 124).Circle({8, 8}, 1.8);
}
Drawing Speaker() { return Drawing().Line({{2, 6}, {4.5, 6}, {8, 3}, {8, 13}, {4.5, 10}, {2, 10}, {2, 6}}); }
Drawing LockBody() { return Drawing().Box({3.5, 7.5, 9, 6}).Line({{5.5, 7.5}, {5.5, 5}}); }

QPainterPath PathOf(Glyph glyph) {
    Drawing blank;
    switch (glyph) {
    case Glyph::Add:
        return blank.Box({1.5, 2.5, 13, 11}).Line({{8, 5.5}, {8, 10.5}}).Line({{5.5, 8}, {10.5, 8}});
    case Glyph::Scissors:
        return blank.Circle({4.2, 12}, 2)
            .Circle({11.8, 12}, 2)
            .Line({{5.4, 10.3}, {11.5, 2}})
            .Line({{10.6, 10.3}, {4.5, 2}});
    case Glyph::Bin:
        return blank.Line({{2.5, 4.5}, {13.5, 4.5}})
            .Line({{6, 4.5}, {6, 2.5}, {10, 2.5}, {10, 4.5}})
            .Line({{4, 4.5}, {4.6, 13.5}, {11.4, 13.5}, {12, 4.5}});
    case Glyph::Transition:
        return blank.Line({{2.5, 3.5}, {13.5, 12.5}, {13.5, 3.5}, {2.5, 12.5}, {2.5, 3.5}});
    case Glyph::Title:
        return blank.Line({{3.5, 5}, {3.5, 2.5}, {12.5, 2.5}, {12.5, 5}})
            .Line({{8, 2.5}, {8, 13.5}})
            .Line({{6, 13.5}, {10, 13.5}});
    case Glyph::MarkIn: return blank.Line({{10, 2.5}, {5.5, 2.5}, {5.5, 13.5}, {10, 13.5}});
    case Glyph::MarkOut: return blank.Line({{6, 2.5}, {10.5, 2.5}, {10.5, 13.5}, {6, 13.5}});
    case Glyph::Ripple:
        return blank.Box({1.5, 2.5, 6, 4})
            .Box({1.5, 9.5, 6, 4})
            .Line({{9.5, 8}, {14.5, 8}})
            .Line({{12, 5.5}, {14.5, 8}, {12, 10.5}});
    case Glyph::FixedLength:
        return blank.Line({{1.5, 3}, {1.5, 13}}).Line({{14.5, 3}, {14.5, 13}}).Box({4.5, 5.5, 7, 5});
    case Glyph::Magnet:
        return blank.Arc({2.5, 3, 11, 11}, 180, 180)
            .Arc({6, 6.5, 4, 4}, 180, 180)
            .Line({{2.5, 8.5}, {2.5, 2.5}, {6, 2.5}, {6, 8.5}})
            .Line({{13.5, 8.5}, {13.5, 2.5}, {10, 2.5}, {10, 8.5}});
    case Glyph::ZoomIn: return Lens().Line({{7, 5}, {7, 9}});
    case Glyph::ZoomOut: return Lens();
    case Glyph::Fit:
        return blank.Line({{1.5, 8}, {14.5, 8}})
            .Line({{4.5, 5}, {1.5, 8}, {4.5, 11}})
            .Line({{11.5, 5}, {14.5, 8}, {11.5, 11}});
    case Glyph::Eye: return Eye();
    case Glyph::EyeShut: return Eye().Line({{3, 13.5}, {13, 2.5}});
    case Glyph::Speaker: return Speaker().Arc({6, 5, 5.5, 6}, -45, 90).Arc({4, 3, 10, 10}, -45, 90);
    case Glyph::SpeakerOff: return Speaker().Line({{10.5, 6}, {14.5, 10}}).Line({{14.5, 6}, {10.5, 10}});
    case Glyph::LockOpen: return LockBody().Arc({5.5, 2, 5, 6}, 35, 145);
    case Glyph::LockShut: return LockBody().Arc({5.5, 2.5, 5, 5}, 0, 180).Line({{10.5, 7.5}, {10.5, 5}});
    case Glyph::Folded: return blank.Line({{6, 4}, {10, 8}, {6, 12}});
    case Glyph::Unfolded: return blank.Line({{4, 6}, {8, 10}, {12, 6}});
    }
    return {};
}

}  // namespace

void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& rect, const QColor& colour) {
    const double scale = std::min(rect.width(), rect.height()) / kGrid;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    painter.scale(scale, scale);
    painter.translate(-kGrid / 2, -kGrid / 2);
    painter.strokePath(PathOf(glyph), QPen(colour, 1.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}

QIcon GlyphIcon(Glyph glyph) {
    return MakeIcon([glyph](QPainter& painter, const QRectF& area, const QColor& ink) {
        DrawGlyph(painter, glyph, area, ink);
    });
}

}  // namespace vindral::timeline

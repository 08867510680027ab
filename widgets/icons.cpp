#include "widgets/icons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <sstream>

namespace vindral {
namespace {

constexpr qreal kGrid = 24;
constexpr qreal kLineWidth = 1.7;

/// Two paths on the grid. M moves, L draws a line, Q a curve, O a circle, and Z closes.
struct Drawing {
    const char* lines = "";
    const char* solids = "";
};

Drawing DrawingOf(Icon icon) {
    switch (icon) {
    case Icon::New: return {"M6 3 L14 3 L19 8 L19 21 L6 21 Z M14 3 L14 8 L19 8"};
    case Icon::Open: return {"M19 10 L19 7 L11 7 L9 5 L3 5 L3 19 L19 19 L22 11 L6 11 L3 19"};
    case Icon::Save:
        return {"M4 4 L17 4 L20 7 L20 20 L4 20 Z M8 4 L8 9 L15 9 L15 4 M8 20 L8 14 L16 14 L16 20"};
    case Icon::Undo: return {"M9 5 L4 10 L9 15 M4 10 L14 10 Q20 10 20 15 Q20 20 14 20"};
    case Icon::Redo: return {"M15 5 L20 10 L15 15 M20 10 L10 10 Q4 10 4 15 Q4 20 10 20"};
    case Icon::Microphone:
        return {
            "M9 6 Q9 3 12 3 Q15 3 15 6 L15 11 Q15 14 12 14 Q9 14 9 11 Z "
            "M5.5 11 Q5.5 17.5 12 17.5 Q18.5 17.5 18.5 11 M12 17.5 L12 21"};
    case Icon::Camera: return {"M3 8 L7 8 L9 5 L15 5 L17 8 L21 8 L21 19 L3 19 Z O12 13 3.2"};
    case Icon::Film:
        return {
            "M4 4 L20 4 L20 20 L4 20 Z M8 4 L8 20 M16 4 L16 20 M4 9.3 L8 9.3 M4 14.7 L8 14.7 "
            "M16 9.3 L20 9.3 M16 14.7 L20 14.7"};
    case Icon::Tape: return {"M2.5 5 L21.5 5 L21.5 19 L2.5 19 Z O8 12 2.5 O16 12 2.5 M8 14.5 L16 14.5"};
    case Icon::Target: return {"O12 12 6 M12 3 L12 8 M12 16 L12 21 M3 12 L8 12 M16 12 L21 12"};
    case Icon::Play: return {.solids = "M7 4 L20 12 L7 20 Z"};
    case Icon::Pause: return {.solids = "M6 5 L10 5 L10 19 L6 19 Z M14 5 L18 5 L18 19 L14 19 Z"};
    case Icon::Stop: return {.solids = "M6 6 L18 6 L18 18 L6 18 Z"};
    case Icon::Record: return {.solids = "O12 12 7"};
    case Icon::Loop:
        return {"M4 12 Q4 7 9 7 L20 7 M17 4 L20 7 L17 10 M20 12 Q20 17 15 17 L4 17 M7 14 L4 17 L7 20"};
    case Icon::StepBack: return {"M17 7 L17 17", "M13.5 6 L5 12 L13.5 18 Z"};
    case Icon::StepForward: return {"M7 7 L7 17", "M10.5 6 L19 12 L10.5 18 Z"};
    case Icon::Rewind: return {.solids = "M12 6 L3 12 L12 18 Z M21 6 L12 12 L21 18 Z"};
    case Icon::FastForward: return {.solids = "M12 6 L21 12 L12 18 Z M3 6 L12 12 L3 18 Z"};
    case Icon::ToStart: return {"M6 6 L6 18", "M18 6 L8 12 L18 18 Z"};
    case Icon::ToEnd: return {"M18 6 L18 18", "M6 6 L16 12 L6 18 Z"};
    }
    return {};
}

QPainterPath ParsePath(const char* text) {
    std::istringstream words(text);
    const auto number = [&words] {
        qreal value = 0;
        words >> value;
        return value;
    };
    const auto point = [&number] { return QPointF{number(), number()}; };

    QPainterPath path;
    for (char step = 0; words >> step;) {
        if (step == 'Z') {
            path.closeSubpath();
            continue;
        }
        const QPointF first = point();
        if (step == 'M') path.moveTo(first);
        if (step == 'L') path.lineTo(first);
        if (step == 'Q') path.quadTo(first, point());
        if (step == 'O') {
            const qreal radius = number();
            path.addEllipse(first, radius, radius);
        }
    }
    return path;
}

void Draw(const Drawing& drawing, QPainter& painter, const QRectF& area, const QColor& ink) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(area.width() / kGrid, area.height() / kGrid);
    painter.strokePath(ParsePath(drawing.lines),
                       QPen(ink, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(ParsePath(drawing.solids), ink);
    painter.restore();
}

class InkEngine : public QIconEngine {
public:
    explicit InkEngine(IconPainter draw) : m_draw(std::move(draw)) {}

    QIconEngine* clone() const override { return new InkEngine(m_draw); }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State) override {
        const auto group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        m_draw(*painter, area, QGuiApplication::palette().color(group, QPalette::ButtonText));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap image(size);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        return image;
    }

private:
    IconPainter m_draw;
};

}  // namespace

QIcon MakeIcon(Icon icon) { return MakeIcon(std::bind_front(Draw, DrawingOf(icon))); }

QIcon MakeIcon(IconPainter draw) { return QIcon(new InkEngine(std::move(draw))); }

}  // namespace vindral

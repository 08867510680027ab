#include "graphics/ui/graticules.h"

#include <QPainter>
#include <array>

#include "graphics/scope_trace.h"

namespace vindral {
namespace {

constexpr QColor kLineColor{255, 180, 70, 130};
constexpr QColor kLabelColor{255, 190, 100};

struct ColorBar {
    const char* label;
    Rgb color;
};

constexpr std::uint8_t kBar = 191;
constexpr std::array<ColorBar, 6> kColorBars{{{"R", {kBar, 0, 0}},
                                              {"Mg", {kBar, 0, kBar}},
                                              {"B", {0, 0, kBar}},
                                              {"Cy", {0, kBar, kBar}},
                                              {"G", {0, kBar, 0}},
                                              {"Yl", {kBar, kBar, 0}}}};

/// The centre of a point of the trace, as a share of the trace's size.
double ShareOf(double point) { return (point + 0.5) / kScopeLevels; }

QPointF PlaceOf(Yuv color, const QRectF& area) {
    const Point point = VectorPointOf(color);
    return area.topLeft() + QPointF(ShareOf(point.x) * area.width(), ShareOf(point.y) * area.height());
}

QRectF SquareAround(QPointF center, double side) {
    return {center - QPointF(side, side) / 2, QSizeF(side, side)};
}

void DrawLabel(QPainter& painter, QPointF center, const QString& text) {
    painter.setPen(kLabelColor);
    painter.drawText(QRectF(center, center), Qt::AlignCenter | Qt::TextDontClip, text);
}

}  // namespace

void DrawWaveformGraticule(QPainter& painter, const QRectF& area) {
    constexpr int kBlackRow = WaveformRowOf(Yuv::fromPair(YUY2_BLACK).y);
    constexpr int kWhiteRow = WaveformRowOf(Yuv::fromPair(YUY2_WHITE).y);
    for (int percent = 0; percent <= 100; percent += 10) {
        const double y =
            area.top() + area.height() * ShareOf(kBlackRow + (kWhiteRow - kBlackRow) * percent / 100.0);
        painter.setPen(QPen(kLineColor, 1, percent % 50 == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QLineF(area.left(), y, area.right(), y));
        if (percent % 20 == 0) DrawLabel(painter, {area.left() / 2, y}, QString::number(percent));
    }
}

void DrawVectorGraticule(QPainter& painter, const QRectF& area) {
    constexpr double kSkinToneDegrees = 123;
    const QPointF center = PlaceOf(Yuv{}, area);
    const double radius = area.width() / 2;
    const auto drawSpoke = [&](double degrees, double fromShare) {
        const QLineF spoke = QLineF::fromPolar(radius, degrees).translated(center);
        painter.drawLine(spoke.pointAt(fromShare), spoke.p2());
    };

    painter.setPen(kLineColor);
    painter.drawEllipse(center, radius, radius);
    for (int degrees = 0; degrees < 360; degrees += 10) drawSpoke(degrees, degrees % 90 == 0 ? 0.05 : 0.96);
    painter.setPen(QPen(kLineColor, 1, Qt::DashLine));
    drawSpoke(kSkinToneDegrees, 0.05);

    for (const ColorBar& bar : kColorBars) {
        const QPointF target = PlaceOf(ToYuv(bar.color), area);
        painter.setPen(kLabelColor);
        painter.drawRect(SquareAround(target, radius / 10));
        DrawLabel(painter, center + (target - center) * 1.23, bar.label);
    }
}

}  // namespace vindral

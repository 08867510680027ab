#include "pip/ui/speed_graph.h"

#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "pip/fixed_point.h"

namespace vindral {
namespace {

constexpr Rect kGraph{0, 0, kSpeedRange, kSpeedRange};
constexpr int kGridCells = 10;
constexpr int kSnapPixels = 4;

enum class Direction { Left, Right };

Direction DirectionOf(bool left) { return left ? Direction::Left : Direction::Right; }

void StopAtLeftNeighbours(std::vector<PipSpeedPoint>& points) {
    points.front().position.x = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        points[index].position.x = std::max(points[index].position.x, points[index - 1].position.x + 1);
    }
}

void StopAtRightNeighbours(std::vector<PipSpeedPoint>& points) {
    points.back().position.x = kSpeedRange;
    for (std::size_t index = points.size() - 1; index-- > 0;) {
        points[index].position.x = std::min(points[index].position.x, points[index + 1].position.x - 1);
    }
}

/// Brings the points back into the graph and into strict order, with the ends pinned. Those that have `moved`
/// give way to the others.
void RepairCurve(std::vector<PipSpeedPoint>& points, Direction moved) {
    if (points.empty()) return;
    for (PipSpeedPoint& point : points) {
        point.position = {std::clamp(point.position.x, 0, kSpeedRange),
                          std::clamp(point.position.y, 0, kSpeedRange)};
    }
    if (moved == Direction::Left) StopAtLeftNeighbours(points);
    StopAtRightNeighbours(points);
    StopAtLeftNeighbours(points);
}

}  // namespace

CPipSpeedGraph::CPipSpeedGraph(CPipModel& model, QWidget* parent)
    : CPipCanvas(model, parent),
      m_settings("SPEED_CONTROL", {{"BOTH_ZOOM", ZoomBoth()}, {"MOTION_LEVEL", m_motionLevel}}) {
    SetDocument({0, kSpeedRange}, {kSpeedRange, -kSpeedRange});

    QMenu* speed = Menu().addMenu(tr("&Speed"));
    const auto addKind = [&](const QString& text, Qt::Key key, SegmentKind kind) {
        AddCommand(speed, text, {Qt::CTRL | Qt::SHIFT | key}, [this, kind] { SetSegmentKind(kind); });
    };
    addKind(tr("&Linear"), Qt::Key_I, SegmentKind::Linear);
    addKind(tr("&Accelerate"), Qt::Key_A, SegmentKind::Accelerate);
    addKind(tr("&Decelerate"), Qt::Key_D, SegmentKind::Decelerate);
    addKind(tr("&Stop"), Qt::Key_S, SegmentKind::Stop);

    AddToolMenu();
    QMenu* settings = Menu().addMenu(tr("S&ettings"));
    AddOption(settings, tr("&Zoom Both"), ZoomBoth());
    AddOption(settings, tr("&Motion Level"), m_motionLevel);
}

void CPipSpeedGraph::SetSegmentKind(SegmentKind kind) {
    BeginUndoableEdit();
    for (std::size_t index = 0; index + 1 < ObjectCount(); ++index) {
        const bool endsRun = index > 0 && IsSelected(index - 1) && !IsSelected(index + 1);
        if (IsSelected(index) && !endsRun) Points()[index].kind = kind;
    }
    OnEditDone();
}

void CPipSpeedGraph::OnEditDone() {
    Model().RefreshPages();
    emit CurveChanged();
}

void CPipSpeedGraph::InsertObject(std::size_t index, const CanvasObject& object) {
    Points().insert(Points().begin() + index, std::get<PipSpeedPoint>(object));
}

void CPipSpeedGraph::RemoveObject(std::size_t index) { Points().erase(Points().begin() + index); }

std::optional<std::size_t> CPipSpeedGraph::InsertInTimeOrder(const PipSpeedPoint& point) {
    const auto later = std::ranges::find_if(
        Points(), [&](const PipSpeedPoint& each) { return each.position.x > point.position.x; });
    if (later == Points().end() || !kGraph.contains(point.position)) return std::nullopt;
    const std::size_t index = later - Points().begin();
    InsertObject(index, point);
    RepairCurve(Points(), Direction::Left);
    return index;
}

std::optional<std::size_t> CPipSpeedGraph::AddObjectAt(Point position) {
    return InsertInTimeOrder({position});
}

void CPipSpeedGraph::PasteObject(const CanvasObject& object) {
    PipSpeedPoint point = std::get<PipSpeedPoint>(object);
    point.selected = 0;
    InsertInTimeOrder(point);
}

// A press counts as on a segment from some pixels away, so it can lie beyond the segment's ends or the graph.
std::size_t CPipSpeedGraph::InsertObjectOnSegment(std::size_t segment, Point position) {
    const std::size_t index = CPipCanvas::InsertObjectOnSegment(segment, position);
    RepairCurve(Points(), DirectionOf(position.x <= GetPosition(segment).x));
    return index;
}

void CPipSpeedGraph::MoveSelectedBy(Point offset) {
    CPipCanvas::MoveSelectedBy(offset);
    RepairCurve(Points(), DirectionOf(offset.x <= 0));
}

void CPipSpeedGraph::ScaleSelected(const Rect& to, const Rect& from) {
    CPipCanvas::ScaleSelected(to, from);
    RepairCurve(Points(), DirectionOf(to.left <= from.left && to.right <= from.right));
}

void CPipSpeedGraph::OnSelectionDragged(std::size_t pressed) {
    Point& position = Points()[pressed].position;
    const Point unsnapped = position;
    const auto isNear = [&](Point target) {
        const Point here = Mapping().DocToDevice(unsnapped);
        const Point there = Mapping().DocToDevice(target);
        return std::abs(there.x - here.x) <= kSnapPixels && std::abs(there.y - here.y) <= kSnapPixels;
    };
    const std::vector<int> levels = MotionLevels();
    const auto level = std::ranges::find_if(levels, [&](int y) { return isNear({unsnapped.x, y}); });
    if (level != levels.end()) position.y = *level;
    // The current frame is a place to snap to only when a host plays the clip.
    const auto x = CurrentFrameX();
    if (x && Model().GetListeners().parent && isNear({*x, unsnapped.y})) position.x = *x;
    RepairCurve(Points(), DirectionOf(position.x <= unsnapped.x));
}

std::vector<int> CPipSpeedGraph::MotionLevels() const {
    std::vector<int> levels;
    if (!m_motionLevel) return levels;
    for (const PipKeyframe& keyframe : Model().GetKeyframes()) {
        levels.push_back(Saturate(Truncate(keyframe.start / Model().GetTotalLength() * kSpeedRange)));
    }
    return levels;
}

std::optional<int> CPipSpeedGraph::CurrentFrameX() const {
    const int length = Model().GetMotionLength();
    if (length <= 0) return std::nullopt;
    return Saturate(std::int64_t{kSpeedRange} * Model().GetMotionFrame() / length);
}

void CPipSpeedGraph::DrawBackground(QPainter& painter) {
    const auto drawLevel = [&](int y) { DrawLine(painter, {0, y}, {kSpeedRange, y}); };
    const auto drawTime = [&](int x) { DrawLine(painter, {x, 0}, {x, kSpeedRange}); };

    DrawSheet(painter, kGraph);
    painter.setPen(GuideColor());
    for (int line = 0; line <= kSpeedRange; line += kSpeedRange / kGridCells) {
        drawLevel(line);
        drawTime(line);
    }
    painter.setPen(Qt::red);
    for (const int level : MotionLevels()) {
        if (level != 0 && level != kSpeedRange) drawLevel(level);
    }
    if (const auto x = CurrentFrameX()) drawTime(*x);
}

}  // namespace vindral

// The keyframes as objects of the canvas.

#include "pip/ui/layout_preview.h"

#include <algorithm>

#include "platform/setup_host.h"

namespace vindral {
namespace {

constexpr int kHandleSize = 5;

/// `bounds` grown about its centre to the shape of `frame`.
Rect WithShapeOf(const Rect& bounds, const Rect& frame) {
    const double scale = std::max(static_cast<double>(bounds.width()) / frame.width(),
                                  static_cast<double>(bounds.height()) / frame.height());
    const Size size{std::max(static_cast<int>(scale * frame.width()), bounds.width()),
                    std::max(static_cast<int>(scale * frame.height()), bounds.height())};
    return Rect::at(
        {bounds.left - (size.width - bounds.width()) / 2, bounds.top - (size.height - bounds.height()) / 2},
        size);
}

}  // namespace

CPipLayoutPreview::CPipLayoutPreview(CPipModel& model, const PreviewPictures& pictures, QWidget* parent)
    : CPipCanvas(model, parent),
      m_pictures(pictures),
      m_settings("MOTION_CONTROL", {{"OUTLINE_ALWAYS", m_outlines.always},
                                    {"OUTLINE_HEAD", m_outlines.head},
                                    {"OUTLINE_TAIL", m_outlines.tail},
                                    {"OUTLINE_EXIST", m_outlines.withSettings},
                                    {"OUTLINE_SELECT", m_outlines.selected},
                                    {"PREVIEW", m_showPictures}}) {
    AddLayoutMenu();
    AddToolMenu();
    AddSettingsMenu();
    SetAspect(pictures.wide ? Point{16, 9} : Point{kFrameWidth, CurrentPipGeometry().lines()});
    UpdateDocumentBounds();
}

void CPipLayoutPreview::UpdateDocumentBounds() {
    const Rect frame = CurrentPipGeometry().frame();
    Rect bounds = frame;
    for (const PipKeyframe& keyframe : Keyframes()) bounds = bounds.united(keyframe.rect);
    bounds = WithShapeOf(bounds, frame);
    SetDocument({bounds.left, bounds.top}, {bounds.width(), bounds.height()});
}

void CPipLayoutPreview::OnCurrentFrameChanged() {
    Model().Retime();
    if (SetupHost* parent = Model().GetListeners().parent; parent && m_showPictures) parent->PreviewChanged();
    ResetSelection();
}

void CPipLayoutPreview::OnEditDone() {
    Model().Retime();
    UpdateDocumentBounds();
    Model().RefreshPages();
    emit MotionChanged();
}

CanvasObject CPipLayoutPreview::NewObject() const {
    return PipKeyframe{.rect = {100, 100, 260, 220}, .fixAspect = 1};
}

void CPipLayoutPreview::InsertObject(std::size_t index, const CanvasObject& object) {
    Keyframes().insert(Keyframes().begin() + index, std::get<PipKeyframe>(object));
}

void CPipLayoutPreview::RemoveObject(std::size_t index) { Keyframes().erase(Keyframes().begin() + index); }

void CPipLayoutPreview::SetPosition(std::size_t index, Point position) {
    PipKeyframe& keyframe = Keyframes()[index];
    const Point center = keyframe.rect.center();
    const Rect moved = keyframe.rect.moved(position.x - center.x, position.y - center.y);
    constexpr int kLimit = CPipModel::kCoordinateLimit;
    keyframe.rect = Rect::at(
        {std::clamp(moved.left, -kLimit, kLimit), std::clamp(moved.top, -kLimit, kLimit)}, moved.size());
    keyframe.positionKeyed = 1;
}

void CPipLayoutPreview::SetSelected(std::size_t index, bool selected) {
    Keyframes()[index].selected = selected;
    if (selected) Model().SelectKeyframe(index);
    Model().RefreshPages();
}

void CPipLayoutPreview::Deselect() {
    CPipCanvas::Deselect();
    Model().SelectKeyframe();
}

CanvasHit CPipLayoutPreview::HitTestObjects(Point point) const {
    using Kind = CanvasHit::Kind;
    if (const CanvasHit hit = CPipCanvas::HitTestObjects(point); hit.kind != Kind::Nothing) return hit;

    // Any handle comes before any inside, and within each the selected keyframes come first.
    for (const bool onHandle : {true, false}) {
        for (const bool selected : {true, false}) {
            for (std::size_t index = ObjectCount(); index-- > 0;) {
                if (IsSelected(index) != selected || !IsOutlined(index)) continue;
                const CCanvasTracker tracker{Mapping().DocToDevice(Keyframes()[index].rect), kHandleSize};
                if (onHandle && tracker.HitsHandle(point))
                    return {Kind::ObjectHandle, {index}, tracker.HitTest(point)};
                if (!onHandle && tracker.rect.contains(point))
                    return {selected ? Kind::SelectedObject : Kind::Object, {index}};
            }
        }
    }
    return {};
}

void CPipLayoutPreview::DragObjectHandle(std::size_t index, TrackerHandle handle, Point point) {
    PipKeyframe& keyframe = Keyframes()[index];
    const Rect rect = CCanvasTracker{keyframe.rect}.Track(handle, Mapping().DeviceToDoc(DragStart()),
                                                          Mapping().DeviceToDoc(point));
    switch (handle) {
    case TrackerHandle::TopLeft: Model().MoveTopLeftCorner(keyframe, rect.left, rect.top); break;
    case TrackerHandle::TopRight: Model().MoveTopRightCorner(keyframe, rect.right, rect.top); break;
    case TrackerHandle::BottomRight: Model().MoveBottomRightCorner(keyframe, rect.right, rect.bottom); break;
    case TrackerHandle::BottomLeft: Model().MoveBottomLeftCorner(keyframe, rect.left, rect.bottom); break;
    case TrackerHandle::Top: Model().MoveTopEdge(keyframe, rect.top); break;
    case TrackerHandle::Right: Model().MoveRightEdge(keyframe, rect.right); break;
    case TrackerHandle::Bottom: Model().MoveBottomEdge(keyframe, rect.bottom); break;
    case TrackerHandle::Left: Model().MoveLeftEdge(keyframe, rect.left); break;
    case TrackerHandle::Middle:
    case TrackerHandle::Outside: break;
    }
}

void CPipLayoutPreview::OnArrowKey(Point step, Qt::KeyboardModifiers keys) {
    if (!keys.testFlag(Qt::ShiftModifier)) {
        CPipCanvas::OnArrowKey(step, keys);
        return;
    }
    PipKeyframe& keyframe = Model().CurrentKeyframe();
    if (step.x != 0) Model().MoveRightEdge(keyframe, keyframe.rect.right + step.x);
    if (step.y != 0) Model().MoveBottomEdge(keyframe, keyframe.rect.bottom + step.y);
    Model().RefreshPages();
}

}  // namespace vindral

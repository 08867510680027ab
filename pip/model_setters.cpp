// The setters of the model, through which the dialog and the presets edit it.

#include <algorithm>

#include "pip/model.h"

namespace vindral {
namespace {

int Limited(int coordinate) {
    return std::clamp(coordinate, -CPipModel::kCoordinateLimit, CPipModel::kCoordinateLimit);
}

int LimitedWidth(int width) { return std::clamp(width, 0, CurrentPipGeometry().safeSize.width); }
int LimitedHeight(int height) { return std::clamp(height, 0, CurrentPipGeometry().safeSize.height); }

void PlaceLeft(Rect& rect, int x) { rect.left = rect.right - LimitedWidth(rect.right - Limited(x)); }
void PlaceTop(Rect& rect, int y) { rect.top = rect.bottom - LimitedHeight(rect.bottom - Limited(y)); }
void PlaceRight(Rect& rect, int x) { rect.right = rect.left + LimitedWidth(Limited(x) - rect.left); }
void PlaceBottom(Rect& rect, int y) { rect.bottom = rect.top + LimitedHeight(Limited(y) - rect.top); }

// With a fixed aspect, one more side has to give way.
void KeepAspectByBottom(PipKeyframe& keyframe) {
    keyframe.rect.bottom = keyframe.rect.top + keyframe.effectiveHeight(CurrentPipGeometry());
}

void KeepAspectByTop(PipKeyframe& keyframe) {
    keyframe.rect.top = keyframe.rect.bottom - keyframe.effectiveHeight(CurrentPipGeometry());
}

void KeepAspectByRight(PipKeyframe& keyframe) {
    if (keyframe.fixAspect) {
        keyframe.rect.right =
            keyframe.rect.left + CurrentPipGeometry().widthFromHeight(keyframe.rect.height());
    }
}

}  // namespace

void CPipModel::KeyframeEdited() const {
    if (m_listeners.dialog) m_listeners.dialog->UpdateParam();
    // Hosts are told twice of each keyframe value.
    ReportChange();
    ReportChange();
}

void CPipModel::KeyframeResized(PipKeyframe& keyframe) const {
    keyframe.positionKeyed = 1;
    keyframe.sizeKeyed = 1;
    ReportChange();
}

void CPipModel::SetLeft(int x, PipKeyframe* keyframe) {
    PipKeyframe& target = keyframe ? *keyframe : CurrentKeyframe();
    target.rect = target.rect.moved(Limited(x) - target.rect.left, 0);
    target.positionKeyed = 1;
    KeyframeEdited();
}

void CPipModel::SetTop(int y, PipKeyframe* keyframe) {
    PipKeyframe& target = keyframe ? *keyframe : CurrentKeyframe();
    target.rect = target.rect.moved(0, Limited(y) - target.rect.top);
    target.positionKeyed = 1;
    KeyframeEdited();
}

void CPipModel::SetWidth(int width, PipKeyframe* keyframe) {
    PipKeyframe& target = keyframe ? *keyframe : CurrentKeyframe();
    target.rect.right = target.rect.left + LimitedWidth(width);
    KeepAspectByBottom(target);
    target.sizeKeyed = 1;
    KeyframeEdited();
}

void CPipModel::SetHeight(int height, PipKeyframe* keyframe) {
    PipKeyframe& target = keyframe ? *keyframe : CurrentKeyframe();
    target.rect.bottom = target.rect.top + LimitedHeight(height);
    KeepAspectByRight(target);
    target.sizeKeyed = 1;
    KeyframeEdited();
}

void CPipModel::SetFixAspect(int on) {
    CurrentKeyframe().fixAspect = on;
    KeepAspectByBottom(CurrentKeyframe());
    KeyframeEdited();
}

void CPipModel::SetTransparent(int on) {
    CurrentKeyframe().transparent.set(on);
    KeyframeEdited();
}

void CPipModel::SetTransparentRatio(int percent) {
    CurrentKeyframe().transparentRatio.set(std::clamp(percent, 0, 100));
    CurrentKeyframe().transparent.keyed = 1;
    KeyframeEdited();
}

void CPipModel::SetEdgeEnable(int on) {
    CurrentKeyframe().edgeEnable.set(on);
    KeyframeEdited();
}

void CPipModel::SetEdgeWidth(int width) {
    CurrentKeyframe().edgeWidth.set(std::clamp(width, 0, kCoordinateLimit));
    KeyframeEdited();
}

void CPipModel::SetEdgeColor(PipColor color) {
    CurrentKeyframe().edgeColor.set(color);
    KeyframeEdited();
}

void CPipModel::SetShadowEnable(int on) {
    CurrentKeyframe().shadowEnable.set(on);
    KeyframeEdited();
}

void CPipModel::SetShadowLeft(int x) {
    Keyed<Point>& offset = CurrentKeyframe().shadowOffset;
    offset.set({Limited(x), offset.value.y});
    KeyframeEdited();
}

void CPipModel::SetShadowTop(int y) {
    Keyed<Point>& offset = CurrentKeyframe().shadowOffset;
    offset.set({offset.value.x, Limited(y)});
    KeyframeEdited();
}

void CPipModel::SetShadowTransparent(int on) {
    CurrentKeyframe().shadowTransparent.set(on);
    KeyframeEdited();
}

void CPipModel::SetShadowTransparentRatio(int percent) {
    CurrentKeyframe().shadowRatio.set(percent);
    KeyframeEdited();
}

void CPipModel::SetShadowColor(PipColor color) {
    CurrentKeyframe().shadowColor.set(color);
    KeyframeEdited();
}

void CPipModel::MoveLeftEdge(PipKeyframe& keyframe, int x) {
    PlaceLeft(keyframe.rect, x);
    KeepAspectByBottom(keyframe);
    KeyframeResized(keyframe);
}

void CPipModel::MoveTopEdge(PipKeyframe& keyframe, int y) {
    PlaceTop(keyframe.rect, y);
    KeepAspectByRight(keyframe);
    KeyframeResized(keyframe);
}

void CPipModel::MoveRightEdge(PipKeyframe& keyframe, int x) {
    PlaceRight(keyframe.rect, x);
    KeepAspectByBottom(keyframe);
    KeyframeResized(keyframe);
}

void CPipModel::MoveBottomEdge(PipKeyframe& keyframe, int y) {
    PlaceBottom(keyframe.rect, y);
    KeepAspectByRight(keyframe);
    KeyframeResized(keyframe);
}

void CPipModel::MoveTopLeftCorner(PipKeyframe& keyframe, int x, int y) {
    PlaceLeft(keyframe.rect, x);
    PlaceTop(keyframe.rect, y);
    KeepAspectByTop(keyframe);
    KeyframeResized(keyframe);
}

void CPipModel::MoveTopRightCorner(PipKeyframe& keyframe, int x, int y) {
    PlaceRight(keyframe.rect, x);
    PlaceTop(keyframe.rect, y);
    KeepAspectByTop(keyframe);
    KeyframeResized(keyframe);
}

void CPipModel::MoveBottomLeftCorner(PipKeyframe& keyframe, int x, int y) {
    PlaceLeft(keyframe.rect, x);
    PlaceBottom(keyframe.rect, y);
    KeepAspectByBottom(keyframe);
    KeyframeResized(keyframe);
}

void CPipModel::MoveBottomRightCorner(PipKeyframe& keyframe, int x, int y) {
    PlaceRight(keyframe.rect, x);
    PlaceBottom(keyframe.rect, y);
    KeepAspectByBottom(keyframe);
    KeyframeResized(keyframe);
}

void CPipModel::SetFastMode(int on) {
    m_switches.fastMode = on;
    ReportChange();
}

void CPipModel::SetEffectEnable(int on) {
    m_switches.effectEnable = on;
    ReportChange();
}

void CPipModel::SetInEnable(int on) {
    m_switches.in.enable = on;
    ReportChange();
}

void CPipModel::SetInEffect(int effect) {
    m_switches.in.effect = PipEffect{effect};
    ReportChange();
}

void CPipModel::SetInDuration(int frames) {
    m_switches.in.duration = frames;
    ReportChange();
}

void CPipModel::SetOutEnable(int on) {
    m_switches.out.enable = on;
    ReportChange();
}

void CPipModel::SetOutEffect(int effect) {
    m_switches.out.effect = PipEffect{effect};
    ReportChange();
}

void CPipModel::SetOutDuration(int frames) {
    m_switches.out.duration = frames;
    ReportChange();
}

}  // namespace vindral

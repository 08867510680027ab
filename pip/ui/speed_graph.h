#pragma once

#include "pip/ui/pip_canvas.h"
#include "pip/ui/view_settings.h"

namespace vindral {

/// Edits the speed curve: clip time runs to the right, the position on the keyframes' path upward.
/// Red lines mark the keyframes and the current frame, and dragged points snap to them.
class CPipSpeedGraph : public CPipCanvas {
    Q_OBJECT

public:
    CPipSpeedGraph(CPipModel& model, QWidget* parent);

    /// Changes the segments within each run of selected points, and the one after a point selected alone.
    void SetSegmentKind(SegmentKind kind);

    QSize minimumSizeHint() const override { return {300, 170}; }

signals:
    void CurveChanged();

protected:
    std::size_t ObjectCount() const override { return Points().size(); }
    CanvasObject NewObject() const override { return PipSpeedPoint{}; }
    CanvasObject CloneObject(std::size_t index) const override { return Points()[index]; }
    void InsertObject(std::size_t index, const CanvasObject& object) override;
    void RemoveObject(std::size_t index) override;
    bool CanDelete(std::size_t index) const override { return index > 0 && index + 1 < ObjectCount(); }
    Point GetPosition(std::size_t index) const override { return Points()[index].position; }
    void SetPosition(std::size_t index, Point position) override { Points()[index].position = position; }
    void SavePosition(std::size_t index) override { Points()[index].savedPosition = GetPosition(index); }
    void RestorePosition(std::size_t index) override { SetPosition(index, Points()[index].savedPosition); }
    bool IsSelected(std::size_t index) const override { return Points()[index].selected; }
    void SetSelected(std::size_t index, bool selected) override { Points()[index].selected = selected; }
    SegmentKind GetKind(std::size_t index) const override { return Points()[index].kind; }

    std::optional<std::size_t> AddObjectAt(Point position) override;
    std::size_t InsertObjectOnSegment(std::size_t segment, Point position) override;
    void PasteObject(const CanvasObject& object) override;
    void MoveSelectedBy(Point offset) override;
    void ScaleSelected(const Rect& to, const Rect& from) override;
    void OnSelectionDragged(std::size_t pressed) override;
    void OnEditDone() override;

    void DrawBackground(QPainter& painter) override;

private:
    std::vector<PipSpeedPoint>& Points() const { return Model().GetSpeedPoints(); }
    std::optional<std::size_t> InsertInTimeOrder(const PipSpeedPoint& point);
    /// The heights at which the path reaches the keyframes; none while they are switched off.
    std::vector<int> MotionLevels() const;
    std::optional<int> CurrentFrameX() const;

    bool m_motionLevel = true;
    ViewSettings m_settings;
};

}  // namespace vindral

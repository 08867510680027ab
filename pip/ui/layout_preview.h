#pragma once

#include <cstdint>

#include "pip/ui/pip_canvas.h"
#include "pip/ui/view_settings.h"

namespace vindral {

/// One of the host's pictures: B, G, R with the top row first. The host rewrites it in place.
struct PreviewPicture {
    const std::uint8_t* pixels = nullptr;
    Size size;
};

struct PreviewPictures {
    PreviewPicture a;
    PreviewPicture b;
    bool wide = false;
};

/// Shows the effect at the current frame, and lets the user place and size its keyframes.
/// The document is the video frame; the position of a keyframe is the centre of its rectangle.
class CPipLayoutPreview : public CPipCanvas {
    Q_OBJECT

public:
    CPipLayoutPreview(CPipModel& model, const PreviewPictures& pictures, QWidget* parent);

    void OnCurrentFrameChanged();
    void OnEditDone() override;

    QSize minimumSizeHint() const override { return {440, 310}; }

signals:
    /// The keyframes have new places on the path.
    void MotionChanged();

protected:
    std::size_t ObjectCount() const override { return Keyframes().size(); }
    CanvasObject NewObject() const override;
    CanvasObject CloneObject(std::size_t index) const override { return Keyframes()[index]; }
    void InsertObject(std::size_t index, const CanvasObject& object) override;
    void RemoveObject(std::size_t index) override;
    bool CanDelete(std::size_t index) const override { return index > 0; }
    Point GetPosition(std::size_t index) const override { return Keyframes()[index].rect.center(); }
    void SetPosition(std::size_t index, Point position) override;
    void SavePosition(std::size_t index) override { Keyframes()[index].savedRect = Keyframes()[index].rect; }
    void RestorePosition(std::size_t index) override {
        Keyframes()[index].rect = Keyframes()[index].savedRect;
    }
    bool IsSelected(std::size_t index) const override { return Keyframes()[index].selected; }
    void SetSelected(std::size_t index, bool selected) override;
    SegmentKind GetKind(std::size_t index) const override {
        return SegmentKind{Keyframes()[index].segmentKind};
    }

    void Deselect() override;
    CanvasHit HitTestObjects(Point point) const override;
    void DragObjectHandle(std::size_t index, TrackerHandle handle, Point point) override;
    void OnArrowKey(Point step, Qt::KeyboardModifiers keys) override;
    void OnObjectsChanged() override { Model().Retime(); }

    void DrawBackground(QPainter& painter) override;
    void DrawChain(QPainter& painter) override;
    void DrawObjects(QPainter& painter, bool selected) override;

private:
    enum class Alignment { None, Start, Middle, End };

    /// Which keyframes get an outline.
    struct Outlines {
        bool always = false;
        bool head = true;
        bool tail = false;
        bool withSettings = true;
        bool selected = true;
    };

    std::vector<PipKeyframe>& Keyframes() const { return Model().GetKeyframes(); }
    void UpdateDocumentBounds();
    bool IsOutlined(std::size_t index) const;

    void AddLayoutMenu();
    void AddSettingsMenu();
    void EditTargets(const std::function<void(PipKeyframe&)>& edit);
    void ResizeTargets(int percent);
    void AlignTargets(Alignment horizontal, Alignment vertical);

    const std::uint8_t* InsetOpacity(bool pictureA) const;
    void DrawInset(QPainter& painter, const PipKeyframe& inset, const PreviewPicture& picture,
                   const std::uint8_t* opacity) const;
    void DrawKeyframeOutline(QPainter& painter, const PipKeyframe& keyframe) const;

    PreviewPictures m_pictures;
    Outlines m_outlines;
    bool m_showPictures = true;
    ViewSettings m_settings;
};

}  // namespace vindral

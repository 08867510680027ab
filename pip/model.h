#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pip/field_state.h"
#include "pip/geometry.h"
#include "pip/in_out_effect.h"
#include "pip/keyframe.h"
#include "pip/speed_curve.h"
#include "platform/bytes.h"

namespace vindral {

class SetupHost;
struct PipLegacyParameter;

/// What the model needs of the setup dialog while that is open.
class PipModelDialog {
public:
    /// A value of a keyframe was set.
    virtual void UpdateParam() = 0;
    /// The pages should show the current keyframe again.
    virtual void UpdatePages() = 0;
    /// The frame within the clip that the dialog shows.
    virtual int GetCurrentFrame() const = 0;

protected:
    ~PipModelDialog() = default;
};

/// Whom the model tells about its changes. Each may be missing.
struct PipListeners {
    PipModelDialog* dialog = nullptr;
    SetupHost* parent = nullptr;  ///< The window that opened the dialog.
    SetupHost* notify = nullptr;  ///< A second window; it answers questions in the parent's place.

    SetupHost* host() const { return notify ? notify : parent; }
};

/// The settings that hold for the whole clip. The layout is the stored one.
struct PipSwitches {
    std::int32_t reverse = 0;  ///< The two pictures change places.
    std::int32_t effectEnable = 0;
    PipEffectSetting in;
    PipEffectSetting out;
    std::int32_t fastMode = 0;  ///< Nearest pixels in place of averages.

    bool inActive() const { return effectEnable && in.enable; }
    bool outActive() const { return effectEnable && out.enable; }
};

/// The picture-in-picture effect of one clip: keyframes along a path, a speed curve that says how the clip
/// travels along it, and an in and an out effect. It takes no locks; any number of threads may evaluate it
/// while none edits.
class CPipModel {
public:
    /// Setters keep positions and widths within this many pixels.
    static constexpr int kCoordinateLimit = 9999;

    /// One keyframe and a straight speed curve.
    CPipModel();
    CPipModel(const CPipModel&) = delete;
    CPipModel& operator=(const CPipModel&) = delete;

    /// Copies the effect. The listeners stay as they are, and no keyframe is selected.
    void CopyFrom(const CPipModel& source);
    void FreeLists();

    // Lists. Whoever adds or removes keyframes selects one anew, and calls `Retime`.
    std::vector<PipKeyframe>& GetKeyframes() { return m_keyframes; }
    const std::vector<PipKeyframe>& GetKeyframes() const { return m_keyframes; }
    std::vector<PipSpeedPoint>& GetSpeedPoints() { return m_speedPoints; }
    const std::vector<PipSpeedPoint>& GetSpeedPoints() const { return m_speedPoints; }
    static constexpr int GetXRange() { return kSpeedRange; }
    static constexpr int GetYRange() { return kSpeedRange; }

    /// The only keyframe, else the selected one, else a scratch keyframe.
    PipKeyframe& CurrentKeyframe();
    const PipKeyframe& CurrentKeyframe() const;
    void SelectKeyframe(std::size_t index = 0);

    // Values of `keyframe`, or of the current keyframe. Each is clamped, becomes keyed, and is reported.
    void SetLeft(int x, PipKeyframe* keyframe = nullptr);
    void SetTop(int y, PipKeyframe* keyframe = nullptr);
    void SetWidth(int width, PipKeyframe* keyframe = nullptr);
    void SetHeight(int height, PipKeyframe* keyframe = nullptr);
    void SetFixAspect(int on);
    void SetTransparent(int on);
    void SetTransparentRatio(int percent);
    void SetEdgeEnable(int on);
    void SetEdgeWidth(int width);
    void SetEdgeColor(PipColor color);
    void SetShadowEnable(int on);
    void SetShadowLeft(int x);
    void SetShadowTop(int y);
    void SetShadowTransparent(int on);
    void SetShadowTransparentRatio(int percent);
    void SetShadowColor(PipColor color);

    // Resizing by an edge or a corner. The opposite one stays where it is.
    void MoveLeftEdge(PipKeyframe& keyframe, int x);
    void MoveTopEdge(PipKeyframe& keyframe, int y);
    void MoveRightEdge(PipKeyframe& keyframe, int x);
    void MoveBottomEdge(PipKeyframe& keyframe, int y);
    void MoveTopLeftCorner(PipKeyframe& keyframe, int x, int y);
    void MoveTopRightCorner(PipKeyframe& keyframe, int x, int y);
    void MoveBottomLeftCorner(PipKeyframe& keyframe, int x, int y);
    void MoveBottomRightCorner(PipKeyframe& keyframe, int x, int y);

    // Settings of the whole clip. All but `SetReverse` report the change.
    const PipSwitches& GetSwitches() const { return m_switches; }
    int GetReverse() const { return m_switches.reverse; }
    int GetFastMode() const { return m_switches.fastMode; }
    int GetEffectEnable() const { return m_switches.effectEnable; }
    void SetReverse(int on) { m_switches.reverse = on; }
    void SetFastMode(int on);
    void SetEffectEnable(int on);
    void SetInEnable(int on);
    void SetInEffect(int effect);
    void SetInDuration(int frames);
    void SetOutEnable(int on);
    void SetOutEffect(int effect);
    void SetOutDuration(int frames);

    /// The three timing steps below, in their order.
    void Retime();
    /// Measures the path from each keyframe to the next.
    void Normalize();
    /// Gives follower keyframes their share of the segment before them.
    void SplitFollowers();
    /// Places the keyframes on the path, and fills in the values that they leave undefined.
    void AssignStarts();
    /// The length of the path; never 0.
    double GetTotalLength() const;

    /// The inset at field `position` of a clip that is `length` fields long.
    PipFieldState Evaluate(unsigned position, unsigned length,
                           const PipGeometry& geometry = CurrentPipGeometry()) const;
    /// The path position that the speed curve gives to `position` within `length`.
    double MapSpeed(unsigned position, unsigned length) const;

    // While a dialog is open. Lengths and positions count frames.
    const PipListeners& GetListeners() const { return m_listeners; }
    void SetListeners(const PipListeners& listeners) { m_listeners = listeners; }
    /// Tells the host windows that a parameter changed.
    void ReportChange() const;
    /// Updates the dialog's pages, and reports a change.
    void RefreshPages() const;
    int GetClipLength() const;
    /// The length of the clip between its effects, and the dialog's frame within that.
    int GetMotionLength() const;
    int GetMotionFrame() const;
    /// The inset at the dialog's frame, without the in and out effects, in whole pixels.
    const PipKeyframe& EvaluatePreview();

    // The packed form, after its header.
    std::size_t GetPackedBodySize() const;
    void Pack(ByteSpan body) const;
    /// False, with the model unchanged, when `body` is damaged.
    bool Unpack(ConstByteSpan body);
    bool ImportLegacy(const PipLegacyParameter& record);

    /// Applies a preset to the current keyframe and the clip's settings. What it does not hold keeps its
    /// value.
    void LoadPreset(const std::string& name);
    void LoadDefaultPreset();

private:
    void ResetSpeedCurve();
    void KeyframeEdited() const;
    void KeyframeResized(PipKeyframe& keyframe) const;
    int CurrentFrame() const;

    std::vector<PipKeyframe> m_keyframes;
    std::vector<PipSpeedPoint> m_speedPoints;
    PipSwitches m_switches;
    PipKeyframe m_editKeyframe;
    std::optional<std::size_t> m_selected;  ///< An index, which no edit of the list can leave dangling.
    PipListeners m_listeners;
};

}  // namespace vindral

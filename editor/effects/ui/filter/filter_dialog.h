#pragma once

#include <QDialog>

#include "editor/effects/ui/dialog_memory.h"
#include "editor/effects/ui/filter/filter_timeline.h"
#include "editor/engine/edit/clip_ref.h"
#include "platform/setup_host.h"

namespace vindral {

struct Clip;

/// What the video and the audio filter dialog share. Each changes the clip itself as the user goes,
/// puts it back on Cancel, and is the host of the settings windows that it opens.
///
/// The clip must exist, and the timeline must not be edited while the dialog lives.
class FilterDialog : public QDialog, public SetupHost {
    Q_OBJECT

public:
    ~FilterDialog() override;

    /// Tells the open settings window where the play head is. Due every frame period.
    void NotifyPositionChanged();

    QWidget* Window() override;
    void SetPositionCallback(PositionCallback callback) override;
    /// Goes on from the play head when that lies inside the range.
    bool PlayRange(int first, int last) override;
    bool Seek(int frame) override;
    bool Stop() override;
    int GetPosition() override;
    int GetLength() override;

    int exec() override;
    void done(int result) override;

protected:
    FilterDialog(FilterTimeline& timeline, ClipRef clip, WindowPlace place, QWidget* parent);

    /// Runs a modal settings window, with the clips' filters begun; see `BeginClipFilters` for `lock`.
    /// Playback is stopped before and after.
    bool RunSettingsWindow(bool lock, const std::function<bool()>& run);
    /// Unless the timeline plays.
    void ShowCurrentFrame();
    /// Gives the clip back what it had when the dialog opened.
    virtual void RestoreClip() = 0;

    FilterTimeline& m_timeline;
    CMltAvi& m_engine;
    Clip& m_clip;

private:
    /// Limited to the timeline.
    int TimelineFrame(int frameInClip) const;
    void ReleaseEngine();

    WindowPlace m_place;
    PositionCallback m_positionCallback;
};

}  // namespace vindral

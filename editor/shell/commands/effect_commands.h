#pragma once

#include "editor/effects/ui/filter/filter_timeline.h"
#include "editor/engine/edit/clip_ref.h"
#include "editor/shell/commands/command_group.h"

namespace vindral {

class CMainFrame;
class CTimelineWnd;
enum class FxBlock;

/// Opens the filter, key, picture-in-picture and transition dialogs that the timeline asks for, and
/// makes each OK an undo step. It also sets the default transition.
class EffectCommands : public CommandGroup, private FilterTimeline {
    Q_OBJECT

public:
    explicit EffectCommands(CMainFrame& frame);

private:
    CMltAvi& Engine() const override;
    bool CanPlay() const override;
    void StartPlayback() override;
    void StopPlaybackAndWait() override;
    void JumpToFrame(int frame) override;
    void GoToMainAvClip(int clip) override;

    /// Makes a filter dialog for the clip and has `run` show it.
    template <class Dialog>
    void EditClip(const QString& name, ClipRef clip, const std::function<int(Dialog&)>& run = &Dialog::exec);
    void EditClipEffect(const QString& name, ClipRef clip, FxBlock effect);
    void EditKey(ClipRef clip);
    void EditTransition(int transition);
    void EditDefaultTransition();

    CMainFrame& m_frame;
    CTimelineWnd& m_timeline;
};

}  // namespace vindral

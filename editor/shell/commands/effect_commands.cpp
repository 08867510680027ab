#include "editor/shell/commands/effect_commands.h"

#include <QMenu>

#include "editor/effects/default_transition.h"
#include "editor/effects/ui/filter/audio_filter_dlg.h"
#include "editor/effects/ui/filter/video_filter_dlg.h"
#include "editor/effects/ui/transition/transition_dlg.h"
#include "editor/effects/ui/transition/transition_setup.h"
#include "editor/engine/edit/edit_list.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/mlt_avi.h"
#include "editor/shell/main_frame.h"
#include "editor/timeline/edit_defaults.h"
#include "editor/timeline/edits/transitions.h"
#include "editor/timeline/timeline_wnd.h"
#include "platform/places.h"

namespace vindral {
namespace {

void DropRendersOf(CMltAvi& engine, ClipRef clip) {
    const FrameRange range = engine.List().At(clip).range();
    engine.InvalidateRenders(range.start, range.last());
    engine.DiscardRendersInRange(range);
    if (!clip.isMainAv()) return;
    for (int transition = 0; engine.List().HasTransition(transition); ++transition) {
        if (engine.GetTransitionRange(transition).overlaps(range)) engine.DiscardTransitionRender(transition);
    }
}

}  // namespace

EffectCommands::EffectCommands(CMainFrame& frame) : m_frame(frame), m_timeline(frame.View().Timeline()) {
    connect(&m_timeline, &CTimelineWnd::VideoFiltersRequested, this,
            [this](ClipRef clip) { EditClip<CVideoFilterDlg>(tr("Video Filter"), clip); });
    connect(&m_timeline, &CTimelineWnd::AudioFiltersRequested, this,
            [this](ClipRef clip) { EditClip<CAudioFilterDlg>(tr("Audio Filter"), clip); });
    connect(&m_timeline, &CTimelineWnd::PictureInPictureRequested, this,
            [this](ClipRef clip) { EditClipEffect(tr("Picture in Picture"), clip, FxBlock::Pip); });
    connect(&m_timeline, &CTimelineWnd::KeyRequested, this, &EffectCommands::EditKey);
    connect(&m_timeline, &CTimelineWnd::EditTransitionRequested, this, &EffectCommands::EditTransition);

    QMenu& menu = frame.GetMenus().effects;
    menu.addSeparator();
    Add(menu, {.name = "defaultTransition",
               .text = tr("&Default Transition..."),
               .enabled = [&frame] { return frame.View().TakesCommands(); },
               .run = [this] { EditDefaultTransition(); }});
}

CMltAvi& EffectCommands::Engine() const { return m_timeline.Engine(); }

bool EffectCommands::CanPlay() const { return m_frame.View().CanPlay(); }

void EffectCommands::StartPlayback() { m_timeline.StartPlayback(); }

void EffectCommands::StopPlaybackAndWait() { m_timeline.StopPlaybackAndWait(); }

void EffectCommands::JumpToFrame(int frame) { m_timeline.JumpToFramePaced(frame); }

void EffectCommands::GoToMainAvClip(int clip) { m_timeline.GoToMainAvClip(clip); }

template <class Dialog>
void EffectCommands::EditClip(const QString& name, ClipRef clip, const std::function<int(Dialog&)>& run) {
    m_timeline.Edit(name, [&] {
        if (!Engine().GetClip(clip)) return false;
        Dialog dialog(*this, clip, &m_frame);
        connect(&m_timeline, &CTimelineWnd::FilterDialogPosition, &dialog, &Dialog::NotifyPositionChanged);
        if (run(dialog) != QDialog::Accepted) return false;
        DropRendersOf(Engine(), clip);
        return true;
    });
}

void EffectCommands::EditClipEffect(const QString& name, ClipRef clip, FxBlock effect) {
    EditClip<CVideoFilterDlg>(name, clip,
                              [effect](CVideoFilterDlg& dialog) { return dialog.ExecSetupOnly(effect); });
}

void EffectCommands::EditKey(ClipRef ref) {
    const Clip* clip = Engine().GetClip(ref);
    const bool byLuminance = clip && clip->fx.hasLuminanceKey();
    EditClipEffect(tr("Key"), ref, byLuminance ? FxBlock::LuminanceKey : FxBlock::ChromaKey);
}

void EffectCommands::EditTransition(int transition) {
    CMltAvi& engine = Engine();
    m_timeline.Edit(tr("Transition"), [&] {
        if (!engine.List().HasTransition(transition)) return false;
        CTransitionDlg dialog(engine, transition, &m_frame);
        if (!RunTransitionSetup(dialog)) return false;

        const int growth = dialog.Duration() - engine.GetTransitionDuration(transition);
        if (growth != 0) timeline::MoveTransitionEdge(engine, transition, timeline::Edge::End, growth);
        if (const int frames = engine.GetTransitionDuration(transition); frames != dialog.Duration()) {
            m_frame.ShowStatus(
                tr("There is no room for that duration. The transition has %1 frames.").arg(frames));
        }
        return true;
    });
}

void EffectCommands::EditDefaultTransition() {
    m_timeline.StopPlaybackAndWait();
    EditDefaults defaults = EditDefaults::read(Engine().GetStandard());
    const std::shared_ptr<CEffectParam> effect = timeline::DefaultEffect(Engine(), defaults.transitionFrames);
    CTransitionDlg dialog(Engine(), *effect, defaults.transitionFrames, &m_frame);
    if (!RunTransitionSetup(dialog)) return;

    if (const auto error = SaveDefaultTransition(*effect)) return ShowLastErrorBox(error, ConfigFolder());
    defaults.transitionFrames = dialog.Duration();
    defaults.write();
}

}  // namespace vindral

#include "editor/timeline/commands/commands.h"
#include "editor/timeline/edits/room.h"
#include "editor/timeline/edits/transitions.h"
#include "editor/timeline/timeline_wnd.h"

namespace vindral::timeline {

void Commands::DefineTransitionCommands() {
    using enum TimelineCommand;
    const auto hasCut = [this] { return m_list.ClipCount(ROW_MAIN_AV) > 1; };
    const auto hasCutHere = [=, this] { return hasCut() && CurrentMainAvClip() != kNone; };

    DefineEdit(AddTransition, {tr("Add Transition"), "Ctrl+T", Glyph::Transition}, hasCutHere, [this] {
        return AddTransitionNear(m_engine, CurrentMainAvClip(), Frame(), m_document.Defaults());
    });
    DefineEdit(StartTransitionHere, {tr("Start Transition Here"), "["}, hasCutHere,
               [this] { return StartTransitionAt(m_engine, Frame(), m_document.Defaults()); });
    DefineEdit(EndTransitionHere, {tr("End Transition Here"), "]"}, hasCutHere,
               [this] { return EndTransitionAt(m_engine, Frame(), m_document.Defaults()); });
    DefineEdit(AddAllTransitions, {tr("Add Transitions to All Cuts")}, hasCut,
               [this] { return timeline::AddAllTransitions(m_engine, m_document.Defaults()); });

    Define(
        CopyTransition, {tr("Copy Transition")}, [this] { return CurrentTransition() != kNone; },
        [this] { timeline::CopyTransition(m_engine, CurrentTransition(), m_transitionClipboard); });
    DefineEdit(
        PasteTransition, {tr("Paste Transition")},
        [=, this] { return CurrentTransition() != kNone || hasCutHere(); },
        [this] {
            if (CurrentTransition() != kNone)
                return timeline::PasteTransition(m_engine, CurrentTransition(), m_transitionClipboard);
            return PasteTransitionNear(m_engine, CurrentMainAvClip(), Frame(), m_transitionClipboard,
                                       m_document.Defaults());
        });

    Define(
        RenderTransition, {tr("Render Transition")}, [this] { return CurrentTransition() != kNone; },
        [this] {
            m_document.Transport().StopPlaybackAndWait(true);
            if (CurrentTransition() != kNone) emit m_window.RenderTransitionRequested(CurrentTransition());
        });

    const auto defineFade = [this](TimelineCommand command, const QString& text, Edge edge) {
        DefineEdit(
            command, {text}, [this] { return CurrentMainAvClip() != kNone; },
            [this, edge] { return AddFade(m_engine, CurrentMainAvClip(), edge, m_document.Defaults()); });
    };
    defineFade(FadeIn, tr("Fade In"), Edge::Start);
    defineFade(FadeOut, tr("Fade Out"), Edge::End);
}

void Commands::DefineEffectDialogs() {
    using enum TimelineCommand;
    // Stopping moves the play head, so the condition is asked once more.
    const auto defineRequest = [this](TimelineCommand command, const Face& face, const Condition& enabled,
                                      auto request) {
        Define(command, face, enabled, [=, this] {
            m_document.Transport().StopPlaybackAndWait(true);
            if (enabled()) request();
        });
    };
    const auto hasTitle = [this] {
        return CurrentTitle() != kNone && !IsLocked(m_list, TitleItem(CurrentTitle()));
    };
    const auto hasVideo = [this] { return CurrentClip().isVideo(); };

    defineRequest(
        EditTransition, {tr("Edit Transition...")}, [this] { return CurrentTransition() != kNone; },
        [this] { emit m_window.EditTransitionRequested(CurrentTransition()); });
    defineRequest(
        AddTitle, {tr("Add Title..."), "T", Glyph::Title}, [this] { return m_list.GetTimelineLength() > 0; },
        [this] { RequestNewTitle(); });
    defineRequest(EditTitle, {tr("Edit Title...")}, hasTitle,
                  [this] { emit m_window.EditTitleRequested(CurrentTitle()); });
    defineRequest(EditTitleMotion, {tr("Title Motion...")}, hasTitle,
                  [this] { emit m_window.TitleMotionRequested(CurrentTitle()); });
    defineRequest(VideoFilters, {tr("Video Filter(&1)...")}, hasVideo,
                  [this] { emit m_window.VideoFiltersRequested(CurrentClip()); });
    defineRequest(
        AudioFilters, {tr("Audio Filter(&2)...")}, [this] { return CurrentClip().isSet(); },
        [this] { emit m_window.AudioFiltersRequested(CurrentClip()); });
    defineRequest(PictureInPicture, {tr("Picture in Picture...")}, hasVideo,
                  [this] { emit m_window.PictureInPictureRequested(CurrentClip()); });
    defineRequest(
        Key, {tr("Key...")}, [this] { return CurrentClip().isInsertAv(); },
        [this] { emit m_window.KeyRequested(CurrentClip()); });
}

/// On the first row, from the one pointed at, that is unlocked and free at the frame.
void Commands::RequestNewTitle() {
    const int firstRow = m_pointed && m_pointed->lane.track.isTitleRow() ? m_pointed->lane.track.row : 0;
    for (int row = firstRow; row < kTitleRows; ++row) {
        const FrameRange gap = GapAt(m_list, TitleTrack(row), Frame());
        if (gap.empty() || IsSwitchedOff(m_list, TitleTrack(row))) continue;
        const int length = std::min(m_document.Defaults().titleFrames, gap.end() - Frame());
        emit m_window.AddTitleRequested(row, {Frame(), length});
        return;
    }
    emit m_document.Message(tr("No title row is free at this frame."));
}

}  // namespace vindral::timeline

#include "editor/timeline/commands/commands.h"
#include "editor/timeline/dialogs/clip_dialogs.h"
#include "editor/timeline/dialogs/clip_properties.h"
#include "editor/timeline/edits/adding.h"
#include "editor/timeline/edits/clip_copies.h"
#include "editor/timeline/edits/linked_sound.h"
#include "editor/timeline/edits/trimming.h"
#include "editor/timeline/timeline_wnd.h"

namespace vindral::timeline {
namespace {

bool IsColourClip(const EditList& list, ClipRef clip) {
    return clip.isVideo() && list.At(clip).source->id.isColourClip();
}

}  // namespace

void Commands::DefineClipMenu() {
    using enum TimelineCommand;
    Define(AddFiles, {tr("Add Files..."), "Ctrl+I", Glyph::Add}, {}, [this] {
        const Placement place{m_pointed ? m_pointed->lane.track : Track{}, Frame()};
        const auto files = ClipDialogs::AskFiles(&m_window);
        if (!files.empty()) m_document.AddFiles(files, place);
    });
    Define(AddColourClip, {tr("Add Colour Clip...")}, {}, [this] { AddColour(); });
    Define(
        ChangeColour, {tr("Change Colour...")}, [this] { return IsColourClip(m_list, CurrentClip()); },
        [this] { ChangeColourOfClip(); });
    Define(
        Speed, {tr("Speed..."), "Ctrl+R"},
        [this] { return CurrentClip().isSet() && !m_list.At(CurrentClip()).source->id.isGenerated(); },
        [this] { AskForSpeed(); });
    Define(
        Duration, {tr("Duration..."), "Ctrl+D"},
        [this] {
            return CurrentItem().kind != ItemKind::Group && WhyFixed(m_list, CurrentItem()) == Refusal::None;
        },
        [this] { AskForDuration(); });
    Define(
        SaveClip, {tr("Save Clip As...")}, [this] { return CurrentClip().isVideo(); },
        [this] {
            m_document.Transport().StopPlaybackAndWait(true);
            emit m_window.SaveClipRequested(CurrentClip());
        });
    Define(
        ClipProperties, {tr("Properties..."), "Alt+Return"}, [this] { return CurrentClip().isSet(); },
        [this] {
            m_document.Transport().StopPlaybackAndWait(true);
            const ClipRef ref = CurrentClip();
            if (!ref.isSet()) return;
            ClipPropertySheet sheet(m_list.At(ref), Frame(), &m_window);
            sheet.exec();
        });
}

void Commands::DefineSoundCommands() {
    using enum TimelineCommand;
    const auto hasClip = [this] { return CurrentClip().isSet(); };
    const auto canSplit = [this] { return CanSplitSound(m_list, CurrentClip()); };

    DefineEdit(SplitSound, {tr("Split Sound to Ex Audio"), "Ctrl+L"}, canSplit,
               [this] { return timeline::SplitSound(m_engine, CurrentClip(), SoundSplit::Stereo); });
    DefineEdit(SplitChannels, {tr("Split Left and Right Channels")}, canSplit,
               [this] { return timeline::SplitSound(m_engine, CurrentClip(), SoundSplit::Channels); });
    DefineEdit(
        Unlink, {tr("Unlink")}, [this] { return IsLinked(m_list, CurrentClip()); },
        [this] { return timeline::Unlink(m_engine, CurrentClip()); });
    DefineEdit(
        Resync, {tr("Resync")}, [this] { return IsOutOfSync(m_document.Engine(), CurrentClip()); },
        [this] { return timeline::Resync(m_engine, CurrentClip()); });
    DefineEdit(MuteClip, {tr("Mute")}, hasClip, [this] {
        m_engine.SetAllLevels(CurrentClip(), 0);
        return CurrentClip();
    });
    DefineEdit(ResetLevels, {tr("Reset Levels")}, hasClip, [this] {
        m_engine.ResetLevels(CurrentClip());
        return CurrentClip();
    });
}

void Commands::AddColour() {
    const Placement place{m_pointed ? m_pointed->lane.track : Track{}, Frame()};
    const auto choice = ClipDialogs::AskColour(&m_window, {.length = m_document.Defaults().stillFrames});
    if (!choice) return;
    m_document.Apply(tr("Add Colour Clip"),
                     [&] { return AddColourClip(m_engine, choice->colour, place, *choice->length); });
}

void Commands::ChangeColourOfClip() {
    m_document.Transport().StopPlaybackAndWait(true);
    const ClipRef clip = CurrentClip();
    if (!IsColourClip(m_list, clip)) return;
    const auto present = ColorClipName::parse(m_list.At(clip).source->id.name);
    const auto choice = ClipDialogs::AskColour(&m_window, {present.value_or(ColorClipName{})});
    if (choice)
        m_document.Apply(tr("Change Colour"), [&] { return ChangeColour(m_engine, clip, choice->colour); });
}

void Commands::AskForSpeed() {
    m_document.Transport().StopPlaybackAndWait(true);
    const ClipRef clip = CurrentClip();
    if (!clip.isSet()) return;
    const auto choice = ClipDialogs::AskSpeed(&m_window, CopyOf(m_list.At(clip)));
    if (!choice) return;
    m_document.Apply(tr("Change Speed"),
                     [&] { return ChangeSpeed(m_engine, clip, choice->speed, choice->keepLength); });
}

void Commands::AskForDuration() {
    m_document.Transport().StopPlaybackAndWait(true);
    const Item item = CurrentItem();
    const int length = RangeOf(m_list, item).length;
    const EdgeLimits limits = LimitsOfEdge(m_engine, item, Edge::End);
    const auto wanted =
        ClipDialogs::AskDuration(&m_window, length, length + limits.least, length + limits.most);
    if (!wanted) return;
    m_document.Apply(tr("Change Duration"),
                     [&] { return MoveEdge(m_engine, item, Edge::End, *wanted - length); });
}

}  // namespace vindral::timeline

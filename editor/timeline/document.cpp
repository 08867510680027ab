#include "editor/timeline/document.h"

#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/render/project_aspect.h"
#include "editor/engine/render/render_messages.h"
#include "editor/timeline/edits/adding.h"
#include "platform/settings.h"
#include "platform/user_interface.h"
#include "widgets/qt_conversions.h"

namespace vindral::timeline {
namespace {

QString Explanation(Refusal refusal) {
    switch (refusal) {
    case Refusal::NoRoom: return Document::tr("There is no room for that.");
    case Refusal::InGroup: return Document::tr("That would change a group. Ungroup it first.");
    case Refusal::RowLocked: return Document::tr("The title row is locked.");
    case Refusal::NotInsideClip: return Document::tr("The play head is not inside the clip.");
    case Refusal::InsideTransition: return Document::tr("That cannot be done inside a transition.");
    case Refusal::NoFreeCut: return Document::tr("A transition needs a cut between two Main AV clips.");
    case Refusal::NoSpareFrames: return Document::tr("There are no spare frames for that.");
    case Refusal::EndHasTransition: return Document::tr("That end of the clip has a transition already.");
    case Refusal::NoSound: return Document::tr("The clip has no sound to split off.");
    case Refusal::CannotGroup: return Document::tr("A group cannot divide an item or overlap another group.");
    case Refusal::CannotSync: return Document::tr("The sound cannot be brought back into sync.");
    case Refusal::Invalid: return Document::tr("That would make sound clips overlap, or break up a group.");
    case Refusal::None:
    case Refusal::Silent: break;
    }
    return {};
}

void ReadModes(EditModes& modes) {
    const auto profile = ApplicationProfile().Read();
    modes.m_bRipple = profile->GetInt(kConfigSection, "RippleEdit", 1) != 0;
    modes.m_bDeleteLinkedAudio = modes.m_bRipple;
    modes.m_nRippleType = profile->GetInt(kConfigSection, "RippleType", 0) == 1 ? RippleType::EndingAfter
                                                                                : RippleType::StartingAfter;
    modes.m_nBeginTimecode =
        std::clamp(profile->GetInt(kConfigSection, "BgnTimecode", 0), 0, kMaxTimelineFrames);
}

/// Where the next of several files goes, after one has become `added`.
Placement After(const EditList& list, Placement place, ClipRef added) {
    if (place.track != ClipTrack(added.row)) return place;
    place.frame = added.isMainAv() ? list.GetMainAvClipStart(added.col + 1) : list.At(added).range().end();
    return place;
}

}  // namespace

Document::Document() {
    ReadModes(m_engine.Modes());
    m_history.Reset(m_engine.TakeSnapshot());
}

bool Document::Apply(const QString& name, const std::function<Outcome()>& edit) {
    m_transport.StopPlaybackAndWait(false);
    if (m_engine.AreSourcesClosed() && m_engine.ReopenSourceFiles()) Commit(tr("Changed Files"));
    const ProjectSnapshot before = m_engine.TakeSnapshot();
    return CommitOrRestore(name, before, edit());
}

bool Document::Commit(const QString& name) {
    m_transport.StopPlaybackAndWait(false);
    return CommitOrRestore(name, m_history.Present(), m_selection);
}

bool Document::CommitOrRestore(const QString& name, const ProjectSnapshot& before, Outcome outcome) {
    if (outcome && !m_engine.ValidateTimeline(true).valid) outcome = Refusal::Invalid;
    ProjectSnapshot after = m_engine.TakeSnapshot();
    if (outcome) {
        m_selection = outcome.selection;
        if (after != before) m_history.Push(name, std::move(after), Defaults().undoSteps);
    } else if (after != before) {
        m_engine.RestoreSnapshot(before);
    }
    AnnounceEdit();

    if (const QString why = Explanation(outcome.refusal); !why.isEmpty()) {
        Ui().Beep();
        emit Message(why);
    }
    return static_cast<bool>(outcome);
}

void Document::Discard() {
    m_transport.StopPlaybackAndWait(false);
    CommitOrRestore({}, m_history.Present(), Refusal::Silent);
}

int Document::AddFiles(std::span<const std::filesystem::path> files, const Placement& place) {
    int added = 0;
    std::optional<ClipRef> otherAspect;
    const bool committed = Apply(tr("Add Files"), [&] {
        const int stillFrames = Defaults().stillFrames;
        Placement next = place;
        Outcome last = Refusal::Silent;
        for (const std::filesystem::path& file : files) {
            const Outcome outcome = AddFile(m_engine, file, next, stillFrames);
            if (!outcome) continue;
            ++added;
            if (!otherAspect && StopsASaveByItsAspect(List(), outcome.selection.clip()))
                otherAspect = outcome.selection.clip();
            next = After(List(), next, outcome.selection.clip());
            last = outcome;
        }
        return last;
    });
    // The save would stop there, so the user hears of it now, in its words.
    if (committed && otherAspect) {
        const Clip& clip = List().At(*otherAspect);
        ShowAspectChanged(clip.start, clip.source->id.name);
    }
    return committed ? added : 0;
}

void Document::Undo() {
    if (!m_history.CanUndo()) return;
    m_history.Undo();
    RestorePresent();
}

void Document::Redo() {
    if (!m_history.CanRedo()) return;
    m_history.Redo();
    RestorePresent();
}

void Document::RestorePresent() {
    m_selection = {};
    m_transport.StopPlaybackAndWait(false);
    m_engine.RestoreSnapshot(m_history.Present());
    AnnounceEdit();
}

void Document::MarkSaved() {
    m_history.MarkSaved();
    AnnounceModified();
}

void Document::Reset() {
    m_history.Reset(m_engine.TakeSnapshot());
    m_selection = {};
    SetMarks({});
    AnnounceEdit();
}

void Document::AnnounceEdit() {
    if (!Exists(List(), m_selection)) m_selection = {};
    m_transport.ShowCurrentFrame();
    emit Edited();
    emit Changed();
    AnnounceModified();
}

void Document::AnnounceModified() {
    const bool modified = m_history.IsModified();
    if (std::exchange(m_announcedModified, modified) != modified) emit ModifiedChanged(modified);
}

void Document::Select(Item item) {
    if (!Exists(List(), item)) item = {};
    if (std::exchange(m_selection, item) != item) emit Changed();
}

ClipRef Document::ClipFor(int frame) const {
    if (List().FindClip(m_selection.clip())) return m_selection.clip();
    const auto hit = List().MapPictureFrame(frame);
    return hit ? hit->ref : ClipRef{};
}

void Document::SetMarks(const Marks& marks) {
    if (std::exchange(m_marks, marks) == marks) return;
    emit MarksChanged();
    emit Changed();
}

std::optional<FrameRange> Document::MarkedRange() const {
    if (!m_marks.in && !m_marks.out) return std::nullopt;
    const int length = List().GetTimelineLength();
    const auto range =
        FrameRange::between(m_marks.in.value_or(0), std::min(m_marks.out.value_or(length) + 1, length));
    return range.empty() ? std::nullopt : std::optional(range);
}

void Document::Lock(bool lock) {
    m_locks += lock ? 1 : -1;
    emit Changed();
}

void Document::LockEdits(bool lock) {
    m_editsLocked = lock;
    emit Changed();
}

QString Document::PositionText(int frame) const {
    return LengthText(frame + m_engine.Model().modes.m_nBeginTimecode);
}

QString Document::LengthText(int frames) { return ToQString(TimecodeText(frames, DeviceTimecodeFormat())); }

}  // namespace vindral::timeline

#include "editor/engine/edit/edit_points.h"
#include "editor/engine/edit/model_queries.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {
namespace {

std::uint32_t RecordingTimeFor(int mode, std::uint32_t binaryGroup) {
    constexpr int kAsRecorded = 0;
    constexpr int kWholeIfValid = 2;
    if (mode == kAsRecorded) return binaryGroup;
    if (binaryGroup == kNoPackData) return 0;
    return mode == kWholeIfValid ? binaryGroup : binaryGroup >> 16;
}

}  // namespace

std::optional<ClipHit> CMltAvi::MapMainAvFrame(int frame, bool shownClip) const {
    return List().MapMainAvFrame(frame, shownClip);
}

std::optional<ClipHit> CMltAvi::MapInsertAvFrame(int frame) const { return List().MapInsertAvFrame(frame); }

std::optional<ClipHit> CMltAvi::MapExAudioFrame(int track, int frame) const {
    return List().MapExAudioFrame(track, frame);
}

bool CMltAvi::NeedsCompositingAt(int frame, const CompositingTest& test) const {
    return edit::NeedsCompositingAt(*m_model, frame, test);
}

bool CMltAvi::HasRenderableEffects() const {
    const bool hasEffects = !List().Transitions().empty() || !List().Titles().empty();
    return hasEffects && List().ClipCount(ROW_MAIN_AV) > 0 && !IsSyncRecord();
}

bool CMltAvi::CurrentClipHasFreeEnd() const {
    return CurrentClipEndIsFree(true) || CurrentClipEndIsFree(false);
}

bool CMltAvi::CurrentClipEndIsFree(bool atStart) const {
    return !IsSyncRecord() && edit::ClipEndIsFree(List(), m_nPosition, atStart);
}

int CMltAvi::GetClipEffectMarks(ClipRef clip) const { return edit::GetClipEffectMarks(List(), clip); }

std::optional<ClipDisplayInfo> CMltAvi::GetClipDisplayInfo(ClipRef clip, int mode) const {
    const Clip* found = List().FindClip(clip);
    if (!found) return std::nullopt;
    const ClipTimecode& timecode = found->source->reader->GetClipTimecode();
    ClipDisplayInfo info = edit::GetClipDisplayInfo(*m_model, *found, timecode.startFrame);
    if (found->source->id.isGenerated()) return info;

    info.dropFrame = timecode.dropFrame;
    info.recordingTime = RecordingTimeFor(mode, timecode.binaryGroup);
    return info;
}

int CMltAvi::FindPrevEditPoint(int frame, const EditPointExclusion& exclusion) const {
    return edit::FindPrevEditPoint(List(), frame, exclusion);
}

int CMltAvi::FindNextEditPoint(int frame, const EditPointExclusion& exclusion) const {
    return edit::FindNextEditPoint(List(), frame, exclusion);
}

}  // namespace vindral

#include "editor/engine/edit/model_queries.h"
#include "editor/engine/edit/placed_clip_edits.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/playback/transport.h"

namespace vindral {
namespace {

int StartOf(const Clip* clip) { return clip ? clip->start : kNone; }
int LastFrameOf(const Clip* clip) { return clip ? clip->range().last() : kNone; }
FrameRange RangeOf(const Clip* clip) { return clip ? clip->range() : FrameRange{}; }

}  // namespace

int CMltAvi::PlaceClip(int row, const SourceId& source, int in, int out, int start) {
    const EditBracket bracket(*this);
    return bracket ? edit::PlaceClip(*m_model, row, {source, in, out}, start) : kNone;
}

int CMltAvi::PlaceGeneratedClip(const SourceId& generated, int length, int start) {
    const EditBracket bracket(*this);
    return bracket ? edit::PlaceClip(*m_model, ROW_INSERT_AV,
                                     edit::GeneratedMaterial(*m_model, generated, length), start)
                   : kNone;
}

bool CMltAvi::AppendInsertAvClip(const std::filesystem::path& file, int in, int out, int start) {
    return InsertInsertAvClip(kTrackEnd, file, in, out, start);
}

bool CMltAvi::AppendInsertAvGeneratedClip(const SourceId& generated, int length, int start) {
    return InsertInsertAvGeneratedClip(kTrackEnd, generated, length, start);
}

bool CMltAvi::InsertInsertAvClip(int before, const std::filesystem::path& file, int in, int out, int start) {
    const EditBracket bracket(*this);
    return bracket &&
           edit::InsertPlacedClip(*m_model, InsertAvClip(before), {SourceId::avi(file), in, out}, start);
}

bool CMltAvi::InsertInsertAvGeneratedClip(int before, const SourceId& generated, int length, int start) {
    const EditBracket bracket(*this);
    return bracket && edit::InsertPlacedClip(*m_model, InsertAvClip(before),
                                             edit::GeneratedMaterial(*m_model, generated, length), start);
}

bool CMltAvi::DeleteInsertAvClip(int clip) {
    const EditBracket bracket(*this);
    return bracket && edit::DeletePlacedClip(*m_model, InsertAvClip(clip));
}

int CMltAvi::MoveInsertAvClip(int clip, int before, bool discardRenders) {
    const EditBracket bracket(*this);
    return bracket ? edit::MovePlacedClip(*m_model, InsertAvClip(clip), before, discardRenders) : kNone;
}

bool CMltAvi::SetInsertAvClipStart(int clip, int start) {
    const EditBracket bracket(*this);
    return bracket && edit::SetClipStart(*m_model, InsertAvClip(clip), start);
}

bool CMltAvi::TrimInsertAvClip(int clip, int in, int out, int start, bool discardRenders) {
    const EditBracket bracket(*this);
    if (start == kNone) start = GetInsertAvClipStart(clip);
    return bracket && edit::TrimPlacedClip(*m_model, InsertAvClip(clip), in, out, start, discardRenders);
}

void CMltAvi::DiscardInsertAvClipRenders(int clip) {
    if (const EditBracket bracket{*this}) edit::DiscardClipRenders(*m_model, InsertAvClip(clip));
}

std::optional<ClipInfo> CMltAvi::GetInsertAvClipAt(int frame) const {
    return edit::GetClipInfo(List(), List().MapInsertAvFrame(frame));
}

std::optional<ClipInfo> CMltAvi::GetInsertAvClipInfo(int clip) const {
    return edit::GetClipInfo(List(), InsertAvClip(clip));
}

int CMltAvi::GetInsertAvClipStart(int clip) const { return StartOf(List().FindClip(InsertAvClip(clip))); }

int CMltAvi::GetInsertAvClipEnd(int clip) const { return LastFrameOf(List().FindClip(InsertAvClip(clip))); }

FrameRange CMltAvi::GetInsertAvClipStartAndLength(int clip) const {
    return RangeOf(List().FindClip(InsertAvClip(clip)));
}

CAVIThread* CMltAvi::GetInsertAvClipSource(int clip) const { return GetClipSource(InsertAvClip(clip)); }

int CMltAvi::GetInsertAvClipAudioRate(int clip) const { return GetClipAudioRate(InsertAvClip(clip)); }

bool CMltAvi::AppendExAudioClip(int track, const std::filesystem::path& file, int in, int out, int start) {
    return InsertExAudioClip(track, kTrackEnd, file, in, out, start);
}

bool CMltAvi::InsertExAudioClip(int track, int before, const std::filesystem::path& file, int in, int out,
                                int start) {
    const EditBracket bracket(*this);
    return bracket && edit::InsertPlacedClip(*m_model, ExAudioClip(track, before),
                                             {SourceId::wav(file), in, out}, start);
}

bool CMltAvi::DeleteExAudioClip(int track, int clip) {
    const EditBracket bracket(*this);
    return bracket && edit::DeletePlacedClip(*m_model, ExAudioClip(track, clip));
}

int CMltAvi::MoveExAudioClip(int track, int clip, int before) {
    const EditBracket bracket(*this);
    return bracket ? edit::MovePlacedClip(*m_model, ExAudioClip(track, clip), before) : kNone;
}

bool CMltAvi::SetExAudioClipStart(int track, int clip, int start) {
    const EditBracket bracket(*this);
    return bracket && edit::SetClipStart(*m_model, ExAudioClip(track, clip), start);
}

bool CMltAvi::TrimExAudioClip(int track, int clip, int in, int out, int start) {
    const EditBracket bracket(*this);
    return bracket && edit::TrimPlacedClip(*m_model, ExAudioClip(track, clip), in, out, start);
}

int CMltAvi::ResortClip(ClipRef clip) {
    const EditBracket bracket(*this);
    return bracket ? edit::ResortClip(*m_model, clip) : kNone;
}

int CMltAvi::ResortExAudioClip(int track, int clip) { return ResortClip(ExAudioClip(track, clip)); }

void CMltAvi::FitExAudioClipBetweenNeighbours(int track, int clip) {
    if (const EditBracket bracket{*this}) edit::FitBetweenNeighbours(*m_model, ExAudioClip(track, clip));
}

std::optional<ClipInfo> CMltAvi::GetExAudioClipAt(int track, int frame) const {
    return edit::GetClipInfo(List(), List().MapExAudioFrame(track, frame));
}

std::optional<ClipInfo> CMltAvi::GetExAudioClipInfo(int track, int clip) const {
    return edit::GetClipInfo(List(), ExAudioClip(track, clip));
}

int CMltAvi::GetExAudioClipStart(int track, int clip) const {
    return StartOf(List().FindClip(ExAudioClip(track, clip)));
}

int CMltAvi::GetExAudioClipEnd(int track, int clip) const {
    return LastFrameOf(List().FindClip(ExAudioClip(track, clip)));
}

FrameRange CMltAvi::GetExAudioClipStartAndLength(int track, int clip) const {
    return RangeOf(List().FindClip(ExAudioClip(track, clip)));
}

CAVIThread* CMltAvi::GetExAudioClipSource(int track, int clip) const {
    return GetClipSource(ExAudioClip(track, clip));
}

int CMltAvi::GetExAudioClipAudioRate(int track, int clip) const {
    return GetClipAudioRate(ExAudioClip(track, clip));
}

bool CMltAvi::HasExAudioOutput() const {
    const PlaybackBuffers* buffers = m_transport->buffers.get();
    return buffers && buffers->mixer.HasExAudioOutput();
}

}  // namespace vindral

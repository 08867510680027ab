#include <cstdlib>

#include "editor/effects/effect_engine_driver.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/filter_host_clip.h"
#include "editor/engine/compose/frame_reader.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/playback/shuttle_speed.h"

namespace vindral {
namespace {

int LevelOf(const std::optional<ClipHit>& hit) { return hit ? hit->clip->levelAt(hit->position) : 0; }

bool Read(const std::optional<ClipHit>& hit, ByteSpan dv) { return hit && ReadClipDvFrame(*hit, dv); }

}  // namespace

std::shared_ptr<Composition> CMltAvi::MakeComposition() {
    return std::make_shared<Composition>(*m_model, *m_effectDriver);
}

void CMltAvi::LoadPlugins() {
    m_effectDriver->LoadPlugins();
    m_videoFilterDriver->LoadPlugins(&HostCallbacksForFilters());
    m_audioFilterDriver->LoadPlugins(&HostCallbacksForFilters());
}

void CMltAvi::BuildOsdTexts() {
    m_composition->osd.BuildOsdTexts(GetStandard(), Settings().timecodePosition);
}

void CMltAvi::SetEditedTitle(int title) { m_composition->preview.SetEditedTitle(title); }

void CMltAvi::SetTitleDrawing(bool on) { m_composition->drawsTitles = on; }

void CMltAvi::BeginClipFilters(bool lock) { m_composition->filters.BeginClipFilters(lock); }

void CMltAvi::EndClipFilters(bool force) { m_composition->filters.EndClipFilters(force); }

int CMltAvi::GetMainAvLevelAt(int frame) const { return LevelOf(List().MapFrame(ROW_MAIN_AV, frame)); }

int CMltAvi::GetInsertAvLevelAt(int frame) const { return LevelOf(List().MapInsertAvFrame(frame)); }

// At normal speed the output moves on through the A side, which the transition's picture starts from.
bool CMltAvi::ReadMainAvDvFrame(int frame, ByteSpan dv) const {
    return vindral::ReadMainAvDvFrame(*m_composition, frame, dv, IsPlayingAtNormalSpeed());
}

bool CMltAvi::ReadInsertAvDvFrame(int frame, ByteSpan dv) const {
    return vindral::ReadInsertAvDvFrame(*m_composition, frame, dv);
}

bool CMltAvi::ReadDvFrameAt(int frame, ByteSpan dv) const { return Read(List().MapPictureFrame(frame), dv); }

bool CMltAvi::GetOutputDvFrameAt(int frame, ByteSpan dv) const {
    if (!ReadInsertAvDvFrame(frame, dv) && !ReadMainAvDvFrame(frame, dv)) return false;
    if (IsPlayingAtNormalSpeed()) return true;
    if (IsMuted()) PatchAudioAux(dv, 0);
    StampVauxControl(dv);
    return true;
}

bool CMltAvi::IsPlayingAtNormalSpeed() const {
    return GetMode() == TransportMode::Playing ||
           (GetMode() == TransportMode::Shuttling && std::abs(GetShuttleSpeed()) == kShuttleIndexX1);
}

bool CMltAvi::ReadTransitionSideFrame(int transition, TransitionSide side, int index, ByteSpan dv) const {
    return Read(List().MapTransitionFrame(transition, side, index), dv);
}

}  // namespace vindral

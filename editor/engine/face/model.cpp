#include "editor/effects/effect_engine_driver.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/links.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/playback/transport.h"
#include "graphics/scope_feed.h"

namespace vindral {

CMltAvi::CMltAvi()
    : m_effectDriver(std::make_unique<CEffectEngineDriver>()),
      m_videoFilterDriver(std::make_unique<CVideoFilterEngineDriver>()),
      m_audioFilterDriver(std::make_unique<CAudioFilterEngineDriver>()),
      m_model(std::make_unique<EditModel>(EngineSettings::read(GetStandard()),
                                          [this](const SourceId& id) { return OpenSourceOfClip(id); })) {}

CMltAvi::~CMltAvi() {
    StopExportFeed();
    EndJob();
}

const EditList& CMltAvi::List() const { return m_model->list; }

const EngineSettings& CMltAvi::Settings() const { return m_model->settings; }

EditModes& CMltAvi::Modes() { return m_model->modes; }

TrackSwitches& CMltAvi::Switches() { return m_model->list.Switches(); }

DraggedClips& CMltAvi::Dragged() { return m_model->list.Dragged(); }

Clip* CMltAvi::GetClip(ClipRef clip) { return m_model->list.FindClip(clip); }

bool CMltAvi::ClearTimeline() {
    const EditBracket bracket(*this);
    if (!bracket) return false;
    m_model->list = {};
    edit::ResetLinkedClipCache(*m_model);
    if (m_model->renders) m_model->renders->ClearRenderSegments();
    m_bSourcesClosed = m_bSourcesClosed && !m_model->sources.OpenSources().empty();
    SetPaused(false);
    SetMode(TransportMode::Stopped);
    if (ScopeFeed* scope = m_transport->m_hScope) scope->NoSignal();
    return true;
}

int CMltAvi::UpdateTimelineLength() {
    m_model->list.UpdateTimelineLength();
    const int last = std::max(GetTimelineLength() - 1, 0);
    if (m_nPosition > last) m_nPosition = last;
    return last;
}

int CMltAvi::GetTimelineLength() const { return List().GetTimelineLength(); }

int CMltAvi::GetMainAvLength() const { return List().GetMainAvLength(); }

// The length covers every track, so no clip ends behind it.
int CMltAvi::GetInsertAudioTracksEnd() const { return GetTimelineLength(); }

}  // namespace vindral

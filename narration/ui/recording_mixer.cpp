#include "narration/ui/recording_mixer.h"

#include <algorithm>

namespace vindral {

RecordingMixer::RecordingMixer(SourceSwitch switchSource) : m_switchSource(std::move(switchSource)) {
    connect(this, &RecordingMixer::ServerChanged, this, &RecordingMixer::Refresh, Qt::QueuedConnection);
    m_mixer = SoundMixer::Connect([this] {
        if (!m_refreshQueued.exchange(true)) emit ServerChanged();
    });
    Refresh();
    if (m_state.sources.empty()) return;
    m_chosenSource = FindSource(m_state.defaultSource) ? m_state.defaultSource : m_state.sources.front().name;
}

const MixerLine* RecordingMixer::FindSource(const std::string& name) const {
    const auto found = std::ranges::find(m_state.sources, name, &MixerLine::name);
    return found == m_state.sources.end() ? nullptr : &*found;
}

const MixerLine* RecordingMixer::Line(MixerLine::Kind kind) const {
    if (kind == MixerLine::Kind::Speakers) return m_state.speakers ? &*m_state.speakers : nullptr;
    // Of several of a kind, the controls belong to the one being recorded.
    if (const MixerLine* chosen = FindSource(m_chosenSource); chosen && chosen->kind == kind) return chosen;
    const auto found = std::ranges::find(m_state.sources, kind, &MixerLine::kind);
    if (found != m_state.sources.end()) return &*found;
    return kind == MixerLine::Kind::Microphone ? FindSource(m_state.defaultSource) : nullptr;
}

bool RecordingMixer::ChooseSource(const std::string& source) {
    const bool switched = source == m_chosenSource || m_switchSource(source);
    if (switched) m_chosenSource = source;
    emit Changed();
    return switched;
}

bool RecordingMixer::SetVolumes(MixerLine::Kind kind, const std::vector<std::uint32_t>& volumes) {
    const MixerLine* line = Line(kind);
    const bool written = line && m_mixer->SetSourceVolumes(line->name, volumes);
    Refresh();
    return written;
}

bool RecordingMixer::SetSpeakersMuted(bool muted) {
    const bool written = m_mixer && m_mixer->SetSpeakersMuted(muted);
    Refresh();
    return written;
}

void RecordingMixer::Refresh() {
    m_refreshQueued = false;
    if (m_mixer) m_state = m_mixer->Read();
    emit Changed();
}

}  // namespace vindral

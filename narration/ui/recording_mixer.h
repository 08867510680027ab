#pragma once

#include <QObject>
#include <atomic>

#include "platform/sound/sound_mixer.h"

namespace vindral {

/// The mixer as the dialog's controls share it: the server's lines, and the source being recorded.
class RecordingMixer : public QObject {
    Q_OBJECT

public:
    /// Makes the recording follow a newly chosen source; false when it can't.
    using SourceSwitch = std::function<bool(const std::string& source)>;

    /// Starts on the system's default source. Without a server there are no lines.
    explicit RecordingMixer(SourceSwitch switchSource);

    const MixerState& State() const { return m_state; }
    /// Null when there is none. For a missing microphone it is the default source.
    const MixerLine* Line(MixerLine::Kind kind) const;

    const std::string& ChosenSource() const { return m_chosenSource; }

    /// All three emit `Changed`, also when the server refuses, so that every control shows the truth.
    bool ChooseSource(const std::string& source);
    bool SetVolumes(MixerLine::Kind kind, const std::vector<std::uint32_t>& volumes);
    bool SetSpeakersMuted(bool muted);

signals:
    void Changed();
    /// Emitted on the server's thread.
    void ServerChanged();

private:
    const MixerLine* FindSource(const std::string& name) const;
    void Refresh();

    SourceSwitch m_switchSource;
    MixerState m_state;
    std::string m_chosenSource;
    std::atomic<bool> m_refreshQueued = false;
    std::unique_ptr<SoundMixer> m_mixer;
};

}  // namespace vindral

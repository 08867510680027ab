#include "editor/engine/render/trim_source.h"

#include "editor/engine/media/file_names.h"

namespace vindral {

bool TrimSource::Open(const std::filesystem::path& name, int startFrame) {
    if (!m_reader.IsOpen() || name != m_reader.GetFileName()) {
        const bool opened = HasEnding(name, "wav") ? m_reader.OpenWav(name) : m_reader.Open(name, false);
        if (!opened) return false;
    }
    const int frames = m_reader.GetFrameCount();
    m_stretch = {.in = startFrame >= 0 && startFrame < frames ? startFrame : 0, .length = frames};
    m_sound = {};
    if (frames == 0) m_reader.Open({});
    return frames > 0;
}

void TrimSource::SetSpeed(int speed, int baseLength, int length) {
    m_stretch = {m_stretch.in, length, speed, baseLength};
}

void TrimSource::ReadClipAudio(int position, int rate, SampleSpan out) {
    m_sound.ReadClipAudio(m_reader, m_stretch, position, rate, out);
}

}  // namespace vindral

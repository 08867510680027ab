#pragma once

#include <filesystem>

#include "editor/engine/compose/clip_sound.h"
#include "editor/engine/media/avi_thread.h"

namespace vindral {

/// The edit engine's reader for a file that is on no track. A save takes the sound of a speed
/// change from it.
class TrimSource {
public:
    /// Opens an AVI or WAV file, unless it is open already, and starts its range at `startFrame`, or
    /// at 0 when the file is shorter. An empty name closes it. True when it has a frame to read.
    bool Open(const std::filesystem::path& name, int startFrame);
    /// Spreads `baseLength` frames, from the range's first on, over `length`.
    void SetSpeed(int speed, int baseLength, int length);

    const CAVIThread& Reader() const { return m_reader; }
    int FirstFrame() const { return m_stretch.in; }

    /// Fills `out` with the sound at a position, which counts on from the range's first frame.
    void ReadClipAudio(int position, int rate, SampleSpan out);

private:
    CAVIThread m_reader;
    SoundStretch m_stretch;
    ClipSound m_sound;
};

}  // namespace vindral

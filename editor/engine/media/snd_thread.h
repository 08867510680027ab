#pragma once

#include "editor/engine/media/avi_thread.h"

namespace vindral {

/// The engine of a sound clip: a WAV file, or the sound of a DV AVI file.
class CSNDThread : public CAVIThread {
public:
    /// Opens either, or says why not; an AVI file without usable sound is refused silently.
    /// An empty name only closes, and gives true.
    bool OpenSound(const std::filesystem::path& name);
    bool IsSoundOpen() const { return IsOpen(); }
    bool IsAviSource() const { return GetSourceInfo().kind == MediaKind::Avi; }

    /// Puts the frame's sound into `out`, a DV frame whose picture stays as the caller made it.
    bool ReadFrame(int frame, ByteSpan out) override;
    /// The same, giving the bytes of that sound. Past the sound's end, 0 and an untouched frame.
    int FillFrameAudio(int frame, ByteSpan out);
};

}  // namespace vindral

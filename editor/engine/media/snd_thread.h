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

    /// Makes `out` a DV frame of the background picture and the frame's sound.
    bool ReadFrame(int frame, ByteSpan out) override { return BuildOutputFrame(frame, out); }
    bool BuildOutputFrame(int frame, ByteSpan out);
    /// The picture that goes with the sound. Here it stays as the caller made it.
    virtual void PutBackgroundFrame(ByteSpan) {}
    /// Puts in the sound alone, and gives its bytes; past the sound's end, 0 and an untouched frame.
    /// At 32 kHz the frame keeps its channels 3 and 4.
    int FillFrameAudio(int frame, ByteSpan out);

    /// A word that is kept for the caller.
    void SetSecondChannelPair(int mode) { m_secondChannelPair = mode; }
    int GetSecondChannelPair() const { return m_secondChannelPair; }

private:
    std::atomic<int> m_secondChannelPair = 0;
};

}  // namespace vindral

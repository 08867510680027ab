#pragma once

#include <algorithm>

#include "editor/engine/media/no_buffering_file.h"
#include "editor/engine/media/sample_clock.h"
#include "editor/engine/media/samples.h"

namespace vindral {

/// The frame count of a generated clip, which has no end, and the in point of clips made from one.
inline constexpr int kGeneratedFrameCount = 0x3FFFFFFF;
inline constexpr int GENERATED_IN_POINT = 0x1FFFFFFF;

enum class MediaKind {
    None,
    Avi,
    Wav,
    Still,     ///< One DV frame, from memory or a file, for ever.
    ToneClip,  ///< The same with a test tone.
};

/// What is known about a source once it is open.
struct SourceInfo {
    MediaKind kind = MediaKind::None;
    int frameCount = 0;
    int audioRate = 0;
    /// It has sound that can go into DV frames.
    bool hasAudio = false;
    /// That sound is a stream of its own, of so many samples, and not taken from the DV frames.
    bool hasAudioStream = false;
    std::int64_t audioSamples = 0;
    bool isWide = false;
    bool isCaptureFile = false;
    bool isOpenDml = false;
    bool isReference = false;
};

/// An open source of frames and sound. This base is the closed one, which has neither.
///
/// Any number of threads may read frames at once; sound is for one at a time.
class MediaSource {
public:
    virtual ~MediaSource() = default;

    const SourceInfo& Info() const { return m_info; }

    /// Fills `out` with the bytes of a frame from `offset` on.
    virtual bool ReadFrame(int /*frame*/, std::size_t /*offset*/, ByteSpan /*out*/) const { return false; }
    /// Makes `out` the samples that go with a frame, and returns their rate; 0 when it has no sound.
    virtual int ReadSound(int /*frame*/, const SampleClock&, Samples& /*out*/) { return 0; }

    /// Lets go of the files, so that other programs may change them, and takes them again.
    virtual void ReleaseFiles() {}
    virtual std::error_code ReopenFiles() { return {}; }
    virtual bool IsOpen() const { return m_info.kind != MediaKind::None; }

protected:
    /// `ReadFrame` for a frame that is in memory.
    static bool CopyFramePart(ConstByteSpan frame, std::size_t offset, ByteSpan out) {
        if (offset + out.size() > frame.size()) return false;
        std::copy_n(frame.begin() + offset, out.size(), out.begin());
        return true;
    }

    SourceInfo m_info;
};

}  // namespace vindral

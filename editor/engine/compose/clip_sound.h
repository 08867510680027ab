#pragma once

#include <optional>

#include "editor/engine/media/sound_cursor.h"

namespace vindral {

class CAVIThread;
struct Clip;

/// How a stretch of a source is spread over the timeline. The fields are those of a `Clip`.
struct SoundStretch {
    int in = 0;
    int length = 1;
    int speed = 100;
    int baseLength = 0;

    static SoundStretch of(const Clip& clip);
    bool operator==(const SoundStretch&) const = default;
};

/// Reads the sound of one track's clips. A changed speed changes the pitch with it, as on a tape.
class ClipSound {
public:
    /// Fills `out` with the sound at a position of the stretch. Below 5 % of normal speed that is
    /// silence. The position after the last one goes on with the very next sample, and at normal
    /// speed so does the next frame of the source, whichever clip it is in.
    void ReadClipAudio(CAVIThread& source, const SoundStretch& stretch, int position, int rate,
                       SampleSpan out);

private:
    /// What a read at a changed speed must ask for, to go on from the one before.
    struct Sequel {
        SoundStretch stretch;
        int position = 0;
        int cursorFrame = 0;
    };

    void RefillSpeedAudioBuffer(CAVIThread& source, const SoundStretch& stretch, int position, int rate,
                                SampleSpan out);

    const CAVIThread* m_source = nullptr;
    SoundCursor m_cursor;
    std::optional<Sequel> m_sequel;
};

}  // namespace vindral

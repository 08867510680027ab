#include "editor/engine/compose/clip_sound.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "editor/engine/edit/clip.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/scale_frame_index.h"

namespace vindral {
namespace {

constexpr int kSlowestAudibleSpeed = 5;

/// The rate that the sound is converted to, for it to last the stretch when played at `rate`. This
/// goes by the lengths, as the picture does: the rounded percentage would drift from it.
int StretchedRate(const SoundStretch& stretch, int rate) {
    const std::int64_t base = stretch.baseLength > 0 ? stretch.baseLength : stretch.length;
    const std::int64_t stretched = (std::int64_t{rate} * stretch.length + base / 2) / base;
    const std::int64_t highest = std::int64_t{rate} * kNormalSpeed / (kSlowestAudibleSpeed - 1);
    return static_cast<int>(std::clamp<std::int64_t>(stretched, rate / kNormalSpeed, highest));
}

}  // namespace

SoundStretch SoundStretch::of(const Clip& clip) {
    return {clip.in, clip.length, clip.attr.speed, clip.attr.baseLength};
}

void ClipSound::ReadClipAudio(CAVIThread& source, const SoundStretch& stretch, int position, int rate,
                              SampleSpan out) {
    if (m_source != &source) {
        *this = {};
        m_source = &source;
    }
    if (std::abs(stretch.speed) < kSlowestAudibleSpeed) {
        std::ranges::fill(out, 0);
    } else if (source.IsGenerated()) {
        // A test tone fades at the ends of the clip, wherever trims have left its in point.
        const int toneRate = stretch.speed == kNormalSpeed ? rate : StretchedRate(stretch, rate);
        source.ReadSound(m_cursor, {position - stretch.in, toneRate, false, stretch.length}, out);
    } else if (stretch.speed == kNormalSpeed) {
        if (std::exchange(m_sequel, std::nullopt)) m_cursor.Reset();
        source.ReadSound(m_cursor, {position, rate}, out);
    } else {
        RefillSpeedAudioBuffer(source, stretch, position, rate, out);
    }
}

// The cursor goes on while it is asked for one frame after the other, however much of the source
// each of them takes. So only the first frame that it is given is a real one.
void ClipSound::RefillSpeedAudioBuffer(CAVIThread& source, const SoundStretch& stretch, int position,
                                       int rate, SampleSpan out) {
    const bool reversed = stretch.speed < 0;
    if (!m_sequel || m_sequel->stretch != stretch || m_sequel->position != position) {
        const int sourceLength = reversed ? -stretch.baseLength : stretch.baseLength;
        const int shown = stretch.in + ScaleFrameIndex(stretch.length, sourceLength, position - stretch.in);
        m_sequel = Sequel{stretch, position, reversed ? shown + 1 : shown};
        m_cursor.Reset();
    }
    source.ReadSound(m_cursor, {m_sequel->cursorFrame, StretchedRate(stretch, rate), reversed}, out);
    ++m_sequel->position;
    m_sequel->cursorFrame += reversed ? -1 : 1;
}

}  // namespace vindral

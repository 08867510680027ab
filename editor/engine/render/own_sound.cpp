#include "editor/engine/render/own_sound.h"

#include <algorithm>

#include "dv/aaux.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/shared_state.h"

namespace vindral {

bool OwnSoundCheck::Holds(CAVIThread& source, int sourceFrame, ConstByteSpan dv, int rate) {
    // Stills and tone clips make their sound up, whatever their frame holds.
    const SourceInfo& info = source.GetSourceInfo();
    if (info.kind != MediaKind::Avi || !info.hasAudio) return false;

    const std::optional<DvAudioSource> pack = FindAudioSource(dv, source.GetStandard());
    if (!pack || pack->format.rate != rate) return false;
    if (pack->format.usesTwelveBits() != ProjectAudioRate::current().isTwelveBitAt(rate)) return false;

    SampleHold hold;
    const ExtractedAudio stored = ExtractDvAudio(dv, m_stored, hold);
    if (stored.samples == 0 || stored.rate != rate) return false;
    // Without a stream of its own, the source's sound is what its frames hold.
    if (!info.hasAudioStream) return true;

    return StreamHolds(source, sourceFrame, rate, std::span(m_stored).first(2 * std::size_t(stored.samples)));
}

// Where a recording's sample counts vary, the place of a frame's sound in the stream is known only
// on average. So it is looked for where the frame's own count puts it, and else from the frame
// before to the frame after.
bool OwnSoundCheck::StreamHolds(CAVIThread& source, int sourceFrame, int rate, ConstSampleSpan stored) {
    if (StreamHoldsAt(source, sourceFrame, sourceFrame, rate, stored)) return true;
    return sourceFrame > 0 && StreamHoldsAt(source, sourceFrame - 1, sourceFrame + 1, rate, stored);
}

bool OwnSoundCheck::StreamHoldsAt(CAVIThread& source, int first, int last, int rate, ConstSampleSpan stored) {
    std::size_t values = 0;
    for (int frame = first; frame <= last; ++frame) values += 2 * source.GetSamplesPerFrame(frame, rate);
    const SampleSpan heard =
        std::span(m_heard).first(std::min(std::max(values, stored.size()), m_heard.size()));
    m_cursor.Reset();
    source.ReadSound(m_cursor, {.frame = first, .rate = rate}, heard);

    for (std::size_t start = 0; start + stored.size() <= heard.size(); start += 2) {
        if (std::ranges::equal(heard.subspan(start, stored.size()), stored)) return true;
    }
    return false;
}

}  // namespace vindral

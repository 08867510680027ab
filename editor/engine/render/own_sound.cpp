#include "editor/engine/render/own_sound.h"

#include <algorithm>
#include <cstdlib>

#include "dv/aaux.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/shared_state.h"

namespace vindral {
namespace {

/// Whether the sound begins with the frame's own, as far as the sound goes. It goes at least to the
/// end of the engine's frame, and a kept frame ends within `kSlack` of that, so past the end of
/// what the engine plays of a clip a kept frame holds at most so many samples more of its own.
bool StartsWith(ConstSampleSpan sound, ConstSampleSpan own) {
    const std::size_t common = std::min(sound.size(), own.size());
    return std::ranges::equal(sound.first(common), own.first(common));
}

}  // namespace

std::optional<ConstSampleSpan> OwnSoundCheck::StoredSound(const CAVIThread& source, ConstByteSpan dv,
                                                          int rate, FrameAudioBuffer& buffer) {
    const SourceInfo& info = source.GetSourceInfo();
    if (info.kind != MediaKind::Avi || !info.hasAudio) return std::nullopt;

    const std::optional<DvAudioSource> pack = FindAudioSource(dv, source.GetStandard());
    if (!pack || pack->format.rate != rate) return std::nullopt;
    if (pack->format.usesTwelveBits() != ProjectAudioRate::current().isTwelveBitAt(rate)) return std::nullopt;

    SampleHold hold;
    const ExtractedAudio stored = ExtractDvAudio(dv, buffer, hold);
    if (stored.samples == 0 || stored.rate != rate) return std::nullopt;
    return std::span(buffer).first(2 * std::size_t(stored.samples));
}

// The next frame is heard before this one is judged: a kept frame may reach a sample or two into it.
std::optional<ConstSampleSpan> OwnSoundCheck::Take(int index, std::optional<ConstSampleSpan> own) {
    HearUpTo(index + 1);
    const int count = m_counts[index % 2];
    const bool beginsClip = !m_goesOn[index % 2];
    // Where the engine begins a clip afresh, the save does too: a frame before that ended a little
    // early or late ends its clip so.
    const std::ptrdiff_t taken = static_cast<std::ptrdiff_t>(m_taken) - (beginsClip ? 2 * m_drift : 0);
    m_ahead.erase(m_ahead.begin(),
                  m_ahead.begin() + std::clamp<std::ptrdiff_t>(taken, 0, std::ssize(m_ahead)));
    if (beginsClip) m_drift = 0;
    const ConstSampleSpan ahead(m_ahead);

    // The clip's own sound goes as far as the engine's does before it begins the next clip.
    const std::size_t clipEnd =
        m_goesOn[(index + 1) % 2] ? ahead.size() : 2 * std::size_t(std::max(0, count - m_drift));
    const ConstSampleSpan ofClip = ahead.first(std::min(ahead.size(), clipEnd));
    const int latestStart = beginsClip ? kSlack : 0;
    for (int start = 0; own && start <= latestStart; ++start) {
        const int drift = m_drift + start + SampleCount(*own) - count;
        const std::size_t skipped = std::min(ofClip.size(), 2 * std::size_t(start));
        if (std::abs(drift) <= kSlack && StartsWith(ofClip.subspan(skipped), *own)) {
            m_taken = 2 * std::size_t(start) + own->size();
            m_drift = drift;
            return std::nullopt;
        }
    }
    // Packed anew, the frame ends where the engine's does.
    m_taken = std::min(ahead.size(), 2 * static_cast<std::size_t>(std::max(0, count - m_drift)));
    m_drift = 0;
    return ahead.first(m_taken);
}

void OwnSoundCheck::HearUpTo(int index) {
    for (; m_heardFrames <= index; ++m_heardFrames) {
        const int count = std::max(0, m_heard.Count(m_heardFrames));
        const std::size_t start = m_ahead.size();
        m_ahead.resize(start + 2 * std::size_t(count));
        m_heard.Fill(m_heardFrames, std::span(m_ahead).subspan(start));
        m_counts[m_heardFrames % 2] = count;
        m_goesOn[m_heardFrames % 2] = m_heardFrames > 0 && m_heard.GoesOn(m_heardFrames);
    }
}

}  // namespace vindral

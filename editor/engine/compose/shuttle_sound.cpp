#include "editor/engine/compose/shuttle_sound.h"

#include <algorithm>

#include "editor/engine/compose/audio_mixer.h"
#include "editor/engine/compose/frame_slot.h"
#include "editor/engine/media/resampler.h"

namespace vindral {
namespace {

/// The DV frame whose sound goes with the picture; empty when there is none.
ConstByteSpan SoundCarrier(const FrameSlot& slot) {
    if (slot.layers[kInsertLayer].present()) return slot.dvOf(kInsertLayer);
    if (slot.isRendered()) return slot.rendered;
    return slot.layers[kMainLayer].present() ? slot.dvOf(kMainLayer) : ConstByteSpan();
}

}  // namespace

SampleSpan ShuttleSound::Make(const FrameSlot& slot, const Motion& motion, bool mix, bool repeated) {
    const bool goesOn = repeated && motion.passes > 1 && m_passSamples > 0;
    const bool isMixed = mix && !repeated && !motion.snatches;
    if (!goesOn) {
        m_gathered.clear();
        if (isMixed) {
            GatherMixes(slot.frame, motion);
        } else {
            GatherOwnSound(slot, motion.backwards);
        }
        m_pass = 0;
        m_passSamples = m_mixer.GetSamplesPerFrame(slot.frame);
        Stretch(m_passSamples * motion.passes);
    }

    // The stretched sound is handed out pass by pass, so that it never runs ahead of the picture.
    const SampleSpan block = std::span(m_block).first(2 * m_passSamples);
    const std::size_t offset = block.size() * m_pass;
    if (offset < m_stretched.size()) {
        std::copy_n(m_stretched.begin() + static_cast<std::ptrdiff_t>(offset), block.size(), block.begin());
        ++m_pass;
    } else {
        std::ranges::fill(block, 0);
    }
    if (motion.snatches || (motion.frames > 1 && !isMixed)) {
        FadeAudioBlock(block, Fade::In);
        FadeAudioBlock(block, Fade::Out);
    }
    return block;
}

// Mixed in the timeline's order whichever way the transport runs, since only then do frames join.
void ShuttleSound::GatherMixes(int frame, const Motion& motion) {
    const int first = motion.backwards ? frame - motion.frames + 1 : frame;
    for (int at = first; at < first + motion.frames; ++at) {
        const SampleSpan mixed = m_mixer.MixAudioAt(at, m_block);
        m_gathered.insert(m_gathered.end(), mixed.begin(), mixed.end());
        if (mixed.empty()) m_gathered.resize(m_gathered.size() + 2 * m_mixer.GetSamplesPerFrame(at));
    }
    if (motion.backwards) ReverseSamples(m_gathered);
}

void ShuttleSound::GatherOwnSound(const FrameSlot& slot, bool backwards) {
    const ExtractedAudio own = ExtractDvAudio(SoundCarrier(slot), m_block, m_hold);
    m_gathered.assign(m_block.begin(), m_block.begin() + 2 * own.samples);
    if (backwards) ReverseSamples(m_gathered);
}

// Makes exactly so many samples of what was gathered.
void ShuttleSound::Stretch(int samples) {
    m_stretched.clear();
    Resampler().Convert(m_gathered, SampleCount(m_gathered), samples, m_stretched);
    // The resampler stops short of the last sample's successor; holding it leaves no click.
    while (!m_stretched.empty() && SampleCount(m_stretched) < samples) {
        m_stretched.insert(m_stretched.end(), m_gathered.end() - 2, m_gathered.end());
    }
    m_stretched.resize(2 * static_cast<std::size_t>(samples));
}

}  // namespace vindral

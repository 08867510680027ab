#include "editor/engine/playback/output_queue.h"

#include <algorithm>

#include "devlib/halvo32.h"
#include "dv/codec.h"
#include "editor/engine/compose/compositor.h"
#include "editor/engine/compose/mixing_rate.h"
#include "editor/engine/media/samples.h"
#include "editor/engine/media/shared_state.h"
#include "platform/wait.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

constexpr int kMostQueued = 31;
/// This guards against a device that hangs, so it goes by the wall clock.
constexpr auto kStandstillLimit = 1s;
constexpr int kLooksPerFrame = 4;

/// The project's rate, or the one the timeline is mixed at while the project has none. The project
/// keeps its own: a rate it has not chosen is no choice of the user's.
ProjectAudioRate OutputRate() {
    const ProjectAudioRate project = ProjectAudioRate::current();
    return project.code != 0 ? project : ProjectAudioRate{MixingRate()};
}

}  // namespace

bool OutputQueue::Begin() {
    if (ZekGetDriverState() != DriverState::Idle) return false;

    const ProjectAudioRate rate = OutputRate();
    m_rateCode = rate.code;
    m_ring.SetupAudioOutput(rate.hertz(), rate.isTwelveBitAt(rate.hertz()) ? 12 : 16);
    if (!RtuBeginPlayback()) return false;

    m_nNextOutputFrame = 0;
    m_nOutputState = OutputState::Held;
    return true;
}

void OutputQueue::End() {
    if (m_nOutputState.exchange(OutputState::None) == OutputState::None) return;
    ZekStopPlayback();
    ZekEndPlayback();
    m_ring = {};
    m_nNextOutputFrame = 0;
}

bool OutputQueue::IsUsable() const {
    return State() != OutputState::None && IsPlaybackBegun(ZekGetDriverState()) &&
           RtuGetPlaybackError() == 0 && m_rateCode == OutputRate().code;
}

bool OutputQueue::Run() {
    switch (ZekGetDriverState()) {
    case DriverState::PlaybackReady: return RtuStartPlayback();
    case DriverState::PlaybackPaused: return RtuPausePlayback(0);
    case DriverState::Playing: return true;
    default: return false;
    }
}

int OutputQueue::Queued() const { return Next() - RtuGetPlaybackFrame(); }

int OutputQueue::Capacity() {
    int slotBytes = 0;
    int slotCount = 0;
    RtuGetVideoDMAInfo(&slotBytes, &slotCount);
    return std::clamp(slotCount - 1, 1, kMostQueued);
}

PictureView OutputQueue::PictureOf(int outputFrame) const {
    return {RtuGetPlaybackFrameAddr(outputFrame), m_standard};
}

int OutputQueue::TimelineFrameOf(int outputFrame) const {
    return SlotTrailer(PictureOf(outputFrame)).timelineFrame;
}

void OutputQueue::WriteSound(int outputFrame, std::span<const std::int16_t> samples) {
    WriteSilence(outputFrame);
    m_ring.MoveTo(outputFrame);
    m_ring.WriteAudioRing(samples);
    // Frames differ by a few samples; a gap of silence would click.
    if (samples.empty()) return;
    for (int count = SampleCount(samples); count < m_ring.FrameSamples(outputFrame); ++count) {
        m_ring.WriteAudioRing(samples.last(2));
    }
}

void OutputQueue::WriteSilence(int outputFrame) {
    m_ring.MoveTo(outputFrame);
    m_ring.WriteFrameAudio(outputFrame);
    m_ring.SilenceAudioAhead();
}

bool OutputQueue::WaitUntilQueuedAtMost(int frames) const {
    return AwaitCondition([&] { return Queued() <= frames; },
                          {.rest = PlayingTime(m_standard) / kLooksPerFrame,
                           .limit = kStandstillLimit,
                           .progress = [this] { return Queued(); }});
}

void OutputQueue::RecordOutputFrame(int timelineFrame, int beginTimecode,
                                    const std::optional<Timecode>& source) {
    SlotTrailer(PictureOf(Next())) = {.sourceTimecode = source ? PackTimecode(*source) : 0,
                                      .timelineFrame = timelineFrame,
                                      .timecodeFrame = timelineFrame + beginTimecode};
}

ByteSpan OutputQueue::SetDvFrame(ConstByteSpan dv) {
    std::uint8_t* slot = RtuGetPlaybackFrameAddrEncoded(Next());
    if (!slot || dv.size() < FrameBytes(m_standard)) return {};
    std::copy_n(dv.begin(), FrameBytes(m_standard), slot);
    return {slot, FrameBytes(m_standard)};
}

void OutputQueue::SetComposedFrame(const ComposedFrame& composed) {
    if (!SetDvFrame(composed.sourceDv).empty()) return;
    if (composed.repeatsPrevious) {
        RtuRepeatPlaybackFrameDv(Next());
    } else if (composed.untouched && composed.sourceDv.size() >= FrameBytes(m_standard)) {
        RtuSetPlaybackFrameDv(Next(), composed.sourceDv.data());
    }
}

void OutputQueue::RepeatPicture() {
    if (Next() == 0) {
        Fill(PictureOf(0), YUY2_BLACK);
        SetComposedFrame({.sourceDv = BlackDvFrame(m_standard), .untouched = true});
        return;
    }
    Copy(PictureOf(Next() - 1), PictureOf(Next()));
    SetComposedFrame({.repeatsPrevious = true});
}

void OutputQueue::Publish() { RtuSetPlaybackFrame(++m_nNextOutputFrame); }

void OutputQueue::ShowAgain() const { RtuSetPlaybackFrame(Next()); }

bool OutputQueue::DropQueued(int keep) {
    const int end = RtuGetPlaybackFrame() + keep;
    if (Next() <= end) return false;

    // The device reads the sound that is left anew, so the fade comes first.
    m_ring.MoveTo(end);
    m_ring.FadeRingSeam();
    m_nNextOutputFrame = end;
    RtuSetPlaybackFrame(end);
    return true;
}

}  // namespace vindral

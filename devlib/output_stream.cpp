#include "devlib/output_stream.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "dv/codec.h"
#include "dv/frame_stamp.h"

namespace vindral {
namespace {

constexpr int kMostFramesFedAhead = 30;
constexpr std::chrono::milliseconds kRetryWait{500};

}  // namespace

OutputStream::OutputStream(DeviceCore& core, const AudioRing& ring)
    : m_core(core), m_ring(ring), m_staged(core.memory.slotCount()) {}

bool OutputStream::StartUnlessInputHasLink() {
    m_failed = false;
    if (m_core.settings.dvOut != kDvOutOn) return true;
    if (!m_core.streamLock.TryTake()) return false;
    if (!HasEncoder() || !OpenAndStart()) {
        m_core.streamLock.Release();
        return true;
    }
    const std::scoped_lock lock(m_mutex);
    m_prepared = m_fed = m_wanted = 0;
    for (Staged& staged : m_staged) {
        staged.givenFor = -1;
        staged.ready.resize(FrameBytes(m_core.standard));
    }
    m_state = State::Running;
    return true;
}

/// The encoder thread comes with the first stream, and stays. Without it there is no DV output.
bool OutputStream::HasEncoder() try {
    if (!m_encoder.joinable())
        m_encoder = std::jthread([this](const std::stop_token& stop) { Encode(stop); });
    return true;
} catch (const std::system_error&) {
    return false;  // The system has no more threads.
}

/// A deck that has only just been released may refuse once.
bool OutputStream::OpenAndStart() {
    for (const bool isRetry : {false, true}) {
        if (isRetry) m_core.clock.SleepFor(kRetryWait);
        if (!m_core.link.Open(m_core.standard)) return false;
        m_core.deck.StartDeckThread();
        if (m_core.link.StartOutput()) return true;
        CloseLink();
    }
    return false;
}

void OutputStream::Stop() {
    {
        std::unique_lock lock(m_mutex);
        if (m_state.exchange(State::Closed) == State::Closed) return;
        m_changed.wait(lock, [this] { return !m_preparing; });
    }
    m_core.link.StopOutput();
    CloseLink();
    m_core.streamLock.Release();
}

void OutputStream::CloseLink() {
    m_core.deck.StopDeckThread();
    m_core.link.Close();
}

std::optional<int> OutputStream::Position() const {
    if (m_state == State::Closed) return std::nullopt;
    return m_core.link.OutputPosition();
}

void OutputStream::PrepareUpTo(int end) {
    const std::scoped_lock lock(m_mutex);
    if (m_state == State::Closed || end <= m_wanted) return;
    for (; m_wanted < end; ++m_wanted) Stage(m_wanted);
    m_changed.notify_all();
}

void OutputStream::Stage(int frame) {
    Staged& staged = StagedFor(frame);
    FrameAudioBuffer& sound = staged.sound;
    const std::span<const std::int16_t> values = m_ring.FrameSound(frame, sound);
    if (values.data() != sound.data()) std::ranges::copy(values, sound.begin());
    staged.soundValues = values.size();
    staged.format = m_ring.format();
}

void OutputStream::WaitUntilFed(int end) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_state != State::Running || m_fed >= std::min(end, m_wanted); });
}

void OutputStream::GiveDvFrame(int frame, ConstByteSpan dv) {
    const ByteSpan encoded = m_core.memory.encodedSlot(frame);
    if (dv.size() >= encoded.size() && Give(frame, Given::DvFrame))
        CopyBytes(dv.first(encoded.size()), encoded);
}

void OutputStream::RepeatDvFrame(int frame) {
    if (frame > 0) Give(frame, Given::FrameBefore);
}

/// The slot is the program's until the frame is published, so the copy may follow.
bool OutputStream::Give(int frame, Given what) {
    const std::scoped_lock lock(m_mutex);
    if (m_state == State::Closed || frame < m_wanted) return false;
    Staged& staged = StagedFor(frame);
    staged.givenFor = frame;
    staged.given = what;
    return true;
}

/// The encoder thread: prepares the wanted frames in order, and feeds each at once.
void OutputStream::Encode(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return m_state != State::Closed && m_prepared < m_wanted; })) {
        const int frame = m_prepared;
        Staged& staged = StagedFor(frame);
        const Given given = std::exchange(staged.givenFor, -1) == frame ? staged.given : Given::Nothing;
        m_preparing = true;
        lock.unlock();
        PrepareFrame(frame, given);
        lock.lock();
        m_preparing = false;
        ++m_prepared;
        FeedLocked();
        m_changed.notify_all();
    }
}

void OutputStream::PrepareFrame(int frame, Given given) {
    const DeviceSettings& settings = m_core.settings;
    const Standard standard = m_core.standard;
    const PictureView picture = m_core.memory.picture(frame);
    Staged& staged = StagedFor(frame);
    const ByteSpan ready = staged.ready;

    if (given == Given::FrameBefore) {
        CopyBytes(StagedFor(frame - 1).ready, ready);
    } else if (settings.slotsAreEncoded || given == Given::DvFrame) {
        CopyBytes(m_core.memory.encodedSlot(frame), ready);
    } else {
        SoftCodecEncodeDV(picture, ready);
    }
    InsertDvAudio(ready, standard, staged.format, std::span(staged.sound).first(staged.soundValues));
    const std::uint32_t timecode =
        FrameToBcdTimecode(SlotTrailer(picture).timecodeFrame, {standard, settings.dropFrame != 0});
    StampDvFrame(ready, standard, timecode, settings.wideScreen != 0);
}

void OutputStream::TakeBack(int end) {
    std::unique_lock lock(m_mutex);
    if (m_state == State::Closed) return;
    m_changed.wait(lock, [this] { return !m_preparing; });
    m_prepared = std::min(m_prepared, end);
    m_fed = std::min(m_fed, end);
    m_wanted = std::min(m_wanted, end);
    m_pausedEnd = std::min(m_pausedEnd, end);
    for (Staged& staged : m_staged) {
        if (staged.givenFor >= end) staged.givenFor = -1;
    }
    Commit();
}

void OutputStream::PauseAt(int frame) {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_state == State::Running) m_state = State::Paused;
        m_pausedEnd = frame + 1;
    }
    TakeBack(frame + 1);
}

void OutputStream::Resume() {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_state == State::Paused) m_state = State::Running;
    }
    FeedOutputFrames();
}

void OutputStream::FeedOutputFrames() {
    const std::scoped_lock lock(m_mutex);
    FeedLocked();
}

// A pause goes on to the frame that it stopped on: the encoder may not have fed it yet, and the
// output would otherwise stand on an earlier frame than the one shown, for as long as the pause lasts.
void OutputStream::FeedLocked() {
    if (m_state == State::Closed) return;
    int end = std::min(m_prepared, m_core.link.OutputPosition() + kMostFramesFedAhead);
    if (m_state == State::Paused) end = std::min(end, m_pausedEnd);
    for (; m_fed < end; ++m_fed) CopyBytes(StagedFor(m_fed).ready, m_core.link.OutputBuffer(m_fed));
    // Even with nothing new: only a commit tells of a fault, and the last frames can fail too.
    Commit();
}

void OutputStream::Commit() { m_failed = !m_core.link.CommitOutput(m_fed); }

}  // namespace vindral
